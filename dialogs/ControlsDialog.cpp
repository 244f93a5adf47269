#include "dialogs/ControlsDialog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/GSDialog.h"
#include "dialogs/HoverHelp.h"
#include "engine/Application.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivSlider.h"
#include "engine/controls/kivTab.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

ControlsDialog* gControlsDialog = nullptr;

const MusicEntry kMusicPieces[kMusicEntries] = {
    {"Nature", 3503},  {"Anticipation", 3504}, {"Calm", 3505},   {"Detective", 3508},
    {"Eastern", 3509}, {"Breeze", 3510},       {"Winter", 3506}, {"Spring", 3513},
    {"Summer", 3512},  {"Fall", 3511},         {"Orbit", 3500},  {"Random", -1},
};

const BackgroundEntry kBackgroundChoices[kBackgroundEntries] = {
    {"Cityscape", 4006, 25029},
    {"Cubist", 4002, 25030},
    {"Green Felt", 4004, 25031},
    {"Green Marbled Paper", 4010, 25032},
    {"Knots", 4008, 25044},
    {"Metal", 4013, 25045},
    {"Nouveau", 4001, 25033},
    {"Pool of Leaves", 4009, 25034},
    {"Red Felt", 4015, 25035},
    {"Red Marbled Paper", 4011, 25036},
    {"Sandy Beach", 4003, 25037},
    {"Squares", 4019, 25038},
    {"Wild Horses", 4005, 25039},
    {"Sojourner", 4054, 25172},
    {"Zen", 4021, 25040},
    {"Harbour Dusk", 4007, 25101},
    {"Blue Marbled Paper", 4012, 25102},
    {"Music and Violin", 4014, 25103},
    {"Rust", 4016, 25104},
    {"Thatch", 4020, 25105},
    {"Weird Rocks", 4043, 25158},
    {"Mars", 4045, 25155},
    {"Steel Plate", 4046, 25156},
    {"Brown Gravel", 4047, 25153},
    {"Blue Gravel", 4033, 25152},
    {"Sky", 4038, 25162},
    {"Tarvel Logo", 4053, 25171},
    {"Random", -3, 25170},
};

const char* const kCardBackNames[kCardBackEntries] = {
    "Airplanes",      "Ancient Pattern",
    "Automobiles",    "Blue Liquid Goo",
    "Blue Pattern",   "Brown Pattern",
    "Camouflage",     "Teal Diamonds",
    "Cubist Cafe",    "Dragon Scales",
    "Flowers",        "Pavix Blue",
    "Pavix Red",      "Moo",
    "Nice Mice",      "Red and Blue Pattern",
    "Silver Lattice", "Tarvel Green",
    "Tarvel Red",     "Smokey",
    "Squares",        "Stained Glass",
    "Train",
};

const int32_t kCardBackViews[kCardBackEntries] = {
    27008, 27014, 27018, 27012, 27020, 27021, 27757, 27006, 27007, 27011, 27010, 27001,
    27002, 27009, 27005, 27019, 27016, 27003, 27004, 27013, 27022, 27015, 27017,
};

const int32_t kCardFaceViews[kCardFaceSets] = {2800, 27023, 27075, 27127};

