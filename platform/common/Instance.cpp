// The instance lock: an exclusive flock on "vardek.lock" in the user folder.
// The kernel drops the lock when the process ends, however it ends, so a
// crashed game never leaves a stale lock behind.
#include "platform/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Files.h"

namespace plat {
namespace {

struct LockState {
  int fd = -1;
  pid_t owner = -1;    // the process that took it
  std::string folder;  // the user folder it was taken in
};

LockState& Lock() {
  static LockState state;
  return state;
}

void NoteOwner(int fd) {
  char pid[32];
  int n = std::snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(getpid()));
  if (ftruncate(fd, 0) == 0 && n > 0) {
    ssize_t ignored = pwrite(fd, pid, static_cast<size_t>(n), 0);
    (void)ignored;
  }
}

// A forked child inherits the descriptor but is another process: it forgets
// the lock without unlocking it, which would free it for its parent too.
void ForgetInheritedLock(LockState& lock) {
  if (lock.fd < 0 || lock.owner == getpid()) return;
  close(lock.fd);
  lock = LockState{};
}

}  // namespace

bool AcquireInstanceLock() {
  LockState& lock = Lock();
  ForgetInheritedLock(lock);
  if (lock.fd >= 0 && lock.folder == UserFolder()) return true;
  ReleaseInstanceLock();  // held for another user folder
  std::error_code ec;
  std::filesystem::create_directories(UserFolder(), ec);
  std::string path = UserFolder() + "/vardek.lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Without a lock file nothing can tell whether another instance runs;
  // refusing to start would be worse than letting this one run.
  if (fd < 0) return true;
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    bool held = errno == EWOULDBLOCK;
    close(fd);
    return !held;
  }
  NoteOwner(fd);
  lock.fd = fd;
  lock.owner = getpid();
  lock.folder = UserFolder();
  return true;
}

void ReleaseInstanceLock() {
  LockState& lock = Lock();
  ForgetInheritedLock(lock);
  if (lock.fd < 0) return;
  flock(lock.fd, LOCK_UN);
  close(lock.fd);
  lock = LockState{};
}

}  // namespace plat
