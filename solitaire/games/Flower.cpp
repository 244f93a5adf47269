#include "solitaire/games/Flower.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kLastBed = Flower::kBeds - 1;
// The drawing priority of the bouquet's first card (an empty pile's 5, plus
// one); each card lies one above the one before.
constexpr int32_t kFirstBouquetPriority = 6;

int32_t ByRememberedPriority(Object* a, Object* b) {
  return static_cast<SolCard*>(a)->flowerPriority - static_cast<SolCard*>(b)->flowerPriority;
}

int32_t ByPosition(Object* a, Object* b) {
  return static_cast<SolCard*>(a)->GetX() - static_cast<SolCard*>(b)->GetX();
}

}  // namespace

Flower::Flower() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Flower::ReadOptions() { sixteenCardBouquet = OptionBit(0); }

void Flower::BuildPiles() { BuildTablePiles(sixteenCardBouquet ? 1u : 0u); }

int32_t Flower::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kBouquet && pile->Size() == BouquetCards();
}

int32_t Flower::GetNextDealPile(int32_t index) {
  if (index == kBouquet) return kBouquet;
  if (index == kLastBed) {
    SolHand* last = GetPile(kLastBed);
    return last != nullptr && last->Size() >= BedCards() ? kBouquet : 0;
  }
  return index + 1;
}

void Flower::AfterDeal() { StartClock(); }

void Flower::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  Solitaire_Game::ReadSaveRecord();
  // The refill adds the bouquet without stepping its spot; each card's own
  // place comes back with the record, and its drawing order follows its
  // place from the left (a saved game may list a card that came back by
  // an undo last).
  SolHand* bouquet = GetPile(kBouquet);
  if (bouquet != nullptr) bouquet->Sort(&ByPosition);
  for (int32_t i = 0; bouquet != nullptr && i < bouquet->Size(); ++i) {
    SolCard* card = bouquet->CardAt(i);
    card->flowerX = card->GetX();
    card->flowerY = card->GetY();
    card->flowerPriority = kFirstBouquetPriority + i;
    card->SetPriority(card->flowerPriority);
  }
}

void Flower::UndoMove() {
  PileGame::UndoMove();
  if (SolHand* bouquet = GetPile(kBouquet)) bouquet->Sort(&ByRememberedPriority);
}

bool Flower::FitsFoundation(SolCard* card) { return FindFoundationFor(card) >= 0; }

// Onto a bed whose top card is one rank higher (a King on an Ace), or into
// an empty bed.
bool Flower::FitsBed(SolCard* card) {
  for (int32_t b = 0; b < kBeds; ++b) {
    SolCard* top = GetPile(b)->GetTopCard();
    if (top == nullptr || GetPile(b)->IsRankDown(top, card)) return true;
  }
  return false;
}

int32_t Flower::HasLegalMove() {
  if (GetPileCount() < kPiles) return 0;
  bool emptyBed = false, heldBed = false;
  for (int32_t b = 0; b < kBeds; ++b) {
    SolCard* top = GetPile(b)->GetTopCard();
    if (top == nullptr) {
      emptyBed = true;
      continue;
    }
    heldBed = true;
    if (FitsFoundation(top)) return 1;
  }
  if (emptyBed && heldBed) return 1;
  for (int32_t b = 0; b < kBeds; ++b) {
    for (int32_t c = 0; c < kBeds; ++c) {
      SolCard* lower = GetPile(b)->GetTopCard();
      SolCard* upper = GetPile(c)->GetTopCard();
      if (b != c && lower != nullptr && upper != nullptr && GetPile(b)->IsRankDown(lower, upper))
        return 1;
    }
  }
  SolHand* bouquet = GetPile(kBouquet);
  for (int32_t i = 0; i < bouquet->Size(); ++i) {
    if (FitsFoundation(bouquet->CardAt(i)) || FitsBed(bouquet->CardAt(i))) return 1;
  }
  return 0;
}

void Flower::RefreshPiles() {
  RedrawPiles();
  if (!IsUnplayed()) return;
  const bool before = sixteenCardBouquet;
  ReadOptions();
  if (sixteenCardBouquet != before) RestartGame();
}

int32_t Flower::IsWon() { return IsWonOneDeck(); }