namespace {

const char* const kFaceLabels[kCardFaceSets] = {"Regular Small", "Regular Large", "Designer",
                                                "Space Blue"};
// The second column stands a little right of 370 so that "Regular Small"
// in font 4 does not run into it.
constexpr int32_t kFaceX[kCardFaceSets] = {275, 275, 383, 383};
constexpr int32_t kFaceY[kCardFaceSets] = {167, 189, 167, 189};

constexpr int32_t kOkView = 25009;
constexpr int32_t kButtonView = 25010;
constexpr int32_t kTabNarrowView = 25017;
constexpr int32_t kTabView = 25018;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kMusicFrame = 25080;
constexpr int32_t kListFrame = 25020;
constexpr int32_t kSliderThumb = 25013;
constexpr int32_t kSliderTrack = 25012;
constexpr int32_t kSliderLow = 44;
constexpr int32_t kDragBar = 10;
constexpr int32_t kTabY = 11;
constexpr int32_t kOn = 0, kOff = 1;
// The On/Off pairs stand clear of "Background Music" in the bold font, and
// the General box is wide enough for them; the Controls tab's help box
// starts right of it.
constexpr int32_t kRadioOnX = 178, kRadioOffX = 218;
constexpr int32_t kLeftBoxWidth = 233;
constexpr int32_t kControlsHelpX = 267;

constexpr int32_t kFontBold = 2;
constexpr int32_t kFontNormal = 4;
constexpr int32_t kFontGrey = 7;
constexpr int32_t kFontGreyBold = 8;
constexpr int32_t kFontGreyList = 9;

constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;

Game* TheShellGame() { return TheGame(); }

int32_t CurrentRoom() { return gGame ? gGame->GetRoomNumber() : -1; }

bool Reduced() { return Startup().reducedResources != 0; }
bool Win32s() { return Startup().win32s != 0; }

bool IsMahjongRoom(int32_t room) {
  return room >= kRoomMahjongSelection && room <= kRoomGravityTiles;
}

// Rooms where the music piece cannot be chosen: the lobbies.
bool IsMusicLockedRoom(int32_t room) {
  return room == kRoomMainLobby || room == kRoomSpaceLobby || room == kRoomCabinLobby ||
         room == kRoomSolitaireLobby || room == kRoomMahjongLobby;
}

bool MusicChoiceLocked() { return Win32s() || Reduced() || IsMusicLockedRoom(CurrentRoom()); }

bool IsMouseEvent(const kivEvent& event) {
  return event.type == kivEvent::kMouseDown || event.type == kivEvent::kMouseUp ||
         event.type == kivEvent::kMouseMove;
}

int CompareNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    int x = std::tolower(static_cast<unsigned char>(*a));
    int y = std::tolower(static_cast<unsigned char>(*b));
    if (x != y) return x - y;
  }
  return std::tolower(static_cast<unsigned char>(*a)) -
         std::tolower(static_cast<unsigned char>(*b));
}

template <typename T, size_t N>
std::array<const T*, N> SortedByName(const T (&table)[N]) {
  std::array<const T*, N> order;
  for (size_t i = 0; i < N; ++i) order[i] = &table[i];
  std::stable_sort(order.begin(), order.end(),
                   [](const T* a, const T* b) { return CompareNoCase(a->name, b->name) < 0; });
  return order;
}

bool Hit(kivFeature* f, const kivEvent& event) {
  return f && f->IsShown() && f->HitTestEvent(event);
}

bool HitList(kivListBox* list, const kivEvent& event) {
  return list && list->IsShown() && Hit(list->GetFrameView(), event);
}

void Play(int32_t song) {
  if (gApplication && gApplication->sounder) gApplication->sounder->PlayMusic(song);
}

void AddListLine(kivListBox* list, kivListText* line, const char* text, int32_t font) {
  list->AddItem(line);
  line->Init();
  line->SetFont(font);
  line->SetText(text);
  line->SetHeight(kivListBox::kRowHeight);
  line->SetPriority(4);
}

}  // namespace

// --- Buttons -----------------------------------------------------------------

void OkayButton::DoClick(int32_t) {
  ControlsDialog* dialog = gControlsDialog;
  if (!dialog) return;
  dialog->Apply();
  SetState(kNormal);
  dialog->Close();
}

void CancelButton::DoClick(int32_t) {
  SetState(kNormal);
  if (gControlsDialog) gControlsDialog->Close();
}

void ApplyButton::DoClick(int32_t) {
  if (gControlsDialog) gControlsDialog->Apply();
  SetState(kNormal);
}

