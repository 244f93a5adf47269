// The network session's surroundings in the running program: the backend's
// clock, the game's tick and rooms, the main window's message queue, the
// notices, the settings, and the network library the program was built
// with (installed by InstallNetwork).
//
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "network/SessionEnvironment.h"
#include "platform/netlib/NetLibrary.h"

// Makes the program's network library with its surroundings.
using NetLibraryMaker = std::unique_ptr<plat::NetLibrary> (*)(plat::NetEnvironment& environment);
// Null: the program has no network library ("Internet features can't be
// found").
void SetNetLibraryMaker(NetLibraryMaker maker);

// The host or join choice the library takes instead of asking (the
// waiting room's dialog sets it before the session starts); it is used
// once.
void SetPendingNetChoice(const plat::NetChoice& choice);
void ClearPendingNetChoice();
// True while the program's command line holds network options that no
// session has used yet (the first session takes them; later ones ask).
bool ProgramNetOptionsPending();

// The library's surroundings: the clock, the trace, the signed-in player's
// name, the patch version, the pending choice, and errors as notices.
class ProgramNetEnvironment : public plat::NetEnvironment {
 public:
  uint32_t Milliseconds() override;
  void Trace(const char* line) override;
  std::string PlayerName() override;
  std::string ProgramVersion() override;
  bool ChooseConnection(plat::NetChoice& choice) override;
  void ReportError(const char* text) override;
};

class ProgramSessionEnvironment : public SessionEnvironment {
 public:
  uint32_t Milliseconds() override;
  int32_t GameTick() override;
  int32_t CurrentRoom() override;
  void PostMenuCommand(int32_t command) override;
  void RequestRoom(int32_t room) override;
  void Notify(const std::string& text, const char* caption, uint32_t flags) override;
  bool Ask(const std::string& text, const char* caption) override;
  std::string PatchVersion() override;
  std::string ProgramPath() override;
  std::string ProgramFolder() override;
  std::string NetOptions() override;
  bool RemoteDebugAllowed() override;
  uint32_t StateSpacingMs() override;
  std::unique_ptr<plat::NetLibrary> LoadNetLibrary() override;
  void UpdateFullScreen() override;
  void Pause(uint32_t ms) override;
  void QuitNow() override;

 private:
  ProgramNetEnvironment netEnvironment;
};

// The program's one session environment.
ProgramSessionEnvironment& TheSessionEnvironment();
