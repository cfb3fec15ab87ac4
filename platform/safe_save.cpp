#include "platform/safe_save.h"

#include "platform/file_stream.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A symbolic link is saved through: the file it names is replaced, the link
// stays a link.
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf)) return buf;
  }
  return path;
}

class SafeFileStream final : public FileStream {
 public:
  SafeFileStream(std::FILE* f, std::string temp, std::string target)
      : FileStream(f, true), temp_(std::move(temp)), target_(std::move(target)) {}
  ~SafeFileStream() override {
    // Abandoned without Close(): the old file stays.
    if (file_) {
      CloseFile();
      unlink(temp_.c_str());
    }
  }

  bool Close() override {
    if (!file_) return committed_;
    bool ok = !WriteError() && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    if (!CloseFile()) ok = false;
    if (ok && std::rename(temp_.c_str(), target_.c_str()) == 0) {
      committed_ = true;
      return true;
    }
    unlink(temp_.c_str());
    return false;
  }

 private:
  std::string temp_;
  std::string target_;
  bool committed_ = false;
};

}  // namespace

StreamPtr SafeWriteStream(const std::string& path) {
  if (path.empty() || path.back() == '/') return nullptr;
  std::string target = ResolveTarget(path);
  struct stat old;
  bool had_old = stat(target.c_str(), &old) == 0;
  if (had_old && !S_ISREG(old.st_mode)) return nullptr;  // never replace a folder

  // The temporary name sits beside the target so that the rename stays on
  // one file system; O_EXCL keeps two saves from sharing one.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = target + ".~qv" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    // The new file keeps the old one's permissions.
    if (had_old) fchmod(fd, old.st_mode & 07777);
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
      close(fd);
      unlink(temp.c_str());
      return nullptr;
    }
    return std::make_unique<SafeFileStream>(f, temp, target);
  }
  return nullptr;
}

bool SafeSave(const std::string& path, const std::function<bool(Stream&)>& writer) {
  StreamPtr s = SafeWriteStream(path);
  if (!s) return false;
  if (!writer(*s)) return false;  // the stream's destructor drops the temp file
  return CloseStream(s);
}

bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return SafeSave(path, [&](Stream& s) { return s.WriteBytes(bytes.data(), bytes.size()); });
}

bool SaveText(const std::string& path, const std::string& text) {
  return SafeSave(path, [&](Stream& s) { return s.WriteBytes(text.data(), text.size()); });
}

}  // namespace platform