int32_t MusicListText::HandleEvent(kivEvent& event) {
  if (IsMouseEvent(event) && MusicChoiceLocked()) return 0;
  return kivListText::HandleEvent(event);
}

int32_t BackgroundListText::HandleEvent(kivEvent& event) {
  if (IsMouseEvent(event) && Reduced()) return 0;
  return kivListText::HandleEvent(event);
}

void BackgroundListBox::DoItemSelected(int32_t index) {
  if (gControlsDialog) gControlsDialog->ShowBackgroundPreview(index);
}

void CardBackListBox::DoItemSelected(int32_t index) {
  if (gControlsDialog) gControlsDialog->ShowCardBack(index);
}

void CardFaceButton::DoClick(int32_t) {
  if (gControlsDialog) gControlsDialog->ShowCardFace(GetId());
}

int32_t ControlsHelpText::HandleEvent(kivEvent& event) {
  ShowHoverHelp(*this, gControlsDialog, event);
  return 0;
}

// --- The dialog ----------------------------------------------------------------

ControlsDialog::ControlsDialog(int32_t unused, int32_t isModal) : kivDialogBox(unused, isModal) {
  gControlsDialog = this;
}

ControlsDialog::~ControlsDialog() {
  if (gControlsDialog == this) gControlsDialog = nullptr;
  // Tabs first (they only list their pages), then every other control.
  for (kivTab*& t : tabs) delete std::exchange(t, nullptr);
  kivFeature* controls[] = {
      tabGroup,       okButton,       cancelButton,   applyButton,     generalBox,
      animationsText, animationsOn,   animationsOff,  animationsGroup, musicText,
      musicOn,        musicOff,       musicGroup,     soundText,       soundOn,
      soundOff,       soundGroup,     musicBox,       musicList,       speedBox,
      speedSlider,    slowText,       fastText,       backgroundList,  backgroundPreview,
      cardBackList,   backPreview,    facePreview,    faceBox,         faceButtons[0],
      faceButtons[1], faceButtons[2], faceButtons[3], faceGroup,       helpBoxes[0],
      helpBoxes[1],   helpBoxes[2],   helpTexts[0],   helpTexts[1],    helpTexts[2],
      nameText,
  };
  for (kivFeature* f : controls) delete f;
}

bool ControlsDialog::HasCardsTab() const { return tabs[kCardsTab] != nullptr; }

int32_t ControlsDialog::SliderValueForSpeed(int32_t speed) {
  return std::clamp(170 - kSpeedStep * speed, 0, kSliderSpan);
}

int32_t ControlsDialog::SpeedForSliderValue(int32_t value) {
  return 10 - std::clamp(value, 0, kSliderSpan) / kSpeedStep;
}

void ControlsDialog::OnPage(kivTab* page, kivFeature* feature) {
  if (page && feature) page->AddPageFeature(feature);
}

kivTab* ControlsDialog::MakeTab(int32_t id, const char* label, int32_t view, int32_t x,
                                int32_t bias) {
  auto* tab = new kivTab(id, 0, 0, 0);
  tab->SetPlane(this);
  tab->SetButtonView(view);
  tab->SetLabelFonts(tabGroup->GetUnselectedFont(), tabGroup->GetUnselectedActiveFont(), -1);
  tab->SetLabel(label);
  tab->SetPosition(x, kTabY);
  tab->Init();
  tabGroup->AddTab(tab);
  tab->SetPriorityBias(bias);
  return tab;
}

kivRadioButton* ControlsDialog::MakeRadio(kivButtonGroup* group, int32_t id, const char* label,
                                          int32_t x, int32_t y, int32_t priority, kivTab* page) {
  auto* radio = new kivRadioButton(id, 0);
  dialogs::PlaceCheck(radio, this, kRadioView, label, kFontNormal, kFontGrey, 20, x, y, priority);
  group->AddButton(radio);
  OnPage(page, radio);
  return radio;
}

