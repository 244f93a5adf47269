/*
 * Draws a four-seat card table and moves its cards, while the derived game supplies the hands, the
 * rank order and whose cards show. PlaceSeat copies a side's geometry into the seat's view, and
 * laying out and dealing work from that copy. MakeSeat and MakeDeck have to run before there is
 * anything to see, though the drawing methods put up with a character or actor that is absent.
 * Methods that move a card take the script waiting for it, and wake that script themselves when no
 * flight will do so.
 */
#include "games/tricks/TrickTable.h"

#include <cstdlib>
#include <utility>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/table/TableNetwork.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"
#include "shell/players/Plyr.h"

namespace {

constexpr int32_t kFullHand = trick::kRanksPerSuit;
constexpr int32_t kSideCentring = 5;
constexpr int32_t kBottomCentring = 9;
constexpr int32_t kLabelHeight = TrickTable::kLabelHeight;
constexpr int32_t kAreaWidth = 640;
constexpr int32_t kCentred = 48;

void Step(int32_t fan, int32_t& x, int32_t& y, int32_t direction) {
  if (fan == Hand::kFanDown) y += direction * Hand::kFanStepDown;
  if (fan == Hand::kFanRight) x += direction * Hand::kFanStepRight;
}

// Reads the plate's present position, so it must run after the character has moved. A label 124
// wide under a plate 100 wide starts (100 - 124) / 2 = -12, that is 12 pixels left of the plate.
void PlaceLabel(kivText* label, BoardCharacter* character, const TrickTable::LabelStyle& style,
                int32_t side) {
  Plaque* plaque = character ? character->GetPlaque() : nullptr;
  if (!label || !plaque) return;
  const int32_t y = plaque->GetY() + style.offsetY;
  if (side == trick::kLeft || side == trick::kRight) {
    constexpr int32_t kWidth = TrickTable::kSideLabelWidth, kMargin = TrickTable::kFeltMargin;
    label->SetWidth(kWidth);
    label->SetHeight(2 * kLabelHeight);
    // The left box starts at x 28 and the right one at 640 - 28 - 80 = 532; only y follows the
    // plate.
    label->SetPosition(side == trick::kLeft ? kMargin : kAreaWidth - kMargin - kWidth, y);
    return;
  }
  label->SetWidth(style.width);
  label->SetHeight(kLabelHeight);
  label->SetPosition(plaque->GetX() + (plaque->GetWidth() - style.width) / 2, y);
}

}  // namespace

TrickTable::TrickTable() = default;

TrickTable::~TrickTable() {
  DeleteOwned(waitText);
  DeleteOwned(waitPicture);
  for (SeatView& v : seatViews) {
    DeleteOwned(v.label);
    delete v.character;
    v.character = nullptr;
  }
  deck.reset();
}

// --- What every table reads of the program -----------------------------------------

Game* TrickTable::Shell() { return TheGame(); }

int32_t TrickTable::Speed(int32_t kind) { return Shell() ? Shell()->GetSpeedValue(kind) : 0; }

// The fallback is static, so successive calls go on with one sequence instead of starting it
// afresh.
Random& TrickTable::AppRandom() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

void TrickTable::Arm(kivScript* script, int32_t state, int32_t ticks) {
  if (!script) return;
  script->SetNextState(state);
  script->SetTicks(ticks);
}

bool TrickTable::ReadGameBlock(int32_t gameBlock, uint8_t* block, size_t size) {
  Game* shell = Shell();
  if (!shell) return false;
  GetProfileGameBlock(gameBlock, shell->profile, block, size);
  return true;
}

// With no sound to wait for, the script's ticks go to 0; a script paused until the sound ends
// would otherwise stay paused.
void TrickTable::PlayTableSound(int32_t number, kivScript* wake) {
  BoardRoom* room = CurrentBoardRoom();
  if (room && room->sound)
    room->sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

// --- The deck ----------------------------------------------------------------------

void TrickTable::MakeDeck(const TrickDeck::CardMaker& make, const CardList& order) {
  if (!deck) deck = std::make_unique<TrickDeck>(make, order);
}

TrickCard* TrickTable::ActorOf(Card card) const { return deck ? deck->Find(card) : nullptr; }

void TrickTable::RedrawBacks() {
  if (!deck) return;
  deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && !c.IsFaceUp()) c.ShowBack();
  });
}

void TrickTable::RedrawFaces() {
  if (!deck) return;
  deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && c.IsFaceUp()) c.ShowFace();
  });
}

// --- Seats -------------------------------------------------------------------------

