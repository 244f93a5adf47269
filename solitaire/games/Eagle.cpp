/*
 * Plays a one-deck patience with wings, a reserve called the trunk, a waste pile and foundations
 * that all start from the rank of one dealt card. One redeal is allowed, and redealUsed follows it
 * through the game: StockRefilled spends it, UndoMove can give it back, and the save record
 * carries it with the base rank. The reset button is shown or hidden to match. The trunk's length
 * is an option that also fixes the stock's size, so changing it means dealing again.
 */
#include "solitaire/games/Eagle.h"

#include "engine/DebugLog.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kDeckCards = 52;
constexpr int32_t kDealtCards = 9;  // a card on each wing and the starter
constexpr int32_t kKing = 13;

}  // namespace

Eagle::Eagle() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Eagle::ReadOptions() {
  LoadOptionByte();
  drawCount = 1;
  seventeenCardTrunk = OptionBit(0);
  // The option must be read first: 52 - 9 leaves 43 cards, which the trunk and the stock share.
  stockSize = kDeckCards - kDealtCards - (seventeenCardTrunk ? kLongTrunkCards : kTrunkCards);
}

void Eagle::BuildPiles() {
  PileGame::BuildPiles();
  // A new deal gets its redeal back.
  redealUsed = false;
  PlaceResetButton();
}

SolHand* Eagle::GetWastePile() { return GetPile(kWaste); }

int32_t Eagle::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetKind() == SolHand::kFoundation ? 1 : 0;
}

// After the last wing the deal jumps to the first foundation, where IsDealDone ends it; the trunk
// is filled later, in AfterDeal.
int32_t Eagle::GetNextDealPile(int32_t index) {
  return index == kWings - 1 ? kFirstFoundation : index + 1;
}

void Eagle::AfterDeal() {
  DealToReserve(kTrunk, seventeenCardTrunk ? kLongTrunkCards : kTrunkCards);
  // The starter lies on the first foundation; dealt cards are not counted.
  foundationCount = 1;
  if (stock != nullptr) stock->UpdateImage();
  if (SolCard* starter = TopOf(kFirstFoundation)) SetFoundationBaseRank(starter);
  StartClock();
}

// The two extra bytes go in after the framework has written its record. The base rank comes from
// the first foundation that has one, or is 0 if none does.
void Eagle::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  int32_t base = 0;
  for (int32_t f = kFirstFoundation; f <= kLastFoundation && base == 0; ++f)
    base = GetPile(f)->baseRank;
  record[kRedealUsedByte] = redealUsed ? 1 : 0;
  record[kBaseRankByte] = static_cast<uint8_t>(base);
}

void Eagle::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  redealUsed = record[kRedealUsedByte] != 0;
  int32_t base = record[kBaseRankByte];
  // The rank comes from a saved byte, which can hold up to 255; above 13 it is replaced by 0,
  // which stands for no fixed rank.
  if (base > kKing) {
    DebugPrint("Solitaire %d: saved base rank %d out of range, foundations take any rank\n",
               gameNumber, base);
    base = 0;
  }
  for (int32_t f = kFirstFoundation; f <= kLastFoundation; ++f) GetPile(f)->baseRank = base;
  // The button returns only if the redeal is unspent, the stock is empty and the waste has cards
  // to turn over.
  ShowResetButton(!redealUsed && (stock == nullptr || stock->GetCount() == 0) &&
                  PileSize(kWaste) > 0);
}

// Wing u can give wing w (holding 1 or 2 cards) its top card, or its
// two-card build when w holds one card; an empty u counts as a move.
bool Eagle::WingTakes(int32_t w, int32_t u) const {
  // The caller passes a wing `w` that is neither empty nor full, so `top` is a real card.
  SolHand& to = *GetPile(w);
  SolHand& from = *GetPile(u);
  SolCard* top = to.GetTopCard();
  if (from.Size() == 0) return true;
  if (to.FitsBuildingRule(top, from.GetTopCard())) return true;
  if (to.Size() != 1 || from.Size() < 2) return false;
  // The lower card of the pair is the one that must fit on `w`, and the two must also form a run
  // that may move together.
  SolCard* lower = from.CardAt(from.Size() - 2);
  return to.FitsBuildingRule(top, lower) && from.IsMovableRun(lower);
}

bool Eagle::WingMoves() const {
  for (int32_t w = 0; w < kWings; ++w) {
    SolCard* top = TopOf(w);
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return true;
    // A full wing can still send its top card to a foundation, so it is skipped only after that
    // test.
    if (PileSize(w) >= kWingSize) continue;
    for (int32_t u = 0; u < kWings; ++u) {
      if (u != w && WingTakes(w, u)) return true;
    }
  }
  return false;
}

bool Eagle::TrunkAndWasteMoves() const {
  for (int32_t pile : {kTrunk, kWaste}) {
    SolCard* top = TopOf(pile);
    if (top != nullptr && FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return true;
  }
  // From here only the waste counts: its card may also go to a wing, while the trunk's card is
  // tried on the foundations alone.
  SolCard* wasteTop = TopOf(kWaste);
  if (wasteTop == nullptr) return false;
  for (int32_t w = 0; w < kWings; ++w) {
    SolHand* wing = GetPile(w);
    if (wing->Size() == 0) return true;
    if (wing->Size() < kWingSize && wing->FitsBuildingRule(wing->GetTopCard(), wasteTop))
      return true;
  }
  return false;
}

int32_t Eagle::HasLegalMove() {
  // An unused redeal counts as a move, so the search of the piles starts only when both stock and
  // redeal are gone.
  if ((stock != nullptr && stock->GetCount() > 0) || !redealUsed) return 1;
  return WingMoves() || TrunkAndWasteMoves() ? 1 : 0;
}

// A stock that had cards before the undo and has none after it shows that the redeal itself was
// undone. The flag is cleared before StockEmptied, which shows the button only while the redeal is
// unused.
void Eagle::UndoMove() {
  const int32_t before = stock != nullptr ? stock->GetCount() : 0;
  const bool redealt = redealUsed;
  UndoBackwards();
  const int32_t after = stock != nullptr ? stock->GetCount() : 0;
  if (redealt && before > 0 && after == 0) {
    redealUsed = false;
    StockEmptied();
  }
}

void Eagle::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  const bool longTrunk = seventeenCardTrunk;
  ReadOptions();
  // Only a changed trunk length restarts the game, as the cards already dealt no longer match it;
  // a game under way never reaches this.
  if (seventeenCardTrunk != longTrunk) RestartGame();
}

int32_t Eagle::IsWon() { return IsWonOneDeck(); }

void Eagle::CardUndone(SolCard* card) { UndoRefillToo(card); }

void Eagle::StockEmptied() {
  if (!redealUsed) ShowResetButton(true);
}

void Eagle::StockRefilled() {
  // A refill that happens during an undo does not spend the redeal.
  if (!undoing) redealUsed = true;
  ShowResetButton(false);
}
