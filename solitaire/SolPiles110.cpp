/*
 * Holds the rules and card spacing in which these games' piles depart from SolHand. Most overrides
 * handle one special case and pass the rest on to the base class. Each StepBack must take off
 * exactly what its StepForward adds, or the next-card spot drifts.
 */
#include "solitaire/SolPiles110.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolTable.h"

namespace {

int32_t Option(int32_t which) { return gSolTable != nullptr ? gSolTable->GetOption(which) : 0; }

}  // namespace

bool EliminatorHand::CanAccept(SolCard* card) {
  if (kind == kReserve) {
    if (Option(1) == 0) return false;
    // An empty reserve takes whatever card comes, without asking the general rules.
    if (Size() == 0) return card != nullptr;
  }
  return SolHand::CanAccept(card);
}

void FortressHand::AddCard(SolCard* card) {
  if (card == nullptr) return;
  const bool undoing = gSolTable != nullptr && gSolTable->undoing;
  // The base has to be known before the card joins the pile. Undo is left out so that a returning
  // card cannot fix it.
  if (!undoing && kind == kFoundation && baseRank == 0) SetFoundationBaseRank(card);
  SolHand::AddCard(card);
}

void FortressHand::StepForward() {
  if (fanDirection == kFanDown) nextY += kFanStepDown;
  if (fanDirection == kFanRight) nextX += kRowStep;
}

void FortressHand::StepBack() {
  if (fanDirection == kFanDown) nextY -= kFanStepDown;
  if (fanDirection == kFanRight) nextX -= kRowStep;
}

void GapsHand::StepForward() { nextX += kSpotStep; }

int32_t GapsHand::NextCardPriority() { return 2 * Size() + 5; }

bool GolfHand::CanAccept(SolCard* card) {
  SolCard* top = GetTopCard();
  if (kind == kFoundation && top != nullptr && top->GetRank() == 13 && Option(1) != 0) return false;
  return SolHand::CanAccept(card);
}

void LaBelleHand::StepForward() {
  if (fanDirection == kFanDown) nextY += kFanStep;
  if (fanDirection == kFanRight) nextX += kFanStepRight;
}

void LaBelleHand::StepBack() {
  if (fanDirection == kFanDown) nextY -= kFanStep;
  if (fanDirection == kFanRight) nextX -= kFanStepRight;
}

void NestorHand::AddCard(SolCard* card) {
  // The card joins first, so the tests below already count it.
  SolHand::AddCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr || kind != kFoundation) return;
  if (game->IsWon()) game->SetScriptState(SolScriptState::kIdle);
  if (game->HasLegalMove()) game->SetScriptState(SolScriptState::kIdle);
}

bool PenguinHand::CanAccept(SolCard* card) {
  SolHand* beakPile = gSolTable != nullptr ? gSolTable->GetPile(14) : nullptr;
  SolCard* beak = beakPile != nullptr ? beakPile->CardAt(0) : nullptr;
  if (card != nullptr && beak != nullptr && Option(0) != 0 && kind == kTableau && Size() == 0) {
    // The ranks run in a circle: a beak of 8 lets in a 7, and an Ace gives 0, which becomes 13,
    // the King.
    int32_t rank = beak->GetRank() - 1;
    if (rank == 0) rank = 13;
    return card->GetRank() == rank;
  }
  return SolHand::CanAccept(card);
}
