/*
 * Draws what the table's state says and turns clicks on cards into calls on the game. FishDeck
 * makes the card actors once and finds them by code; FishPlayer takes a list of codes, looks each
 * card up in the deck and sets its place, priority and side along the seat's fan. Hands are passed
 * in at each call and not kept, so a player holds just its seat's fittings, the next free spot and
 * whether its markers are on. SetUp has to run before the chooser or balloon is used, since it
 * makes them.
 */
#include "games/family/gofish/FishCards.h"

#include <cstdio>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"

using namespace fish;

namespace {

constexpr int32_t kMirrored = 4;
// Indexed by table position, with the fields in the order of FishSeatLayout. Only the last seat is
// mirrored.
constexpr FishSeatLayout kLayouts[kSeats] = {
    {200, 305, 0, 185, 290, Hand::kFanRight, 0, 0, 0},
    {10, 155, 0, 113, 125, Hand::kFanDown, 80, 110, 4},
    {165, 10, 0, 240, 15, Hand::kFanRight, 230, 0, 4},
    {530, 155, kMirrored, 472, 125, Hand::kFanDown, 330, 42, 2},
};
// Cards in one row of a hand before LayOut starts the next.
constexpr int32_t kRowLength = 13;
// The bottom hand lies over the person's own portrait; its cards are drawn
// above the seated figures (priorities 110-112) so he sees them whole.
constexpr int32_t kBottomLift = 100;
constexpr int32_t kRowStep = 20;
constexpr int32_t kCentreStep = 5;
constexpr int32_t kFadeOutStep = 10, kFadeInStep = 2;
constexpr int32_t kOpaque = 255;

bool IsSide(int32_t position) { return position == kLeft || position == kRight; }

}  // namespace

// --- Cards -------------------------------------------------------------------------

FishCard::FishCard(int32_t r, int32_t s) : rank(r), suit(s) {}

FishCard::~FishCard() { DeleteOwned(marker); }

// The marker is made once; a second Init leaves it as it is. It joins the card's plane, so that
// its priority is compared with the cards'.
void FishCard::Init() {
  kivActor::Init();
  if (marker) return;
  MakeOwned(marker);
  marker->SetView(kMarkerView);
  marker->SetCel(0);
  marker->SetPlane(GetPlane());
  marker->Init();
  marker->Hide();
}

// The click is claimed even when the game then ignores it, so a card lying underneath does not
// answer the same press.
int32_t FishCard::HandleEvent(kivEvent& event) {
  if (event.claimed || event.type != kivEvent::kMouseDown || !HitTestEvent(event)) return 0;
  event.claimed = 1;
  if (FishGame* game = TheFishGame()) game->CardClicked(*this);
  return 1;
}

// The marker is a view of its own and would stay on the table after its card had gone.
void FishCard::Hide() {
  kivActor::Hide();
  if (marker && markerShown) {
    marker->Hide();
    markerShown = 0;
  }
}

void FishCard::ShowFace() {
  FishGame* game = TheFishGame();
  SetView(game ? game->GetFaceView(rank, suit) : 2530);
  SetCel(game ? game->GetFaceCel(rank, suit) : 0);
  Show();
  faceUp = 1;
}

void FishCard::ShowBack() {
  FishGame* game = TheFishGame();
  SetView(game ? game->GetBackView() : 2531);
  SetCel(0);
  Show();
  faceUp = 0;
}

// A face-up card can only have its marker turned off. The place and priority are copied when the
// marker is shown, so whoever moves the card later must move the marker too, as LayOut does.
void FishCard::ToggleMarker() {
  if (!marker) return;
  if (markerShown || faceUp) {
    marker->Hide();
    markerShown = 0;
    return;
  }
  marker->SetPriority(GetPriority() + 1);
  marker->SetPosition(GetX(), GetY());
  marker->Show();
  markerShown = 1;
}

void FishCard::FadeOut(kivScript* caller) { SetCycle(new FishFadeCycle(true, caller)); }

// --- The fade ----------------------------------------------------------------------

FishFadeCycle::FishFadeCycle(bool out, kivScript* caller)
    : kivCycle(caller), fadingOut(out), step(out ? kFadeOutStep : kFadeInStep) {}

void FishFadeCycle::Init(kivProp* cycleProp) {
  kivCycle::Init(cycleProp);
  if (prop) prop->SetOpacity(fadingOut ? kOpaque : 0);
}

