// The Poker page of the Settings dialog: how a game is won ("Win it all",
// "After 25 hands", "After 50 hands"), the 16-bit word at offset 2 of
// Poker's game block (9). It is locked once the first hand of a game has
// been dealt; a change before then starts a new game, and the room shows
// the new title. The page's controls have no help texts of their own.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

struct PokerPage {
  kivGroupBox* box = nullptr;
  kivButtonGroup* group = nullptr;
  kivRadioButton* radios[3] = {};

  ~PokerPage() {
    for (kivRadioButton*& r : radios) delete std::exchange(r, nullptr);
    delete std::exchange(group, nullptr);
    delete std::exchange(box, nullptr);
  }
};

namespace {

constexpr int32_t kPokerBytes = 16;
constexpr size_t kWinningWord = 2;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

}  // namespace

void RulesDialog::BuildPokerPage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[kPokerBytes] = {};
  GetProfileGameBlock(kRoomPoker, game->profile, block, kPokerBytes);
  ByteReader r(block, sizeof block);
  int16_t winning = 0;
  r.Seek(kWinningWord);
  r.ReadI16(winning);
  DeletePokerPage();
  pokerPage = new PokerPage();
  PokerPage& p = *pokerPage;
  p.box = dialogs::MakeGroupBox(this, "Winning", 28, 51, 212, 249, kPriority);
  p.box->Show();
  p.group = new kivButtonGroup();
  p.group->SetPlane(this);
  p.group->Init();
  p.group->SetPriority(kPriority);
  static const char* const kLabels[3] = {"Win it all", "After 25 hands", "After 50 hands"};
  for (int32_t i = 0; i < 3; ++i) {
    p.radios[i] = new kivRadioButton(i, 0);
    dialogs::PlaceCheck(p.radios[i], this, kRadioView, kLabels[i], kFont, kGreyFont, 20, 42, 64 + 22 * i,
                        kPriority);
    p.group->AddButton(p.radios[i]);
  }
  p.group->SelectId(winning);
  p.group->Show();
  if (!IsPreGame()) p.group->DisableAll();
}

void RulesDialog::StorePokerPage(uint8_t* block) const {
  if (!pokerPage || !pokerPage->group) return;
  const int32_t selected = pokerPage->group->GetSelectedId();
  if (selected < 0 || selected > 2) return;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(kWinningWord);
  w.WriteI16(static_cast<int16_t>(selected));
}

const char* RulesDialog::PokerHelpFor(const kivEvent&) const { return nullptr; }

void RulesDialog::DeletePokerPage() { delete std::exchange(pokerPage, nullptr); }
