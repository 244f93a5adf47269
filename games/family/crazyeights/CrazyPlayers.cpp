/*
 * Keeps one seat's pictures in step with the table: the cards it holds, its character and its
 * score text. The table's state owns the card codes; Sync rebuilds the picture list from them,
 * PositionOf works out each place, and Layout, ShowFaces and ShowBacks apply places, priorities
 * and sides. SetUp has to run before a hand is laid out, because it sets the seat number on which
 * PositionOf and FacePriority choose their direction.
 */
#include "games/family/crazyeights/CrazyPlayers.h"

#include <cstdio>

#include "games/family/crazyeights/CrazyCards.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"
#include "shell/players/Plyr.h"

using namespace crazy;

namespace {

constexpr int32_t kPerRow = 13;
constexpr int32_t kScoreFont = 4;
constexpr int32_t kCentred = 48;
constexpr int32_t kScoreHeight = 15;
constexpr int32_t kScorePriority = 199;

}  // namespace

// --- CrazyHand ---

void CrazyHand::Sync(const crazy::Hand& codes, const CrazyDeck& deck) {
  // The list is emptied first, so a repeated Sync neither doubles cards nor keeps played ones. A
  // code the deck cannot find is skipped, which shifts the later pictures down one index.
  RemoveAll();
  for (Code c : codes)
    if (CrazyCard* card = deck.Find(c)) {
      card->SetHolder(player);
      AddToEnd(card);
    }
}

CrazyCard* CrazyHand::CardAt(int32_t index) const { return static_cast<CrazyCard*>(At(index)); }

void CrazyHand::PositionOf(int32_t index, int32_t size, int32_t& x, int32_t& y) const {
  const int32_t row = index / kPerRow, col = index % kPerRow;
  // Rounded up, so 13 cards make one row and 14 make two. For South with 15 cards, card 0 lies one
  // row step above the origin and cards 13 and 14 lie on the origin's row.
  const int32_t rows = (size + kPerRow - 1) / kPerRow;
  x = originX;
  y = originY;
  switch (player->seat) {
    case kNorth:
      x += kFanStepRight * col, y += kFanStepDown * row;
      break;
    case kSouth:
      // The rows grow upwards so that the last one sits at the origin.
      x += kFanStepRight * col, y += kFanStepDown * (row - (rows > 0 ? rows - 1 : 0));
      break;
    case kWest:
      x += kFanStepRight * row, y += kFanStepDown * col;
      break;
    default:  // East
      x -= kFanStepRight * row, y += kFanStepDown * col;
      break;
  }
}

void CrazyHand::Layout(bool faceUp) {
  for (int32_t i = 0; i < Size(); ++i) {
    CrazyCard* card = CardAt(i);
    int32_t x = 0, y = 0;
    PositionOf(i, Size(), x, y);
    card->SetMotion(nullptr);
    card->SetPosition(x, y);
    card->SetPriority(faceUp ? FacePriority(i) : i + 1);
    card->ShowSide(faceUp);
  }
  NextPosition();
}

int32_t CrazyHand::FacePriority(int32_t index) const {
  // Face-up cards lie over the seat's figure; East's columns step left, so
  // each column lies under the one before it.
  const int32_t column = index / kPerRow;
  // With 13 cards to a column, East's first column gets 300 to 312 and its second, from index 13,
  // gets 287 to 299. Within a column later cards still lie on top.
  return player->seat == kEast ? 300 + index - 26 * column : 200 + index;
}

void CrazyHand::ShowFaces() {
  for (int32_t i = 0; i < Size(); ++i) {
    CrazyCard* card = CardAt(i);
    card->SetPriority(FacePriority(i));
    card->ShowSide(true);
  }
}

void CrazyHand::ShowBacks() {
  for (int32_t i = 0; i < Size(); ++i) {
    CrazyCard* card = CardAt(i);
    card->SetPriority(i + 1);
    card->ShowSide(false);
  }
}

void CrazyHand::NextPosition() {
  int32_t x = 0, y = 0;
  // The size counts the card to come, because South's rows depend on it: with 13 cards held, the
  // next is index 13 of 14 and goes to the origin's row.
  PositionOf(Size(), Size() + 1, x, y);
  SetNext(x, y);
}

// --- CrazyPlayer ---

const CrazyPlayer::SeatPlace& CrazyPlayer::PlaceOf(int32_t seat) {
  static constexpr SeatPlace kPlaces[kSeats] = {
      {165, 10, 0, 240, 15, ::Hand::kFanRight},                  // North
      {245, 305, 0, 185, 290, ::Hand::kFanRight},                // South
      {530, 155, kLayoutMirrored, 500, 125, ::Hand::kFanDown},  // East
      {10, 155, 0, 85, 125, ::Hand::kFanDown},                   // West
  };
  return kPlaces[seat >= 0 && seat < kSeats ? seat : kSouth];
}

void CrazyPlayer::SetUp(int32_t seatNumber, bool isActive) {
  seat = static_cast<int16_t>(seatNumber);
  active = isActive ? 1 : 0;
  turnActive = 0;
  const SeatPlace& place = PlaceOf(seat);
  // Hand, character and text are each made once, so SetUp can be repeated for a new deal; origin
  // and fan are set again each time.
  if (!hand) hand = std::make_unique<CrazyHand>(*this);
  hand->SetFanDirection(place.fan);
  hand->SetOriginX(place.handX);
  hand->SetOriginY(place.handY);
  hand->NextPosition();
  if (!character)
    character.reset(BoardCharacter::CreateForNextPlayer(place.characterX, place.characterY, place.layoutFlags,
                                                        nullptr));
  // Without a character no score text is made either, which is why SetScore checks for one.
  if (!character) return;
  if (!active) {
    if (character->GetCharacterNumber() != kEmptyCharacter) character->SetCharacter(kEmptyCharacter, false);
  } else if (character->GetCharacterNumber() == kEmptyCharacter) {
    // A character already seated is kept; just a seat that was empty gets a random one.
    character->SetCharacter(kRandomCharacter, false);
  }
  if (!scoreText) {
    scoreText = std::make_unique<kivText>();
    Plaque* plaque = character->GetPlaque();
    scoreText->SetFont(kScoreFont);
    scoreText->SetJustify(kCentred);
    scoreText->SetHeight(kScoreHeight);
    scoreText->SetWidth((plaque ? plaque->GetWidth() : 100) - 12);
    scoreText->SetText("0");
    scoreText->Init();
    scoreText->SetPriority(kScorePriority);
    if (plaque) scoreText->SetPosition(plaque->GetX() + 8, plaque->GetY() + 23);
  }
  if (active) {
    scoreText->Show();
  } else {
    scoreText->Hide();
  }
  character->Show();
}

void CrazyPlayer::SetScore(int32_t score) {
  if (!scoreText) return;
  char text[24];
  std::snprintf(text, sizeof text, "Score: %d", score);
  scoreText->SetText(text);
}
