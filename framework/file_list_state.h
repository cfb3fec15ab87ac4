// The file browser's state worked out from the browser slots and the
// controls, never by painting. The painters call these and then only paint;
// the input handlers call them where they read or step what these settle,
// so an input handled right after another (keys queued behind a slow
// redraw) finds what a redraw between them would have left.
//
//   UseFolderSlot(app, id)     slot id (0..9) the current one, made and listed when new
//   ShownFolderSlot(app)       the current page's slot (its FolderSlot control;
//                              a page shows one) made current, made and listed
//                              when new; the slot, nullptr when there is none
//   SettleFileList(app, list)  the list settled, in this order; returns the slot
//                              shown, nullptr when there is none:
//     1. ShownFolderSlot
//     2. the folder listed when the slot has none yet (the working folder)
//     3. after a new listing: the current entry cleared, and nPos on the
//        folder just left (PrevDir, read once; the first entry when none)
//     4. nPos clamped to the listing, -1 when it is empty
//     5. nUser1, the first entry shown: kept while it still shows nPos
//     6. the current entry (CurrFile, CurrAlias, CurrType, CurrSize) made
//        entry nPos while the list has the keyboard focus or, enabled, the
//        pointer, and the entry has a cell; else it stays as it was (the
//        file name and size lines and the preview show it)
//     7. Selected = nPos, nMin = 0, nMax = the count, strText = the folder
//   A second call with nothing changed between changes nothing.
#pragma once

#include "framework/vuidraw2.h"

void UseFolderSlot(TVUIDraw2& app, int id);
TMFolder* ShownFolderSlot(TVUIDraw2& app);
TMFolder* SettleFileList(TVUIDraw2& app, TMControl& list);

// The list has its page's keyboard focus.
bool FileListFocused(const TVUIDraw2& app, const TMControl& list);
