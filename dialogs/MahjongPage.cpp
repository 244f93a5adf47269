// The Davivud Aveze page of the Settings dialog: the timer and its time
// per turn, face-down tiles, the tile set and the layout list, read from
// and stored into block 15, with the hover help of each control. While a
// game is in progress every control is locked, and in a two-player game
// the timer is always on.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/HeadToHeadHelp.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kListFrame = 25043;
constexpr size_t kPlayersOffset = 0;
constexpr size_t kTimerOffset = 4;
constexpr size_t kTimeOffset = 8;
constexpr size_t kFaceDownOffset = 12;
constexpr size_t kNameOffset = 16;
// Room for 15 characters and a closing zero. The field runs from byte 16 to byte 31, right up to
// the tile set at 32.
constexpr size_t kNameSize = 16;
constexpr size_t kTileSetOffset = 32;
// Seconds per turn. They also serve as the ids of the time buttons, so the selected id can be
// stored as it is.
constexpr int32_t kTimes[4] = {15, 30, 45, 60};

// Null until SetLayoutLister is called; FillLayoutList then leaves the list empty.
RulesDialog::LayoutLister gLister = nullptr;
RulesDialog::LayoutActions gLayoutActions;
constexpr int32_t kLayoutButtonView = 25010;
bool gEgyptianDrawn = false;

