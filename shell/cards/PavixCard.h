// A playing card drawn as an actor that the left mouse button can drag.
// Every card game derives its own card from it (solitaire's SolCard and the
// cards of the table games). The card's code byte (suit << 4 | rank) is how
// cards travel in saved games and network messages.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivActor.h"

class PavixCard : public kivActor {
 public:
  static constexpr int32_t kHighAce = 14;
  static constexpr int32_t kDragPriority = 100;

  // Not dragging, no owner (-1), face down.
  PavixCard();
  ~PavixCard() override = default;

  void Init() override;
  // The base drag: a left press picks the card up, moves make it follow the
  // pointer and the release leaves it where it was dropped (result 1).
  int32_t HandleEvent(kivEvent& event) override;

  void SetFaceView(int32_t view) { faceView = view; }
  void SetBackView(int32_t view) { backView = view; }
  int32_t GetFaceView() const { return faceView; }
  int32_t GetBackView() const { return backView; }
  void ShowFace();
  void ShowBack();
  int32_t IsFaceUp() const { return faceUp; }
  void SetPlayPriority(int32_t p) { playPriority = p; }
  int32_t GetPlayPriority() const { return playPriority; }
  void SavePriority() { savedPriority = priority; }
  int32_t GetSavedPriority() const { return savedPriority; }
  void SetSuit(int32_t s) { suit = s; }
  int32_t GetSuit() const { return suit; }
  void SetRank(int32_t r) { rank = r; }
  int32_t GetRank() const { return rank; }
  void SetOwner(int32_t o) { owner = o; }
  int32_t GetOwner() const { return owner; }
  // 1 for spades and clubs, 2 for diamonds and hearts.
  int32_t GetColor() const { return suit <= 1 ? 1 : 2; }
  // The code byte in the low byte of the result.
  int32_t GetCode() const;
  // Rank from the low four bits, suit from the next four (of the code as a
  // signed byte); the face view follows the profile's face set.
  void SetFromCode(int32_t code);
  // Face down and not placed.
  void ResetState();
  // The card's current spot becomes the spot a refused drag returns it to.
  void SaveHomePosition();
  int32_t GetHomeX() const { return homeX; }
  int32_t GetHomeY() const { return homeY; }
  void SetHome(int32_t x, int32_t y) { homeX = x, homeY = y; }
  int32_t GetGrabX() const { return grabX; }
  int32_t GetGrabY() const { return grabY; }
  void SetGrab(int32_t x, int32_t y) { grabX = x, grabY = y; }
  int32_t IsDragging() const { return dragging; }
  void SetDragging(int32_t d) { dragging = d; }
  int32_t GetPlaced() const { return placed; }
  void SetPlaced(int32_t p) { placed = p; }

 protected:
  int32_t placed = 0;
  int32_t dragging = 0;
  int32_t homeX = 0, homeY = 0;
  int32_t savedPriority = 0;
  int32_t faceView = 0;
  int32_t backView = 0;
  int32_t grabX = 0, grabY = 0;
  int32_t playPriority = 0;
  int32_t rank = 0;
  int32_t suit = 0;
  int32_t owner = -1;
  int32_t faceUp = 0;
};
