/*
 * Scores a four by four grid as eight cribbage hands and runs the game around it. The scoring
 * helpers share an array with the grid cards at 0-3 and the starter at 4, so a line can be counted
 * with or without the starter. During play GetScore counts complete lines of four. CheckGameOver
 * finds the grid full, sets gameOver and only then asks IsWon, which turns the starter and fixes
 * the final score; both IsWon and GetScore depend on that flag.
 */
#include "solitaire/games/CribSquare.h"

#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kFifteen = 15;
constexpr int32_t kJack = 11;
constexpr int32_t kGridCards = 4;
constexpr int32_t kHandCards = 5;

// The piles of each scored line: four cells and the starter.
constexpr int32_t kLinePiles[CribSquare::kLines][kHandCards] = {
    {0, 1, 2, 3, 16},  {4, 5, 6, 7, 16},  {8, 9, 10, 11, 16}, {12, 13, 14, 15, 16},
    {0, 4, 8, 12, 16}, {1, 5, 9, 13, 16}, {2, 6, 10, 14, 16}, {3, 7, 11, 15, 16},
};

// Jack, Queen and King count ten here, while runs and pairs use the true rank.
int32_t CountValue(const CribLineCard& card) { return card.rank > 10 ? 10 : card.rank; }

int32_t Bits(uint32_t mask) {
  int32_t n = 0;
  // `mask & (mask - 1)` clears the lowest set bit, so the loop runs once per set bit: binary 10110
  // gives 3.
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}

// The cards of `mask` have distinct ranks that follow one another.
bool IsRun(const std::array<CribLineCard, 5>& cards, uint32_t mask) {
  // Both start outside the ranks 1-13, so the first card sets them.
  int32_t low = 14, high = 0;
  uint32_t ranks = 0;
  for (int32_t i = 0; i < kHandCards; ++i) {
    if (((mask >> i) & 1u) == 0) continue;
    const int32_t rank = cards[static_cast<size_t>(i)].rank;
    // Without this, 3, 3, 5 would pass as a run: 5 - 3 + 1 is 3, the number of cards.
    if ((ranks >> rank) & 1u) return false;
    ranks |= 1u << rank;
    low = rank < low ? rank : low;
    high = rank > high ? rank : high;
  }
  // 4, 5, 6 spans 3 with three cards. Queen, King, Ace spans 13, so a run does not go round the
  // corner.
  return high - low + 1 == Bits(mask);
}

// Tries each set of two or more cards and gives two points for each that sums to 15. 5, Jack,
// Queen, King has three such sets, the five with each picture card, for 6 points.
int32_t Fifteens(const std::array<CribLineCard, 5>& cards, int32_t n) {
  int32_t points = 0;
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    if (Bits(mask) < 2) continue;
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i) {
      if ((mask >> i) & 1u) sum += CountValue(cards[static_cast<size_t>(i)]);
    }
    if (sum == kFifteen) points += 2;
  }
  return points;
}

// Counts the cards of each rank: three alike hold three pairs (6), four alike six pairs (12). 7,
// 7, 9, 9, 9 scores 2 + 6 = 8.
int32_t Pairs(const std::array<CribLineCard, 5>& cards, int32_t n) {
  std::array<int32_t, 14> same{};
  for (int32_t i = 0; i < n; ++i) {
    const int32_t rank = cards[static_cast<size_t>(i)].rank;
    if (rank >= 1 && rank <= 13) ++same[static_cast<size_t>(rank)];
  }
  int32_t points = 0;
  for (int32_t count : same) {
    // At most one of the five cards is left over, and it cannot make another pair.
    if (count >= 4) return 12;
    if (count == 3) points += 6;
    if (count == 2) points += 2;
  }
  return points;
}

// Looks for the longest length first and stops at the first that scores, so shorter runs inside a
// longer one are not counted again. Repeated ranks give several runs: 3, 4, 4, 5 has no run of
// four but two of three, for 6 points.
int32_t Runs(const std::array<CribLineCard, 5>& cards, int32_t n) {
  const uint32_t all = (1u << n) - 1;
  if (n == kHandCards && IsRun(cards, all)) return 5;
  for (int32_t length : {4, 3}) {
    int32_t points = 0;
    for (uint32_t mask = 1; mask <= all; ++mask) {
      if (Bits(mask) == length && IsRun(cards, mask)) points += length;
    }
    if (points > 0) return points;
  }
  return 0;
}

// The four grid cards must share a suit; the starter can only raise 4 points to 5, never complete
// a flush.
int32_t Flush(const std::array<CribLineCard, 5>& cards, bool withStarter) {
  for (int32_t i = 1; i < kGridCards; ++i) {
    if (cards[static_cast<size_t>(i)].suit != cards[0].suit) return 0;
  }
  return withStarter && cards[4].suit == cards[0].suit ? 5 : 4;
}

