// The network session: the one session of the process while a network game
// is being found or played. It binds the network library, keeps the eight
// player slots, polls the library from the frame loop, queues and
// dispatches received messages, watches the connections, ejects players,
// forwards its trace lines to a remote listener, holds the game's adapter
// (GameZARN) and keeps the machines' game states in step (numbered records,
// future states, resynchronisation).
//
// A peer's bytes are never trusted: frames are checked against their
// length, records against the game's size and the state number, parameter
// lists must be whole, addressed messages name a player 0-7, canned phrases
// are 202-211, ejections come only from the game's creator, trace
// forwarding needs the player's consent, the queue and the future-state
// list are capped, and nothing the session learns opens a dialog while it
// works: notices are queued (SessionEnvironment::Notify).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineHooks.h"  // gZARN, the current session
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"
#include "network/GameStateRecord.h"
#include "network/Message.h"
#include "network/WireFormat.h"
#include "platform/Types.h"
#include "platform/netlib/NetLibrary.h"

class GameZARN;
class kivDue;
class SessionEnvironment;
class ChatLog;
class ChatBalloon;

class ZARN : public kivObject {
 public:
  static constexpr int32_t kSlots = 8;
  static constexpr size_t kNameSize = 32;  // at most 31 characters
  // A poll runs only when the tick is more than this above the last one.
  static constexpr int32_t kPollTicks = 6;
  // Frames taken from the library by one poll.
  static constexpr int32_t kMessagesPerPoll = 64;
  // Messages one sender may have waiting in the queue.
  static constexpr int32_t kQueuedPerSender = 256;
  // Future states kept at most.
  static constexpr int32_t kMaxFutureStates = 64;
  // A received record's number must lie within this of my own.
  static constexpr int32_t kStateWindow = 32;
  // Records and frames of one sender refused one after the other before
  // the session gives up on him (see GiveUpOn).
  static constexpr int32_t kRefusalsBeforeDrop = 10;
  // The session's waits, in milliseconds.
  static constexpr uint32_t kStateSpacingMs = 1000;
  static constexpr uint32_t kReminderMs = 10000;
  static constexpr uint32_t kTakeOverMs = 10000;
  static constexpr uint32_t kClosePauseMs = 250;
  static constexpr int32_t kFirstCannedPhrase = 202;
  static constexpr int32_t kLastCannedPhrase = 211;
  static constexpr int32_t kWaitingRoom = 9008;
  static constexpr int32_t kLeaveInternetCommand = 40009;

  // Starts the session: binds the library and validates with `gameId`
  // and the command line (program path, then `extraText`, then the
  // program's own network options). Every failure leaves a session that
  // is not initialised (it sends and polls nothing).
  ZARN(const char* gameId, const char* extraText, SessionEnvironment& environment);
  ~ZARN() override;
  ZARN(const ZARN&) = delete;
  ZARN& operator=(const ZARN&) = delete;

  // --- The session ---
  // Forgets the current game and its players (the adapter is closed).
  void Reset();
  // Detaches and deletes the previous adapter, then keeps `adapter`
  // (owned; may be null).
  void SetGameAdapter(GameZARN* adapter);
  GameZARN* GetGameAdapter() const { return adapter; }
  // With an adapter: the library's GameClose, then detach and delete it.
  void CloseGame();
  // The per-pass step: poll, then the reminders and future states.
  void DoFrame();
  // When DoFrame next has work (kivDue.h): while a game runs, every pass;
  // else never (the waiting room's script asks the library itself).
  void NoteDue(kivDue& due) const;
  // When the library must next be called, if nothing else happens: its
  // own timers, and data arriving on its socket.
  void NoteLibraryDue(kivDue& due) const;
  // 0 lost (or no library), 1 not ready yet, 2 connected.
  int32_t CheckGameConnection();
  int32_t IsInitialised() const { return initialised; }

  // --- Receiving ---
  void PollMessages();
  void CheckForAMessage();
  // Kinds 16-23 (owned by the caller unless it was put back in the queue:
  // the result is then true).
  virtual bool HandleMessage(Message* message);
  void HandleSystemMessage(Message& message);
  void PurgeMessages(int32_t player);
  int32_t QueuedMessages() const { return queue.Size(); }

