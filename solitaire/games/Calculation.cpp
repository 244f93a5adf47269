/*
 * Runs a game whose four starting cards are found in the deck by rank and suit, laid beside the
 * foundations without joining a pile, and barred from dragging and automatic moves. The stock
 * therefore holds the other 48 cards, and the win test and score both count the foundation piles.
 * Options are read again only while the game is unplayed.
 */
#include "solitaire/games/Calculation.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kFoundations = 4;
constexpr int32_t kBaseCards = 4;

}  // namespace

Calculation::Calculation() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Calculation::ReadOptions() {
  LoadOptionByte();
  drawCount = 1;
  stockSize = kStockSize;
  onlyFourColumns = OptionBit(0);
}

SolHand* Calculation::GetWastePile() { return GetPile(kTurnedUp); }

// Searches the deck on every call, so no pointers to the base cards need keeping or restoring. For
// k = 3 it finds the card of rank 3 and suit 2; without a deck or with k outside 1 to 4 it gives
// null.
SolCard* Calculation::BaseCard(int32_t k) const {
  if (deck == nullptr || k < 1 || k > kFoundations) return nullptr;
  // Foundation k starts from rank k of suit k - 1.
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card != nullptr && card->GetRank() == k && card->GetSuit() == k - 1) return card;
  }
  return nullptr;
}

bool Calculation::IsBaseCard(SolCard* card) const {
  for (int32_t k = 1; card != nullptr && k <= kBaseCards; ++k) {
    if (BaseCard(k) == card) return true;
  }
  return false;
}

void Calculation::PlaceBaseCards() {
  for (int32_t k = 1; k <= kBaseCards; ++k) {
    SolCard* card = BaseCard(k);
    // k starts at 1, so this runs over piles 6 to 9, the foundations.
    SolHand* foundation = GetPile(kTurnedUp + k);
    if (card == nullptr || foundation == nullptr) continue;
    card->SetPlaced(1);
    card->SetPriority(kBasePriority);
    card->SetPosition(kBaseX, foundation->homeY);
    card->ShowFace();
  }
}

void Calculation::BeforeDeal() {
  PlaceBaseCards();
  SkipDeal();
}

void Calculation::AfterDeal() { EndDealAndStartClock(); }

int32_t Calculation::BeginDrag(SolCard* card, int32_t x, int32_t y) {
  if (IsBaseCard(card)) return 0;
  return Solitaire_Game::BeginDrag(card, x, y);
}

void Calculation::AutoMove(SolCard* card, int32_t x, int32_t y) {
  if (IsBaseCard(card)) return;
  Solitaire_Game::AutoMove(card, x, y);
}

void Calculation::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
  // The record keeps where the base cards lie and that they are locked,
  // not how they are drawn.
  for (int32_t k = 1; k <= kBaseCards; ++k) {
    if (SolCard* card = BaseCard(k)) card->SetPriority(kBasePriority);
  }
}

int32_t Calculation::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // Piles 0 to 4 are the waste piles and 5 the turned-up pile; with the stock empty, only a top
  // card some foundation accepts counts as a move.
  for (int32_t i = 0; i <= kTurnedUp; ++i) {
    SolCard* top = TopOf(i);
    if (top != nullptr && FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return 1;
  }
  return 0;
}

void Calculation::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  // ReadOptions overwrites the member, so the old value is needed to detect a change.
  const bool before = onlyFourColumns;
  ReadOptions();
  if (onlyFourColumns != before) RestartGame();
}

int32_t Calculation::OnFoundations() const {
  int32_t cards = 0;
  for (int32_t f = kFirstFoundation; f <= kLastFoundation; ++f) cards += PileSize(f);
  return cards;
}

int32_t Calculation::IsWon() { return OnFoundations() == kStockSize ? 1 : 0; }

// The base cards are in no foundation pile, so they are added here: 4 at the start, 52 when won.
int32_t Calculation::GetScore() { return OnFoundations() + kBaseCards; }
