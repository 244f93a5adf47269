/*
 * Runs a timed pair-and-sequence card game on a grid whose cover links decide which cards are
 * free. Each click arrives in EndDrag, which keeps one chosen card between clicks, asks Match
 * about the second and takes both away on a match. The pair and sequence counts feed the digits,
 * the round score and the save record, and ReadOptions sets them back to zero. CheckGameOver ends
 * the round once the grid is empty, whatever the waste and stock still hold.
 */
#include "solitaire/games/TakeTwo.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivProp.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

// Pick 2 asks for the third round as well: a total reached in the first
// or second round is no win while the game goes on.
constexpr ArcadeRules kRules = {3, 80000, 100, 120000};

// The brick grid: rows of 6, 5, 6, 5, 6 and 5 spots, 30 px apart; a card
// is covered by the cards diagonally below it (left: 30 px left and down,
// right: 30 px right and down).
constexpr GridSpot Spot(int32_t s) {
  // First spot of each row, with 33 closing the last one, so s must stay within 0 to 32. Spot 7 is
  // in row 1 with i = 1: x = 173 + 60 = 233, y = 91 + 30 = 121, covered by spots 12 and 13.
  const int32_t rows[] = {0, 6, 11, 17, 22, 28, 33};
  int32_t row = 0;
  while (s >= rows[row + 1]) ++row;
  const bool six = row % 2 == 0;
  const int32_t i = s - rows[row];
  const int32_t x = (six ? 143 : 173) + 60 * i;
  const int32_t y = 91 + 30 * row;
  if (row == 5) return {x, y, -1, -1};
  const int32_t width = six ? 6 : 5;
  // The outer cards of a six-card row have just one card below them: spot 0 has only 6, spot 5
  // only 10.
  const int32_t left = six && i == 0 ? -1 : s + 5;
  const int32_t right = six && i == width - 1 ? -1 : s + 6;
  return {x, y, left, right};
}

constexpr GridSpot kGridSpots[TakeTwo::kSpots] = {
    Spot(0),  Spot(1),  Spot(2),  Spot(3),  Spot(4),  Spot(5),  Spot(6),  Spot(7),  Spot(8),
    Spot(9),  Spot(10), Spot(11), Spot(12), Spot(13), Spot(14), Spot(15), Spot(16), Spot(17),
    Spot(18), Spot(19), Spot(20), Spot(21), Spot(22), Spot(23), Spot(24), Spot(25), Spot(26),
    Spot(27), Spot(28), Spot(29), Spot(30), Spot(31), Spot(32),
};
constexpr GridTable kTable = {kGridSpots, TakeTwo::kSpots, 341, 2, 0, true};
constexpr int32_t kSequenceOnesX = 352, kSequenceTensX = 338;
constexpr int32_t kPairOnesX = 465, kPairTensX = 451, kDigitY = 32;

// Brings an Ace held as kHighAce down to 1, so that it pairs with an Ace of rank 1.
int32_t PlainRank(const SolCard* card) {
  return card->GetRank() == PavixCard::kHighAce ? 1 : card->GetRank();
}

}  // namespace

TakeTwo::TakeTwo() : GridGame(kNumber, kRecordSize, kCommonAt, kRules, kTable) {}

TakeTwo::~TakeTwo() {
  if (selectionMarker != nullptr) selectionMarker->Hide();
  DeleteOwned(selectionMarker);
}

void TakeTwo::ReadOptions() {
  StartRound(kStockCards);
  pairsMade = 0;
  sequencesMade = 0;
}

void TakeTwo::BuildPiles() { BuildOwnPiles<TakeTwoHand>(kPiles); }

void TakeTwo::AfterSetUp() {
  selectedCard = nullptr;
  if (selectionMarker == nullptr) {
    MakeOwned(selectionMarker);
    if (selectionMarker != nullptr) {
      selectionMarker->SetView(kMarkerView);
      selectionMarker->Init();
      selectionMarker->SetPriority(kMarkerPriority);
    }
  }
  if (selectionMarker != nullptr) selectionMarker->Hide();
  ShowBoard(kBoardView);
  if (sequenceOnes == nullptr) sequenceOnes = MakeDigit(kSequenceOnesX, kDigitY);
  if (sequenceTens == nullptr) sequenceTens = MakeDigit(kSequenceTensX, kDigitY);
  if (pairOnes == nullptr) pairOnes = MakeDigit(kPairOnesX, kDigitY);
  if (pairTens == nullptr) pairTens = MakeDigit(kPairTensX, kDigitY);
  ShowCounters();
}

