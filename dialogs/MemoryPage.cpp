// The Memory Match page of the Settings dialog: the head-to-head peek and
// pairs to win, the grid, the deck difficulty and the colour of the card
// backs with a picture of the chosen back, read from and written to block
// 12 of the profile (32-bit fields). The head-to-head options are locked
// while one player is signed in; everything but the colour is locked
// once a game is under way.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/HeadToHeadHelp.h"
#include "dialogs/MemoryPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Turns the stored fields into controls and the controls back into fields. BuildMemoryMatchPage
// reads the profile block, replaces the page held in memoryPage and sets up its controls; from
// then on the controls hold the choices until StoreMemoryMatchPage reads them out. A click on a
// colour button goes through gRulesDialog to ShowMemoryBack, which changes the picture.
// MemoryMatchHelp tests the same controls against an event to pick a text. Storing, showing a back
// and finding help all do nothing while memoryPage is null.
constexpr size_t kPeekOffset = 0;
constexpr size_t kGridOffset = 4;
constexpr size_t kColourOffset = 8;
constexpr size_t kDifficultyOffset = 12;
constexpr size_t kPairsOffset = 16;
// The last of the five fields starts at 16 and ends at byte 20, so all of them lie inside these 40
// bytes.
constexpr int32_t kBlockBytes = 40;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kBackView = 2464;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;
constexpr int32_t kPreviewPriority = 100;

// Indexed by button id, so the order must match kGridLabels; the colour and difficulty texts below
// follow their labels in the same way.
const char* const kGridHelp[3] = {
    "When this button is selected, 16 cards are laid out in four rows of four.",
    "When this button is selected, 24 cards are laid out in four rows of six.",
    "When this button is selected, 36 cards are laid out in six rows of six.",
};
const char* const kColourHelp[4] = {
    "When this button is selected, the memory match cards have red backs.",
    "When this button is selected, the memory match cards have green backs.",
    "When this button is selected, the memory match cards have blue backs.",
    "When this button is selected, the memory match cards have yellow backs.",
};
const char* const kDifficultyHelp[4] = {
    "When this button is selected, the card pictures are very distinct from each other.",
    "When this button is selected, the card pictures are somewhat alike.",
    "When this button is selected, the card pictures are much alike.",
    "When this button is selected, the card pictures are all very similar.",
};

// Joins four bytes, lowest first, so neither alignment nor the byte order of the machine matters.
// Each byte is widened to unsigned before the shift, because a top byte of 0x80 or more would not
// fit a signed int. Bytes FF FF FF FF give -1, which matches no button id.
int32_t Field(const uint8_t* block, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(block[at]) |
                              static_cast<uint32_t>(block[at + 1]) << 8 |
                              static_cast<uint32_t>(block[at + 2]) << 16 |
                              static_cast<uint32_t>(block[at + 3]) << 24);
}

// False when there is no game, so a missing game does not lock the head-to-head options.
bool OnePlayerSignedIn() {
  Game* game = TheGame();
  return game && game->CountSignedInPlayers() == 1;
}

// Null and hidden controls never match, so callers can pass array slots unchecked.
bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

kivGroupBox* Box(kivPlane* plane, const char* title, int32_t x, int32_t y, int32_t w, int32_t h) {
  kivGroupBox* box = dialogs::MakeGroupBox(plane, title, x, y, w, h, kPriority);
  box->Show();
  return box;
}