void TrickTable::MakeSeat(int32_t seat, int32_t characterNumber, const char* name,
                          const char* labelText, int32_t labelPriority, const LabelStyle& style) {
  SeatView& v = View(seat);
  const trick::SeatGeometry& g = SideGeometry(v.side);
  if (!v.character) {
    const int32_t flags = g.mirrored ? kLayoutMirrored : 0;
    v.character = characterNumber == kNextPlayerSeat
                      ? BoardCharacter::CreateForNextPlayer(g.characterX, g.characterY, flags, name)
                      : new BoardCharacter(g.characterX, g.characterY, 0, characterNumber, flags,
                                           name == nullptr, name);
    if (v.character) v.character->Show();
  }
  // The label's place depends on the plate, so without a character no label is made.
  if (!v.label && v.character) {
    v.labelStyle = style;
    MakeOwned(v.label);
    v.label->SetFont(kLabelFont);
    v.label->SetWidth(style.width);
    v.label->SetHeight(kLabelHeight);
    v.label->SetJustify(kCentred);
    v.label->SetText(labelText);
    v.label->Init();
    v.label->SetPriority(labelPriority);
    // For a side seat this replaces the width and height set above with the two-line box.
    PlaceLabel(v.label, v.character, v.labelStyle, v.side);
    v.label->Show();
  }
}

void TrickTable::PlaceSeat(int32_t seat, int32_t side) {
  SeatView& v = View(seat);
  // The view takes its new geometry first because LayOutHand below reads the side, origin and fan
  // from it. nextX and nextY keep their old values, so ResetNextSpot has to follow before cards
  // are dealt to the new place.
  v.side = side;
  const trick::SeatGeometry& g = SideGeometry(side);
  v.trickX = g.trickX;
  v.trickY = g.trickY;
  v.originX = g.handX;
  v.originY = g.handY;
  v.fan = g.fan;
  if (BoardCharacter* c = v.character) {
    if (g.mirrored)
      c->SetMirrored();
    else
      c->ClearMirrored();
    c->SetPosition(g.characterX, g.characterY);
    const int32_t number = c->GetCharacterNumber();
    if (number >= 0 && number < kComputerCharacters) c->SetCharacter(number, true);
    c->Show();
    PlaceLabel(v.label, c, v.labelStyle, side);
  }
  LayOutHand(seat, 0);
  // In a network game the seat's chat lines show in a balloon beside it.
  if (TableNetwork* net = TableNetworkSession())
    net->PlaceChatBalloon(seat, g.balloonX, g.balloonY, g.balloonStyle);
}

void TrickTable::OpenSetupDialog(const std::array<TrickSetupDialog::Seat, trick::kSeatCount>& seats,
                                 int32_t skill, Random& random,
                                 TrickSetupDialog::StartHandler start,
                                 const TrickSetupDialog::Look& look,
                                 TrickSetupDialog::Choice choice) {
  if (setupDialog) return;
  auto* dialog =
      new TrickSetupDialog(seats, skill, random, std::move(start), look, std::move(choice));
  if (!dialog) return;
  setupDialog = dialog;
  dialog->Build();
  dialog->ShowAll();
}

void TrickTable::CloseSetupDialog() {
  // The member is cleared before Dispose runs, so a second call finds no dialog and does nothing.
  if (TrickSetupDialog* open = std::exchange(setupDialog, nullptr)) open->Dispose();
}

void TrickTable::SeatComputer(int32_t seat, int32_t character) {
  BoardCharacter* c = Character(seat);
  if (!c || character < 0 || character >= kComputerCharacters) return;
  c->SetCharacter(character, false);
  c->Show();
}

std::string TrickTable::NameOf(int32_t seat) const {
  const BoardCharacter* c = Character(seat);
  return c ? c->GetName() : std::string();
}

void TrickTable::MakeWaitNotice(int32_t textHeight) {
  constexpr int32_t kWaitPicture = 25086, kWaitPriority = 1000;
  MakeOwned(waitPicture);
  waitPicture->SetView(kWaitPicture);
  waitPicture->Init();
  waitPicture->SetPriority(kWaitPriority);
  waitPicture->CenterInPlane();
  waitPicture->Hide();
  MakeOwned(waitText);
  waitText->SetFont(2);
  waitText->SetWidth(350);
  waitText->SetHeight(textHeight);
  waitText->SetJustify(kCentred);
  waitText->SetText("Waiting for master to start game...");
  waitText->Init();
  waitText->SetPriority(kWaitPriority + 1);
  waitText->CenterInPlane();
  waitText->Hide();
}

void TrickTable::ShowWaitNotice(const std::string& acting) {
  if (!waitText) return;
  const std::string text = "Waiting for " + acting + " to start game...";
  waitText->SetText(text.c_str());
  waitText->Show();
  if (waitPicture) waitPicture->Show();
}

void TrickTable::HideWaitNotice() {
  if (waitText) waitText->Hide();
  if (waitPicture) waitPicture->Hide();
}

void TrickTable::SetLabel(int32_t seat, const std::string& text) {
  if (kivText* label = View(seat).label) label->SetText(text.c_str());
}

// --- Hands -------------------------------------------------------------------------

