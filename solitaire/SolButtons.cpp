#include "solitaire/SolButtons.h"

#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "platform/Types.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kAlhambra = 149;

}  // namespace

void SolUndoButton::DoClick(int32_t) {
  Solitaire_Game* game = CurrentSolGame();
  // No undo while a card is dragged or flies, or while undo runs.
  if (game == nullptr || game->cardInMotion || game->undoing) return;
  game->UndoMove();
}

void SolResignButton::DoClick(int32_t) {
  Solitaire_Game* game = CurrentSolGame();
  if (game == nullptr) return;
  if (game->IsArcadeGame()) {
    game->EndRound();
    return;
  }
  const int32_t answer = ShowMessageBox(kQuestion, kCaption, plat::MB_YESNO);
  // The game may have gone while the question was up.
  game = CurrentSolGame();
  if (answer == plat::IDYES && game != nullptr) game->ShowStandings(1);
}

void StockResetButton::DoClick(int32_t) {
  Solitaire_Game* game = CurrentSolGame();
  // No redeal while a card is dragged or flies: it would land on piles
  // that have changed under it.
  if (game == nullptr || game->stock == nullptr || game->cardInMotion) return;
  if (game->GetGameNumber() == kAlhambra) game->BeforeStockReset();
  game->stock->Reset();
  game->StockRefilled();
}

void ReDealButton::DoClick(int32_t) {
  Solitaire_Game* game = CurrentSolGame();
  if (game != nullptr && !game->dealing && !game->cardInMotion) game->Redeal();
}

void PlaceStockResetButton(StockResetButton*& button, int32_t gameNumber) {
  constexpr int32_t kView = 1030;
  constexpr int32_t kPriority = 1;
  constexpr int32_t kOffsetX = -20;
  constexpr int32_t kOffsetY = 40;
  if (button == nullptr) {
    MakeOwned(button);
    if (button == nullptr) return;
    button->SetButtonView(kView);
    button->SetPriority(kPriority);
    int32_t x = 0, y = 0;
    GetStockSpot(gameNumber, x, y);
    button->SetPosition(x + kOffsetX, y + kOffsetY);
    button->InitWithSize(0, 0);
  }
  button->Hide();
}