void ControlsDialog::Build() {
  SetDragBarHeight(kDragBar);
  nameText = dialogs::MakeNameBandTitle(this, "Controls", 4);
  BuildButtons();
  BuildControlsTab();
  BuildBackgroundsTab();
  if (!IsMahjongRoom(CurrentRoom())) BuildCardsTab();
  BuildHelpBoxes();
}

void ControlsDialog::BuildButtons() {
  tabGroup = new kivTabGroup();
  tabGroup->SetPlane(this);
  tabGroup->Init();
  tabGroup->SetTabFonts(5, 6, 2, 3);
  okButton = new OkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 250, 314, 3);
  okButton->SetHotKey(kEnter);
  okButton->Enable();
  cancelButton = new CancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kButtonView, "Cancel", 328, 314, 3);
  cancelButton->SetHotKey(kEscape);
  applyButton = new ApplyButton();
  dialogs::PlaceDialogButton(applyButton, this, kButtonView, "Apply", 406, 314, 3);
}

void ControlsDialog::BuildControlsTab() {
  kivTab* page = tabs[kControlsTab] = MakeTab(kControlsTab, "Controls", kTabNarrowView, 4, 1);
  OnPage(page, generalBox = dialogs::MakeGroupBox(this, "General", 28, 41, kLeftBoxWidth, 111, 3));
  OnPage(page,
         animationsText = dialogs::MakeText(this, "Animations", kFontBold, 41, 62, 150, 15, 4));
  animationsGroup = new kivButtonGroup();
  animationsGroup->SetPlane(this);
  animationsGroup->Init();
  animationsGroup->SetPriority(4);
  animationsOn = MakeRadio(animationsGroup, kOn, "On", kRadioOnX, 62, 4, page);
  animationsOff = MakeRadio(animationsGroup, kOff, "Off", kRadioOffX, 62, 4, page);

  OnPage(page,
         musicText = dialogs::MakeText(this, "Background Music", kFontBold, 41, 95, 150, 15, 4));
  musicGroup = new kivButtonGroup();
  musicGroup->SetPlane(this);
  musicGroup->Init();
  musicGroup->SetPriority(4);
  musicOn = MakeRadio(musicGroup, kOn, "On", kRadioOnX, 95, 10, page);
  musicOff = MakeRadio(musicGroup, kOff, "Off", kRadioOffX, 95, 10, page);
  if (Win32s() || Reduced()) musicGroup->DisableAll();

  OnPage(page,
         soundText = dialogs::MakeText(this, "Sound Effects", kFontBold, 41, 128, 150, 15, 4));
  soundGroup = new kivButtonGroup();
  soundGroup->SetPlane(this);
  soundGroup->Init();
  soundGroup->SetPriority(4);
  soundOn = MakeRadio(soundGroup, kOn, "On", kRadioOnX, 128, 4, page);
  soundOff = MakeRadio(soundGroup, kOff, "Off", kRadioOffX, 128, 4, page);

  OnPage(page, musicBox =
                   dialogs::MakeGroupBox(this, "Background Music Selection", 28, 219, 213, 121, 3));
  musicList = new MusicListBox();
  musicList->SetPlane(this);
  musicList->Init();
  musicList->SetFrameView(kMusicFrame);
  musicList->SetFramePosition(37, 236);
  musicList->SetPriority(4);
  bool grey = IsMusicLockedRoom(CurrentRoom()) || Reduced();
  for (const MusicEntry* e : SortedByName(kMusicPieces)) {
    bool random = e->song == -1;
    int32_t font = grey ? (random ? kFontGreyBold : kFontGreyList) : (random ? kFontBold : 5);
    AddListLine(musicList, new MusicListText(e->song), e->name, font);
  }
  OnPage(page, musicList);

  OnPage(page, speedBox = dialogs::MakeGroupBox(this, "Game Speed", 28, 161, 213, 50, 1));
  speedSlider = new kivSlider(1, 0);
  speedSlider->SetPlane(this);
  speedSlider->SetView(kSliderThumb);
  speedSlider->SetPosition(55, 178);
  speedSlider->SetPriority(4);
  speedSlider->Init();
  speedSlider->SetRange(kSliderLow, kSliderLow + kSliderSpan);
  speedSlider->SetTrack(kSliderTrack, 41, 176, 3);
  speedSlider->SetLabel("");
  if (kivText* label = speedSlider->GetLabel()) {
    label->SetFont(kFontNormal);
    label->SetPosition(55, 178);
    label->SetWidth(50);
    label->SetHeight(15);
    label->SetPriority(1);
  }
  OnPage(page, speedSlider);
  OnPage(page, slowText = dialogs::MakeText(this, "Slow", kFontNormal, 43, 193, 30, 15, 4));
  OnPage(page, fastText = dialogs::MakeText(this, "Fast", kFontNormal, 208, 193, 30, 15, 4));
}

