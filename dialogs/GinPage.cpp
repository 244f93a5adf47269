// The Gin Rummy page of the Settings dialog: the game kind (Gin Rummy or
// Oklahoma Gin), manual sorting and the match (a points total or a number
// of games), read from and written to Gin's game block (5) of the profile.
// Manual sorting can always be changed; the rules are locked once a game is
// under way, and in a network session they show the values every network
// game plays with (Gin Rummy, 3 games) and stay as they are stored.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/GinPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/EngineHooks.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Layout of the game block as this page uses it: byte 0 holds the kind (1 or 2), byte 1 the
// sorting flag, byte 2 the match kind, byte 3 the number of games and bytes 4 to 7 the points
// total. The profile is asked for 28 bytes, though the buffers are sized by kGameBlockSize.
constexpr int32_t kGinBytes = 28;
constexpr size_t kKindByte = 0, kSortByte = 1, kMatchKindByte = 2, kGamesByte = 3, kPointsOffset = 4;
constexpr int32_t kPointsMatch = 2, kGamesMatch = 1;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;
// Indexed by match button id: ids 0 to 2 pick from kPoints, ids 3 to 5 pick from kGames after
// subtracting 3. MatchIdOf spells out the same numbers, so a change here must be made there too.
constexpr int32_t kPoints[3] = {300, 500, 1000};
constexpr int32_t kGames[3] = {3, 5, 7};

const char* const kNetworkLock = "This setting is fixed for network play.";
const char* const kGameLock = "This setting can only be changed at the start of a new game.";

const char* const kKindHelp[2] = {
    "When this button is selected, a player may knock when he or she is holding deadwood that "
    "amounts to 10 or less.",
    "When this button is selected, a player may knock when he or she is holding deadwood that "
    "amounts to the value of the first upcard or less.  Face cards count as 10.  If the upcard "
    "is an ace, you must have gin to knock.",
};
const char* const kSortHelp =
    "When this option is selected, cards may be sorted manually by holding down the SHIFT key "
    "and clicking on a card in your hand.  Your hand will spread out, and the card being dragged "
    "may be placed anywhere in the hand.";
const char* const kMatchHelp[6] = {
    "When this button is selected, the match is won by the first player whose score totals 300 "
    "or more.",
    "When this button is selected, the match is won by the first player whose score totals 500 "
    "or more.",
    "When this button is selected, the match is won by the first player whose score totals 1000 "
    "or more.",
    "When this button is selected, the match is won by the player with the highest total after "
    "3 games.",
    "When this button is selected, the match is won by the player with the highest total after "
    "5 games.",
    "When this button is selected, the match is won by the player with the highest total after "
    "7 games.",
};

bool NetworkSession() { return gZARN != nullptr; }