  // --- Players ---
  virtual void RefreshPlayers();
  virtual void CheckPlayerConnection(int32_t player);
  virtual void RemovePlayer(int32_t player);
  virtual int32_t AddPlayer(int32_t player);
  int32_t IsPlayerPresent(int32_t player) const;
  int32_t IsPlayerLeft(int32_t player) const;
  int32_t IsPlayerJoining(int32_t player) const;
  // Marks a player left (a computer runs his seat) or back.
  void SetPlayerLeft(int32_t player, int32_t left);
  // The name in a slot ("" outside 0-7).
  const char* GetPlayerName(int32_t player) const;
  // Adapters give a departed player's seat the computer's name.
  void SetPlayerName(int32_t player, const char* name);
  int32_t GetPlayerCount() const { return playerCount; }
  int32_t GetMyIndex() const { return myIndex; }
  void SetNextComputerIndex(int32_t index) { nextComputer = index; }
  int32_t GetNextComputerIndex() const { return nextComputer; }
  // Asks the player, then sends the ejection of the named player. Only
  // the game's creator (player 0) may eject.
  void EjectPlayer(const char* name);

  // --- The library's game ---
  void TellMeGameAttempted(int32_t a, plat::NetGameFilter filter, int32_t b, int32_t c);
  // The game's option `name` into `out` (256 bytes; emptied first).
  int32_t GetNetworkGameOption(const char* name, char* out);
  // Why the connection was lost ("" when this machine left).
  std::string GetConnectionError();
  // Services the library without taking any message (modal loops).
  void KeepAlive();

  // --- Sending and parameter lists ---
  void SendNetMessage(uint8_t kind, const uint8_t* data, uint32_t length);
  void AddStringParameter(const char* name, const char* value);
  void AddIntParameter(const char* name, int32_t value);
  void ClearParameters() { parameters.Clear(); }
  void SendParameters(int32_t kind);
  // With `out` (128 bytes) copies the value and returns 0; without it the
  // value as an integer. A missing pair is traced and reads 0 / "".
  int32_t GetParameter(const Message& message, const char* name, char* out);
  // The integer value when min <= value <= max; else traced, and min.
  int32_t GetMessageIntParameter(const Message& message, const char* name, int32_t min,
                                 int32_t max);
  uint32_t SentCount() const { return sentCount; }
  uint32_t ReceivedCount() const { return receivedCount; }

  // --- Game-state synchronisation ---
  GameStateRecord* GetCurrentState(GameStateRecord& record);
  void SendNewState(GameStateRecord& record);
  void SendPrevState(GameStateRecord& record);
  void SendWaitingForYourMove();
  void AdvanceStateNumber() { ++stateNumber; }
  void ReceiveState(const GameStateRecord& record);
  void AddFutureState(const GameStateRecord& record);
  int32_t GetStateNumber() const { return stateNumber; }
  int32_t FutureStateCount() const;
  const GameStateRecord* FirstFutureState() const { return futureStates; }
  int32_t GetAwaitedState() const { return awaitedState; }
  // The refused records and frames of `player` counted so far (towards
  // kRefusalsBeforeDrop); ForgiveRefusals starts the count again (tests
  // that hand the session many hostile records one by one).
  int32_t RefusalsOf(int32_t player) const {
    return player >= 0 && player < kSlots ? refusedInARow[player] : 0;
  }
  void ForgiveRefusals(int32_t player) {
    if (player >= 0 && player < kSlots) refusedInARow[player] = 0;
  }
  int32_t IsProcessing() const { return processing; }

  // --- Trace ---
  // Traces the session's line prefix and `text`, and forwards the line to
  // a remote listener.
  void LogAndForward(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AssertNotHoldingMessages();
  int32_t GetDebugListener() const { return debugListener; }

  // --- Chat ---
  // Opens the chat window at (x, y) with `lines` lines, once per session
  // (a room's saved place and count win), with the "&Chat" menu.
  void OpenChat(int32_t x, int32_t y, int32_t lines);
  // The chat window keeps clear of `area` of the room (the player's own
  // hand), now and whenever it opens or moves.
  void KeepChatClearOf(const plat::Rect& area);
  // The "&Chat" menu's commands 40078-40080 and 40082-40089.
  void HandleChatCommand(int32_t command);
  // The balloon of a seat (0-7): at (x, y) in style 0-6, hidden.
  void PlaceChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style);
  // The local player's canned phrase (202-211): played, sent, shown.
  void SendCannedPhrase(int32_t id);
  ChatLog* GetChatLog() const { return chatLog; }
  void SetChatLog(ChatLog* log) { chatLog = log; }
  ChatBalloon* GetBalloon(int32_t seat) const;
  // A balloon that goes forgets itself here.
  void ForgetBalloon(ChatBalloon* balloon);

