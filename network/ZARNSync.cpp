// Keeping the machines' game states in step: numbered records sent with
// each move, checked against a prediction and applied or taken over; early
// records held as future states and applied in number order at least
// 1000 ms apart; reminders every 10 s; a held record taken over after 10 s
// without the one before it; the lower index wins equal numbers.
#include <cstdio>
#include <memory>
#include <string>

#include "network/GameZARN.h"
#include "network/SessionEnvironment.h"
#include "network/ZARN.h"
#include "platform/Types.h"

namespace {

constexpr uint32_t kTaskModal = plat::MB_TASKMODAL;

}  // namespace

// --- Building and sending ------------------------------------------------------------

GameStateRecord* ZARN::GetCurrentState(GameStateRecord& record) {
  record.SetStateNumber(stateNumber);
  record.SetPlayer(myIndex);
  if (adapter) adapter->GetCurrentState(record);
  return &record;
}

void ZARN::SendStateRecord(uint8_t kind, GameStateRecord& record) {
  const size_t size = adapter ? static_cast<size_t>(adapter->GetStateSize())
                              : GameStateRecord::kHeaderSize;
  if (record.Size() < size) return;
  // The link field never carries memory addresses onto the wire.
  record.CopyFrom(record.Bytes(), record.Size());
  SendNetMessage(kind, record.Bytes(), static_cast<uint32_t>(size));
}

void ZARN::SendNewState(GameStateRecord& record) {
  if (joining[myIndex]) {
    LogAndForward("------> XXXXXXX Not Sending SM_NEWSTATE because I am joining\n");
    return;
  }
  LogAndForward("------> Sending SM_NEWSTATE\n");
  SendStateRecord(kNetNewState, record);
  stateNumber = record.StateNumber();
  sentAt = env.Milliseconds();
}

void ZARN::SendPrevState(GameStateRecord& record) {
  if (joining[myIndex]) {
    LogAndForward("------> XXXXXXX Not Sending SM_PREVSTATE because I am joining\n");
    return;
  }
  LogAndForward("------> Sending SM_PREVSTATE\n");
  SendStateRecord(kNetPrevState, record);
}

void ZARN::SendWaitingForYourMove() {
  if (joining[myIndex]) {
    LogAndForward("------> XXXXXXX Not Sending SM_WAITINGFORYOURMOVE because I am joining\n");
    return;
  }
  if (adapter && adapter->InSharedTurn()) {
    LogAndForward(
        "------> XXXXXXX Not Sending SM_WAITINGFORYOURMOVE because I am in a shared turn\n");
    return;
  }
  const int16_t player = adapter ? adapter->GetPlayerToMove() : 0;
  LogAndForward("------> Sending SM_WAITINGFORYOURMOVE to player: %hd\n", player);
  AssertNotHoldingMessages();
  ClearParameters();
  AddIntParameter("PLAYERNUM", player);
  AddIntParameter("STATENUM", stateNumber);
  SendParameters(kNetWaitingForMove);
}

// --- Receiving -----------------------------------------------------------------------

bool ZARN::Accepts(const GameStateRecord& record) {
  const int32_t sender = record.Player();
  if (!adapter || adapter->CheckState(record)) {
    if (sender >= 0 && sender < kSlots) refusedInARow[sender] = 0;
    return true;
  }
  LogAndForward("*** Refusing game state %ld of player %d: not a state or move of this game\n",
                static_cast<long>(record.StateNumber()), sender);
  if (NoteRefusal(sender)) return false;
  // The machine keeps its own state and asks the others for theirs (at
  // most once a second, however many bad records come).
  if (Since(remindedAt) >= kStateSpacingMs) {
    SendWaitingForYourMove();
    remindedAt = env.Milliseconds();
  }
  return false;
}

bool ZARN::NoteRefusal(int32_t sender) {
  if (sender < 0 || sender >= kSlots || sender == myIndex || left[sender]) return false;
  if (++refusedInARow[sender] < kRefusalsBeforeDrop) return false;
  refusedInARow[sender] = 0;
  GiveUpOn(sender);
  return true;
}

