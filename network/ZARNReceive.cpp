// Receiving: polling the library, checking each frame, queueing messages,
// taking the next one that may run, and handling kinds 16-23 and 128-137.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Startup.h"
#include "network/GameZARN.h"
#include "network/SessionEnvironment.h"
#include "network/ZARN.h"
#include "platform/Types.h"

namespace {

// Moves messages from the library to their handlers. PollMessages takes frames through
// ReceiveFrame, which checks them and queues Message objects, then watches the connections and
// lets CheckForAMessage run at most one queued message. Kinds 16-23 go to HandleMessage and the
// adapter, 128-137 to HandleSystemMessage. The processing flag marks a game message being applied;
// a nested call meanwhile stores states for later and puts other kinds back. The queue owns its
// messages, and a message taken out is freed unless it goes back in.
constexpr uint32_t kTaskModal = plat::MB_TASKMODAL;

// Reads the length with its lowest byte first, whatever the machine's own order: 2C 01 00 00 gives
// 300. The casts come before the shifts because a top byte of 128 or more would not fit a signed
// int.
uint32_t LengthField(const uint8_t* head) {
  return static_cast<uint32_t>(head[0]) | static_cast<uint32_t>(head[1]) << 8 |
         static_cast<uint32_t>(head[2]) << 16 | static_cast<uint32_t>(head[3]) << 24;
}

// A text from a peer made safe for the trace: no control characters.
std::string Printable(const char* text) {
  // The test is made on an unsigned char, so bytes from 0x80 up are kept; as signed values they
  // would count as below 0x20 and be lost.
  std::string out;
  for (const char* c = text; *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) out.push_back(*c);
  return out;
}

}  // namespace

// --- Polling -------------------------------------------------------------------------

void ZARN::PollMessages() {
  if (!initialised || !library) return;
  const int32_t tick = env.GameTick();
  if (tick - lastPollTick <= kPollTicks) return;
  lastPollTick = tick;
  for (int32_t taken = 0; taken < kMessagesPerPoll && library->CheckForAnyTCPMessage() == 0;
       ++taken) {
    bool got = false;
    // One pass takes at most one frame, from the first player who yields one, and the limit on
    // passes keeps a busy peer from holding up the rest of the poll.
    for (int32_t p = 0; p < kSlots && !got; ++p) got = ReceiveFrame(p);
    if (!got || ending) break;  // nothing could be taken: stop rather than spin
  }
  if (ending) return;
  if (adapter && adapter->IsReadyForMessages()) {
    const int32_t connection = CheckGameConnection();
    if (connection == 0) {
      // In the waiting room a failed connection ends the poll quietly; elsewhere it also posts the
      // command to leave.
      if (env.CurrentRoom() != kWaitingRoom) LostConnection();
      return;
    }
    if (connection == 1) return;
    for (int32_t p = 0; p < kSlots && !ending; ++p)
      if (present[p]) CheckPlayerConnection(p);
  }
  // The adapter is tested anew because the steps above can end the session or change its state.
  if (!ending && adapter && adapter->GameExists()) CheckForAMessage();
}

// True means a frame was consumed, even if it was then refused; false means none was taken, and
// PollMessages tries the next player.
bool ZARN::ReceiveFrame(int32_t player) {
  uint8_t head[1024];
  const int32_t size = library->PeekForTCPMessage(head, sizeof head, player);
  if (size < 0) return false;
  // The negative case has already returned, so the casts to size_t can't turn an error code into a
  // huge size.
  if (static_cast<size_t>(size) < kFrameHeaderSize || static_cast<size_t>(size) > plat::kNetMaxFrame) {
    LogAndForward("*** Frame of %d bytes from player %d cannot be taken\n", size, player);
    return false;
  }
  const uint32_t length = LengthField(head);
  std::vector<uint8_t> frame(static_cast<size_t>(size));
  const int32_t got = library->RecvTCPMessage(frame.data(), size, player);
  if (got <= 0) return false;
  ++receivedCount;
  // The length field counts the payload alone: a frame 20 bytes longer than the header must say
  // 20. The subtraction can't wrap, because it is reached only when got equals size, which is at
  // least the header.
  if (got != size || length != static_cast<uint32_t>(got) - kFrameHeaderSize) {
    LogAndForward("*** Frame from player %d: %d bytes, its length says %u\n", player, got,
                  static_cast<unsigned>(length));
    Notify("Incorrect size of incoming message.", kProductTitle, kTaskModal);
    NoteRefusal(player);
    return true;
  }
  auto* message = new Message(player, frame[4],
                              std::vector<uint8_t>(frame.begin() + kFrameHeaderSize, frame.end()));
  if (!message) return true;
  // A message the adapter intercepts is finished with here and doesn't reach the queue.
  if (adapter && adapter->GameExists() && adapter->InterceptMessage(*message)) {
    delete message;
    return true;
  }
  Enqueue(message);
  return true;
}

