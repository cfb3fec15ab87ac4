// The two pages of the file browser, for tests that run the same rows on
// each: the toolbar tab that shows it, its file list, its layer and its
// browser slot.
#pragma once

#include <cstddef>

#include "framework/control_codes.h"
#include "framework/control_ids.h"

namespace qvtest {

struct BrowserPage {
  const char* name;
  int tab, list, layer;
  size_t slot;
};

inline constexpr BrowserPage kBrowserPages[] = {
    {"load page", ID_TOOLBAR_LOAD, ID_LOAD_FILE_LIST, LAYER_LOAD, 0},
    {"save page", ID_TOOLBAR_SAVE, ID_SAVE_FILE_LIST, LAYER_SAVE, 1},
};

}  // namespace qvtest
