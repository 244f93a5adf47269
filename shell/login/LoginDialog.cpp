/*
 * Builds the sign-in dialog's controls once, then shows them as one of three pages: picking a
 * player, a person's settings, or a computer character. SetMode turns a mode number into flags and
 * a backdrop and must run first, since ShowPage does nothing until the OK button exists. ShowPage
 * hides the shared controls, lets the chosen page place and fill the ones it needs, and then calls
 * on the board room for its seat controls. The seat being edited is read from gMultiPlayerDialog,
 * which may be null. Close and the destructor both drop the pointers to the dialog.
 */
#include "shell/login/LoginDialog.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/AICharPreview.h"
#include "shell/players/LoginHelpText.h"
#include "shell/players/UserScroll.h"

LoginDialog* gLoginDialog = nullptr;

namespace {

constexpr int32_t kFont = 2, kActiveFont = 3, kDisabledFont = 8, kSmallFont = 4;
constexpr int32_t kDragBar = 25;
constexpr int32_t kButtonPriority = 3;
constexpr int32_t kTextPriority = 4;
constexpr uint8_t kEnterKey = 13, kEscapeKey = 27, kDeleteKey = 127;
constexpr const char* kPreGame = " -- Pre-Game";
constexpr const char* kInProgress = " -- Game In Progress";

template <typename T>
void PlaceButton(T* button, LoginDialog* dialog, int32_t view, const char* label, int32_t x,
                 int32_t y, uint8_t hotKey) {
  button->SetPlane(dialog);
  button->SetButtonView(view);
  button->SetLabelFonts(kFont, kActiveFont, kDisabledFont);
  button->SetLabel(label);
  button->SetPriority(kButtonPriority);
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
  if (hotKey) button->SetHotKey(hotKey);
}

void PlaceText(kivText* text, kivPlane* plane, const char* content, int32_t font, int32_t priority,
               int32_t lineHeight = -1) {
  text->SetPlane(plane);
  // The line height takes effect with the font.
  text->SetLineHeight(lineHeight);
  text->SetFont(font);
  text->SetText(content);
  text->SetPriority(priority);
  text->Init();
}

void MoveText(kivText* text, int32_t x, int32_t y, int32_t w, int32_t h) {
  text->SetPosition(x, y);
  text->SetWidth(w);
  text->SetHeight(h);
}

void PlaceGroup(kivGroupBox* box, int32_t x, int32_t y, int32_t w, int32_t h) {
  box->SetPosition(x, y);
  box->SetSize(w, h);
  box->Init();
}

void HideFeature(kivFeature* f) {
  if (f) f->Hide();
}

}  // namespace

LoginDialog::LoginDialog(int32_t unused, int32_t isModal) : kivDialogBox(unused, isModal) {}

// A part added to the class needs a line here too. The skill loop binds by reference, so
// DeleteOwned is handed the array's own elements and not copies. The two outside pointers are
// cleared only if they name this dialog, so one that already points at another dialog is left as
// it is.
LoginDialog::~LoginDialog() {
  DeleteOwned(okButton);
  DeleteOwned(quitButton);
  DeleteOwned(deleteButton);
  DeleteOwned(namesList);
  DeleteOwned(nameBox);
  DeleteOwned(nameBoxFrame);
  DeleteOwned(textA);
  DeleteOwned(textB);
  DeleteOwned(textC);
  DeleteOwned(scroller);
  DeleteOwned(helpLine);
  DeleteOwned(helpGroup);
  DeleteOwned(separator1);
  DeleteOwned(separator2);
  DeleteOwned(preview);
  DeleteOwned(plateText);
  DeleteOwned(namePlate);
  for (LoginSkillButton*& b : skill) DeleteOwned(b);
  DeleteOwned(skillButtons);
  DeleteOwned(skillGroup);
  DeleteOwned(applyBox);
  DeleteOwned(favoriteBox);
  DeleteOwned(favoriteNote);
  DeleteOwned(pieceNote);
  if (gLoginDialog == this) gLoginDialog = nullptr;
  Game* game = TheGame();
  if (game && game->signInDialog == this) game->signInDialog = nullptr;
}

// --- Modes -------------------------------------------------------------------------

