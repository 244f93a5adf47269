/*
 * Builds and runs the controls through which the person bids, names trump, lays down melds and
 * answers the dix question, and draws the team scores. A PinRoleButton carries a role number and a
 * handler; a click passes the button's plane and role to the handler, which casts the plane to its
 * dialog and calls Click, Choose or Answer. These pass the decision to PinochleGame. The bid and
 * trump dialogs are disposed of once answered, while the meld and dix panels are made hidden and
 * then shown and hidden as needed.
 */
#include "games/tricks/pinochle/PinochleControls.h"

#include <cstdio>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "platform/Types.h"

using namespace pinochle;

namespace {

constexpr int32_t kButtonView = 25009;
constexpr int32_t kTitleFont = 2;
constexpr uint8_t kEnter = 13;

// The button comes back hidden, so whoever opens the dialog must show it. The role is what the
// handler gets on a click, and it need not be the button's index in its dialog's array.
PinRoleButton* MakeButton(kivPlane* plane, int32_t role, PinRoleButton::Handler handler, const char* label,
                          int32_t view, int32_t x, int32_t y, int32_t priority) {
  auto* b = new PinRoleButton(role, handler);
  dialogs::PlaceButton(b, plane, view, label, 2, 3, 8, x, y, priority);
  b->Hide();
  return b;
}

void ShowAll(kivPlane& plane, std::initializer_list<kivFeature*> parts) {
  plane.Show();
  for (kivFeature* f : parts)
    if (f) f->Show();
}

// A marriage is the king and queen of one suit; FindCard gives a negative index when the seat
// lacks the card.
bool HoldsMarriage(const PinochleSeat& s, int32_t suit) {
  return FindCard(s, trick::kKing, suit) >= 0 && FindCard(s, trick::kQueen, suit) >= 0;
}

}  // namespace

void PinRoleButton::DoClick(int32_t) {
  // The state is reset before the handler runs, because the handler may dispose of the dialog this
  // button lies on. Nothing may touch the button after that call.
  SetState(kNormal);
  if (handler) handler(GetPlane(), role);
}

// --- Bidding -------------------------------------------------------------------------

PinBidDialog::PinBidDialog() : kivDialogBox(0, 1) {}

PinBidDialog::~PinBidDialog() {
  // Covers a dialog that goes away without an answer, so the game does not keep a pointer to it.
  // After an answer ForgetDialog has already been called once, so it must bear a second call.
  if (PinochleGame* game = ThePinochleGame()) game->ForgetDialog(this);
}

PinBidDialog* PinBidDialog::Open(PinochleGame& game) {
  auto* d = new PinBidDialog();
  if (!d) return nullptr;
  game.bidDialog = d;
  d->SetPicture(kPicture);
  d->SetDragBarHeight(25);
  d->Build(game);
  d->MoveTo(kX, kY);
  ShowAll(*d, {d->GetTitle(), d->label, d->value});
  for (PinRoleButton* b : d->buttons) {
    b->Enable();
    b->Show();
  }
  // The loop above enabled all the buttons, but the offer still stands at its starting value and
  // there is nothing to reset.
  d->buttons[kReset]->Disable();
  return d;
}

void PinBidDialog::Build(const PinochleGame& game) {
  const PinochleTable& t = game.table;
  high = t.highBid;
  // The first offer is the lowest step above the standing bid: with a high bid of 250 it is 260.
  // Reset returns to the same value.
  proposed = static_cast<int16_t>(high + 10);
  std::string title = "Bid:           ";
  if (t.IsPlayer(t.highBidder)) {
    char text[64];
    // Partner or opponent is judged from the seat whose turn it is, not from a fixed seat. With no
    // high bidder yet the title stays a bare "Bid:".
    std::snprintf(text, sizeof text, "%s bid is %d",
                  ArePartners(t, t.highBidder, t.current) ? "Partner's" : "Opponent's", t.highBid);
    title += text;
  }
  SetTitle(title.c_str(), kTitleFont);
  auto handler = [](kivPlane* plane, int32_t role) {
    if (auto* d = dynamic_cast<PinBidDialog*>(plane)) d->Click(role);
  };
  static constexpr const char* kLabels[4] = {"Add 10", "Reset", "Bid", "Pass"};
  static constexpr int32_t kAt[4][2] = {{10, 38}, {10, 80}, {90, 80}, {170, 80}};
  for (int32_t i = 0; i < 4; ++i)
    buttons[static_cast<size_t>(i)] = MakeButton(this, i, handler, kLabels[i], kButtonView, kAt[i][0], kAt[i][1], 3);
  buttons[kBid]->SetHotKey(kEnter);
  label = dialogs::MakeText(this, "Bid:", 2, 120, 43, 70, 15, 3);
  value = dialogs::MakeText(this, "", 3, 170, 43, 70, 15, 3);
  ShowValue();
}