// Radio buttons of this page are checked directly: the one whose id is
// the field's value, none for a value out of range.
template <size_t N, class Radio = kivRadioButton>
kivButtonGroup* Radios(RulesDialog* dialog, Radio* (&radios)[N], const char* const (&labels)[N],
                       int32_t checked, const int32_t (&at)[N][2], bool locked) {
  // N is deduced from the buttons, the labels and the positions together, so arrays of different
  // lengths do not compile. Radio is deduced too, which is how the colour group gets
  // MemoryBackButton objects.
  auto* group = new kivButtonGroup();
  group->SetPlane(dialog);
  group->Init();
  group->SetPriority(kPriority);
  for (size_t i = 0; i < N; ++i) {
    const auto id = static_cast<int32_t>(i);
    // The array index serves as both button id and stored value: a grid field of 1 checks the
    // second button, "6 x 4".
    radios[i] = new Radio(id, id == checked ? 1 : 0);
    dialogs::PlaceCheck(radios[i], dialog, kRadioView, labels[i], kFont, kGreyFont, 20, at[i][0],
                        at[i][1], kPriority);
    group->AddButton(radios[i]);
    if (locked) radios[i]->Disable();
  }
  group->Show();
  return group;
}

}  // namespace

void MemoryBackButton::DoClick(int32_t argument) {
  // The base class handles the click as for any radio button; the picture is an addition to that.
  kivRadioButton::DoClick(argument);
  if (gRulesDialog) gRulesDialog->ShowMemoryBack(GetId());
}

// The page owns all its controls. Each pointer is cleared before its object is deleted, buttons go
// before the groups they were added to, and slots that were never filled are harmless because
// deleting null does nothing.
MemoryMatchPage::~MemoryMatchPage() {
  delete std::exchange(preview, nullptr);
  delete std::exchange(peek, nullptr);
  for (kivRadioButton*& r : pairs) delete std::exchange(r, nullptr);
  for (kivRadioButton*& r : grids) delete std::exchange(r, nullptr);
  for (kivRadioButton*& r : difficulties) delete std::exchange(r, nullptr);
  for (MemoryBackButton*& r : colours) delete std::exchange(r, nullptr);
  for (kivButtonGroup*& g : groups) delete std::exchange(g, nullptr);
  for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
}

// memoryPage is already null while the controls are being destroyed, so a call to ShowMemoryBack
// in that time returns at once.
void RulesDialog::DeleteMemoryMatchPage() { delete std::exchange(memoryPage, nullptr); }

void RulesDialog::BuildMemoryMatchPage() {
  Game* game = TheGame();
  if (!game) return;
  // Starts as zeros, so a field that is not filled in reads as 0: peek off, or the first button of
  // its group.
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomMemoryMatch, game->profile, block, kBlockBytes);
  // Frees the controls of an earlier build, which would leak once the pointer is overwritten.
  DeleteMemoryMatchPage();
  memoryPage = new MemoryMatchPage();
  MemoryMatchPage& p = *memoryPage;
  const bool pre = IsPreGame();
  // Worked out once per build, while MemoryMatchHelp asks again for each event.
  const bool headToHeadLocked = OnePlayerSignedIn() || !pre;
  p.boxes[0] = Box(this, "Head-To-Head Option", 28, 51, 212, 40);
  p.boxes[1] = Box(this, "Head-To-Head Pairs To Win", 28, 103, 212, 35);
  p.boxes[2] = Box(this, "Grid Size", 28, 152, 212, 35);
  p.boxes[3] = Box(this, "Deck Difficulty", 28, 200, 212, 100);
  p.boxes[4] = Box(this, "Deck Color", 260, 51, 212, 100);
  // Just the value 1 ticks the box; any other number shows as off and is stored as 0.
  p.peek = new kivCheckBox(Field(block, kPeekOffset) == 1 ? 1 : 0);
  dialogs::PlaceCheck(p.peek, this, kCheckView, "Peek", kFont, kGreyFont, 20, 41, 68, kPriority);
  if (headToHeadLocked) p.peek->Disable();
  p.peek->Show();
  // These are captions; the field holds the index, so "40" is stored as 1.
  static const char* const kPairLabels[3] = {"20", "40", "60"};
  static const int32_t kAcross[3][2] = {{41, 116}, {111, 116}, {181, 116}};
  p.groups[0] = Radios(this, p.pairs, kPairLabels, Field(block, kPairsOffset), kAcross,
                       headToHeadLocked);
  static const char* const kGridLabels[3] = {"4 x 4", "6 x 4", "6 x 6"};
  static const int32_t kGridAt[3][2] = {{41, 165}, {111, 165}, {181, 165}};
  p.groups[1] = Radios(this, p.grids, kGridLabels, Field(block, kGridOffset), kGridAt, !pre);
  static const char* const kDifficultyLabels[4] = {"Easy", "Medium", "Hard", "Brain strain"};
  static const int32_t kDifficultyAt[4][2] = {{41, 213}, {41, 235}, {41, 257}, {41, 279}};
  p.groups[2] = Radios(this, p.difficulties, kDifficultyLabels, Field(block, kDifficultyOffset),
                       kDifficultyAt, !pre);
  static const char* const kColourLabels[4] = {"Red", "Green", "Blue", "Yellow"};
  static const int32_t kColourAt[4][2] = {{273, 64}, {273, 86}, {273, 108}, {273, 130}};
  const int32_t colour = Field(block, kColourOffset);
  p.groups[3] = Radios(this, p.colours, kColourLabels, colour, kColourAt, false);
  p.preview = dialogs::MakeView(this, kBackView, 0, 360, 68, kPreviewPriority);
  p.preview->Hide();
  // Comes last because ShowMemoryBack needs both memoryPage and the preview. A colour out of range
  // leaves the picture hidden, just as it leaves every colour button unchecked.
  if (colour >= 0 && colour < 4) ShowMemoryBack(colour);
}

