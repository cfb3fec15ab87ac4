/*
 * Works out which folder slot the page shows and settles its file list, writing the results to
 * both the slot and the control. SettleFileList gets the slot through ShownFolderSlot, which
 * leaves creation to UseFolderSlot, then fixes position, first entry and current entry in turn.
 * PrevDir and DirChange are one-time messages from the last listing and are used up here.
 */
#include "framework/file_list_state.h"

#include <algorithm>
#include <string>

#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/file_list_geometry.h"

namespace {

// The name of the sub-folder just left, taken once from PrevDir.
std::string TakeFolderLeft(TMFolder& f) {
  if (f.PrevDir.empty()) return {};
  // With PrevDir "/a/b/" and CurrDir "/a/" this leaves "b/", then "b". The min keeps substr from
  // throwing when PrevDir is the shorter text.
  std::string p = f.PrevDir.substr(std::min(f.CurrDir.size(), f.PrevDir.size()));
  if (!p.empty()) p.pop_back();
  f.PrevDir.clear();
  return p;
}

// Entry s lies in a column the list's cells reach: the painter draws it.
bool EntryHasCell(const TMControl& c, int first, int s) {
  if (c.nThumbY <= 0 || s < first) return false;
  // Entries fill columns of nThumbY rows: with 10 rows and first 20, entry 35 is in column 1.
  return c.nX + 4 + kFileCellWidth * ((s - first) / c.nThumbY) < c.nX1;
}

}  // namespace

void UseFolderSlot(TVUIDraw2& app, int id) {
  if (id < 0 || id >= static_cast<int>(app.Folder.size())) return;
  app.CurrentFolder = id;
  std::unique_ptr<TMFolder>& slot = app.Folder[static_cast<size_t>(id)];
  if (!slot) {
    slot = std::make_unique<TMFolder>();
    // CurrDir is still empty in a new slot, so SetDir falls back to CurrentDirectory.
    slot->SetDir(slot->CurrDir);
  }
}

TMFolder* ShownFolderSlot(TVUIDraw2& app) {
  int id = -1;
  app.ForShownControls(app.CurrentPage, [&id](TMControl& c) {
    if (id < 0 && DrawKindOf(c) == ControlCodes::FolderSlot) id = c.nID;
  });
  UseFolderSlot(app, id >= 0 ? id : app.CurrentFolder);
  return app.CurrentFolderSlot();
}

bool FileListFocused(const TVUIDraw2& app, const TMControl& list) {
  return list.bPage >= 0 && list.bPage < TOstrelControl::kPageSlots &&
         app.PageActive[static_cast<size_t>(list.bPage)] == list.nArrayPos;
}

TMFolder* SettleFileList(TVUIDraw2& app, TMControl& c) {
  TMFolder* slot = ShownFolderSlot(app);
  if (!slot) return nullptr;
  TMFolder& f = *slot;
  const std::string folderLeft = TakeFolderLeft(f);
  f.SetDir(f.CurrDir);
  // Must come before DirChanged, which resets the flag that lets SetFile accept an empty name.
  f.SetFile("", "", 0, -1);  // clears only after a new listing
  c.strText = f.CurrDir;
  if (f.DirChanged()) c.nPos = f.GetFolderPosition(folderLeft);
  c.nPos = std::clamp(c.nPos, 0, std::max(0, f.FCount - 1));
  // The clamp gives 0 for an empty listing, so -1 is set afterwards.
  if (f.FCount == 0) c.nPos = -1;
  const int s = c.nPos;
  const int first = FileListFirstEntry(s, c.nUser1, c.nThumbX, c.nThumbY, f.FCount);
  const bool chosen = FileListFocused(app, c) || (c.bOver && c.bEnabled);
  if (chosen && s >= 0 && EntryHasCell(c, first, s)) {
    const size_t k = static_cast<size_t>(s);
    f.SetFile(f.FName[k], f.FAlias[k], f.FSize[k], f.FType[k]);
  }
  f.Selected = s;
  c.nMax = f.FCount;
  c.nMin = 0;
  c.nUser1 = first;
  return slot;
}
