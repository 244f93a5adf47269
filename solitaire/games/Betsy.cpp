/*
 * Plays a patience in which foundation k climbs in steps of k. BeforeDeal finds the eight fixed
 * cards in the deck and lays them out; after that the stock feeds the waste, and TakesByRank
 * decides both a move and the no-move test. redealCount ties the rest together: StockRefilled
 * raises it, UndoMove lowers it, the save record carries it, and the reset button and HasLegalMove
 * both stop offering a redeal once it reaches 2.
 */
#include "solitaire/games/Betsy.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kRanks = 13;
constexpr int32_t kWasteX = 193;
constexpr int32_t kWasteY = 173;
constexpr int32_t kDeckCards = 52;
constexpr int32_t kFoundationCapacity = 13;
constexpr int32_t kLastDeckIndex = 51;
constexpr std::array<int32_t, Betsy::kFoundations> kRowY = {20, 111, 202, 293};

// The index must be 0 to 4, which Layout checks first; foundation k takes row k - 1, so the fixed
// cards set by PlaceFixedCards line up with it.
PileRow RowOf(int32_t index) {
  PileRow row;
  row.fan = 0;
  row.spread = 0;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.stackView = 1;
  row.outline = 1;
  if (index == Betsy::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kWasteX;
    row.y = kWasteY;
    row.capacity = kDeckCards;
    row.buildRule = SolHand::kBuildAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = Betsy::kFoundationX;
    row.y = kRowY[static_cast<size_t>(index - 1)];
    row.capacity = kFoundationCapacity;
    row.buildRule = SolHand::kBuildUp;
    row.wraps = 1;
    row.leaveRule = SolHand::kLeaveNever;
  }
  return row;
}

}  // namespace

// --- BetsyHand ---------------------------------------------------------------------

void BetsyHand::Layout(int32_t index) {
  if (index < 0 || index >= Betsy::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

// An empty foundation counts as if it held its key card of rank k, so the first card wanted is 2k.
// Past the King the rank drops by 13: on foundation 3 a Queen gives 12 + 3 = 15, so a Two is
// wanted. A King on top ends the pile.
bool BetsyHand::TakesByRank(SolCard* card) const {
  if (card == nullptr || GetKind() != kFoundation) return false;
  const int32_t k = GetNumber();
  SolCard* top = GetTopCard();
  const int32_t b = top != nullptr ? top->GetRank() : k;
  if (b == kKing) return false;
  const int32_t wanted = b + k <= kRanks ? b + k : b + k - kRanks;
  return card->GetRank() == wanted;
}

bool BetsyHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  if (from != nullptr && from->GetKind() == kFoundation) return false;
  if (Size() >= capacity) return false;
  if (GetKind() == kFoundation) return TakesByRank(card);
  if (GetKind() == kTableau)
    return emptyRule != 0 && (from == nullptr || from->GetKind() != kTableau);
  return false;
}

// --- Betsy -------------------------------------------------------------------------

Betsy::Betsy() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void Betsy::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Betsy::BuildPiles() {
  BuildOwnPiles<BetsyHand>(kPiles);
  PlaceResetButton();
  redealCount = 0;
}

SolHand* Betsy::GetWastePile() { return GetPile(kWaste); }

SolCard* Betsy::FindCard(int32_t rank, int32_t suit) const {
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card != nullptr && card->GetRank() == rank && card->GetSuit() == suit) return card;
  }
  return nullptr;
}

SolCard* Betsy::KeyCard(int32_t k) const {
  if (k < 1 || k > kFoundations) return nullptr;
  return FindCard(k, k - 1);
}

// The suits run the other way from the key cards, so no card is both: base 2 is the Four of suit
// 2, while key 4 is the Four of suit 3.
SolCard* Betsy::BaseCard(int32_t k) const {
  if (k < 1 || k > kFoundations) return nullptr;
  return FindCard(2 * k, kFoundations - k);
}

bool Betsy::IsFixedCard(SolCard* card) const {
  for (int32_t k = 1; card != nullptr && k <= kFoundations; ++k) {
    if (card == KeyCard(k) || card == BaseCard(k)) return true;
  }
  return false;
}

