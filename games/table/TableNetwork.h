// What a card table asks of a running network session, as one small
// interface the network play installs (SetTableNetwork) while a session
// runs a card table (a trick game, Cribbage, Gin Rummy). A game reads a non-null TableNetworkSession() as
// "a network game runs"; outside network games it is null and every
// network branch of the games stays closed.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Types.h"

class TableNetwork {
 public:
  // The session's player slots (0-7).
  static constexpr int32_t kPlayerSlots = 8;

  virtual ~TableNetwork() = default;
  // This machine's player index (0-7).
  virtual int32_t LocalPlayer() const = 0;
  // The number of people the session started with.
  virtual int32_t PlayerCount() const = 0;
  // The player is in the session and has not left it.
  virtual bool IsPresent(int32_t player) const = 0;
  virtual std::string PlayerName(int32_t player) const = 0;
  // The next computer character a departed person is replaced by; -1
  // while the game's set-up is not done.
  virtual int32_t NextComputerIndex() const = 0;
  virtual void SetNextComputerIndex(int32_t index) = 0;
  // The number of the session's current state.
  virtual int32_t StateNumber() const = 0;
  // Sends a state record (numbered, with its move) to the other machines.
  virtual void SendNewState(const uint8_t* record, size_t size) = 0;
  // Sends the user's picture as the "GENDER" parameter (kind 129).
  virtual void SendPicture(int32_t picture) = 0;
  // The chat window and a seat's chat balloon.
  virtual void OpenChat(int32_t x, int32_t y, int32_t rows) = 0;
  virtual void PlaceChatBalloon(int32_t player, int32_t x, int32_t y, int32_t style) = 0;
  // The chat window never covers this part of the table (the local
  // player's own hand): it is moved off it, and shows fewer lines where it
  // would not fit beside it. Given before OpenChat.
  virtual void KeepChatClearOf(const plat::Rect& /*area*/) {}
  // The seat is done with the shared ready step before a game (the game
  // says so for itself and its computer seats); the step ends when all
  // four are.
  virtual void SeatReady(int32_t /*seat*/) {}
  // Tells the other machines the local player is ready (kind 19).
  virtual void SendReady() {}
  // The local person's seat is played by the computer player, and the
  // set-up and score dialogs answer themselves (the setting
  // "ZARNAutoPlay" = 1: whole network games played by tests).
  virtual bool AutoPlay() const { return false; }

  // The first player 0-7 still playing (present, not left), or -1.
  int32_t FirstPlayingPlayer() const;
};

// Sends a move to the other machines inside `record` (the game's state
// record, already filled with the state before the move): the header's
// state number becomes the session's next one and its sender this
// machine's player, and the move's bytes go to `moveOffset`.
void SendMoveInRecord(TableNetwork& session, uint8_t* record, size_t size, const uint8_t* move,
                      size_t moveSize, size_t moveOffset);

// The session of the running network game, or null.
TableNetwork* TableNetworkSession();
void SetTableNetwork(TableNetwork* session);
