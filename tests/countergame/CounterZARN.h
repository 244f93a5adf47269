// The counter game's network adapter. Its record, after the 12-byte
// header (game-data offsets): counter i32 at 0, moves i32 at 4, turn at 8,
// seats at 9, the next computer index (signed) at 10, the shared-turn flag
// at 11, eight totals (i32) from 12, eight seat kinds from 44, eight
// characters from 52, the set-up flag at 60 and its first computer
// (signed) at 61, and the move (kind, seat, value) from 64.
#pragma once
#include <cstdint>

#include "network/GameZARN.h"

class CounterGame;

class CounterZARN : public GameZARN {
 public:
  static constexpr int16_t kStateSize = 80;
  static constexpr size_t kMoveOffset = 64;

  explicit CounterZARN(ZARN* session);
  ~CounterZARN() override;

  // The game this adapter serves (it becomes the game's adapter).
  void AttachGame(CounterGame* game);
  void ForgetGame() { game = nullptr; }
  CounterGame* Game() const { return game; }
  // The game has started on this machine: the local player says ready.
  void StartGame();
  // Tells the others the local player's picture (kind 129).
  void AnnounceLocalPlayer(int32_t picture) { AnnouncePicture(picture); }
  // Makes the next move by the rule of the records when it is this
  // machine's (the creator's set-up first, then adding `amount`); false
  // when it is not.
  bool MakeMove(int32_t amount);
  // The machine that acts for the computer seats: the lowest player still
  // playing.
  int32_t ActingPlayer() const;

  int32_t GameExists() override;
  int32_t IsReadyForMessages() override;
  int16_t GetPlayerToMove() override;
  int32_t IsMyMove() override;
  int16_t GetStateSize() override { return kStateSize; }
  void GetCurrentState(GameStateRecord& record) override;
  void SetCurrentState(const GameStateRecord& record) override;
  void PredictNextState(const GameStateRecord& received, GameStateRecord& out) override;
  int32_t EqualStates(const GameStateRecord& a, const GameStateRecord& b) override;
  int16_t ApplyMove(const GameStateRecord& record) override;
  void DescribeMove(const GameStateRecord& record, char* text, size_t size) override;
  // With `strictMoves`, a record whose move is of no kind of the game is
  // refused; else every record is taken.
  int32_t CheckState(const GameStateRecord& record) override;
  int32_t InSharedTurn() override;
  int32_t PlayerReady(int32_t player, Message* message) override;
  int32_t PlayerLeft(int32_t player) override;
  void SetPlayerAttributes(int32_t player, Message& message) override;
  void Detach() override;

  // What the tests watch.
  int32_t applied = 0, resynchronised = 0;
  // Called inside ApplyMove, so a test can nest the session's step there.
  void (*duringApply)(CounterZARN& adapter) = nullptr;
  bool strictMoves = false;

 protected:
  const char* GameName() const override { return "Counter"; }
  void SetUpWithDefaults() override;
  void SeatComputer(int32_t player, int32_t character, const char* name) override;

 private:
  // The move dispatcher's call, and what the set-up also tells the session.
  bool Play(int32_t kind, int32_t seat, int32_t value);

  CounterGame* game = nullptr;
};

// The adapter maker of the network games table.
GameZARN* MakeCounterZARN(ZARN* session);
