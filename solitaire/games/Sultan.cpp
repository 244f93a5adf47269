/*
 * Plays a two-deck game in which nine base cards are laid out first and eight foundations are
 * built up around a centre pile that stays at one card. Reserves and the waste feed the
 * foundations, and the waste can be turned back into the stock a limited number of times.
 * redealCount ties the parts together: the stock's callbacks and UndoMove keep it in step, the
 * save record carries it, and the end test and the reset button depend on it.
 */
#include "solitaire/games/Sultan.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kSuits = 4;
constexpr int32_t kAceSuit = 3;
constexpr int32_t kFoundationCapacity = 13;
constexpr int32_t kWasteCapacity = 104;

struct Spot {
  int32_t x, y;
};
// Indexed by pile number: the reserves in two outer columns, the waste at the far left, then the
// centre and the eight foundations as a three by three block.
constexpr std::array<Spot, Sultan::kPiles> kSpots = {{{125, 50},
                                                      {125, 140},
                                                      {125, 230},
                                                      {125, 320},
                                                      {445, 50},
                                                      {445, 140},
                                                      {445, 230},
                                                      {445, 320},
                                                      {43, 173},
                                                      {285, 185},
                                                      {215, 95},
                                                      {215, 185},
                                                      {215, 275},
                                                      {285, 95},
                                                      {285, 275},
                                                      {355, 95},
                                                      {355, 185},
                                                      {355, 275}}};

// The index must be a valid pile number, which Layout checks before the table is read.
PileRow RowOf(int32_t index) {
  PileRow row;
  row.x = kSpots[static_cast<size_t>(index)].x;
  row.y = kSpots[static_cast<size_t>(index)].y;
  row.fan = 0;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.outline = 1;
  if (index < Sultan::kReserves) {
    row.kind = SolHand::kTableau;
    row.spread = 1;
    row.capacity = 1;
    row.buildRule = SolHand::kBuildAny;
    row.leaveRule = SolHand::kLeaveToFoundations;
    row.dealtUp = 1;
    return row;
  }
  row.stackView = 1;
  row.wraps = 1;
  if (index == Sultan::kWaste) {
    row.kind = SolHand::kStockFed;
    row.fan = -1;
    row.spread = 1;
    row.capacity = kWasteCapacity;
    row.buildRule = SolHand::kBuildAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
    row.dealtUp = 1;
    return row;
  }
  row.kind = SolHand::kFoundation;
  row.spread = 0;
  // The centre is full with its base card, so no card is ever played on it. The others hold a
  // whole suit's 13 cards.
  row.capacity = index == Sultan::kCentre ? 1 : kFoundationCapacity;
  row.buildRule = index == Sultan::kCentre ? SolHand::kBuildUp : SolHand::kBuildUpSuit;
  row.leaveRule = SolHand::kLeaveNever;
  return row;
}

}  // namespace

// --- SultanHand --------------------------------------------------------------------

void SultanHand::Layout(int32_t index) {
  if (index < 0 || index >= Sultan::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

// --- Sultan ------------------------------------------------------------------------

Sultan::Sultan() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void Sultan::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Sultan::BuildPiles() {
  BuildOwnPiles<SultanHand>(kPiles);
  // New piles mean a new game, so all redeals are available again.
  redealCount = 0;
  PlaceResetButton();
}

SolHand* Sultan::GetWastePile() { return GetPile(kWaste); }

// --- The deal ----------------------------------------------------------------------

std::vector<SolCard*> Sultan::BaseCards() const {
  std::array<SolCard*, kSuits> firstKing{}, secondKing{};
  SolCard* ace = nullptr;
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card == nullptr || card->GetSuit() < 0 || card->GetSuit() >= kSuits) continue;
    const auto suit = static_cast<size_t>(card->GetSuit());
    if (card->GetRank() == kKing) {
      // Both Kings of a suit are needed, one from each deck; which is first depends just on the
      // order in the shuffled deck.
      if (firstKing[suit] == nullptr) {
        firstKing[suit] = card;
      } else if (secondKing[suit] == nullptr) {
        secondKing[suit] = card;
      }
    } else if (card->GetRank() == 1 && card->GetSuit() == kAceSuit && ace == nullptr) {
      ace = card;
    }
  }
  // Dealt from the end: piles 17, 16, ..., 9 get them from the last back.
  return {secondKing[3], secondKing[0], secondKing[2], secondKing[1], ace,
          firstKing[3],  firstKing[0],  firstKing[2],  firstKing[1]};
}

