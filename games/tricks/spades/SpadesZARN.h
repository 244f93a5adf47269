// Spades over the network: the session drives the one SpadesGame through
// this adapter (196-byte records, the move at offset 13). The machine that
// deals, bids and plays for the computer seats is the game's deciding
// player; the shared ready step starts every game after the first.
//
// Main thread only.
#pragma once
#include "games/tricks/TrickZARN.h"

class SpadesZARN : public TrickZARN {
 public:
  explicit SpadesZARN(ZARN* session) : TrickZARN(session) {}

  int32_t GameExists() override;
  int32_t IsReadyForMessages() override;
  int16_t GetPlayerToMove() override;
  int32_t IsMyMove() override;
  int16_t GetStateSize() override;
  void GetCurrentState(GameStateRecord& record) override;
  void SetCurrentState(const GameStateRecord& record) override;
  int32_t EqualStates(const GameStateRecord& a, const GameStateRecord& b) override;
  int16_t ApplyMove(const GameStateRecord& record) override;
  void DescribeMove(const GameStateRecord& record, char* text, size_t size) override;
  int32_t InSharedTurn() override;

 protected:
  const char* GameName() const override { return "Spades"; }
  void SeatComputer(int32_t player, int32_t character, const char* name) override;
  size_t MoveOffset() const override;
  size_t MoveSize() const override;
  bool CheckRecord(const GameStateRecord& record, int32_t& seat) const override;
  BoardCharacter* SeatCharacter(int32_t seat) const override;
  int32_t MarkSeatReady(int32_t seat) override;
  void SetUpWithoutCreator(int32_t leaver) override;
  void ResumeAfterLeaver() override;
};

// The maker of the network games table.
GameZARN* MakeSpadesZARN(ZARN* session);
