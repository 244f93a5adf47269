/*
 * Joins a CounterGame to a ZARN session by writing the whole game into a record at fixed byte
 * offsets and reading it back. A local move goes out through MakeMove, a received one comes in
 * through ApplyMove, and SetCurrentState rebuilds the game from a record before replaying its
 * move; all three end in Play. The adapter and the game point at each other and neither end owns
 * the other, so both links are cleared on parting. AttachGame has to come before StartGame, which
 * does nothing without a game.
 */
#include "tests/countergame/CounterZARN.h"

#include <cstdio>
#include <cstring>

#include "network/ZARN.h"
#include "tests/countergame/CounterGame.h"

namespace {

// The fields are packed without gaps: eight 4-byte totals fill 12 to 43, the kinds 44 to 51, the
// characters 52 to 59. All must stay below kMoveOffset, since EqualStates compares only what lies
// before it.
constexpr size_t kCounter = 0, kMoves = 4, kTurn = 8, kSeats = 9, kNextComputer = 10,
                 kShared = 11, kTotals = 12, kKinds = 44, kCharacters = 52, kSetUp = 60,
                 kFirstComputer = 61;

}  // namespace

CounterZARN::CounterZARN(ZARN* s) : GameZARN(s) {}

CounterZARN::~CounterZARN() {
  // The game may have been attached to another adapter since; that link must survive.
  if (game && game->adapter == this) game->adapter = nullptr;
}

GameZARN* MakeCounterZARN(ZARN* session) { return new CounterZARN(session); }

void CounterZARN::AttachGame(CounterGame* g) {
  game = g;
  if (game) game->adapter = this;
}

void CounterZARN::StartGame() {
  if (!game || !session) return;
  // Set before the ready calls, so that IsReadyForMessages already answers 1 while they run.
  game->started = true;
  PlayerReady(session->GetMyIndex(), nullptr);
  SendPlayerReady();
}

int32_t CounterZARN::ActingPlayer() const {
  // The scan goes upwards, so machines that agree on who is present pick the same player: with 0
  // gone and 1 and 2 playing, it is 1.
  for (int32_t p = 0; p < ZARN::kSlots; ++p)
    if (session->IsPlayerPresent(p) && !session->IsPlayerLeft(p)) return p;
  return -1;
}

bool CounterZARN::MakeMove(int32_t amount) {
  if (!game || !IsMyMove() || game->sharedTurn) return false;
  // Until the set-up is done, the move is the set-up with value 0 and `amount` is ignored.
  const int32_t kind = game->setUp ? CounterGame::kAdd : CounterGame::kSetUp;
  const int32_t seat = game->turn;
  const int32_t value = game->setUp ? amount : 0;
  // Sent before Play changes the game, because a receiver replays the move on top of the recorded
  // state. Each field is one byte, so `amount` has to fit in 0 to 255 for all machines to add the
  // same.
  SendMove([&](GameStateRecord& r) {
    r.GameData()[kMoveOffset] = static_cast<uint8_t>(kind);
    r.GameData()[kMoveOffset + 1] = static_cast<uint8_t>(seat);
    r.GameData()[kMoveOffset + 2] = static_cast<uint8_t>(value);
  });
  return Play(kind, seat, value);
}

bool CounterZARN::Play(int32_t kind, int32_t seat, int32_t value) {
  // Callers check `game` first. A refused move leaves the session's computer index alone.
  if (!game->Move(kind, seat, value)) return false;
  if (kind == CounterGame::kSetUp && session) session->SetNextComputerIndex(value);
  return true;
}

int32_t CounterZARN::GameExists() { return game ? 1 : 0; }

int32_t CounterZARN::IsReadyForMessages() { return game && game->started ? 1 : 0; }

int16_t CounterZARN::GetPlayerToMove() { return game ? static_cast<int16_t>(game->turn) : 0; }

int32_t CounterZARN::IsMyMove() {
  if (!game || !session) return 0;
  // Three cases: before the set-up the creator moves, a computer's seat is played by the acting
  // player's machine, and any other seat belongs to the player of the same number.
  if (!game->setUp) return session->GetMyIndex() == CreatorIndex() ? 1 : 0;
  if (game->kind[game->turn] == CounterGame::kComputer)
    return ActingPlayer() == session->GetMyIndex() ? 1 : 0;
  return game->turn == session->GetMyIndex() ? 1 : 0;
}

void CounterZARN::GetCurrentState(GameStateRecord& r) {
  if (!game) return;
  uint8_t* d = r.GameData();
  PutRecordI32(d + kCounter, game->counter);
  PutRecordI32(d + kMoves, game->moves);
  d[kTurn] = static_cast<uint8_t>(game->turn);
  d[kSeats] = static_cast<uint8_t>(game->seats);
  // An index of -1 is stored as 255 and becomes -1 again through the int8_t cast in
  // SetCurrentState.
  d[kNextComputer] = static_cast<uint8_t>(session ? session->GetNextComputerIndex() : -1);
  d[kShared] = game->sharedTurn ? 1 : 0;
  d[kSetUp] = game->setUp ? 1 : 0;
  d[kFirstComputer] = static_cast<uint8_t>(game->firstComputer);
  for (int32_t s = 0; s < CounterGame::kMaxSeats; ++s) {
    PutRecordI32(d + kTotals + 4 * s, game->total[s]);
    d[kKinds + s] = game->kind[s];
    d[kCharacters + s] = game->character[s];
  }
}