void PinBidDialog::ShowValue() {
  char text[16];
  std::snprintf(text, sizeof text, "%hd", proposed);
  if (value) {
    value->SetText(text);
    value->Show();
  }
}

// Add 10 and Reset change the offer and return with the dialog still open, and so does a refused
// bid. Only an accepted bid or a pass gets beyond the switch and closes the dialog.
void PinBidDialog::Click(int32_t role) {
  PinochleGame* game = ThePinochleGame();
  if (!game) return;
  switch (role) {
    case kAdd10:
      buttons[kReset]->Enable();
      proposed = static_cast<int16_t>(proposed + 10);
      ShowValue();
      return;
    case kReset:
      buttons[kReset]->Disable();
      proposed = static_cast<int16_t>(high + 10);
      ShowValue();
      return;
    case kBid:
      // The offer starts above the high bid and grows by tens, so this test matters when int16_t
      // wraps: 32760 + 10 becomes -32766 and is turned down.
      if (proposed <= high) {
        ShowMessageBox("You must bid higher.", "Invalid Bid", plat::MB_OK);
        return;
      }
      // In the double pack game the winner may only name a suit in which he holds a marriage, as
      // PinTrumpDialog::Choose checks. A bidder without one could win and then find every suit
      // refused. Passing needs no marriage.
      if (game->table.gameType == kDoublePack) {
        const PinochleSeat& s = game->table.Seat(game->table.current);
        bool marriage = false;
        for (int32_t suit = 1; suit <= 4; ++suit) marriage = marriage || HoldsMarriage(s, suit);
        if (!marriage) {
          ShowMessageBox("Your hand must contain a marriage.", "Invalid Bid", plat::MB_OK);
          return;
        }
      }
      break;
    default: break;
  }
  // A bid of 0 tells the game that the person passed. The value is copied out of the dialog before
  // Dispose.
  const int16_t bid = role == kBid ? proposed : int16_t{0};
  Dispose();
  game->ForgetDialog(this);
  // Comes last, so the game has already let go of this dialog when it acts on the bid.
  game->PersonBids(bid);
}

// --- Trump ---------------------------------------------------------------------------

PinTrumpDialog::PinTrumpDialog() : kivDialogBox(0, 1) {}

PinTrumpDialog::~PinTrumpDialog() {
  if (PinochleGame* game = ThePinochleGame()) game->ForgetDialog(this);
}