int32_t Nobs(const std::array<CribLineCard, 5>& cards) {
  // Stops before the starter, since a Jack there would match its own suit.
  for (int32_t i = 0; i < kGridCards; ++i) {
    const CribLineCard& card = cards[static_cast<size_t>(i)];
    if (card.rank == kJack && card.suit == cards[4].suit) return 1;
  }
  return 0;
}

}  // namespace

// Three fives and a Jack with the fourth five as starter, in the Jack's suit, give 16 for
// fifteens, 12 for pairs and 1 for the Jack: 29.
int32_t ScoreCribLine(const std::array<CribLineCard, 5>& cards, bool withStarter) {
  const int32_t n = withStarter ? kHandCards : kGridCards;
  int32_t points =
      Fifteens(cards, n) + Pairs(cards, n) + Runs(cards, n) + Flush(cards, withStarter);
  if (withStarter) points += Nobs(cards);
  return points;
}

CribSquare::CribSquare() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void CribSquare::ReadOptions() {
  LoadOptionByte();
  drawCount = 1;
  stockSize = kStockSize;
  noDiscardPile = OptionBit(0);
}

SolHand* CribSquare::GetWastePile() { return GetPile(kTurned); }

void CribSquare::BeforeDeal() { SkipDeal(); }

void CribSquare::AfterDeal() {
  SolHand* turned = GetPile(kTurned);
  if (stock != nullptr && turned != nullptr) {
    // Still dealing: the first card gets no history entry.
    stock->Deal();
    if (SolCard* card = turned->GetTopCard()) {
      card->SetPosition(turned->GetNextX(), turned->GetNextY());
      card->ShowFace();
    }
  }
  dealing = 0;
  if (stock != nullptr) stock->UpdateImage();
  StartClock();
}

// Serves both automatic searches. Only the card on the turned pile qualifies, and only while the
// discard pile is allowed and holds fewer than four; otherwise the result is -1.
int32_t CribSquare::DiscardTarget(SolCard* card) {
  if (card == nullptr || noDiscardPile || card->GetPile() != GetPile(kTurned)) return -1;
  return PileSize(kDiscard) < kDiscardSize ? kDiscard : -1;
}

int32_t CribSquare::FindFoundationFor(SolCard* card) { return DiscardTarget(card); }

int32_t CribSquare::FindTableauFor(SolCard* card) { return DiscardTarget(card); }

void CribSquare::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  if (HasLegalMove()) return;
  endTick = CurrentTick();
  // Must be set before IsWon is called, which returns 0 at once without it and would leave the
  // starter unturned.
  gameOver = 1;
  SetScriptState(IsWon() ? SolScriptState::kWinAnimation : SolScriptState::kStandings);
}

// An empty cell takes any turned card, and the stock cannot run out first: 16 cells, 4 discards
// and the starter use 21 of 52 cards.
int32_t CribSquare::HasLegalMove() {
  for (int32_t i = 0; i < kCells; ++i) {
    if (PileSize(i) == 0) return 1;
  }
  return 0;
}

void CribSquare::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // Changed options take effect only before the first move, so the discard rule stays fixed during
  // a game.
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyOptionsToPiles();
}

int32_t CribSquare::IsWon() {
  if (!gameOver) return 0;
  // The starter: a full turned-card pile takes none.
  if (stock != nullptr) stock->Deal();
  // Read after the starter is turned, since GetScore now needs five cards in each line.
  score = GetScore();
  return score > kWinAbove ? 1 : 0;
}

void CribSquare::CardReturnedToStock(SolCard*) { undoAgain = 1; }

void CribSquare::CardUndone(SolCard*) { undoAgain = 0; }

int32_t CribSquare::GetScore() {
  if (IsUnplayed()) return 0;
  const bool over = gameOver != 0;
  // Until the game is over only the four cells count; the card waiting on pile 16 is not yet a
  // starter.
  const int32_t needed = over ? kHandCards : kGridCards;
  int32_t total = 0;
  for (const auto& line : kLinePiles) {
    std::array<CribLineCard, 5> cards{};
    int32_t held = 0;
    for (int32_t k = 0; k < needed; ++k) {
      SolCard* card = TopOf(line[k]);
      // A gap leaves `held` below `needed`, so an incomplete line scores nothing.
      if (card == nullptr) break;
      cards[static_cast<size_t>(k)] = {card->GetRank(), card->GetSuit()};
      ++held;
    }
    if (held == needed) total += ScoreCribLine(cards, over);
  }
  return total;
}