// Takes ownership: the message ends up in the queue or is deleted, so the caller must not touch it
// afterwards. The limit counts per sender, so one peer can't use up the room of the others.
void ZARN::Enqueue(Message* message) {
  int32_t fromSender = 0;
  for (int32_t i = 0; i < queue.Size(); ++i)
    if (static_cast<Message*>(queue.At(i))->sender == message->sender) ++fromSender;
  if (fromSender >= kQueuedPerSender) {
    LogAndForward("*** Too many messages waiting from player %d: message of kind %d dropped\n",
                  message->sender, message->kind);
    delete message;
    return;
  }
  if (queue.AddToEnd(message) < 0) delete message;
}

// Deletes one player's waiting messages, or the whole queue for -1. Walking from the end keeps the
// indexes still to visit valid as entries are removed.
void ZARN::PurgeMessages(int32_t player) {
  for (int32_t i = queue.Size() - 1; i >= 0; --i) {
    auto* m = static_cast<Message*>(queue.At(i));
    if (player != -1 && m->sender != player) continue;
    queue.Remove(m);
    delete m;
  }
}

bool ZARN::HoldsStateMessage() const {
  for (int32_t i = 0; i < queue.Size(); ++i) {
    const int32_t kind = static_cast<Message*>(queue.At(i))->kind;
    if (kind == kNetNewState || kind == kNetPrevState) return true;
  }
  return false;
}

// --- Taking the next message ---------------------------------------------------------

bool ZARN::MayRunNow(const Message& m) const {
  if (m.kind >= kNetChatLine) return true;
  if (!adapter || !adapter->IsReadyForMessages()) return false;
  if (!adapter->InSharedTurn()) return true;
  return m.kind == kNetWaitingForMove || m.kind == kNetPlayerReady || m.kind == kNetPlayerGone;
}

void ZARN::CheckForAMessage() {
  Message* next = nullptr;
  // Picks the oldest message that may run, so a chat line can overtake a state that has to wait,
  // while the waiting ones keep their order.
  for (int32_t i = 0; i < queue.Size() && !next; ++i) {
    auto* m = static_cast<Message*>(queue.At(i));
    if (MayRunNow(*m)) next = m;
  }
  if (!next) return;
  LogAndForward("ZARN: CheckForAMessage() found a message\n");
  // The message must leave the queue before it is handled: a kNetPlayerGone leads to RemovePlayer,
  // which purges the sender's queued messages and would otherwise delete this one while in use.
  queue.Remove(next);
  std::unique_ptr<Message> owned(next);
  const int32_t s = next->sender;
  // Checked when the message runs, not when it is queued, since the sender may have gone in
  // between.
  if (s < 0 || s >= kSlots || s == myIndex || !present[s] || left[s]) {
    LogAndForward("ZARN: Ignoring message from user who already left\n");
    return;
  }
  if (processing && next->kind == kNetEject) {
    // Leaving the game must wait until the state being applied is done.
    if (queue.AddToEnd(next) >= 0) owned.release();
    return;
  }
  if (next->kind >= kNetNewState && next->kind <= kNetSharedBufferWrite) {
    if (HandleMessage(next)) owned.release();  // put back in the queue
  } else if (next->kind >= kNetChatLine && next->kind <= kNetPingReply) {
    HandleSystemMessage(*next);
  } else {
    LogAndForward("ZARN: Ignoring message of unknown kind %d\n", next->kind);
  }
}

// --- Kinds 16-23 ---------------------------------------------------------------------