void LoginDialog::SetMode(int32_t mode) {
  // kFirstSignIn is -1, whose bits are all set, so it is singled out here and the bit tests below
  // see 0 instead. Mode 3 gives add 1 and personPage 0, adding a computer character; mode 6 gives
  // personPage 0 and settings 1; mode 0 leaves only personPage set and replaces the seat's player
  // with a person.
  signInMode = mode == kFirstSignIn ? 1 : 0;
  int32_t bits = signInMode ? 0 : mode;
  add = signInMode ? 0 : ((bits & kAddBit) ? 1 : 0);
  personPage = signInMode || !(bits & kComputerBit) ? 1 : 0;
  settings = signInMode ? 0 : ((bits & kSettingsBit) ? 1 : 0);
  SetDragBarHeight(kDragBar);
  listedPlayers = 0;
  if (Game* game = TheGame()) {
    if (game->GetRoomNumber() == kRoomCabinLobby) cabinSeason = game->profile.cabinSeason;
    favorites.fill(0);
  }
  // The computer page keeps one backdrop in all its modes, so settings is looked at only for a
  // person. There the backdrop depends on whether the Players dialog is in a game room.
  int32_t backdrop = kPlayerPageView;
  if (!personPage)
    backdrop = kComputerPageView;
  else if (settings)
    backdrop = gMultiPlayerDialog && gMultiPlayerDialog->IsInGameRoom() ? kGameSettingsView
                                                                        : kLobbySettingsView;
  SetPicture(backdrop);
  SetTitle(GetTitle().c_str(), kFont);
  // The OK button stands for the whole set: once it exists, a further SetMode changes only flags,
  // picture and title. Whatever depends on the mode must therefore be set again by the pages, as
  // the Quit or Cancel label is.
  if (!okButton) Build();
}

// A true result implies that gMultiPlayerDialog is not null, which lets callers use it without a
// further check.
bool LoginDialog::InCribbageGame() const {
  return gMultiPlayerDialog && gMultiPlayerDialog->IsInGameRoom() &&
         gMultiPlayerDialog->GetRoomNumber() == kRoomCribbage;
}

std::string LoginDialog::GetTitle() const {
  if (signInMode) return "Sign In";
  bool inGame = gMultiPlayerDialog && gMultiPlayerDialog->IsInGameRoom();
  std::string title;
  if (settings) {
    title = personPage ? SeatName() + "'s Settings" : "Computer Player's Settings";
    if (InCribbageGame()) title += gMultiPlayerDialog->IsPreGame() ? kPreGame : kInProgress;
    return title;
  }
  if (add) return inGame ? "Adding a Player to the Game" : "Signing In Another Player";
  return "Replacing " + SeatName();
}

// A result of 0 or more also shows that gMultiPlayerDialog exists; CurrentSeatIndex, SeatName and
// the person settings page rely on that and do not test the pointer again.
int32_t LoginDialog::CurrentSeat() const {
  return gMultiPlayerDialog ? gMultiPlayerDialog->GetCurrentSeat() : -1;
}

int32_t LoginDialog::CurrentSeatIndex() const {
  int32_t seat = CurrentSeat();
  return seat >= 0 ? gMultiPlayerDialog->GetSeatIndex(seat) : -1;
}

std::string LoginDialog::SeatName() const {
  int32_t seat = CurrentSeat();
  SignedInPlayer* record = seat >= 0 ? gMultiPlayerDialog->GetRecord(seat) : nullptr;
  return record ? record->Name() : "";
}

bool LoginDialog::SeatedName(const std::string& name) const {
  return gMultiPlayerDialog && !name.empty() && gMultiPlayerDialog->HasFilledSeat(name);
}

// --- Building ----------------------------------------------------------------------

void LoginDialog::Build() {
  // The order matters: the help line links to the name box, the names list and the scroller, and
  // the preview links to textB, so those parts must exist first.
  BuildButtons();
  BuildTexts();
  BuildPictureParts();
  BuildComputerParts();
  BuildGroups();
}

void LoginDialog::BuildButtons() {
  PlaceButton(MakeOwned(okButton, this), this, kOkView, "OK", 161, 315, kEnterKey);
  PlaceButton(MakeOwned(quitButton, this), this, kButtonView, signInMode ? "Quit" : "Cancel", 317,
              315, kEscapeKey);
  PlaceButton(MakeOwned(deleteButton, this), this, kButtonView, "Delete", 239, 315, kDeleteKey);

  MakeOwned(namesList, this);
  namesList->SetPlane(this);
  namesList->SetItemFont(kSmallFont);
  namesList->SetFrameView(kNamesFrameView);
  namesList->SetFramePosition(29, 55);

  MakeOwned(nameBox, this);
  nameBox->SetPlane(this);
  nameBox->SetFont(kSmallFont);
  nameBox->SetMaxLength(kMaxNameLength);
  nameBox->SetPosition(40, 189);
  nameBox->SetWidth(200);
  nameBox->SetHeight(15);
  nameBox->SetPriority(2);
  nameBox->Init();
  nameBox->SetText("");
  MakeOwned(nameBoxFrame);
  nameBoxFrame->SetPlane(this);
  nameBoxFrame->SetView(kNameBoxFrameView);
  nameBoxFrame->SetPriority(1);
  nameBoxFrame->Init();
  nameBoxFrame->SetPosition(29, 185);
}

