/*
 * Gives the card actors, the seats' players and the hints switch their behaviour on screen. A
 * player works as a cursor: its next spot starts at the seat's hand origin and steps along the
 * fan, and each card is placed at the spot reached so far. A selected card carries an overlay that
 * is a separate view, so it has to be moved, raised and hidden along with the card. Left presses
 * on cards and left clicks on the switch are claimed here and handed to the table.
 */
#include "games/family/oldmaid/OldMaidCards.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;

namespace {

constexpr int32_t kMirrored = 4;
constexpr int32_t kFanRightStep = 16, kFanDownStep = 12;
// The bottom hand lies over the person's own portrait; its cards are drawn
// above the seated figures (priorities 110-112) so he sees them whole.
constexpr int32_t kBottomLift = 110;
// Seats 0 and 2 fan their hands to the right, seats 1 and 3 downward; the columns follow the
// fields of OldMaidSeatLayout in order.
constexpr OldMaidSeatLayout kLayouts[kSeats] = {
    {245, 325, 0, 185, 300, 1, 260, 200, 340, 200},
    {10, 155, 0, 110, 125, 0, 200, 125, 200, 215},
    {165, 10, 0, 240, 15, 1, 260, 125, 340, 125},
    {530, 155, kMirrored, 472, 125, 0, 415, 125, 415, 215},
};
constexpr int32_t kCharacterNumbers[kSeats] = {100, 102, 102, 102};

}  // namespace

// --- Cards -------------------------------------------------------------------------

OldMaidCard::OldMaidCard(oldmaid::Code code) {
  SetRank(RankOf(code));
  SetSuit(SuitOf(code));
}

OldMaidCard::~OldMaidCard() { DeleteOwned(overlay); }

void OldMaidCard::Init() {
  PavixCard::Init();
  // A repeated Init stops here, so the overlay is made only once.
  if (overlay) return;
  MakeOwned(overlay);
  overlay->SetView(kOverlayView);
  overlay->SetCel(0);
  overlay->SetPlane(GetPlane());
  overlay->Init();
  overlay->Hide();
}

// An ace has rank 14 in the card codes but is asked for as 1 from the face set; the other ranks
// pass unchanged.
void OldMaidCard::InitViews() {
  if (Code() == kTroll)
    SetFaceView(kTrollFace);
  else
    SetFaceView(CardFaceView(CurrentCardFaceSet(), GetRank() == 14 ? 1 : GetRank(), GetSuit()));
  SetBackView(CurrentCardBack());
}

int32_t OldMaidCard::HandleEvent(kivEvent& event) {
  if (event.claimed || event.type != kivEvent::kMouseDown || !HitTestEvent(event)) return 0;
  // Claiming comes before the button test, so a right press is used up too, without reaching the
  // table.
  event.claimed = 1;
  if (!(event.modifiers & kivEvent::kLeftButton)) return 1;
  if (OldMaidTable* table = TheOldMaidTable()) table->CardClicked(*this);
  return 1;
}

// The overlay would otherwise stay on the table without its card. The selected flag is left as it
// was.
void OldMaidCard::Hide() {
  PavixCard::Hide();
  if (overlay) overlay->Hide();
}

void OldMaidCard::SetSelected(bool on) {
  selected = on;
  if (!overlay) return;
  if (on && IsShown()) {
    // Cards of a hand lie two priorities apart, which leaves room for the overlay between its card
    // and the next: card 16, overlay 17, next card 18.
    overlay->SetPriority(GetPriority() + 1);
    overlay->SetPosition(GetX(), GetY());
    overlay->Show();
  } else {
    overlay->Hide();
  }
}

void OldMaidCard::FadeOut(kivScript* caller) { SetCycle(new OldMaidFadeCycle(caller)); }

void OldMaidFadeCycle::Init(kivProp* cycleProp) {
  kivCycle::Init(cycleProp);
  if (prop) prop->SetOpacity(255);
}

void OldMaidFadeCycle::DoFrame() {
  if (!prop || !active) return;
  ++count;
  // The first frame sets 245 and the 25th sets 5. On the 26th the product is 260, so the card is
  // hidden and the cycle ends.
  if (10 * count < 256) {
    prop->SetOpacity(static_cast<uint8_t>(255 - 10 * count));
    return;
  }
  prop->Hide();
  ReachedEnd();
}

// --- Players -----------------------------------------------------------------------

