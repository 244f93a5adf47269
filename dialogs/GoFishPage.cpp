// The Go Fish page of the Settings dialog: the fish cards or a regular
// deck, and whether the computers always speak in balloons; read from and
// written to Go Fish's game block (13) of the profile as 32-bit fields at
// offsets 4 and 8. Nothing here shapes a game, so nothing is locked.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/GoFishPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Both the number of bytes asked of the profile and the limit ReadField gives its reader. The
// fields at 4 and 8 end at byte 12, inside it.
constexpr int32_t kGoFishBytes = 20;
constexpr size_t kCardsOffset = 4, kBalloonsOffset = 8;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kCardsHelp[2] = {
    "When this button is selected, Go Fish is played with the colourful fish cards.",
    "When this button is selected, Go Fish is played with a normal deck of cards; the Cards "
    "item of the preferences chooses its style.",
};
const char* const kBalloonsHelp =
    "When this button is selected, the computer players use chat balloons when speaking to the "
    "other players (when character speech is off, chat balloons are used regardless of whether "
    "this box is checked).";

int32_t ReadField(const uint8_t* block, size_t offset) {
  ByteReader r(block, kGoFishBytes);
  r.Seek(offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

// The null test comes first, so a control that was not built is no hit, and a hidden one does not
// answer for the place it covers.
bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

void RulesDialog::BuildGoFishPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomGoFish, game->profile, block, kGoFishBytes);
  // Drops the controls of an earlier build before new ones take their place. With no game the
  // method has already returned, and an earlier page stays as it was.
  DeleteGoFishPage();
  goFishPage = new GoFishPage();
  GoFishPage& p = *goFishPage;
  p.boxes[0] = dialogs::MakeGroupBox(this, "Cards", 28, 51, 212, 115, kPriority);
  p.boxes[1] = dialogs::MakeGroupBox(this, "Balloons", 28, 179, 212, 121, kPriority);
  for (kivGroupBox* box : p.boxes) box->Show();
  p.cardsGroup = new kivButtonGroup();
  p.cardsGroup->SetPlane(this);
  p.cardsGroup->Init();
  p.cardsGroup->SetPriority(kPriority);
  static const char* const kLabels[2] = {"Use fish cards", "Use regular cards"};
  for (int32_t i = 0; i < 2; ++i) {
    p.cards[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.cards[i], this, kRadioView, kLabels[i], kFont, kGreyFont, 20, 41,
                        64 + 22 * i, kPriority);
    p.cardsGroup->AddButton(p.cards[i]);
  }
  // The stored flag and the button ids run opposite ways: a stored 1 gives id 0, the fish cards,
  // and a stored 0 gives id 1, the regular deck. StoreGoFishPage turns this round again.
  p.cardsGroup->SelectId(ReadField(block, kCardsOffset) != 0 ? 0 : 1);
  p.balloons = new kivCheckBox(ReadField(block, kBalloonsOffset) != 0 ? 1 : 0);
  dialogs::PlaceCheck(p.balloons, this, kCheckView, "Always show balloons", kFont, kGreyFont, 20,
                      42, 197, kPriority);
  p.cardsGroup->Show();
  p.balloons->Show();
}

// Without a built page the block is left untouched. Otherwise just the two flags are written, and
// the rest of the block keeps its values.
void RulesDialog::StoreGoFishPage(uint8_t* block) const {
  if (!goFishPage) return;
  const GoFishPage& p = *goFishPage;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(kCardsOffset);
  w.WriteI32(p.cardsGroup && p.cardsGroup->GetSelectedId() == 0 ? 1 : 0);
  // Follows straight on from the 4 bytes written at offset 4, so it lands on kBalloonsOffset, 8,
  // without a Seek.
  w.WriteI32(p.balloons && p.balloons->IsChecked() ? 1 : 0);
}

const char* RulesDialog::GoFishHelpFor(const kivEvent& event) const {
  if (!goFishPage) return nullptr;
  const GoFishPage& p = *goFishPage;
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.cards[i], event)) return kCardsHelp[i];
  if (Hit(p.balloons, event)) return kBalloonsHelp;
  return nullptr;
}

// The member is already null when the destructor runs, and a second call deletes null, which does
// nothing.
void RulesDialog::DeleteGoFishPage() { delete std::exchange(goFishPage, nullptr); }
