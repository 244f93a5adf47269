/*
 * Lays out the host/join dialog and turns its controls into one plat::NetChoice. Build creates the
 * parts and ShowContents, which needs them, shows them; after that, clicks on buttons, radios and
 * fields come back through the dialog pointer that each of them holds. The selected radios, the
 * people count and the field texts are the dialog's state, and the texts are not checked until OK.
 * Answer then has ReadChoice validate everything, and either shows the error and stays open, or
 * closes and passes the choice to the room. Cancel passes null instead.
 */
#include "network/NetConnectDialog.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/ControlsPlacement.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "network/NetworkGames.h"
#include "network/RoomZARN.h"
#include "platform/Types.h"
#include "shell/Game.h"

namespace {

constexpr int32_t kFont = 2;
constexpr int32_t kLabelFont = 4;
constexpr int32_t kGreyFont = 7;
constexpr int32_t kPriority = 5;
constexpr int32_t kFieldHeight = 23;
constexpr int32_t kMaxAddress = 60;
constexpr int32_t kPortDigits = 5;
constexpr uint8_t kEnter = 13, kEscape = 27;

// The whole text must be a decimal number from 1 to 65535. strtol has to stop at the terminating
// zero, so "80x" fails, and "0" and "65536" fail the range test. On failure `out` keeps its old
// value.
bool ReadPort(const char* text, uint16_t& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < 1 || value > 65535) return false;
  out = static_cast<uint16_t>(value);
  return true;
}

void PlaceArrow(kivButton* button, kivPlane* plane, int32_t view, int32_t x, int32_t y) {
  button->SetPlane(plane);
  button->SetButtonView(view);
  button->SetPriority(kPriority);
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
}

}  // namespace

void NetDialogButton::DoClick(int32_t) {
  switch (action) {
    case kOk:
      return dialog->Answer(true);
    case kCancel:
      return dialog->Answer(false);
    case kFewer:
      return dialog->ChangePeople(-1);
    case kMore:
      return dialog->ChangePeople(1);
  }
}

void NetChoiceRadio::DoClick(int32_t argument) {
  // The base class handles the click first, because RoleChanged reads the group's selection. The
  // game radios come this way too, so picking a game also puts the keys in the host's port field.
  kivRadioButton::DoClick(argument);
  dialog->RoleChanged();
}

int32_t NetField::HandleEvent(kivEvent& event) {
  // A click taken here is marked as claimed and is not passed to EditBox; keys and other events
  // are.
  if (!event.claimed && event.type == kivEvent::kMouseDown && IsShown() && HitTestEvent(event)) {
    dialog->Focus(this);
    event.claimed = 1;
    return 1;
  }
  return EditBox::HandleEvent(event);
}

NetConnectDialog::NetConnectDialog(RoomZARN* waitingRoom) : kivDialogBox(0, 1), room(waitingRoom) {
  SetPicture(kBackdrop);
  Center();
}

NetConnectDialog::~NetConnectDialog() {
  // In a dialog that was never built these pointers are null, and deleting them does nothing.
  // peopleText and the fields are not in `parts`, so they need their own delete; a control belongs
  // in one place or the other, not both.
  for (NetChoiceRadio* r : games) delete r;
  delete hostRadio;
  delete joinRadio;
  delete roleGroup;
  delete gameGroup;
  for (kivFeature* f : parts) delete f;
  delete peopleText;
  delete hostPort;
  delete address;
  delete joinPort;
  delete ok;
  delete cancel;
  delete fewer;
  delete more;
}

kivText* NetConnectDialog::Label(const char* text, int32_t x, int32_t y, int32_t width) {
  kivText* label = dialogs::MakeText(this, text, kLabelFont, x, y, width, kFieldHeight, kPriority);
  label->SetJustify(kJustifyLeft | kJustifyMiddle);
  // The dialog owns the label through `parts`, so callers may ignore the returned pointer.
  parts.push_back(label);
  return label;
}

NetField* NetConnectDialog::MakeField(const char* text, int32_t frameView, int32_t x, int32_t y,
                                      int32_t maxLength) {
  kivView* frame = dialogs::MakeView(this, frameView, 0, x - 4, y, kPriority);
  parts.push_back(frame);
  // The frame begins 4 to the left of the field and is 8 wider, which leaves a margin of 4 on both
  // sides: the 78 wide port frame gives a field of 70.
  const int32_t width = frame->GetWidth() - 8;
  auto* field = new NetField(this);
  field->SetPlane(this);
  field->SetFont(kFont);
  field->SetPosition(x, y);
  field->SetWidth(width);
  field->SetHeight(kFieldHeight);
  field->SetJustify(kJustifyLeft | kJustifyMiddle);
  field->SetMaxLength(maxLength);
  field->SetActive(0);
  field->Init();
  field->SetPriority(kPriority + 1);
  field->SetText(text);
  // The field is not in `parts`: the caller has to store it in a member that the destructor
  // deletes.
  return field;
}

