// The network adapter of one card table, from a small description of the
// game (its traits): which game object runs, its seats, its record and
// move, and the game's answers the adapter passes on. Spades, Hearts,
// Euchre, Cribbage and Gin Rummy are adapters of this kind.
//
// The traits give: Game() (the game object or null), kName, kSeats, kRecordSize,
// kMoveOffset, Move (the move block), and static Ready, Acting, IsMine,
// Fill, Restore, Equal, Apply, Describe and Check functions (Apply: 0 when
// the game played the move, negative when it refused it). The game
// object itself answers sharedTurn, Character, MarkSeatReady, ReplaceWithComputer,
// SetUpWithoutCreator and ResumeTurn (the network steps every table takes).
//
// Main thread only.
#pragma once
#include <cstdio>

#include "games/table/TableZARN.h"

template <typename Traits>
class TableGameZARN : public TableZARN {
 public:
  explicit TableGameZARN(ZARN* session) : TableZARN(session, Traits::kSeats) {}

  int32_t GameExists() override { return Traits::Game() ? 1 : 0; }
  int32_t IsReadyForMessages() override {
    auto* g = Traits::Game();
    return g ? Traits::Ready(*g) : 0;
  }
  int16_t GetPlayerToMove() override {
    auto* g = Traits::Game();
    return g ? static_cast<int16_t>(Traits::Acting(*g)) : 0;
  }
  int32_t IsMyMove() override {
    auto* g = Traits::Game();
    return g && Traits::IsMine(*g) ? 1 : 0;
  }
  int16_t GetStateSize() override { return static_cast<int16_t>(Traits::kRecordSize); }
  void GetCurrentState(GameStateRecord& record) override {
    auto* g = Traits::Game();
    if (g && record.Size() == Traits::kRecordSize) Traits::Fill(*g, record.Bytes());
  }
  void SetCurrentState(const GameStateRecord& record) override {
    auto* g = Traits::Game();
    if (!g || record.Size() != Traits::kRecordSize) return;
    Observe(RecordEvent::kResynchronised, record);
    Traits::Restore(*g, record.Bytes());
  }
  int32_t EqualStates(const GameStateRecord& a, const GameStateRecord& b) override {
    if (a.Size() != Traits::kRecordSize || b.Size() != Traits::kRecordSize) return 0;
    return Traits::Equal(a.Bytes(), b.Bytes());
  }
  int16_t ApplyMove(const GameStateRecord& record) override {
    auto* g = Traits::Game();
    if (!g || record.Size() != Traits::kRecordSize) return -1;
    Observe(RecordEvent::kApplied, record);
    return Traits::Apply(*g, MoveOf(record)) < 0 ? int16_t{-1} : int16_t{0};
  }
  void DescribeMove(const GameStateRecord& record, char* text, size_t size) override {
    auto* g = Traits::Game();
    if (!g || record.Size() != Traits::kRecordSize || size == 0) return;
    std::snprintf(text, size, "%s", Traits::Describe(*g, MoveOf(record)).c_str());
  }
  int32_t InSharedTurn() override {
    auto* g = Traits::Game();
    return g ? g->sharedTurn : 0;
  }

 protected:
  const char* GameName() const override { return Traits::kName; }
  void SeatComputer(int32_t player, int32_t character, const char*) override {
    if (auto* g = Traits::Game()) g->ReplaceWithComputer(player, character);
  }
  size_t MoveOffset() const override { return Traits::kMoveOffset; }
  size_t MoveSize() const override { return Traits::Move::kSize; }
  bool CheckRecord(const GameStateRecord& record, int32_t& seat) const override {
    return Traits::Check(record.Bytes(), record.Size(), seat);
  }
  BoardCharacter* SeatCharacter(int32_t seat) const override {
    auto* g = Traits::Game();
    return g ? g->Character(seat) : nullptr;
  }
  int32_t MarkSeatReady(int32_t seat) override {
    auto* g = Traits::Game();
    if (!g || !g->MarkSeatReady(seat)) return 0;
    AdvanceState();
    return 1;
  }
  void SetUpWithoutCreator(int32_t leaver) override {
    if (auto* g = Traits::Game()) g->SetUpWithoutCreator(leaver);
  }
  void ResumeAfterLeaver() override {
    if (auto* g = Traits::Game()) g->ResumeTurn();
  }
  bool ReplacesLeavingCreator() const override {
    if constexpr (requires { Traits::kReplacesCreator; })
      return Traits::kReplacesCreator;
    else
      return false;
  }

 private:
  static typename Traits::Move MoveOf(const GameStateRecord& record) {
    return Traits::Move::FromBytes(record.Bytes() + Traits::kMoveOffset);
  }
};