// The opacity follows the frame count. Fading out, frames 1 to 25 give 245 down to 5, and frame 26
// reaches 260 and ends; fading in, frames 1 to 127 give 2 up to 254, and frame 128 ends. Full
// opacity is put back after hiding as well, or the next Show would bring up an invisible view.
void FishFadeCycle::DoFrame() {
  if (!prop || !active) return;
  ++count;
  if (step * count < 256) {
    prop->SetOpacity(static_cast<uint8_t>(fadingOut ? kOpaque - step * count : step * count));
    return;
  }
  kivProp* view = prop;
  if (fadingOut)
    view->Hide();
  else
    view->Show();
  view->SetOpacity(kOpaque);
  ReachedEnd();
}

// --- The deck ----------------------------------------------------------------------

FishDeck::FishDeck() {
  for (int32_t suit = 1; suit <= kSuits; ++suit)
    for (int32_t rank = kLowRank; rank <= kAce; ++rank) {
      auto* card = new FishCard(rank, suit);
      // The slot formula has to stay the same as the one in Find.
      cards[static_cast<size_t>((suit - 1) * kRanks + RankRow(rank))] = card;
      if (!card) continue;
      card->Init();
      card->Hide();
    }
}

FishDeck::~FishDeck() {
  for (FishCard*& c : cards) {
    delete c;
    c = nullptr;
  }
}

FishCard* FishDeck::Find(Code code) const {
  // Checked before the slot is worked out, as another code could index outside the array.
  if (!IsCardCode(code)) return nullptr;
  return cards[static_cast<size_t>((SuitOf(code) - 1) * kRanks + RankRow(RankOf(code)))];
}

// --- Players -----------------------------------------------------------------------

const FishSeatLayout& FishSeatLayoutAt(int32_t position) {
  // A position out of range gets the first layout instead of reading past the table.
  return kLayouts[position >= 0 && position < kSeats ? position : 0];
}

FishPlayer::FishPlayer(int32_t s) : seat(s) {}

// The chooser holds a plain pointer to this player, so it must not outlive him.
FishPlayer::~FishPlayer() {
  DeleteOwned(chooser);
  DeleteOwned(balloon);
  DeleteOwned(scoreText);
  delete character;
  character = nullptr;
}

bool FishPlayer::IsPerson() const { return character && character->IsPerson(); }

// Runs again for each new hand, so the parts are made only when missing. The character comes first
// because the score text takes its width from the character's plaque, and the balloon is placed
// only after its Init has made the text that Place moves.
void FishPlayer::SetUp(int32_t tablePosition, int32_t number, bool active) {
  position = tablePosition;
  const FishSeatLayout& at = FishSeatLayoutAt(position);
  if (!character) {
    character = new BoardCharacter(at.characterX, at.characterY, seat, number, at.layoutFlags,
                                   true, nullptr);
    if (character) character->Show();
  } else if (number == kEmptySeat || character->GetCharacterNumber() == kEmptySeat) {
    character->SetCharacter(number, false);
    character->Show();
  }
  if (!scoreText) {
    MakeOwned(scoreText);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    scoreText->SetWidth(plaque ? plaque->GetWidth() - 12 : 80);
    scoreText->SetHeight(15);
    scoreText->SetText("Score: 0");
    scoreText->SetFont(4);
    scoreText->SetJustify(48);
    scoreText->Init();
    scoreText->SetPriority(kScorePriority);
  }
  if (active)
    scoreText->Show();
  else
    scoreText->Hide();
  PlaceAtSeat();
  if (!chooser) {
    MakeOwned(chooser, this);
    chooser->SetPosition(at.characterX, at.characterY);
    chooser->SetSize(100, 110);
    chooser->SetPriority(kChooserPriority);
    chooser->Enable();
    chooser->InitWithSize(0, 0);
    chooser->SetSize(100, 110);
    chooser->Hide();
  }
  if (!balloon) {
    MakeOwned(balloon);
    balloon->Init();
  }
  balloon->Place(at.balloonX, at.balloonY, at.balloonCel);
  balloon->Hide();
}

// The mirroring is set before the computer's figure is loaded again, so that it is loaded facing
// the new way. Without a character nothing moves, and the next spot stays where it was.
void FishPlayer::PlaceAtSeat() {
  const FishSeatLayout& at = FishSeatLayoutAt(position);
  if (!character) return;
  if (at.layoutFlags & kMirrored)
    character->SetMirrored();
  else
    character->ClearMirrored();
  character->SetPosition(at.characterX, at.characterY);
  if (!character->IsPerson() && character->GetCharacterNumber() != kEmptySeat) {
    character->SetCharacter(character->GetCharacterNumber(), true);
    character->Show();
  }
  if (Plaque* plaque = character->GetPlaque(); plaque && scoreText)
    scoreText->SetPosition(plaque->GetX() + 8, plaque->GetY() + 23);
  if (chooser) chooser->SetPosition(at.characterX, at.characterY);
  ResetNextSpot();
}

