#include "games/tricks/spades/SpadesZARN.h"

#include <cstdio>

#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRecord.h"
#include "network/ZARN.h"

GameZARN* MakeSpadesZARN(ZARN* session) { return new SpadesZARN(session); }

int32_t SpadesZARN::GameExists() { return TheSpadesGame() ? 1 : 0; }

int32_t SpadesZARN::IsReadyForMessages() {
  SpadesGame* g = TheSpadesGame();
  return g ? g->readyForMessages : 0;
}

int16_t SpadesZARN::GetPlayerToMove() {
  SpadesGame* g = TheSpadesGame();
  return g ? static_cast<int16_t>(g->DecidingPlayer()) : 0;
}

int32_t SpadesZARN::IsMyMove() {
  SpadesGame* g = TheSpadesGame();
  return g && g->IsDecidingHere() ? 1 : 0;
}

int16_t SpadesZARN::GetStateSize() { return static_cast<int16_t>(spades::kRecordSize); }

size_t SpadesZARN::MoveOffset() const { return spades::kMoveOffset; }

size_t SpadesZARN::MoveSize() const { return SpadesMove::kSize; }

void SpadesZARN::GetCurrentState(GameStateRecord& record) {
  SpadesGame* g = TheSpadesGame();
  if (g && record.Size() == spades::kRecordSize) g->FillStateRecord(record.Bytes());
}

void SpadesZARN::SetCurrentState(const GameStateRecord& record) {
  SpadesGame* g = TheSpadesGame();
  if (!g || record.Size() != spades::kRecordSize) return;
  Observe(RecordEvent::kResynchronised, record);
  g->SetFromStateRecord(record.Bytes());
}

int32_t SpadesZARN::EqualStates(const GameStateRecord& a, const GameStateRecord& b) {
  if (a.Size() != spades::kRecordSize || b.Size() != spades::kRecordSize) return 0;
  return spades::EqualStates(a.Bytes(), b.Bytes());
}

int16_t SpadesZARN::ApplyMove(const GameStateRecord& record) {
  SpadesGame* g = TheSpadesGame();
  if (!g || record.Size() != spades::kRecordSize) return -1;
  Observe(RecordEvent::kApplied, record);
  return static_cast<int16_t>(
      g->ApplyMove(SpadesMove::FromBytes(record.Bytes() + spades::kMoveOffset)));
}

void SpadesZARN::DescribeMove(const GameStateRecord& record, char* text, size_t size) {
  SpadesGame* g = TheSpadesGame();
  if (!g || record.Size() != spades::kRecordSize || size == 0) return;
  const SpadesMove move = SpadesMove::FromBytes(record.Bytes() + spades::kMoveOffset);
  std::snprintf(text, size, "%s", spades::DescribeMove(move, g->table).c_str());
}

int32_t SpadesZARN::InSharedTurn() {
  SpadesGame* g = TheSpadesGame();
  return g ? g->sharedTurn : 0;
}

bool SpadesZARN::CheckRecord(const GameStateRecord& record, int32_t& seat) const {
  return spades::CheckReceivedRecord(record.Bytes(), record.Size(), seat);
}

BoardCharacter* SpadesZARN::SeatCharacter(int32_t seat) const {
  SpadesGame* g = TheSpadesGame();
  return g ? g->Character(seat) : nullptr;
}

int32_t SpadesZARN::MarkSeatReady(int32_t seat) {
  SpadesGame* g = TheSpadesGame();
  if (!g) return 0;
  if (!g->MarkSeatReady(seat)) return 0;
  if (session) session->AdvanceStateNumber();
  return 1;
}

void SpadesZARN::SeatComputer(int32_t player, int32_t character, const char*) {
  if (SpadesGame* g = TheSpadesGame()) g->ReplaceWithComputer(player, character);
}

void SpadesZARN::SetUpWithoutCreator(int32_t leaver) {
  if (SpadesGame* g = TheSpadesGame()) g->SetUpWithoutCreator(leaver);
}

void SpadesZARN::ResumeAfterLeaver() {
  if (SpadesGame* g = TheSpadesGame()) g->ResumeTurn();
}
