/*
 * Connects the network session and its library to the running program. The session reaches the
 * program through ProgramSessionEnvironment, which hands its own ProgramNetEnvironment to the
 * library it makes. A host or join choice travels separately: it is stored as pending before a
 * session starts and is taken by the library's ChooseConnection. Where the backend, game or
 * settings do not exist yet, most calls fall back to a neutral value or do nothing.
 */
#include "network/ProgramSession.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/Timer.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "network/NetNotices.h"
#include "platform/Backend.h"
#include "platform/netlib/NetCommandLine.h"
#include "shell/Game.h"

namespace {

NetLibraryMaker gLibraryMaker = nullptr;
bool gChoicePending = false;
plat::NetChoice gPendingChoice;

// "ZARNRemoteDebug" = 1 lets another player ask for this machine's trace.
constexpr const char* kRemoteDebugSetting = "ZARNRemoteDebug";
// "ZARNStateSpacing" shortens the least time between applied game states
// (milliseconds, at most the usual 1000): whole network games in tests.
constexpr const char* kStateSpacingSetting = "ZARNStateSpacing";

uint32_t BackendMilliseconds() { return plat::HasBackend() ? plat::Get().Milliseconds() : 0; }

}  // namespace

void SetNetLibraryMaker(NetLibraryMaker maker) { gLibraryMaker = maker; }

void SetPendingNetChoice(const plat::NetChoice& choice) {
  // A copy is kept, so the caller's choice may go away; an earlier choice not yet taken is
  // replaced.
  gPendingChoice = choice;
  gChoicePending = true;
}

void ClearPendingNetChoice() { gChoicePending = false; }

bool ProgramNetOptionsPending() {
  // This only looks: the options stay available until NetOptions takes them.
  return !Startup().netOptionsUsed && !plat::ExtractNetOptions(Startup().commandLine).empty();
}

// --- The library's surroundings -----------------------------------------------------

uint32_t ProgramNetEnvironment::Milliseconds() { return BackendMilliseconds(); }

// The line goes through "%s" so that a percent sign in it is not read as a format.
void ProgramNetEnvironment::Trace(const char* line) { DebugPrint("%s", line); }

std::string ProgramNetEnvironment::PlayerName() {
  Game* game = TheGame();
  return game ? game->GetUserName() : "";
}

std::string ProgramNetEnvironment::ProgramVersion() { return Startup().patchVersion; }

bool ProgramNetEnvironment::ChooseConnection(plat::NetChoice& choice) {
  if (!gChoicePending) return false;
  // Cleared as it is taken, so the next call returns false unless a new choice has been set.
  gChoicePending = false;
  // The assignment below overwrites the whole struct, so the name that came in is saved first and
  // put back when the pending choice has none.
  const std::string name = choice.playerName;
  choice = gPendingChoice;
  if (choice.playerName.empty()) choice.playerName = name;
  return true;
}

void ProgramNetEnvironment::ReportError(const char* text) {
  QueueNetworkNotice(text ? text : "", "Network Error", plat::MB_TASKMODAL | plat::MB_ICONWARNING);
}

// --- The session's surroundings -----------------------------------------------------

uint32_t ProgramSessionEnvironment::Milliseconds() { return BackendMilliseconds(); }

int32_t ProgramSessionEnvironment::GameTick() {
  // Without a game the tick is worked out from the backend's clock, and is 0 when there is no
  // backend either.
  if (gGame) return gGame->GetTick();
  return static_cast<int32_t>(TicksFromMilliseconds(BackendMilliseconds()));
}

int32_t ProgramSessionEnvironment::CurrentRoom() { return gGame ? gGame->GetRoomNumber() : -1; }

void ProgramSessionEnvironment::PostMenuCommand(int32_t command) {
  if (!plat::HasBackend()) return;
  plat::Message m;
  m.kind = plat::MsgKind::Command;
  m.param1 = static_cast<uint32_t>(command);
  plat::Get().PostMessage(m);
}

void ProgramSessionEnvironment::RequestRoom(int32_t room) {
  if (gGame) gGame->RequestRoom(room);
}

void ProgramSessionEnvironment::Notify(const std::string& text, const char* caption,
                                       uint32_t flags) {
  QueueNetworkNotice(text, caption, flags);
}

bool ProgramSessionEnvironment::Ask(const std::string& text, const char* caption) {
  // Unlike Notify, this shows its box right away, since the caller needs the answer; anything but
  // Yes counts as no.
  return ShowMessageBox(text.c_str(), caption,
                        plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL) ==
         plat::IDYES;
}

std::string ProgramSessionEnvironment::PatchVersion() { return Startup().patchVersion; }

std::string ProgramSessionEnvironment::ProgramPath() { return Startup().programPath; }

std::string ProgramSessionEnvironment::ProgramFolder() { return Startup().programFolder; }

std::string ProgramSessionEnvironment::NetOptions() {
  if (Startup().netOptionsUsed) return "";
  // Marked as used even when the command line turns out to hold no network options, so every later
  // call returns an empty string.
  Startup().netOptionsUsed = 1;
  return plat::ExtractNetOptions(Startup().commandLine);
}

bool ProgramSessionEnvironment::RemoteDebugAllowed() {
  // Only the exact value 1 allows it; a missing setting or missing settings file means no.
  return gApplication && gApplication->settings &&
         gApplication->settings->GetInt(kRemoteDebugSetting, 0) == 1;
}

uint32_t ProgramSessionEnvironment::StateSpacingMs() {
  const int32_t ms = gApplication && gApplication->settings
                         ? gApplication->settings->GetInt(kStateSpacingSetting, 1000)
                         : 1000;
  // A negative setting would become a huge unsigned number, so it gives 1000 instead; 0 is passed
  // on as 0.
  return ms < 0 ? 1000 : static_cast<uint32_t>(ms);
}

std::unique_ptr<plat::NetLibrary> ProgramSessionEnvironment::LoadNetLibrary() {
  // The library gets a reference to netEnvironment, which therefore has to outlive it.
  return gLibraryMaker ? gLibraryMaker(netEnvironment) : nullptr;
}

void ProgramSessionEnvironment::UpdateFullScreen() {
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
}

void ProgramSessionEnvironment::Pause(uint32_t ms) {
  if (plat::HasBackend()) plat::Get().Sleep(ms);
}

void ProgramSessionEnvironment::QuitNow() {
  if (gGame) gGame->RequestQuit(1);
}

ProgramSessionEnvironment& TheSessionEnvironment() {
  // Created at the first call and kept until the program exits, so references to it held by a
  // session stay valid.
  static ProgramSessionEnvironment environment;
  return environment;
}