PinTrumpDialog* PinTrumpDialog::Open(PinochleGame& game) {
  auto* d = new PinTrumpDialog();
  if (!d) return nullptr;
  game.trumpDialog = d;
  d->SetPicture(kPicture);
  d->SetDragBarHeight(25);
  d->SetTitle("Choose Trump", kTitleFont);
  auto handler = [](kivPlane* plane, int32_t role) {
    if (auto* t = dynamic_cast<PinTrumpDialog*>(plane)) t->Choose(role);
  };
  // By suit 1 diamonds, 2 clubs, 3 hearts, 4 spades.
  static constexpr int32_t kViews[4] = {27687, 27686, 27688, 27691};
  // The tables here and the key string run in suit order from index 0, while the role handed to
  // Choose is the suit number itself. Suit 3, hearts, thus takes view 27688, place (26, 156) and
  // the key h.
  static constexpr int32_t kAt[4][2] = {{26, 95}, {86, 156}, {26, 156}, {86, 95}};
  static constexpr const char* kKeys = "dchs";
  for (int32_t s = 1; s <= 4; ++s) {
    PinRoleButton* b = MakeButton(d, s, handler, "", kViews[s - 1], kAt[s - 1][0], kAt[s - 1][1], 3);
    b->SetHotKey(static_cast<uint8_t>(kKeys[s - 1]));
    d->buttons[static_cast<size_t>(s - 1)] = b;
  }
  d->prompt = dialogs::MakeText(d, "You won the bid, now select the trump suit.", 2, 15, 35, 150, 45, 3);
  d->MoveTo(kX, kY);
  ShowAll(*d, {d->GetTitle(), d->prompt});
  for (PinRoleButton* b : d->buttons) {
    b->Enable();
    b->Show();
  }
  return d;
}

void PinTrumpDialog::Choose(int32_t suit) {
  PinochleGame* game = ThePinochleGame();
  if (!game) return;
  const PinochleTable& t = game->table;
  // A refusal leaves the dialog open for another choice. The marriage is looked for in the high
  // bidder's hand, and IsPlayer is asked first so that Seat gets a valid number.
  if (t.gameType == kDoublePack && t.IsPlayer(t.highBidder) && !HoldsMarriage(t.Seat(t.highBidder), suit)) {
    ShowMessageBox("You must have a marriage in your trump suit.", "", plat::MB_OK);
    return;
  }
  Dispose();
  game->ForgetDialog(this);
  game->PersonNamesTrump(static_cast<int16_t>(suit));
}

// --- The meld panel ------------------------------------------------------------------

namespace {

// The tile's cel by meld kind.
constexpr int32_t kTileCel[12] = {12, 12, 12, 11, 10, 10, 10, 10, 9, 9, 8, 16};
// The suit mark's cel by suit 1-4.
constexpr int32_t kSuitCel[5] = {0, 1, 0, 2, 3};
// Entry 0 serves any suit number outside 1 to 4.
constexpr const char* kSuitNames[5] = {"No suit", "Diamonds", "Clubs", "Hearts", "Spades"};

}  // namespace

// Puts together a prefix and an ending chosen by the count, with the points from MeldValue. A
// count of 2 for a marriage in suit 3 reads "Double-Marriage in Hearts." followed by the points
// and one exclamation mark. A count outside 1 to 4 is treated as 1 for both the wording and the
// points, which keeps the table lookups in range.
std::string DescribeMeld(const MeldEntry& e) {
  if (e.kind == kNoMeld) return "Empty Meld";
  static constexpr const char* kPrefix[5] = {"", "", "Double-", "Triple-", "Quadruple-"};
  static constexpr const char* kEnding[5] = {".", ".", "!", "!!", "!!!"};
  const int32_t count = e.count >= 1 && e.count <= 4 ? e.count : 1;
  const char* suit = kSuitNames[e.suit >= 0 && e.suit <= 4 ? e.suit : 0];
  const int32_t points = MeldValue(e.kind, count);
  char text[128];
  switch (e.kind) {
    case kDix: std::snprintf(text, sizeof text, "%s9 of trump.  %d points%s", kPrefix[count], points, kEnding[count]); break;
    case kTradedDix:
      std::snprintf(text, sizeof text, "Traded %s9 of trump.  %d points%s", kPrefix[count], points, kEnding[count]);
      break;
    case kPinochleMeld:
      std::snprintf(text, sizeof text, "%sPinochle.  %d points%s", kPrefix[count], points, kEnding[count]);
      break;
    case kAcesAround:
    case kKingsAround:
    case kQueensAround:
    case kJacksAround: {
      static constexpr const char* kRanks[4] = {"Aces", "Kings", "Queens", "Jacks"};
      // Needs the four "around" kinds to be consecutive in the order aces, kings, queens, jacks.
      // ShowPlayerMeld relies on the same order for its marks.
      std::snprintf(text, sizeof text, "%s%s Around.  %d points%s", kPrefix[count], kRanks[e.kind - kAcesAround],
                    points, kEnding[count]);
      break;
    }
    case kMarriage:
      std::snprintf(text, sizeof text, "%sMarriage in %s.  %d points%s", kPrefix[count], suit, points, kEnding[count]);
      break;
    case kRoyalMarriage:
      std::snprintf(text, sizeof text, "Royal %sMarriage.  %d points%s", kPrefix[count], points, kEnding[count]);
      break;
    case kRun:
      std::snprintf(text, sizeof text, "%sRun in %s.  %d points%s", kPrefix[count], suit, points, kEnding[count]);
      break;
    case kReducedRun:
      std::snprintf(text, sizeof text, "%sReduced Run in %s.  %d points%s", kPrefix[count], suit, points,
                    kEnding[count]);
      break;
    default: return "Empty Meld";
  }
  return text;
}