void NetConnectDialog::Build() {
  Game* game = TheGame();
  SetTitle("Network Game", kFont);
  char who[80];
  std::snprintf(who, sizeof who, "Playing as %s", game ? game->GetUserName().c_str() : "");
  Label(who, 20, 30, 380);
  roleGroup = new kivButtonGroup();
  roleGroup->SetPlane(this);
  roleGroup->Init();
  // With no game to host, the dialog starts on Join and the Host radio is disabled below.
  const bool canHost = !NetworkGames().empty();
  hostRadio = new NetChoiceRadio(this, kHost, canHost ? 1 : 0);
  joinRadio = new NetChoiceRadio(this, kJoin, canHost ? 0 : 1);
  dialogs::PlaceCheck(hostRadio, this, kRadioView, "Host a game", kFont, kGreyFont, 20, 20, 60,
                      kPriority);
  dialogs::PlaceCheck(joinRadio, this, kRadioView, "Join a game", kFont, kGreyFont, 20, 20, 200,
                      kPriority);
  roleGroup->AddButton(hostRadio);
  roleGroup->AddButton(joinRadio);
  if (!canHost) hostRadio->Disable();
  // The games this program can play over the network, two to a row.
  Label(canHost ? "Game:" : "No game can be hosted yet.", 45, 82, canHost ? 60 : 300);
  gameGroup = new kivButtonGroup();
  gameGroup->SetPlane(this);
  gameGroup->Init();
  const std::vector<NetworkGame>& list = NetworkGames();
  for (size_t i = 0; i < list.size(); ++i) {
    // The id carries the game's index in NetworkGames, and ReadChoice gets it back by subtracting
    // kFirstGame: the third game has id 12, index 2.
    auto* radio = new NetChoiceRadio(this, kFirstGame + static_cast<int32_t>(i), i == 0 ? 1 : 0);
    // Index 3 goes to x 250, y 106. Eight games fill the rows down to y 146; a ninth would land on
    // the People row at 166.
    dialogs::PlaceCheck(radio, this, kRadioView, list[i].game.name, kFont, kGreyFont, 20,
                        110 + 140 * static_cast<int32_t>(i % 2), 86 + 20 * static_cast<int32_t>(i / 2),
                        kPriority);
    gameGroup->AddButton(radio);
    games.push_back(radio);
  }
  Label("People:", 45, 166, 60);
  fewer = new NetDialogButton(this, NetDialogButton::kFewer);
  PlaceArrow(fewer, this, kFewerView, 110, 170);
  peopleText = dialogs::MakeText(this, "", kFont, 128, 166, 24, kFieldHeight, kPriority);
  peopleText->SetJustify(kJustifyCenter | kJustifyMiddle);
  more = new NetDialogButton(this, NetDialogButton::kMore);
  PlaceArrow(more, this, kMoreView, 154, 170);
  Label("Port:", 215, 166, 40);
  char port[8];
  std::snprintf(port, sizeof port, "%u", static_cast<unsigned>(plat::kNetDefaultPort));
  hostPort = MakeField(port, kPortFrame, 262, 166, kPortDigits);
  Label("Host name or address:", 45, 226, 170);
  address = MakeField("", kAddressFrame, 49, 250, kMaxAddress);
  Label("Port:", 280, 250, 40);
  joinPort = MakeField(port, kPortFrame, 327, 250, kPortDigits);
  ok = new NetDialogButton(this, NetDialogButton::kOk);
  dialogs::PlaceDialogButton(ok, this, kOkView, "OK", 240, 290, kPriority);
  ok->SetHotKey(kEnter);
  cancel = new NetDialogButton(this, NetDialogButton::kCancel);
  dialogs::PlaceDialogButton(cancel, this, kCancelView, "Cancel", 325, 290, kPriority);
  cancel->SetHotKey(kEscape);
  // peopleText was made empty, so the starting count is written here.
  ShowPeople();
}

