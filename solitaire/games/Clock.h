// Clock (game 145): twelve face-down piles of four stand like the hours of
// a clock face, one card lies face up in the middle and three more wait in
// the stock. The face-up card goes to the pile of its hour (Ace one
// o'clock ... Jack eleven, Queen twelve); a card that reaches its own hour
// is taken off and the next card of that pile turns up, to be moved in
// turn; a mark beside the hour's number counts the cards gone home, and a
// complete hour is ringed. Kings go to a column of their own, each of the first three bringing
// the next stock card into the middle; the fourth ends the game, won when
// all 48 other cards reached their hours. No undo.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class kivView;

// A pile of Clock: an hour pile takes only cards of its hour, the Kings'
// column only Kings, the middle nothing that is dropped. A card that leaves
// an hour pile other than at its own hour leaves the next card face down.
class ClockHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  // The Kings' column: the King leaves the middle, and the stock deals the
  // next card there while it has one.
  void AddCard(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
  // Over the clock face, so no pile shows from under it.
  int32_t PicturePriority() const override;
};

class Clock : public PileGame {
 public:
  static constexpr int32_t kNumber = 145;
  static constexpr int32_t kHours = 12;
  static constexpr int32_t kKings = 12;
  static constexpr int32_t kMiddle = 13;
  static constexpr int32_t kPiles = 14;
  static constexpr int32_t kDealtPerHour = 4;
  static constexpr int32_t kStockSize = 3;
  static constexpr int32_t kCardsToWin = 48;
  static constexpr int32_t kBoardView = 1020;
  static constexpr int32_t kBoardPriority = 2;
  // The clock face lies centred on the hour piles.
  static constexpr int32_t kBoardX = 115;
  static constexpr int32_t kBoardY = 5;
  // Loop 1 of the clock face: the mark beside each hour's number, cel n
  // for n of its four cards home (cel 4: the hour is complete).
  static constexpr int32_t kHourMarkLoop = 1;
  static constexpr int32_t kHourMarkPriority = 3;
  static constexpr int32_t kRecordSize = 1540;
  static constexpr int32_t kGameNumberByte = 276;

  Clock();
  ~Clock() override;

  void ReadOptions() override;
  void BuildPiles() override;
  // The clock face is shown.
  void AfterSetUp() override;
  SolHand* GetWastePile() override;
  // The middle has its card.
  int32_t IsDealDone(SolHand* pile) override;
  // Hours 0-11 four times round, then the middle.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The first hour or Kings' pile that takes the card, or -1.
  int32_t FindTableauFor(SolCard* card) override;
  // A card lying on its own hour has no pile to go to: the right click only
  // wakes the end test, which takes it off.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  // Takes the first card lying face up at its own hour off the table, then
  // the framework's end test.
  void CheckGameOver() override;
  // The framework's restore, then every card's saved face again (the
  // refill would show a lone card face up).
  void ReadSaveRecord() override;
  // Cards of the hour (pile) `hour` taken off at their hour: 0-4.
  int32_t CardsHomeAt(int32_t hour) const;
  // While fewer than four Kings are out.
  int32_t HasLegalMove() override;
  int32_t IsWon() override;

  kivView* GetBoardView() const { return boardView; }
  kivView* GetHourMark(int32_t hour) const;

 private:
  // Every hour's mark shows how many of its cards are home.
  void ShowHourMarks();

  kivView* boardView = nullptr;                 // Owned<kivView>
  std::array<kivView*, kHours> hourMarks = {};  // Owned<kivView>
};