PinMeldTile::~PinMeldTile() {
  // The marks lie on the panel's plane, but the tile owns them.
  DeleteOwned(suitMark);
  DeleteOwned(countMark);
}

// Returns 0 even after describing the meld, so the move remains open to other features. The tile
// passes only its entry index; the panel knows whose meld is shown.
int32_t PinMeldTile::HandleEvent(kivEvent& event) {
  if (event.type != kivEvent::kMouseMove || !IsShown()) return 0;
  if (auto* panel = dynamic_cast<PinMeldPanel*>(GetPlane()); panel && HitTestEvent(event)) panel->Describe(entry);
  return 0;
}

PinMeldPanel::PinMeldPanel() : kivDialogBox(0, 0) {}

PinMeldPanel::~PinMeldPanel() {
  if (PinochleGame* game = ThePinochleGame()) game->ForgetDialog(this);
}

PinMeldPanel* PinMeldPanel::Make(PinochleGame&) {
  auto* p = new PinMeldPanel();
  if (!p) return nullptr;
  p->SetPicture(kPicture);
  p->Build();
  p->MoveTo(kX, kY);
  p->HidePanel();
  return p;
}

void PinMeldPanel::Build() {
  for (int32_t i = 0; i < kTiles; ++i) {
    auto* tile = new PinMeldTile();
    tile->SetPlane(this);
    tile->SetView(kTileView);
    tile->SetCel(8);
    // Six tiles to a row, 48 pixels apart across and 28 down: tile 8 is in column 2 of row 1, at
    // (100, 32).
    tile->SetPosition(4 + 48 * (i % 6), 4 + 28 * (i / 6));
    tile->Init();
    tile->SetPriority(1001);
    tile->Hide();
    // Both marks sit exactly on the tile and differ only in priority: the tile has 1001, the suit
    // mark 1002 and the count mark 1003, so each is drawn over the one before.
    for (kivView** mark : {&tile->suitMark, &tile->countMark}) {
      MakeOwned(*mark);
      (*mark)->SetPlane(this);
      (*mark)->SetView(kTileView);
      (*mark)->SetCel(0);
      (*mark)->SetPosition(tile->GetX(), tile->GetY());
      (*mark)->Init();
      (*mark)->SetPriority(mark == &tile->suitMark ? 1002 : 1003);
      (*mark)->Hide();
    }
    tiles[static_cast<size_t>(i)] = tile;
  }
  auto handler = [](kivPlane* plane, int32_t role) {
    if (auto* p = dynamic_cast<PinMeldPanel*>(plane)) p->Click(role);
  };
  // Add shares its place with OK, and Done with the two-hand Done. The openers therefore hide all
  // the buttons before showing those that apply.
  buttons[kAdd] = MakeButton(this, kAdd, handler, "Add", kButtonView, 222, 93, 1001);
  buttons[kDone] = MakeButton(this, kDone, handler, "Done", kButtonView, 222, 118, 1001);
  buttons[kOk] = MakeButton(this, kOk, handler, "OK", kButtonView, 222, 93, 1001);
  buttons[kTwoHandDone] = MakeButton(this, kTwoHandDone, handler, "Done", kButtonView, 222, 118, 1001);
  buttons[kOk]->SetHotKey(kEnter);
  titleText = dialogs::MakeText(this, "", 2, 0, 60, GetWidth(), 25, 1001);
  titleText->SetJustify(kJustifyCenter | kJustifyMiddle);
  instruction = dialogs::MakeText(this, "", 22, 10, 108, 212, 35, 1001);
  instruction->SetLineHeight(12);
  scoreText = dialogs::MakeText(this, "", 4, 10, 87, 212, 25, 1001);
}

