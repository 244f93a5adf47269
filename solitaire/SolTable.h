// What the piles, the cards and the stock of a solitaire game share with
// the current game: its number, deck, stock and piles, the flags of the
// deal, undo and drag machinery, the foundation count, and the operations
// they call back into. The game class of the solitaire framework derives
// from it and overrides the callbacks; the defaults do what a game without
// the hook does (nothing, 0 or null).
//
// One table is current at a time (gSolTable): cards, piles and the stock
// reach the game through it. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kiv/kivObject.h"

class SolCard;
class SolHand;
class Solitaire_Deck;
class Stock;

// Room script states the piles and the stock ask for.
enum class SolScriptState : int32_t {
  kSetUp = 0,
  kDeal = 2,
  kIdle = 3,
  kFinishAutoMove = 4,
  kWinAnimation = 5,
  kStandings = 6,
};

// Game numbers the pile machinery treats specially.
namespace solgame {
constexpr int32_t kAcesUp = 100;
constexpr int32_t kBowling = 103;
constexpr int32_t kCribSquare = 107;
constexpr int32_t kFlowerGarden = 111;
constexpr int32_t kGolf = 115;
constexpr int32_t kKlondike = 116;
constexpr int32_t kPyramid = 121;
constexpr int32_t kSlide = 125;
constexpr int32_t kSpiderette = 126;
constexpr int32_t kEuchre = 135;
constexpr int32_t kSpider = 138;
constexpr int32_t kTerrace = 141;
constexpr int32_t kClock = 145;
constexpr int32_t kThreeTowers = 146;
constexpr int32_t kSumEleven = 147;
constexpr int32_t kPickTwo = 148;

// The two-deck games: 136-144 and 149.
bool IsTwoDeckGame(int32_t game);
// Games 130, 131, 146, 147 and 148.
bool IsArcadeGame(int32_t game);
// The deck's last index: 51, or 103 in the two-deck games.
int32_t LastDeckIndex(int32_t game);
// Whether the game has an Undo menu item the piles enable (not the arcade
// games, Euchre and Clock).
bool HasUndo(int32_t game);
}  // namespace solgame

// Sounds the piles and the stock play.
constexpr int32_t kSoundStockDeal = 4020;
// Menu command of "&Undo\tCtrl+Z".
constexpr int32_t kUndoCommand = 40045;

class SolTable : public kivObject {
 public:
  explicit SolTable(int32_t gameNumber);
  // Clears gSolTable when it points here.
  ~SolTable() override;
  SolTable(const SolTable&) = delete;
  SolTable& operator=(const SolTable&) = delete;

  int32_t GetGameNumber() const { return gameNumber; }

  // --- Callbacks (defaults: a game without the hook) ---
  // The game's option flag `which` (asked by the piles).
  virtual int32_t GetOption(int32_t which);
  // The pile the stock deals to and gathers back from.
  virtual SolHand* GetWastePile();
  virtual void StockEmptied();
  virtual void StockRefilled();
  virtual void CardReturnedToStock(SolCard* card);
  virtual void CardUndone(SolCard* card);
  virtual int32_t IsWon();
  virtual int32_t HasLegalMove();
  // Cards ignore the mouse while this is true.
  virtual int32_t IsBusy();
  // Left press: the card (and the run above it) is lifted when its pile
  // lets it go; the pile then draws itself without it. False when refused.
  virtual int32_t BeginDrag(SolCard* card, int32_t x, int32_t y);
  // Left release (or a drag off the game area): the card goes to the pile
  // it overlaps most when that pile takes it, else back to where it was;
  // the room script then goes idle after 5 ticks.
  virtual void EndDrag(SolCard* card);
  // Right press; the base does nothing (the framework flies the card).
  virtual void AutoMove(SolCard* card, int32_t x, int32_t y);
  // Undoes the newest move (and the one before while undoAgain is set).
  virtual void UndoMove();
  // Takes back every card's step of move `move`. The cards that left one
  // pile go back bottom first (by the place each held there), so that the
  // pile gets its order back whatever order the deck holds them in; the
  // others keep the deck's order, from its end with `fromDeckEnd`.
  void UndoCardsOfMove(int32_t move, bool fromDeckEnd = false);
  // The lowest-numbered foundation (tableau) pile that takes the card, or -1.
  virtual int32_t FindFoundationFor(SolCard* card);
  virtual int32_t FindTableauFor(SolCard* card);
  virtual void CheckGameOver();
  virtual void StartCountdown();
  // Sends the room script to a state after `ticks` ticks.
  virtual void SetScriptState(SolScriptState state, int32_t ticks = 0);
  // Enables or greys a menu command.
  virtual void EnableMenuItem(int32_t command, int32_t enabled);
  virtual void PlaySound(int32_t number);
  // The size of the game area cards may be dragged in.
  virtual int32_t GetAreaWidth();
  virtual int32_t GetAreaHeight();

  // Among the piles other than the card's own, the one whose top card (or
  // home spot when empty) overlaps the card's rectangle most (ties to the
  // lower index) takes the card when it accepts it: 1; otherwise 0.
  int32_t DropOnOverlappedPile(SolCard* card);

  // --- Piles ---
  int32_t GetPileCount() const { return static_cast<int32_t>(piles.size()); }
  // Every pile shows its empty-pile outline anew (after a deal or a restore
  // the base ranks are known).
  void RefreshOutlines();
  // The pile with that index, null outside 0 .. count - 1.
  SolHand* GetPile(int32_t index) const;
  // Takes ownership of the pile; its index is its position.
  void AddPile(std::unique_ptr<SolHand> pile);
  void ClearPiles();
  // Makes `count` piles of the game's pile class, each laid out by its
  // index, unless the game has its piles already.
  template <typename Hand>
  void AddPilesOnce(int32_t count) {
    if (GetPileCount() != 0) return;
    for (int32_t i = 0; i < count; ++i) {
      auto pile = std::make_unique<Hand>();
      pile->Layout(i);
      AddPile(std::move(pile));
    }
  }
  // Before a deal: every pile empty, its deal state reset, its stack
  // picture hidden.
  void ResetPilesForDeal();

  // The move counter kept by the deck (0 without a deck).
  int32_t GetMoveCounter() const;
  void AdvanceMoveCounter();

  Solitaire_Deck* deck = nullptr;  // owned by the game
  Stock* stock = nullptr;          // owned by the game; null without a stock
  int32_t cardInMotion = 0;        // a card is dragged or flown
  int32_t batchMove = 0;
  int32_t gameOver = 0;
  int32_t undoing = 0;
  int32_t undoAgain = 0;
  int32_t spiderMove = 0;
  int32_t dealing = 0;
  int32_t foundationCount = 0;
  int32_t score = 0;
  int32_t dealClicks = 0;
  int32_t runActive = 0;
  int32_t countdownStarted = 0;
  int32_t drawCount = 0;  // set by the game's options, given to the stock
  int32_t stockSize = 0;

 protected:
  int32_t gameNumber = 0;
  std::vector<std::unique_ptr<SolHand>> piles;
};

extern SolTable* gSolTable;

// Every foundation pile of the current game takes the card's rank as its
// base rank.
void SetFoundationBaseRank(SolCard* card);
// After an undo has taken a card off a foundation: when every foundation
// is empty again, the card that chose the base rank is gone and no base
// rank is chosen (the next first foundation card chooses again).
void ForgetFoundationBaseRank();
