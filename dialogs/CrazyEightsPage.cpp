// The Crazy Eights page of the Settings dialog: the game kind (Normal or
// Very Crazy), the winning score (100 to 400) and the draw option (Manual
// or Automatic), read from and written to Crazy Eights' game block (7) of
// the profile. The kind and the score are locked once a game is under way;
// the draw option can always be changed.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/CrazyEightsPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/kiv/kivEvent.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kCrazyBytes = 20;
// Kind and draw option are four-byte integers at bytes 0-3 and 4-7, the score a two-byte one at
// 10-11. Bytes 8 and 9 and those from 12 on are not used by this page.
constexpr size_t kKindOffset = 0, kDrawOffset = 4, kScoreOffset = 10;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;
// Each score is at once the button's label, its id in the group and the value stored in the
// profile.
constexpr int16_t kScores[4] = {100, 200, 300, 400};

const char* const kKindLock = "The type of game can only be changed at the start of a new game.";
const char* const kScoreLock = "The winning score can only be selected at the start of a new game";
const char* const kLastScoreLock = "The winning score can only be selected at the start of a new game.";

const char* const kKindHelp[2] = {
    "When this button is selected, eights are the only special cards.  When an eight is played, "
    "the player may choose any suit as the current suit.",
    "When this button is selected, other cards besides eights are special:\n\n"
    "Twos: subsequent players must play a two or draw 2 x the number of twos that have been "
    "played in a row\n\n"
    "Jacks: the next player must pass\n\n"
    "Kings: play reverses direction\n\n"
    "Queen of Spades: the next player draws five cards and then must pass\n\n"
    "Note: the first card turned over at the start of the hand has no special effect, even if "
    "it's a special card.",
};
const char* const kScoreHelp[4] = {
    "Select this button for a game to 100 total points.",
    "Select this button for a game to 200 total points.",
    "Select this button for a game to 300 total points.",
    "Select this button for a game to 400 total points.",
};
const char* const kDrawHelp[2] = {
    "When this button is selected, you draw your own cards: click the stock to draw a card when "
    "you cannot play, or whenever you choose to.",
    "When this button is selected, the computer draws cards for you until you can play, or the "
    "stock is empty.",
};

// Copies the bytes instead of casting the pointer, as a position in a byte buffer need not be
// aligned for an int32_t.
int32_t ReadI32(const uint8_t* b, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, b + at, sizeof v);
  return v;
}

// The id given here is what GetSelectedId later hands back and the page stores, so it must equal
// the profile's value for that choice.
kivRadioButton* Radio(kivPlane* plane, kivButtonGroup* group, int32_t id, const char* label, int32_t y) {
  auto* radio = new kivRadioButton(id, 0);
  dialogs::PlaceCheck(radio, plane, kRadioView, label, kFont, kGreyFont, 20, 42, y, kPriority);
  group->AddButton(radio);
  return radio;
}

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

void RulesDialog::BuildCrazyEightsPage() {
  Game* game = TheGame();
  if (!game) return;
  // Starts as zeros, so a byte that the read does not fill counts as 0.
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomCrazyEights, game->profile, block, kCrazyBytes);
  // A page from an earlier build is deleted before the pointer is replaced; otherwise its controls
  // would never be deleted.
  DeleteCrazyEightsPage();
  crazyEightsPage = new CrazyEightsPage();
  CrazyEightsPage& p = *crazyEightsPage;
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Options", 28, 51, 212, 64, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Winning Score", 28, 128, 212, 111, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "Draw Options", 28, 252, 212, 70, kPriority);
  p.kindGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.scoreGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.drawGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.kinds[0] = Radio(this, p.kindGroup, 0, "Normal Crazy Eights", 64);
  p.kinds[1] = Radio(this, p.kindGroup, 1, "Very Crazy Eights", 86);
  for (int32_t i = 0; i < 4; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "%hd", kScores[i]);
    p.scores[i] = Radio(this, p.scoreGroup, kScores[i], label, 145 + 22 * i);
  }
  p.draws[0] = Radio(this, p.drawGroup, 0, "Manual", 265);
  p.draws[1] = Radio(this, p.drawGroup, 1, "Automatic", 287);
  // An id can only be matched to buttons already in the group, so the selections follow all the
  // Radio calls.
  p.kindGroup->SelectId(ReadI32(block, kKindOffset));
  int16_t score = 0;
  std::memcpy(&score, block + kScoreOffset, sizeof score);
  // A score other than the four selects no button.
  p.scoreGroup->SelectId(score);
  p.drawGroup->SelectId(ReadI32(block, kDrawOffset));
  p.kindGroup->Show();
  p.scoreGroup->Show();
  p.drawGroup->Show();
  // Before a game starts everything stays enabled. After that the kind and score groups are
  // disabled but still show the stored choice, and the draw group is left alone.
  if (IsPreGame()) return;
  p.kindGroup->DisableAll();
  p.scoreGroup->DisableAll();
}

// Overwrites only this page's ten bytes of the caller's block (0-7 and 10-11); without a built
// page the block stays as it was.
void RulesDialog::StoreCrazyEightsPage(uint8_t* block) const {
  if (!crazyEightsPage) return;
  const CrazyEightsPage& p = *crazyEightsPage;
  const int32_t kind = p.kindGroup ? p.kindGroup->GetSelectedId() : -1;
  const int32_t draw = p.drawGroup ? p.drawGroup->GetSelectedId() : -1;
  // Narrowed to two bytes because the field is that wide; copying an int32_t would also overwrite
  // bytes 12 and 13.
  const auto score = static_cast<int16_t>(p.scoreGroup ? p.scoreGroup->GetSelectedId() : -1);
  std::memcpy(block + kKindOffset, &kind, sizeof kind);
  std::memcpy(block + kDrawOffset, &draw, sizeof draw);
  std::memcpy(block + kScoreOffset, &score, sizeof score);
}

// Returns the text for the control under the event, or null when there is none. A locked kind or
// score explains the lock instead of the choice, while the draw texts are the same at any time.
const char* RulesDialog::CrazyEightsHelpFor(const kivEvent& event) const {
  if (!crazyEightsPage) return nullptr;
  const CrazyEightsPage& p = *crazyEightsPage;
  const bool pre = IsPreGame();
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.kinds[i], event)) return pre ? kKindHelp[i] : kKindLock;
  for (int32_t i = 0; i < 4; ++i)
    if (Hit(p.scores[i], event)) return pre ? kScoreHelp[i] : (i == 3 ? kLastScoreLock : kScoreLock);
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.draws[i], event)) return kDrawHelp[i];
  return nullptr;
}

// Clears the pointer before the page's destructor runs; without a page it deletes null, which does
// nothing.
void RulesDialog::DeleteCrazyEightsPage() { delete std::exchange(crazyEightsPage, nullptr); }