int32_t I32(const uint8_t* b, size_t offset) {
  ByteReader r(b, UserProfile::kGameBlockSize);
  r.Seek(offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

// Reads a signed 16-bit field and widens it, sign included. The player counts, the time, the grid
// and the pairs are stored this way, while the flags and tile sets take 32 bits and go through
// I32.
int32_t I16(const uint8_t* b, size_t offset) {
  ByteReader r(b, UserProfile::kGameBlockSize);
  r.Seek(offset);
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

// Works on its own copy and changes just A to Z; other bytes, accented letters among them, stay as
// they are. Names are compared through it, so "Pyramid" and "pyramid" count as the same.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

// The help of the tile set buttons, the same on the two pages that have them.
const char* TileSetHelp(const MahjongTilesPage& p, const kivEvent& e, bool pre);

}  // namespace

// A line of the layout list: its clicks count only before a game begins.
class LayoutListText : public kivListText {
 public:
  int32_t HandleEvent(kivEvent& event) override {
    // Once a game is on, the event stops here with 0 and does not reach the base class, so the
    // selected layout cannot be changed by a click on a line.
    return RulesDialog::IsPreGame() ? kivListText::HandleEvent(event) : 0;
  }
  // 1 for a layout the user made, 0 for one that came with the program. CompareLayoutItems sorts
  // by it before it looks at the names.
  int32_t userMade = 0;
};

// The layout list; selecting a line does nothing of its own.
class LayoutListBox : public kivListBox {};

// "Create": a new layout on an empty grid, or (right button) one made from
// the selected layout.
class AddLayoutButton : public kivButton {
 public:
  void DoClick(int32_t) override {
    if (gRulesDialog) gRulesDialog->CreateLayout(0);
  }
  void DoRightClick() override {
    if (gRulesDialog) gRulesDialog->CreateLayout(1);
  }
};

// "Remove": the selected layout, unless it came with the program.
class RemoveLayoutButton : public kivButton {
 public:
  void DoClick(int32_t) override {
    if (gRulesDialog) gRulesDialog->RemoveSelectedLayout();
  }
};

// "Use timer": its action runs before the box toggles, so a checked box is
// about to be cleared.
class TimerCheckBox : public kivCheckBox {
 public:
  explicit TimerCheckBox(int32_t checked) : kivCheckBox(checked) {}
  void DoClick(int32_t) override {
    if (gRulesDialog) gRulesDialog->LockTimes(IsChecked() != 0);
  }
};

// One struct serves three pages, and the dialog holds one at a time in mahjongPage. A builder
// fills the fields of its own page and leaves the others null, so a method can tell by a null
// group, such as gridGroup or colorGroup, that another page is open.
struct MahjongTilesPage {
  kivGroupBox* timerBox = nullptr;
  kivGroupBox* generalBox = nullptr;
  kivGroupBox* tileSetBox = nullptr;
  TimerCheckBox* useTimer = nullptr;
  kivButtonGroup* timeGroup = nullptr;
  kivRadioButton* times[4] = {};
  kivCheckBox* faceDown = nullptr;
  kivButtonGroup* tileSetGroup = nullptr;
  kivRadioButton* tileSets[2] = {};
  LayoutListBox* layouts = nullptr;
  AddLayoutButton* create = nullptr;
  RemoveLayoutButton* remove = nullptr;
  // 1 or 2, taken from the stored block when the page is built. The store methods use it to decide
  // whether the timer flag, or the peek and the pairs, may be written.
  int32_t players = 1;
  // The Gravity Tiles page.
  kivGroupBox* colorsBox = nullptr;
  kivButtonGroup* colorGroup = nullptr;
  kivRadioButton* colors[3] = {};
  // The Zivode Razir page (with the tile set controls above).
  kivGroupBox* peekBox = nullptr;
  kivGroupBox* pairsBox = nullptr;
  kivGroupBox* gridBox = nullptr;
  kivCheckBox* peek = nullptr;
  kivButtonGroup* pairsGroup = nullptr;
  kivRadioButton* pairs[3] = {};
  kivButtonGroup* gridGroup = nullptr;
  kivRadioButton* grids[3] = {};

  // The page owns its controls. Fields of the other pages are null, and deleting null does
  // nothing. Radio buttons go before the groups they were added to; keep that order when adding a
  // control.
  ~MahjongTilesPage() {
    for (kivRadioButton* r : times) delete r;
    for (kivRadioButton* r : tileSets) delete r;
    for (kivRadioButton* r : colors) delete r;
    for (kivRadioButton* r : pairs) delete r;
    for (kivRadioButton* r : grids) delete r;
    delete peek;
    delete pairsGroup;
    delete gridGroup;
    delete peekBox;
    delete pairsBox;
    delete gridBox;
    delete colorGroup;
    delete colorsBox;
    delete useTimer;
    delete faceDown;
    delete timeGroup;
    delete tileSetGroup;
    delete layouts;
    delete create;
    delete remove;
    delete timerBox;
    delete generalBox;
    delete tileSetBox;
  }
};

namespace {

// The tile set controls sit in the same fields on both pages, so one function can answer for them.
// Null means that the event is over neither button, and callers use it as their last answer.
const char* TileSetHelp(const MahjongTilesPage& p, const kivEvent& e, bool pre) {
  if (Hit(p.tileSets[0], e))
    return pre ? "When this button is selected, the game uses the Chinese tile set."
               : "The tile set settings can only be changed at the start of a new game.";
  if (Hit(p.tileSets[1], e))
    return pre ? "When this button is selected, the game uses the Egyptian tile set."
               : "The tile set settings can only be changed at the start of a new game.";
  return nullptr;
}

}  // namespace

void RulesDialog::SetLayoutLister(LayoutLister lister) { gLister = lister; }
void RulesDialog::SetLayoutActions(LayoutActions actions) { gLayoutActions = actions; }

// Null when no page is built, and also when the page that is built has no layout list, since its
// create field is then unset.
kivButton* RulesDialog::GetCreateLayoutButton() const {
  return mahjongPage ? mahjongPage->create : nullptr;
}

kivButton* RulesDialog::GetRemoveLayoutButton() const {
  return mahjongPage ? mahjongPage->remove : nullptr;
}

void RulesDialog::CreateLayout(int32_t fromSelected) {
  if (mahjongPage && mahjongPage->create) mahjongPage->create->SetState(kivButton::kNormal);
  // The qualified name runs kivPlane's own Hide, without virtual dispatch to an override in a
  // derived class. The dialog is out of the way before the action starts.
  kivPlane::Hide();
  if (gLayoutActions.create) gLayoutActions.create(fromSelected);
}

// The list changes only if the remove action agrees: a false result, or no action at all, leaves
// the line where it is. The button is set back to normal first, so that happens on the early
// returns too.
void RulesDialog::RemoveSelectedLayout() {
  LayoutListBox* list = mahjongPage ? mahjongPage->layouts : nullptr;
  if (mahjongPage && mahjongPage->remove) mahjongPage->remove->SetState(kivButton::kNormal);
  const char* selected = list ? list->GetSelectedText() : nullptr;
  if (!selected || !gLayoutActions.remove) return;
  // A copy, because RemoveText still needs the name while it takes away the very line the text
  // came from.
  const std::string name = selected;
  if (!gLayoutActions.remove(name)) return;
  list->RemoveText(name.c_str(), 1);
  // Moves the selection to the first line if the removal left none, so that StoreMahjongTilesPage
  // still has a name to write. An empty list stays without a selection.
  if (list->GetSelectedIndex() < 0 && list->GetCount() > 0) list->Select(0);
}

// Puts a newly made layout into the open list and selects it. Nothing happens if the list is not
// built or the name is null.
void RulesDialog::AddUserLayout(const char* name) {
  LayoutListBox* list = mahjongPage ? mahjongPage->layouts : nullptr;
  if (!list || !name) return;
  auto* line = new LayoutListText();
  line->userMade = 1;
  list->AddItem(line);
  line->SetLineHeight(15);
  // The same font that FillLayoutList gives a user-made line before a game.
  line->SetFont(2);
  line->Init();
  line->SetText(name);
  line->SetHeight(kivListBox::kRowHeight);
  line->SetPriority(4);
  // The line needs its text and its userMade mark by now, as the sort compares both. Selecting
  // comes after the sort, by name, because the line's place may have changed.
  list->Sort(&RulesDialog::CompareLayoutItems);
  list->SelectText(name, 1);
}
void RulesDialog::SetEgyptianTilesAvailable(bool available) { gEgyptianDrawn = available; }
bool RulesDialog::EgyptianTilesDrawn() { return gEgyptianDrawn; }

void RulesDialog::DeleteMahjongPage() {
  delete mahjongPage;
  mahjongPage = nullptr;
}

// Enables or greys the four time buttons. A game in progress wins over the argument: with the
// timer on, LockTimes(false) still disables them. It uses the buttons without a null test, so the
// page must be the one with the timer.
void RulesDialog::LockTimes(bool locked) {
  if (!mahjongPage) return;
  for (kivRadioButton* r : mahjongPage->times) {
    if (locked || !IsPreGame())
      r->Disable();
    else
      r->Enable();
  }
}

kivListBox* RulesDialog::GetLayoutList() const {
  return mahjongPage ? mahjongPage->layouts : nullptr;
}

// Sort order of the layout list: the program's layouts first, then the user's, each part by name
// without regard to case. A user's "Arch" therefore comes after the program's "Zebra". An item
// that is not a LayoutListText compares as equal to anything.
int32_t RulesDialog::CompareLayoutItems(Object* a, Object* b) {
  auto* x = dynamic_cast<LayoutListText*>(a);
  auto* y = dynamic_cast<LayoutListText*>(b);
  if (!x || !y) return 0;
  if (x->userMade != y->userMade) return x->userMade ? 1 : -1;
  const int c = Lower(x->GetText()).compare(Lower(y->GetText()));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Adds a line for each layout the lister reports, then sorts once at the end. It does not clear
// the list first, so calling it again on a filled list would show the layouts twice;
// BuildMahjongTilesPage calls it on a new one.
void RulesDialog::FillLayoutList() {
  LayoutListBox* list = mahjongPage ? mahjongPage->layouts : nullptr;
  if (!list || !gLister) return;
  const bool pre = IsPreGame();
  for (const LayoutEntry& e : gLister()) {
    auto* line = new LayoutListText();
    line->userMade = e.userMade ? 1 : 0;
    list->AddItem(line);
    line->SetLineHeight(15);
    // The font shows two things at once: who made the layout and whether the list is locked.
    // User-made lines take 2, or 8 during a game; the program's take 5, or 9.
    line->SetFont(e.userMade ? (pre ? 2 : 8) : (pre ? 5 : 9));
    line->Init();
    line->SetText(e.name.c_str());
    line->SetHeight(kivListBox::kRowHeight);
    line->SetPriority(4);
  }
  list->Sort(&RulesDialog::CompareLayoutItems);
}

void RulesDialog::BuildMahjongTilesPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize];
  GetProfileGameBlock(kRoomDavivudAveze, game->profile, block, sizeof block);
  // The three tile pages share mahjongPage, so this also drops the controls of a different page
  // that was built before.
  DeleteMahjongPage();
  mahjongPage = new MahjongTilesPage();
  MahjongTilesPage& p = *mahjongPage;
  // Every stored value other than 2 counts as one player.
  p.players = I16(block, kPlayersOffset) == 2 ? 2 : 1;
  const bool pre = IsPreGame();
  p.timerBox = dialogs::MakeGroupBox(this, "Timer", 262, 51, 213, 90, 1);
  p.generalBox = dialogs::MakeGroupBox(this, "General", 262, 150, 212, 62, 1);
  p.tileSetBox = dialogs::MakeGroupBox(this, "Tile Set", 28, 51, 212, 62, 1);
  // Two players force the box on, whatever is stored. The box is then disabled and
  // StoreMahjongTilesPage skips the flag, so the choice stored in the block survives a two-player
  // game.
  const bool timerOn = I32(block, kTimerOffset) != 0 || p.players == 2;
  p.useTimer = new TimerCheckBox(timerOn ? 1 : 0);
  dialogs::PlaceCheck(p.useTimer, this, kCheckView, "Use timer", 4, 7, 20, 276, 66, 10);
  if (!pre || p.players == 2) p.useTimer->Disable();
  p.timeGroup = new kivButtonGroup();
  p.timeGroup->SetPlane(this);
  p.timeGroup->Init();
  const int32_t stored = I16(block, kTimeOffset);
  const int32_t places[4][2] = {{275, 90}, {275, 110}, {377, 90}, {377, 110}};
  for (int32_t i = 0; i < 4; ++i) {
    char label[24];
    std::snprintf(label, sizeof label, "%hd seconds", static_cast<short>(kTimes[i]));
    // A stored time that is none of the four, such as 20, leaves the buttons unchecked.
    p.times[i] = new kivRadioButton(kTimes[i], kTimes[i] == stored ? 1 : 0);
    dialogs::PlaceCheck(p.times[i], this, kRadioView, label, 4, 7, 20, places[i][0], places[i][1],
                        3);
    p.timeGroup->AddButton(p.times[i]);
  }
  p.faceDown = new kivCheckBox(I32(block, kFaceDownOffset) != 0 ? 1 : 0);
  dialogs::PlaceCheck(p.faceDown, this, kCheckView, "Tiles face down", 4, 7, 20, 277, 175, 10);
  if (!pre) p.faceDown->Disable();
  p.tileSetGroup = new kivButtonGroup();
  p.tileSetGroup->SetPlane(this);
  p.tileSetGroup->Init();
  // Just a stored 1 means Egyptian; other values show Chinese.
  const int32_t set = I32(block, kTileSetOffset) == 1 ? 1 : 0;
  const char* setNames[2] = {"Chinese", "Egyptian"};
  const int32_t setX[2] = {48, 148};
  for (int32_t i = 0; i < 2; ++i) {
    p.tileSets[i] = new kivRadioButton(i, i == set ? 1 : 0);
    dialogs::PlaceCheck(p.tileSets[i], this, kRadioView, setNames[i], 4, 7, 20, setX[i], 76, 3);
    p.tileSetGroup->AddButton(p.tileSets[i]);
    // The Egyptian button stays locked even before a game while SetEgyptianTilesAvailable has not
    // reported the tiles as drawn.
    if (!pre || (i == 1 && !EgyptianTilesDrawn())) p.tileSets[i]->Disable();
  }
  p.layouts = new LayoutListBox();
  p.layouts->SetPlane(this);
  p.layouts->Init();
  p.layouts->SetFrameView(kListFrame);
  p.layouts->SetFramePosition(28, 127);
  // The list must be filled before the stored name is looked up below.
  FillLayoutList();
  std::string name;
  // Stops at the closing zero or after 15 characters, so a name stored without a zero does not run
  // on into the tile set field.
  for (size_t i = 0; i < kNameSize - 1 && block[kNameOffset + i] != 0; ++i)
    name.push_back(static_cast<char>(block[kNameOffset + i]));
  const int32_t found = p.layouts->FindText(name.c_str(), 1);
  if (found >= 0) p.layouts->Select(found);
  // A stored name that is not in the list, say of a layout since removed, falls back to the first
  // line.
  if (p.layouts->GetSelectedIndex() < 0 && p.layouts->GetCount() > 0) p.layouts->Select(0);
  // While a game is played both are greyed, their labels in font 8.
  const int32_t font = pre ? 2 : 8, activeFont = pre ? 3 : 8;
  p.create = new AddLayoutButton();
  dialogs::PlaceButton(p.create, this, kLayoutButtonView, "Create", font, activeFont, font, 30, 314,
                       3);
  p.remove = new RemoveLayoutButton();
  dialogs::PlaceButton(p.remove, this, kLayoutButtonView, "Remove", font, activeFont, font, 108,
                       314, 3);
  if (!pre) {
    p.create->Disable();
    p.remove->Disable();
  }
  for (kivFeature* f : std::initializer_list<kivFeature*>{
           p.timerBox, p.generalBox, p.tileSetBox, p.useTimer, p.faceDown, p.layouts, p.create,
           p.remove})
    f->Show();
  p.timeGroup->Show();
  p.tileSetGroup->Show();
  // The time buttons were not locked in their loop above. This call does it, both for a timer that
  // is off and for a game in progress.
  LockTimes(!timerOn);
}

// Writes the page back over the block it is given, field by field. A group without a selection
// leaves its old field in place, and so does a list without one.
void RulesDialog::StoreMahjongTilesPage(uint8_t* block) const {
  if (!mahjongPage) return;
  const MahjongTilesPage& p = *mahjongPage;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  if (p.players != 2) {
    w.Seek(kTimerOffset);
    w.WriteI32(p.useTimer->IsChecked() ? 1 : 0);
  }
  const int32_t time = p.timeGroup->GetSelectedId();
  // The ids are seconds, so a real choice is at least 15; anything from zero down means that no
  // time is selected.
  if (time > 0) {
    w.Seek(kTimeOffset);
    w.WriteI16(static_cast<int16_t>(time));
  }
  w.Seek(kFaceDownOffset);
  w.WriteI32(p.faceDown->IsChecked() ? 1 : 0);
  const int32_t set = p.tileSetGroup->GetSelectedId();
  if (set >= 0) {
    w.Seek(kTileSetOffset);
    w.WriteI32(set);
  }
  const char* chosen = p.layouts->GetSelectedText();
  // The layout name has to stay the last field written, because this return and the one below
  // would skip whatever followed them.
  if (chosen == nullptr) return;
  std::string stored;
  for (size_t i = 0; i < kNameSize - 1 && block[kNameOffset + i] != 0; ++i)
    stored.push_back(static_cast<char>(block[kNameOffset + i]));
  // The same name in other letter case is no change, so the stored spelling is kept: choosing
  // "Pyramid" over a stored "pyramid" writes nothing.
  if (Lower(chosen) == Lower(stored)) return;
  w.Seek(kNameOffset);
  w.WriteText(chosen, kNameSize);
}

// Tests the controls one after the other and returns the text of the first that is hit. Each has
// two texts, one for use before a game and one that says why it is locked; the time buttons have a
// third.
const char* RulesDialog::MahjongTilesHelp(const kivEvent& e) const {
  if (!mahjongPage) return nullptr;
  const MahjongTilesPage& p = *mahjongPage;
  const bool pre = IsPreGame();
  if (Hit(p.useTimer, e))
    return pre ? "When this box is checked, the timer is included.  With the timer on, you must "
                 "find a match before your time runs out."
               : "The timer settings can only be changed at the start of a new game.";
  static const char* const kTimeTexts[4] = {"This button sets the timer to 15 seconds per turn.",
                                            "This button sets the timer to 30 seconds per turn.",
                                            "This button sets the timer to 45 seconds per turn.",
                                            "This button sets the timer to 60 seconds per turn."};
  for (int32_t i = 0; i < 4; ++i) {
    if (!Hit(p.times[i], e)) continue;
    // The game lock is reported before the timer one. With the timer off during a game, turning it
    // on would not free the buttons, so that advice would mislead.
    if (!pre) return "The timer settings can only be changed at the start of a new game.";
    if (!p.useTimer->IsChecked())
      return "The time setting can only be chosen when the timer is on.";
    return kTimeTexts[i];
  }
  if (Hit(p.faceDown, e))
    return pre ? "When this box is checked, all of the tiles are placed face down.  Moving the "
                 "mouse over a tile exposes it."
               : "The tiles can only be placed face down at the start of a new game.";
  // The hit test goes to the list's frame view, so the help covers the framed area and not just
  // the lines. The list is checked for null first because the frame is fetched through it.
  if (p.layouts && Hit(p.layouts->GetFrameView(), e))
    return pre ? "Select the layout you want by clicking its name in the list.  Any layouts you "
                 "have made are shown in bold type."
               : "You may only select a new layout at the start of a new game.";
  if (Hit(p.create, e))
    return pre ? "Click on this button to open the layout maker and build a layout of your own.  "
                 "Right-click it to start from the layout selected in the list."
               : "New layouts may only be created at the start of a new game.";
  if (Hit(p.remove, e))
    return pre ? "Click on this button to remove the selected layout from the list.  You can only "
                 "remove layouts that you have created."
               : "A layout may only be deleted at the start of a new game.";
  return TileSetHelp(p, e, pre);
}

// --- The Gravity Tiles page ----------------------------------------------------------

void RulesDialog::BuildGravityTilesPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize];
  GetProfileGameBlock(kRoomGravityTiles, game->profile, block, sizeof block);
  DeleteMahjongPage();
  mahjongPage = new MahjongTilesPage();
  MahjongTilesPage& p = *mahjongPage;
  // The block's first 16 bits hold the number of colors, 3 to 5, while the button ids run from 0
  // to 2. A stored 4 checks the button with id 1, labelled "4"; a number outside the range checks
  // none.
  const int32_t stored = I16(block, 0);
  p.colorsBox = dialogs::MakeGroupBox(this, "Number of Tile Colors", 28, 51, 212, 100, 1);
  p.colorGroup = new kivButtonGroup();
  p.colorGroup->SetPlane(this);
  p.colorGroup->Init();
  for (int32_t i = 0; i < 3; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "%d", i + 3);
    p.colors[i] = new kivRadioButton(i, stored == i + 3 ? 1 : 0);
    dialogs::PlaceCheck(p.colors[i], this, kRadioView, label, 4, 7, 20, 41, 64 + 30 * i, 3);
    p.colorGroup->AddButton(p.colors[i]);
    if (!IsPreGame()) p.colors[i]->Disable();
  }
  p.colorsBox->Show();
  p.colorGroup->Show();
}