void ControlsDialog::BuildBackgroundsTab() {
  kivTab* page = tabs[kBackgroundsTab] = MakeTab(kBackgroundsTab, "Backgrounds", kTabView, 92, 3);
  backgroundList = new BackgroundListBox();
  backgroundList->SetPlane(this);
  backgroundList->Init();
  backgroundList->SetFrameView(kListFrame);
  backgroundList->SetFramePosition(30, 56);
  backgroundList->SetPriority(4);
  for (const BackgroundEntry* e : SortedByName(kBackgroundChoices))
    AddListLine(backgroundList, new BackgroundListText(e->preview, e->background), e->name,
                Reduced() ? kFontGreyList : 5);
  OnPage(page, backgroundList);
  backgroundPreview = dialogs::MakeView(this, kBackgroundChoices[0].preview, 0, 265, 56, 3);
  OnPage(page, backgroundPreview);
}

void ControlsDialog::BuildCardsTab() {
  kivTab* page = tabs[kCardsTab] = MakeTab(kCardsTab, "Cards", kTabView, 189, 4);
  cardBackList = new CardBackListBox();
  cardBackList->SetPlane(this);
  cardBackList->Init();
  cardBackList->SetFrameView(kListFrame);
  cardBackList->SetFramePosition(30, 56);
  cardBackList->SetPriority(4);
  for (const char* name : kCardBackNames) AddListLine(cardBackList, new kivListText(), name, 5);
  OnPage(page, cardBackList);
  backPreview = dialogs::MakeView(this, kCardBackViews[0], 0, 297, 57, 3);
  facePreview = dialogs::MakeView(this, kCardFaceViews[0], 0, 371, 57, 3);
  OnPage(page, backPreview);
  OnPage(page, facePreview);
  OnPage(page, faceBox = dialogs::MakeGroupBox(this, "Card Faces", 265, 154, 210, 60, 3));
  faceGroup = new kivButtonGroup();
  faceGroup->SetPlane(this);
  faceGroup->Init();
  for (int32_t i = 0; i < kCardFaceSets; ++i) {
    auto* b = faceButtons[i] = new CardFaceButton(i, 0);
    dialogs::PlaceCheck(b, this, kRadioView, kFaceLabels[i], kFontNormal, kFontGrey, 20, kFaceX[i],
                        kFaceY[i], 3);
    faceGroup->AddButton(b);
    OnPage(page, b);
  }
  cardBackList->Select(0);
}