void NetConnectDialog::ShowContents() {
  Show();
  for (kivFeature* f : parts) f->Show();
  for (kivFeature* f : {static_cast<kivFeature*>(hostRadio), static_cast<kivFeature*>(joinRadio),
                        static_cast<kivFeature*>(peopleText), static_cast<kivFeature*>(hostPort),
                        static_cast<kivFeature*>(address), static_cast<kivFeature*>(joinPort),
                        static_cast<kivFeature*>(ok), static_cast<kivFeature*>(cancel),
                        static_cast<kivFeature*>(fewer), static_cast<kivFeature*>(more)})
    if (f) f->Show();
  for (NetChoiceRadio* r : games) r->Show();
  // This comes last and uses the two arrows without a null check, so Build must have run before.
  RoleChanged();
}

bool NetConnectDialog::HostChosen() const { return roleGroup && roleGroup->GetSelectedId() == kHost; }

void NetConnectDialog::RoleChanged() {
  const bool host = HostChosen();
  for (NetChoiceRadio* r : games) host ? r->Enable() : r->Disable();
  host ? fewer->Enable() : fewer->Disable();
  host ? more->Enable() : more->Disable();
  Focus(host ? hostPort : address);
}

void NetConnectDialog::Focus(NetField* field) {
  for (NetField* f : {hostPort, address, joinPort}) {
    if (!f) continue;
    const bool active = f == field;
    // Fields already in the right state are skipped, so a click on the active field does not
    // restart its caret. A null `field` would leave all three inactive.
    if (f->IsActive() == (active ? 1 : 0)) continue;
    f->SetActive(active ? 1 : 0);
    f->Hide();  // restarts or stops the caret
    f->Show();
  }
}

void NetConnectDialog::ChangePeople(int32_t delta) {
  // The count stays between 2 and kNetMaxPlayers: one fewer than 2 gives 1, which is raised to 2
  // again. The chosen game's own limit is not applied here but in ReadChoice.
  people = std::max(2, std::min(plat::kNetMaxPlayers, people + delta));
  ShowPeople();
}

void NetConnectDialog::ShowPeople() {
  char text[8];
  std::snprintf(text, sizeof text, "%d", people);
  if (peopleText) peopleText->SetText(text);
}

bool NetConnectDialog::ReadChoice(plat::NetChoice& out, std::string& error) const {
  Game* game = TheGame();
  out = plat::NetChoice();
  out.playerName = game ? game->GetUserName() : "";
  if (HostChosen()) {
    out.role = plat::NetChoice::Role::Host;
    // Without a game group this is -1, which the range check below rejects along with any id under
    // kFirstGame.
    const int32_t chosen = gameGroup ? gameGroup->GetSelectedId() - kFirstGame : -1;
    const std::vector<NetworkGame>& list = NetworkGames();
    if (chosen < 0 || chosen >= static_cast<int32_t>(list.size())) {
      error = "Please choose the game to host.";
      return false;
    }
    const NetworkGameName& row = list[static_cast<size_t>(chosen)].game;
    // The arrows ignore the chosen game, so 3 people for Gin Rummy, which takes 2, are refused
    // here.
    if (people > row.mostPeople) {
      error = std::string(row.name) + " is played by " + std::to_string(row.mostPeople) +
              " people at most.";
      return false;
    }
    out.game = row.name;
    out.people = people;
    if (!ReadPort(hostPort->GetText(), out.port)) {
      error = "Please give a port from 1 to 65535.";
      return false;
    }
    return true;
  }
  out.role = plat::NetChoice::Role::Join;
  out.address = address->GetText();
  // Blanks alone count as no address, just like an empty field.
  if (out.address.find_first_not_of(' ') == std::string::npos) {
    error = "Please give the name or address of the computer that hosts the game.";
    return false;
  }
  if (!ReadPort(joinPort->GetText(), out.port)) {
    error = "Please give a port from 1 to 65535.";
    return false;
  }
  return true;
}

void NetConnectDialog::Answer(bool accepted) {
  // The room must hear one answer only, so later ones are dropped.
  if (answered) return;
  plat::NetChoice choice;
  std::string error;
  if (accepted && !ReadChoice(choice, error)) {
    // `answered` is still false here, so the player can correct the entry and press OK again.
    ShowMessageBox(error.c_str(), "Network Game", plat::MB_OK | plat::MB_TASKMODAL);
    return;
  }
  answered = true;
  Hide();
  Dispose();
  // `choice` is a local of this call, so the room has to copy what it wants to keep before it
  // returns.
  if (room) room->ConnectionChosen(accepted ? &choice : nullptr);
}
