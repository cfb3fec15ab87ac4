// Contact sheets for people to look at: every frame of each strip enlarged,
// with its number, on the grey of the editor's buttons.
//
//   WriteContactSheets(dir)   writes dir/<name>-sheet.png; false on a write error
#pragma once

#include <string>

namespace resgen {

bool WriteContactSheets(const std::string& dir);

}  // namespace resgen