void ControlsDialog::BuildHelpBoxes() {
  struct Place {
    int32_t x, y, w, h;
  };
  // The boxes of the Backgrounds and Cards tabs reach down to the buttons,
  // so the longest help (five lines) fits.
  constexpr Place kPlaces[3] = {
      {kControlsHelpX, 41, 475 - kControlsHelpX, 259}, {265, 220, 210, 86}, {265, 220, 210, 86}};
  for (int32_t i = 0; i < 3; ++i) {
    if (!tabs[i]) continue;
    const Place& p = kPlaces[i];
    helpBoxes[i] = dialogs::MakeGroupBox(this, "Help / Info", p.x, p.y, p.w, p.h, 3);
    auto* text = helpTexts[i] = new ControlsHelpText();
    text->SetPlane(this);
    text->SetFont(kFontNormal);
    text->SetLineHeight(12);
    text->SetFont(kFontNormal);
    text->SetPosition(p.x + 10, p.y + 20);
    text->SetWidth(p.w - 20);
    text->SetHeight(p.h);
    text->SetText("");
    text->SetPriority(4);
    text->Init();
    OnPage(tabs[i], helpBoxes[i]);
    OnPage(tabs[i], text);
  }
}

void ControlsDialog::SelectBackgroundEntry() {
  Game* game = TheShellGame();
  int32_t wanted = game ? game->profile.background : BoardRoom::kRandomBackground;
  int32_t location = game ? game->profile.locationRoom : kRoomMainLobby;
  if (Reduced())
    wanted = BoardRoom::kReducedBackground;
  else if (location == kRoomSpaceLobby)
    wanted = -2;
  else if (location == kRoomCabinLobby)
    wanted = -1;
  appliedBackground = -1;
  backgroundList->ClearSelection();
  for (int32_t i = 0; i < backgroundList->GetCount(); ++i) {
    auto* line = static_cast<BackgroundListText*>(backgroundList->GetItem(i));
    if (line && line->background == wanted) {
      backgroundList->Select(i);
      appliedBackground = i;
      break;
    }
  }
}

void ControlsDialog::ShowTab(int32_t tab) {
  Game* game = TheShellGame();
  if (!game) return;
  const UserProfile& p = game->profile;
  Show();
  animationsGroup->SelectId(p.animations ? kOn : kOff);
  musicGroup->SelectId(p.musicOn == 0 || Win32s() || Reduced() ? kOff : kOn);
  for (int32_t i = 0; i < musicList->GetCount(); ++i) {
    auto* line = static_cast<MusicListText*>(musicList->GetItem(i));
    if (line && line->songId == p.musicSelection) musicList->Select(i);
  }
  soundGroup->SelectId(p.soundEffects ? kOn : kOff);
  speedSlider->SetValue(SliderValueForSpeed(p.gameSpeed));
  SelectBackgroundEntry();
  if (HasCardsTab()) {
    int32_t back = game->GetCardBackIndex();
    if (back >= 0) cardBackList->Select(back);
    faceGroup->SelectId(game->GetCardFaceIndex());
  }
  if (tab < kControlsTab || tab > kCardsTab || !tabs[tab]) tab = kControlsTab;
  for (kivTab* t : tabs)
    if (t) t->Show();
  tabGroup->SelectId(tab);
  nameText->Show();
  okButton->Show();
  cancelButton->Show();
  applyButton->Show();
}

void ControlsDialog::ShowBackgroundsTab() {
  SelectBackgroundEntry();
  ShowTab(kBackgroundsTab);
}

void ControlsDialog::ShowCardsTab() { ShowTab(kCardsTab); }

void ControlsDialog::ShowBackgroundPreview(int32_t index) {
  auto* line =
      static_cast<BackgroundListText*>(backgroundList ? backgroundList->GetItem(index) : nullptr);
  if (!line || !backgroundPreview) return;
  backgroundPreview->SetView(line->previewView);
  backgroundPreview->Show();
}

void ControlsDialog::ShowCardBack(int32_t index) {
  if (!backPreview || index < 0 || index >= kCardBackEntries) return;
  backPreview->SetView(kCardBackViews[index]);
  backPreview->Show();
}