void LoginDialog::BuildTexts() {
  PlaceText(MakeOwned(textC), this, "Select the name of an existing player:", kFont, kTextPriority);
  MoveText(textC, 30, 34, 250, 15);
  PlaceText(MakeOwned(textA), this, "", kFont, kTextPriority, 12);
  PlaceText(MakeOwned(textB), this, "Select a graphic to represent\n you in the game:", kFont,
            kTextPriority);
  MoveText(textB, 277, 45, 2000, 30);
}

void LoginDialog::BuildPictureParts() {
  MakeOwned(scroller);
  scroller->SetPlane(this);
  scroller->SetSize(108, 16);
  scroller->SetPriority(3);
  scroller->SetPosition(278, 172);
  scroller->Init();

  MakeOwned(helpGroup);
  helpGroup->SetPlane(this);
  helpGroup->SetTitleFont(kFont);
  helpGroup->SetTitle("Help / Info");
  PlaceGroup(helpGroup, 34, 285, 350, 66);
  MakeOwned(helpLine);
  helpLine->SetPlane(this);
  helpLine->SetLineHeight(12);
  helpLine->SetFont(kSmallFont);
  helpLine->SetText("");
  helpLine->SetPriority(10);
  helpLine->Init();
  MoveText(helpLine, 46, 297, 318, 47);
  helpLine->SetLinks({nameBox, namesList->GetFrameView(), scroller->GetFrame()});
}

void LoginDialog::BuildComputerParts() {
  MakeOwned(preview);
  preview->SetPlane(this);
  preview->SetPosition(AICharPreview::kX, AICharPreview::kY);
  preview->SetPriority(3);
  preview->Init();
  MakeOwned(namePlate);
  namePlate->SetPlane(this);
  namePlate->SetView(kNamePlateView);
  namePlate->SetCel(0);
  namePlate->SetPriority(3);
  namePlate->Init();
  namePlate->SetPosition(223, 133);
  MakeOwned(plateText);
  plateText->SetPlane(this);
  plateText->SetFont(kSmallFont);
  plateText->SetJustify(kJustifyCenter | kJustifyMiddle);
  plateText->SetText("");
  plateText->SetPriority(4);
  plateText->Init();
  // The text box copies the plate's drawn bounds, so the plate has to be initialised and in
  // position first. A plate drawn from 223 to 343 would give a text width of 120.
  plat::Rect plate = namePlate->GetDrawnRect();
  MoveText(plateText, plate.left, plate.top, plate.right - plate.left, plate.bottom - plate.top);
  preview->SetLinks({textB, plateText, namePlate, signInMode != 0});

  MakeOwned(favoriteBox, this);
  favoriteBox->SetPlane(this);
  favoriteBox->SetButtonView(kCheckBoxView);
  favoriteBox->SetLabelFonts(kSmallFont, -1, kDisabledFont);
  favoriteBox->SetLabelOffset(20);
  favoriteBox->SetLabel("");
  favoriteBox->SetPriority(kButtonPriority);
  favoriteBox->InitWithSize(0, 0);
  favoriteBox->SetPosition(22, 230);
  PlaceText(MakeOwned(favoriteNote), this,
            "Favorite characters are chosen as your opponents in every game.", kSmallFont,
            kTextPriority, 12);
  // Four lines in this font: the box reaches below the last one's descenders.
  MoveText(favoriteNote, 25, 250, 140, 54);
  PlaceText(MakeOwned(pieceNote), this,
            "Note: A player's piece color may only be changed at the start of a new game.",
            kSmallFont, kTextPriority, 12);
  MoveText(pieceNote, 25, 320, 325, 50);
}

