// The Poker page of the Settings dialog: how a game is won ("Win it all",
// "After 25 hands", "After 50 hands"), the 16-bit word at offset 2 of
// Poker's game block (9). It is locked once the first hand of a game has
// been dealt; a change before then starts a new game, and the room shows
// the new title. Beside it "Ante automatically", the program setting
// "AutoAnte" (never locked; the table takes it at once). The page's
// controls have no help texts of their own.
#include <cstdint>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/PokerPage.h"
#include "dialogs/RulesDialog.h"
#include "engine/ByteReader.h"
#include "engine/Application.h"
#include "engine/IniFile.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kPokerBytes = 16;
constexpr size_t kWinningWord = 2;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

constexpr const char* kAutoAnteKey = "AutoAnte";

bool ReadAutoAnte() {
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  return settings ? settings->GetInt(kAutoAnteKey, 1) != 0 : true;
}

void WriteAutoAnte(bool on) {
  if (IniFile* settings = gApplication ? gApplication->settings : nullptr) settings->WriteInt(kAutoAnteKey, on ? 1 : 0);
}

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
  p.antesBox = dialogs::MakeGroupBox(this, "Antes", 262, 51, 213, 46, kPriority);
  p.antesBox->Show();
  p.autoAnte = new kivCheckBox(ReadAutoAnte() ? 1 : 0);
  dialogs::PlaceCheck(p.autoAnte, this, kCheckView, "Ante automatically", kFont, kGreyFont, 20, 276, 66,
                      kPriority);
  p.autoAnte->Show();
}

void RulesDialog::StorePokerPage(uint8_t* block) const {
  if (!pokerPage || !pokerPage->group) return;
  if (pokerPage->autoAnte) WriteAutoAnte(pokerPage->autoAnte->IsChecked());
  const int32_t selected = pokerPage->group->GetSelectedId();
  if (selected < 0 || selected > 2) return;
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(kWinningWord);
  w.WriteI16(static_cast<int16_t>(selected));
}

const char* RulesDialog::PokerHelpFor(const kivEvent&) const { return nullptr; }

void RulesDialog::DeletePokerPage() { delete std::exchange(pokerPage, nullptr); }
