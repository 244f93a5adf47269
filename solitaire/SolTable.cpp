#include "solitaire/SolTable.h"

#include "engine/Application.h"
#include "engine/Window.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"

SolTable* gSolTable = nullptr;

namespace solgame {

bool IsTwoDeckGame(int32_t game) { return (game >= 136 && game <= 144) || game == 149; }

bool IsArcadeGame(int32_t game) {
  return game == 130 || game == 131 || game == 146 || game == 147 || game == 148;
}

int32_t LastDeckIndex(int32_t game) { return IsTwoDeckGame(game) ? 103 : 51; }

bool HasUndo(int32_t game) { return !IsArcadeGame(game) && game != kEuchre && game != kClock; }

}  // namespace solgame

SolTable::SolTable(int32_t number) : gameNumber(number) {}

SolTable::~SolTable() {
  if (gSolTable == this) gSolTable = nullptr;
}

int32_t SolTable::GetOption(int32_t) { return 0; }
SolHand* SolTable::GetWastePile() { return nullptr; }
void SolTable::StockEmptied() {}
void SolTable::StockRefilled() {}
void SolTable::CardReturnedToStock(SolCard*) {}
void SolTable::CardUndone(SolCard*) {}
int32_t SolTable::IsWon() { return 0; }
int32_t SolTable::HasLegalMove() { return 1; }
int32_t SolTable::IsBusy() { return 0; }
int32_t SolTable::BeginDrag(SolCard*, int32_t, int32_t) { return 0; }
void SolTable::EndDrag(SolCard*) {}
void SolTable::AutoMove(SolCard*, int32_t, int32_t) {}
void SolTable::UndoMove() {}
void SolTable::CheckGameOver() {}
void SolTable::StartCountdown() {}
void SolTable::SetScriptState(SolScriptState) {}
void SolTable::EnableMenuItem(int32_t, int32_t) {}
void SolTable::PlaySound(int32_t) {}

int32_t SolTable::GetAreaWidth() {
  if (gApplication != nullptr && gApplication->window != nullptr) {
    return gApplication->window->GetAreaWidth();
  }
  return 640;
}

int32_t SolTable::GetAreaHeight() {
  if (gApplication != nullptr && gApplication->window != nullptr) {
    return gApplication->window->GetAreaHeight();
  }
  return 480;
}

SolHand* SolTable::GetPile(int32_t index) const {
  if (index < 0 || index >= GetPileCount()) return nullptr;
  return piles[static_cast<size_t>(index)].get();
}

void SolTable::AddPile(std::unique_ptr<SolHand> pile) { piles.push_back(std::move(pile)); }

void SolTable::ClearPiles() {
  // Cards belong to the deck: empty every pile first so no card keeps a
  // link to a deleted pile.
  for (auto& pile : piles) {
    for (int32_t i = 0; i < pile->Size(); ++i) {
      SolCard* card = pile->CardAt(i);
      if (card != nullptr && card->GetPile() == pile.get()) card->SetPile(nullptr);
    }
  }
  piles.clear();
}

int32_t SolTable::GetMoveCounter() const { return deck != nullptr ? deck->moveCounter : 0; }

void SolTable::AdvanceMoveCounter() {
  if (deck != nullptr) ++deck->moveCounter;
}

void SetFoundationBaseRank(SolCard* card) {
  if (gSolTable == nullptr || card == nullptr) return;
  for (int32_t i = 0; i < gSolTable->GetPileCount(); ++i) {
    SolHand* pile = gSolTable->GetPile(i);
    if (pile->GetKind() == SolHand::kFoundation) pile->baseRank = card->GetRank();
  }
}
