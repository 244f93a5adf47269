// What 3 Towers (146), Sum 11 (147) and Pick 2 (148) share: cards on fixed
// spots of a grid (pile 0), each spot covered by the cards on up to two
// other spots, a waste pile (pile 1) the stock turns one card onto per
// click, and play by clicking free cards (a card no other card covers, or
// the waste card). The cover links are kept in the cards (a link and its
// permanent copy each side) and saved in the first 208 bytes of the record.
// In Sum 11 and Pick 2 a stock click moves the waste card into the first
// free spot of the grid, where it covers the cards below it but is itself
// free; with the grid full it goes back under the stock.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "solitaire/SolHand.h"
#include "solitaire/games/ArcadeGame.h"

class SolCard;

// A spot of a grid: where its card lies and the spots whose cards cover it
// (left and right, -1 for none).
struct GridSpot {
  int32_t x, y;
  int32_t left, right;
};

// The table a grid game gives its base.
struct GridTable {
  const GridSpot* spots;
  int32_t spotCount;
  int32_t wasteY;          // the waste lies at x 330
  int32_t wasteCapacity;   // 52, or 2 where stock clicks refill the grid
  int32_t faceDownSpots;   // the first spots are dealt face down (3 Towers)
  bool refillsGrid;        // a stock click moves the waste card into the grid
};

// The grid or the waste of a grid game.
class GridHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  // The waste of a game that refills its grid: a stock card arriving on a
  // waste that holds a card moves that card into the grid (or under the
  // stock when the grid is full) first.
  void AddCard(SolCard* card) override;
  // The grid's next-card spot is the spot of its count (the deal's next
  // card); the waste keeps its spot.
  void StepForward() override;
  void StepBack() override;
  void GetFreeSpot(int32_t& x, int32_t& y) override;
  void LinkCoveredCards(SolCard* card) override;
  int32_t GetSpotPriority(SolCard* card) override;
};

class GridGame : public ArcadeGame {
 public:
  static constexpr int32_t kGrid = 0;
  static constexpr int32_t kWaste = 1;
  static constexpr int32_t kPiles = 2;
  static constexpr int32_t kWasteX = 330;
  static constexpr int32_t kLinksAt = 0;
  static constexpr int32_t kGridAt = 224;
  static constexpr int32_t kFirstSpotPriority = 6;

  GridGame(int32_t gameNumber, int32_t recordSize, int32_t commonAt, const ArcadeRules& rules,
           const GridTable& table);

  const GridTable& Table() const { return table; }
  int32_t SpotCount() const { return table.spotCount; }
  // The spot at exactly (x, y), or -1.
  int32_t SpotAt(int32_t x, int32_t y) const;
  int32_t SpotOf(SolCard* card) const;
  // The grid card lying on spot s, or null.
  SolCard* CardOnSpot(int32_t s) const;
  static bool IsCovered(const SolCard* card);
  bool IsGridCard(const SolCard* card) const;

  void BuildPiles() override;
  SolHand* GetWastePile() override;
  int32_t IsDealtFaceUp(SolHand* pile, SolCard* card) override;
  int32_t IsDealDone(SolHand* pile) override;
  int32_t GetNextDealPile(int32_t index) override;
  // The stock drawn; every grid card's cover links set from the table.
  void AfterDeal() override;
  // A press only marks the card; its release is the click (EndDrag).
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override;
  // A right click never moves a card.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void ReadSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;

  // Every grid card loses its links to `card` (it is leaving the grid).
  void UnlinkFrom(const SolCard* card);
  // A card just placed on spot t covers the grid cards that list t as a
  // cover spot; it gets no links itself.
  void LinkPlacedCard(SolCard* card);

 protected:
  // The game's own values after the framework's restore and the links.
  virtual void ReadOwnValues() {}
  // The first free card play of a round starts the countdown.
  void PlayStarted() { StartCountdownOnce(); }

 private:
  void LinkFromTable(SolCard* card, int32_t spot);

  GridTable table;
};

// The current grid game, or null.
GridGame* CurrentGridGame();
