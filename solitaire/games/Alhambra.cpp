/*
 * Plays a two-deck game on 18 piles whose index alone fixes their place and rules. The base cards
 * are first moved to where the deck deals from, then the deal fills the foundations and goes round
 * the reserves. In play the stock feeds a single-card pile, which empties onto a foundation or the
 * waste. A redeal passes the waste back through that single-card pile, and undoing it runs the
 * same way in reverse. The redeal count links the reset, the undo, the reset button, the save
 * record and the end test.
 */
#include "solitaire/games/Alhambra.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kAce = 1;
constexpr int32_t kKing = 13;
constexpr int32_t kSuits = 4;
constexpr int32_t kFoundationCapacity = 13;
constexpr int32_t kWasteCapacity = 104;
constexpr int32_t kPileStep = 65;
constexpr int32_t kLeftX = 80;
constexpr int32_t kReserveY = 180;
constexpr int32_t kFoundationY = 60;
constexpr int32_t kFedX = 140;
constexpr int32_t kWasteX = 220;
constexpr int32_t kStockRowY = 300;
// The foundations' base cards, dealt first to last (piles 17 down to 10).
constexpr std::array<int32_t, 4> kKingSuits = {0, 3, 1, 2};
// Together with the deal order these fix each foundation's suit: the King of suit 0 goes on pile
// 17 and that of suit 2 on pile 14, then the Ace of suit 3 on pile 13 and that of suit 1 on pile
// 10.
constexpr std::array<int32_t, 4> kAceSuits = {3, 0, 2, 1};

PileRow RowOf(int32_t index) {
  PileRow row;
  row.fan = -1;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.outline = 1;
  if (index < Alhambra::kReserves) {
    row.kind = SolHand::kReserve;
    row.x = kLeftX + kPileStep * index;
    row.y = kReserveY;
    row.capacity = Alhambra::kReserveCards;
    row.buildRule = SolHand::kBuildNone;
    row.dealtUp = Alhambra::kReserveCards;
    return row;
  }
  if (index == Alhambra::kFed) {
    row.kind = SolHand::kStockFed;
    row.x = kFedX;
    row.y = kStockRowY;
    // One card is the limit in play, but a redeal and its undo pass the whole waste through this
    // pile.
    row.capacity = 1;
    row.buildRule = SolHand::kBuildNone;
    return row;
  }
  row.stackView = 1;
  if (index == Alhambra::kWaste) {
    row.kind = SolHand::kWaste;
    row.x = kWasteX;
    row.y = kStockRowY;
    row.capacity = kWasteCapacity;
    row.buildRule = SolHand::kBuildAny;
    row.wraps = 1;
    return row;
  }
  const bool aces = index < Alhambra::kFirstKingFoundation;
  row.kind = SolHand::kFoundation;
  // Foundation 10 + n shares its x with reserve n: pile 14 and reserve 4 both stand at 80 + 65 * 4
  // = 340.
  row.x = kLeftX + kPileStep * (index - Alhambra::kFirstAceFoundation);
  row.y = kFoundationY;
  row.spread = 0;
  row.capacity = kFoundationCapacity;
  row.buildRule = aces ? SolHand::kBuildUpSuit : SolHand::kBuildDownSuit;
  row.emptyRule = aces ? SolHand::kEmptyAce : SolHand::kEmptyKing;
  row.leaveRule = SolHand::kLeaveNever;
  row.dealtUp = 1;
  return row;
}

}  // namespace

// --- AlhambraHand ------------------------------------------------------------------

