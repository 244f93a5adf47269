// The Spades page of the Settings dialog: the rank order the player's hand
// is laid out in ("Ascending" or "Descending"), read from and written to
// word 0 of Spades' game block (3) of the profile. It is never locked: the
// order can change during a game and in a network game, and the room lays
// the hands out again after OK.
#include <cstdint>
#include <iterator>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kSpadesBytes = 32;
constexpr size_t kRankOrder = 0;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kHelp[] = {
    "When this button is selected, your hand is sorted in ascending order, by suit, from left to "
    "right.",
    "When this button is selected, your hand is sorted in descending order, by suit, from left "
    "to right.",
};

}  // namespace

void RulesDialog::BuildSpadesPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[kSpadesBytes] = {};
  GetProfileGameBlock(kRoomSpades, game->profile, block, kSpadesBytes);
  ByteReader r(block, sizeof block);
  uint32_t order = 0;
  r.Seek(kRankOrder);
  r.ReadU32(order);
  spades.box = dialogs::MakeGroupBox(this, "Rank Order", 28, 51, 212, 64, kPriority);
  spades.box->Show();
  spades.group = new kivButtonGroup();
  spades.group->SetPlane(this);
  spades.group->Init();
  spades.group->SetPriority(kPriority);
  const char* labels[] = {"Ascending", "Descending"};
  for (int32_t i = 0; i < 2; ++i) {
    auto* radio = spades.radios[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(radio, this, kRadioView, labels[i], kFont, kGreyFont, 20, 42, 64 + 22 * i,
                        kPriority);
    spades.group->AddButton(radio);
  }
  spades.group->SelectId(order != 0 ? 0 : 1);
  spades.group->Show();
}

void RulesDialog::StoreSpadesPage(uint8_t* block) const {
  const int32_t selected = spades.group ? spades.group->GetSelectedId() : -1;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(kRankOrder);
  w.WriteI32(selected == 0 ? 1 : 0);
}

const char* RulesDialog::SpadesHelpFor(const kivEvent& event) const {
  for (size_t i = 0; i < std::size(spades.radios); ++i) {
    kivFeature* f = spades.radios[i];
    if (f && f->IsShown() && f->HitTestEvent(event)) return kHelp[i];
  }
  return nullptr;
}

void RulesDialog::DeleteSpadesPage() {
  for (kivRadioButton*& radio : spades.radios) delete std::exchange(radio, nullptr);
  delete std::exchange(spades.group, nullptr);
  delete std::exchange(spades.box, nullptr);
}
