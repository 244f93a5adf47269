// What the games whose piles come from the pile tables (games 100-119)
// share: the piles made once from the game's pile class and emptied for
// every new deal, the option changes the tables list applied to them, the
// save record held in the game, and the small move tests their no-move
// checks are written in.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "solitaire/Solitaire_Game.h"

class SolCard;
class SolHand;
class StockResetButton;

class TableGame : public Solitaire_Game {
 public:
  // `recordSize` bytes of save record whose byte `gameNumberByte` is the
  // start of the common block (the saved game number).
  TableGame(int32_t gameNumber, int32_t recordSize, int32_t gameNumberByte);
  // The piles go first, then the framework's part.
  ~TableGame() override;

  // Makes every pile once (the game's pile class laid out by its index) or
  // empties it; then the option changes, the next-card spots at home, the
  // face-down counters at 0, no base rank and the thickness views hidden.
  void BuildPiles() override;
  int32_t GetSavedGameNumber() override;
  // Bit `which` of the game's option byte (asked by the piles).
  int32_t GetOption(int32_t which) override;
  uint8_t* GetSaveRecord() override;
  int32_t GetSaveRecordSize() override;

  // The option byte as ReadOptions last read it.
  uint32_t GetOptionByte() const { return optionByte; }

 protected:
  // Reads the option byte (bits 24-31 of the game's option word).
  void LoadOptionByte();
  // The framework's restore of the record; false (nothing restored) when
  // the record fails its check, so the game's own state stays as it is.
  bool RestoreFramework();
  // The option changes of the pile tables, applied to every pile.
  void ApplyOptionsToPiles();
  // The cards of the pile `index`, or 0 when it does not exist.
  int32_t PileSize(int32_t index) const;
  SolCard* TopOf(int32_t index) const;
  // The first foundation (tableau pile) among first .. last that takes the
  // card by its own accept test, as a drop would; -1 when none.
  int32_t FirstAccepting(SolCard* card, int32_t first, int32_t last) const;
  // The framework's undo, walking the deck's cards from the last to the
  // first (for the games whose undo must rebuild piles in their order).
  void UndoBackwards();
  // Deals `cards` cards from the deck's top onto the reserve pile, hidden
  // and without history, then shows its top card face up.
  void DealToReserve(int32_t reserve, int32_t cards);
  // For the games whose reserve refills an emptied column: undoAgain is set
  // when the card undone goes back to the reserve from a column on which it
  // lies alone (the refill), so the move that emptied the column is undone
  // with it; cleared otherwise.
  void UndoRefillToo(SolCard* card);
  // The redeal button of the games with redeals, made once at the stock's
  // x - 20, y + 40 and hidden.
  void PlaceResetButton();
  StockResetButton* resetButton = nullptr;  // Owned<StockResetButton>

  std::vector<uint8_t> record;

 private:
  int32_t gameNumberByte;
  uint32_t optionByte = 0;
};
