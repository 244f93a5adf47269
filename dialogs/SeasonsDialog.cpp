/*
 * Lets the player pick the cabin's season from six radio buttons and applies the pick.
 * OpenSeasonsDialog makes the dialog, records it in gSeasonsDialog and has it build, centre and
 * show itself. The pick stays in the button group until Accept copies it into the profile, writes
 * the player's file and refreshes the scenery; Cancel goes straight to Close. The buttons and the
 * help text hold no pointer to their dialog and reach it through gSeasonsDialog, so without that
 * pointer they do nothing to it.
 */
#include "dialogs/SeasonsDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "platform/Files.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomCabin.h"
#include "shell/RoomNumbers.h"

// Does not own the dialog. Close and the destructor both clear it, but only while it still names
// that same dialog, so a late destruction cannot wipe the pointer to a newer one.
SeasonsDialog* gSeasonsDialog = nullptr;

// The index is the radio button's id and also the value stored in the profile. Reordering the
// labels would change what already saved profiles mean.
const char* const kSeasonLabels[SeasonsDialog::kChoices] = {
    "System clock (Northern Hemisphere)",
    "System clock (Southern Hemisphere)",
    "Winter",
    "Spring",
    "Summer",
    "Fall",
};

// Must keep the order of the labels above, as HelpFor picks by the same id.
const char* const kSeasonHelpTexts[SeasonsDialog::kChoices] = {
    "This button sets the cabin seasons to match the Northern Hemisphere. Seasons are displayed "
    "automatically based on your system clock.",
    "This button sets the cabin seasons to match the Southern Hemisphere. Seasons are displayed "
    "automatically based on your system clock.",
    "This button sets the cabin season to Winter. Automatic seasonal changes are disabled.",
    "This button sets the cabin season to Spring. Automatic seasonal changes are disabled.",
    "This button sets the cabin season to Summer. Automatic seasonal changes are disabled.",
    "This button sets the cabin season to Fall. Automatic seasonal changes are disabled.",
};

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kHelpFont = 4;
constexpr int32_t kRadioFont = 4;
constexpr int32_t kRadioGreyFont = 7;
constexpr int32_t kRadioX = 42;
// One row per id, 22 pixels apart.
constexpr int32_t kRadioY[SeasonsDialog::kChoices] = {63, 85, 107, 129, 151, 173};
constexpr int32_t kLabelOffset = 20;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;

// The whole record to the signed-in player's file; a file that cannot be
// written is left as it was, without a message.
void WriteProfileQuietly(const Game& game) {
  std::string file = game.GetUserFileName();
  // Without a file name nothing is written, but the new season still holds in the profile in
  // memory.
  if (file.empty()) return;
  // The file name is set on a copy, so the live profile is not altered by saving.
  UserProfile stored = game.profile;
  stored.SetFileName(file);
  plat::WriteWholeFileSafely(file, stored.ToBytes());
}

// The new season shows at once: the cabin redraws its scene, and a game
// room standing in the cabin takes the season's background.
void ShowNewSeason() {
  ApplyCabinSeason();
  BoardRoom* room = CurrentBoardRoom();
  Game* game = TheGame();
  // The cabin scene was refreshed above in any case; a room's own background is touched only when
  // a profile game is being played in the cabin.
  if (!room || !game || !IsProfileGameRoom(game->GetRoomNumber()) || !BoardRoom::IsCabinLocation())
    return;
  room->ComputeSeason();
  room->SetBackground(game->GetBackground());
}

}  // namespace

// --- Buttons and help ----------------------------------------------------------

void SeasonOkayButton::DoClick(int32_t) {
  if (gSeasonsDialog) gSeasonsDialog->Accept();
}

void SeasonCancelButton::DoClick(int32_t) {
  // The button is reset before Close, because Close disposes of the dialog that owns it. For OK,
  // Accept does the same.
  SetState(kNormal);
  if (gSeasonsDialog) gSeasonsDialog->Close();
}

int32_t SeasonsHelpText::HandleEvent(kivEvent& event) {
  if (!gSeasonsDialog) return 0;
  // Any event that hits a radio button sets its help. Only a mouse move elsewhere clears the text,
  // so a key press leaves the current help standing.
  const char* text = gSeasonsDialog->HelpFor(event);
  if (text)
    SetText(text);
  else if (event.type == kivEvent::kMouseMove)
    SetText("");
  return 0;
}

// --- The dialog -------------------------------------------------------------------

SeasonsDialog::SeasonsDialog(int32_t unused, int32_t isModal) : kivDialogBox(unused, isModal) {}

