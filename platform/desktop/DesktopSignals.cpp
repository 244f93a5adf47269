#include "platform/desktop/DesktopSignals.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <ctime>

namespace plat::desktop {
namespace {

// When the oldest untaken signal came (monotonic ms), 0 when none waits.
std::atomic<int64_t> gPendingSince{0};
static_assert(std::atomic<int64_t>::is_always_lock_free, "used in a signal handler");
std::atomic<int> gWriteEnd{-1};
int gReadEnd = -1;
bool gOwned = false;

// A signal still untaken after this long means the program has stopped
// listening; the next one ends it the default way.
constexpr int64_t kStuckMs = 2000;

int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
  int64_t ms = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  return ms > 0 ? ms : 1;
}

void OnSignal(int sig) {
  int64_t now = MonotonicMs();
  int64_t since = 0;
  if (!gPendingSince.compare_exchange_strong(since, now)) {
    // Several senders (a process and its group) may signal at once; only
    // a signal left untaken for a while shows the program is stuck.
    if (now - since >= kStuckMs) {
      signal(sig, SIG_DFL);
      raise(sig);
    }
    return;
  }
  int fd = gWriteEnd.load();
  if (fd >= 0) {
    char byte = 1;
    ssize_t ignored = write(fd, &byte, 1);
    (void)ignored;
  }
}

void DrainPipe() {
  char buffer[64];
  while (gReadEnd >= 0 && read(gReadEnd, buffer, sizeof buffer) > 0) {
  }
}

gboolean OnPipe(gint, GIOCondition, gpointer self) {
  static_cast<DesktopSignals*>(self)->Poll();
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool DesktopSignals::Install(std::function<void()> hook) {
  if (installed || gOwned) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  gReadEnd = fds[0];
  gWriteEnd.store(fds[1]);
  gPendingSince.store(0);
  onSignal = std::move(hook);
  sourceId = g_unix_fd_add(gReadEnd, G_IO_IN, OnPipe, this);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &oldTerm);
  sigaction(SIGINT, &action, &oldInt);
  installed = gOwned = true;
  return true;
}

void DesktopSignals::Remove() {
  if (!installed) return;
  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGINT, &oldInt, nullptr);
  if (sourceId) g_source_remove(sourceId);
  sourceId = 0;
  int writeEnd = gWriteEnd.exchange(-1);
  if (writeEnd >= 0) close(writeEnd);
  if (gReadEnd >= 0) close(gReadEnd);
  gReadEnd = -1;
  installed = gOwned = false;
}

void DesktopSignals::Poll() {
  if (!installed) return;
  DrainPipe();  // before taking the count, so a later signal leaves its byte
  if (gPendingSince.exchange(0) == 0) return;
  if (onSignal) onSignal();
}

}  // namespace plat::desktop
