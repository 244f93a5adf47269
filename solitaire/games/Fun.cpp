/*
 * Runs the rounds of a timed blackjack game: it scores the columns, notices a bust and saves the
 * round. CheckGameOver refreshes the display and ends the round when HasLegalMove finds nothing
 * left to play. A bust is recognised by a column that has cards but counts 0, which the score
 * relies on too.
 */
#include "solitaire/games/Fun.h"

#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

constexpr ArcadeRules kRules = {4, 120000, 100, 160000};
constexpr BlackjackTable kTable = {Fun::kColumns, 147, 340, 1, Fun::kBoardView, 175, 160};
constexpr int32_t kBlackjack = 21;

}  // namespace

// --- FunHand ---------------------------------------------------------------------------

void FunHand::AddCard(SolCard* card) {
  // The card is added first so that CountOf includes it: a 5 on a column of 16 sounds at once.
  SolHand::AddCard(card);
  BlackjackGame* game = CurrentBlackjackGame();
  if (game != nullptr && kind == kTableau && game->CountOf(number) == kBlackjack)
    game->PlaySound(Fun::kTwentyOneSound);
}

// --- Fun -------------------------------------------------------------------------------

Fun::Fun() : BlackjackGame(kNumber, kRecordSize, kCommonAt, kRules, kTable) {}

void Fun::BuildPiles() { BuildOwnPiles<FunHand>(kPiles); }

bool Fun::ColumnBusted() {
  for (int32_t c = 0; c < kColumns; ++c) {
    // The size must be tested as well, or an empty column could pass for a bust one.
    if (PileSize(c) > 0 && CountOf(c) == 0) return true;
  }
  return false;
}

int32_t Fun::HasLegalMove() {
  if (ColumnBusted()) {
    // HasLegalMove may be asked again after the bust; the flag keeps the sound to once until
    // ResetRoundCounters clears it.
    if (!bustSounded) PlaySound(kBustSound);
    bustSounded = true;
    return 0;
  }
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  return PileSize(kCurrent) > 0 ? 1 : 0;
}

void Fun::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  // A round that has ended is left alone, so EndRound is not called for it again from here.
  if (RoundEnded()) return;
  ShowColumns();
  ShowTotal();
  if (!HasLegalMove()) EndRound();
}

int32_t Fun::GetRoundScore() {
  if (IsUnplayed()) return 0;
  int32_t score = 0;
  for (int32_t c = 0; c < kColumns; ++c) {
    if (PileSize(c) == 0) continue;
    const int32_t count = CountOf(c);
    // A column of 18 gives 1800, one of 21 gives 2100 + 10000 = 12100, and a bust one counts 0 and
    // gives nothing.
    score += 100 * count + (count == kBlackjack ? 10000 : 0);
  }
  return score;
}

// --- The save record ---------------------------------------------------------------------

void Fun::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  SetRecordI32(kSecondsAt, secondsLeft);
  SetRecordI32(kRoundAt, round);
  SetRecordI32(kTotalAt, totalScore);
}

bool Fun::OwnValuesValid(const uint8_t* bytes, size_t size) {
  auto at = [bytes, size](size_t offset) { return ReadI32(bytes, size, offset); };
  // The size is compared first, and only a record of the right length has its values read.
  return size == kRecordSize && RoundValuesValid(at(kSecondsAt), at(kRoundAt)) &&
         at(kTotalAt) >= 0;
}

void Fun::ReadSaveRecord() {
  // Nothing of the round is restored unless the framework part was accepted.
  if (!RestoreFramework()) return;
  RestoreRound(RecordI32(kSecondsAt), RecordI32(kRoundAt), RecordI32(kTotalAt));
  // The countdown starts again with the next check that finds a column
  // card (the room's idle state, at once).
}
