// The base every solitaire game class builds on, so that a game file holds
// only its own rules. It keeps what the games share beyond the framework:
// the save record (the game's own bytes followed by the common block),
// the piles made once from the game's pile class (or from the pile tables
// of games 100-119) and emptied for every deal, the option byte the pile
// tables apply, the redeal button of the games with redeals, and the small
// vocabulary of rank and pile tests the games' rules and no-move checks are
// written in.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "solitaire/Solitaire_Game.h"

class SolCard;
class SolHand;
class Solitaire_Deck;
class StockResetButton;

class PileGame : public Solitaire_Game {
 public:
  // `recordSize` bytes of save record; the common block (whose first byte
  // is the saved game number) starts at byte `commonAt`.
  PileGame(int32_t gameNumber, int32_t recordSize, int32_t commonAt);
  // The redeal button and the piles go first, then the framework's part.
  ~PileGame() override;

  // The games of the pile tables: their piles from the table, the options'
  // changes applied (BuildTablePiles with the option byte).
  void BuildPiles() override;
  int32_t GetSavedGameNumber() override;
  // Bit `which` of the game's option byte (asked by the piles).
  int32_t GetOption(int32_t which) override;
  uint8_t* GetSaveRecord() override;
  int32_t GetSaveRecordSize() override;

  // The option byte as ReadOptions last read it.
  uint32_t GetOptionByte() const { return optionByte; }
  // The redeal button, or null in a game without one.
  StockResetButton* GetResetButton() const { return resetButton; }

  // --- The rank vocabulary of the rules ---
  // The ranks of the two cards differ by one (King and Ace too with `wrap`).
  static bool RanksApart(const SolCard* a, const SolCard* b, bool wrap);
  // The upper card is one rank above the lower one in its suit (with `wrap`
  // an Ace follows a King).
  static bool FollowsInSuit(const SolCard* lower, const SolCard* upper, bool wrap);
  // The deck's cards of one rank (1-13, an ace counted high as 1), in deck
  // order.
  static std::vector<SolCard*> CardsOfRank(const Solitaire_Deck& deck, int32_t rank);
  // Moves the cards, in the order given, to the end of the deck's list: the
  // deal takes the last one first.
  static void MoveToDealFirst(Solitaire_Deck& deck, const std::vector<SolCard*>& cards);

 protected:
  // --- Piles ---
  // Makes `count` piles of the game's pile class once (each laid out by its
  // index); then every pile is emptied for the deal: its spot home, its
  // face-down counter 0, its thickness picture hidden.
  template <typename Hand>
  void BuildOwnPiles(int32_t count) {
    AddPilesOnce<Hand>(count);
    ResetPilesForDeal();
  }
  // No pile keeps a base rank (a game whose first foundation card fixes it).
  void ClearBaseRanks();
  // The same for the games of the pile tables (100-119), whose piles come
  // from the table; no foundation keeps a base rank, and the options'
  // changes apply (`options`: bit i is the table's option i).
  void BuildTablePiles(uint32_t options);
  // Applies the pile tables' option changes again without emptying anything.
  void ApplyTableOptions(uint32_t options);
  // Every pile redraws its stacked picture.
  void RedrawPiles();
  // The cards of the pile `index`, or 0 when it does not exist.
  int32_t PileSize(int32_t index) const;
  SolCard* TopOf(int32_t index) const;
  // The first pile among first .. last (other than the card's own) that
  // takes the card by its own accept test, as a drop would; -1 when none.
  int32_t FirstAccepting(SolCard* card, int32_t first, int32_t last) const;

  // --- Options ---
  // Reads the option byte (bits 24-31 of the game's option word).
  void LoadOptionByte();
  // The pile tables' option changes for the option byte.
  void ApplyOptionsToPiles() { ApplyTableOptions(optionByte); }

  // --- The save record ---
  // The record as it lies in the game passes the record check (a restore
  // of it will take place).
  bool RecordAccepted();
  // The framework's restore of the record; false (nothing restored) when
  // the record fails its check, so the game's own state stays as it is.
  bool RestoreFramework();
  // The four cover links of every deck card (the links now, then their
  // permanent copies), one byte per card and kind from `at`: a deck index,
  // 0xFF for none.
  static constexpr int32_t kCoverLinkBytes = 4 * 52;
  void WriteCoverLinks(size_t at);
  // Every link byte names a card of the deck or none.
  bool CoverLinksValid(const uint8_t* bytes, size_t size, size_t at) const;
  void ReadCoverLinks(size_t at);
  // A little-endian i32 of the game's own part of the record (0, and
  // nothing written, past its end).
  int32_t RecordI32(size_t at) const { return ReadI32(record.data(), record.size(), at); }
  void SetRecordI32(size_t at, int32_t value);
  // The same of any record's bytes (a record being checked).
  static int32_t ReadI32(const uint8_t* bytes, size_t size, size_t at);

  // --- Undo and the deal ---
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

  // --- The redeal button ---
  // Made once at the stock's x - 20, y + 40, and hidden.
  void PlaceResetButton();
  void ShowResetButton(bool show);

  std::vector<uint8_t> record;

 private:
  StockResetButton* resetButton = nullptr;  // Owned<StockResetButton>
  int32_t commonAt;
  uint32_t optionByte = 0;
};
