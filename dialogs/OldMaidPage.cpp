// The Old Maid page of the Settings dialog: the standard deck with one
// queen taken out, or the standard deck and a troll card; read from and
// written to Old Maid's game block (4) of the profile as the 32-bit field
// at offset 0 (1 or 2). Locked once a game is under way.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/OldMaidPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Uses the stored deck number itself as the button id, so the value passes between profile and
// radio group without translation. BuildOldMaidPage reads it, replaces the page in oldMaidPage and
// selects the button; StoreOldMaidPage later takes the selected id from the group. OldMaidHelpFor
// tests the same buttons, and like storing it does nothing without a page.
constexpr int32_t kOldMaidBytes = 16;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

// Indexed from 0, one less than the button's id.
const char* const kDeckHelp[2] = {
    "When this button is selected, the game is played with a standard deck with one queen "
    "removed. The player left holding the queen without a partner loses.",
    "When this button is selected, the game is played with a standard deck plus a troll card. "
    "The player left holding the troll card loses.",
};
const char* const kGameLock = "This setting can only be changed at the start of a new game.";

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

void RulesDialog::BuildOldMaidPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomOldMaid, game->profile, block, kOldMaidBytes);
  ByteReader r(block, kOldMaidBytes);
  uint32_t deck = 0;
  r.ReadU32(deck);
  // Must come before the new page is assigned, or the old controls would leak.
  DeleteOldMaidPage();
  oldMaidPage = new OldMaidPage();
  OldMaidPage& p = *oldMaidPage;
  p.box = dialogs::MakeGroupBox(this, "Card Deck", 28, 51, 212, 249, kPriority);
  p.box->Show();
  p.deckGroup = new kivButtonGroup();
  p.deckGroup->SetPlane(this);
  p.deckGroup->Init();
  p.deckGroup->SetPriority(kPriority);
  static const char* const kLabels[2] = {"Standard", "Standard plus troll"};
  for (int32_t i = 0; i < 2; ++i) {
    // Ids are 1 and 2, and both buttons start unchecked; the group makes the selection below.
    p.decks[i] = new kivRadioButton(i + 1, 0);
    dialogs::PlaceCheck(p.decks[i], this, kRadioView, kLabels[i], kFont, kGreyFont, 20, 42,
                        64 + 22 * i, kPriority);
    p.deckGroup->AddButton(p.decks[i]);
  }
  // Done after the loop, when both buttons belong to the group. A zeroed block gives 0, which is
  // the id of neither.
  p.deckGroup->SelectId(static_cast<int32_t>(deck));
  p.deckGroup->Show();
  if (!IsPreGame()) p.deckGroup->DisableAll();
}

void RulesDialog::StoreOldMaidPage(uint8_t* block) const {
  if (!oldMaidPage || !oldMaidPage->deckGroup) return;
  const int32_t deck = oldMaidPage->deckGroup->GetSelectedId();
  // With no valid selection the block keeps the number it had, instead of receiving one that
  // stands for no deck.
  if (deck < 1) return;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  // No seek is needed, as the field is at the very start of the block.
  w.WriteI32(deck);
}

const char* RulesDialog::OldMaidHelpFor(const kivEvent& event) const {
  if (!oldMaidPage) return nullptr;
  // The lock is checked at the time of the event, so the text follows the game's current state.
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(oldMaidPage->decks[i], event)) return IsPreGame() ? kDeckHelp[i] : kGameLock;
  return nullptr;
}

// Clears the pointer first, then the page's destructor frees the buttons, the group and the box.
// Harmless when no page exists.
void RulesDialog::DeleteOldMaidPage() { delete std::exchange(oldMaidPage, nullptr); }
