/*
 * Turns the plain seat state into pictures. A shared set holds one actor per card code, and a seat
 * only borrows the actors of the cards it holds, moving them into its own fan. A seat's
 * coordinates are worked out once in its constructor; after that Show derives texts, marker and
 * cards from the state alone, so it can be called again after any change.
 */
#include "games/poker/PokerTableView.h"

#include <string>
#include <utility>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/poker/PokerRules.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"

using namespace poker;

namespace {

constexpr int32_t kTextFont = 2;
constexpr int32_t kCentred = 48;
constexpr int32_t kTextHeight = 20;
constexpr int32_t kCardStep = 13;
constexpr int32_t kCardWidth = 71;
// The card pictures' width, and the room left between the person's fan
// and his portrait.
constexpr int32_t kFaceWidth = 54, kPortraitGap = 4;

struct SeatPlace {
  int32_t x, y;
  bool right;
};
// Indexed by seat + 1, so seats -1 to 7 are the valid range: the person's seat 5 takes entry 6, at
// 321, 290 on the right-hand side.
constexpr SeatPlace kPlaces[9] = {
    {119, 268, false},  // -1: the table's own player, never shown
    {14, 10, false},   {218, 10, false},  {530, 10, true},  {530, 150, true},
    {530, 290, true},  {321, 290, true},  {14, 290, false}, {14, 150, false},
};

// The text starts empty and hidden until PokerPlayer::Show fills it. The caller owns it.
kivText* MakeText(int32_t x, int32_t y, int32_t w, int32_t priority) {
  auto* t = new kivText();
  t->SetFont(kTextFont);
  t->SetJustify(kCentred);
  t->SetPosition(x, y);
  t->SetWidth(w);
  t->SetHeight(kTextHeight);
  t->SetPriority(priority);
  t->Init();
  t->SetText("");
  t->Hide();
  return t;
}

kivView* MakeView(int32_t view, int32_t x, int32_t y, int32_t priority) {
  auto* v = new kivView();
  v->SetView(view);
  v->SetPosition(x, y);
  v->SetPriority(priority);
  v->Init();
  v->Hide();
  return v;
}

}  // namespace

// --- Cards ---

int32_t PokerCardActor::FaceView(int32_t faceSet, CardCode code) {
  const CardRank r = RankOf(code);
  // The face views put the ace first, so it moves to offset 0 and the other ranks shift up by one.
  // Rank value 3 in hearts gives faceSet + 4 + 13 * 3 = faceSet + 43.
  const int32_t offset = r == kAce ? 0 : r + 1;
  int32_t block = 0;
  switch (SuitOf(code)) {
    case kClubs:
      block = 1;
      break;
    case kDiamonds:
      block = 2;
      break;
    case kHearts:
      block = 3;
      break;
    default:
      block = 0;
      break;
  }
  return faceSet + offset + 13 * block;
}

void PokerCardActor::ShowFace() {
  SetView(FaceView(CurrentCardFaceSet(), code));
  SetCel(0);
  Show();
  faceUp = 1;
}

void PokerCardActor::ShowBack() {
  SetView(CurrentCardBack());
  SetCel(0);
  Show();
  faceUp = 0;
}

PokerCardPictures::PokerCardPictures() {
  for (int32_t i = 0; i < kDeckSize; ++i) {
    // Index and code convert both ways, and Of relies on it: index 30 is rank value 30 % 13 = 4 in
    // suit 0x10 * 3 = 0x30, and Of turns that back into (3 - 1) * 13 + 4 = 30. Change the two
    // together.
    const CardCode code = MakeCode(static_cast<CardRank>(i % 13), static_cast<CardSuit>(0x10 * (1 + i / 13)));
    auto* a = new PokerCardActor(code);
    if (!a) continue;
    a->SetView(CurrentCardBack());
    a->Init();
    a->Hide();
    actors[i] = a;
  }
}

PokerCardPictures::~PokerCardPictures() {
  // Each slot is emptied before its actor is deleted, so the array never points at a deleted
  // actor.
  for (PokerCardActor*& a : actors) delete std::exchange(a, nullptr);
}

PokerCardActor* PokerCardPictures::Of(CardCode code) const {
  // Must come before the index is computed: an invalid code could point outside the array. Callers
  // have to expect null.
  if (!IsValidCode(code)) return nullptr;
  return actors[(SuitOf(code) / 0x10 - 1) * 13 + RankOf(code)];
}

// --- Seats ---

const char* PokerActionText(int32_t code) {
  switch (code) {
    case kTextOpen:
      return "Open :";
    case kTextRaise:
      return "Raise :";
    case kTextCall:
      return "Call";
    case kTextFold:
      return "Fold";
    case kTextCheck:
      return "Check";
    case kTextAllIn:
      return "All-In";
    case kTextThinking:
      return "Thinking...";
    case kTextStandPat:
      return "Stand Pat";
    case 101:
      return "Draw 1";
    case 102:
      return "Draw 2";
    case 103:
      return "Draw 3";
    case 104:
      return "Draw 4";
    case 105:
      return "Draw 5";
    default:
      return "";
  }
}