// A key card joins no pile and is only marked as placed, while a base enters its foundation; its
// priority and spot are set after AddCard so that these values stand.
void Betsy::PlaceFixedCards() {
  for (int32_t k = 1; k <= kFoundations; ++k) {
    const int32_t y = kRowY[static_cast<size_t>(k - 1)];
    if (SolCard* key = KeyCard(k)) {
      key->SetPlaced(1);
      key->SetPriority(kFixedPriority);
      key->SetPosition(kKeyX, y);
      key->ShowFace();
    }
    SolCard* base = BaseCard(k);
    SolHand* foundation = GetPile(k);
    if (base == nullptr || foundation == nullptr) continue;
    foundation->AddCard(base);
    base->SetPriority(kFixedPriority);
    base->SetPosition(kFoundationX, y);
    base->ShowFace();
  }
}

void Betsy::BeforeDeal() {
  PlaceFixedCards();
  SkipDeal();
}

void Betsy::AfterDeal() { EndDealAndStartClock(); }

int32_t Betsy::BeginDrag(SolCard* card, int32_t x, int32_t y) {
  // A key card lies on no pile whose leave rule could hold it, so the refusal has to come from
  // here.
  if (IsFixedCard(card)) return 0;
  return Solitaire_Game::BeginDrag(card, x, y);
}

void Betsy::AutoMove(SolCard* card, int32_t x, int32_t y) {
  if (IsFixedCard(card)) return;
  Solitaire_Game::AutoMove(card, x, y);
}

// --- Saving ------------------------------------------------------------------------

void Betsy::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kRedealCountAt] = static_cast<uint8_t>(redealCount & 0xFF);
}

void Betsy::ReadSaveRecord() {
  // A record that fails the check leaves the game and its redeal count as they were.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  const int32_t saved = record[kRedealCountAt];
  // A count beyond the redeals allowed means no redeal is left.
  redealCount = saved <= kMaxRedeals ? saved : kMaxRedeals;
  SolHand* waste = GetPile(kWaste);
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  ShowResetButton(!stockLeft && waste != nullptr && waste->Size() > 0 && redealCount <= 1);
}

// --- The end of a game -------------------------------------------------------------

int32_t Betsy::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  SolHand* waste = GetPile(kWaste);
  if (waste == nullptr) return 0;
  // A redeal counts as a move only with two or more waste cards: a single card would just come up
  // again.
  if (waste->Size() >= 2 && redealCount <= 1) return 1;
  SolCard* top = waste->GetTopCard();
  for (int32_t k = 1; top != nullptr && k <= kFoundations; ++k) {
    auto* foundation = dynamic_cast<BetsyHand*>(GetPile(k));
    if (foundation != nullptr && foundation->TakesByRank(top)) return 1;
  }
  return 0;
}

// The 44 leaves out the four bases as well as the keys, so foundationCount must not include them;
// a won game scores 44 + 8 = 52.
int32_t Betsy::IsWon() { return foundationCount == kStockSize ? 1 : 0; }

int32_t Betsy::GetScore() { return foundationCount + kFixedCards; }

// --- Redeals -----------------------------------------------------------------------

void Betsy::UndoMove() {
  const bool mayBeReset = redealCount > 0 && stock != nullptr && stock->GetCount() > 0;
  Solitaire_Game::UndoMove();
  // Only an undone redeal can turn a stock with cards into an empty one, since undoing a turn
  // gives a card back. The count drops before StockEmptied runs, as that tests it: after the
  // second redeal 2 becomes 1 and the button shows again.
  if (mayBeReset && stock != nullptr && stock->GetCount() == 0) {
    --redealCount;
    StockEmptied();
  }
}

void Betsy::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  RestartGame();
}

void Betsy::StockEmptied() {
  SolHand* waste = GetPile(kWaste);
  if (waste != nullptr && waste->Size() > 0 && redealCount <= 1) ShowResetButton(true);
}

void Betsy::StockRefilled() {
  // An undo that refills the stock must not use up a redeal.
  if (!undoing) ++redealCount;
  if (deck != nullptr) deck->SetNextCard(kLastDeckIndex);
  ShowResetButton(false);
}
