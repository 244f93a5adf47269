/*
 * Keeps cards on the fixed spots of a table and tracks which cards cover which. A card's spot is
 * not stored: it is found by comparing the card's position with the table's coordinates, so a card
 * must be in the grid pile and exactly in place before it can be linked. The deal fills the spots
 * in table order and AfterDeal then sets the cover links; later LinkPlacedCard adds links,
 * UnlinkFrom clears them and ReadSaveRecord reads them back. GridHand holds no pointer to its game
 * and looks it up through CurrentGridGame on each use.
 */
#include "solitaire/games/GridGame.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

// Null when there is no table or the current game is not a grid game; callers have to test for it.
GridGame* CurrentGridGame() { return dynamic_cast<GridGame*>(gSolTable); }

// --- GridHand ----------------------------------------------------------------------------

void GridHand::Layout(int32_t index) {
  GridGame* game = CurrentGridGame();
  if (game == nullptr || index < 0 || index >= GridGame::kPiles) return;
  const GridTable& table = game->Table();
  PileRow row;
  row.runRule = kRunTopOnly;
  row.leaveRule = kLeaveAnywhere;
  if (index == GridGame::kGrid) {
    row.kind = kTableau;
    row.x = table.spots[0].x;
    row.y = table.spots[0].y;
    row.fan = -1;
    row.spread = 1;
    row.capacity = table.spotCount;
    row.dealtDown = table.faceDownSpots;
    // Face-down and face-up cards add up to spotCount, so the deal fills the grid exactly.
    row.dealtUp = table.spotCount - table.faceDownSpots;
  } else {
    row.kind = kStockFed;
    row.x = GridGame::kWasteX;
    row.y = table.wasteY;
    row.fan = 0;
    row.spread = 0;
    row.capacity = table.wasteCapacity;
    row.dealtUp = 1;
    row.stackView = 1;
    row.outline = 1;
  }
  ApplyPileRow(*this, index, row);
}

void GridHand::AddCard(SolCard* card) {
  GridGame* game = CurrentGridGame();
  // Only a stock card arriving in play pushes the old waste card out. Dealing and undoing put
  // cards on the waste without moving others, and an empty waste has nothing to push out.
  const bool refill = game != nullptr && card != nullptr && number == GridGame::kWaste &&
                      game->Table().refillsGrid && !game->undoing && !game->dealing && Size() > 0;
  if (refill) {
    game->ClearSelection();
    SolCard* old = GetTopCard();
    RemoveCard(old);
    game->PlaySound(kSoundStockDeal);
    SolHand* grid = game->GetPile(GridGame::kGrid);
    Solitaire_Deck* deck = game->deck;
    if (grid != nullptr && grid->Size() < game->SpotCount()) {
      // This enters AddCard again, but for the grid pile, where refill is false, so the card is
      // simply added.
      grid->AddCard(old);
    } else if (deck != nullptr) {
      // The grid is full: the card goes under the stock, the last the stock
      // will give; the next card dealt stays the same.
      old->Hide();
      old->SetPile(nullptr);
      old->SetOwner(-1);
      old->SetPlaced(0);
      // The deal runs down the deck from the next-card index, so the front is dealt last. Putting
      // a card at index 0 shifts the undealt cards up by one, and the index has to follow: with
      // the next card at 9, that same card now lies at 10.
      if (deck->Remove(old) >= 0) {
        deck->AddToFront(old);
        deck->SetNextCard(deck->GetNextCard() + 1);
      }
      if (Stock* stock = game->stock) {
        // The count grows by one to match the card put back in the deck.
        stock->SetCount(stock->GetCount() + 1);
        stock->UpdateImage();
      }
    }
  }
  SolHand::AddCard(card);
}

void GridHand::StepForward() {
  GridGame* game = CurrentGridGame();
  if (game == nullptr || kind != kTableau || !spread) return;
  // A full grid keeps its last next-card position, since spots[Size()] would lie past the end of
  // the table.
  if (Size() < game->SpotCount()) {
    const GridSpot& spot = game->Table().spots[Size()];
    SetNext(spot.x, spot.y);
  }
}

// The position depends only on the current size, so the same calculation serves in both
// directions.
void GridHand::StepBack() { StepForward(); }

void GridHand::GetFreeSpot(int32_t& x, int32_t& y) {
  // Play leaves holes anywhere in the grid, so the spots are searched in table order and the first
  // empty one is taken. Both values stay -1 when the grid is full.
  x = y = -1;
  GridGame* game = CurrentGridGame();
  for (int32_t s = 0; game != nullptr && s < game->SpotCount(); ++s) {
    if (game->CardOnSpot(s) != nullptr) continue;
    x = game->Table().spots[s].x;
    y = game->Table().spots[s].y;
    return;
  }
}

void GridHand::LinkCoveredCards(SolCard* card) {
  if (GridGame* game = CurrentGridGame()) game->LinkPlacedCard(card);
}

int32_t GridHand::GetSpotPriority(SolCard* card) {
  GridGame* game = CurrentGridGame();
  const int32_t spot = game != nullptr ? game->SpotOf(card) : -1;
  // Spot 0 gives 6 and spot 10 gives 16, so later spots get higher priorities; a card off the grid
  // gives 0.
  return spot >= 0 ? spot + GridGame::kFirstSpotPriority : 0;
}

// --- GridGame ------------------------------------------------------------------------------

GridGame::GridGame(int32_t number, int32_t recordSize, int32_t commonAt, const ArcadeRules& rules,
                   const GridTable& gridTable)
    : ArcadeGame(number, recordSize, commonAt, rules), table(gridTable) {}