void ControlsDialog::ShowCardFace(int32_t id) {
  if (!facePreview || id < 0 || id >= kCardFaceSets) return;
  facePreview->SetView(kCardFaceViews[id]);
  facePreview->Show();
}

void ControlsDialog::ApplyMusic() {
  Game* game = TheShellGame();
  if (Reduced() || !game) return;
  UserProfile& p = game->profile;
  auto* line = static_cast<MusicListText*>(musicList->GetSelectedItem());
  int32_t selected = line ? line->songId : p.musicSelection;
  if (Win32s()) {
    p.musicSelection = selected;
    return;
  }
  int32_t room = CurrentRoom();
  bool gameRoom = IsProfileGameRoom(room);
  bool on = musicGroup->GetSelectedId() == kOn;
  if (on && p.musicOn == 0) {
    p.musicSelection = selected;
    if (gameRoom) Play(selected);
  } else if (musicGroup->GetSelectedId() == kOff) {
    if (gameRoom) Play(0);
  } else if (on && selected != p.musicSelection) {
    p.musicSelection = selected;
    Play(selected);
  }
  p.musicSelection = selected;
}

void ControlsDialog::ApplyBackground() {
  Game* game = TheShellGame();
  if (Reduced() || !game) return;
  UserProfile& p = game->profile;
  int32_t index = backgroundList->GetSelectedIndex();
  auto* line = static_cast<BackgroundListText*>(backgroundList->GetItem(index));
  if (line && index != appliedBackground) {
    if (IsProfileGameRoom(CurrentRoom())) {
      bool wasSpace = p.locationRoom == kRoomSpaceLobby;
      p.background = line->background;
      p.locationRoom = kRoomMainLobby;
      if (BoardRoom* room = CurrentBoardRoom()) {
        room->SetBackground(line->background);
        if (wasSpace) {
          for (BoardCharacter* c : room->persons) c->SetPlaqueLit(false);
          for (BoardCharacter* c : room->computers) c->SetPlaqueLit(false);
        }
      }
    } else {
      p.background = line->background;
      if (p.locationRoom != kRoomMainLobby) {
        p.locationRoom = kRoomMainLobby;
        game->RequestRoom(kRoomMainLobby);
      }
    }
  }
  appliedBackground = index;
}

void ControlsDialog::Apply() {
  Game* game = TheShellGame();
  if (!game) return;
  UserProfile& p = game->profile;
  ApplyMusic();
  p.animations = animationsGroup->GetSelectedId() == kOn ? 1 : 0;
  if (!Reduced()) p.musicOn = musicGroup->GetSelectedId() == kOn ? 1 : 0;
  p.soundEffects = soundGroup->GetSelectedId() == kOn ? 1 : 0;
  p.gameSpeed = SpeedForSliderValue(speedSlider->GetValue());
  ApplyBackground();
  if (HasCardsTab()) {
    p.cardBack = backPreview->GetView();
    p.cardFaceSet = facePreview->GetView();
  }
  game->SaveUserProfile();
  if (BoardRoom* room = CurrentBoardRoom()) {
    room->SetCardBack(p.cardBack);
    room->SetCardFaceSet(p.cardFaceSet);
  }
}

void ControlsDialog::Close() {
  Hide();
  Dispose();
  if (gControlsDialog == this) gControlsDialog = nullptr;
  if (gGSDialog) gGSDialog->Show();
}