const OldMaidSeatLayout& OldMaidSeatLayoutOf(int32_t seat) { return kLayouts[seat & 3]; }

OldMaidPlayer::OldMaidPlayer(int32_t s) : seat(s) { ResetNextSpot(); }

OldMaidPlayer::~OldMaidPlayer() {
  for (kivView*& v : lossMarkers) DeleteOwned(v);
  delete character;
  character = nullptr;
}

bool OldMaidPlayer::IsPerson() const { return character && character->IsPerson(); }

void OldMaidPlayer::MakeCharacter() {
  const OldMaidSeatLayout& at = OldMaidSeatLayoutOf(seat);
  // A second call makes only what is still missing, here and in the loop below.
  if (!character) {
    character = new BoardCharacter(at.characterX, at.characterY, seat, kCharacterNumbers[seat],
                                   at.layoutFlags, true, nullptr);
    if (character) character->Show();
  }
  for (size_t k = 0; k < lossMarkers.size(); ++k) {
    if (lossMarkers[k]) continue;
    MakeOwned(lossMarkers[k]);
    lossMarkers[k]->SetView(kLossMarkerView);
    lossMarkers[k]->Init();
    lossMarkers[k]->SetPriority(kLossMarkerPriority);
    // For seat 1, with its character at 10, 155, the markers stand at 17, 214 and 79, 214.
    lossMarkers[k]->SetPosition(at.characterX + 7 + 62 * static_cast<int32_t>(k), at.characterY + 59);
    lossMarkers[k]->Hide();
  }
}

void OldMaidPlayer::ShowLossMarkers(int32_t losses) {
  for (size_t k = 0; k < lossMarkers.size(); ++k) {
    if (!lossMarkers[k]) continue;
    if (static_cast<int32_t>(k) < losses)
      lossMarkers[k]->Show();
    else
      lossMarkers[k]->Hide();
  }
}

void OldMaidPlayer::ResetNextSpot() {
  nextX = OldMaidSeatLayoutOf(seat).handX;
  nextY = OldMaidSeatLayoutOf(seat).handY;
}

void OldMaidPlayer::StepNextSpot() {
  if (OldMaidSeatLayoutOf(seat).fan == 1)
    nextX += kFanRightStep;
  else
    nextY += kFanDownStep;
}

// Undoes one StepNextSpot, so both must use the same axis and step for a seat.
void OldMaidPlayer::StepNextSpotBack() {
  if (OldMaidSeatLayoutOf(seat).fan == 1)
    nextX -= kFanRightStep;
  else
    nextY -= kFanDownStep;
}

int32_t OldMaidPlayer::BasePriority() const { return seat == 0 ? 10 + kBottomLift : 10; }

// Uses the current next spot and does not advance it; LayOut steps after each card. Card 2 of seat
// 0 lands at x 185 + 32 = 217 with priority 120 + 4 = 124.
void OldMaidPlayer::PlaceCard(OldMaidCard& card, int32_t index, bool faceUp) {
  // A motion left on the card could carry it away from the spot set next.
  card.SetMotion(nullptr);
  card.SetPosition(nextX, nextY);
  card.SetPriority(BasePriority() + 2 * index);
  if (faceUp)
    card.ShowFace();
  else
    card.ShowBack();
  // Selecting again brings the overlay to the card's new position and priority, so this has to
  // come after both are set.
  if (card.IsSelected()) card.SetSelected(true);
}

// --- The hints switch --------------------------------------------------------------

int32_t OldMaidFlashSwitch::HandleEvent(kivEvent& event) {
  if (!IsShown()) return 0;
  const bool over = HitTestEvent(event) != 0;
  if (event.type == kivEvent::kMouseDown && over && !event.claimed) {
    // Remembers which button began the press, 1 for left and 2 for any other, because the release
    // is judged by it.
    pressed = (event.modifiers & kivEvent::kLeftButton) ? 1 : 2;
    event.claimed = 1;
    return 1;
  }
  if (event.type == kivEvent::kMouseUp && pressed) {
    const bool left = pressed == 1;
    pressed = 0;
    // A release that ends a press is claimed even off the switch, but the hints change only if the
    // press was a left one and the pointer is still over it.
    event.claimed = 1;
    if (left && over)
      if (OldMaidTable* table = TheOldMaidTable()) table->SwitchHints();
    return 1;
  }
  return 0;
}