  // --- Lifetime ---
  // The session was ended while one of its calls was running: it does
  // nothing more and is deleted once that call has returned.
  bool IsEnding() const { return ending; }
  void MarkEnding() { ending = true; }
  bool IsBusy() const { return busy > 0; }

  SessionEnvironment& Environment() const { return env; }

 private:
  struct BusyScope {
    explicit BusyScope(ZARN& z) : z(z) { ++z.busy; }
    ~BusyScope() { --z.busy; }
    ZARN& z;
  };

  void StartUp(const char* gameId, const char* extraText);
  void FreeLibrary();
  bool ReceiveFrame(int32_t player);
  void Enqueue(Message* message);
  bool MayRunNow(const Message& message) const;
  // Reads an addressed message's PLAYERNUM: -1 when it is missing or not
  // 0-7 (the message is then ignored).
  int32_t Addressee(const Message& message);
  bool IsForMe(const Message& message) { return Addressee(message) == myIndex; }
  // A kind 16/17 record checked and stamped with its real sender; null
  // when it is refused.
  GameStateRecord* AcceptRecord(const Message& message);
  void HandleWaitingForMove(const Message& message);
  void HandlePrevState(const GameStateRecord& record);
  void QueueStateWhileProcessing(const Message& message);
  bool HoldsStateMessage() const;
  // Both false (nothing changed) when the adapter refuses the record.
  bool Resynchronise(const GameStateRecord& record);
  void ApplyOrResynchronise(const GameStateRecord& record);
  // The adapter's check of a received record; a refused one is traced and
  // the others are asked for their state.
  bool Accepts(const GameStateRecord& record);
  // Counts a refused record or frame of `sender`; true when that was one
  // too many and the session gave up on him.
  bool NoteRefusal(int32_t sender);
  // A peer whose messages keep failing: the creator tells him once and
  // disconnects him (the others see him leave); a joiner whose creator
  // sends them leaves the game, told once; another joiner's are left to
  // the creator.
  void GiveUpOn(int32_t sender);
  // Unlinks and frees the head of the future-state list.
  void DropFutureState(GameStateRecord* record);
  void StepFutureStates();
  void ClearFutureStates();
  void StampAll();
  void LostConnection();
  void Notify(const std::string& text, const char* caption, uint32_t flags);
  void SendStateRecord(uint8_t kind, GameStateRecord& record);
  void DeliverChatLine(int32_t player, const std::string& text);
  // The chat window and the balloons go with the room: forget them.
  void ForgetChat();
  void DeliverCannedPhrase(int32_t player, int32_t id);
  void ForwardTrace(const char* line);
  uint32_t Since(uint32_t stamp) const;

  SessionEnvironment& env;
  int32_t playerCount = 0;
  int32_t myIndex = 0;
  char names[kSlots][kNameSize] = {};
  char secondNames[kSlots][kNameSize] = {};
  int32_t present[kSlots] = {};
  int32_t joining[kSlots] = {};
  int32_t left[kSlots] = {};
  GameZARN* adapter = nullptr;
  ChatBalloon* balloons[kSlots] = {};
  ChatLog* chatLog = nullptr;
  plat::Rect chatKeepClear;
  ParameterList parameters;
  int32_t initialised = 0;
  int32_t processing = 0;
  kivList queue;
  std::unique_ptr<plat::NetLibrary> library;
  uint32_t sentCount = 0, receivedCount = 0;
  int32_t debugListener = -1;
  int32_t stateNumber = 0;
  GameStateRecord* futureStates = nullptr;
  int32_t awaitedState = -1;
  // The spacing of applied states (the environment may shorten it).
  uint32_t stateSpacing = kStateSpacingMs;
  uint32_t appliedAt = 0, futureAppliedAt = 0, remindedAt = 0, blockedSince = 0, sentAt = 0;
  int32_t nextComputer = -1;
  int32_t lastPollTick = 0;
  bool pollTickSet = false;
  bool lostNoticed = false;
  // A notice a peer could otherwise raise again and again: shown once.
  bool conflictNoticed = false;
  int32_t refusedInARow[kSlots] = {};
  bool forwarding = false;
  bool ending = false;
  int32_t busy = 0;
};

// True only while the network library validates: the program refuses to
// quit meanwhile.
bool SessionValidating();

// The game's option of the current session (`out` emptied first); 0 when
// there is no session.
int32_t GetNetworkGameOption(const char* name, char* out);
