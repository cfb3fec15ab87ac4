// A small disk of the test's own, for saves that must fail as they do on a
// full or a read-only disk, also as root (root writes into a folder
// whatever its permission bits say) and without filling a disk of the
// machine.
//
//   PrivateDisk disk(folder, bytes)  a helper child mounts a file system in
//                        memory of `bytes` over `folder`, in a mount
//                        namespace of its own: nothing else sees it
//   disk.ok()            false where the system allows no such mount (a user
//                        without the right to make namespaces); why() says
//                        why, for the test's skip message
//   disk.path()          the folder as this process reaches the small disk
//                        (through /proc/<child>/root); without a final "/"
//   disk.Fill()          writes a file "filler" until the disk is full: the
//                        next write of any file fails with ENOSPC
//   disk.MakeReadOnly()  mounts it again read-only: making a file fails with EROFS
//   ~PrivateDisk         the child ends, its mount with its namespace
//
// The child forks from a test program that may run threads (GL, SDL), so
// between fork and its end it makes system calls only.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qvtest {

class PrivateDisk {
 public:
  PrivateDisk(const std::string& folder, size_t bytes) {
    char real[PATH_MAX];
    if (!realpath(folder.c_str(), real)) {
      why_ = "no folder " + folder;
      return;
    }
    char options[64], uidMap[64], gidMap[64];
    std::snprintf(options, sizeof options, "size=%zu,mode=0777", bytes);
    std::snprintf(uidMap, sizeof uidMap, "0 %u 1", unsigned(getuid()));
    std::snprintf(gidMap, sizeof gidMap, "0 %u 1", unsigned(getgid()));
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
      close(toChild[0]);
      close(toChild[1]);
      return;
    }
    std::fflush(stdout);
    pid_ = fork();
    if (pid_ == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      Child(real, options, uidMap, gidMap, toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    close(fromChild[1]);
    toChild_ = toChild[1];
    fromChild_ = fromChild[0];
    if (pid_ < 0) {
      why_ = "cannot fork";
      return;
    }
    const int error = Reply();
    if (error != 0) {
      why_ = std::string("no file system of the test's own can be mounted: ") + std::strerror(error);
      return;
    }
    path_ = "/proc/" + std::to_string(pid_) + "/root" + real;
    if (access(path_.c_str(), W_OK) != 0) why_ = "the helper's disk cannot be reached at " + path_;
  }
  ~PrivateDisk() {
    if (toChild_ >= 0) close(toChild_);  // the child reads the end and goes
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    if (fromChild_ >= 0) close(fromChild_);
  }
  PrivateDisk(const PrivateDisk&) = delete;
  PrivateDisk& operator=(const PrivateDisk&) = delete;

  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  bool Fill() {
    const int fd = open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return errno == ENOSPC;
    // Large pieces first, then the last bytes one at a time.
    const std::vector<char> block(65536, 'f');
    int error = 0;
    for (size_t piece : {block.size(), size_t(4096), size_t(1)}) {
      while (write(fd, block.data(), piece) > 0) {
      }
      error = errno;
    }
    close(fd);
    return error == ENOSPC;
  }
  bool MakeReadOnly() { return Ask('r') == 0; }

 private:
  [[noreturn]] static void Child(const char* folder, const char* options, const char* uidMap, const char* gidMap,
                                 int commands, int replies) {
    int error = 0;
    if (unshare(CLONE_NEWNS) != 0) {
      // Without root: a user namespace of one's own gives the right to mount.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteFile("/proc/self/setgroups", "deny") ||
          !WriteFile("/proc/self/uid_map", uidMap) || !WriteFile("/proc/self/gid_map", gidMap))
        error = errno != 0 ? errno : EPERM;
    }
    if (error == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) error = errno;
    if (error == 0 && mount("qvtest", folder, "tmpfs", 0, options) != 0) error = errno;
    (void)!write(replies, &error, sizeof error);
    if (error != 0) _exit(1);
    char command = 0;
    while (read(commands, &command, 1) == 1) {
      int result = 0;
      if (command == 'r' && mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        result = errno;
      (void)!write(replies, &result, sizeof result);
    }
    _exit(0);
  }
  static bool WriteFile(const char* path, const char* text) {
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    close(fd);
    return ok;
  }
  int Ask(char command) {
    if (!ok() || write(toChild_, &command, 1) != 1) return EPIPE;
    return Reply();
  }
  int Reply() {
    int error = 0;
    return read(fromChild_, &error, sizeof error) == ssize_t(sizeof error) ? error : EPIPE;
  }

  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  std::string path_;
  std::string why_;
};

}  // namespace qvtest