void ZARN::GiveUpOn(int32_t sender) {
  LogAndForward("*** Player %d keeps sending messages that are not of this game\n", sender);
  if (myIndex == 0) {
    // The creator tells him once why he goes, then ends his connection:
    // every machine sees him leave, and a computer takes his seat where
    // the game seats one.
    int32_t playing = 0;
    for (int32_t p = 0; p < kSlots; ++p)
      if (present[p] && !left[p]) ++playing;
    ClearParameters();
    AddIntParameter("PLAYERNUM", sender);
    AddIntParameter("COUNT", playing - 2);
    SendParameters(kNetEject);
    if (library) library->DropPlayer(sender);
    RemovePlayer(sender);
  } else if (sender == 0 && !lostNoticed) {
    // The creator himself: this machine leaves the game, once told why.
    Notify("The game's creator sends messages that are not of this game.  You have left the "
           "network game.",
           "Network Error", kTaskModal);
    lostNoticed = true;
    if (library) library->GameClose();
  }
  // Another joiner: the creator disconnects him.
}

void ZARN::ApplyOrResynchronise(const GameStateRecord& record) {
  if (!Accepts(record)) return;
  GameZARN* game = adapter;
  GameStateRecord* predicted = game->NewState();
  if (!predicted) return;
  game->PredictNextState(record, *predicted);
  const bool equal = game->EqualStates(*predicted, record) != 0;
  game->DeleteState(predicted);
  if (equal) {
    // The number goes up first: a move the game answers at once is sent
    // numbered after this one.
    const int32_t before = stateNumber;
    stateNumber = record.StateNumber();
    if (game->ApplyMove(record) >= 0) return;
    // The game refused the move and changed nothing: the states differ
    // where the comparison does not look (or the record carries no move).
    // Staying at the new number would leave both machines waiting on each
    // other, so the record's state is taken over.
    stateNumber = before;
    LogAndForward("ZARN: the game refused the move of state %ld\n",
                  static_cast<long>(record.StateNumber()));
  }
  Resynchronise(record);
}

void ZARN::ReceiveState(const GameStateRecord& record) {
  if (!adapter) return;
  const int32_t n = record.StateNumber(), s = stateNumber;
  const bool spaced = Since(appliedAt) >= stateSpacing && Since(futureAppliedAt) >= stateSpacing;
  if (n == s + 1 && spaced) {
    ApplyOrResynchronise(record);
    appliedAt = env.Milliseconds();
  } else if (n >= s + 1) {
    AddFutureState(record);
  } else if (n == s) {
    LogAndForward("ZARN: received state with my current state number\n");
    GameStateRecord* mine = adapter->NewState();
    if (!mine) return;
    GetCurrentState(*mine);
    if (!adapter->EqualStates(*mine, record)) {
      LogAndForward("ZARN: state with my current state number NOT EQUAL\n");
      if (record.Player() < myIndex) Resynchronise(record);
    }
    adapter->DeleteState(mine);
  }
}

void ZARN::HandlePrevState(const GameStateRecord& record) {
  if (record.StateNumber() < stateNumber || futureStates || HoldsStateMessage()) {
    LogAndForward("*** Ignoring old SM_PREVSTATE message.\n");
    return;
  }
  ReceiveState(record);
}

void ZARN::HandleWaitingForMove(const Message& m) {
  const int32_t player = Addressee(m);
  if (player < 0) return;
  char value[kParameterValueSize];
  bool found = false;
  FindParameter(m.payload, "STATENUM", value, found);
  const int32_t theirs = found ? FindParameter(m.payload, "STATENUM", nullptr, found) : -1;
  if (theirs < 0) {
    LogAndForward("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n", "STATENUM",
                  theirs);
    return;
  }
  // A person who still plays answers for himself; a computer's seat, or
  // one a computer took over, is answered by every machine.
  if (player != myIndex && present[player] && !left[player]) return;
  if (stateNumber < theirs) {
    LogAndForward("*** Ignoring future SM_WAITINGFORYOURMOVE message.\n");
    return;
  }
  if (adapter->GetPlayerToMove() == myIndex && stateNumber == theirs) {
    LogAndForward(
        "*** Ignoring SM_WAITINGFORYOURMOVE message because we're waiting for the user.\n");
    return;
  }
  if (Since(sentAt) < stateSpacing) {
    LogAndForward(
        "*** Ignoring SM_WAITINGFORYOURMOVE message because we've sent an SM_NEWSTATE "
        "recently.\n");
    return;
  }
  GameStateRecord* mine = adapter->NewState();
  if (!mine) return;
  LogAndForward("*** ZARN: About to send SM_PREVSTATE to user %d who is in state %ld.\n", m.sender,
                static_cast<long>(theirs));
  GetCurrentState(*mine);
  SendPrevState(*mine);
  adapter->DeleteState(mine);
}

