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

// As many links in a row as the system itself follows.
constexpr int kMaxLinks = 40;

// A symbolic link is saved through: the file it names is replaced, or made
// when the link dangles, and the link stays a link. A link's relative target
// is read from the link's own folder. "" for a loop of links or one that
// cannot be read.
std::string ResolveTarget(const std::string& path) {
  std::string p = path;
  for (int depth = 0; depth < kMaxLinks; ++depth) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char buf[PATH_MAX];
    const ssize_t n = readlink(p.c_str(), buf, sizeof buf);
    if (n <= 0 || size_t(n) >= sizeof buf) return {};
    std::string next(buf, size_t(n));
    if (next[0] != '/') {
      const size_t slash = p.rfind('/');
      if (slash != std::string::npos) next = p.substr(0, slash + 1) + next;
    }
    p = next;
  }
  return {};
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
  if (target.empty()) return nullptr;
  struct stat old;
  bool had_old = stat(target.c_str(), &old) == 0;
  if (had_old && !S_ISREG(old.st_mode)) return nullptr;  // never replace a folder
  // The rename would go around a file's own permission: a file its owner
  // made read-only is refused, as writing into it would be.
  if (had_old && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return nullptr;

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
