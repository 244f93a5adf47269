// The pieces on the Go Fish table: the 52 card actors with their highlight
// markers and fade-out, the deck that owns them, and each seat's player
// with its character, score text, chooser, balloon and the hand it lays
// out. Which cards a hand holds is the table's state (FishState.h); the
// pieces draw it.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivCycle.h"
#include "games/family/gofish/FishState.h"

class BoardCharacter;
class FishBalloon;
class FishPlayerChooser;
class kivScript;
class kivText;
class kivView;

class FishCard : public kivActor {
 public:
  static constexpr int32_t kMarkerView = 2412;

  FishCard(int32_t rank, int32_t suit);
  // Deletes the marker.
  ~FishCard() override;

  void Init() override;
  // The person's clicks: a card of his hand chooses the rank, a card of a
  // computer's hand the opponent (only while he is to ask).
  int32_t HandleEvent(kivEvent& event) override;
  void Hide() override;

  void ShowFace();
  void ShowBack();
  // The highlight over a face-down card of the asked opponent on or off.
  void ToggleMarker();
  void FadeOut(kivScript* caller);

  fish::Code GetCode() const { return fish::MakeCode(rank, suit); }
  int32_t GetRank() const { return rank; }
  int32_t GetSuit() const { return suit; }
  int32_t IsFaceUp() const { return faceUp; }
  int32_t IsMarkerShown() const { return markerShown; }
  kivView* GetMarker() const { return marker; }

 private:
  kivView* marker = nullptr;
  int32_t rank;
  int32_t suit;
  int32_t markerShown = 0;
  int32_t faceUp = 0;
};

// Fades a view out (step 10 a frame) or in (step 2), then hides or shows it
// at full opacity and ends.
class FishFadeCycle : public kivCycle {
 public:
  FishFadeCycle(bool fadingOut, kivScript* caller);
  void Init(kivProp* cycleProp) override;
  void DoFrame() override;
  int32_t GetCount() const { return count; }

 private:
  bool fadingOut;
  int32_t step;
  int32_t count = 0;
};

// The 52 card actors, one per code.
class FishDeck {
 public:
  FishDeck();
  ~FishDeck();
  FishDeck(const FishDeck&) = delete;
  FishDeck& operator=(const FishDeck&) = delete;

  FishCard* Find(fish::Code code) const;
  template <class F>
  void ForEach(F&& f) const {
    for (FishCard* c : cards)
      if (c) f(*c);
  }

 private:
  std::array<FishCard*, fish::kDeckSize> cards{};
};

// Where a seat sits and how its hand fans out.
struct FishSeatLayout {
  int32_t characterX, characterY;
  int32_t layoutFlags;
  int32_t handX, handY;
  int32_t fan;  // Hand::kFanDown or Hand::kFanRight
  int32_t balloonX, balloonY, balloonCel;
};
const FishSeatLayout& FishSeatLayoutAt(int32_t position);

class FishPlayer {
 public:
  static constexpr int32_t kScorePriority = 199;
  static constexpr int32_t kChooserPriority = 10;

  explicit FishPlayer(int32_t seat);
  ~FishPlayer();
  FishPlayer(const FishPlayer&) = delete;
  FishPlayer& operator=(const FishPlayer&) = delete;

  // The seat's set-up: its character made or re-seated (a seat that holds
  // a person or a computer keeps it unless it is to be empty), the score
  // text, the chooser and the balloon made once; then placed at its side.
  void SetUp(int32_t position, int32_t characterNumber, bool active);
  // Mirrored or not, moved, a computer seated again facing the new way,
  // the score text and the hand's origin with it.
  void PlaceAtSeat();
  void SetScore(int32_t books);

  // Lays the hand's cards out from its origin: with `full` a short hand is
  // centred, the bottom hand's later rows lie behind the first, and each
  // card shows its face (a person's) or its back.
  void LayOut(const std::vector<fish::Code>& hand, const class FishDeck& deck, bool full);
  // The next card's spot back at the origin; one step on along the fan.
  void ResetNextSpot();
  void StepNextSpot();
  int32_t NextX() const { return nextX; }
  int32_t NextY() const { return nextY; }
  int32_t HandX() const { return FishSeatLayoutAt(position).handX; }
  int32_t HandY() const { return FishSeatLayoutAt(position).handY; }
  int32_t Fan() const { return FishSeatLayoutAt(position).fan; }
  // Where cards handed over or drawn stand beside the seat (count 1-3,
  // index 1-3).
  int32_t GetShowX(int32_t count, int32_t index) const;
  int32_t GetShowY(int32_t count, int32_t index) const;

  // The markers of every card of a computer's hand on or off.
  void ToggleMarkers(const std::vector<fish::Code>& hand, const FishDeck& deck);
  bool IsMarked() const { return marked; }

  int32_t Seat() const { return seat; }
  int32_t Position() const { return position; }
  bool IsPerson() const;
  BoardCharacter* GetCharacter() const { return character; }
  FishPlayerChooser* GetChooser() const { return chooser; }
  FishBalloon* GetBalloon() const { return balloon; }
  kivText* GetScoreText() const { return scoreText; }

 private:
  int32_t seat;
  int32_t position = fish::kBottom;
  bool marked = false;
  int32_t nextX = 0, nextY = 0;
  BoardCharacter* character = nullptr;
  FishPlayerChooser* chooser = nullptr;
  FishBalloon* balloon = nullptr;
  kivText* scoreText = nullptr;
};
