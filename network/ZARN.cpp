// The session's start-up, reset and shut-down, its adapter, the parameter
// lists it sends and reads, and its trace lines.
#include "network/ZARN.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/DebugLog.h"
#include "engine/Startup.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"
#include "network/GameZARN.h"
#include "network/SessionEnvironment.h"
#include "platform/Types.h"

namespace {

// Set only while the library validates (the program refuses to quit then).
bool gValidating = false;

constexpr uint32_t kTaskModal = plat::MB_TASKMODAL;

// Cuts the name to 31 characters, always terminated; null becomes an empty name.
void CopyName(char* out, const char* name) {
  std::snprintf(out, ZARN::kNameSize, "%s", name ? name : "");
}

}  // namespace

bool SessionValidating() { return gValidating; }

// --- Start-up and shut-down ----------------------------------------------------------

ZARN::ZARN(const char* gameId, const char* extraText, SessionEnvironment& environment)
    : env(environment) {
  // Set before the library starts, so code reached during validation already finds this session.
  gZARN = this;
  // The environment can only shorten the spacing: 200 stays 200, while 5000 becomes 1000.
  stateSpacing = std::min(env.StateSpacingMs(), kStateSpacingMs);
  env.UpdateFullScreen();
  Reset();
  StartUp(gameId ? gameId : "", extraText ? extraText : "");
}

// Ends in one of three ways: initialised, left without a library, or asking the program to quit.
// Only the first sets initialised, which sending and KeepAlive test before they touch the library.
void ZARN::StartUp(const char* gameId, const char* extraText) {
  library = env.LoadNetLibrary();
  if (!library) {
    Notify("Internet features can't be found.  Re-run Setup.", kProductTitle, kTaskModal);
    return;
  }
  std::string line = env.ProgramPath();
  // The separating space is added unless extraText brings its own, so an empty extraText still
  // leaves one after the path.
  if (extraText[0] != ' ') line += ' ';
  line += extraText;
  const std::string options = env.NetOptions();
  if (!options.empty()) line += " " + options;
  uint8_t token[plat::kNetTokenBytes] = {};
  int32_t output1 = 0, output2 = 0;
  gValidating = true;
  const int32_t result = library->TNWValidate(gameId, token, &output1, &output2,
                                              env.ProgramFolder().c_str(), line.c_str());
  // Cleared before the result is looked at: the program refuses to quit while the flag is set, and
  // QuitNow may follow.
  gValidating = false;
  if (result == -2) {
    FreeLibrary();
    env.QuitNow();
    return;
  }
  // InitializeDLL takes the token and both outputs that TNWValidate filled in, so it must come
  // second and is skipped when validation gave -1.
  if (result == -1 || library->InitializeDLL(token, output1, output2) != 1) {
    FreeLibrary();
    return;
  }
  initialised = 1;
  debugListener = -1;
}

void ZARN::FreeLibrary() {
  library.reset();
  initialised = 0;
}

// The order matters: the library is closed while still loaded, then freed, and only then is the
// adapter detached and deleted, so this session's own calls find no library by that time. Messages
// still queued belong to the session and are deleted here.
ZARN::~ZARN() {
  if (gZARN == this) gZARN = nullptr;
  if (initialised && library) {
    library->CloseDLL();
    env.Pause(kClosePauseMs);
  }
  FreeLibrary();
  parameters.Clear();
  ClearFutureStates();
  if (adapter) {
    adapter->Detach();
    delete adapter;
    adapter = nullptr;
  }
  for (int32_t i = queue.Size() - 1; i >= 0; --i) delete queue.At(i);
  queue.RemoveAll();
}

// Also runs from the constructor, when there is no adapter or library yet. The library stays
// loaded, and queued messages and the debug listener are not touched. The game is closed in the
// library before its adapter goes.
void ZARN::Reset() {
  if (adapter) {
    if (library) library->GameClose();
    adapter->Detach();
    delete adapter;
    adapter = nullptr;
  }
  ClearFutureStates();
  stateNumber = 0;
  awaitedState = -1;
  processing = 0;
  // Restarts the waits, so time spent in the last game does not count towards the next one's
  // reminders.
  StampAll();
  sentCount = receivedCount = 0;
  playerCount = 0;
  myIndex = 0;
  nextComputer = -1;
  for (int32_t i = 0; i < kSlots; ++i) {
    present[i] = joining[i] = left[i] = refusedInARow[i] = 0;
    balloons[i] = nullptr;
    names[i][0] = secondNames[i][0] = 0;
  }
  parameters.Clear();
  conflictNoticed = false;
  ForgetChat();
}