void CounterZARN::SetCurrentState(const GameStateRecord& r) {
  ++resynchronised;
  if (!game) return;
  const uint8_t* d = r.GameData();
  game->counter = RecordI32(d + kCounter);
  game->moves = RecordI32(d + kMoves);
  // A record's values are checked before they index anything.
  game->seats = d[kSeats] >= 1 && d[kSeats] <= CounterGame::kMaxSeats ? d[kSeats] : game->seats;
  // Checked against the seat count just settled, so the order matters: with 3 seats, a recorded
  // turn of 5 becomes 0.
  game->turn = d[kTurn] < game->seats ? d[kTurn] : 0;
  game->sharedTurn = d[kShared] != 0;
  game->setUp = d[kSetUp] != 0;
  const auto first = static_cast<int8_t>(d[kFirstComputer]);
  game->firstComputer = first >= -1 && first < kComputerCharacters ? first : 0;
  for (int32_t s = 0; s < CounterGame::kMaxSeats; ++s) {
    game->total[s] = RecordI32(d + kTotals + 4 * s);
    game->kind[s] = d[kKinds + s] <= CounterGame::kComputer ? d[kKinds + s] : 0;
    game->character[s] = d[kCharacters + s] < kComputerCharacters ? d[kCharacters + s] : 0;
  }
  const auto next = static_cast<int8_t>(d[kNextComputer]);
  // Must precede the replay below, as a set-up move there sets this index anew.
  if (session) session->SetNextComputerIndex(next >= -1 && next < kComputerCharacters ? next : 0);
  // The record holds the game before its move: the move is played too.
  if (d[kMoveOffset] != 0) Play(d[kMoveOffset], d[kMoveOffset + 1], d[kMoveOffset + 2]);
}

void CounterZARN::PredictNextState(const GameStateRecord& received, GameStateRecord& out) {
  PredictWithMove(received, out, kMoveOffset, 3);
}

int32_t CounterZARN::EqualStates(const GameStateRecord& a, const GameStateRecord& b) {
  // The game, not the move a record carries.
  return std::memcmp(a.GameData(), b.GameData(), kMoveOffset) == 0 ? 1 : 0;
}

int16_t CounterZARN::ApplyMove(const GameStateRecord& r) {
  if (!game) return -1;
  // Counts attempts, including moves the game then refuses. The hook below runs before the move is
  // played, so a nested step still sees the old position.
  ++applied;
  if (duringApply) duringApply(*this);
  const uint8_t* move = r.GameData() + kMoveOffset;
  return Play(move[0], move[1], move[2]) ? 0 : -1;
}

int32_t CounterZARN::CheckState(const GameStateRecord& r) {
  // Kind 0 means the record carries no move, which SetCurrentState also skips.
  const uint8_t kind = r.GameData()[kMoveOffset];
  return !strictMoves || kind == 0 || kind == CounterGame::kAdd || kind == CounterGame::kSetUp;
}

void CounterZARN::DescribeMove(const GameStateRecord& r, char* text, size_t size) {
  const uint8_t* move = r.GameData() + kMoveOffset;
  if (move[0] == CounterGame::kSetUp)
    std::snprintf(text, size, "set-up: first computer %d", move[2]);
  else
    std::snprintf(text, size, "seat %d adds %d", move[1], move[2]);
}

int32_t CounterZARN::InSharedTurn() { return game && game->sharedTurn ? 1 : 0; }

int32_t CounterZARN::PlayerReady(int32_t player, Message*) {
  if (!game || !game->Ready(player)) return 0;
  // Only a true answer from Ready advances the state number; other calls return 0 and leave it.
  if (session) session->AdvanceStateNumber();
  return 1;
}

int32_t CounterZARN::PlayerLeft(int32_t player) { return SeatComputerForLeaver(player); }

void CounterZARN::SetPlayerAttributes(int32_t player, Message& message) {
  const int32_t picture = ReadPicture(message);
  if (game && picture >= 0 && player >= 0 && player < game->seats) game->picture[player] = picture;
}

void CounterZARN::Detach() {
  if (game && game->adapter == this) game->adapter = nullptr;
  game = nullptr;
}

void CounterZARN::SetUpWithDefaults() {
  // Every machine runs the departure steps alike: no message is needed.
  if (game && !game->setUp) Play(CounterGame::kSetUp, 0, 0);
}

void CounterZARN::SeatComputer(int32_t player, int32_t character, const char*) {
  if (!game || player < 0 || player >= game->seats) return;
  // The seat's total and the turn stay as they are, so the computer carries on from the leaver's
  // position.
  game->kind[player] = CounterGame::kComputer;
  game->character[player] = static_cast<uint8_t>(character);
}