void Sultan::BeforeDeal() {
  // The list is dealt from its back, so its last entry, firstKing[1], goes to pile 17, the Ace in
  // the middle to pile 13 and secondKing[3] to the centre, pile 9. Changing the order of the list
  // changes which suit is built where.
  if (deck != nullptr) PileGame::MoveToDealFirst(*deck, BaseCards());
  // The base cards count as home from the start. The full count works out at 104: 1 in the centre,
  // 7 King piles of 13, and 12 on the Ace pile, which stops at the Queen because both Kings of its
  // suit are bases.
  foundationCount = kBaseCards;
}

// Tests the pile just dealt to, by its number: the last reserve is the end of the route.
int32_t Sultan::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kReserves - 1 ? 1 : 0;
}

int32_t Sultan::GetFirstDealPile() { return kPiles - 1; }

// The route starts at pile 17 and goes down to the centre, then jumps to pile 0 and climbs through
// the reserves. The base cards therefore land before any reserve is filled.
int32_t Sultan::GetNextDealPile(int32_t index) {
  if (index < kCentre) return index + 1;
  if (index == kCentre) return 0;
  return index - 1;
}

void Sultan::AfterDeal() { EndDealAndStartClock(); }

// --- Saving ------------------------------------------------------------------------

void Sultan::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  // One byte of the record holds the count; ReadSaveRecord takes it from the same place.
  record[kRedealCountAt] = static_cast<uint8_t>(redealCount & 0xFF);
}

void Sultan::ReadSaveRecord() {
  // The check comes before anything is changed, so a record that fails it leaves the game on the
  // table as it was.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  // Taken after the common part has been read, because BuildPiles sets the count to zero when the
  // piles are rebuilt.
  const int32_t saved = record[kRedealCountAt];
  // A count beyond the redeals allowed means no redeal is left.
  redealCount = saved <= kMaxRedeals ? saved : kMaxRedeals;
  SolHand* waste = GetPile(kWaste);
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  ShowResetButton(!stockLeft && redealCount <= 1 && waste != nullptr && waste->Size() > 0);
}

// --- The end of a game -------------------------------------------------------------

bool Sultan::FitsStartedFoundation(SolCard* card) const {
  for (int32_t i = kFirstFoundation; card != nullptr && i < GetPileCount(); ++i) {
    SolHand* foundation = GetPile(i);
    SolCard* top = foundation->GetTopCard();
    // The size test is needed because a pile begun with a King runs King, Ace, 2 and on to the
    // Queen. At 13 cards its top is a Queen, which the suit's other King would still seem to
    // follow.
    if (top != nullptr && foundation->Size() < foundation->capacity &&
        PileGame::FollowsInSuit(top, card, true))
      return true;
  }
  return false;
}

int32_t Sultan::HasLegalMove() {
  // The code below uses the piles without null checks, so all of them must have been built.
  if (GetPileCount() < kPiles) return 0;
  SolHand* waste = GetPile(kWaste);
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // A redeal is left only while the waste holds cards to turn again.
  if (redealCount < kMaxRedeals && waste->Size() > 0) return 1;
  for (int32_t i = 0; i <= kWaste; ++i) {
    if (FitsStartedFoundation(GetPile(i)->GetTopCard())) return 1;
  }
  // Cards in the reserves can leave just for the foundations, so an empty reserve is of use only
  // while the waste has a card to put there.
  if (waste->Size() == 0) return 0;
  for (int32_t i = 0; i < kReserves; ++i) {
    if (GetPile(i)->Size() == 0) return 1;
  }
  return 0;
}

int32_t Sultan::IsWon() { return IsWonTwoDecks(); }

// --- Redeals -----------------------------------------------------------------------

void Sultan::UndoMove() {
  // Noted before the undo, since the step that was undone can be told only by comparing the stock
  // before and after.
  const bool mayBeReset = redealCount > 0 && stock != nullptr && stock->GetCount() > 0;
  Solitaire_Game::UndoMove();
  // A stock that held cards and is empty after the undo means a redeal was taken back; undoing a
  // draw makes the stock larger instead. With a count of 1 it drops to 0.
  if (mayBeReset && stock != nullptr && stock->GetCount() == 0) {
    --redealCount;
    // Called after the count is lowered, so that the button's test sees the redeal that has just
    // been given back.
    StockEmptied();
  }
}

// The button appears only when a redeal is left and the waste has cards to turn over.
void Sultan::StockEmptied() {
  SolHand* waste = GetPile(kWaste);
  if (redealCount < kMaxRedeals && waste != nullptr && waste->Size() > 0) ShowResetButton(true);
}

void Sultan::StockRefilled() {
  // Cards also return to an empty stock when a draw is undone, and that must not use up a redeal.
  // The button goes away in both cases, as the stock has cards again.
  if (!undoing) ++redealCount;
  ShowResetButton(false);
}
