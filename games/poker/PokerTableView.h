// The pictures of the poker table, drawn from the plain state: the 52 card
// actors, and for each seat its character with the name plate, the
// bankroll under the plate, the two status lines on their plate beside the
// cards (or the hand's name at the showdown), the winner marker and the
// fanned cards.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivActor.h"
#include "games/poker/PokerState.h"

class BoardCharacter;
class kivScript;
class kivText;
class kivView;

// A card's picture; it never takes the mouse by itself.
class PokerCardActor : public kivActor {
 public:
  explicit PokerCardActor(poker::CardCode code) : code(code) {}
  // The face of the player's face set, cel 0, shown.
  void ShowFace();
  // The player's card back, cel 0, shown.
  void ShowBack();
  int32_t IsFaceUp() const { return faceUp; }
  poker::CardCode GetCode() const { return code; }
  // The face view of a card in a face set: the ace first, the suits in
  // the order spades, clubs, diamonds, hearts.
  static int32_t FaceView(int32_t faceSet, poker::CardCode code);

 private:
  poker::CardCode code;
  int32_t faceUp = 0;
};

// The 52 card pictures, one per card code.
class PokerCardPictures {
 public:
  PokerCardPictures();
  ~PokerCardPictures();
  PokerCardActor* Of(poker::CardCode code) const;
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (PokerCardActor* a : actors)
      if (a) visit(*a);
  }

 private:
  std::array<PokerCardActor*, poker::kDeckSize> actors{};
};

// The pictures of one seat.
class PokerPlayer {
 public:
  static constexpr int32_t kStatusPlateLeft = 25206, kStatusPlateRight = 25207;
  static constexpr int32_t kMarkerView = 27692;

  // The seat's place (seat -1 the table's hidden ninth player) and its
  // character (0-9, 100 the person, 101 empty, 102 a random computer).
  PokerPlayer(int32_t seat, int32_t characterNumber);
  ~PokerPlayer();

  BoardCharacter* Figure() const { return figure; }
  int32_t Seat() const { return seat; }
  bool IsRightSide() const { return (layoutFlags & 4) != 0; }
  int32_t SeatX() const { return seatX; }
  int32_t SeatY() const { return seatY; }
  int32_t CardSpotX() const { return cardX; }
  int32_t CardSpotY() const { return cardY; }

  // Everything drawn again from the seat's state: figure, texts, cards.
  void Show(const poker::PokerSeat& s, const poker::PokerTable& t, PokerCardPictures& cards,
            poker::CardCode flying);
  // The seat hidden: figure and plate, texts, plate, marker.
  void HideSeat();

 private:
  void MakeTexts();
  void PlaceCards(const poker::PokerSeat& s, PokerCardPictures& cards, poker::CardCode flying);

  int32_t seat;
  int32_t layoutFlags = 0;
  int32_t seatX = 0, seatY = 0, cardX = 0, cardY = 0, labelX = 0, labelY = 0, markerX = 0, markerY = 0;
  BoardCharacter* figure = nullptr;  // owned
  kivText* bankrollText = nullptr;
  kivText* actionText = nullptr;
  kivText* amountText = nullptr;
  kivText* handNameText = nullptr;
  kivView* statusPlate = nullptr;
  kivView* seatMarker = nullptr;
};

// The text of a seat's status lines for a ShowAction code.
const char* PokerActionText(int32_t code);
