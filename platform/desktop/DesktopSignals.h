// SIGTERM and SIGINT for the desktop backend. The handler only counts the
// signal and writes a byte to a pipe; the main loop (the toolkit's event
// processing, also inside a message box) reads the pipe and calls the
// program's quit hook, which posts a forced Quit. A signal that arrives
// while an earlier one has been waiting, untaken, for two seconds (the main
// loop is stuck) ends the process the default way.
#pragma once
#include <csignal>
#include <functional>

namespace plat::desktop {

class DesktopSignals {
 public:
  DesktopSignals() = default;
  DesktopSignals(const DesktopSignals&) = delete;
  DesktopSignals& operator=(const DesktopSignals&) = delete;
  ~DesktopSignals() { Remove(); }

  // Installs the handlers; onSignal runs on the main thread. False when
  // they cannot be installed (another instance holds them, no pipe).
  bool Install(std::function<void()> onSignal);
  void Remove();
  // Takes a pending signal now (called from the message pump as well), and
  // calls onSignal when there was one.
  void Poll();

 private:
  std::function<void()> onSignal;
  bool installed = false;
  unsigned sourceId = 0;
  struct sigaction oldTerm {
  }, oldInt{};
};

}  // namespace plat::desktop
