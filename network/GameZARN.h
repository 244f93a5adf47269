// The network game adapter: how the session drives a card game without
// knowing it. Each network game implements it once (`HeartsZARN`, ...):
// the size, filling, comparison and application of its state records, who
// is to move, the shared turns, and what happens when a player leaves. The
// waiting room makes the adapter of the game the library names and hands
// it to the session, which owns it from then on and deletes it after
// calling Detach.
//
// Besides its slots the base holds the steps every game shares: sending a
// move by the rule of the game-state records (SendMove), predicting a
// received move's record (PredictWithMove), the departure protocol that
// seats the next computer character for a player who left
// (SeatComputerForLeaver), reading a player's attributes, and announcing
// the local player when a game starts.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/kiv/kivObject.h"
#include "network/GameStateRecord.h"
#include "network/Message.h"

class ZARN;

class GameZARN : public kivObject {
 public:
  // Computer characters 0-9 take departed players' seats in turn.
  static constexpr int32_t kComputerCharacters = 10;

  explicit GameZARN(ZARN* session) : session(session) {}
  ~GameZARN() override = default;

  // True while the game object exists; without it the session neither
  // polls nor handles states.
  virtual int32_t GameExists() = 0;
  // True once the game takes network messages (until then kinds below 128
  // wait in the queue and connections are not watched).
  virtual int32_t IsReadyForMessages() = 0;
  // The player whose move the game awaits (0 without a game).
  virtual int16_t GetPlayerToMove() = 0;
  // True when the next move is made on this machine.
  virtual int32_t IsMyMove() = 0;
  // A zero-filled record of GetStateSize bytes; null when memory runs out.
  virtual GameStateRecord* NewState();
  virtual void DeleteState(GameStateRecord* record);
  // The record's size, header included.
  virtual int16_t GetStateSize() = 0;
  // Fills the game part from the current game (the header is written).
  virtual void GetCurrentState(GameStateRecord& record) = 0;
  // Replaces the local game by the record's state (resynchronisation);
  // a record holds the game before its move, so the move it carries, if
  // any, is then played.
  virtual void SetCurrentState(const GameStateRecord& record) = 0;
  // Fills `out` as this machine would build the record for the move that
  // `received` carries.
  virtual void PredictNextState(const GameStateRecord& received, GameStateRecord& out) = 0;
  // True when the two game parts describe the same state (the move a
  // record carries is not part of it).
  virtual int32_t EqualStates(const GameStateRecord& a, const GameStateRecord& b) = 0;
  // Plays the record's move through the game's move dispatcher: 0 when
  // the game played it, -1 when it refused it (nothing changed: a record
  // with no move, a move of no kind the game knows, or one it cannot play
  // now) or there is no game. The session takes a refused move's record
  // over rather than count it played.
  virtual int16_t ApplyMove(const GameStateRecord& record) = 0;
  // A trace text of the record's move.
  virtual void DescribeMove(const GameStateRecord& record, char* text, size_t size) = 0;
  // A received record is checked before anything of it is used: 1 when it
  // is a state this game can be in and the move it carries (if any) is a
  // legal one sent by the machine that must make it. A refused record
  // changes nothing: the session keeps its state and asks for the others'.
  virtual int32_t CheckState(const GameStateRecord& record);
  // Offered every received message before it is queued; nonzero: consumed.
  virtual int16_t InterceptMessage(Message& message);
  // At the end of ZARN::RefreshPlayers.
  virtual void PlayersRefreshed();
  // True while every player acts at once.
  virtual int32_t InSharedTurn() = 0;
  // A player is done with the shared turn (null message: the game itself
  // says so); 1 when that ended it.
  virtual int32_t PlayerReady(int32_t player, Message* message) = 0;
  // At the end of ZARN::AddPlayer.
  virtual int32_t PlayerAdded(int32_t player);
  virtual void ReceiveKind21(int32_t player, Message& message);
  // A player left; nonzero keeps the seat in the session's table.
  virtual int32_t PlayerLeft(int32_t player) = 0;
  // Kind 129: the player's picture (GENDER 0-255).
  virtual void SetPlayerAttributes(int32_t player, Message& message) = 0;
  virtual int16_t SpareQuery();
  virtual void ReceiveSharedBuffer(int32_t player, const std::vector<uint8_t>& payload);
  virtual void ReceiveSharedBufferWrite(int32_t player, const std::vector<uint8_t>& payload);
  virtual void SpareNotify(int32_t a, int32_t b, int32_t c);
  // Clears the game's adapter pointer: the game plays on without a network.
  virtual void Detach() = 0;

  ZARN* GetSession() const { return session; }

 protected:
  // The rule of a move: a new record holding the current state, numbered
  // one above, the move written into it by `writeMove`, sent as
  // SM_NEWSTATE. The caller then applies the move itself. False (nothing
  // sent) when no record could be had.
  bool SendMove(const std::function<void(GameStateRecord&)>& writeMove);
  // PredictNextState's usual shape: `out` is this machine's current state
  // numbered one above, with the move (`size` bytes at game-data offset
  // `offset`) copied from `received`.
  void PredictWithMove(const GameStateRecord& received, GameStateRecord& out, size_t offset,
                       size_t size);

  // The departure protocol: marks the player left; when the game has not
  // been set up yet (next computer index -1) and the creator left, says so
  // and sets the game up with its defaults; then the next computer
  // character (0-9, shared by every machine through the records) takes the
  // seat and its name, the user is told, and the seat counts as ready in a
  // running shared turn. Returns 1 (the seat stays in the table).
  int32_t SeatComputerForLeaver(int32_t player);
  // The protocol's game-specific steps.
  virtual const char* GameName() const = 0;
  virtual int32_t CreatorIndex() const { return 0; }
  virtual void SetUpWithDefaults() {}
  // The computer character takes the player's seat in the game.
  virtual void SeatComputer(int32_t player, int32_t character, const char* name) = 0;

  // Reads GENDER (0-255) of a kind 129; -1 when it is missing or out of
  // range.
  int32_t ReadPicture(Message& message);
  // Tells the others the local player's picture (kind 129).
  void AnnouncePicture(int32_t picture);
  // Tells the others the local player is done with the shared turn.
  void SendPlayerReady();

  ZARN* session;
};
