/*
 * Runs the Settings dialog by looking the current room up in a table of member function pointers,
 * so that building, storing and hover help go to the same game's page. OpenRulesDialog makes the
 * dialog, whose constructor publishes it in gRulesDialog; the buttons and the help text find it
 * through that pointer. Build must come before Show, because Show uses the buttons that Build
 * makes. OK passes the page's values through a local copy of the profile block, and both ways of
 * closing clear gRulesDialog so that the next opening makes a new dialog.
 */
#include "dialogs/RulesDialog.h"

#include <cstdio>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/GSDialog.h"
#include "dialogs/HoverHelp.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/kiv/kivEvent.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

RulesDialog* gRulesDialog = nullptr;

namespace {

constexpr int32_t kOkView = 25009;
constexpr int32_t kButtonView = 25010;
constexpr int32_t kDragBar = 25;
constexpr int32_t kTitleFont = 2;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
// Signed copy of the block size, as the profile calls are given it.
constexpr int32_t kBlockSize = static_cast<int32_t>(UserProfile::kGameBlockSize);

// One game's page: how it is built, stored and explained.
struct PageEntry {
  int32_t room;
  void (RulesDialog::*build)();
  // Receives the block already filled from the profile and changes just the bytes its page owns;
  // StoreSettings writes the whole block back.
  void (RulesDialog::*store)(uint8_t* block) const;
  const char* (RulesDialog::*help)(const kivEvent& event) const;
};

// The pages by room number. Rooms without an entry (the Mahjong selection
// room 14, and the games whose pages are not built yet) show the frame only.
constexpr PageEntry kPages[] = {
    {kRoomSolitaire, &RulesDialog::BuildSolitairePage, &RulesDialog::StoreSolitairePage,
     &RulesDialog::SolitaireHelp},
    {kRoomDavivudAveze, &RulesDialog::BuildMahjongTilesPage, &RulesDialog::StoreMahjongTilesPage,
     &RulesDialog::MahjongTilesHelp},
    {kRoomZivodeRazir, &RulesDialog::BuildMemoryTilesPage, &RulesDialog::StoreMemoryTilesPage,
     &RulesDialog::MemoryTilesHelp},
    {kRoomGravityTiles, &RulesDialog::BuildGravityTilesPage, &RulesDialog::StoreGravityTilesPage,
     &RulesDialog::GravityTilesHelp},
    {kRoomSpades, &RulesDialog::BuildSpadesPage, &RulesDialog::StoreSpadesPage,
     &RulesDialog::SpadesHelpFor},
    {kRoomHearts, &RulesDialog::BuildHeartsPage, &RulesDialog::StoreHeartsPage,
     &RulesDialog::HeartsHelpFor},
    {kRoomEuchre, &RulesDialog::BuildEuchrePage, &RulesDialog::StoreEuchrePage,
     &RulesDialog::EuchreHelpFor},
    {kRoomGoFish, &RulesDialog::BuildGoFishPage, &RulesDialog::StoreGoFishPage,
     &RulesDialog::GoFishHelpFor},
    {kRoomPoker, &RulesDialog::BuildPokerPage, &RulesDialog::StorePokerPage,
     &RulesDialog::PokerHelpFor},
    {kRoomBridge, &RulesDialog::BuildBridgePage, &RulesDialog::StoreBridgePage,
     &RulesDialog::BridgeHelpFor},
    {kRoomCrazyEights, &RulesDialog::BuildCrazyEightsPage, &RulesDialog::StoreCrazyEightsPage,
     &RulesDialog::CrazyEightsHelpFor},
    {kRoomCribbage, &RulesDialog::BuildCribbagePage, &RulesDialog::StoreCribbagePage,
     &RulesDialog::CribbageHelpFor},
    {kRoomOldMaid, &RulesDialog::BuildOldMaidPage, &RulesDialog::StoreOldMaidPage,
     &RulesDialog::OldMaidHelpFor},
    {kRoomWar, &RulesDialog::BuildWarPage, &RulesDialog::StoreWarPage, &RulesDialog::WarHelpFor},
    {kRoomGinRummy, &RulesDialog::BuildGinPage, &RulesDialog::StoreGinPage,
     &RulesDialog::GinHelpFor},
    {kRoomPinochle, &RulesDialog::BuildPinochlePage, &RulesDialog::StorePinochlePage,
     &RulesDialog::PinochleHelpFor},
    {kRoomMemoryMatch, &RulesDialog::BuildMemoryMatchPage, &RulesDialog::StoreMemoryMatchPage,
     &RulesDialog::MemoryMatchHelp},
};

// Null means the room has no page, so callers test the result before calling through it.
const PageEntry* PageOf(int32_t room) {
  for (const PageEntry& p : kPages)
    if (p.room == room) return &p;
  return nullptr;
}

struct HelpPlace {
  int32_t x, y, w, h;
};

// The special cases come before the range test, which takes in each room number from
// kRoomDavivudAveze to kRoomGravityTiles; renumbering rooms can move a box. All four places end at
// the same corner: 262 + 213 and 250 + 225 give 475, while 51 + 249, 179 + 121 and 224 + 76 give
// 300.
HelpPlace HelpPlaceOf(int32_t room) {
  if (room == kRoomCrazyEights) return {262, 51, 213, 249};
  // Under the Hearts page's wider Breaking box.
  if (room == kRoomHearts) return {250, 179, 225, 121};
  if (room >= kRoomDavivudAveze && room <= kRoomGravityTiles) return {262, 224, 213, 76};
  return {262, 179, 213, 121};
}

// A control that was not built or is hidden counts as not hit, so callers can pass null pointers.
bool Hit(kivFeature* f, const kivEvent& event) {
  return f && f->IsShown() && f->HitTestEvent(event);
}

}  // namespace

