/*
 * Steps a seated character through its spoken lines by means of ten buttons. A click reaches the
 * room through the global gRoomChar, whose action changes the character, `syncGroup` or `sync`,
 * rewrites the number texts where they change, and ends in PlayCurrent. The two counters are the
 * shared state: changing the group sets the line back to 0, while changing the character keeps
 * both. Init has to run before the actions have anything to play.
 */
#include "shell/RoomChar.h"

#include <algorithm>
#include <string>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivPlane.h"
#include "shell/players/BoardCharacter.h"

RoomChar* gRoomChar = nullptr;

namespace {

constexpr int32_t kDefaultCharacter = kRandomCharacter;
constexpr int32_t kLabelFont = 2, kLabelActiveFont = 3;
constexpr uint8_t kSpaceKey = ' ';
constexpr uint8_t kEnterKey = 13;

struct ButtonPlace {
  const char* label;
  int32_t x, y;
};

// Indexed by RoomChar::Button.
constexpr ButtonPlace kButtonPlaces[RoomChar::kButtonCount] = {
    {"Char U", 550, 275}, {"Char D", 550, 300}, {"SGU100", 10, 275},   {"SGD100", 10, 300},
    {"SGU", 10, 375},     {"SGD", 10, 400},     {"SU Char", 100, 350}, {"SU", 100, 375},
    {"SD", 100, 400},     {"Play", 190, 375},
};

constexpr int32_t kGroupTextX = 20, kLineTextX = 110, kTextY = 425;

// Without an application or settings the default is used.
int32_t Setting(const char* key, int32_t def) {
  return gApplication && gApplication->settings ? gApplication->settings->GetInt(key, def) : def;
}

}  // namespace

// --- Construction ------------------------------------------------------------------

RoomChar::RoomChar() {
  gRoomChar = this;
  SetBackground(kBackground);
}

RoomChar::~RoomChar() {
  // Cleared only if it still names this room, so a second room that has taken over the global
  // keeps it.
  if (gRoomChar == this) gRoomChar = nullptr;
  character.reset();
  for (auto& button : buttons) button.reset();
  groupText.reset();
  lineText.reset();
}

void RoomChar::Init() {
  BoardRoom::Init();
  int32_t number = Setting("RoomChar", kDefaultCharacter);
  // Any nonzero setting selects the small layout.
  int32_t layout = Setting("SmallChar", 0) ? kSmallLayout : kLayout;
  character =
      std::make_unique<BoardCharacter>(kCharacterX, kCharacterY, 0, number, layout, false, "");
  character->Show();
  MakeButton(kCharUp, new CharUpButton());
  MakeButton(kCharDown, new CharDownButton());
  MakeButton(kSyncGroupUp100, new SyncGroupUp100Button());
  MakeButton(kSyncGroupDown100, new SyncGroupDown100Button());
  MakeButton(kSyncGroupUp, new SyncGroupUpButton());
  MakeButton(kSyncGroupDown, new SyncGroupDownButton());
  MakeButton(kSyncUpChar, new SyncUpCharButton());
  MakeButton(kSyncUp, new SyncUpButton());
  MakeButton(kSyncDown, new SyncDownButton());
  MakeButton(kSyncPlay, new SyncPlayButton());
  // The keys are set after all MakeButton calls, since the array entries are null until then.
  buttons[kSyncUp]->SetHotKey(kSpaceKey);
  buttons[kSyncPlay]->SetHotKey('p');
  buttons[kSyncPlay]->SetAltHotKey(kEnterKey);
  groupText = MakeText(kGroupTextX, kTextY);
  lineText = MakeText(kLineTextX, kTextY);
}

// The room takes ownership of the button. `which` indexes both the place table and the array
// unchecked, so it must be a valid Button below kButtonCount.
void RoomChar::MakeButton(int32_t which, kivButton* button) {
  const ButtonPlace& place = kButtonPlaces[which];
  buttons[static_cast<size_t>(which)].reset(button);
  button->SetPlane(GetPlane(0));
  button->SetButtonView(which == kSyncPlay ? kPlayButtonView : kButtonView);
  button->SetLabelFonts(kLabelFont, kLabelActiveFont, -1);
  button->SetLabel(place.label);
  button->SetPriority(kPriority);
  button->InitWithSize(0, 0);
  button->SetPosition(place.x, place.y);
  button->Show();
}