void TrickTable::LayOutHand(int32_t seat, int32_t full) {
  SeatView& v = View(seat);
  const CardList& hand = HandOf(seat);
  const int32_t n = hand.Size();
  int32_t x = v.originX, y = v.originY;
  // Only the full layout centres: ten cards are three short, so a side hand starts 3 * 5 = 15
  // pixels lower and the bottom hand 3 * 9 = 27 further right. The top hand is not shifted.
  if (full) {
    const int32_t shortBy = kFullHand - n;
    if (v.side == trick::kLeft || v.side == trick::kRight) y += shortBy * kSideCentring;
    if (v.side == trick::kBottom) x += shortBy * kBottomCentring;
  }
  const bool ascending = IsAscending();
  const bool faces = ShowsFaces(seat);
  const int32_t base = v.side == trick::kBottom ? kBottomHandPriority : 0;
  for (int32_t k = 0; k < n; ++k) {
    // In either order the k-th card placed gets priority base + k + 1, since n - i equals k + 1
    // when i runs down from n - 1. Each card therefore overlaps the one before it. Thirteen cards
    // at the bottom take 121 to 133.
    const int32_t i = ascending ? k : n - 1 - k;
    TrickCard* card = ActorOf(hand.At(i));
    // A card without an actor takes no step, so the fan closes up over it.
    if (!card) continue;
    card->SetPosition(x, y);
    card->SetPriority(base + (ascending ? i + 1 : n - i));
    Step(v.fan, x, y, 1);
    // With `full` 0 a card keeps the side it shows; only its place and priority change.
    if (!full) continue;
    if (faces)
      card->ShowFace();
    else
      card->ShowBack();
  }
}

void TrickTable::LayOutAll(int32_t full) {
  for (int32_t seat = 0; seat < trick::kSeatCount; ++seat) LayOutHand(seat, full);
}

void TrickTable::StopCards() {
  if (deck) deck->ForEach([](TrickCard& c) { c.SetMotion(nullptr); });
}

// Has to run before each deal, since DealCardTo only steps the spot onwards.
void TrickTable::ResetNextSpot(int32_t seat) {
  SeatView& v = View(seat);
  v.nextX = v.originX;
  v.nextY = v.originY;
}

// --- Moving cards ------------------------------------------------------------------

bool TrickTable::SoundsDealTo(int32_t seat) const {
  const BoardCharacter* c = View(seat).character;
  return c && c->IsLocalUser();
}

void TrickTable::DealCardTo(Card card, int32_t dealer, int32_t receiver, kivScript* script,
                            bool animate) {
  TrickCard* actor = ActorOf(card);
  SeatView& to = View(receiver);
  if (!actor) {
    // No actor means no flight to end, so the script is woken here, and the receiver's spot does
    // not step.
    if (script) script->SetTicks(0);
    return;
  }
  actor->seat = receiver;
  if (BoardCharacter* from = View(dealer).character)
    actor->SetPosition(from->GetPlaqueAnchorX(), from->GetPlaqueAnchorY());
  if (ShowsFaces(receiver))
    actor->ShowFace();
  else
    actor->ShowBack();
  if (SoundsDealTo(receiver))
    if (BoardRoom* room = CurrentBoardRoom(); room && room->sound) room->sound->Play(kDealSound);
  // The spot is read before it steps, so the first card lands on the origin and the third two
  // steps along.
  const int32_t x = to.nextX, y = to.nextY;
  Step(to.fan, to.nextX, to.nextY, 1);
  actor->MoveCardTo(x, y, script, animate ? 1 : 0);
}

void TrickTable::SendToTrickPlace(Card card, int32_t seat, kivScript* caller, int32_t ticks) {
  TrickCard* actor = ActorOf(card);
  if (!actor) {
    if (caller) caller->SetTicks(0);
    return;
  }
  const SeatView& v = View(seat);
  // Face and priority are set before the move, so the card travels face up and above the side and
  // top hands, whose priorities start at 1.
  actor->ShowFace();
  actor->SetPriority(kPlayedPriority);
  actor->MoveCardTo(v.trickX, v.trickY, caller, ticks);
}

void TrickTable::GatherTo(const CardList& table, const int32_t (&seatOf)[trick::kSeatCount],
                          int32_t winner, kivScript* caller, int32_t ticks, int32_t waking) {
  // `seatOf[k]` must be the seat that played `table.At(k)`, so the list may hold four cards at
  // most. Without a character for the winner the cards go to that seat's trick place.
  BoardCharacter* target = Character(winner);
  const int32_t x = target ? target->GetX() : View(winner).trickX;
  const int32_t y = target ? target->GetY() : View(winner).trickY;
  // Opposite sides differ by two: a winner on the right, 3, gives (3 + 2) % 4 = 1, the left.
  const int32_t across = (View(winner).side + 2) % trick::kSides;
  bool woken = false;
  for (int32_t k = 0; k < table.Size(); ++k) {
    TrickCard* actor = ActorOf(table.At(k));
    if (!actor) continue;
    const bool wakes = ticks > 0 && (waking >= 0 ? k == waking : View(seatOf[k]).side == across);
    woken = woken || wakes;
    actor->MoveCardTo(x, y, wakes ? caller : nullptr, ticks);
  }
  // Covers 0 ticks, an empty list and a waking card that is absent or has no actor; without it the
  // caller would wait for a flight that never began.
  if (!woken && caller) caller->SetTicks(0);
}