// --- Buttons and help ----------------------------------------------------------

void RulesOkayButton::DoClick(int32_t) {
  if (gRulesDialog) gRulesDialog->Accept();
}

void RulesCancelButton::DoClick(int32_t) {
  if (gRulesDialog) gRulesDialog->Cancel();
}

int32_t RulesHelpText::HandleEvent(kivEvent& event) {
  ShowHoverHelp(*this, gRulesDialog, event);
  return 0;
}

// --- The dialog -----------------------------------------------------------------

RulesDialog::RulesDialog(int32_t unused, int32_t isModal) : kivDialogBox(unused, isModal) {
  gRulesDialog = this;
}

RulesDialog::~RulesDialog() {
  // Compared first, so that destroying an old dialog does not unregister a newer one.
  if (gRulesDialog == this) gRulesDialog = nullptr;
  // Slots the current game left unused are null, and deleting null does nothing.
  for (kivCheckBox*& box : solitaireOptions) delete std::exchange(box, nullptr);
  DeleteMahjongPage();
  DeleteSpadesPage();
  DeleteHeartsPage();
  DeleteEuchrePage();
  DeleteGoFishPage();
  DeletePokerPage();
  DeleteBridgePage();
  DeleteCrazyEightsPage();
  DeleteCribbagePage();
  DeleteOldMaidPage();
  DeleteWarPage();
  DeleteGinPage();
  DeleteMemoryMatchPage();
  DeletePinochlePage();
  // The help box and its text stay null in the Mahjong selection room, which delete accepts.
  kivFeature* controls[] = {okButton, cancelButton, helpBox, helpText, solitaireBox};
  for (kivFeature* f : controls) delete f;
}

int32_t RulesDialog::CurrentGame() { return gGame ? gGame->GetRoomNumber() : -1; }

// No board room counts as before a game.
bool RulesDialog::IsPreGame() {
  BoardRoom* room = CurrentBoardRoom();
  return !room || room->IsPreGame() != 0;
}

// Call once per dialog: a second call would overwrite the pointers to the first set of buttons,
// and the destructor could no longer delete them.
void RulesDialog::Build() {
  SetDragBarHeight(kDragBar);
  BuildTitleAndButtons();
  BuildPage();
  PlaceHelpBox();
}

void RulesDialog::BuildTitleAndButtons() {
  Game* game = TheGame();
  std::string name = game ? game->GetGameName(-1) : "";
  char title[128];
  // A long game name is cut so that the title fits in 127 characters plus the terminator.
  std::snprintf(title, sizeof title,
                IsPreGame() ? "%s Settings -- Pre-Game" : "%s Settings -- Game In Progress",
                name.c_str());
  SetTitle(title, kTitleFont);
  okButton = new RulesOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 328, 314, 3);
  okButton->SetHotKey(kEnter);
  cancelButton = new RulesCancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kButtonView, "Cancel", 406, 314, 3);
  cancelButton->SetHotKey(kEscape);
}

void RulesDialog::BuildPage() {
  if (const PageEntry* page = PageOf(CurrentGame())) (this->*page->build)();
}

void RulesDialog::PlaceHelpBox() {
  int32_t room = CurrentGame();
  // This room gets no help box, so helpBox and helpText remain null there.
  if (room == kRoomMahjongSelection) return;
  HelpPlace p = HelpPlaceOf(room);
  AddHelpBox(p.x, p.y, p.w, p.h);
}