void LoginDialog::BuildGroups() {
  // The loop takes the addresses of the members so that MakeOwned fills the fields themselves.
  // Position 0, 0 and size 3 by 3 are placeholders: a page calls PlaceGroup again before it shows
  // a separator.
  for (kivGroupBox** slot : {&separator1, &separator2}) {
    MakeOwned(*slot);
    (*slot)->SetPlane(this);
    (*slot)->SetTitleFont(kFont);
    (*slot)->SetHighlightColor(25, 25, 25);
    (*slot)->SetShadowColor(251, 251, 251);
    PlaceGroup(*slot, 0, 0, 3, 3);
  }
  Game* game = TheGame();
  int32_t room = game ? game->GetRoomNumber() : -1;
  std::string caption = IsGameRoom(room) ? game->GetGameName(room) + " Skill Level" : "Skill Level";
  MakeOwned(skillGroup);
  skillGroup->SetPlane(this);
  skillGroup->SetTitleFont(kFont);
  skillGroup->SetTitle(caption.c_str());
  PlaceGroup(skillGroup, 395, 202, 190, 90);
  MakeOwned(skillButtons);
  skillButtons->SetPlane(this);
  skillButtons->Init();
  const char* labels[3] = {"Beginner", "Intermediate", "Expert"};
  // The button id doubles as the index in skill[] and as the skill number, 0 to 2. The rows are 22
  // apart: 220, 242 and 264.
  for (int32_t id = 0; id < 3; ++id) {
    LoginSkillButton* b = MakeOwned(skill[id], this, id);
    b->SetPlane(this);
    b->SetButtonView(kRadioView);
    b->SetLabelFonts(kSmallFont, -1, 7);
    b->SetLabelOffset(20);
    b->SetLabel(labels[id]);
    b->SetPriority(kButtonPriority + 3);
    b->InitWithSize(118, 15);
    b->SetPosition(403, 220 + 22 * id);
    skillButtons->AddButton(b);
    b->Hide();
  }
  MakeOwned(applyBox, this);
  applyBox->SetPlane(this);
  applyBox->SetButtonView(kCheckBoxView);
  applyBox->SetLabelFonts(kSmallFont, -1, kDisabledFont);
  applyBox->SetLabelOffset(20);
  applyBox->SetLabel("Apply to all");
  applyBox->SetPriority(kButtonPriority + 3);
  applyBox->InitWithSize(80, 15);
  applyBox->SetPosition(494, 264);
}

// An id outside 0 to 2 gives null, as does a valid one before the parts are built.
LoginSkillButton* LoginDialog::GetSkillButton(int32_t id) const {
  return id >= 0 && id < 3 ? skill[id] : nullptr;
}

// --- Pages -------------------------------------------------------------------------

void LoginDialog::HideAll() {
  // A new shared part belongs in this list; left out, it would stay on screen when another page is
  // shown. The skill parts have their own function and need no entry.
  kivFeature* parts[] = {okButton,     quitButton, deleteButton, namesList,    nameBox,
                         nameBoxFrame, textA,      textB,        textC,        scroller,
                         helpGroup,    helpLine,   separator1,   separator2,   preview,
                         namePlate,    plateText,  favoriteBox,  favoriteNote, pieceNote};
  for (kivFeature* f : parts) HideFeature(f);
  HideSkillLevel();
}

void LoginDialog::HideSkillLevel() {
  HideFeature(skillGroup);
  HideFeature(skillButtons);
  for (LoginSkillButton* b : skill) HideFeature(b);
  HideFeature(applyBox);
}

void LoginDialog::SetOkLabel(const char* text, bool enabled) {
  if (!okButton) return;
  okButton->SetLabel(text);
  if (enabled)
    okButton->Enable();
  else
    okButton->Disable();
}

void LoginDialog::ShowPage() {
  if (!okButton) return;
  HideAll();
  kivPlane::Show();
  okButton->Show();
  quitButton->Show();
  if (!personPage)
    ShowComputerPage();
  else if (settings)
    ShowPersonSettingsPage();
  else
    ShowPlayerPage();
  BoardRoom* room = CurrentBoardRoom();
  bool fromPlayers = gMultiPlayerDialog && !signInMode;
  // Comes after the page is laid out: a room's extra group is placed by GetExtraOptionsX and
  // GetExtraOptionsY, which read a separator that the page positions. First sign-in is left out,
  // as is the plain player page.
  if (room && fromPlayers && (settings || !personPage)) room->ShowSeatSettings(CurrentSeatIndex());
  if (personPage && !settings) ReportUnusableFiles();
}

void LoginDialog::PlacePortraitScroller(int32_t x, int32_t y) {
  scroller->SetPosition(x, y);
  scroller->Show();
}