void RulesDialog::ShowMemoryBack(int32_t colour) {
  if (!memoryPage || !memoryPage->preview) return;
  // Colours 0 to 3 use cels 0, 2, 4 and 6. The range is not checked here, so callers must pass a
  // valid colour.
  memoryPage->preview->SetCel(2 * colour);
  memoryPage->preview->Show();
}

kivView* RulesDialog::GetMemoryBackPreview() const {
  // The page keeps ownership, so the pointer is good only until the page is deleted or rebuilt.
  return memoryPage ? memoryPage->preview : nullptr;
}

void RulesDialog::StoreMemoryMatchPage(uint8_t* block) const {
  if (!memoryPage) return;
  const MemoryMatchPage& p = *memoryPage;
  // The writer is given the full block size, so the caller's buffer must be that large, not just
  // 40 bytes.
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(kPeekOffset);
  w.WriteI32(p.peek && p.peek->IsChecked() ? 1 : 0);
  // Listed in the order of the groups array, not of the bytes, so both must change together.
  // "Hard" in groups[2] is id 2 and goes to offset 12.
  const size_t offsets[4] = {kPairsOffset, kGridOffset, kDifficultyOffset, kColourOffset};
  for (size_t i = 0; i < 4; ++i) {
    const int32_t id = p.groups[i] ? p.groups[i]->GetSelectedId() : -1;
    // The offsets run 16, 4, 12, 8, so each write needs its own seek.
    w.Seek(offsets[i]);
    w.WriteI32(id);
  }
}

const char* RulesDialog::MemoryMatchHelp(const kivEvent& e) const {
  if (!memoryPage) return nullptr;
  const MemoryMatchPage& p = *memoryPage;
  const bool pre = IsPreGame();
  // Peek and pairs come first; null means neither was hit and the search goes on.
  if (const char* text = HeadToHeadHelp(p.peek, p.pairs, e, pre, OnePlayerSignedIn())) return text;
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.grids[i], e))
      return pre ? kGridHelp[i] : "Grid layout can only be selected at the start of a new game.";
  // Colour has no locked text because its buttons are never disabled.
  for (int32_t i = 0; i < 4; ++i)
    if (Hit(p.colours[i], e)) return kColourHelp[i];
  for (int32_t i = 0; i < 4; ++i)
    if (Hit(p.difficulties[i], e))
      return pre ? kDifficultyHelp[i]
                 : "Deck difficulty can only be selected at the start of a new game.";
  return nullptr;
}
