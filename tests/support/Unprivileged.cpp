/*
 * Runs a test's body without root rights, forking only when the caller is root. The child hands
 * the folder over, drops to the other user, runs the body and sends its text back through a pipe.
 * The parent stays root, gathers the text and adds to it if the child ended badly.
 */
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool GiveToNobody(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (chown(folder.c_str(), kNobody, kNoGroup) != 0) return false;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // lchown changes a symlink itself, so a file linked from outside the folder keeps its owner.
    if (lchown(it->path().c_str(), kNobody, kNoGroup) != 0) return false;
  }
  // The test's temporary root above it must let the user through.
  const fs::path parent = fs::path(folder).parent_path();
  if (parent.has_relative_path() && chown(parent.c_str(), kNobody, kNoGroup) != 0) return false;
  return !ec;
}

void WriteAll(int fd, const std::string& text) {
  const char* at = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(fd, at, left);
    if (n <= 0) return;
    at += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

std::string RunUnprivileged(const std::string& folder, const std::function<std::string()>& body) {
  if (geteuid() != 0) return body();
  int channel[2];
  if (pipe(channel) != 0) return "no pipe to the unprivileged child";
  pid_t child = fork();
  if (child < 0) return "no unprivileged child";
  if (child == 0) {
    close(channel[0]);
    std::string result;
    // The user is dropped last: after setuid the process may no longer change its groups.
    if (!GiveToNobody(folder) || setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 ||
        setuid(kNobody) != 0 || geteuid() == 0)
      result = "could not drop to the user nobody";
    else
      result = body();
    WriteAll(channel[1], result);
    close(channel[1]);
    // _exit skips the exit handlers and unflushed stdio buffers inherited from the parent.
    _exit(0);
  }
  // With this write end still open here, the read loop would never see the end of the pipe.
  close(channel[1]);
  std::string result;
  char buffer[512];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
    result.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  // Waits only after the pipe is drained, because a child with more text than the pipe holds
  // blocks until it is read.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += "the unprivileged child died";
  return result;
}

bool Expect(bool ok, const std::string& what, std::string& failures) {
  if (!ok) failures += what + "\n";
  return ok;
}

}  // namespace testsupport