void TakeTwo::ClearSelection() {
  selectedCard = nullptr;
  if (selectionMarker != nullptr) selectionMarker->Hide();
}

void TakeTwo::Select(SolCard* card) {
  selectedCard = card;
  if (selectionMarker == nullptr) return;
  selectionMarker->SetPosition(card->GetX(), card->GetY());
  selectionMarker->Show();
}

// A hit changes the counts, so it is asked once per click. A card would pair with itself, which is
// why EndDrag tests for the chosen card first.
bool TakeTwo::Match(const SolCard* a, const SolCard* b) {
  if (PlainRank(a) == PlainRank(b)) {
    ++pairsMade;
    PlaySound(kPairSound);
    return true;
  }
  if (RanksApart(a, b, true)) {
    ++sequencesMade;
    PlaySound(kSequenceSound);
    return true;
  }
  return false;
}

void TakeTwo::EndDrag(SolCard* card) {
  if (card != nullptr) card->SetDragging(0);
  const bool playable =
      card != nullptr && (IsGridCard(card) || card->GetPile() == GetPile(kWaste));
  // The order matters: playable is false for a null card, so IsCovered is not reached with one.
  if (RoundEnded() || !playable || IsCovered(card)) return;
  PlayStarted();
  if (selectedCard == nullptr) {
    Select(card);
  } else if (selectedCard == card) {
    ClearSelection();
  } else if (Match(selectedCard, card)) {
    SolCard* first = selectedCard;
    // Cleared before the cards leave, so selectedCard does not go on pointing at a removed card.
    ClearSelection();
    UnlinkFrom(first);
    UnlinkFrom(card);
    for (SolCard* gone : {first, card}) {
      if (SolHand* pile = gone->GetPile()) pile->RemoveCard(gone);
      gone->Hide();
    }
  } else {
    Select(card);
  }
  // Taking the waste card leaves the waste empty, so the stock turns the next one at once while it
  // has any.
  if (PileSize(kWaste) == 0 && stock != nullptr && stock->GetCount() > 0) {
    stock->Deal();
    stock->UpdateImage();
  }
  ShowTotal();
  ShowCounters();
  CheckGameOver();
}

void TakeTwo::ShowCounters() {
  ShowNumber(sequenceOnes, sequenceTens, sequencesMade);
  ShowNumber(pairOnes, pairTens, pairsMade);
}

void TakeTwo::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  ShowTotal();
  ShowCounters();
  if (!RoundEnded() && PileSize(kGrid) == 0) {
    PlaySound(kClearedSound);
    EndRound();
  }
}

int32_t TakeTwo::GetRoundScore() {
  // Four pairs and three sequences give 500 * (24 + 3) = 13500, and 23500 with the grid empty.
  return 500 * (6 * pairsMade + sequencesMade) + (PileSize(kGrid) == 0 ? 10000 : 0);
}

// --- The save record -------------------------------------------------------------------

void TakeTwo::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  WriteCoverLinks(kLinksAt);
  SetRecordI32(kSecondsAt, secondsLeft);
  SetRecordI32(kRoundAt, round);
  SetRecordI32(kPairsAt, pairsMade);
  SetRecordI32(kSequencesAt, sequencesMade);
  SetRecordI32(kTotalAt, totalScore);
}

bool TakeTwo::OwnValuesValid(const uint8_t* bytes, size_t size) {
  auto at = [bytes, size](size_t offset) { return ReadI32(bytes, size, offset); };
  if (size != kRecordSize || !GridGame::OwnValuesValid(bytes, size)) return false;
  // The deal uses 33 + 1 + 18 = 52 cards and each match takes two, so neither count can pass 26.
  return RoundValuesValid(at(kSecondsAt), at(kRoundAt)) && at(kPairsAt) >= 0 &&
         at(kPairsAt) <= 26 && at(kSequencesAt) >= 0 && at(kSequencesAt) <= 26 &&
         at(kTotalAt) >= 0;
}

void TakeTwo::ReadOwnValues() {
  pairsMade = RecordI32(kPairsAt);
  sequencesMade = RecordI32(kSequencesAt);
  RestoreRound(RecordI32(kSecondsAt), RecordI32(kRoundAt), RecordI32(kTotalAt));
  ShowCounters();
}