void RulesDialog::AddHelpBox(int32_t x, int32_t y, int32_t w, int32_t h) {
  helpBox = dialogs::MakeGroupBox(this, "Help / Info", x, y, w, h, 3);
  helpBox->Show();
  helpText = new RulesHelpText();
  helpText->SetPlane(this);
  helpText->SetLineHeight(12);
  helpText->SetFont(4);
  // The text is inset 10 from the left and 20 from the top, below the box's title. A box at x 262
  // with width 213 gives text at x 272 with width 193.
  helpText->SetPosition(x + 10, y + 20);
  helpText->SetWidth(w - 20);
  helpText->SetHeight(h);
  helpText->SetText("");
  helpText->SetPriority(4);
  helpText->Init();
  helpText->Show();
}

void RulesDialog::Show() {
  kivPlane::Show();
  okButton->Show();
  cancelButton->Show();
}

// Loads the block, lets the page change it and writes it back, so bytes the page does not touch
// keep their stored values. Without a game, or outside a game room, nothing is written.
void RulesDialog::StoreSettings() {
  Game* game = TheGame();
  int32_t number = CurrentGame();
  if (!game || !IsGameRoom(number)) return;
  uint8_t block[UserProfile::kGameBlockSize];
  GetProfileGameBlock(number, game->profile, block, kBlockSize);
  if (const PageEntry* page = PageOf(number)) (this->*page->store)(block);
  SetProfileGameBlock(number, game->profile, block, kBlockSize);
}

// The order matters: the values must be in the profile before it is saved, and the room is told
// once they are there. The button is reset before Close disposes of the dialog.
void RulesDialog::Accept() {
  StoreSettings();
  if (Game* game = TheGame()) game->SaveUserProfile();
  if (BoardRoom* room = CurrentBoardRoom()) room->SettingsChanged();
  okButton->SetState(kivButton::kNormal);
  Close();
}

void RulesDialog::Cancel() {
  cancelButton->SetState(kivButton::kNormal);
  kivPlane::Hide();
  // After a return from the layout maker, cancelling leads to the main lobby instead of showing
  // gGSDialog again as Close does. The flag is cleared so that it counts once.
  if (CurrentGame() == kRoomDavivudAveze && returnedFromLayoutMaker == 1) {
    returnedFromLayoutMaker = 0;
    Dispose();
    if (gRulesDialog == this) gRulesDialog = nullptr;
    if (gGame) gGame->RequestRoom(kRoomMainLobby);
    return;
  }
  Close();
}

void RulesDialog::Close() {
  kivPlane::Hide();
  Dispose();
  // From here OpenRulesDialog makes a fresh dialog instead of returning this one.
  if (gRulesDialog == this) gRulesDialog = nullptr;
  if (gGSDialog) gGSDialog->Show();
}

// The two common buttons are tested before the page's controls; null tells the caller that no help
// applies.
const char* RulesDialog::HelpFor(const kivEvent& event) const {
  if (Hit(okButton, event))
    return "Click on this button to save all changes and close this dialog box.";
  if (Hit(cancelButton, event))
    return "Click on this button to discard all changes and close this dialog box.";
  const PageEntry* page = PageOf(CurrentGame());
  return page ? (this->*page->help)(event) : nullptr;
}

RulesDialog* OpenRulesDialog() {
  // An open dialog is returned as it stands, without a second Build or Show.
  if (gRulesDialog) return gRulesDialog;
  auto* dialog = new RulesDialog(0, 1);
  if (!dialog) return nullptr;
  dialog->SetPicture(RulesDialog::kPicture);
  dialog->Build();
  dialog->Center();
  dialog->Show();
  return dialog;
}

// Games 113, 123 and 130 to 149 have no settings: 149 gives true, 150 false. With no gameNumber
// hook the number is -1, which gives false, so the dialog opens.
bool SolitaireGameHasNoSettings() {
  if (RulesDialog::CurrentGame() != kRoomSolitaire) return false;
  const SolitaireLink& link = GetSolitaireLink();
  int32_t n = link.gameNumber ? link.gameNumber() : -1;
  return n == 113 || n == 123 || (n >= 130 && n <= 149);
}

// Returns null after showing the message, so callers cannot count on getting a dialog.
RulesDialog* OpenRulesDialogUnlessNoSettings() {
  if (SolitaireGameHasNoSettings()) {
    const SolitaireLink& link = GetSolitaireLink();
    ShowMessageBox("There are no settings for this Solitaire game.",
                   link.gameName ? link.gameName() : "Solitaire", plat::MB_OK);
    return nullptr;
  }
  return OpenRulesDialog();
}

// The menu command goes straight to OpenRulesDialog and ignores its argument, so the check for
// solitaire games without settings is not made on this path.
void InstallRulesDialog() {
  SetMenuDialogOpener(MenuDialog::kSettings,
                      [](int32_t) -> kivPlane* { return OpenRulesDialog(); });
}
