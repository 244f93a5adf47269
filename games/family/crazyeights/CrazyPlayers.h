// The players of the Crazy Eights table: `CrazyPlayer`, a seat with its
// character, hand and score text, and `CrazyHand`, the pictures of the
// cards the seat holds (the table's state keeps their codes), fanned from
// the hand's origin: North and South to the right, East and West down,
// a new row or column every 13 cards.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/kivText.h"
#include "games/family/common/MyCardPlayer.h"
#include "games/family/crazyeights/CrazyState.h"
#include "shell/cards/Hand.h"

class CrazyCard;
class CrazyDeck;
class CrazyPlayer;

class CrazyHand : public Hand {
 public:
  explicit CrazyHand(CrazyPlayer& owner) : player(&owner) {}
  // Takes the cards of `codes` in their order (their holder the player).
  void Sync(const crazy::Hand& codes, const CrazyDeck& deck);
  // Where card `index` of a hand of `size` cards lies.
  void PositionOf(int32_t index, int32_t size, int32_t& x, int32_t& y) const;
  // Every card at its place, priority index + 1, face up or showing the back.
  void Layout(bool faceUp);
  // Faces (priority 200 + index; East 300 + index - 26 x column) or backs.
  void ShowFaces();
  void ShowBacks();
  // The priority of face-up card `index`.
  int32_t FacePriority(int32_t index) const;
  // The place the next card added goes to.
  void NextPosition();
  CrazyCard* CardAt(int32_t index) const;
  CrazyPlayer* GetPlayer() const { return player; }

 private:
  CrazyPlayer* player;
};

class CrazyPlayer : public MyCardPlayer {
 public:
  // Character spot and layout flags, hand origin and fan of each seat.
  struct SeatPlace {
    int32_t characterX, characterY, layoutFlags;
    int32_t handX, handY;
    int32_t fan;
  };
  static const SeatPlace& PlaceOf(int32_t seat);

  CrazyPlayer() = default;
  ~CrazyPlayer() override = default;

  // Ready for `seat`: turn flags cleared, the hand, the character and the
  // score text made when missing; an inactive seat becomes an empty seat
  // with its text hidden.
  void SetUp(int32_t seatNumber, bool isActive);
  void SetScore(int32_t score);

  int16_t seat = -1;
  int32_t turnActive = 0;
  int32_t active = 0;
  std::unique_ptr<CrazyHand> hand;
  std::unique_ptr<kivText> scoreText;
};
