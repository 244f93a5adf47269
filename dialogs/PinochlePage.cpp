// The Pinochle page of the Settings dialog: the game type (one of five) and
// the rank order of the hand, read from and written to Pinochle's game
// block (11) of the profile: the order as a 32-bit flag at 0 (1 ascending),
// the type as a 16-bit number at 4. The order can always be changed; the
// type is locked once a game is under way, and in a network session it
// shows the type being played and is not written.
#include "dialogs/PinochlePage.h"

#include <cstdint>
#include <cstring>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/RulesPageParts.h"
#include "engine/kiv/kivEvent.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kPinochleBytes = 16;
constexpr size_t kOrderOffset = 0, kTypeOffset = 4;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;
constexpr int32_t kTypes = 5;

const char* const kTypeLabels[kTypes] = {"Partnership Auction Pinochle", "Double-Pack Pinochle",
                                         "Partnership Pinochle", "Four-Handed Pinochle",
                                         "Two-Handed Pinochle"};
const char* const kTypeHelp[kTypes] = {
    "Select this button to play partnership auction pinochle.",
    "Select this button to play double-pack pinochle.",
    "Select this button to play partnership pinochle.",
    "Select this button to play four-handed pinochle.",
    "Select this button to play two-handed pinochle.",
};
const char* const kTypeLock = "The game type can only be changed at the start of a new game.";

int32_t ReadI32(const uint8_t* at) {
  int32_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

int16_t ReadI16(const uint8_t* at) {
  int16_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

}  // namespace

void RulesDialog::BuildPinochlePage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomPinochle, game->profile, block, kPinochleBytes);
  DeletePinochlePage();
  pinochlePage = new PinochlePage();
  PinochlePage& p = *pinochlePage;
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Game Type", 28, 51, 212, 150, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Rank Order", 28, 207, 212, 64, kPriority);
  p.typeGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.orderGroup = dialogs::MakeButtonGroup(this, kPriority);
  for (int32_t i = 0; i < kTypes; ++i) {
    p.types[i] = new kivRadioButton(i + 1, 0);
    dialogs::PlaceCheck(p.types[i], this, kRadioView, kTypeLabels[i], kFont, kGreyFont, 20, 42, 66 + 22 * i,
                        kPriority);
    p.typeGroup->AddButton(p.types[i]);
  }
  static const char* const kOrderLabels[2] = {"Ascending", "Descending"};
  constexpr int32_t kOrderY[2] = {220, 241};
  for (int32_t i = 0; i < 2; ++i) {
    p.order[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.order[i], this, kRadioView, kOrderLabels[i], kFont, kGreyFont, 20, 42, kOrderY[i],
                        kPriority);
    p.orderGroup->AddButton(p.order[i]);
  }
  // A type outside 1-5 selects no button.
  p.typeGroup->SelectId(ReadI16(block + kTypeOffset));
  p.orderGroup->SelectId(ReadI32(block + kOrderOffset) != 0 ? 0 : 1);
  p.typeGroup->Show();
  p.orderGroup->Show();
  if (rulespage::NetworkSession() || !IsPreGame()) p.typeGroup->DisableAll();
}

void RulesDialog::StorePinochlePage(uint8_t* block) const {
  if (!pinochlePage) return;
  const PinochlePage& p = *pinochlePage;
  const int32_t ascending = p.orderGroup && p.orderGroup->GetSelectedId() == 0 ? 1 : 0;
  std::memcpy(block + kOrderOffset, &ascending, sizeof ascending);
  if (rulespage::NetworkSession()) return;
  const int32_t type = p.typeGroup ? p.typeGroup->GetSelectedId() : -1;
  if (type < 1 || type > kTypes) return;
  const auto value = static_cast<int16_t>(type);
  std::memcpy(block + kTypeOffset, &value, sizeof value);
}

const char* RulesDialog::PinochleHelpFor(const kivEvent& event) const {
  if (!pinochlePage) return nullptr;
  const PinochlePage& p = *pinochlePage;
  for (int32_t i = 0; i < kTypes; ++i)
    if (rulespage::Hit(p.types[i], event)) {
      if (rulespage::NetworkSession()) return "This setting is fixed for network play.";
      return IsPreGame() ? kTypeHelp[i] : kTypeLock;
    }
  for (int32_t i = 0; i < 2; ++i)
    if (rulespage::Hit(p.order[i], event)) return rulespage::kRankOrderHelp[i + 1];
  return nullptr;
}

void RulesDialog::DeletePinochlePage() {
  delete pinochlePage;
  pinochlePage = nullptr;
}
