/*
 * Turns the user's choice in either bidding round into one bid move. Open makes a new dialog,
 * gives it its picture, builds its controls, places it and shows it, then hands the pointer back
 * without storing it in the game. A button's click reads the alone box where a lone hand is
 * possible, has the game forget the dialogs, disposes of its own dialog and sends the bid last.
 * The destructors clear the game's pointer too, for a dialog that goes without a click.
 */
#include "games/tricks/euchre/EuchreBidDialogs.h"

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRecord.h"

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kTakeView = 25219;
constexpr int32_t kFirstPassView = 25218;
constexpr int32_t kPassView = 25009;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kTakeHotKey = 127;
constexpr const char* kSuitKeys = "scdh";

// Both dialogs take their box from here, so the two rounds offer the same check box and differ
// only in its place.
kivCheckBox* MakeAloneBox(kivPlane* plane, int32_t x, int32_t y) {
  auto* box = new kivCheckBox(0);
  dialogs::PlaceCheck(box, plane, kCheckView, "Play Alone", 4, 7, 20, x, y, 6);
  box->SetSize(80, 15);
  return box;
}

// The bid of the dialog's buttons: the alone box's state goes with it.
void Bid(int32_t bid, const kivCheckBox* alone) {
  EuchreGame* game = TheEuchreGame();
  if (!game) return;
  // The second byte is 1 only for a real bid with the box checked; a pass or a null box gives 0.
  const uint8_t lone = alone && alone->IsChecked() && bid != euchre::kPass ? 1 : 0;
  game->SendMoveBytes(euchre::kMoveBid, static_cast<uint8_t>(bid), lone);
}

}  // namespace

// --- Buttons -----------------------------------------------------------------------

void EuchrePassButton::DoClick(int32_t) {
  SetState(kNormal);
  EuchreGame* game = TheEuchreGame();
  if (!game) return;
  kivPlane* dialog = GetPlane();
  // The game lets go of its pointers before the dialog is disposed of, and the bid follows after
  // that, so nothing that handles the move finds a dialog still registered.
  game->ForgetBidDialogs();
  if (dialog) dialog->Dispose();
  Bid(euchre::kPass, nullptr);
}

void EuchreTakeItUpButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<PassTakeOrAloneDialog*>(GetPlane());
  EuchreGame* game = TheEuchreGame();
  // GetPlane gives the general plane type, so the cast checks that the button really sits in a
  // first-round dialog. With any other plane, or without a game, the click ends here and no bid is
  // sent.
  if (!game || !dialog) return;
  const kivCheckBox* alone = dialog->aloneBox;
  // Read into a local now, because the box belongs to the dialog that is disposed of before the
  // move is sent.
  const bool lone = alone && alone->IsChecked();
  game->ForgetBidDialogs();
  dialog->Dispose();
  game->SendMoveBytes(euchre::kMoveBid, euchre::kOrderUp, lone ? 1 : 0);
}

void SuitTrumpButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<PickTrumpDialog*>(GetPlane());
  EuchreGame* game = TheEuchreGame();
  if (!game || !dialog) return;
  const bool lone = dialog->aloneBox && dialog->aloneBox->IsChecked();
  game->ForgetBidDialogs();
  dialog->Dispose();
  // The suit number itself is the bid: diamonds played alone goes out as the bytes 2 and 1, spades
  // with a partner as 0 and 0.
  game->SendMoveBytes(euchre::kMoveBid, static_cast<uint8_t>(suit), lone ? 1 : 0);
}

// --- The first round ---------------------------------------------------------------

PassTakeOrAloneDialog::PassTakeOrAloneDialog() : kivDialogBox(0, 0) {}

PassTakeOrAloneDialog::~PassTakeOrAloneDialog() {
  // The game may already be gone when the room's planes are destroyed, hence the null test.
  // Comparing with this keeps a dying dialog from clearing the pointer to a newer one.
  if (EuchreGame* game = TheEuchreGame(); game && game->bidDialog == this)
    game->bidDialog = nullptr;
}

PassTakeOrAloneDialog* PassTakeOrAloneDialog::Open(EuchreGame& game) {
  auto* dialog = new PassTakeOrAloneDialog();
  if (!dialog) return nullptr;
  dialog->SetPicture(kPicture);
  dialog->SetDragBarHeight(20);
  // Build comes before the Show calls below, since it creates the three controls they show.
  dialog->Build(game);
  dialog->MoveTo(kX, kY);
  dialog->Show();
  for (kivFeature* f :
       {static_cast<kivFeature*>(dialog->aloneBox), static_cast<kivFeature*>(dialog->takeButton),
        static_cast<kivFeature*>(dialog->passButton)})
    if (f) f->Show();
  if (dialog->GetTitle()) dialog->GetTitle()->Show();
  return dialog;
}