int32_t GridGame::SpotAt(int32_t x, int32_t y) const {
  for (int32_t s = 0; s < table.spotCount; ++s) {
    if (table.spots[s].x == x && table.spots[s].y == y) return s;
  }
  return -1;
}

int32_t GridGame::SpotOf(SolCard* card) const {
  return IsGridCard(card) ? SpotAt(card->GetX(), card->GetY()) : -1;
}

bool GridGame::IsGridCard(const SolCard* card) const {
  return card != nullptr && card->GetPile() != nullptr && card->GetPile() == GetPile(kGrid);
}

SolCard* GridGame::CardOnSpot(int32_t s) const {
  SolHand* grid = GetPile(kGrid);
  // An index of -1 is allowed and gives null, so a table entry for "no cover" can be passed in
  // directly.
  if (grid == nullptr || s < 0 || s >= table.spotCount) return nullptr;
  for (int32_t i = 0; i < grid->Size(); ++i) {
    SolCard* card = grid->CardAt(i);
    if (card->GetX() == table.spots[s].x && card->GetY() == table.spots[s].y) return card;
  }
  return nullptr;
}

// Looks at the current links only; the dealt copies can still name cards that have left.
bool GridGame::IsCovered(const SolCard* card) {
  return card != nullptr && (card->GetCoverLink(SolCard::kLeftNow) != nullptr ||
                             card->GetCoverLink(SolCard::kRightNow) != nullptr);
}

void GridGame::BuildPiles() { BuildOwnPiles<GridHand>(kPiles); }

SolHand* GridGame::GetWastePile() { return GetPile(kWaste); }

int32_t GridGame::IsDealtFaceUp(SolHand* pile, SolCard*) {
  if (pile == nullptr || pile->GetNumber() != kGrid) return 1;
  // With three face-down spots, sizes 1 to 3 give face down and size 4 is the first face up.
  return pile->Size() > table.faceDownSpots ? 1 : 0;
}

// The waste gets its first card only once the grid is full, so that card ends the deal.
int32_t GridGame::IsDealDone(SolHand*) { return PileSize(kWaste) > 0 ? 1 : 0; }

int32_t GridGame::GetNextDealPile(int32_t) {
  return PileSize(kGrid) >= table.spotCount ? kWaste : kGrid;
}

void GridGame::LinkFromTable(SolCard* card, int32_t spot) {
  if (card == nullptr || spot < 0) return;
  SolCard* left = CardOnSpot(table.spots[spot].left);
  SolCard* right = CardOnSpot(table.spots[spot].right);
  card->SetCoverLink(SolCard::kLeftNow, left);
  card->SetCoverLink(SolCard::kLeftDealt, left);
  card->SetCoverLink(SolCard::kRightNow, right);
  card->SetCoverLink(SolCard::kRightDealt, right);
}

void GridGame::AfterDeal() {
  if (stock != nullptr) stock->UpdateImage();
  // Linking waits until the whole grid is dealt, because a covering card may lie on a later spot
  // than the card it covers and would otherwise be found as null.
  for (int32_t s = 0; s < table.spotCount; ++s) LinkFromTable(CardOnSpot(s), s);
}

int32_t GridGame::BeginDrag(SolCard* card, int32_t, int32_t) {
  if (card == nullptr) return 0;
  card->SetDragging(1);
  return 1;
}

void GridGame::AutoMove(SolCard*, int32_t, int32_t) {}

// Clears only the current links; the dealt copies keep naming the card.
void GridGame::UnlinkFrom(const SolCard* card) {
  SolHand* grid = GetPile(kGrid);
  for (int32_t i = 0; grid != nullptr && i < grid->Size(); ++i) {
    SolCard* other = grid->CardAt(i);
    if (other->GetCoverLink(SolCard::kLeftNow) == card)
      other->SetCoverLink(SolCard::kLeftNow, nullptr);
    if (other->GetCoverLink(SolCard::kRightNow) == card)
      other->SetCoverLink(SolCard::kRightNow, nullptr);
  }
}

// Reads the table backwards: if spot 3 lists 10 as its left cover, a card placed on spot 10
// becomes the left link of the card on spot 3. The dealt copy is replaced too.
void GridGame::LinkPlacedCard(SolCard* card) {
  const int32_t t = SpotOf(card);
  if (t < 0) return;
  for (int32_t s = 0; s < table.spotCount; ++s) {
    SolCard* covered = CardOnSpot(s);
    if (covered == nullptr || covered == card) continue;
    if (table.spots[s].left == t) {
      covered->SetCoverLink(SolCard::kLeftNow, card);
      covered->SetCoverLink(SolCard::kLeftDealt, card);
    }
    if (table.spots[s].right == t) {
      covered->SetCoverLink(SolCard::kRightNow, card);
      covered->SetCoverLink(SolCard::kRightDealt, card);
    }
  }
}

bool GridGame::OwnValuesValid(const uint8_t* bytes, size_t size) {
  return CoverLinksValid(bytes, size, kLinksAt);
}

void GridGame::ReadSaveRecord() {
  ClearSelection();
  if (!RestoreFramework()) return;
  // The links are read only after the framework has accepted and restored the record; a refused
  // record leaves them untouched, though the selection is already cleared.
  ReadCoverLinks(kLinksAt);
  // The refill put the grid's cards back in their saved places; each draws
  // at its spot's priority again.
  SolHand* grid = GetPile(kGrid);
  for (int32_t i = 0; grid != nullptr && i < grid->Size(); ++i) {
    SolCard* card = grid->CardAt(i);
    const int32_t spot = SpotOf(card);
    if (spot >= 0) card->SetPriority(spot + kFirstSpotPriority);
  }
  // Comes last, so that a game's own values are read with cards, links and priorities in place.
  ReadOwnValues();
}
