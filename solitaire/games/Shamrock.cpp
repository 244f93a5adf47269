/*
 * Plays a game of small fans whose foundations share one starting rank. That rank is kept as
 * baseRank on each foundation, with 0 for none yet: AddCard fixes it with the first card home,
 * UndoMove frees it when the foundations are empty again, and the save record carries it in one
 * byte. SetFoundationRules must follow whatever lays out the piles or changes acesStart, because
 * the layout gives the foundations the rule for a free starting rank.
 */
#include "solitaire/games/Shamrock.h"

#include "engine/DebugLog.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolTable.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kFanXs[] = {30, 125, 220, 315, 410};
constexpr int32_t kRowYs[] = {29, 111, 193, 275};
// Fans per row: 4, 5, 5, 4.
constexpr int32_t kRowStarts[] = {0, 4, 9, 14, 18};
constexpr int32_t kFoundationX = 519;

PileRow FanRow(int32_t index) {
  PileRow row;
  // Counts the row starts that index has reached: 13 passes 4 and 9 but not 14, so it lies in row
  // 2 at place 13 - 9 = 4, x 410.
  int32_t r = 0;
  while (r < 3 && index >= kRowStarts[r + 1]) ++r;
  row.kind = SolHand::kTableau;
  row.x = kFanXs[index - kRowStarts[r]];
  row.y = kRowYs[r];
  row.fan = 1;
  row.spread = 1;
  row.capacity = Shamrock::kFanCards;
  row.buildRule = SolHand::kBuildUpOrDown;
  row.wraps = 1;
  row.emptyRule = SolHand::kEmptyNone;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  // Seventeen fans of three and one single card make 52.
  row.dealtUp = index == Shamrock::kShortFan ? 1 : Shamrock::kFanCards;
  return row;
}

PileRow FoundationRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kFoundation;
  row.x = kFoundationX;
  row.y = kRowYs[index - Shamrock::kFirstFoundation];
  row.fan = -1;
  row.spread = 0;
  row.capacity = 13;
  row.buildRule = SolHand::kBuildUpSuit;
  // Wrapping lets a foundation reach thirteen cards from any starting rank: begun with a 5, it
  // runs through the King and Ace to the 4.
  row.wraps = 1;
  row.emptyRule = SolHand::kEmptyBase;
  row.leaveRule = SolHand::kLeaveNever;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

}  // namespace

// --- ShamrockHand ---------------------------------------------------------------

void ShamrockHand::Layout(int32_t index) {
  if (index < 0 || index >= Shamrock::kPiles) return;
  ApplyPileRow(*this, index,
               index < Shamrock::kFirstFoundation ? FanRow(index) : FoundationRow(index));
}

void ShamrockHand::AddCard(SolCard* card) {
  const bool undoingNow = gSolTable != nullptr && gSolTable->undoing;
  // Only a foundation card that arrives while no rank is set fixes one, and it does so before it
  // is added. Undo puts cards back without fixing a rank.
  if (card != nullptr && !undoingNow && kind == kFoundation && baseRank == 0)
    SetFoundationBaseRank(card);
  SolHand::AddCard(card);
}

void ShamrockHand::StepForward() { nextX += Shamrock::kFanStep; }

void ShamrockHand::StepBack() { nextX -= Shamrock::kFanStep; }

// --- Shamrock -------------------------------------------------------------------

Shamrock::Shamrock() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Shamrock::ReadOptions() { acesStart = OptionBit(0); }

void Shamrock::SetFoundationRules() {
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f)
    GetPile(f)->emptyRule = acesStart ? SolHand::kEmptyAce : SolHand::kEmptyBase;
}

void Shamrock::BuildPiles() {
  BuildOwnPiles<ShamrockHand>(kPiles);
  // The piles outlast a game, so the last game's rank has to go before a card is played.
  ClearBaseRanks();
  SetFoundationRules();
}

int32_t Shamrock::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastFan && pile->Size() == kFanCards;
}

int32_t Shamrock::GetNextDealPile(int32_t index) {
  int32_t next = index >= kLastFan ? 0 : index + 1;
  SolHand* shortFan = GetPile(kShortFan);
  // In the first round 12 leads to 13; later, with the single card in place, 12 leads to 14. The
  // rounds deal 18, 17 and 17 cards, 52 in all.
  if (next == kShortFan && shortFan != nullptr && shortFan->Size() > 0) next = kShortFan + 1;
  return next;
}

void Shamrock::AfterDeal() { StartClock(); }

int32_t Shamrock::FoundationBaseRank() const {
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) {
    if (GetPile(f)->baseRank > 0) return GetPile(f)->baseRank;
  }
  return 0;
}

void Shamrock::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kBaseRankByte] = static_cast<uint8_t>(FoundationBaseRank());
}

void Shamrock::ReadSaveRecord() {
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  int32_t base = record[kBaseRankByte];
  if (base > kKing) {
    DebugPrint("Solitaire %d: saved base rank %d out of range, foundations take any rank\n",
               gameNumber, base);
    base = 0;
  }
  // Set after the base class has read the record, so the saved rank stands over any that was set
  // on the way. A 0 leaves the rank open.
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) GetPile(f)->baseRank = base;
  SetFoundationRules();
}

// --- The end test ----------------------------------------------------------------

bool Shamrock::CanGoHome(SolCard* card) const {
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top != nullptr) {
      if (home->FitsBuildingRule(top, card)) return true;
    } else if (acesStart) {
      if (card->GetRank() == 1) return true;
    } else if (home->baseRank == 0 || home->baseRank == card->GetRank()) {
      return true;
    }
  }
  return false;
}

bool Shamrock::CanGoOnFan(SolCard* card, int32_t fromFan) const {
  for (int32_t t = 0; t < kFans; ++t) {
    SolHand* fan = GetPile(t);
    // Emptied fans stay empty and full ones take nothing. Right after the deal only fan 13, with
    // its one card, has room.
    if (t == fromFan || fan->Size() == 0 || fan->Size() >= kFanCards) continue;
    if (fan->FitsBuildingRule(fan->GetTopCard(), card)) return true;
  }
  return false;
}

int32_t Shamrock::HasLegalMove() {
  for (int32_t s = 0; s < kFans && s < GetPileCount(); ++s) {
    SolCard* top = GetPile(s)->GetTopCard();
    if (top == nullptr) continue;
    if (CanGoHome(top) || CanGoOnFan(top, s)) return 1;
  }
  return 0;
}

// --- Undo and settings -----------------------------------------------------------

void Shamrock::UndoMove() {
  SolTable::UndoMove();
  // A single card left on any foundation keeps the rank for all four. With none left it goes back
  // to 0, or the next start would be tied to a card that was taken back.
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) {
    if (GetPile(f)->Size() > 0) return;
  }
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) GetPile(f)->baseRank = 0;
}

void Shamrock::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  // The option moves no card, so the dealt game goes on under the new rule without a restart.
  SetFoundationRules();
}

int32_t Shamrock::IsWon() { return IsWonOneDeck(); }