bool PinMeldPanel::IsReviewing() const {
  const PinochleGame* game = ThePinochleGame();
  return game && game->meldPhase == PinochleGame::kReview && IsShown();
}

void PinMeldPanel::OpenForEntry(int32_t player) {
  PinochleGame* game = ThePinochleGame();
  if (!game) return;
  const bool twoHand = game->table.gameType == kTwoHand;
  ShowAll(*this, {titleText, instruction, scoreText});
  for (PinRoleButton* b : buttons) b->Hide();
  for (int32_t role = 0; role < 4; ++role) {
    // Lets through only the two-hand Done in the two-hand game, and Add and Done in the others. OK
    // belongs to the review and is skipped in both.
    if ((role == kTwoHandDone) != twoHand || role == kOk) continue;
    buttons[static_cast<size_t>(role)]->Enable();
    buttons[static_cast<size_t>(role)]->Show();
  }
  instruction->SetText(twoHand ? "Meld:  Select a meld in your hand and click Done."
                               : "Meld:  Select a meld in your hand and click Add.  Point to tiles to see scores.");
  scoreText->SetText("");
  ShowPlayerMeld(player);
}

// Opening the review also moves the game into its review phase. From then on, pointing at a
// player's cards makes PinochleCard ask the game to switch to that player.
void PinMeldPanel::OpenReview(int32_t player) {
  ShowAll(*this, {titleText, instruction, scoreText});
  for (PinRoleButton* b : buttons) b->Hide();
  buttons[kOk]->Enable();
  buttons[kOk]->Show();
  instruction->SetText("Review:  Point to players' cards to see their melds.  Point to tiles to see scores.");
  if (PinochleGame* game = ThePinochleGame()) {
    game->meldPhase = PinochleGame::kReview;
    game->reviewed = player;
  }
  ShowPlayerMeld(player);
}

// Tiles, marks and buttons are used without a null test, so Build must have run first, as it has
// in Make.
void PinMeldPanel::HidePanel() {
  Hide();
  for (PinRoleButton* b : buttons) b->Hide();
  for (PinMeldTile* t : tiles) {
    t->Hide();
    t->suitMark->Hide();
    t->countMark->Hide();
  }
  if (titleText) titleText->Hide();
  if (instruction) instruction->Hide();
  if (scoreText) {
    scoreText->SetText("");
    scoreText->Hide();
  }
  shownPlayer = -1;
  // With no entry described, HandleEvent has nothing to clear on later mouse moves.
  describedEntry = -1;
}

