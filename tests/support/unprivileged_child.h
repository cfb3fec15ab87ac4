// Runs a piece of a test in a forked child that holds no right to read other
// users' files, so that "cannot be read" can be tested also as root (CI runs
// as root, and root reads any file whatever its permission bits say).
//
//   RunUnprivileged(fn)   fork; as root the child drops to user and group
//                         65534 ("nobody") first; the child runs fn, flushes
//                         standard output and ends with fn's result. Returns
//                         that result, or -1 when the child could not run.
//
// The child shares the parent's captured standard output. Files it must
// reach need permission bits that let "nobody" reach them.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace qvtest {

inline int RunUnprivileged(const std::function<int()>& fn) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(125);
    const int result = fn();
    std::fflush(stdout);
    _exit(result);  // no exit handlers: the parent's leak check is the parent's
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace qvtest