SeasonsDialog::~SeasonsDialog() {
  if (gSeasonsDialog == this) gSeasonsDialog = nullptr;
  // Members still null are harmless to delete, so a dialog destroyed before Build is handled too.
  for (kivRadioButton*& r : radios) delete std::exchange(r, nullptr);
  kivFeature* controls[] = {okButton, cancelButton, helpBox, optionsBox, group, helpText};
  for (kivFeature* f : controls) delete f;
}

// To be called once per dialog: each control is stored over its member, and the destructor deletes
// only what the members hold.
void SeasonsDialog::Build() {
  SetDragBarHeight(kDragBar);
  SetTitle("Seasons", kTitleFont);
  okButton = new SeasonOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 327, 214, 3);
  okButton->Enable();
  okButton->SetHotKey(kEnter);
  cancelButton = new SeasonCancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kCancelView, "Cancel", 405, 214, 3);
  cancelButton->Enable();
  cancelButton->SetHotKey(kEscape);
  // The options box is wider than the plain layout so the two clock labels
  // fit in our font; the help box gives up the room.
  helpBox = dialogs::MakeGroupBox(this, "Help / Info", 302, 48, 173, 150, 3);
  helpText = new SeasonsHelpText();
  helpText->SetPlane(this);
  helpText->SetLineHeight(12);
  helpText->SetFont(kHelpFont);
  helpText->SetPosition(314, 68);
  helpText->SetWidth(150);
  helpText->SetHeight(130);
  helpText->SetText("");
  helpText->SetPriority(10);
  helpText->Init();
  optionsBox = dialogs::MakeGroupBox(this, "Options", 30, 48, 262, 150, 3);
  group = new kivButtonGroup();
  group->SetPlane(this);
  group->Init();
  group->SetPriority(3);
  // The loop index serves as button id, label index and row, which ties the group's selected id to
  // the season value.
  for (int32_t id = 0; id < kChoices; ++id) {
    auto* radio = new kivRadioButton(id, 0);
    dialogs::PlaceCheck(radio, this, kRadioView, kSeasonLabels[id], kRadioFont, kRadioGreyFont,
                        kLabelOffset, kRadioX, kRadioY[id], 3);
    radio->Enable();
    group->AddButton(radio);
    radios[id] = radio;
  }
  Game* game = TheGame();
  // Preselecting the stored season means that OK without a new pick changes nothing.
  group->SelectId(game ? game->GetCabinSeason() : 0);
}

void SeasonsDialog::Show() {
  kivPlane::Show();
  kivFeature* controls[] = {okButton, cancelButton, helpBox, optionsBox, group, helpText};
  for (kivFeature* f : controls)
    if (f) f->Show();
  for (kivRadioButton* r : radios)
    if (r) r->Show();
}

void SeasonsDialog::Accept() {
  Game* game = TheGame();
  // A missing group gives -1, which the range test below rejects. Picking the season already
  // stored skips both the file write and the redraw; going from 2 to 3 does both.
  int32_t chosen = group ? group->GetSelectedId() : -1;
  if (game && chosen >= 0 && chosen < kChoices && chosen != game->GetCabinSeason()) {
    // The profile must change first, since the write copies it.
    game->profile.cabinSeason = static_cast<int8_t>(chosen);
    WriteProfileQuietly(*game);
    ShowNewSeason();
  }
  if (okButton) okButton->SetState(kivButton::kNormal);
  Close();
}

void SeasonsDialog::Close() {
  kivPlane::Hide();
  // After Dispose only the pointer's value is compared; no member is touched any more.
  Dispose();
  if (gSeasonsDialog == this) gSeasonsDialog = nullptr;
}

const char* SeasonsDialog::HelpFor(const kivEvent& event) const {
  for (int32_t id = 0; id < kChoices; ++id) {
    kivRadioButton* r = radios[id];
    // Hidden buttons are skipped, and the first one hit in id order wins.
    if (r && r->IsShown() && r->HitTestEvent(event)) return kSeasonHelpTexts[id];
  }
  return nullptr;
}

// --- Opening ----------------------------------------------------------------------

SeasonsDialog* OpenSeasonsDialog() {
  if (gSeasonsDialog) return gSeasonsDialog;
  auto* dialog = new SeasonsDialog(0, 1);
  if (!dialog) return nullptr;
  // Set before Build, so that the controls can find their dialog from the moment they exist.
  gSeasonsDialog = dialog;
  dialog->SetPicture(SeasonsDialog::kPicture);
  dialog->Build();
  dialog->Center();
  dialog->Show();
  return dialog;
}

void InstallSeasonsDialog() {
  // The lambda drops the menu's argument and returns the dialog as its base plane type.
  SetMenuDialogOpener(MenuDialog::kSeasons,
                      [](int32_t) -> kivPlane* { return OpenSeasonsDialog(); });
}