// Redraws the tiles and caption for one player; a number that is no player leaves the panel as it
// was. Tile i always stands for meld entry i, so an empty entry leaves a gap and the later tiles
// do not move up.
void PinMeldPanel::ShowPlayerMeld(int32_t player) {
  PinochleGame* game = ThePinochleGame();
  if (!game || !game->table.IsPlayer(player)) return;
  shownPlayer = player;
  const PinochleSeat& s = game->table.Seat(player);
  for (int32_t i = 0; i < kTiles; ++i) {
    PinMeldTile* t = tiles[static_cast<size_t>(i)];
    // Hidden before the entry is looked at, since the player shown earlier may have had more melds
    // or other marks.
    t->Hide();
    t->suitMark->Hide();
    t->countMark->Hide();
    if (i >= s.meld.count) continue;
    const MeldEntry& e = s.meld.entries[static_cast<size_t>(i)];
    // Also keeps the kind within kTileCel, which it indexes below.
    if (e.kind <= kNoMeld || e.kind > kLastMeldKind) continue;
    t->entry = i;
    t->SetCel(kTileCel[e.kind]);
    t->Show();
    // Stays -1 for a pinochle, which bears no suit mark. The "around" kinds use cels 4 to 7, so
    // queens get 4 + 2 = 6. A dix takes the table's trump suit, and the remaining kinds the suit
    // in their entry: hearts, suit 3, gives cel 2.
    int32_t suitCel = -1;
    if (e.kind >= kAcesAround && e.kind <= kJacksAround) suitCel = 4 + (e.kind - kAcesAround);
    else if (e.kind == kDix) suitCel = kSuitCel[game->table.trumpSuit >= 1 && game->table.trumpSuit <= 4 ? game->table.trumpSuit : 0];
    else if (e.kind != kPinochleMeld) suitCel = kSuitCel[e.suit >= 1 && e.suit <= 4 ? e.suit : 0];
    if (suitCel >= 0) {
      t->suitMark->SetCel(suitCel);
      t->suitMark->Show();
    }
    if (e.count > 1) {
      // Counts 2, 3 and 4 use cels 13, 14 and 15; a single meld has no count mark.
      t->countMark->SetCel(e.count + 11);
      t->countMark->Show();
    }
  }
  if (titleText) {
    titleText->SetText(game->MeldCaption(player).c_str());
    titleText->Show();
  }
}

// An index outside the shown player's melds, such as the -1 from HandleEvent, empties the text.
// The game is told -1 as well, so text and highlighted cards change together.
void PinMeldPanel::Describe(int32_t entry) {
  PinochleGame* game = ThePinochleGame();
  if (!game || !scoreText || !game->table.IsPlayer(shownPlayer)) return;
  const PinochleSeat& s = game->table.Seat(shownPlayer);
  const bool known = entry >= 0 && entry < s.meld.count;
  scoreText->SetText(known ? DescribeMeld(s.meld.entries[static_cast<size_t>(entry)]).c_str() : "");
  describedEntry = known ? entry : -1;
  game->HighlightMeld(describedEntry);
}

bool PinMeldPanel::PointsAtTile(const kivEvent& event) const {
  for (PinMeldTile* t : tiles)
    if (t && t->IsShown() && t->HitTestEvent(event)) return true;
  return false;
}

int32_t PinMeldPanel::HandleEvent(kivEvent& event) {
  // Clears the description once the pointer has left the tiles. Describe then sets describedEntry
  // to -1, so further moves off the tiles do no work here. A move onto another tile is left to
  // that tile's own HandleEvent.
  if (event.type == kivEvent::kMouseMove && IsShown() && describedEntry >= 0 &&
      !PointsAtTile(event))
    Describe(-1);
  return kivDialogBox::HandleEvent(event);
}

void PinMeldPanel::Click(int32_t role) {
  PinochleGame* game = ThePinochleGame();
  if (!game) return;
  switch (role) {
    case kAdd:
      game->PersonAddsMeld();
      // Drawn again so that the tiles show the melds as they stand after the add.
      ShowPlayerMeld(game->reviewed);
      return;
    case kDone: {
      // Read before PersonMeldDone, which may change whom the game has under review.
      const int32_t p = game->reviewed;
      for (PinRoleButton* b : buttons) b->Hide();
      game->PersonMeldDone();
      // All the buttons were hidden above, so a visible OK means the review was already opened
      // during PersonMeldDone. Otherwise, if the game is now in review and the panel is still up,
      // it is opened here for the same player.
      if (game->meldPhase == PinochleGame::kReview && IsShown() && !buttons[kOk]->IsShown()) OpenReview(p);
      return;
    }
    case kOk: game->ReviewClosed(); return;
    case kTwoHandDone: game->PersonTwoHandMeldDone(); return;
    default: return;
  }
}

// --- The dix question ----------------------------------------------------------------

PinDixPanel::PinDixPanel() : kivDialogBox(0, 0) {}

PinDixPanel::~PinDixPanel() {
  if (PinochleGame* game = ThePinochleGame()) game->ForgetDialog(this);
}