void AlhambraHand::Layout(int32_t index) {
  if (index < 0 || index >= Alhambra::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

bool AlhambraHand::CanAccept(SolCard* card) {
  if (card == nullptr || kind == kReserve) return false;
  SolHand* from = card->GetPile();
  // Reserve cards all lie face up, so a covered one has to be refused here, whatever the target
  // pile.
  if (from != nullptr && from->GetKind() == kReserve && from->GetTopCard() != card) return false;
  // The suit and rank test binds reserve cards only. A card from the single-card pile falls
  // through to the base rules and the waste's kBuildAny.
  if (kind == kWaste && Size() > 0 && from != nullptr && from->GetKind() == kReserve) {
    SolCard* top = GetTopCard();
    return top->GetSuit() == card->GetSuit() && PileGame::RanksApart(top, card, true);
  }
  return SolHand::CanAccept(card);
}

// --- Alhambra ----------------------------------------------------------------------

Alhambra::Alhambra() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void Alhambra::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Alhambra::BuildPiles() {
  BuildOwnPiles<AlhambraHand>(kPiles);
  redealCount = 0;
  PlaceResetButton();
}

SolHand* Alhambra::GetWastePile() { return GetPile(kFed); }

// --- The deal ----------------------------------------------------------------------

std::vector<SolCard*> Alhambra::BaseCards() const {
  std::array<SolCard*, kSuits> ace{}, king{};
  // Two decks hold each base card twice. The first copy found is taken and the other stays in the
  // shuffle. Without a deck the result is still eight entries, all null.
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    // The suit becomes an array index below, so anything outside 0 to 3 is passed over.
    if (card == nullptr || card->GetSuit() < 0 || card->GetSuit() >= kSuits) continue;
    const auto suit = static_cast<size_t>(card->GetSuit());
    if (card->GetRank() == kAce && ace[suit] == nullptr) ace[suit] = card;
    if (card->GetRank() == kKing && king[suit] == nullptr) king[suit] = card;
  }
  // The deal takes the last one first: the Kings, then the Aces.
  std::vector<SolCard*> cards;
  for (size_t i = kAceSuits.size(); i-- > 0;)
    cards.push_back(ace[static_cast<size_t>(kAceSuits[i])]);
  for (size_t i = kKingSuits.size(); i-- > 0;)
    cards.push_back(king[static_cast<size_t>(kKingSuits[i])]);
  return cards;
}

void Alhambra::BeforeDeal() {
  if (deck != nullptr) PileGame::MoveToDealFirst(*deck, BaseCards());
  // The base cards count as home from the start, since the deal places them and not the player.
  foundationCount = kBaseCards;
}

int32_t Alhambra::IsDealDone(SolHand* pile) {
  // The reserves fill in rounds, so the fourth card on pile 7 is the last: 8 + 8 * 4 = 40 cards
  // dealt, which leaves 64 of 104 for the stock.
  return pile != nullptr && pile->GetNumber() == kReserves - 1 && pile->Size() >= kReserveCards ? 1
                                                                                                : 0;
}

int32_t Alhambra::GetFirstDealPile() { return kPiles - 1; }

int32_t Alhambra::GetNextDealPile(int32_t index) {
  // The walk goes 17 down to 10, jumps to 0, then circles 0 to 7 until IsDealDone stops it. Piles
  // 8 and 9 get no card.
  if (index > kFirstAceFoundation) return index - 1;
  if (index == kFirstAceFoundation) return 0;
  return index + 1 < kReserves ? index + 1 : 0;
}

void Alhambra::AfterDeal() { ShowStockAndStartClock(); }

// --- Moves -------------------------------------------------------------------------

void Alhambra::AutoMove(SolCard* card, int32_t x, int32_t y) {
  SolHand* from = card != nullptr ? card->GetPile() : nullptr;
  if (from != nullptr && from->GetKind() == SolHand::kReserve && from->GetTopCard() != card) return;
  Solitaire_Game::AutoMove(card, x, y);
}

// The waste stands in for a tableau: the base flight sends there what no
// foundation takes.
int32_t Alhambra::FindTableauFor(SolCard* card) {
  SolHand* from = card != nullptr ? card->GetPile() : nullptr;
  SolHand* waste = GetPile(kWaste);
  if (from == nullptr || waste == nullptr) return -1;
  // The waste takes any card from the single-card pile, so only reserve cards need asking about.
  // Cards from other piles get -1, no target.
  if (from->GetNumber() == kFed) return kWaste;
  if (from->GetKind() == SolHand::kReserve && waste->CanAccept(card)) return kWaste;
  return -1;
}

// --- Saving ------------------------------------------------------------------------

void Alhambra::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kRedealCountAt] = static_cast<uint8_t>(redealCount & 0xFF);
  SetRecordI32(kStockSizeAt, stockSize);
}

void Alhambra::ReadSaveRecord() {
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  // Both values are copied out before the base restore and assigned after it, so nothing the
  // restore does to these fields can replace them.
  const int32_t savedRedeals = record[kRedealCountAt];
  const int32_t savedStockSize = RecordI32(kStockSizeAt);
  Solitaire_Game::ReadSaveRecord();
  // A count beyond the redeals allowed means no redeal is left; a stock
  // size outside the deck falls back to the deal's.
  redealCount = savedRedeals <= kMaxRedeals ? savedRedeals : kMaxRedeals;
  stockSize = savedStockSize >= 0 && savedStockSize <= kWasteCapacity ? savedStockSize : kStockSize;
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  const bool cardsLeft = GetPile(kFed)->Size() > 0 || GetPile(kWaste)->Size() > 0;
  // The limit of 1 is kMaxRedeals - 1 written out; the two must change together.
  ShowResetButton(!stockLeft && redealCount <= 1 && cardsLeft);
}

// --- The end of a game -------------------------------------------------------------

bool Alhambra::FitsFoundation(SolCard* card) const {
  // A null card, the top of an empty pile, skips the loop and fits nowhere.
  for (int32_t f = kFirstAceFoundation; card != nullptr && f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top == nullptr || top->GetSuit() != card->GetSuit()) continue;
    // IsRankDown(card, top) holds when the card is one above the top: a 6 goes on an Ace
    // foundation showing 5, and a 9 on a King foundation showing 10.
    const bool fits =
        f < kFirstKingFoundation ? home->IsRankDown(card, top) : home->IsRankUp(card, top);
    if (fits) return true;
  }
  return false;
}

