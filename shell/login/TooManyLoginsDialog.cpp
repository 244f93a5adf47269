/*
 * Asks what to do when a requested game takes fewer local people than are signed in.
 * OpenTooManyLogins builds and shows the dialog, with a message made from the game's player slots
 * and its limit. All three buttons report to ButtonClicked, which empties the surplus slots and
 * requests the room, opens the Players dialog, or does neither, and then disposes of the dialog.
 * The game's `tooManyLoginsDialog` field is cleared along the way, but only if it points to this
 * dialog.
 */
#include "shell/login/TooManyLoginsDialog.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "shell/Game.h"
#include "shell/login/MultiPlayerDialog.h"

namespace {

constexpr int32_t kFont = 2, kActiveFont = 3;
constexpr int32_t kDragBar = 25;

}  // namespace

void TMLButton::DoClick(int32_t) {
  if (dialog) dialog->ButtonClicked(id);
}

TooManyLoginsDialog::TooManyLoginsDialog(int32_t game, int32_t /*priority*/, int32_t isModal)
    : kivDialogBox(0, isModal), game(static_cast<int16_t>(game)) {}

TooManyLoginsDialog::~TooManyLoginsDialog() {
  DeleteOwned(message);
  DeleteOwned(okButton);
  DeleteOwned(cancelButton);
  DeleteOwned(playersButton);
  Game* g = TheGame();
  // ButtonClicked clears the field itself; this covers a dialog deleted without a click. The
  // comparison protects a field that already refers to another dialog.
  if (g && g->tooManyLoginsDialog == this) g->ClearTooManyLoginsDialog();
}

std::string TooManyLoginsDialog::MessageFor(const std::vector<std::string>& names,
                                            int32_t maxPeople) {
  // A missing name reads as an empty string, so a limit larger than the list cannot index past its
  // end.
  auto name = [&](size_t i) { return i < names.size() ? names[i] : std::string(); };
  std::string text;
  // Limits of 1 to 4 name the people: 2 with Ann, Bob and Cy gives "Only Ann and Bob will be able
  // to play this game." Any other limit, such as 5, only states the number.
  switch (maxPeople) {
    case 1:
      text = "Only " + name(0) + " will be able to play this game.";
      break;
    case 2:
      text = "Only " + name(0) + " and " + name(1) + " will be able to play this game.";
      break;
    case 3:
      text = "Only " + name(0) + ", " + name(1) + ", and " + name(2) +
             " will be able to play this game.";
      break;
    case 4:
      text = "Only " + name(0) + ", " + name(1) + ", " + name(2) + ", and " + name(3) +
             " will be able to play this game.";
      break;
    default:
      text = "Only the first " + std::to_string(maxPeople) +
             " people signed in will be able to play this game.";
      break;
  }
  return text + "  The rest will be signed out.  Is this OK?";
}

void TooManyLoginsDialog::Build() {
  SetDragBarHeight(kDragBar);
  SetTitle("Too Many People Signed In", kFont);
  Game* g = TheGame();
  int32_t seats = 0, fewest = 0, maxPeople = 0;
  std::vector<std::string> names;
  if (g) {
    g->GetPlayerCounts(game, seats, fewest, maxPeople);
    for (const SignedInPlayer& slot : g->players)
      if (slot.name[0]) names.push_back(slot.Name());
  }
  std::string text;
  // The text stays empty if everybody fits. That is also the outcome without a game, where both
  // the limit and the name count are 0.
  if (maxPeople < static_cast<int32_t>(names.size())) text = MessageFor(names, maxPeople);
  MakeOwned(message);
  message->SetPlane(this);
  message->SetLineHeight(14);
  message->SetFont(kFont);
  message->SetPosition(37, 41);
  message->SetWidth(230);
  message->SetHeight(80);
  message->SetJustify(kJustifyCenter | kJustifyTop);
  message->SetText(text.c_str());
  message->SetPriority(4);
  message->Init();
  struct Layout {
    TMLButton** slot;
    int16_t id;
    const char* label;
    int32_t x;
  };
  // Each entry holds the address of a member pointer, so MakeOwned stores the new button in the
  // very member the destructor later deletes.
  for (const Layout& s : {Layout{&okButton, TMLButton::kOk, "OK", 40},
                          Layout{&cancelButton, TMLButton::kCancel, "Cancel", 120},
                          Layout{&playersButton, TMLButton::kPlayers, "Players", 201}}) {
    TMLButton* b = MakeOwned(*s.slot, this, s.id);
    b->SetPlane(this);
    b->SetButtonView(kButtonView);
    b->SetLabelFonts(kFont, kActiveFont, -1);
    b->SetLabel(s.label);
    b->SetPriority(4);
    b->InitWithSize(0, 0);
    b->SetPosition(s.x, 120);
    // Only Cancel gets a hot key, so Escape leaves the sign-ins as they are, while signing people
    // out takes a deliberate click on OK.
    if (s.id == TMLButton::kCancel) b->SetHotKey(kivButton::kEscapeKey);
    b->Enable();
  }
}

void TooManyLoginsDialog::ShowContents() {
  kivPlane::Show();
  for (kivFeature* f :
       {static_cast<kivFeature*>(message), static_cast<kivFeature*>(okButton),
        static_cast<kivFeature*>(cancelButton), static_cast<kivFeature*>(playersButton)})
    if (f) f->Show();
}

TMLButton* TooManyLoginsDialog::GetButton(int16_t id) const {
  switch (id) {
    case TMLButton::kOk:
      return okButton;
    case TMLButton::kCancel:
      return cancelButton;
    case TMLButton::kPlayers:
      return playersButton;
    default:
      return nullptr;
  }
}

void TooManyLoginsDialog::ButtonClicked(int16_t id) {
  if (TMLButton* b = GetButton(id)) b->SetState(kivButton::kNormal);
  Hide();
  Game* g = TheGame();
  // Gone from the game's field first, so the room change below is not held.
  if (g && g->tooManyLoginsDialog == this) g->ClearTooManyLoginsDialog();
  if (g && id == TMLButton::kOk) {
    int32_t seats = 0, fewest = 0, maxPeople = 0;
    // The limit is read again and not kept from Build, which used it only for the message.
    g->GetPlayerCounts(game, seats, fewest, maxPeople);
    // With a limit of 2, slots 0 and 1 stay and every slot from 2 upward is emptied. The lower
    // bound of 0 keeps a negative limit from indexing before the array. The slots are emptied
    // before the room is requested, so the request meets the reduced sign-in list.
    for (int32_t slot = std::max(maxPeople, 0); slot < kSignedInSlots; ++slot)
      g->players[slot].Empty(slot);
    g->RequestRoom(game);
  } else if (id == TMLButton::kPlayers) {
    OpenPlayersDialog();
  }
  // Last, because the steps above still read members. Cancel comes straight here without changing
  // a sign-in.
  Dispose();
}

// Returns the dialog already shown. Nothing here stores it in the game's field; that is left to
// the caller.
kivPlane* OpenTooManyLogins(int32_t game) {
  auto* dialog = new TooManyLoginsDialog(game, 0, 1);
  dialog->SetPicture(TooManyLoginsDialog::kBackdropView);
  dialog->Build();
  dialog->Center();
  dialog->ShowContents();
  return dialog;
}