PokerPlayer::PokerPlayer(int32_t seatIndex, int32_t characterNumber) : seat(seatIndex) {
  const SeatPlace& p = kPlaces[seat + 1];
  seatX = p.x;
  seatY = p.y;
  // This flag is handed to the figure and also read by IsRightSide, so it has to be set before the
  // figure and the texts are made.
  if (p.right) layoutFlags |= 4;
  figure = new BoardCharacter(seatX, seatY, seat, characterNumber, layoutFlags, true, nullptr);
  // Stands in for the plate's position when the figure has no plaque; the fan, label and marker
  // are all placed relative to px and py.
  int32_t px = seatX + 1, py = seatY + 84;
  if (figure && figure->GetPlaque()) px = figure->GetPlaque()->GetX(), py = figure->GetPlaque()->GetY();
  // A right-hand seat's fan of five ends over the edge of its figure (the
  // figures here are as wide as their plates), clear of the next seat's.
  if (p.right) {
    // A full fan is 71 + 13 * 4 = 123 wide, so it starts at px - 103 and ends at px + 20.
    cardX = px + 20 - (kCardWidth + kCardStep * (kHandCards - 1)), cardY = py - 79, labelX = px - 89, labelY = py + 6, markerX = px - 5, markerY = py - 5;
  } else {
    cardX = px + 86, cardY = py - 79, labelX = px + 102, labelY = py + 6, markerX = px + 90, markerY = py - 5;
  }
  // The person's portrait is a picture in a frame, drawn over the cards:
  // his open fan ends just left of it, so the last card shows whole.
  if (seat == poker::kPersonSeat) cardX = seatX - kPortraitGap - (kFaceWidth + kCardStep * (kHandCards - 1));
  // Seat -1 keeps null text pointers; Show turns back before using them, and HideSeat tests each
  // one.
  if (seat >= 0) MakeTexts();
}

PokerPlayer::~PokerPlayer() {
  kivFeature* features[] = {bankrollText, actionText, amountText, handNameText, statusPlate, seatMarker};
  for (kivFeature* f : features) delete f;
  delete figure;
}

void PokerPlayer::MakeTexts() {
  const int32_t plateY = seatY + 84;
  // The bankroll goes one priority above the plate so that it isn't covered; 110 stands in when
  // there is no plaque.
  const int32_t platePriority = figure && figure->GetPlaque() ? figure->GetPlaque()->GetPriority() : 110;
  bankrollText = MakeText(seatX + 2, plateY + 21, 96, platePriority + 1);
  handNameText = MakeText(labelX, labelY - 4, 94, 401);
  seatMarker = MakeView(kMarkerView, markerX, markerY, 500);
  statusPlate = MakeView(IsRightSide() ? kStatusPlateRight : kStatusPlateLeft,
                         IsRightSide() ? labelX - 5 : labelX, labelY - 6, 400);
  actionText = MakeText(labelX, labelY - 4, 83, 401);
  amountText = MakeText(labelX, labelY + 15, 80, 401);
}

void PokerPlayer::HideSeat() {
  if (figure) figure->Hide(true);
  kivFeature* features[] = {bankrollText, actionText, amountText, handNameText, statusPlate, seatMarker};
  for (kivFeature* f : features)
    if (f) f->Hide();
}

void PokerPlayer::Show(const PokerSeat& s, const PokerTable& t, PokerCardPictures& cards,
                       CardCode flying) {
  // An empty seat returns before PlaceCards, so no card actor is touched here.
  if (!s.IsSeated() || seat < 0) {
    HideSeat();
    return;
  }
  if (figure && !figure->IsFigureShown()) figure->Show();
  bankrollText->SetText(MoneyText(s.bankroll).c_str());
  bankrollText->Show();
  statusPlate->Show();
  if (s.show.handName) {
    actionText->Hide();
    amountText->Hide();
    // The name is evaluated from the seat's cards at each redraw, not stored, so it follows any
    // change in the hand.
    handNameText->SetText(PokerHandName(s.HandCards().Evaluate()));
    handNameText->Show();
  } else {
    handNameText->Hide();
    if (s.show.action != kTextNone) {
      actionText->SetText(PokerActionText(s.show.action));
      const bool amount = s.show.action == kTextOpen || s.show.action == kTextRaise;
      // The temporary string behind c_str() lives only to the end of this statement, so it can't
      // be split into a pointer and a later SetText. Actions other than open and raise show an
      // empty second line.
      amountText->SetText(amount ? MoneyText(s.show.amount).c_str() : "");
      actionText->Show();
      amountText->Show();
    } else {
      actionText->Hide();
      amountText->Hide();
    }
  }
  if (s.show.marker) seatMarker->Show();
  else seatMarker->Hide();
  (void)t;
  PlaceCards(s, cards, flying);
}

void PokerPlayer::PlaceCards(const PokerSeat& s, PokerCardPictures& cards, CardCode flying) {
  const int32_t n = static_cast<int32_t>(s.cards.size());
  for (int32_t i = 0; i < n; ++i) {
    PokerCardActor* a = cards.Of(s.cards[i]);
    // The flying card's actor keeps its position, side and priority. Its index still counts, so
    // the other cards leave its place in the fan open.
    if (!a || s.cards[i] == flying) continue;
    if (!s.show.cardsShown) {
      a->Hide();
      continue;
    }
    a->SetPosition(cardX + kCardStep * i, cardY);
    if (s.show.faceUp) {
      // The view is set only when the card turns over or reappears. A card already lying face up
      // keeps its old view here even if the face set has changed.
      if (!a->IsFaceUp() || !a->IsShown()) a->ShowFace();
      // Later cards overlap earlier ones: a hand of five gets 99 to 103, and the last card has 103
      // whatever the hand's size. Face-down hands work the same way from 12 downwards.
      a->SetPriority(i - n + 104);
    } else {
      if (a->IsFaceUp() || !a->IsShown()) a->ShowBack();
      a->SetPriority(i - n + 13);
    }
  }
}
