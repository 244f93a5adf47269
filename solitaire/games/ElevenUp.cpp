/*
 * Plays timed rounds in which clicks gather uncovered cards in a selection that leaves the table
 * once its counts reach 11. EndDrag is the way in; it calls RemoveSelection, which tallies the
 * cards by row, unlinks them from the cards they covered and refills an empty waste. The row
 * tallies, the sums made and the stock clicks feed GetRoundScore and travel through the save
 * record.
 */
#include "solitaire/games/ElevenUp.h"

#include <algorithm>

#include "engine/kiv/kivProp.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

constexpr ArcadeRules kRules = {3, 80000, 100, 120000};

// The grid: the deal puts card k on spot k - 1; the spots of the cards
// covering each spot (-1: none).
constexpr GridSpot kSpots[ElevenUp::kSpots] = {
    {290, 89, 2, 3},    {170, 119, 5, 6},   {260, 119, 12, 7},  {320, 119, 7, 13},
    {410, 119, 8, 9},   {140, 149, 10, 11}, {200, 149, 11, 12}, {290, 149, -1, -1},
    {380, 149, 13, 14}, {440, 149, 14, 15}, {110, 179, -1, 16}, {170, 179, 16, 17},
    {230, 179, 17, -1}, {350, 179, -1, 18}, {410, 179, 18, 19}, {470, 179, 19, -1},
    {140, 209, -1, 20}, {200, 209, 20, -1}, {380, 209, -1, 21}, {440, 209, 21, -1},
    {170, 239, -1, -1}, {410, 239, -1, -1},
};
constexpr GridTable kTable = {kSpots, ElevenUp::kSpots, 320, 2, 0, true};
// These have to match the y values of kSpots exactly, since RowOfY compares for equality. Spot 0
// at y 89 is row 0 and scores 6; spot 21 at y 239 is row 5 and scores 1.
constexpr int32_t kRowY[ElevenUp::kRows] = {89, 119, 149, 179, 209, 239};
constexpr int32_t kRowPoints[ElevenUp::kRows] = {6, 5, 4, 3, 2, 1};
constexpr int32_t kSumOnesX = 465, kSumTensX = 451, kDigitY = 32;

// Jack, Queen and King count 1 (they keep their own faces).
int32_t Rank(const SolCard* card) { return card->GetRank() >= 11 ? 1 : card->GetRank(); }

}  // namespace

ElevenUp::ElevenUp() : GridGame(kNumber, kRecordSize, kCommonAt, kRules, kTable) {}

ElevenUp::~ElevenUp() { selection.clear(); }

int32_t ElevenUp::CountOf(const SolCard* card) { return card != nullptr ? Rank(card) : 0; }

int32_t ElevenUp::RowOfY(int32_t y) {
  for (int32_t r = 0; r < kRows; ++r) {
    if (kRowY[r] == y) return r;
  }
  return -1;
}

int32_t ElevenUp::GetRowRemoved(int32_t row) const {
  return row >= 0 && row < kRows ? rowRemoved[static_cast<size_t>(row)] : 0;
}

void ElevenUp::ClearSelection() {
  // The overlay is set on the card, not in the list, so it has to go before the list forgets the
  // card.
  for (SolCard* card : selection) card->HideOverlay();
  selection.clear();
}

void ElevenUp::ReadOptions() {
  ClearSelection();
  StartRound(kStockCards);
  sumsMade = 0;
  dealClicks = 0;
  rowRemoved.fill(0);
}

void ElevenUp::BuildPiles() { BuildOwnPiles<ElevenUpHand>(kPiles); }

void ElevenUp::AfterSetUp() {
  ShowBoard(kBoardView);
  if (sumOnes == nullptr) sumOnes = MakeDigit(kSumOnesX, kDigitY);
  if (sumTens == nullptr) sumTens = MakeDigit(kSumTensX, kDigitY);
  ShowNumber(sumOnes, sumTens, 0);
}

int32_t ElevenUp::SelectedSum() const {
  int32_t sum = 0;
  for (const SolCard* card : selection) sum += Rank(card);
  return sum;
}