int32_t ReadI32(const uint8_t* b, size_t at) {
  // Low byte first: E8 03 00 00 gives 232 + 768 = 1000. Each byte is widened to unsigned before
  // shifting, since a top byte of 128 or more shifted as a signed int would not fit.
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

// The Match button a block selects: a points total of 300 or 1000, else
// 500; a games match of 3 or 7, else 5.
int32_t MatchIdOf(const uint8_t* block) {
  // Only a match kind of 2 means points. An all-zero block therefore falls through to the games
  // branch and, with 0 games, selects button 4 (5 games).
  if (block[kMatchKindByte] == kPointsMatch) {
    const int32_t points = ReadI32(block, kPointsOffset);
    return points == 300 ? 0 : points == 1000 ? 2 : 1;
  }
  const int32_t games = static_cast<int8_t>(block[kGamesByte]);
  return games == 3 ? 3 : games == 7 ? 5 : 4;
}

// A null or hidden control never counts as hit, so callers need not check either.
bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

void RulesDialog::BuildGinPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  // The buffer starts zeroed, so bytes the read does not fill count as 0 and lead to the defaults
  // chosen below.
  GetProfileGameBlock(kRoomGinRummy, game->profile, block, kGinBytes);
  DeleteGinPage();
  ginPage = new GinPage();
  GinPage& p = *ginPage;
  const bool network = NetworkSession();
  const bool locked = network || !IsPreGame();
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Game Options", 28, 51, 212, 64, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Sorting", 28, 128, 212, 46, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "Match", 28, 190, 212, 110, kPriority);
  p.kindGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.matchGroup = dialogs::MakeButtonGroup(this, kPriority);
  static const char* const kKindLabels[2] = {"Gin Rummy", "Oklahoma Gin"};
  for (int32_t i = 0; i < 2; ++i) {
    // Kind ids are 1 and 2, the values stored in the block, while match ids start at 0.
    p.kinds[i] = new kivRadioButton(i + 1, 0);
    dialogs::PlaceCheck(p.kinds[i], this, kRadioView, kKindLabels[i], kFont, kGreyFont, 20, 42,
                        66 + 22 * i, kPriority);
    p.kindGroup->AddButton(p.kinds[i]);
  }
  static const char* const kMatchLabels[6] = {"300 points", "500 points", "1000 points",
                                              "3 games",    "5 games",    "7 games"};
  for (int32_t i = 0; i < 6; ++i) {
    // Ids 0 to 2 fill the left column and 3 to 5 the right, three rows each: id 4 lands at 155,
    // 232.
    p.matches[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.matches[i], this, kRadioView, kMatchLabels[i], kFont, kGreyFont, 20,
                        i < 3 ? 42 : 155, 210 + 22 * (i % 3), kPriority);
    p.matchGroup->AddButton(p.matches[i]);
  }
  // Any stored kind other than 2 shows as Gin Rummy. In a network session the stored rules are
  // ignored for display.
  p.kindGroup->SelectId(network || block[kKindByte] != 2 ? 1 : 2);
  p.matchGroup->SelectId(network ? 3 : MatchIdOf(block));
  p.manualSort = new kivCheckBox(block[kSortByte] ? 1 : 0);
  dialogs::PlaceCheck(p.manualSort, this, kCheckView, "Manual sort", kFont, kGreyFont, 20, 42, 143,
                      kPriority);
  p.kindGroup->Show();
  p.matchGroup->Show();
  p.manualSort->Show();
  // The sorting check box belongs to neither group, so disabling the groups leaves it usable.
  if (!locked) return;
  p.kindGroup->DisableAll();
  p.matchGroup->DisableAll();
}

// Edits the caller's block in place and leaves bytes it has no new value for as they were. The
// block must hold kGameBlockSize bytes, the size handed to the writer.
void RulesDialog::StoreGinPage(uint8_t* block) const {
  if (!ginPage) return;
  const GinPage& p = *ginPage;
  block[kSortByte] = p.manualSort && p.manualSort->IsChecked() ? 1 : 0;
  // The radio buttons now show the network values, not the player's own; going on would overwrite
  // the stored rules with them.
  if (NetworkSession()) return;
  const int32_t kind = p.kindGroup ? p.kindGroup->GetSelectedId() : -1;
  if (kind == 1 || kind == 2) block[kKindByte] = static_cast<uint8_t>(kind);
  const int32_t match = p.matchGroup ? p.matchGroup->GetSelectedId() : -1;
  // Without a valid selection the stored match stays whole, its kind included.
  if (match < 0 || match > 5) return;
  // Only the number belonging to the chosen kind is rewritten. Button 4 stores kind 1 and 5 games
  // and leaves the old points total, which MatchIdOf then ignores.
  block[kMatchKindByte] = static_cast<uint8_t>(match < 3 ? kPointsMatch : kGamesMatch);
  if (match < 3) {
    BlockWriter w(block, UserProfile::kGameBlockSize);
    w.Seek(kPointsOffset);
    w.WriteI32(kPoints[match]);
  } else {
    block[kGamesByte] = static_cast<uint8_t>(kGames[match - 3]);
  }
}

const char* RulesDialog::GinHelpFor(const kivEvent& event) const {
  if (!ginPage) return nullptr;
  const GinPage& p = *ginPage;
  // The lock is looked up at the time of the event, not when the page was built. The network
  // message takes precedence, even before a game has started.
  auto rule = [](const char* text) {
    if (NetworkSession()) return kNetworkLock;
    return IsPreGame() ? text : kGameLock;
  };
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.kinds[i], event)) return rule(kKindHelp[i]);
  for (int32_t i = 0; i < 6; ++i)
    if (Hit(p.matches[i], event)) return rule(kMatchHelp[i]);
  // Sorting is never locked, so its help skips the rule check. Its group box answers as well; the
  // other two boxes give no help of their own.
  if (Hit(p.manualSort, event) || Hit(p.boxes[1], event)) return kSortHelp;
  return nullptr;
}

// The member is cleared before the page is destroyed, and null is what the other methods take as
// "no page". Calling this with no page does nothing, which lets BuildGinPage call it every time.
void RulesDialog::DeleteGinPage() { delete std::exchange(ginPage, nullptr); }
