// The Bridge page of the Settings dialog, over the first 24 bytes of
// Bridge's game block (10): the rank order (32-bit at 0, 1 ascending), the
// dummy option (16-bit at 4: 0 never dummy, 1 can be dummy, 2 double
// dummy) and the scoring kind (32-bit at 20: 0 rubber, 1 four-deal). The
// rank order can always be changed; the other two are locked once a game
// is under way, and fixed in network play (rubber bridge, never dummy
// shown; nothing of them is stored then).
#include "dialogs/BridgePage.h"

#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/RulesPageParts.h"
#include "engine/ByteReader.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

using rulespage::Hit;
using rulespage::kNetworkLock;
using rulespage::NetworkSession;

constexpr int32_t kBridgeBytes = 24;
// The scoring value ends the part that is read: 20 + 4 = 24 bytes. Bytes 6 to 19 are neither shown
// nor stored by this page.
constexpr size_t kOrderOffset = 0, kDummyOffset = 4, kScoringOffset = 20;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kTypeNetworkLock = "The game type is fixed for network play.";
const char* const kTypeGameLock = "The game type can only be changed at the start of a new game.";

// The help texts are indexed by radio button id, not by stored value: entry 0 belongs to
// Ascending, which is stored as 1.
const char* const kOrderHelp[2] = {
    "When this button is selected, your hand is sorted in ascending order from left to right.",
    "When this button is selected, your hand is sorted in descending order from left to right.",
};
const char* const kDummyHelp[3] = {
    "When this button is selected, you always play the declarer's hand for you team, even if you "
    "end up as dummy in the auction.",
    "When this button is selected, you sit out the hand when you become dummy in the auction, and "
    "your partner plays both hands.",
    "When this button is selected, all hands are exposed like dummy, and you play them all.  This "
    "is a way to practice your play.",
};
const char* const kGameHelp[2] = {
    "When this button is selected, traditional Rubber Bridge is played: the first side to win two "
    "games wins the rubber.",
    "When this button is selected, Four-Deal Bridge, also known as \"Chicago\", is played: a "
    "rubber is four deals, with the vulnerability set by the deal.",
};

// The id given here is what the group later reports as selected and what StoreBridgePage turns
// into a stored value, so changing an id changes what is saved.
kivRadioButton* MakeRadio(RulesDialog* dialog, kivButtonGroup* group, int32_t id,
                          const char* label, int32_t y) {
  auto* radio = new kivRadioButton(id, 0);
  dialogs::PlaceCheck(radio, dialog, kRadioView, label, kFont, kGreyFont, 20, 42, y, kPriority);
  group->AddButton(radio);
  return radio;
}

}  // namespace

// Builds the page from the profile and may be called again: an earlier page is deleted before the
// new one is made. Without a game there is no profile to read, and any page already there stays.
void RulesDialog::BuildBridgePage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[kBridgeBytes] = {};
  GetProfileGameBlock(kRoomBridge, game->profile, block, kBridgeBytes);
  ByteReader r(block, sizeof block);
  uint32_t order = 1, scoring = 0;
  int16_t dummy = 0;
  r.Seek(kOrderOffset);
  r.ReadU32(order);
  r.Seek(kDummyOffset);
  r.ReadI16(dummy);
  r.Seek(kScoringOffset);
  r.ReadU32(scoring);
  DeleteBridgePage();
  bridgePage = new BridgePage();
  BridgePage& p = *bridgePage;
  const bool network = NetworkSession();
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Game Option", 28, 51, 212, 64, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Rank Order", 28, 128, 212, 64, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "Dummy Options", 28, 205, 212, 95, kPriority);
  p.gameGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.orderGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.dummyGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.game[0] = MakeRadio(this, p.gameGroup, 0, "Rubber bridge", 64);
  p.game[1] = MakeRadio(this, p.gameGroup, 1, "Four-deal bridge", 86);
  p.order[0] = MakeRadio(this, p.orderGroup, 0, "Ascending", 141);
  p.order[1] = MakeRadio(this, p.orderGroup, 1, "Descending", 163);
  p.dummy[0] = MakeRadio(this, p.dummyGroup, 0, "Never dummy", 218);
  p.dummy[1] = MakeRadio(this, p.dummyGroup, 1, "Can be dummy", 240);
  p.dummy[2] = MakeRadio(this, p.dummyGroup, 2, "Double dummy", 262);
  // Any scoring kind but four-deal shows rubber bridge; a dummy option out
  // of range shows none selected and is stored only once one is chosen.
  p.gameGroup->SelectId(!network && scoring == 1 ? 1 : 0);
  // Ids and stored values run in opposite directions: a stored 1 selects id 0, Ascending, and a
  // stored 0 selects id 1. Any other non-zero value also shows as Ascending.
  p.orderGroup->SelectId(order != 0 ? 0 : 1);
  p.dummyGroup->SelectId(network ? 0 : dummy);
  p.gameGroup->Show();
  p.orderGroup->Show();
  p.dummyGroup->Show();
  // The choice is made first and the groups are disabled afterwards, so locked buttons still show
  // the rule in force. The rank order only sorts the player's own hand and stays open.
  if (network || !IsPreGame()) {
    p.gameGroup->DisableAll();
    p.dummyGroup->DisableAll();
  }
}

// Writes the page's choices over a game block, which must be UserProfile::kGameBlockSize bytes
// long. Without a page the block is left as it is.
void RulesDialog::StoreBridgePage(uint8_t* block) const {
  if (!bridgePage) return;
  const BridgePage& p = *bridgePage;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  const int32_t order = p.orderGroup ? p.orderGroup->GetSelectedId() : -1;
  if (order >= 0) {
    w.Seek(kOrderOffset);
    // The reverse of the mapping in BuildBridgePage: id 0 becomes 1 and id 1 becomes 0. With
    // nothing selected the stored order is kept.
    w.WriteI32(order == 0 ? 1 : 0);
  }
  // In network play the buttons show forced rules, and storing them would overwrite the player's
  // own choices.
  if (NetworkSession()) return;
  const int32_t dummy = p.dummyGroup ? p.dummyGroup->GetSelectedId() : -1;
  if (dummy >= 0 && dummy <= 2) {
    w.Seek(kDummyOffset);
    w.WriteI16(static_cast<int16_t>(dummy));
  }
  // Unlike the dummy option this is always written, and anything but id 1 becomes 0. A stored 5,
  // shown as rubber bridge, is therefore saved back as 0.
  const int32_t scoring = p.gameGroup ? p.gameGroup->GetSelectedId() : -1;
  w.Seek(kScoringOffset);
  w.WriteI32(scoring == 1 ? 1 : 0);
}

// Finds the button under the event and returns its help, or the reason it is locked. Null means
// that no button of this page was hit.
const char* RulesDialog::BridgeHelpFor(const kivEvent& event) const {
  if (!bridgePage) return nullptr;
  const BridgePage& p = *bridgePage;
  const bool network = NetworkSession();
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.order[i], event)) return kOrderHelp[i];
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.dummy[i], event)) return network ? kNetworkLock : rulespage::RuleHelp(kDummyHelp[i], IsPreGame());
  for (int32_t i = 0; i < 2; ++i) {
    if (!Hit(p.game[i], event)) continue;
    // The network lock is tested first because it holds even before a game has begun.
    if (network) return kTypeNetworkLock;
    return IsPreGame() ? kGameHelp[i] : kTypeGameLock;
  }
  return nullptr;
}

// The member is null before the page is destroyed, and deleting null does nothing, so a call
// without a page is harmless.
void RulesDialog::DeleteBridgePage() { delete std::exchange(bridgePage, nullptr); }
