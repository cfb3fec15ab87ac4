/*
 * Converts settings between nested maps in memory and quoted text on disk. Loading reads the whole
 * text, cuts it into lines and passes each to ParseLine, which tracks the current section and
 * stores values through SetKey; saving builds the full text before it writes. Escape and Unescape
 * must stay exact inverses, or values change with each round of save and load.
 */
#include "framework/settings_file.h"

#include <cstdio>

#include "framework/app_functions.h"
#include "platform/app_resource_dir.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/safe_save.h"

std::string App_SupportDir;

void SettingsStartup() { App_SupportDir = GetAppSupportDir(); }

namespace {

std::string Escape(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      // The backslash is doubled so that a typed backslash followed by n comes back as those two
      // characters and not as a line feed.
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out;
}

// Only the four escapes the writer makes; any other backslash stays as it is.
std::string Unescape(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash that ends the value has no partner and is copied as it is.
    if (c == '\\' && i + 1 < value.size()) {
      const char n = value[i + 1];
      const char* replacement = n == '\\' ? "\\" : n == 'n' ? "\n" : n == 'r' ? "\r" : nullptr;
      if (replacement) {
        out += replacement;
        ++i;
        continue;
      }
      // Kept apart from the table above because appending "\0" as a C string would add nothing.
      if (n == '0') {
        out += '\0';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// The unsigned cast keeps UTF-8 bytes from 128 up from turning negative and being trimmed as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string ResolvePath(const std::string& path, int resources) {
  if (resources == 0) return path;
  InitFolderUnit();
  return AppResourceDir + path;
}

// The section is the caller's variable and carries over from line to line; keys that come before
// any header go under the empty section name.
void ParseLine(const std::string& raw, std::string& section, TIni& ini) {
  const std::string line = Trim(raw);
  if (line.empty() || line[0] == ';') return;
  if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
    section = line.substr(1, line.size() - 2);
    return;
  }
  // The first "=" ends the key: a value may hold any number of them.
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string key = Trim(line.substr(0, eq));
  std::string value = Trim(line.substr(eq + 1));
  // A bare key= is dropped, but key="" still holds its two quotes here and is stored as an empty
  // text, so empty values survive a save and load.
  if (key.empty() || value.empty()) return;
  // Only the outer quotes go, so inner ones need no escape: "a"b" yields a"b. A single quote
  // character is both front and back, hence the size check.
  if (value.front() == '"' && value.back() == '"')
    value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
  ini.SetKey(section, key, Unescape(value));
}

}  // namespace

int TIni::SetKey(const std::string& section, const std::string& key, const std::string& value) {
  map[section][key] = value;
  return 0;
}

std::string TIni::GetKey(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const {
  // Looked up with find, so that asking for an unknown section or key adds nothing to the map.
  const auto s = map.find(section);
  if (s == map.end()) return defaultValue;
  const auto k = s->second.find(key);
  return k == s->second.end() ? defaultValue : k->second;
}

int TIni::ContainsKey(const std::string& key, const std::string& section) const {
  const auto s = map.find(section);
  return s != map.end() && s->second.count(key) != 0 ? 1 : 0;
}

std::string TIni::ToText() const {
  std::string text;
  bool first = true;
  for (const auto& [name, keys] : map) {
    if (keys.empty()) continue;
    if (!first) text += "\r\n";
    first = false;
    text += "[" + name + "]\r\n";
    for (const auto& [key, value] : keys) text += key + "=\"" + Escape(value) + "\"\r\n";
  }
  return text;
}

TIni TIni::FromText(const std::string& text) {
  TIni ini;
  std::string section;
  std::string line;
  for (char c : text) {
    // A zero byte ends a line just as a line feed does.
    if (c == '\n' || c == '\0') {
      ParseLine(line, section, ini);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // The last line may have no line feed after it.
  ParseLine(line, section, ini);
  return ini;
}

int TIni::Save(const std::string& path, int resources) const {
  const std::string target = ResolvePath(path, resources);
  if (resources == 0) {
    // Only the settings' own folder is made, not missing folders above it.
    const std::string folder = platform::ExtractDir(target);
    if (!folder.empty() && platform::FileType(folder) == platform::FILETYPE_NONE)
      platform::CreateDir(folder, false);
  }
  return platform::SaveText(target, ToText()) ? 1 : 0;
}

TIni TIni::Load(const std::string& path, int resources) {
  const std::string source = ResolvePath(path, resources);
  std::printf("loading ini file: %s\n", source.c_str());
  std::fflush(stdout);
  const std::optional<std::string> text = platform::LoadText(source);
  if (!text) {
    // A missing file is started empty. One that exists but cannot be read
    // is left alone: overwriting it would throw the user's settings away.
    TIni empty;
    if (platform::FileType(source) == platform::FILETYPE_NONE) {
      // The source is already resolved, so 0 keeps the resource folder from being put in front a
      // second time.
      empty.Save(source, 0);
    } else {
      empty.unreadable = true;
    }
    return empty;
  }
  return FromText(*text);
}