PinDixPanel* PinDixPanel::Make(PinochleGame&) {
  auto* p = new PinDixPanel();
  if (!p) return nullptr;
  p->SetPicture(kPicture);
  auto handler = [](kivPlane* plane, int32_t role) {
    // Yes has role 1 and No role 0, so the comparison turns the role straight into the answer.
    if (auto* d = dynamic_cast<PinDixPanel*>(plane)) d->Answer(role == 1);
  };
  p->question = dialogs::MakeText(p, "Do you want to trade your dix for the trump card?", 2, 15, 12, 270, 34, 3);
  p->question->SetJustify(kJustifyCenter | kJustifyMiddle);
  p->yes = MakeButton(p, 1, handler, "Yes", kButtonView, 60, 52, 3);
  p->no = MakeButton(p, 0, handler, "No", kButtonView, 150, 52, 3);
  p->yes->SetHotKey('y');
  p->no->SetHotKey('n');
  p->MoveTo(kX, kY);
  p->HidePanel();
  return p;
}

void PinDixPanel::Ask() {
  ShowAll(*this, {question, yes, no});
  yes->Enable();
  no->Enable();
}

void PinDixPanel::HidePanel() {
  Hide();
  // The casts give the list one common element type, which the differing pointer types would not
  // allow by themselves. Missing parts are skipped.
  for (kivFeature* f : {static_cast<kivFeature*>(question), static_cast<kivFeature*>(yes), static_cast<kivFeature*>(no)})
    if (f) f->Hide();
}

void PinDixPanel::Answer(bool trade) {
  // The question leaves the screen before the game acts on the answer.
  HidePanel();
  if (PinochleGame* game = ThePinochleGame()) game->PersonAnswersDix(trade);
}

// --- The team score board ------------------------------------------------------------

PinScoreBoard::~PinScoreBoard() {
  // Taken by reference, so DeleteOwned works on the stored pointer and not on a copy.
  for (kivText*& t : names) DeleteOwned(t);
  for (kivText*& t : scores) DeleteOwned(t);
}

// Must run before ShowScores, which uses the texts without a null test. The board ends up hidden.
void PinScoreBoard::Init() {
  SetView(kView);
  SetCel(0);
  SetPosition(kX, kY);
  kivView::Init();
  SetPriority(2);
  for (size_t i = 0; i < 2; ++i) {
    for (kivText** slot : {&names[i], &scores[i]}) {
      MakeOwned(*slot);
      (*slot)->SetFont(4);
      (*slot)->SetWidth(slot == &names[i] ? 96 : 44);
      (*slot)->SetHeight(32);
      (*slot)->Init();
      (*slot)->SetPriority(3);
    }
    // The texts are placed from the board's own constants, so they would not follow if the board
    // were moved. The second side lies 38 pixels below the first.
    names[i]->SetPosition(kX + 8, kY + 6 + 38 * static_cast<int32_t>(i));
    scores[i]->SetPosition(kX + 106, kY + 14 + 38 * static_cast<int32_t>(i));
    scores[i]->SetJustify(kJustifyRight);
  }
  HideBoard();
}

void PinScoreBoard::ShowScores(const PinochleGame& game) {
  const PinochleTable& t = game.table;
  // Seats 0 and 2 play together, as do 3 and 1. The score shown is that of the first seat listed,
  // 0 or 3, so the side's total must stand in that seat.
  const int32_t sides[2][2] = {{0, 2}, {3, 1}};
  for (size_t i = 0; i < 2; ++i) {
    const std::string text = game.NameOf(sides[i][0]) + " &\n" + game.NameOf(sides[i][1]);
    names[i]->SetText(text.c_str());
    char score[16];
    std::snprintf(score, sizeof score, "%hd", t.Seat(sides[i][0]).totalScore);
    scores[i]->SetText(score);
    names[i]->Show();
    scores[i]->Show();
  }
  Show();
}

void PinScoreBoard::HideBoard() {
  Hide();
  for (size_t i = 0; i < 2; ++i) {
    if (names[i]) names[i]->Hide();
    if (scores[i]) scores[i]->Hide();
  }
}
