// The Cribbage page of the Settings dialog: Muggins, the seven-game match,
// the hand's rank order and the first dealer of a game, read from and
// written to Cribbage's game block (1) of the profile, one byte each. The
// rank order can always be changed; the rules are locked once a game is
// under way, and in a network session they show the values every network
// game plays with (no Muggins, a seven-game match) and stay as stored.
// Bytes 3 and 4 (the pegs' colour and track) belong to the seat settings
// and are written back as they were.
#include "dialogs/CribbagePage.h"

#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/RulesPageParts.h"
#include "engine/EngineHooks.h"
#include "engine/kiv/kivEvent.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kCribbageBytes = 36;
constexpr size_t kMugginsByte = 0, kDealerByte = 1, kOrderByte = 2, kMatchByte = 5;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kDealerHelp[3] = {
    "When this button is selected, you deal first.",
    "When this button is selected, your opponent deals first.",
    "When this button is selected, the first dealer is chosen at random.",
};
const char* const kMugginsHelp =
    "When this button is selected, muggings is enabled.  If you don't count your points "
    "correctly, your opponent can claim points equal to the amount of your error.  When this "
    "button is unchecked, your points are counted for you automatically.";
const char* const kMatchHelp =
    "When this button is selected, the area at the bottom of the cibbage board is used to keep "
    "track of games won.  First player to seven wins the match.";

}  // namespace

using namespace rulespage;

void RulesDialog::BuildCribbagePage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomCribbage, game->profile, block, kCribbageBytes);
  DeleteCribbagePage();
  cribbagePage = new CribbagePage();
  CribbagePage& p = *cribbagePage;
  const bool network = NetworkSession();
  const bool locked = network || !IsPreGame();
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Game Options", 28, 51, 212, 64, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Rank Order", 28, 128, 212, 95, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "First Dealer", 262, 51, 213, 114, kPriority);
  p.muggins = new kivCheckBox(!network && block[kMugginsByte] ? 1 : 0);
  dialogs::PlaceCheck(p.muggins, this, kCheckView, "Muggins", kFont, kGreyFont, 20, 42, 64,
                      kPriority);
  p.match = new kivCheckBox(network || block[kMatchByte] ? 1 : 0);
  dialogs::PlaceCheck(p.match, this, kCheckView, "Seven game match", kFont, kGreyFont, 20, 42, 86,
                      kPriority);
  p.orderGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.dealerGroup = dialogs::MakeButtonGroup(this, kPriority);
  static const char* const kOrderLabels[3] = {"None", "Ascending", "Descending"};
  static const char* const kDealerLabels[3] = {"You", "Opponent", "Random"};
  for (int32_t i = 0; i < 3; ++i) {
    p.order[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.order[i], this, kRadioView, kOrderLabels[i], kFont, kGreyFont, 20, 42,
                        141 + 22 * i, kPriority);
    p.orderGroup->AddButton(p.order[i]);
    p.dealer[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.dealer[i], this, kRadioView, kDealerLabels[i], kFont, kGreyFont, 20, 276,
                        64 + 22 * i, kPriority);
    p.dealerGroup->AddButton(p.dealer[i]);
  }
  p.orderGroup->SelectId(block[kOrderByte]);
  p.dealerGroup->SelectId(network ? 0 : block[kDealerByte]);
  p.muggins->Show();
  p.match->Show();
  p.orderGroup->Show();
  p.dealerGroup->Show();
  if (!locked) return;
  p.muggins->Disable();
  p.match->Disable();
  p.dealerGroup->DisableAll();
}

void RulesDialog::StoreCribbagePage(uint8_t* block) const {
  if (!cribbagePage) return;
  const CribbagePage& p = *cribbagePage;
  const int32_t order = p.orderGroup ? p.orderGroup->GetSelectedId() : -1;
  if (order >= 0) block[kOrderByte] = static_cast<uint8_t>(order);
  if (NetworkSession()) return;
  block[kMugginsByte] = p.muggins && p.muggins->IsChecked() ? 1 : 0;
  const int32_t dealer = p.dealerGroup ? p.dealerGroup->GetSelectedId() : -1;
  if (dealer >= 0) block[kDealerByte] = static_cast<uint8_t>(dealer);
  block[kMatchByte] = p.match && p.match->IsChecked() ? 1 : 0;
}

const char* RulesDialog::CribbageHelpFor(const kivEvent& event) const {
  if (!cribbagePage) return nullptr;
  const CribbagePage& p = *cribbagePage;
  auto rule = [](const char* text) { return RuleHelp(text, IsPreGame()); };
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.order[i], event)) return kRankOrderHelp[i];
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.dealer[i], event)) return rule(kDealerHelp[i]);
  if (Hit(p.muggins, event)) return rule(kMugginsHelp);
  if (Hit(p.match, event)) return rule(kMatchHelp);
  return nullptr;
}

void RulesDialog::DeleteCribbagePage() { delete std::exchange(cribbagePage, nullptr); }
