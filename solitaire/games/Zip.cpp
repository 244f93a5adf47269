/*
 * Plays the rounds of a timed card game on four columns. ZipHand::CanAccept finds the table
 * through gSolTable and counts the busts, while CheckGameOver clears and counts finished columns
 * and ends the round. GetRoundScore works from these three counters, the cards placed and what
 * still lies on the columns. The save record carries the counters with the time, round and total.
 */
#include "solitaire/games/Zip.h"

#include <algorithm>

#include "engine/kiv/kivProp.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

constexpr ArcadeRules kRules = {4, 30000, 10, 40000};
constexpr BlackjackTable kTable = {Zip::kColumns, 183, 320, 3, Zip::kBoardView, 210, 196};
constexpr int32_t kBlackjack = 21;
constexpr int32_t kFiveCards = 5;
constexpr int32_t kCounterY = 32;
constexpr int32_t kTwentyOneOnesX = 352, kTwentyOneTensX = 338;
constexpr int32_t kFiveCardOnesX = 465, kFiveCardTensX = 451;

// An ace counts 1 under either of its ranks, and a jack, rank 11, comes down to 10.
int32_t FaceValue(const SolCard* card) {
  const int32_t rank = card->GetRank() == PavixCard::kHighAce ? 1 : card->GetRank();
  return std::min(rank, 10);
}

Zip* CurrentZip() { return dynamic_cast<Zip*>(gSolTable); }

}  // namespace

// --- ZipHand -------------------------------------------------------------------------

bool ZipHand::CanAccept(SolCard* card) {
  Zip* game = CurrentZip();
  SolHand* from = card != nullptr ? card->GetPile() : nullptr;
  // Asking has a side effect: each refusal here adds a bust, so even probing a move costs points.
  // A column of king and nine has 19, so a three makes 22 and is refused, while an ace makes 20
  // and goes on to the base rule.
  if (game != nullptr && kind == kTableau && from != nullptr && from->GetKind() == kStockFed &&
      game->FaceSum(number) + FaceValue(card) > kBlackjack) {
    game->CountBust();
    game->PlaySound(ArcadeGame::kBustSound);
    return false;
  }
  return SolHand::CanAccept(card);
}

// --- Zip -----------------------------------------------------------------------------

Zip::Zip() : BlackjackGame(kNumber, kRecordSize, kCommonAt, kRules, kTable) {}

void Zip::ResetRoundCounters() {
  twentyOneCount = 0;
  fiveCardCount = 0;
  bustCount = 0;
}

void Zip::BuildPiles() { BuildOwnPiles<ZipHand>(kPiles); }

void Zip::AfterSetUp() {
  BlackjackGame::AfterSetUp();
  if (twentyOneOnes == nullptr) twentyOneOnes = MakeDigit(kTwentyOneOnesX, kCounterY);
  if (twentyOneTens == nullptr) twentyOneTens = MakeDigit(kTwentyOneTensX, kCounterY);
  if (fiveCardOnes == nullptr) fiveCardOnes = MakeDigit(kFiveCardOnesX, kCounterY);
  if (fiveCardTens == nullptr) fiveCardTens = MakeDigit(kFiveCardTensX, kCounterY);
  ShowNumber(twentyOneOnes, twentyOneTens, 0);
  ShowNumber(fiveCardOnes, fiveCardTens, 0);
}

int32_t Zip::FaceSum(int32_t column) const {
  SolHand* pile = GetPile(column);
  int32_t sum = 0;
  for (int32_t i = 0; pile != nullptr && i < pile->Size(); ++i) sum += FaceValue(pile->CardAt(i));
  return sum;
}

void Zip::ClearColumn(int32_t column) {
  SolHand* pile = GetPile(column);
  if (pile == nullptr) return;
  while (SolCard* top = pile->GetTopCard()) {
    // History is pushed while the card still belongs to the column, before it is taken out and
    // loses its pile.
    top->PushHistory();
    pile->RemoveCard(top);
    top->Hide();
    top->SetPile(nullptr);
  }
  pile->ResetForDeal();
}

void Zip::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  if (RoundEnded()) return;
  for (int32_t c = 0; c < kColumns; ++c) {
    if (PileSize(c) == 0) continue;
    StartCountdownOnce();
    // 21 is tested first, so five cards counting 21, such as 2, 3, 4, 5 and 7, earn the 1000 of a
    // twenty-one and not the 750 of a five-card hand.
    if (CountOf(c) == kBlackjack) {
      PlaySound(kTwentyOneSound);
      ClearColumn(c);
      ++twentyOneCount;
    } else if (PileSize(c) == kFiveCards) {
      PlaySound(kFiveCardSound);
      ClearColumn(c);
      ++fiveCardCount;
    }
  }
  ShowColumns();
  ShowTotal();
  ShowNumber(twentyOneOnes, twentyOneTens, twentyOneCount);
  ShowNumber(fiveCardOnes, fiveCardTens, fiveCardCount);
  // An empty stock is not enough: the last turned card must have left the current spot too.
  if (stock != nullptr && stock->GetCount() == 0 && PileSize(kCurrent) == 0) EndRound();
}

int32_t Zip::GetRoundScore() {
  if (IsUnplayed()) return 0;
  const int32_t placed = CardsPlaced();
  // Columns counting 18 and 12, 20 cards placed, one five-card hand, two twenty-ones and one bust
  // give 30 + 2000 + 750 + 2000 - 100 = 4680.
  int64_t score = 0;
  for (int32_t c = 0; c < kColumns; ++c) {
    if (PileSize(c) > 0) score += CountOf(c);
  }
  // A saved round's bust count is only known not to be negative.
  score += 100 * int64_t{placed} + 750 * int64_t{fiveCardCount} + 1000 * int64_t{twentyOneCount} -
           100 * int64_t{bustCount};
  if (placed == kStockCards) score += 10000;
  return ClampScore(score);
}

// --- The save record -------------------------------------------------------------------

void Zip::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  // One byte holds 0 to 255. Busts grow with each refused try, with no limit from the deck, so
  // they get four bytes.
  record[kTwentyOneAt] = static_cast<uint8_t>(twentyOneCount & 0xFF);
  record[kFiveCardAt] = static_cast<uint8_t>(fiveCardCount & 0xFF);
  SetRecordI32(kSecondsAt, secondsLeft);
  SetRecordI32(kRoundAt, round);
  SetRecordI32(kBustAt, bustCount);
  SetRecordI32(kTotalAt, totalScore);
}

bool Zip::OwnValuesValid(const uint8_t* bytes, size_t size) {
  auto at = [bytes, size](size_t offset) { return ReadI32(bytes, size, offset); };
  // The size is compared first, so the values are read only from a full-length record. The two
  // one-byte counters need no check, as they can't be negative.
  return size == kRecordSize && RoundValuesValid(at(kSecondsAt), at(kRoundAt)) &&
         at(kBustAt) >= 0 && at(kTotalAt) >= 0;
}

void Zip::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  twentyOneCount = record[kTwentyOneAt];
  fiveCardCount = record[kFiveCardAt];
  bustCount = RecordI32(kBustAt);
  RestoreRound(RecordI32(kSecondsAt), RecordI32(kRoundAt), RecordI32(kTotalAt));
  ShowNumber(twentyOneOnes, twentyOneTens, twentyOneCount);
  ShowNumber(fiveCardOnes, fiveCardTens, fiveCardCount);
  // The countdown starts again with the next check that finds a column
  // card (the room's idle state, at once).
}