void RulesDialog::StoreGravityTilesPage(uint8_t* block) const {
  // A null colorGroup means that another tile page is open, and the block is left alone.
  if (!mahjongPage || !mahjongPage->colorGroup) return;
  const int32_t id = mahjongPage->colorGroup->GetSelectedId();
  if (id < 0) return;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  // Goes to offset 0, where the writer starts, and turns the id back into a count: id 2 is stored
  // as 5.
  w.WriteI16(static_cast<int16_t>(id + 3));
}

const char* RulesDialog::GravityTilesHelp(const kivEvent& e) const {
  if (!mahjongPage) return nullptr;
  static const char* const kTexts[3] = {
      "When this button is selected, the board will have three different tile colors.",
      "When this button is selected, the board will have four different tile colors.",
      "When this button is selected, the board will have five different tile colors."};
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(mahjongPage->colors[i], e))
      return IsPreGame() ? kTexts[i]
                         : "Number of tile colors can only be changed at the start of a game.";
  return nullptr;
}

// --- The Zivode Razir page -----------------------------------------------------------

namespace {

constexpr size_t kMemoryPlayersOffset = 0;
constexpr size_t kColumnsOffset = 2;
constexpr size_t kRowsOffset = 4;
constexpr size_t kPairsOffset = 6;
constexpr size_t kPeekOffset = 8;
constexpr size_t kMemoryTileSetOffset = 12;
// Columns, then rows, in the order of the grid buttons. The two fields lie next to each other in
// the block in that order too.
constexpr int32_t kGrids[3][2] = {{4, 4}, {6, 4}, {6, 6}};

// A radio group on the page, its buttons checked when their id is `checked`.
kivButtonGroup* MakeRadios(RulesDialog* dialog, kivRadioButton** radios,
                           std::initializer_list<const char*> labels, int32_t checked, int32_t x,
                           int32_t y, int32_t step, bool locked) {
  auto* group = new kivButtonGroup();
  group->SetPlane(dialog);
  group->Init();
  // The id counts the labels from 0 and is also the index into `radios`, so the caller's array
  // must have room for as many buttons as there are labels. A `checked` value that matches no id,
  // such as -1, leaves the group without a choice.
  int32_t id = 0;
  for (const char* label : labels) {
    radios[id] = new kivRadioButton(id, id == checked ? 1 : 0);
    dialogs::PlaceCheck(radios[id], dialog, kRadioView, label, 4, 7, 20, x, y + step * id, 3);
    group->AddButton(radios[id]);
    if (locked) radios[id]->Disable();
    ++id;
  }
  return group;
}

// Only a head-to-head game has a peek and a target.
bool OnePlayerSignedIn() {
  Game* game = TheGame();
  // False when there is no game, and also for a count of 0: exactly one player has to be signed
  // in.
  return game && game->CountSignedInPlayers() == 1;
}

}  // namespace

