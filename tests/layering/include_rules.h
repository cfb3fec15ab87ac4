// The layer table as rules over #include lines. Each source folder may
// include the folders of its own row and of the rows below it:
//
//   platform        (system libraries only)
//   framework       platform
//   model           platform (only the part without SDL, GL or FreeType)
//   gltoolkit       platform, framework, model
//   core            ... and gltoolkit
//   render          ... and core
//   editor/views    ... and render
//   editor/input    ... and editor/views
//   editor          everything, audio included (also main.cpp)
//   audio           platform
//
// and never: SDL outside platform/; GL outside platform/,
// framework/kit_gl.cpp and gltoolkit/; FreeType or fontconfig outside
// platform/; another folder's *_internal.h. The base part of platform/ (the
// files of no display source, see CMakeLists.txt) includes no display header.
// Fuzz targets follow the model's row. Tests under tests/<folder>/ follow the
// row of the folder they test and may use tests/support/, which is free.
//
//   IncludeRules(displaySources)   displaySources: the platform .cpp names of
//                                  the display part, e.g. "window.cpp"
//   Check(file, target, angled)    "" when `file` (a path from the repository
//                                  root) may include `target` (as written
//                                  between <> or ""), else why not
//   CheckTree(root)                one "file:line: #include ... - why" line per
//                                  forbidden include under root
#pragma once

#include <set>
#include <string>
#include <vector>

class IncludeRules {
 public:
  explicit IncludeRules(const std::vector<std::string>& displaySources);

  std::string Check(const std::string& file, const std::string& target, bool angled) const;
  std::vector<std::string> CheckTree(const std::string& root) const;

 private:
  std::set<std::string> display_headers_;  // "platform/window.h", ...
};
