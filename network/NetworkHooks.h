// The network layer's side of the engine's upward calls, on top of the
// shell's: the session's step once per frame pass and the notices after
// it, the validating flag that holds off quitting, the Alt+digit canned
// phrases, and keeping the connection alive while a message box waits.
// InstallNetwork puts them in place with the rest of network play: the
// network library, the session's end through "&Leave Internet" and the
// lobbies, and ejection from a seat's right click.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "shell/ShellHooks.h"

class NetworkHooks : public ShellHooks {
 public:
  void SessionDoFrame() override;
  // A session ended but not yet deleted and a notice not yet shown are
  // due at the next pass; the session says when it next has work.
  void SessionNoteDue(kivDue& due) override;
  bool SessionStartingUp() override;
  void SessionChatSound(int32_t sound) override;
  void SessionKeepAlive() override;
};

// Ends the current session: it is deleted at once, or, when one of its
// calls is running, as soon as that call has returned. The session
// pointer is null from now on.
void EndSession();

// Installs network play (after the shell's hooks).
void InstallNetwork();
