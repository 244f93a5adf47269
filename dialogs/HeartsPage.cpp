// The Hearts page of the Settings dialog: who leads the first trick, the
// hand's rank order, the passing and the two breaking rules, read from and
// written to Hearts' game block (2) of the profile. The rank order can
// always be changed; the rules are locked once a game is under way, and in
// a network session they show the values every network game plays with.
//
// The passing buttons are one group, so passing left and alternating are
// never both chosen; a block that holds both shows "Alternates", which is
// also the rule the game plays by.
#include <cstdint>
#include <iterator>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kHeartsBytes = 40;
constexpr size_t kQueenBreaks = 0, kHeartsFirst = 4, kRankOrder = 8, kPassAlternates = 12,
                 kPassLeft = 16, kTwoLeads = 20;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kNetworkLock = "This setting is fixed for network play.";
const char* const kGameLock = "This setting can only be changed at the start of a new game.";

bool NetworkSession() { return gZARN != nullptr; }

int32_t Word(const uint8_t* block, size_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(block[offset]) |
                              static_cast<uint32_t>(block[offset + 1]) << 8 |
                              static_cast<uint32_t>(block[offset + 2]) << 16 |
                              static_cast<uint32_t>(block[offset + 3]) << 24);
}

void SetWord(uint8_t* block, size_t offset, int32_t value) {
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(offset);
  w.WriteI32(value);
}

// The help of each control, with its rule: the locked rules say why.
struct HeartsHelp {
  const char* text;
  bool rule;  // locked in a network session and during a game
};
const HeartsHelp kHelp[] = {
    {"When this button is selected, the player holding the two of clubs leads the first trick "
     "of each hand, and must lead the two.",
     true},
    {"When this button is selected, the player on the dealer's left (the next player clockwise) "
     "leads the first trick of each hand, with any card but a heart.",
     true},
    {"When this button is selected, your hand is sorted in ascending order, by suit, from left to "
     "right.",
     false},
    {"When this button is selected, your hand is sorted in descending order, by suit, from left "
     "to right.",
     false},
    {"When this button is selected, three cards are passed at the start of each hand, and the "
     "player you pass to changes on each hand (left, then right, then across, then a no-pass "
     "hand).",
     true},
    {"When this button is selected, three cards are passed at the start of each hand, and the "
     "player you pass to is always the player on your left.",
     true},
    {"When this button is selected, no cards are passed: each hand is played as it is dealt.",
     true},
    {"When this button is selected, the queen of spades break hearts, meaning that after the "
     "queen has been played, a heart can be lead, even if no other hearts have been played.",
     true},
    {"When this box is checked, hearts (and the queen of spades) may be played in the first trick "
     "of a hand.",
     true},
};

}  // namespace

