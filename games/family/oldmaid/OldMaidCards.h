// The pieces on the Old Maid table: the 53 card actors with the overlay
// that marks a selected card and their fade-out, each seat's player with
// its character, loss markers and the fan its hand lies in, and the hints
// switch. Which cards a hand holds is the table's state (OldMaidState.h);
// the pieces draw it.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivView.h"
#include "games/family/oldmaid/OldMaidState.h"
#include "shell/cards/PavixCard.h"

class BoardCharacter;
class kivScript;

class OldMaidCard : public PavixCard {
 public:
  static constexpr int32_t kOverlayView = 27628;
  static constexpr int32_t kTrollFace = 27194;

  explicit OldMaidCard(oldmaid::Code code);
  ~OldMaidCard() override;

  void Init() override;
  // Only a left press on a card during the person's turn counts; every
  // press on a card is claimed.
  int32_t HandleEvent(kivEvent& event) override;
  void Hide() override;

  // The face from the profile's face set (the troll its own), the back
  // from the profile.
  void InitViews();
  void SetSelected(bool on);
  bool IsSelected() const { return selected; }
  void FadeOut(kivScript* caller);
  oldmaid::Code Code() const { return oldmaid::MakeCode(GetRank(), GetSuit()); }
  kivView* GetOverlay() const { return overlay; }

 private:
  kivView* overlay = nullptr;
  bool selected = false;
};

// Fades a card out, 10 a frame, then hides it (its opacity stays).
class OldMaidFadeCycle : public kivCycle {
 public:
  explicit OldMaidFadeCycle(kivScript* caller) : kivCycle(caller) {}
  void Init(kivProp* cycleProp) override;
  void DoFrame() override;

 private:
  int32_t count = 0;
};

struct OldMaidSeatLayout {
  int32_t characterX, characterY, layoutFlags;
  int32_t handX, handY;
  int32_t fan;  // 1 16 px right, 0 12 px down
  int32_t spotAX, spotAY, spotBX, spotBY;
};
const OldMaidSeatLayout& OldMaidSeatLayoutOf(int32_t seat);

class OldMaidPlayer {
 public:
  static constexpr int32_t kLossMarkerView = 25215;
  static constexpr int32_t kLossMarkerPriority = 117;

  explicit OldMaidPlayer(int32_t seat);
  ~OldMaidPlayer();
  OldMaidPlayer(const OldMaidPlayer&) = delete;
  OldMaidPlayer& operator=(const OldMaidPlayer&) = delete;

  // The character (the person at seat 0, a random computer elsewhere) and
  // the loss markers, made once.
  void MakeCharacter();
  // Marker k shown for k below `losses`.
  void ShowLossMarkers(int32_t losses);
  // Card i at the origin's fan place, priority 10 + 2i (the bottom hand's
  // above the seated figures), face up or down.
  template <class Find>
  void LayOut(const std::vector<oldmaid::Code>& hand, bool faceUp, Find&& find) {
    ResetNextSpot();
    for (size_t i = 0; i < hand.size(); ++i) {
      if (OldMaidCard* card = find(hand[i])) PlaceCard(*card, static_cast<int32_t>(i), faceUp);
      StepNextSpot();
    }
  }
  void ResetNextSpot();
  void StepNextSpot();
  void StepNextSpotBack();
  int32_t NextX() const { return nextX; }
  int32_t NextY() const { return nextY; }
  int32_t Seat() const { return seat; }
  bool IsPerson() const;
  BoardCharacter* GetCharacter() const { return character; }
  int32_t BasePriority() const;

 private:
  void PlaceCard(OldMaidCard& card, int32_t index, bool faceUp);

  int32_t seat;
  int32_t nextX = 0, nextY = 0;
  BoardCharacter* character = nullptr;
  std::array<kivView*, 2> lossMarkers{};
};

// The hints switch on the table: cel 0 with hints on, 1 off (3 while it
// blinks). A left click switches the hints.
class OldMaidFlashSwitch : public kivView {
 public:
  static constexpr int32_t kView = 27751;
  int32_t HandleEvent(kivEvent& event) override;

 private:
  int32_t pressed = 0;
};
