// The Euchre page of the Settings dialog: the hand's rank order, the
// points needed to win and stick the dealer, read from and written to
// Euchre's game block (6) of the profile, one byte each. The rank order
// can always be changed; the two rules are locked once a game is under
// way, and in a network session they show the values every network game
// plays with (5 points, stick the dealer) and stay as they are stored.
#include "dialogs/EuchrePage.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/RulesPageParts.h"
#include "engine/EngineHooks.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Twelve bytes of the block are read, though the page works only with the first three.
constexpr int32_t kEuchreBytes = 12;
constexpr size_t kWinningByte = 0, kOrderByte = 1, kStickByte = 2;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;
// The winning byte holds an index into this table, not the points themselves: 0 means 5, 1 means 7
// and 2 means 10.
constexpr int32_t kWinningPoints[3] = {5, 7, 10};

const char* const kNetworkLock = "This setting is fixed for network play.";
const char* const kGameLock = "This setting can only be changed at the start of a new game.";

const char* const kWinningHelp[3] = {
    "When this button is selected, the first team to score five points wins the game.",
    "When this button is selected, the first team to score seven points wins the game.",
    "When this button is selected, the first team to score ten points wins the game.",
};
const char* const kStickHelp =
    "When this box is checked and nobody orders up or names trump, the dealer must name a "
    "suit. When it is unchecked, the dealer may pass and the hand is dealt again.";

bool NetworkSession() { return gZARN != nullptr; }

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

// Without a game this returns before touching anything, so a page built earlier stays as it was.
void RulesDialog::BuildEuchrePage() {
  Game* game = TheGame();
  if (!game) return;
  // Zeroed first, so a byte that is not filled in reads as no rank order, 5 points or an unchecked
  // box.
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomEuchre, game->profile, block, kEuchreBytes);
  // A rebuild frees the previous page's controls here; the assignment below would otherwise lose
  // the only pointer to them.
  DeleteEuchrePage();
  euchrePage = new EuchrePage();
  EuchrePage& p = *euchrePage;
  const bool network = NetworkSession();
  const bool locked = network || !IsPreGame();
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Rank Order", 28, 51, 212, 84, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Winning", 28, 150, 212, 84, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "Option", 28, 249, 212, 51, kPriority);
  p.orderGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.winningGroup = dialogs::MakeButtonGroup(this, kPriority);
  static const char* const kOrderLabels[3] = {"None", "Ascending", "Descending"};
  // Both groups are built in one pass, with rows 22 pixels apart: the order buttons at y 64, 86
  // and 108, the winning buttons at 163, 185 and 207. Each button's id is its row, so a group's
  // selected id is exactly the value stored in the profile byte.
  for (int32_t i = 0; i < 3; ++i) {
    p.order[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.order[i], this, kRadioView, kOrderLabels[i], kFont, kGreyFont, 20, 42,
                        64 + 22 * i, kPriority);
    p.orderGroup->AddButton(p.order[i]);
    char label[16];
    std::snprintf(label, sizeof label, "%d points", kWinningPoints[i]);
    p.winning[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.winning[i], this, kRadioView, label, kFont, kGreyFont, 20, 42,
                        163 + 22 * i, kPriority);
    p.winningGroup->AddButton(p.winning[i]);
  }
  p.orderGroup->SelectId(block[kOrderByte]);
  // A points byte of 3 or more selects no button.
  p.winningGroup->SelectId(network ? 0 : block[kWinningByte]);
  // The condition groups as (network || byte) ? 1 : 0, so any nonzero byte checks the box.
  p.stick = new kivCheckBox(network || block[kStickByte] ? 1 : 0);
  dialogs::PlaceCheck(p.stick, this, kCheckView, "Stick the dealer", kFont, kGreyFont, 20, 42, 266,
                      kPriority);
  p.orderGroup->Show();
  p.winningGroup->Show();
  p.stick->Show();
  if (!locked) return;
  p.winningGroup->DisableAll();
  p.stick->Disable();
}

// Changes only the caller's block. A group with nothing selected reports a negative id, and its
// byte then keeps its old value.
void RulesDialog::StoreEuchrePage(uint8_t* block) const {
  if (!euchrePage) return;
  const EuchrePage& p = *euchrePage;
  const int32_t order = p.orderGroup ? p.orderGroup->GetSelectedId() : -1;
  if (order >= 0) block[kOrderByte] = static_cast<uint8_t>(order);
  // In a network session the last two controls show the network's values, not the player's.
  // Leaving here keeps a stored choice of 10 points (byte 2) from being overwritten with 0.
  if (NetworkSession()) return;
  const int32_t winning = p.winningGroup ? p.winningGroup->GetSelectedId() : -1;
  if (winning >= 0) block[kWinningByte] = static_cast<uint8_t>(winning);
  block[kStickByte] = p.stick && p.stick->IsChecked() ? 1 : 0;
}

const char* RulesDialog::EuchreHelpFor(const kivEvent& event) const {
  if (!euchrePage) return nullptr;
  const EuchrePage& p = *euchrePage;
  // The network lock is tested first, so its text wins even when a game is also under way.
  auto rule = [](const char* text) {
    if (NetworkSession()) return kNetworkLock;
    return IsPreGame() ? text : kGameLock;
  };
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.order[i], event)) return rulespage::kRankOrderHelp[i];
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.winning[i], event)) return rule(kWinningHelp[i]);
  if (Hit(p.stick, event)) return rule(kStickHelp);
  return nullptr;
}

// The pointer is cleared before the delete, so a repeated call deletes null, which does nothing.
void RulesDialog::DeleteEuchrePage() { delete std::exchange(euchrePage, nullptr); }