void RulesDialog::BuildHeartsPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomHearts, game->profile, block, kHeartsBytes);
  const bool network = NetworkSession();
  const bool locked = network || !IsPreGame();
  hearts.boxes[0] = dialogs::MakeShownGroupBox(this, "Leading Card", 28, 51, 212, 64, kPriority);
  hearts.boxes[1] = dialogs::MakeShownGroupBox(this, "Rank Order", 28, 128, 212, 64, kPriority);
  hearts.boxes[2] = dialogs::MakeShownGroupBox(this, "Passing", 28, 205, 212, 95, kPriority);
  // The Breaking box starts 12 pixels further left and is as much wider
  // (same right edge): "Queen of spades breaks hearts" needs the room in
  // the game's font.
  hearts.boxes[3] = dialogs::MakeShownGroupBox(this, "Breaking", 250, 51, 225, 110, kPriority);
  struct Radio {
    int32_t group, id;
    const char* label;
    int32_t y;
  } radios[] = {
      {0, 0, "Two of clubs", 64}, {0, 1, "Left of dealer", 86}, {1, 0, "Ascending", 141},
      {1, 1, "Descending", 163},  {2, 0, "Alternates", 218},    {2, 1, "Always left", 240},
      {2, 2, "Never", 262},
  };
  for (kivButtonGroup*& group : hearts.groups) group = dialogs::MakeButtonGroup(this, kPriority);
  for (size_t i = 0; i < std::size(radios); ++i) {
    auto* radio = hearts.radios[i] = new kivRadioButton(radios[i].id, 0);
    dialogs::PlaceCheck(radio, this, kRadioView, radios[i].label, kFont, kGreyFont, 20, 42,
                        radios[i].y, kPriority);
    hearts.groups[radios[i].group]->AddButton(radio);
  }
  const int32_t leading = network || Word(block, kTwoLeads) ? 0 : 1;
  const int32_t order = Word(block, kRankOrder) ? 0 : 1;
  const int32_t passing = network || Word(block, kPassAlternates) ? 0
                          : Word(block, kPassLeft)                ? 1
                                                                  : 2;
  hearts.groups[0]->SelectId(leading);
  hearts.groups[1]->SelectId(order);
  hearts.groups[2]->SelectId(passing);
  const char* checks[] = {"Queen of spades breaks hearts", "Can break hearts in first trick"};
  const bool checked[] = {network || Word(block, kQueenBreaks) != 0,
                          !network && Word(block, kHeartsFirst) != 0};
  for (size_t i = 0; i < 2; ++i) {
    auto* box = hearts.checks[i] = new kivCheckBox(checked[i] ? 1 : 0);
    dialogs::PlaceCheck(box, this, kCheckView, checks[i], kFont, kGreyFont, 20, 264,
                        69 + 22 * static_cast<int32_t>(i), kPriority);
  }
  for (kivButtonGroup* group : hearts.groups) group->Show();
  for (kivCheckBox* box : hearts.checks) box->Show();
  if (!locked) return;
  hearts.groups[0]->DisableAll();
  hearts.groups[2]->DisableAll();
  for (kivCheckBox* box : hearts.checks) box->Disable();
}

void RulesDialog::StoreHeartsPage(uint8_t* block) const {
  auto selected = [this](int32_t group) {
    return hearts.groups[group] ? hearts.groups[group]->GetSelectedId() : -1;
  };
  SetWord(block, kRankOrder, selected(1) == 0 ? 1 : 0);
  if (NetworkSession()) return;
  SetWord(block, kQueenBreaks, hearts.checks[0] && hearts.checks[0]->IsChecked() ? 1 : 0);
  SetWord(block, kHeartsFirst, hearts.checks[1] && hearts.checks[1]->IsChecked() ? 1 : 0);
  SetWord(block, kPassAlternates, selected(2) == 0 ? 1 : 0);
  SetWord(block, kPassLeft, selected(2) == 1 ? 1 : 0);
  SetWord(block, kTwoLeads, selected(0) == 0 ? 1 : 0);
}

const char* RulesDialog::HeartsHelpFor(const kivEvent& event) const {
  kivFeature* controls[] = {hearts.radios[0], hearts.radios[1], hearts.radios[2],
                            hearts.radios[3], hearts.radios[4], hearts.radios[5],
                            hearts.radios[6], hearts.checks[0], hearts.checks[1]};
  for (size_t i = 0; i < std::size(controls); ++i) {
    kivFeature* f = controls[i];
    if (!f || !f->IsShown() || !f->HitTestEvent(event)) continue;
    if (!kHelp[i].rule) return kHelp[i].text;
    if (NetworkSession()) return kNetworkLock;
    return IsPreGame() ? kHelp[i].text : kGameLock;
  }
  return nullptr;
}

void RulesDialog::DeleteHeartsPage() {
  for (kivCheckBox*& box : hearts.checks) delete std::exchange(box, nullptr);
  for (kivRadioButton*& radio : hearts.radios) delete std::exchange(radio, nullptr);
  for (kivButtonGroup*& group : hearts.groups) delete std::exchange(group, nullptr);
  for (kivGroupBox*& box : hearts.boxes) delete std::exchange(box, nullptr);
}
