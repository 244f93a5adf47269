// What the network session needs of the program around it: the clocks,
// the current room, the menu command and room request it may post, the
// notices it shows, the one question it asks, the program's version and
// command line, and the network library itself. The program's own
// environment (ProgramSessionEnvironment) reaches the real game; tests give
// their own, so that several sessions can run in one process.
//
// Notices are never shown from inside the session: they are queued and
// shown after its step (NetNotices.h), so a peer cannot nest dialogs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/netlib/NetLibrary.h"

class SessionEnvironment {
 public:
  virtual ~SessionEnvironment() = default;
  // Milliseconds of the system clock (the session's waits).
  virtual uint32_t Milliseconds() = 0;
  // The game tick (the session's polling pace).
  virtual int32_t GameTick() = 0;
  virtual int32_t CurrentRoom() = 0;
  // Posts a menu command to the main window (handled after the session's
  // step).
  virtual void PostMenuCommand(int32_t command) = 0;
  virtual void RequestRoom(int32_t room) = 0;
  // Queues a notice for the player (flags as the message box's).
  virtual void Notify(const std::string& text, const char* caption, uint32_t flags) = 0;
  // Asks a Yes/No question now (only in answer to the player's own action);
  // true for Yes.
  virtual bool Ask(const std::string& text, const char* caption) = 0;
  virtual std::string PatchVersion() = 0;
  virtual std::string ProgramPath() = 0;
  virtual std::string ProgramFolder() = 0;
  // The network options of the program's command line ("-netHost ...",
  // "-netJoin ..."), "" when none.
  virtual std::string NetOptions() = 0;
  // Whether another player may ask for this machine's trace lines.
  virtual bool RemoteDebugAllowed() = 0;
  // The least time between two applied game states: 1000 ms, which the
  // program's setting "ZARNStateSpacing" may shorten (tests of whole games).
  virtual uint32_t StateSpacingMs() { return 1000; }
  // The network library, or null when it is not part of the program.
  virtual std::unique_ptr<plat::NetLibrary> LoadNetLibrary() = 0;
  // The window finishes any pending fill-screen change.
  virtual void UpdateFullScreen() {}
  virtual void Pause(uint32_t ms) = 0;
  // The program quits at once, without the question.
  virtual void QuitNow() = 0;
};