void PassTakeOrAloneDialog::Build(const EuchreGame& game) {
  SetTitle("Choose Trump", kTitleFont);
  if (!aloneBox) aloneBox = MakeAloneBox(this, 18, 38);
  aloneBox->Enable();
  if (!takeButton) {
    takeButton = new EuchreTakeItUpButton();
    // The wording is fixed when the button is made, from whose turn it is at that moment. That
    // suffices because Open builds a new dialog each time.
    const bool dealer = game.table.current == game.table.dealer;
    dialogs::PlaceButton(takeButton, this, kTakeView, dealer ? "Pick It Up" : "Order It Up", 2, 3,
                         -1, 18, 63, 3);
    takeButton->SetHotKey(kTakeHotKey);
  }
  takeButton->Enable();
  if (!passButton) {
    passButton = new EuchrePassButton();
    dialogs::PlaceButton(passButton, this, kFirstPassView, "Pass", 2, 3, -1, 18, 93, 3);
    passButton->SetHotKey(kEnter);
  }
  passButton->Enable();
}

// --- The second round --------------------------------------------------------------

PickTrumpDialog::PickTrumpDialog() : kivDialogBox(0, 1) {}

PickTrumpDialog::~PickTrumpDialog() {
  if (EuchreGame* game = TheEuchreGame(); game && game->trumpDialog == this)
    game->trumpDialog = nullptr;
}

PickTrumpDialog* PickTrumpDialog::Open(EuchreGame& game) {
  auto* dialog = new PickTrumpDialog();
  if (!dialog) return nullptr;
  dialog->SetPicture(kPicture);
  dialog->Build();
  dialog->MoveTo(kX, kY);
  // Build only creates the controls; OpenFor then sets what depends on the table, namely Pass and
  // the turned-down suit.
  dialog->OpenFor(game);
  return dialog;
}

void PickTrumpDialog::Build() {
  SetDragBarHeight(25);
  SetTitle("Choose Trump", kTitleFont);
  if (!frame) frame = dialogs::MakeGroupBox(this, "", 20, 44, 137, 142, 3);
  if (!backStrip) {
    backStrip = dialogs::MakeText(this, "", 4, 30, 38, 77, 15, 5);
    backStrip->SetBackColor(221, 221, 221);
  }
  if (!aloneBox) aloneBox = MakeAloneBox(this, 32, 38);
  // Indexed by suit as x, y: spades upper left, clubs lower right, diamonds lower left, hearts
  // upper right. Black and red thus face each other diagonally.
  static constexpr int32_t kAt[4][2] = {{26, 60}, {86, 121}, {26, 121}, {86, 60}};
  for (int32_t suit = 0; suit < 4; ++suit) {
    SuitTrumpButton*& button = suitButtons[suit];
    if (button) continue;
    button = new SuitTrumpButton(suit);
    dialogs::PlaceButton(button, this, kSuitViews[suit], "", 2, 3, -1, kAt[suit][0], kAt[suit][1],
                         3);
    // The letters in kSuitKeys stand in suit order, so suit 2 answers to 'd'. Reordering the suits
    // means changing this string, kAt and kSuitViews together.
    button->SetHotKey(static_cast<uint8_t>(kSuitKeys[suit]));
  }
  if (!passButton) {
    passButton = new EuchrePassButton();
    dialogs::PlaceButton(passButton, this, kPassView, "Pass", 2, 3, -1, 88, 201, 3);
    passButton->SetHotKey(kEnter);
  }
}

void PickTrumpDialog::OpenFor(const EuchreGame& game) {
  Show();
  if (GetTitle()) GetTitle()->Show();
  // Both conditions are needed: with the option off the dealer may pass like the others, and with
  // it on the other three players still may.
  const bool stuck = game.table.stickDealer && game.table.current == game.table.dealer;
  if (passButton) {
    passButton->Enable();
    if (stuck)
      passButton->Hide();
    else
      passButton->Show();
  }
  for (kivFeature* f : {static_cast<kivFeature*>(frame), static_cast<kivFeature*>(backStrip),
                        static_cast<kivFeature*>(aloneBox)})
    if (f) f->Show();
  if (aloneBox) aloneBox->Enable();
  for (int32_t suit = 0; suit < 4; ++suit) {
    SuitTrumpButton* button = suitButtons[suit];
    if (!button) continue;
    // The suit of the turned card was refused in the first round, so it can't be named now. Its
    // button stays visible but disabled, which keeps the layout of four.
    if (suit == game.table.turnedCard.Suit())
      button->Disable();
    else
      button->Enable();
    button->Show();
  }
}