bool ZARN::Resynchronise(const GameStateRecord& record) {
  if (!Accepts(record)) return false;
  LogAndForward("ZARN: resynchronising to state %ld of player %d\n",
                static_cast<long>(record.StateNumber()), record.Player());
  stateNumber = record.StateNumber();
  Notify(std::string(names[myIndex]) +
             ": Due to a network error, your game has gotten out of step with that of your "
             "opponent(s).  It will be updated now to resynchronize.",
         "Resynchronizing", kTaskModal);
  if (adapter) adapter->SetCurrentState(record);
  StampAll();
  return true;
}

// --- Future states -------------------------------------------------------------------

int32_t ZARN::FutureStateCount() const {
  int32_t n = 0;
  for (const GameStateRecord* r = futureStates; r; r = r->next) ++n;
  return n;
}

void ZARN::AddFutureState(const GameStateRecord& record) {
  char text[160];
  // Nothing is held that could not be applied: a held record is checked
  // as it comes, as it will be again when its turn comes.
  if (!Accepts(record)) return;
  if (FutureStateCount() >= kMaxFutureStates) {
    LogAndForward("*** Too many future states: state %ld dropped\n",
                  static_cast<long>(record.StateNumber()));
    return;
  }
  GameStateRecord* copy = adapter ? adapter->NewState() : GameStateRecord::Make(record.Size());
  if (!copy) {
    std::snprintf(text, sizeof text, "Player %d says: *** Out of memory in ZARN::AddFutureState()\n",
                  myIndex);
    Notify(text, "ZARN Error", kTaskModal);
    return;
  }
  copy->CopyFrom(record.Bytes(), record.Size());
  const int32_t n = copy->StateNumber();
  if (!futureStates || n <= futureStates->StateNumber()) {
    copy->next = futureStates;
    futureStates = copy;
  } else {
    GameStateRecord* after = futureStates;
    while (after->next && after->next->StateNumber() < n) after = after->next;
    copy->next = after->next;
    after->next = copy;
  }
  for (GameStateRecord* r = futureStates; r && r->next; r = r->next) {
    if (r->StateNumber() != r->next->StateNumber()) continue;
    if (adapter && adapter->EqualStates(*r, *r->next)) continue;
    std::snprintf(text, sizeof text,
                  "Player %d says: *** Have conflicting FUTURE states in ZARN::AddFutureState()\n",
                  myIndex);
    // Told once a session; later conflicts are only traced.
    if (!conflictNoticed) Notify(text, "ZARN Error", kTaskModal);
    else LogAndForward("%s", text);
    conflictNoticed = true;
    break;
  }
}

void ZARN::ClearFutureStates() {
  while (futureStates) {
    GameStateRecord* r = futureStates;
    futureStates = r->next;
    if (adapter)
      adapter->DeleteState(r);
    else
      delete r;
  }
}

void ZARN::StepFutureStates() {
  if (!adapter || !futureStates || processing || adapter->InSharedTurn()) return;
  if (Since(appliedAt) < stateSpacing || Since(futureAppliedAt) < stateSpacing) return;
  GameStateRecord* head = futureStates;
  const int32_t h = head->StateNumber();
  if (h == stateNumber + 1) {
    LogAndForward("PROCESSING FUTURE STATE\n");
    processing = 1;
    ApplyOrResynchronise(*head);
    processing = 0;
    futureAppliedAt = env.Milliseconds();
    awaitedState = -1;
  } else if (h > stateNumber + 1 && h == awaitedState) {
    // (A held record the state has passed meanwhile is no longer awaited:
    // taking it over would put the game back.)
    if (Since(blockedSince) > kTakeOverMs) {
      // The states in between never arrived: the held one is taken over.
      processing = 1;
      const bool taken = Resynchronise(*head);
      processing = 0;
      if (taken) awaitedState = -1;
      // A refused one is not waited on again.
      if (!taken && !ending) {
        awaitedState = -1;
        DropFutureState(head);
        return;
      }
    }
  } else if (h > stateNumber + 1) {
    awaitedState = h;
    blockedSince = env.Milliseconds();
  }
  if (ending || h > stateNumber + 1) return;
  LogAndForward("DELETING FUTURE STATE THAT WE'VE PASSED\n");
  DropFutureState(head);
}

void ZARN::DropFutureState(GameStateRecord* record) {
  // A nested step may have put records before it: unlink it where it is.
  GameStateRecord** link = &futureStates;
  while (*link && *link != record) link = &(*link)->next;
  if (!*link) return;
  *link = record->next;
  if (adapter)
    adapter->DeleteState(record);
  else
    delete record;
}