void LoginDialog::ShowPlayerPage() {
  quitButton->SetLabel(signInMode ? "Quit" : "Cancel");
  deleteButton->Show();
  okButton->SetPosition(143, 375);
  deleteButton->SetPosition(221, 375);
  quitButton->SetPosition(299, 375);
  quitButton->Enable();
  deleteButton->Enable();
  SetOkLabel("OK", true);

  textC->SetText("Select the name of\n an existing player:");
  MoveText(textC, 34, 47, 250, 30);
  textA->SetText("Or type the name of\n a new player:");
  MoveText(textA, 34, 213, 270, 30);
  textB->SetText("Player Picture");
  MoveText(textB, 256, 63, 2000, 30);
  for (kivText* t : {textA, textB, textC}) t->Show();

  namesList->SetFrameView(kPlayerListFrameView);
  namesList->SetFramePosition(34, 86);
  nameBox->SetText("");
  nameBox->SetPosition(40, 254);
  nameBoxFrame->SetPosition(34, 250);
  nameBox->Show();
  nameBoxFrame->Show();
  PlacePortraitScroller(256, 182);

  PlaceGroup(helpGroup, 34, 285, 332, 66);
  helpGroup->Show();
  MoveText(helpLine, 46, 297, 318, 47);
  helpLine->Show();
  PlaceGroup(separator1, 230, 47, 3, 228);
  separator1->Show();

  ListPlayers();
  namesList->Show();
  if (signInMode) {
    lastSignInName = players::ReadLastLogin(gApplication ? gApplication->settings : nullptr);
    // First sign-in preselects whoever signed in last. When that name is empty or no longer
    // listed, found is -1: nothing is selected here, OK reads New and Delete is off, even if other
    // players are listed. The scroller then keeps its present position, while the empty list
    // further down sends it to picture 0.
    int32_t found = lastSignInName.empty() ? -1 : namesList->FindText(lastSignInName.c_str(), 1);
    if (found >= 0) {
      namesList->Select(found);
    } else {
      SetOkLabel("New", true);
      deleteButton->Disable();
      scroller->ScrollTo(scroller->GetPosition());
    }
    // Skips the choice of row 0 below, so first sign-in does not pick a player on its own.
    return;
  }
  if (namesList->GetCount() > 0) {
    namesList->Select(0);
  } else {
    SetOkLabel("New", true);
    deleteButton->Disable();
    scroller->ScrollTo(0);
  }
}

bool LoginDialog::PieceNoteShown() const {
  // The note is for a cribbage game already in progress. InCribbageGame holds the null test, so it
  // must stay on the left of the &&.
  return InCribbageGame() && !gMultiPlayerDialog->IsPreGame();
}

void LoginDialog::ShowPersonSettingsPage() {
  bool inGame = gMultiPlayerDialog && gMultiPlayerDialog->IsInGameRoom();
  if (inGame) {
    okButton->SetPosition(189, 204);
    quitButton->SetPosition(267, 204);
    PlacePortraitScroller(17, 158);
    PlaceGroup(separator1, 138, 38, 3, 141);
    separator1->Show();
    textA->SetText("Game Piece");
    MoveText(textA, 250, 59, 100, 15);
    textA->Show();
    textB->SetText("Player Picture");
    MoveText(textB, 17, 40, 2000, 30);
    MoveText(pieceNote, 18, 190, 160, 50);
    if (PieceNoteShown()) pieceNote->Show();
  } else {
    SetPicture(kLobbySettingsView);
    Center();
    okButton->SetPosition(19, 217);
    quitButton->SetPosition(97, 217);
    textB->SetText("Player Picture");
    MoveText(textB, 39, 54, 2000, 30);
    PlacePortraitScroller(39, 175);
  }
  textB->Show();
  quitButton->SetLabel("Cancel");
  quitButton->Enable();
  SetOkLabel("OK", true);
  int32_t seat = CurrentSeat();
  SignedInPlayer* record = seat >= 0 ? gMultiPlayerDialog->GetRecord(seat) : nullptr;
  // No seat, no record or a picture number not below kPictures all fall back to picture 0.
  int32_t picture = record && record->picture < players::kPictures ? record->picture : 0;
  scroller->ScrollTo(picture);
}