void FishPlayer::SetScore(int32_t books) {
  char text[32];
  std::snprintf(text, sizeof text, "Score: %hd", static_cast<short>(books));
  if (scoreText) scoreText->SetText(text);
}

void FishPlayer::ResetNextSpot() {
  nextX = HandX();
  nextY = HandY();
}

// One step for each card, downwards at the sides and to the right at the top and bottom.
void FishPlayer::StepNextSpot() {
  if (Fan() == Hand::kFanDown) nextY += Hand::kFanStepDown;
  if (Fan() == Hand::kFanRight) nextX += Hand::kFanStepRight;
}

void FishPlayer::LayOut(const std::vector<Code>& hand, const FishDeck& deck, bool full) {
  const auto n = static_cast<int32_t>(hand.size());
  ResetNextSpot();
  // Five pixels for each card short of 13: a hand of 5 starts 40 pixels further along. The top
  // hand is not shifted. An empty hand laid out in full leaves the next spot 65 pixels from the
  // origin at the other seats.
  if (full && n < kRowLength) {
    if (IsSide(position)) nextY += kCentreStep * (kRowLength - n);
    if (position == kBottom) nextX += kCentreStep * (kRowLength - n);
  }
  const int32_t rowX = nextX, rowY = nextY;
  int32_t row = 0;
  for (int32_t i = 0; i < n; ++i) {
    FishCard* card = deck.Find(hand[static_cast<size_t>(i)]);
    if (card) {
      // A move still running would carry the card away from its new place.
      card->SetMotion(nullptr);
      card->SetPosition(nextX, nextY);
      if (full) {
        const bool rows = position == kBottom && n > kRowLength;
        const int32_t lift = position == kBottom ? kBottomLift : 0;
        // With two rows at the bottom, cards 0 to 12 get 80 to 104 and cards 13 to 25 get 54 to
        // 78, before the lift, so the second row lies behind the first. Steps of 2 leave a free
        // priority above each card for its marker.
        card->SetPriority(lift +
                          (rows ? 80 + 2 * (i % kRowLength) - 26 * (i / kRowLength) : 20 + 2 * i));
        if (IsPerson())
          card->ShowFace();
        else
          card->ShowBack();
      }
      if (card->IsMarkerShown() && card->GetMarker()) {
        card->GetMarker()->SetPosition(nextX, nextY);
        card->GetMarker()->SetPriority(card->GetPriority() + 1);
      }
    }
    // A code without a card still takes up its spot.
    StepNextSpot();
    // The wrap follows the 13th card even when no 14th comes, so the next spot is then the start
    // of a new row. Side hands grow 20 pixels to the right, the top hand downwards and the bottom
    // hand upwards.
    if ((i + 1) % kRowLength == 0) {
      ++row;
      if (IsSide(position)) {
        nextX = rowX + kRowStep * row;
        nextY = rowY;
      } else {
        nextX = rowX;
        nextY = rowY + (position == kTop ? kRowStep : -kRowStep) * row;
      }
    }
  }
}

// Two cards stand at -10 and +10 from the base, three at -20, 0 and +20. The side seats spread
// theirs in GetShowY instead, so here they share one x.
int32_t FishPlayer::GetShowX(int32_t count, int32_t index) const {
  const int32_t base = position == kBottom ? 292
                       : position == kLeft ? HandX() + 10
                       : position == kTop  ? 296
                                           : HandX() - 10;
  if (count <= 1 || IsSide(position)) return base;
  return count == 2 ? base + (index == 1 ? -10 : 10) : base + 20 * (index - 2);
}

int32_t FishPlayer::GetShowY(int32_t count, int32_t index) const {
  const int32_t base = position == kBottom ? HandY() - 10
                       : position == kLeft ? 159
                       : position == kTop  ? HandY() + 10
                                           : 160;
  if (count <= 1 || !IsSide(position)) return base;
  return count == 2 ? base + (index == 1 ? -10 : 10) : base + 20 * (index - 2);
}

// Each card flips by itself while `marked` flips once for the hand, so the call that turns the
// markers off needs the same cards as the one that turned them on. A person's hand is never
// marked.
void FishPlayer::ToggleMarkers(const std::vector<Code>& hand, const FishDeck& deck) {
  if (IsPerson()) return;
  for (Code c : hand)
    if (FishCard* card = deck.Find(c)) card->ToggleMarker();
  marked = !marked;
}
