// The settings file: sections of key/value texts, kept sorted, read and
// written as CR LF text.
//
//   [Section]
//   key="value"
//
// Sections and keys are written in ordinal order; a section without keys is
// left out; sections are separated by one empty line. On reading, lines are
// trimmed, ";" starts a comment line, and a line splits at its first "=".
// So that any typed value survives, the writer escapes a backslash as \\ and
// a line feed, carriage return and zero byte as \n, \r and \0; the reader
// undoes exactly these.
//
//   TIni::SetKey(section, key, value)          store (replaces)
//   TIni::GetKey(section, key, default)        stored value or the default
//   TIni::ContainsKey(key, section)            1 when present (note the order)
//   TIni::Save(path, resources)                1 when written; a temp file is renamed
//                                              over the old one, so a failed save
//                                              keeps what was there
//   TIni::Load(path, resources)                a new object; empty when the file is
//                                              missing (then an empty file is made)
//                                              or unreadable (then it is left alone,
//                                              and the object says so: unreadable)
//   resources != 0 makes the path relative to the resource folder.
//   App_SupportDir / SettingsStartup()         the application-support folder
#pragma once

#include <map>
#include <string>

class TIni {
 public:
  using Section = std::map<std::string, std::string>;

  std::map<std::string, Section> map;
  // Set by Load when the file exists but could not be read: saving this
  // object over it would lose everything the file holds.
  bool unreadable = false;

  int Init() { return 0; }
  int SetKey(const std::string& section, const std::string& key, const std::string& value);
  std::string GetKey(const std::string& section, const std::string& key,
                     const std::string& defaultValue) const;
  int ContainsKey(const std::string& key, const std::string& section) const;
  int Save(const std::string& path, int resources) const;
  static TIni Load(const std::string& path, int resources);

  // The file's text as Save writes it, and the parse of such a text.
  std::string ToText() const;
  static TIni FromText(const std::string& text);
};

// The user's application-support folder with a final "/", or "".
extern std::string App_SupportDir;
// Sets App_SupportDir; run once at start-up.
void SettingsStartup();