void RulesDialog::BuildMemoryTilesPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize];
  GetProfileGameBlock(kRoomZivodeRazir, game->profile, block, sizeof block);
  DeleteMahjongPage();
  mahjongPage = new MahjongTilesPage();
  MahjongTilesPage& p = *mahjongPage;
  p.players = I16(block, kMemoryPlayersOffset) == 2 ? 2 : 1;
  const bool pre = IsPreGame();
  // The lock goes by the players signed in now, while StoreMemoryTilesPage goes by the count read
  // from the block into p.players.
  const bool headToHeadLocked = OnePlayerSignedIn() || !pre;
  p.peekBox = dialogs::MakeGroupBox(this, "Peek Option", 28, 51, 212, 40, 3);
  p.pairsBox = dialogs::MakeGroupBox(this, "Head-To-Head Pairs To Win", 28, 103, 212, 96, 3);
  p.gridBox = dialogs::MakeGroupBox(this, "Grid Size", 28, 209, 212, 96, 3);
  p.tileSetBox = dialogs::MakeGroupBox(this, "Tile Set", 262, 51, 212, 90, 1);
  p.peek = new kivCheckBox(I32(block, kPeekOffset) == 1 ? 1 : 0);
  dialogs::PlaceCheck(p.peek, this, kCheckView, "Peek", 4, 7, 20, 41, 68, 3);
  if (headToHeadLocked) p.peek->Disable();
  const int32_t target = I16(block, kPairsOffset);
  // Turns the target into an id: 20 / 20 - 1 is 0, 40 gives 1 and 60 gives 2. A stored 0 gives -1
  // and checks none.
  p.pairsGroup = MakeRadios(this, p.pairs, {"20", "40", "60"}, target / 20 - 1, 41, 116, 30,
                            headToHeadLocked);
  // The grid is recognised by its number of tiles, so 6 by 4 and 4 by 6 both give 24 and check the
  // second button. Another product gives -1 and no checked button.
  const int32_t tiles = I16(block, kColumnsOffset) * I16(block, kRowsOffset);
  const int32_t grid = tiles == 16 ? 0 : (tiles == 24 ? 1 : (tiles == 36 ? 2 : -1));
  p.gridGroup = MakeRadios(this, p.grids, {"4 x 4", "6 x 4", "6 x 6"}, grid, 41, 222, 30, !pre);
  const int32_t set = I32(block, kMemoryTileSetOffset);
  p.tileSetGroup = MakeRadios(this, p.tileSets, {"Chinese", "Egyptian"}, set, 280, 76, 30, !pre);
  // Comes after MakeRadios, which locks the two buttons alike and knows nothing of the missing
  // tiles.
  if (!EgyptianTilesDrawn()) p.tileSets[1]->Disable();
  for (kivFeature* f : std::initializer_list<kivFeature*>{p.peekBox, p.pairsBox, p.gridBox,
                                                          p.tileSetBox, p.peek})
    f->Show();
  for (kivButtonGroup* g : {p.pairsGroup, p.gridGroup, p.tileSetGroup}) g->Show();
}

