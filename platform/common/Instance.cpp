// The instance lock: an exclusive flock on "vardek.lock" in the user folder
// (or, when the folder can hold no lock file, on a lock named after the
// folder in the user's runtime folder). The kernel drops the lock when the
// process ends, however it ends, so a crashed game never leaves a stale
// lock behind.
#include "platform/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The folder's own lock file: made when missing, opened for reading when
// the folder or the file cannot be written (a lock needs no writing).
int OpenFolderLock(const std::string& path, bool& writable) {
  writable = true;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd >= 0) return fd;
  writable = false;
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// The lock standing in for a folder that can hold none: named after the
// folder's device and inode, so every spelling of the folder's path meets
// the same lock. Never followed through a link, never written.
int OpenRuntimeLock(const std::string& folder) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return -1;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base = runtime && runtime[0] == '/' ? runtime : "/tmp";
  char name[96];
  std::snprintf(name, sizeof name, "/vardek-%lx-%lx.lock", static_cast<unsigned long>(st.st_dev),
                static_cast<unsigned long>(st.st_ino));
  return open((base + name).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Locks fd: kHeld, or kRunning when another process holds it.
InstanceLock LockDescriptor(int fd) {
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return InstanceLock::kHeld;
  return errno == EWOULDBLOCK ? InstanceLock::kRunning : InstanceLock::kUnavailable;
}

}  // namespace

InstanceLock TakeInstanceLock() {
  LockState& lock = Lock();
  ForgetInheritedLock(lock);
  if (lock.fd >= 0 && lock.folder == UserFolder()) return InstanceLock::kHeld;
  ReleaseInstanceLock();  // held for another user folder
  std::error_code ec;
  std::filesystem::create_directories(UserFolder(), ec);
  bool writable = false;
  int fd = OpenFolderLock(UserFolder() + "/vardek.lock", writable);
  if (fd < 0) fd = OpenRuntimeLock(UserFolder());
  // Without any lock nothing can tell whether another copy runs on this
  // folder, and two copies would overwrite each other's files.
  if (fd < 0) return InstanceLock::kUnavailable;
  InstanceLock result = LockDescriptor(fd);
  if (result != InstanceLock::kHeld) {
    close(fd);
    return result;
  }
  if (writable) NoteOwner(fd);
  lock.fd = fd;
  lock.owner = getpid();
  lock.folder = UserFolder();
  return InstanceLock::kHeld;
}

bool AcquireInstanceLock() { return TakeInstanceLock() == InstanceLock::kHeld; }

void ReleaseInstanceLock() {
  LockState& lock = Lock();
  ForgetInheritedLock(lock);
  if (lock.fd < 0) return;
  flock(lock.fd, LOCK_UN);
  close(lock.fd);
  lock = LockState{};
}

}  // namespace plat
