/*
 * Gives a verdict on a single include and applies it to a whole source tree. CheckTree collects
 * the sources, pulls the target out of their include lines and hands both to Check, which finds
 * the row the including file follows, then tests the display library rules, then the folder rules.
 * An empty string means allowed. The first rule broken supplies the reason, so the order of the
 * tests decides which message appears. The display headers stored by the constructor split
 * platform/ into its two parts.
 */
#include "include_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Each folder and the folders it may include, its own among them.
const std::map<std::string, std::set<std::string>>& Rows() {
  static const std::map<std::string, std::set<std::string>> rows = [] {
    std::map<std::string, std::set<std::string>> r;
    r["platform"] = {"platform"};
    r["framework"] = {"platform", "framework"};
    r["model"] = {"platform", "model"};
    r["gltoolkit"] = {"platform", "framework", "model", "gltoolkit"};
    // A row copies the one below it as it stands at that moment, so these lines must keep their
    // order: copied before it was filled, the gltoolkit row would be an empty set.
    r["core"] = r["gltoolkit"];
    r["core"].insert("core");
    r["render"] = r["core"];
    r["render"].insert("render");
    r["editor/views"] = r["render"];
    r["editor/views"].insert("editor/views");
    r["editor/input"] = r["editor/views"];
    r["editor/input"].insert("editor/input");
    r["editor"] = r["editor/input"];
    // audio joins after editor/views and editor/input have taken their copies, so neither of those
    // may include it.
    r["editor"].insert({"editor", "audio"});
    r["audio"] = {"platform", "audio"};
    return r;
  }();
  return rows;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test comes first because the subtraction is unsigned and would wrap for a string
  // shorter than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string DirOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A bare file name gives "", which also ends the climb in RowOf.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The folder whose rules a file follows: its own folder; a test's, the folder
// it tests ("support" for the shared helpers), also from a folder of its own
// below that one (tests that need an X server of their own); a fuzz
// target's, the model's.
std::string RowOf(const std::string& file) {
  if (StartsWith(file, "fuzz/")) return "model";
  if (!StartsWith(file, "tests/")) return DirOf(file);
  const std::string dir = DirOf(file.substr(6));
  // Climbs from the deepest folder, so editor/views wins over editor; framework/server has no row,
  // so the search goes on to framework.
  for (std::string d = dir; !d.empty(); d = DirOf(d)) {
    if (d == "support" || Rows().count(d)) return d;
  }
  // Without a matching row the folder is returned unchanged; Check then skips the layer table but
  // still applies the library rules.
  return dir;
}

// The repository folder a quoted include names, "" for a file beside the
// includer.
std::string TargetFolder(const std::string& file, const std::string& target) {
  if (target.find('/') == std::string::npos) return "";
  if (StartsWith(target, "./") || StartsWith(target, "../")) {
    const fs::path joined = (fs::path(DirOf(file)) / target).lexically_normal();
    return DirOf(joined.generic_string());
  }
  if (StartsWith(file, "tests/") && StartsWith(target, "support/")) return "tests/support";
  return DirOf(target);
}

bool IsSdl(const std::string& t) { return StartsWith(t, "SDL"); }
bool IsGl(const std::string& t) { return StartsWith(t, "GL/") || StartsWith(t, "GLES"); }
bool IsFont(const std::string& t) {
  return t == "ft2build.h" || StartsWith(t, "freetype") || StartsWith(t, "fontconfig/");
}

}  // namespace

IncludeRules::IncludeRules(const std::vector<std::string>& displaySources) {
  for (const std::string& source : displaySources) {
    if (EndsWith(source, ".cpp")) {
      // window.cpp is stored as platform/window.h, the form that Check looks up.
      display_headers_.insert("platform/" + source.substr(0, source.size() - 4) + ".h");
    }
  }
}

std::string IncludeRules::Check(const std::string& file, const std::string& target, bool angled) const {
  const std::string row = RowOf(file);
  const bool test = StartsWith(file, "tests/");
  if (row == "support") return "";  // the shared test helpers serve every program

  const bool platformRow = row == "platform";
  if (IsSdl(target) && !platformRow) return "SDL is included only in platform/";
  if (IsFont(target) && !platformRow) return "FreeType and fontconfig are included only in platform/";
  if (IsGl(target) && !platformRow && row != "gltoolkit" && file != "framework/kit_gl.cpp") {
    return "GL is included only in platform/, framework/kit_gl.cpp and gltoolkit/";
  }

  // The base part of platform/: no display header, no display library.
  const std::string own = DirOf(file) + "/" + fs::path(file).stem().string() + ".h";
  // The lookup goes by the file's own header name, so window.cpp and window.h fall in the same
  // part.
  const bool platformBase = !test && platformRow && !display_headers_.count(own);
  if (platformBase && (IsSdl(target) || IsGl(target) || IsFont(target))) {
    return "the base part of platform/ uses no display library";
  }
  if (angled) return "";

  const std::string folder = TargetFolder(file, target);
  // Rebuilt from the folder so that a relative spelling finds the same entry in display_headers_
  // as the plain one.
  const std::string normalised = folder.empty() ? target : folder + "/" + fs::path(target).filename().string();
  // Compared with the row, not with the file's own folder, so tests/model/ may use the model's
  // internal headers.
  if (EndsWith(target, "_internal.h") && !folder.empty() && folder != row) {
    return "another folder's internal header";
  }
  if (folder.empty()) return "";
  if (StartsWith(folder, "tests/") && !test) return "a test helper outside the tests";
  if ((platformBase || row == "model") && display_headers_.count(normalised)) {
    return platformBase ? "the base part of platform/ includes no display header"
                        : "the model uses only the base part of platform/ (no SDL, GL or FreeType)";
  }
  const auto rowIt = Rows().find(row);
  // A folder without a row, such as tests/support, passes here.
  if (rowIt == Rows().end() || !Rows().count(folder)) return "";
  if (!rowIt->second.count(folder)) return row + "/ may not include " + folder + "/ (layer table)";
  return "";
}

std::vector<std::string> IncludeRules::CheckTree(const std::string& root) const {
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<std::string> files;
  for (const char* top : {"platform", "framework", "model", "gltoolkit", "core", "render", "editor", "audio",
                          "fuzz", "tests"}) {
    const fs::path dir = fs::path(root) / top;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
        files.push_back(entry.path().lexically_relative(root).generic_string());
      }
    }
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> faults;
  for (const std::string& file : files) {
    std::ifstream in(fs::path(root) / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (line.find("include") == std::string::npos) continue;
      if (!std::regex_search(line, m, includeLine)) continue;
      const std::string why = Check(file, m[2], m[1] == "<");
      if (!why.empty()) faults.push_back(file + ":" + std::to_string(number) + ": " + line + " - " + why);
    }
  }
  return faults;
}
