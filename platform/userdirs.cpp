#include "platform/userdirs.h"

#include "platform/filesys.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string WithoutFinalSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// A folder path that exists now, without a final "/"; "" otherwise. The root
// folder is never an answer: it would stand for a folder that was not found.
std::string ExistingFolder(const std::string& p) {
  std::string f = WithoutFinalSlashes(p);
  if (f.empty() || f == "/" || f[0] != '/') return {};
  return FileType(f) == FILETYPE_DIR ? f : std::string();
}

// $HOME as given (an unset $HOME falls back to the password database), not
// yet checked for existence.
std::string HomeSetting() {
  std::string h = Env("HOME");
  if (!h.empty()) return WithoutFinalSlashes(h);
  std::vector<char> buf(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return WithoutFinalSlashes(found->pw_dir);
  return {};
}

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is to be
// ignored), else $HOME/.config; without a final "/".
std::string ConfigHome() {
  std::string c = Env("XDG_CONFIG_HOME");
  if (!c.empty() && c[0] == '/') return WithoutFinalSlashes(c);
  std::string h = HomeSetting();
  return h.empty() ? std::string() : h + "/.config";
}

// The value of one line of the user-dirs file:  KEY="$HOME/Name"  or
// KEY="/absolute/path". Backslash escapes the next character.
bool ParseUserDirLine(const std::string& line, const std::string& key, const std::string& home,
                      std::string& out) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line.compare(i, key.size(), key) != 0) return false;
  i += key.size();
  i = line.find_first_not_of(" \t", i);
  if (i == std::string::npos || line[i] != '=') return false;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line[i] != '"') return false;
  std::string value;
  bool closed = false;
  for (++i; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      value.push_back(line[++i]);
    } else if (c == '"') {
      closed = true;
      break;
    } else {
      value.push_back(c);
    }
  }
  if (!closed) return false;
  if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
    if (home.empty()) return false;
    value = home + value.substr(5);
  } else if (value.empty() || value[0] != '/') {
    return false;  // only "$HOME/…" and absolute paths are allowed
  }
  out = value;
  return true;
}

std::string UserDir(const char* key, const char* fallback_name) {
  std::string home = HomeSetting();
  std::string chosen;
  bool named = false;
  std::string cfg = ConfigHome();
  if (!cfg.empty()) {
    if (auto text = LoadText(cfg + "/user-dirs.dirs")) {
      size_t start = 0;
      while (start <= text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string v;
        // The last line naming the key wins, as with shell assignments.
        if (ParseUserDirLine(text->substr(start, end - start), key, home, v)) {
          chosen = v;
          named = true;
        }
        start = end + 1;
      }
    }
  }
  if (!named) {
    if (home.empty()) return {};
    chosen = home + "/" + fallback_name;
  }
  // A folder set to the home folder itself is switched off.
  if (!home.empty() && WithoutFinalSlashes(chosen) == home) return {};
  return ExistingFolder(chosen);
}

}  // namespace

std::string GetAppSupportDir() {
  const std::string c = WithoutFinalSlashes(ConfigHome());
  // A new account has no configuration folder yet: it is made private to the
  // user, as the XDG rules ask. Only that folder is made (never a missing
  // home above it), never in the root folder (a service's home "/"), and
  // never from a relative path, which would put it under whatever folder
  // the program was started from.
  const size_t slash = c.find_last_of('/');
  const bool inRoot = slash != std::string::npos && c.find_first_not_of('/') >= slash;
  if (c.size() > 1 && c[0] == '/' && !inRoot && FileType(c) == FILETYPE_NONE) mkdir(c.c_str(), 0700);
  std::string f = ExistingFolder(c);
  return f.empty() ? f : f + "/";
}

std::string GetUserHomeDir() { return ExistingFolder(HomeSetting()); }
std::string GetUserDesktopDir() { return UserDir("XDG_DESKTOP_DIR", "Desktop"); }
std::string GetUserDocumentsDir() { return UserDir("XDG_DOCUMENTS_DIR", "Documents"); }
std::string GetUserDownloadsDir() { return UserDir("XDG_DOWNLOAD_DIR", "Downloads"); }
std::string GetUserMusicDir() { return UserDir("XDG_MUSIC_DIR", "Music"); }
std::string GetUserPicturesDir() { return UserDir("XDG_PICTURES_DIR", "Pictures"); }
std::string GetUserMoviesDir() { return UserDir("XDG_VIDEOS_DIR", "Videos"); }

}  // namespace platform