// Repeats the waste rule of AlhambraHand::CanAccept for reserve cards; keep the two in step.
bool Alhambra::FitsWaste(SolCard* card) const {
  SolHand* waste = GetPile(kWaste);
  SolCard* top = waste->GetTopCard();
  // This test must come before the one for an empty waste, or an empty reserve would count as a
  // move.
  if (card == nullptr) return false;
  if (top == nullptr) return true;
  return top->GetSuit() == card->GetSuit() && PileGame::RanksApart(top, card, true);
}

int32_t Alhambra::HasLegalMove() {
  if (GetPileCount() < kPiles) return 0;
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // The single card can always be played; a redeal is left only while the
  // single card or the waste holds cards to turn again.
  if (GetPile(kFed)->Size() > 0) return 1;
  if (redealCount < kMaxRedeals && GetPile(kWaste)->Size() > 0) return 1;
  // From here the stock and the single-card pile are empty, so only reserve tops and the waste's
  // top can still play.
  for (int32_t p = 0; p <= kWaste; ++p) {
    if (FitsFoundation(GetPile(p)->GetTopCard())) return 1;
  }
  for (int32_t p = 0; p < kReserves; ++p) {
    if (FitsWaste(GetPile(p)->GetTopCard())) return 1;
  }
  return 0;
}

int32_t Alhambra::IsWon() { return IsWonTwoDecks(); }

// --- Redeals -----------------------------------------------------------------------

void Alhambra::MoveQuietly(SolCard* card, SolHand* to) {
  // The old pile is read before AddCard, after which the card may name the new one.
  SolHand* from = card->GetPile();
  const int32_t wasUndoing = undoing;
  undoing = 1;
  to->AddCard(card);
  if (from != nullptr && from != to) from->RemoveCard(card);
  // The earlier value is put back, not 0, so a call made during an undo does not end that state.
  undoing = wasUndoing;
}

void Alhambra::BeforeStockReset() {
  SolHand* fed = GetPile(kFed);
  SolHand* waste = GetPile(kWaste);
  if (fed == nullptr || waste == nullptr || deck == nullptr) return;
  // The single card joins the waste as an ordinary move.
  if (SolCard* card = fed->GetTopCard()) {
    // This runs without the undoing flag, so it keeps its own undo entry, and it comes first so
    // that the card ends on top of the waste, as the last one turned.
    waste->AddCard(card);
    fed->RemoveCard(card);
  }
  // The waste moves onto the single-card pile bottom card first; the
  // stock's reset records the move of them all.
  while (waste->Size() > 0) MoveQuietly(waste->CardAt(0), fed);
  // The next stock is this many cards, not 64, and the save record stores the new size.
  stockSize = fed->Size();
  for (int32_t i = 0; i < fed->Size(); ++i) {
    SolCard* card = fed->CardAt(i);
    // Each card goes in front of the one before, so 5, 9, 2 from the bottom up become 2, 9, 5 at
    // the front. The deck deals from its end, so the 5 comes out first again. A card that Remove
    // does not find is not added.
    if (deck->Remove(card) >= 0) deck->AddToFront(card);
  }
}

void Alhambra::UndoMove() {
  // Noted before the undo, because a redeal shows only in the change: undoing a turned card adds
  // to the stock, while undoing a redeal takes it from some cards to none.
  const bool mayBeRedeal = redealCount >= 1 && stock != nullptr && stock->GetCount() > 0;
  Solitaire_Game::UndoMove();
  if (!mayBeRedeal || stock == nullptr || stock->GetCount() != 0) return;
  // Lowered before StockEmptied, which would otherwise still see the limit reached after a second
  // redeal and offer nothing.
  --redealCount;
  StockEmptied();
  SolHand* fed = GetPile(kFed);
  SolHand* waste = GetPile(kWaste);
  // The cards are back on the single-card pile in the order the redeal
  // found them; taken off from the bottom they return to the waste in the
  // order they first reached it. The single card the redeal moved to the
  // waste is its own move, the next undo.
  while (fed->Size() > 0) MoveQuietly(fed->CardAt(0), waste);
  ShowResetButton(redealCount < kMaxRedeals && (fed->Size() > 0 || waste->Size() > 0));
}

void Alhambra::StockEmptied() {
  if (redealCount >= kMaxRedeals) return;
  // With both piles empty there is nothing to turn back, so no reset is offered.
  if (GetPile(kFed)->Size() == 0 && GetPile(kWaste)->Size() == 0) return;
  ShowResetButton(true);
}

void Alhambra::StockRefilled() {
  // A refill that is part of an undo must not use up a redeal.
  if (!undoing) ++redealCount;
  ShowResetButton(false);
}
