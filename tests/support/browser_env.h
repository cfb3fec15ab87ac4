// A fake home folder for browser tests: $HOME and $XDG_CONFIG_HOME point
// into a temp folder for the test's lifetime and are restored afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/filesys.h"
#include "support/temp_dir.h"

namespace qvtest {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Home with Desktop, Documents and Music folders (no Downloads, Pictures or
// Videos), so the places are Desktop, Home, Documents and Music.
class FakeHome {
 public:
  FakeHome()
      : home_(tmp_.path() + "/Home User"),
        home_env_("HOME", home_),
        config_env_("XDG_CONFIG_HOME", home_ + "/.config") {
    for (const char* d : {"", "/Desktop", "/Documents", "/Documents/Models", "/Music", "/Music/Loops"})
      platform::CreateDir(home_ + d, true);
  }
  const std::string& home() const { return home_; }  // without a final "/"

 private:
  TempDir tmp_;
  std::string home_;
  ScopedEnv home_env_;
  ScopedEnv config_env_;
};

}  // namespace qvtest