void RulesDialog::StoreMemoryTilesPage(uint8_t* block) const {
  if (!mahjongPage || !mahjongPage->gridGroup) return;
  const MahjongTilesPage& p = *mahjongPage;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  // For one player the peek and the target keep their stored values, as neither applies to such a
  // game.
  if (p.players == 2) {
    w.Seek(kPeekOffset);
    w.WriteI32(p.peek->IsChecked() ? 1 : 0);
    const int32_t id = p.pairsGroup->GetSelectedId();
    if (id >= 0) {
      w.Seek(kPairsOffset);
      // The reverse of the step in BuildMemoryTilesPage: id 1 is stored as (1 + 1) * 20 = 40.
      w.WriteI16(static_cast<int16_t>((id + 1) * 20));
    }
  }
  // The upper limit keeps the id inside kGrids. No selection, a negative id, leaves the stored
  // grid as it is.
  if (const int32_t id = p.gridGroup->GetSelectedId(); id >= 0 && id < 3) {
    w.Seek(kColumnsOffset);
    w.WriteI16(static_cast<int16_t>(kGrids[id][0]));
    // Follows the columns at offset 2 directly, so the rows land on kRowsOffset, 4, without
    // another Seek.
    w.WriteI16(static_cast<int16_t>(kGrids[id][1]));
  }
  if (const int32_t id = p.tileSetGroup->GetSelectedId(); id >= 0) {
    w.Seek(kMemoryTileSetOffset);
    w.WriteI32(id);
  }
}

const char* RulesDialog::MemoryTilesHelp(const kivEvent& e) const {
  if (!mahjongPage || !mahjongPage->gridGroup) return nullptr;
  const MahjongTilesPage& p = *mahjongPage;
  const bool pre = IsPreGame();
  const bool one = OnePlayerSignedIn();
  // A null answer means that the event is over neither the peek box nor a pairs button, and the
  // search goes on with the grid and then the tile set.
  if (const char* text = HeadToHeadHelp(p.peek, p.pairs, e, pre, one)) return text;
  static const char* const kGridTexts[3] = {
      "When this button is selected, 16 tiles are laid out in four rows of four.",
      "When this button is selected, 24 tiles are laid out in four rows of six.",
      "When this button is selected, 36 tiles are laid out in six rows of six."};
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.grids[i], e))
      return pre ? kGridTexts[i] : "Grid layout can only be selected at the start of a new game.";
  return TileSetHelp(p, e, pre);
}
