/*
 * Sets up Yukon's eleven piles, steers the deal over the columns and tells whether a move is left.
 * The building rule lives in two places: SetColumnRule writes it into the column piles, while
 * FitsColumn reads the option itself, so the two must change together. RefreshPiles therefore sets
 * the piles' rule right after reading the option. The move tests only look at the piles and move
 * nothing.
 */
#include "solitaire/games/Yukon.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kColumnX = 71;
constexpr int32_t kColumnStep = 62;
constexpr int32_t kColumnY = 21;
constexpr int32_t kFoundationX = 531;
constexpr int32_t kFoundationY = 38;
constexpr int32_t kFoundationStep = 83;
constexpr int32_t kLastColumn = Yukon::kColumns - 1;

// The counts use up the deck: 1 card in column 0, then 6, 7, 8, 9, 10 and 11, which is 52. The
// suit rule given here is a default that SetColumnRule overwrites from the option.
PileRow ColumnRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kTableau;
  row.x = kColumnX + kColumnStep * index;
  row.y = kColumnY;
  row.fan = 0;
  row.spread = 1;
  row.capacity = Yukon::kColumnCapacity;
  row.buildRule = SolHand::kBuildDownOtherSuit;
  row.emptyRule = SolHand::kEmptyKing;
  row.runRule = SolHand::kRunAnyCard;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.dealtDown = index;
  row.dealtUp = index == 0 ? 1 : Yukon::kFaceUpDealt;
  row.outline = 1;
  return row;
}

PileRow FoundationRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kFoundation;
  row.x = kFoundationX;
  row.y = kFoundationY + kFoundationStep * (index - Yukon::kFirstFoundation);
  row.fan = -1;
  row.spread = 0;
  row.capacity = 13;
  row.buildRule = SolHand::kBuildUpSuit;
  row.emptyRule = SolHand::kEmptyAce;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveNever;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

// A column is complete with its face-down and face-up deal counts.
bool IsComplete(const SolHand* pile) {
  return pile->Size() >= pile->GetFaceDownDeal() + pile->GetFaceUpDeal();
}

}  // namespace

// --- YukonHand -------------------------------------------------------------------

void YukonHand::Layout(int32_t index) {
  if (index < 0 || index >= Yukon::kPiles) return;
  ApplyPileRow(*this, index,
               index < Yukon::kFirstFoundation ? ColumnRow(index) : FoundationRow(index));
}

// --- Yukon -----------------------------------------------------------------------

Yukon::Yukon() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Yukon::ReadOptions() { alternateColours = OptionBit(0); }

void Yukon::SetColumnRule() {
  for (int32_t i = 0; i < kColumns && i < GetPileCount(); ++i) {
    GetPile(i)->buildRule =
        alternateColours ? SolHand::kBuildDownOtherColour : SolHand::kBuildDownOtherSuit;
  }
}

void Yukon::BuildPiles() {
  BuildOwnPiles<YukonHand>(kPiles);
  SetColumnRule();
}

int32_t Yukon::IsDealDone(SolHand*) {
  // The last column is the longest and gets the last card, so its 6 + 5 = 11 cards mean the whole
  // deck is out.
  SolHand* last = GetPile(kLastColumn);
  return last != nullptr && last->Size() == last->GetFaceDownDeal() + kFaceUpDealt;
}

int32_t Yukon::GetNextDealPile(int32_t index) {
  // Shorter columns stand to the left, so no finished column lies to the right of an unfinished
  // one and index + 1 needs no check. Round 7, for example, starts at column 2, as columns 0 and 1
  // already hold their 1 and 6 cards.
  if (index < kLastColumn) return index + 1;
  for (int32_t i = 0; i < kColumns; ++i) {
    if (!IsComplete(GetPile(i))) return i;
  }
  return kLastColumn;
}

void Yukon::AfterDeal() { StartClock(); }

int32_t Yukon::IsWon() { return IsWonOneDeck(); }

void Yukon::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  SetColumnRule();
}

// --- The end test ----------------------------------------------------------------

bool Yukon::FitsColumn(SolCard* lower, SolCard* upper) const {
  // The upper card is the one to be put on the lower. A seven of hearts fits an eight of diamonds
  // by suit, but not with alternating colours.
  if (upper->GetRank() + 1 != lower->GetRank()) return false;
  return alternateColours ? IsOtherColour(lower, upper) : !IsSameSuit(lower, upper);
}

bool Yukon::ColumnToFoundation() const {
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = GetPile(c)->GetTopCard();
    if (top == nullptr) continue;
    for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
      SolHand* home = GetPile(f);
      SolCard* homeTop = home->GetTopCard();
      if (homeTop == nullptr ? top->GetRank() == 1 : home->FitsBuildingRule(homeTop, top))
        return true;
    }
  }
  return false;
}

bool Yukon::ColumnToColumn() const {
  for (int32_t a = 0; a < kColumns; ++a) {
    SolHand* to = GetPile(a);
    SolCard* top = to->GetTopCard();
    if (top == nullptr) continue;
    for (int32_t b = 0; b < kColumns; ++b) {
      SolHand* from = GetPile(b);
      if (b == a || from->Size() == 0) continue;
      for (int32_t k = 0; k < from->Size(); ++k) {
        SolCard* card = from->CardAt(from->Size() - 1 - k);
        if (!card->IsFaceUp()) break;
        // Here k cards lie on this one, so k + 1 would move. With 19 cards in the target, k = 2
        // just fills it to 22 and k = 3 is too many.
        if (to->Size() + k < kColumnCapacity && FitsColumn(top, card)) return true;
      }
    }
  }
  return false;
}

bool Yukon::KingToEmptyColumn() const {
  for (int32_t e = 0; e < kColumns; ++e) {
    if (GetPile(e)->Size() != 0) continue;
    for (int32_t c = 0; c < kColumns; ++c) {
      SolHand* from = GetPile(c);
      for (int32_t j = 0; c != e && j < from->Size(); ++j) {
        SolCard* card = from->CardAt(j);
        if (card->IsFaceUp() && card->GetRank() == kKing) return true;
      }
    }
  }
  return false;
}

int32_t Yukon::HasLegalMove() {
  // The tests below use the piles without null checks, so all eleven must exist.
  if (GetPileCount() < kPiles) return 0;
  return ColumnToFoundation() || ColumnToColumn() || KingToEmptyColumn() ? 1 : 0;
}
