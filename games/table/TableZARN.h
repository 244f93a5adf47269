// The network adapter base of the card tables (Hearts, Spades, Euchre,
// Cribbage, Gin Rummy): the session's GameZARN and the games' TableNetwork
// in one object. While it is attached the games see a network game
// (TableNetworkSession()).
//
// What the tables share lives here: the seats (four at a trick table, two
// at Cribbage and Gin) are the network players 0 to seats - 1; a seat's
// moves come from its own machine while its player
// plays, and from the first machine still playing once he has left (or for
// a computer seat); a received record is checked whole before anything of
// it is used (the game's own check of its fields and move, then the real
// sender against the machine that must act); ready and attribute messages
// count only from a playing seat; and a player who leaves is replaced by
// the computer character of the shared next-computer index, the same on
// every machine, after which the machine that now acts goes on.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/table/TableNetwork.h"
#include "network/GameZARN.h"

class BoardCharacter;

class TableZARN : public GameZARN, public TableNetwork {
 public:
  // What the record observer is told (tests watch the records this way).
  enum class RecordEvent { kSent, kApplied, kResynchronised };
  using RecordObserver = void (*)(RecordEvent event, int32_t stateNumber, const uint8_t* state,
                                  size_t size);
  static void SetRecordObserver(RecordObserver observer);
  // Tests damage a record on its way out this way (null: none).
  using SendHook = void (*)(uint8_t* record, size_t size);
  static void SetSendHook(SendHook hook);

  // `seats`: the table's seats, network players 0 to seats - 1.
  TableZARN(ZARN* session, int32_t seats);
  ~TableZARN() override;

  // --- TableNetwork ---
  int32_t LocalPlayer() const override;
  int32_t PlayerCount() const override;
  // In the session and not left.
  bool IsPresent(int32_t player) const override;
  std::string PlayerName(int32_t player) const override;
  int32_t NextComputerIndex() const override;
  void SetNextComputerIndex(int32_t index) override;
  int32_t StateNumber() const override;
  void SendNewState(const uint8_t* record, size_t size) override;
  void SendPicture(int32_t picture) override;
  void OpenChat(int32_t x, int32_t y, int32_t rows) override;
  void KeepChatClearOf(const plat::Rect& area) override;
  void PlaceChatBalloon(int32_t player, int32_t x, int32_t y, int32_t style) override;
  void SeatReady(int32_t seat) override;
  void SendReady() override;
  bool AutoPlay() const override;

  // --- GameZARN: the steps the tables share ---
  void PredictNextState(const GameStateRecord& received, GameStateRecord& out) override;
  int32_t CheckState(const GameStateRecord& record) override;
  // A message names its real sender; outside a playing seat it is dropped.
  int32_t PlayerReady(int32_t player, Message* message) override;
  int32_t PlayerLeft(int32_t player) override;
  void SetPlayerAttributes(int32_t player, Message& message) override;
  void Detach() override;

  // The machine that moves for `seat`: its own while its player plays,
  // else the first machine still playing.
  int32_t MachineFor(int32_t seat) const;
  // A seat whose player is in the session and has not left.
  bool IsPlayingSeat(int32_t player) const;

 protected:
  // Tells the record observer about a state reached here.
  void Observe(RecordEvent event, const GameStateRecord& record);
  // A shared turn ended on every machine: the state number goes up without
  // a record.
  void AdvanceState();

  // --- What each table answers ---
  // The record's move: its offset in the record (header included) and size.
  virtual size_t MoveOffset() const = 0;
  virtual size_t MoveSize() const = 0;
  // The game's check of a received record's fields and move; `seat` is
  // set to the seat whose move the record carries (-1 when it carries
  // none; any other negative value: a move of the first machine still
  // playing).
  virtual bool CheckRecord(const GameStateRecord& record, int32_t& seat) const = 0;
  virtual BoardCharacter* SeatCharacter(int32_t seat) const = 0;
  // The game's ready step for a seat; 1 when it ended the shared turn.
  virtual int32_t MarkSeatReady(int32_t seat) = 0;
  // The creator left before the set-up: every remaining machine sets the
  // table up alike without him.
  virtual void SetUpWithoutCreator(int32_t leaver) = 0;
  // The machine that now acts makes the move the leaver owed.
  virtual void ResumeAfterLeaver() = 0;
  // A creator who leaves before the set-up is replaced by a computer
  // character too, once the table is set up without him (else the set-up
  // seats computers wherever nobody plays).
  virtual bool ReplacesLeavingCreator() const { return false; }
  // The notice of a replaced player (the leaver's and the computer's name).
  virtual const char* LeftText() const {
    return "%s has left the game, but has been replaced by the computer player %s.";
  }

 protected:
  // Tells the user (a message box with the game's name as its caption).
  void Notify(const std::string& text);

 private:
  int32_t PlayingCount() const;

  int32_t seats;
};