bool ZARN::HandleMessage(Message* m) {
  if (!m) return false;
  if (processing) {
    switch (m->kind) {
      case kNetNewState:
      case kNetPrevState:
        // States are checked and copied at once instead of being requeued, so the message itself
        // can be freed.
        QueueStateWhileProcessing(*m);
        return false;
      case kNetWaitingForMove:
        LogAndForward("*** Ignoring SM_WAITINGFORYOURMOVE message received while processing.\n");
        return false;
      default:
        LogAndForward("*** Requeuing miscellaneous message received while processing.\n");
        if (queue.AddToEnd(m) < 0) return false;
        return true;
    }
  }
  if (!adapter) return false;
  // Set for the length of the handler, so that a message run from inside it takes the branch
  // above. Each case must reach the reset below; an early return would leave later messages
  // treated as nested.
  processing = 1;
  switch (m->kind) {
    case kNetNewState:
      if (GameStateRecord* r = AcceptRecord(*m)) {
        ReceiveState(*r);
        // The record is freed straight after the call, so whatever ReceiveState keeps has to be a
        // copy.
        delete r;
      }
      break;
    case kNetPrevState:
      if (GameStateRecord* r = AcceptRecord(*m)) {
        HandlePrevState(*r);
        delete r;
      }
      break;
    case kNetWaitingForMove:
      HandleWaitingForMove(*m);
      break;
    case kNetPlayerReady:
      if (IsWholeParameterList(m->payload)) adapter->PlayerReady(m->sender, m);
      break;
    case kNetSharedBuffer:
      adapter->ReceiveSharedBuffer(m->sender, m->payload);
      break;
    case kNetKind21:
      adapter->ReceiveKind21(m->sender, *m);
      break;
    case kNetPlayerGone:
      RemovePlayer(m->sender);
      break;
    case kNetSharedBufferWrite:
      adapter->ReceiveSharedBufferWrite(m->sender, m->payload);
      break;
    default:
      break;
  }
  processing = 0;
  return false;
}

// Turns a payload into a record that the caller must delete, or returns null. The size must match
// the game's exactly, or the bare header's when there is no adapter, before anything is copied.
GameStateRecord* ZARN::AcceptRecord(const Message& m) {
  const size_t expected = adapter ? static_cast<size_t>(adapter->GetStateSize())
                                  : GameStateRecord::kHeaderSize;
  if (m.payload.size() != expected) {
    LogAndForward("*** Refusing a game state of %zu bytes from player %d (the game's is %zu)\n",
                  m.payload.size(), m.sender, expected);
    NoteRefusal(m.sender);
    return nullptr;
  }
  GameStateRecord* r = adapter ? adapter->NewState() : GameStateRecord::Make(expected);
  if (!r) return nullptr;
  r->CopyFrom(m.payload.data(), m.payload.size());
  // The record says who built it; the library says who sent it.
  r->SetPlayer(m.sender);
  // Worked out in 64 bits, so that a state number far from mine can't overflow the subtraction.
  // With mine at 100 and a record at 97 the distance is -3, and the window applies in both
  // directions.
  const int64_t distance = static_cast<int64_t>(r->StateNumber()) - stateNumber;
  if (distance > kStateWindow || distance < -kStateWindow) {
    LogAndForward("*** Refusing game state %ld from player %d: too far from mine\n",
                  static_cast<long>(r->StateNumber()), m.sender);
    delete r;
    return nullptr;
  }
  return r;
}

void ZARN::QueueStateWhileProcessing(const Message& m) {
  GameStateRecord* r = AcceptRecord(m);
  if (!r) return;
  if (m.kind == kNetNewState) {
    LogAndForward("*** Queueing SM_NEWSTATE message received while processing.\n");
    AddFutureState(*r);
  } else if (r->StateNumber() > stateNumber && !futureStates && !HoldsStateMessage()) {
    LogAndForward("*** Queueing SM_PREVSTATE message received while processing.\n");
    AddFutureState(*r);
  }
  delete r;
}

// --- Kinds 128-137 -------------------------------------------------------------------

