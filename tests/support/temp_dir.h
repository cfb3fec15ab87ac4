// A fresh folder under the system's temp folder for one test, removed with
// everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/filesys.h"

namespace qvtest {

class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qvtest-XXXXXX";
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = tmpl;
  }
  ~TempDir() { platform::DeleteDir(path_, true); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, without a final "/".
  const std::string& path() const { return path_; }
  // A path inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace qvtest