void LoginDialog::ShowComputerPage() {
  quitButton->SetLabel("Cancel");
  quitButton->Enable();
  SetOkLabel("OK", true);
  okButton->SetPosition(425, 323);
  quitButton->SetPosition(503, 323);
  namesList->SetFrameView(kComputerListFrameView);
  namesList->SetFramePosition(23, 49);
  PlaceGroup(separator1, 180, 48, 3, 245);
  PlaceGroup(separator2, 383, 48, 3, 245);
  separator1->Show();
  separator2->Show();
  textA->SetText("Game Piece");
  MoveText(textA, 460, 49, 100, 15);
  textB->SetLineHeight(14);
  textB->SetFont(kSmallFont);
  MoveText(textB, 199, 175, 175, 130);
  textB->SetPriority(4);

  Game* game = TheGame();
  // Outside a game room the skill parts stay hidden, as HideAll left them.
  if (game && IsGameRoom(game->GetRoomNumber())) {
    skillGroup->Show();
    skillButtons->Show();
    for (LoginSkillButton* b : skill) b->Show();
    applyBox->Show();
  }
  favoriteBox->Show();
  favoriteNote->Show();
  // Set on each showing, because the person settings page moves the same note elsewhere.
  MoveText(pieceNote, 25, 320, 325, 50);
  if (PieceNoteShown()) pieceNote->Show();

  ListComputerCharacters();
  namesList->Show();
  int32_t index = -1;
  // Filling a seat starts on a free character; settings starts on the one already in the seat.
  // Favourites can be listed with a suffix, so a plain name that is not found is tried again with
  // it. If no search succeeds the index is negative and row 0 is taken.
  if (!settings) {
    index = PickFreeComputer();
  } else {
    std::string name = SeatName();
    index = namesList->FindText(name.c_str(), 1);
    if (index < 0) index = namesList->FindText((name + players::kFavoriteSuffix).c_str(), 1);
  }
  SelectComputerEntry(index < 0 ? 0 : index);
  // The apply-to-all choice is read from record 0, whichever seat is being edited. With no Players
  // dialog or no such record the box is cleared.
  SignedInPlayer* first = gMultiPlayerDialog ? gMultiPlayerDialog->GetRecord(0) : nullptr;
  if (first && first->sameSkillForAll)
    applyBox->Check();
  else
    applyBox->Uncheck();
}

// With an empty list the plate, its text and textB stay hidden, since ShowPage has hidden them and
// there is no row to select.
void LoginDialog::SelectComputerEntry(int32_t index) {
  if (namesList->GetCount() == 0) return;
  namesList->Select(index);
  namePlate->Show();
  plateText->Show();
  textB->Show();
}

// Person pages measure from separator1, the computer page from separator2. A left edge of 383
// gives 385, and 0 comes back before the parts exist.
int32_t LoginDialog::GetExtraOptionsX() const {
  kivGroupBox* s = personPage ? separator1 : separator2;
  return s ? s->GetRect().left + 2 : 0;
}

int32_t LoginDialog::GetExtraOptionsY() const {
  kivGroupBox* s = personPage ? separator1 : separator2;
  return s ? s->GetRect().top : 0;
}

int32_t LoginDialog::GetSelectedSkill() const {
  return skillButtons ? skillButtons->GetSelectedId() : -1;
}

bool LoginDialog::IsApplyToAllChecked() const { return applyBox && applyBox->IsChecked(); }

// The result is null when there is no list, no selected item or a row of another type, so callers
// have to test it.
LoginListText* LoginDialog::SelectedEntry() const {
  return namesList ? dynamic_cast<LoginListText*>(namesList->GetSelectedItem()) : nullptr;
}

// Clears the pointers at once, without relying on the destructor. Otherwise OpenFirstSignIn could
// find gLoginDialog still set and return this closed dialog instead of making a new one.
void LoginDialog::Close() {
  Hide();
  Dispose();
  if (gLoginDialog == this) gLoginDialog = nullptr;
  Game* game = TheGame();
  if (game && game->signInDialog == this) game->signInDialog = nullptr;
}

// --- Opening -----------------------------------------------------------------------

kivPlane* OpenFirstSignIn(int32_t /*room*/) {
  if (gLoginDialog) return gLoginDialog;
  auto* dialog = new LoginDialog(0, 1);
  dialog->SetPicture(LoginDialog::kOpenerView);
  dialog->SetMode(LoginDialog::kFirstSignIn);
  dialog->Center();
  // Registered before the page is shown, so code that runs during ShowPage can already find the
  // dialog.
  gLoginDialog = dialog;
  dialog->ShowPage();
  if (Game* game = TheGame()) game->signInDialog = dialog;
  return dialog;
}