int32_t ZARN::Addressee(const Message& m) {
  char value[kParameterValueSize];
  bool found = false;
  // The first lookup tells whether the parameter is there, the second reads it as a number. A
  // missing value and a seat out of range both give -1, which matches no seat.
  FindParameter(m.payload, "PLAYERNUM", value, found);
  if (!found) {
    LogAndForward("GetParameter(): parameter not found: %s\n", "PLAYERNUM");
    return -1;
  }
  const int32_t player = FindParameter(m.payload, "PLAYERNUM", nullptr, found);
  if (player < 0 || player >= kSlots) {
    LogAndForward("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", "PLAYERNUM",
                  player);
    return -1;
  }
  return player;
}

void ZARN::HandleSystemMessage(Message& m) {
  // A chat line's payload is text and not a parameter list, so it is dealt with before the list
  // check that the other kinds must pass.
  if (m.kind == kNetChatLine) {
    std::string text;
    if (!CleanChatText(m.payload, text)) {
      LogAndForward("*** Damaged chat line from player %d\n", m.sender);
      return;
    }
    if (m.sender != myIndex) DeliverChatLine(m.sender, text);
    return;
  }
  if (!IsWholeParameterList(m.payload)) {
    LogAndForward("*** Damaged parameter list of kind %d from player %d\n", m.kind, m.sender);
    return;
  }
  char value[kParameterValueSize];
  bool found = false;
  switch (m.kind) {
    case kNetPlayerAttributes:
      if (adapter) adapter->SetPlayerAttributes(m.sender, m);
      return;
    case kNetVersionRequest:
      if (!IsForMe(m)) return;
      ClearParameters();
      AddStringParameter("VERSION", env.PatchVersion().c_str());
      SendParameters(kNetVersionReply);
      return;
    case kNetVersionReply: {
      GetParameter(m, "VERSION", value);
      char text[200];
      std::snprintf(text, sizeof text, "Player %d has version: %s", m.sender,
                    Printable(value).c_str());
      DeliverChatLine(m.sender, text);
      LogAndForward("%s\n", text);
      return;
    }
    case kNetDebugListener:
      if (!IsForMe(m)) return;
      if (!env.RemoteDebugAllowed()) {
        LogAndForward("ZARN: player %d asked for this machine's trace: not allowed\n", m.sender);
        return;
      }
      // Names the player who is to get this machine's trace; reached only when the environment
      // allows it.
      debugListener = m.sender;
      return;
    case kNetDebugString:
      GetParameter(m, "STRING", value);
      LogAndForward("REMOTE STRING FROM %d: %s\n", m.sender, Printable(value).c_str());
      return;
    case kNetCannedPhrase: {
      FindParameter(m.payload, "SOUND", value, found);
      // A missing SOUND becomes -1, so the range test below turns it away along with bad numbers.
      const int32_t id = found ? FindParameter(m.payload, "SOUND", nullptr, found) : -1;
      if (id < kFirstCannedPhrase || id > kLastCannedPhrase) {
        LogAndForward("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", "SOUND",
                      id);
        return;
      }
      if (m.sender != myIndex) DeliverCannedPhrase(m.sender, id);
      return;
    }
    case kNetEject: {
      if (!IsForMe(m)) return;
      // Seat 0 is the creator's, the same rule EjectPlayer applies before sending.
      if (m.sender != 0) {
        LogAndForward("ZARN: ejection from player %d ignored: only the creator ejects\n",
                      m.sender);
        return;
      }
      GetMessageIntParameter(m, "COUNT", -1, kSlots);
      // The adapter can be deleted here because CheckForAMessage holds an ejection back while
      // processing is set, so no game message is using it. It is detached before the delete, and
      // the pointer is cleared because PollMessages tests it right up to its last step.
      if (adapter) {
        if (library) library->GameClose();
        adapter->Detach();
        delete adapter;
        adapter = nullptr;
      }
      char text[160];
      std::snprintf(text, sizeof text, "You have been removed from the game by %s.",
                    names[m.sender]);
      Notify(text, "Network Game", kTaskModal | plat::MB_ICONWARNING);
      env.RequestRoom(kWaitingRoom);
      return;
    }
    case kNetPing: {
      if (!IsForMe(m)) return;
      static const uint8_t kReply[] = {0};
      SendNetMessage(kNetPingReply, kReply, 1);
      return;
    }
    default:
      return;
  }
}