const char* ControlsDialog::HelpFor(const kivEvent& event) const {
  int32_t room = CurrentRoom();
  if (Hit(okButton, event))
    return "Click on this button to save all changes and close this dialog box.";
  if (Hit(cancelButton, event))
    return "Click on this button to discard all changes and close this dialog box.";
  if (Hit(applyButton, event)) return "Click on this button to save all changes.";
  if (Hit(tabs[kControlsTab], event))
    return tabs[kControlsTab]->IsChecked()
               ? "You are at the control panel. Set general game preferences here."
               : "Click on this tab to go to the controls panel.";
  if (Hit(tabs[kBackgroundsTab], event))
    return tabs[kBackgroundsTab]->IsChecked()
               ? "You are at the backgrounds panel. Choose a background here."
               : "Click on this tab to go to the backgrounds panel.";
  if (Hit(tabs[kCardsTab], event))
    return tabs[kCardsTab]->IsChecked()
               ? "You are at the cards panel. Choose the look of your playing cards here."
               : "Click on this tab to go to the card panel.";
  if (Hit(animationsOn, event) || Hit(animationsOff, event))
    return Reduced() ? "Most animations are not available without the game CD."
                     : "Choose whether to display all animations. This setting affects many game "
                       "animations as well as win animations.";
  const char* musicWin32s = "Background music is not available in Windows 3.1.";
  const char* musicReduced = "Background music is not available without the game CD.";
  if (Hit(musicOn, event) || Hit(musicOff, event)) {
    if (Win32s()) return musicWin32s;
    if (Reduced()) return musicReduced;
    return "Choose whether you want to hear background music. This setting does not affect "
           "other sound settings such as sound effects.";
  }
  if (Hit(soundOn, event) || Hit(soundOff, event))
    return Reduced() ? "Choose whether to hear sound effects during a game.  Some sound effects "
                       "are not available without the game CD."
                     : "Choose whether to hear sound effects during a game.  This setting does "
                       "not affect other sound settings such as background music.";
  if (Hit(speedSlider, event) || (speedSlider && Hit(speedSlider->GetTrack(), event)) ||
      Hit(slowText, event) || Hit(fastText, event))
    return "This slider adjusts the overall speed of all games. While this product was designed "
           "to run well on most computers, you may need to adjust the speed to better fit your "
           "computer's performance or your speed preference.";
  if (HitList(musicList, event)) {
    if (Win32s()) return musicWin32s;
    if (Reduced()) return musicReduced;
    return "Select a musical piece from the list to hear it as background music.  You can only "
           "choose a piece when you are playing a game.";
  }
  if (HitList(backgroundList, event)) {
    if (Reduced()) return "Background choices are not available without the game CD.";
    if (room == kRoomGoFish) return "Changes made here will not appy to Go Fish.";
    if (room == kRoomWar)
      return "To use these backgrounds, select the \"Normal\" background option in the War "
             "Settings dialog.";
    return "Choose a new background from this list.";
  }
  const char* goFishCards = "To use these cards, select \"Use regular cards\" in Settings.";
  const char* memoryCards = "Changes made here will not apply to Memory Match.";
  if (HitList(cardBackList, event)) {
    if (room == kRoomGoFish) return goFishCards;
    if (room == kRoomMemoryMatch) return memoryCards;
    return "Choose a new card back design from this list.";
  }
  if (Hit(faceBox, event)) {
    if (room == kRoomGoFish) return goFishCards;
    if (room == kRoomMemoryMatch) return memoryCards;
    return "Click a button in this area to choose the look of the card faces.";
  }
  return nullptr;
}

ControlsDialog* OpenControlsDialog(int32_t tab) {
  if (gControlsDialog) {
    gControlsDialog->ShowTab(tab);
    return gControlsDialog;
  }
  auto* dialog = new ControlsDialog(0, 1);
  if (!dialog) return nullptr;
  dialog->SetPicture(ControlsDialog::kPicture);
  dialog->Build();
  dialog->Center();
  if (tab == ControlsDialog::kBackgroundsTab)
    dialog->ShowBackgroundsTab();
  else if (tab == ControlsDialog::kCardsTab)
    dialog->ShowCardsTab();
  else
    dialog->ShowTab(ControlsDialog::kControlsTab);
  return dialog;
}

void InstallControlsDialog() {
  SetMenuDialogOpener(MenuDialog::kControls,
                      [](int32_t tab) -> kivPlane* { return OpenControlsDialog(tab); });
}