std::unique_ptr<kivText> RoomChar::MakeText(int32_t x, int32_t y) {
  auto text = std::make_unique<kivText>();
  text->SetPlane(GetPlane(0));
  text->SetPosition(x, y);
  text->SetPriority(kPriority);
  text->Init();
  // Matches the starting value 0 of both counters, so Init need not call WriteNumbers.
  text->SetText("0");
  text->Show();
  return text;
}

// Gives null for a number out of range, and for each button before Init has made it.
kivButton* RoomChar::GetButton(int32_t which) const {
  return which >= 0 && which < kButtonCount ? buttons[static_cast<size_t>(which)].get() : nullptr;
}

// --- Actions -----------------------------------------------------------------------

int32_t RoomChar::LastLine() const { return character ? character->CountLines(syncGroup) - 1 : -1; }

// Group and line are kept, so the new character may have fewer lines than `sync`; the next SyncUp
// then moves on to another group.
void RoomChar::Reseat(int32_t number) {
  if (!character) return;
  character->SetCharacter(number, true);
  character->Show();
  PlayCurrent();
}

void RoomChar::SetGroup(int32_t group) {
  // Stops at 0 instead of wrapping: group 40 less 100 gives 0. There is no upper limit here.
  syncGroup = std::max(group, 0);
  // A line number of the old group may not exist in the new one.
  sync = 0;
  WriteNumbers();
  PlayCurrent();
}

void RoomChar::WriteNumbers() {
  if (groupText) groupText->SetText(std::to_string(syncGroup).c_str());
  if (lineText) lineText->SetText(std::to_string(sync).c_str());
}

void RoomChar::PlayCurrent() {
  if (character) character->PlayLine(syncGroup, sync, nullptr);
}

void RoomChar::CharUp() {
  if (!character) return;
  int32_t number = character->GetCharacterNumber() + 1;
  // Wraps round: after character 9 comes 0.
  Reseat(number > kLastCharacter ? 0 : number);
}

void RoomChar::CharDown() {
  if (!character) return;
  int32_t number = character->GetCharacterNumber() - 1;
  // Wraps the other way: below character 0 comes 9.
  Reseat(number < 0 ? kLastCharacter : number);
}

void RoomChar::SyncGroupUp100() { SetGroup(syncGroup + kBigStep); }
void RoomChar::SyncGroupDown100() { SetGroup(syncGroup - kBigStep); }
void RoomChar::SyncGroupUp() { SetGroup(syncGroup + 1); }
void RoomChar::SyncGroupDown() { SetGroup(syncGroup - 1); }

void RoomChar::SyncUpChar() {
  if (sync + 1 > LastLine()) {
    // The next character, and the same group again from its first line.
    CharUp();
    // Up and down again returns to the same group with `sync` at 0: group 5 goes to 6 and back to
    // 5. Up must come first, because at group 0 a step down would be held at 0 and the step up
    // would end in group 1. Each call also plays, and the last one asks for the wanted line.
    SyncGroupUp();
    SyncGroupDown();
    return;
  }
  ++sync;
  WriteNumbers();
  PlayCurrent();
}

void RoomChar::SyncUp() {
  if (sync + 1 > LastLine()) {
    SyncGroupUp();
    return;
  }
  ++sync;
  WriteNumbers();
  PlayCurrent();
}

void RoomChar::SyncDown() {
  sync = std::max(sync - 1, 0);
  WriteNumbers();
  PlayCurrent();
}

void RoomChar::SyncPlay() { PlayCurrent(); }

// --- Buttons -----------------------------------------------------------------------

void CharUpButton::DoClick(int32_t) {
  // The global is null when no such room lives, and a click then does nothing; the other buttons
  // check likewise.
  if (gRoomChar) gRoomChar->CharUp();
}
void CharDownButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->CharDown();
}
void SyncGroupUp100Button::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncGroupUp100();
}
void SyncGroupDown100Button::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncGroupDown100();
}
void SyncGroupUpButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncGroupUp();
}
void SyncGroupDownButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncGroupDown();
}
void SyncUpCharButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncUpChar();
}
void SyncUpButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncUp();
}
void SyncDownButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncDown();
}
void SyncPlayButton::DoClick(int32_t) {
  if (gRoomChar) gRoomChar->SyncPlay();
}
