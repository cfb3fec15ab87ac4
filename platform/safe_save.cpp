#include "platform/safe_save.h"

#include "platform/file_stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

// The temporary file's path for the target: beside it (the rename stays on
// one file system), its name the target's with ".~qv<pid>-<n>" added, which
// tells whose it is. The target's part is cut short, between characters, as
// far as the folder's longest name (255 bytes on most file systems) and the
// longest path ask: the suffix and the count in it would otherwise make a
// long name that the folder takes fail.
std::string TempPath(const std::string& target, size_t nameMax, unsigned n) {
  const size_t slash = target.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  const std::string suffix = ".~qv" + std::to_string(getpid()) + "-" + std::to_string(n);
  const size_t used = base + suffix.size();
  const size_t room = std::min(nameMax > suffix.size() ? nameMax - suffix.size() : 0,
                               PATH_MAX - 1 > used ? PATH_MAX - 1 - used : 0);
  size_t keep = target.size() - base;
  if (keep > room) {
    keep = room;
    // Never half a UTF-8 character: back to the start of the one cut.
    while (keep > 0 && (static_cast<unsigned char>(target[base + keep]) & 0xC0) == 0x80) --keep;
  }
  return target.substr(0, base + keep) + suffix;
}

// The longest name the target's folder takes.
size_t NameMax(const std::string& target) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const long max = pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? size_t(max) : NAME_MAX;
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
    bool ok = !WriteError();
    if (ok && std::fflush(file_) != 0) ok = Failed(errno);
    if (ok && fsync(fileno(file_)) != 0) ok = Failed(errno);
    if (!CloseFile()) ok = false;
    if (ok && std::rename(temp_.c_str(), target_.c_str()) == 0) {
      committed_ = true;
      return true;
    }
    if (ok) NoteWriteErrno(errno);  // the rename's reason
    unlink(temp_.c_str());
    return false;
  }

 private:
  bool Failed(int e) {
    NoteWriteErrno(e);
    return false;
  }
  std::string temp_;
  std::string target_;
  bool committed_ = false;
};

SaveResult Failure(SaveFailure f, int e = 0) { return SaveResult{f, e}; }

}  // namespace

SaveResult SaveResult::FromErrno(int e) {
  switch (e) {
    case EACCES:
    case EPERM:
    case EROFS: return Failure(SaveFailure::kFolderNotWritable, e);
    case ENOSPC:
    case EDQUOT: return Failure(SaveFailure::kDiskFull, e);
    case EFBIG: return Failure(SaveFailure::kFileTooLarge, e);
    case ENOENT:
    case ENOTDIR: return Failure(SaveFailure::kNoFolder, e);
    case EISDIR: return Failure(SaveFailure::kFolderInTheWay, e);
    case ENAMETOOLONG: return Failure(SaveFailure::kNameTooLong, e);
    default: return Failure(SaveFailure::kOther, e);
  }
}

std::string SaveFailureText(const SaveResult& r) {
  switch (r.failure) {
    case SaveFailure::kNone: return {};
    case SaveFailure::kFolderNotWritable: return "the folder cannot be written";
    case SaveFailure::kFileReadOnly: return "the file is read-only";
    case SaveFailure::kDiskFull: return "the disk is full";
    case SaveFailure::kFileTooLarge: return "the file is too large for the disk";
    case SaveFailure::kNoFolder: return "the folder does not exist";
    case SaveFailure::kFolderInTheWay: return "a folder has that name";
    case SaveFailure::kNameTooLong: return "the name is too long";
    case SaveFailure::kAbandoned: return "the save was abandoned";
    case SaveFailure::kOther: break;
  }
  std::string text = "the file could not be written";
  if (r.error != 0) text += std::string(" (") + std::strerror(r.error) + ")";
  return text;
}

namespace {

// The temporary file beside the target, or null with the reason.
StreamPtr OpenSafeStream(const std::string& path, SaveResult& why) {
  if (path.empty()) {
    why = Failure(SaveFailure::kOther, EINVAL);
    return nullptr;
  }
  if (path.back() == '/') {
    why = Failure(SaveFailure::kFolderInTheWay);
    return nullptr;
  }
  std::string target = ResolveTarget(path);
  if (target.empty()) {
    why = Failure(SaveFailure::kOther, ELOOP);
    return nullptr;
  }
  struct stat old;
  bool had_old = stat(target.c_str(), &old) == 0;
  if (!had_old && errno == ENAMETOOLONG) {  // refused before a byte is written
    why = Failure(SaveFailure::kNameTooLong, errno);
    return nullptr;
  }
  if (had_old && !S_ISREG(old.st_mode)) {  // never replace a folder
    why = Failure(S_ISDIR(old.st_mode) ? SaveFailure::kFolderInTheWay : SaveFailure::kOther);
    return nullptr;
  }
  // The rename would go around a file's own permission: a file its owner
  // made read-only is refused, as writing into it would be.
  if (had_old && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    why = errno == EACCES ? Failure(SaveFailure::kFileReadOnly, errno) : SaveResult::FromErrno(errno);
    return nullptr;
  }

  // O_EXCL keeps two saves from sharing one temporary file: a name cut
  // short may be another save's too.
  static std::atomic<unsigned> counter{0};
  const size_t nameMax = NameMax(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TempPath(target, nameMax, counter++);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      why = SaveResult::FromErrno(errno);
      return nullptr;
    }
    // The new file keeps the old one's permissions.
    if (had_old) fchmod(fd, old.st_mode & 07777);
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
      why = SaveResult::FromErrno(errno);
      close(fd);
      unlink(temp.c_str());
      return nullptr;
    }
    return std::make_unique<SafeFileStream>(f, temp, target);
  }
  why = Failure(SaveFailure::kOther, EEXIST);
  return nullptr;
}

}  // namespace

StreamPtr SafeWriteStream(const std::string& path, SaveResult* why) {
  SaveResult result;
  StreamPtr s = OpenSafeStream(path, result);
  if (why) *why = result;
  return s;
}

SaveResult CommitSafeStream(StreamPtr& s) {
  if (!s) return Failure(SaveFailure::kOther);
  const bool ok = s->Close();
  const int e = s->WriteErrno();
  s.reset();
  return ok ? SaveResult{} : SaveResult::FromErrno(e);
}

SaveResult SafeSave(const std::string& path, const std::function<bool(Stream&)>& writer) {
  SaveResult why;
  StreamPtr s = SafeWriteStream(path, &why);
  if (!s) return why;
  // The stream's destructor drops the temporary file. A writer stopped by
  // a failed write gave up for the disk's reason, not its own.
  if (!writer(*s)) {
    const int e = s->WriteErrno();
    return e != 0 ? SaveResult::FromErrno(e) : Failure(SaveFailure::kAbandoned);
  }
  return CommitSafeStream(s);
}

SaveResult SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return SafeSave(path, [&](Stream& s) { return s.WriteBytes(bytes.data(), bytes.size()); });
}

SaveResult SaveText(const std::string& path, const std::string& text) {
  return SafeSave(path, [&](Stream& s) { return s.WriteBytes(text.data(), text.size()); });
}

}  // namespace platform
