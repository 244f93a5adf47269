#include "platform/desktop/DesktopSignals.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <unistd.h>

#include <atomic>

namespace plat::desktop {
namespace {

std::atomic<int> gPending{0};
std::atomic<int> gWriteEnd{-1};
int gReadEnd = -1;
bool gOwned = false;

void OnSignal(int sig) {
  if (gPending.fetch_add(1) > 0) {
    // The first one was never taken: the program is not listening.
    signal(sig, SIG_DFL);
    raise(sig);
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
  gPending.store(0);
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
  DrainPipe();   // before taking the count, so a later signal leaves its byte
  if (gPending.exchange(0) == 0) return;
  if (onSignal) onSignal();
}

}  // namespace plat::desktop