void ElevenUp::RemoveSelection() {
  for (SolCard* card : selection) {
    // Rows are counted while the cards still lie on the grid, because the loops below unlink and
    // remove them. The waste card has no row and is left out; a y that matches no row counts as
    // row 0.
    if (IsGridCard(card)) ++rowRemoved[static_cast<size_t>(std::max(RowOfY(card->GetY()), 0))];
  }
  for (SolCard* card : selection) UnlinkFrom(card);
  for (SolCard* card : selection) {
    if (SolHand* pile = card->GetPile()) pile->RemoveCard(card);
    card->Hide();
    card->HideOverlay();
  }
  selection.clear();
  // If the waste card was part of the sum, the stock turns the next one.
  if (PileSize(kWaste) == 0 && stock != nullptr && stock->GetCount() > 0) {
    stock->Deal();
    stock->UpdateImage();
  }
  PlaySound(kSumSound);
  ++sumsMade;
  if (PileSize(kGrid) == 0) {
    PlaySound(kClearedSound);
    EndRound();
  }
}

void ElevenUp::EndDrag(SolCard* card) {
  if (card != nullptr) card->SetDragging(0);
  const bool playable = card != nullptr && (IsGridCard(card) || card->GetPile() == GetPile(kWaste));
  if (RoundEnded() || !playable || IsCovered(card)) return;
  PlayStarted();
  // A second click on a chosen card takes it back. A card that would push the sum past 11 is
  // ignored: with a 7 selected, a 5 makes 12 and stays out, while a 4 makes 11 and both go.
  const auto chosen = std::find(selection.begin(), selection.end(), card);
  if (chosen != selection.end()) {
    selection.erase(chosen);
    card->HideOverlay();
  } else if (SelectedSum() + Rank(card) <= kSum) {
    selection.insert(selection.begin(), card);
    card->ShowOverlay();
  }
  if (!selection.empty() && SelectedSum() == kSum) RemoveSelection();
  CheckGameOver();
}

void ElevenUp::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  ShowTotal();
  ShowNumber(sumOnes, sumTens, sumsMade);
}

int32_t ElevenUp::GetRoundScore() {
  // Ten sums, one top-row card and two stock clicks with cards left on the grid give 150 + 6 = 156
  // points, so 15600 - 400 = 15200.
  int32_t points = 15 * sumsMade;
  for (int32_t r = 0; r < kRows; ++r) points += kRowPoints[r] * rowRemoved[static_cast<size_t>(r)];
  int32_t score = 100 * points - 200 * dealClicks;
  if (PileSize(kGrid) == 0) score += 10000;
  return score;
}

// --- The save record -------------------------------------------------------------------

void ElevenUp::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  WriteCoverLinks(kLinksAt);
  SetRecordI32(kSecondsAt, secondsLeft);
  SetRecordI32(kRoundAt, round);
  SetRecordI32(kSumsAt, sumsMade);
  SetRecordI32(kTotalAt, totalScore);
  SetRecordI32(kClicksAt, dealClicks);
  // Six counts of four bytes fill 320 to 343, right up to kCommonAt at 344, so a further row would
  // run into it.
  for (int32_t r = 0; r < kRows; ++r) SetRecordI32(kRowsAt + 4 * r, GetRowRemoved(r));
}

bool ElevenUp::OwnValuesValid(const uint8_t* bytes, size_t size) {
  auto at = [bytes, size](size_t offset) { return ReadI32(bytes, size, offset); };
  // The size is tested first, so the values below are read only from a record of full length.
  if (size != kRecordSize || !GridGame::OwnValuesValid(bytes, size)) return false;
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t n = at(kRowsAt + 4 * r);
    if (n < 0 || n > 52) return false;
  }
  return RoundValuesValid(at(kSecondsAt), at(kRoundAt)) && at(kSumsAt) >= 0 && at(kSumsAt) <= 52 &&
         at(kTotalAt) >= 0 && at(kClicksAt) >= 0 && at(kClicksAt) <= kStockCards;
}

void ElevenUp::ReadOwnValues() {
  sumsMade = RecordI32(kSumsAt);
  dealClicks = RecordI32(kClicksAt);
  for (int32_t r = 0; r < kRows; ++r)
    rowRemoved[static_cast<size_t>(r)] = RecordI32(kRowsAt + 4 * r);
  RestoreRound(RecordI32(kSecondsAt), RecordI32(kRoundAt), RecordI32(kTotalAt));
  ShowNumber(sumOnes, sumTens, sumsMade);
}