// Giving the adapter already held changes nothing; without that test it would be deleted and then
// kept. Unlike CloseGame, this does not call the library's GameClose.
void ZARN::SetGameAdapter(GameZARN* newAdapter) {
  if (adapter && adapter != newAdapter) {
    adapter->Detach();
    delete adapter;
  }
  adapter = newAdapter;
}

// The adapter marks an open game, so a second call does nothing and GameClose is not repeated.
void ZARN::CloseGame() {
  if (!adapter) return;
  if (library) library->GameClose();
  adapter->Detach();
  delete adapter;
  adapter = nullptr;
}

// --- The per-pass step ----------------------------------------------------------------

void ZARN::DoFrame() {
  if (ending || !adapter || !adapter->GameExists()) return;
  BusyScope busyScope(*this);
  PollMessages();
  if (ending || !adapter || !adapter->IsReadyForMessages()) return;
  if (!processing && !futureStates && !HoldsStateMessage() && !adapter->IsMyMove() &&
      Since(remindedAt) > kReminderMs) {
    // Reached only when no state is being processed, queued or kept for later, it is not my move,
    // and more than 10000 ms have passed. The new stamp then starts the next wait, so the reminder
    // is not sent at every pass.
    SendWaitingForYourMove();
    remindedAt = env.Milliseconds();
  }
  if (!ending && adapter) StepFutureStates();
}

// Tests the same conditions as the start of DoFrame. The two must agree, or the loop could sleep
// while DoFrame has work.
void ZARN::NoteDue(kivDue& due) const {
  if (ending || !adapter || !adapter->GameExists()) return;
  due.NextPass();
}

// A wait of 0 asks for the next pass, which makes the socket irrelevant. Otherwise the socket is
// watched, together with a clock time if the library gave one: 250 ms at clock 10000 is due at
// 10250.
void ZARN::NoteLibraryDue(kivDue& due) const {
  if (!initialised || !library) return;
  const plat::NetWait wait = library->GetWait();
  if (wait.serviceInMs == 0) {
    due.NextPass();
    return;
  }
  if (wait.serviceInMs != plat::kNetNoService) due.AtClock(env.Milliseconds() + wait.serviceInMs);
  due.OnSocket(wait.socket);
}

void ZARN::TellMeGameAttempted(int32_t a, plat::NetGameFilter filter, int32_t b, int32_t c) {
  if (library) library->TellMeGameAttempted(a, filter, b, c);
}

// The buffer is emptied before any early return, so the caller can read it even without a library.
// A null buffer gives 0 and the library is not asked.
int32_t ZARN::GetNetworkGameOption(const char* name, char* out) {
  if (out) out[0] = 0;
  if (!library || !out) return 0;
  return library->GetGameOption(name, out);
}

int32_t GetNetworkGameOption(const char* name, char* out) {
  if (out) out[0] = 0;
  return gZARN ? gZARN->GetNetworkGameOption(name, out) : 0;
}

std::string ZARN::GetConnectionError() { return library ? library->GetLastError() : ""; }

void ZARN::KeepAlive() {
  if (initialised && library) library->KeepAlive();
}

void ZARN::Notify(const std::string& text, const char* caption, uint32_t flags) {
  env.Notify(text, caption, flags);
}

// Unsigned subtraction stays right when the clock wraps: from stamp 0xFFFFFFF0 to 0x10 is 32 ms.
// Compare elapsed times this way, never the stamps themselves.
uint32_t ZARN::Since(uint32_t stamp) const { return env.Milliseconds() - stamp; }

void ZARN::StampAll() {
  const uint32_t now = env.Milliseconds();
  appliedAt = futureAppliedAt = remindedAt = blockedSince = sentAt = now;
}

// --- Players' slots ------------------------------------------------------------------

int32_t ZARN::IsPlayerPresent(int32_t p) const { return p >= 0 && p < kSlots ? present[p] : 0; }

int32_t ZARN::IsPlayerLeft(int32_t p) const { return p >= 0 && p < kSlots ? left[p] : 0; }

int32_t ZARN::IsPlayerJoining(int32_t p) const { return p >= 0 && p < kSlots ? joining[p] : 0; }

void ZARN::SetPlayerLeft(int32_t p, int32_t value) {
  if (p >= 0 && p < kSlots) left[p] = value ? 1 : 0;
}

// The pointer leads into the slot itself, so its text changes with SetPlayerName or Reset; copy it
// to keep it.
const char* ZARN::GetPlayerName(int32_t p) const { return p >= 0 && p < kSlots ? names[p] : ""; }

void ZARN::SetPlayerName(int32_t p, const char* name) {
  if (p >= 0 && p < kSlots) CopyName(names[p], name);
}

ChatBalloon* ZARN::GetBalloon(int32_t seat) const {
  return seat >= 0 && seat < kSlots ? balloons[seat] : nullptr;
}

// --- Sending -------------------------------------------------------------------------

void ZARN::SendNetMessage(uint8_t kind, const uint8_t* data, uint32_t length) {
  if (!initialised || !library) return;
  const std::vector<uint8_t> frame = BuildFrame(kind, data, length);
  library->SendTCPMessage(frame.data(), static_cast<uint32_t>(frame.size()));
  ++sentCount;
}

void ZARN::AddStringParameter(const char* name, const char* value) {
  if (!parameters.AddString(name, value))
    LogAndForward("*** Out of memory in AddStringParameter()\n");
}

void ZARN::AddIntParameter(const char* name, int32_t value) {
  if (!parameters.AddInt(name, value)) LogAndForward("*** Out of memory in AddStringParameter()\n");
}

// An empty list still goes out as a single NUL, since a receiver takes a payload without one as
// damaged. The list is cleared even when the session could not send, so its pairs never leak into
// the next message.
void ZARN::SendParameters(int32_t kind) {
  static const uint8_t kEmptyList[] = {0};
  if (parameters.Length() > 0)
    SendNetMessage(static_cast<uint8_t>(kind), parameters.Data(),
                   static_cast<uint32_t>(parameters.Length()));
  else
    SendNetMessage(static_cast<uint8_t>(kind), kEmptyList, 1);
  parameters.Clear();
}

// A missing pair and a real 0 return the same value; only the trace tells them apart.
int32_t ZARN::GetParameter(const Message& message, const char* name, char* out) {
  bool found = false;
  const int32_t value = FindParameter(message.payload, name, out, found);
  if (!found) LogAndForward("GetParameter(): parameter not found: %s\n", name ? name : "");
  return value;
}

// With a range of 0 to 7, a value of 9 is traced and gives 0. A missing pair reads as 0 first, so
// it passes when 0 is in range.
int32_t ZARN::GetMessageIntParameter(const Message& message, const char* name, int32_t min,
                                     int32_t max) {
  const int32_t value = GetParameter(message, name, nullptr);
  if (value >= min && value <= max) return value;
  LogAndForward("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", name, value);
  return min;
}

// --- Trace ---------------------------------------------------------------------------

void ZARN::LogAndForward(const char* format, ...) {
  // The message is cut to 399 characters, which leaves room in the 512-byte line for the name and
  // numbers.
  char text[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char line[512];
  std::snprintf(line, sizeof line, "%s (player %d) (state = %ld) says:\n%s", names[myIndex],
                myIndex, static_cast<long>(stateNumber), text);
  // Passed as an argument, not as the format, because names and message text may hold percent
  // signs.
  DebugPrint("%s", line);
  ForwardTrace(line);
}

// Does nothing without a listener. The forwarding flag stops recursion: a line traced while this
// one is being sent is printed locally but not forwarded.
void ZARN::ForwardTrace(const char* line) {
  if (debugListener == -1 || forwarding) return;
  forwarding = true;
  // A list of its own, so that forwarding never disturbs a list being built.
  ParameterList list;
  static const uint8_t kEmptyList[] = {0};
  if (list.AddString("STRING", line))
    SendNetMessage(kNetDebugString, list.Data(), static_cast<uint32_t>(list.Length()));
  else
    SendNetMessage(kNetDebugString, kEmptyList, 1);
  forwarding = false;
}

void ZARN::AssertNotHoldingMessages() {
  if (adapter) LogAndForward("ZARN: Asserted not holding messages.\n");
}
