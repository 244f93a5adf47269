/*
 * Runs a timed round in which free tower cards are clicked onto the waste, and keeps its runs,
 * peak markers and score. EndDrag carries a play through: it checks the card, marks a cleared
 * peak, unlinks and moves the card, turns up what it freed, then counts the play. The run lengths,
 * the stock clicks and the peaks left standing are the state from which GetRoundScore works out
 * the score afresh. The save methods store the same values at fixed offsets, and a loaded round
 * continues with a new run.
 */
#include "solitaire/games/Tritowers.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivProp.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

constexpr ArcadeRules kRules = {3, 50000, 100, 75000};

// The towers: card k (1-28) of the deal lies on spot k - 1; the spots of
// the two cards covering it (-1: none).
constexpr GridSpot kSpots[Tritowers::kTowerCards] = {
    {110, 120, 3, 4},    {290, 120, 5, 6},    {470, 120, 7, 8},                           // peaks
    {80, 150, 9, 10},    {140, 150, 10, 11},  {260, 150, 12, 13}, {320, 150, 13, 14},
    {440, 150, 15, 16},  {500, 150, 16, 17},                                              // row 2
    {50, 180, 18, 19},   {110, 180, 19, 20},  {170, 180, 20, 21}, {230, 180, 21, 22},
    {290, 180, 22, 23},  {350, 180, 23, 24},  {410, 180, 24, 25}, {470, 180, 25, 26},
    {530, 180, 26, 27},                                                                   // row 3
    {20, 210, -1, -1},   {80, 210, -1, -1},   {140, 210, -1, -1}, {200, 210, -1, -1},
    {260, 210, -1, -1},  {320, 210, -1, -1},  {380, 210, -1, -1}, {440, 210, -1, -1},
    {500, 210, -1, -1},  {560, 210, -1, -1},                                              // row 4
};
constexpr GridTable kTable = {kSpots, Tritowers::kTowerCards, 320, 52, 18, false};
// Indexed by the peak's spot, while the marker's cel follows the order of clearing.
constexpr int32_t kPeakMarkerX[Tritowers::kPeaks] = {0, 180, 360};
// Totals by number of peaks cleared, not points per peak: two cleared peaks give 15000 altogether.
constexpr int32_t kPeakPoints[Tritowers::kPeaks + 1] = {0, 5000, 15000, 30000};
constexpr int32_t kMarkerPriority = 2;
constexpr int32_t kRunOnesX = 435, kRunTensX = 421, kDigitY = 32;

}  // namespace

Tritowers::Tritowers() : GridGame(kNumber, kRecordSize, kCommonAt, kRules, kTable) {}

// The run digits are not deleted here, as ArcadeGame keeps them.
Tritowers::~Tritowers() {
  for (kivView*& marker : peakMarkers) {
    if (marker != nullptr) marker->Hide();
    DeleteOwned(marker);
  }
}

void Tritowers::ReadOptions() {
  StartRound(kStockCards);
  runLengths.fill(0);
  runActive = 0;
  dealClicks = 0;
}

void Tritowers::BuildPiles() { BuildOwnPiles<TritowerHand>(kPiles); }

// Markers and digits are made on the first setup and reused afterwards; each setup hides the
// markers and puts the run display back to 0.
void Tritowers::AfterSetUp() {
  ShowBoard(kBoardView);
  for (int32_t cel = 0; cel < kPeaks; ++cel) {
    kivView*& marker = peakMarkers[static_cast<size_t>(cel)];
    if (marker == nullptr) {
      MakeOwned(marker);
      if (marker == nullptr) continue;
      marker->SetView(kPeakView);
      marker->SetCel(cel);
      marker->SetPriority(kMarkerPriority);
      marker->Init();
    }
    marker->Hide();
  }
  if (runOnes == nullptr) runOnes = MakeDigit(kRunOnesX, kDigitY);
  if (runTens == nullptr) runTens = MakeDigit(kRunTensX, kDigitY);
  ShowNumber(runOnes, runTens, 0);
}

kivView* Tritowers::GetPeakMarker(int32_t cel) const {
  return cel >= 0 && cel < kPeaks ? peakMarkers[static_cast<size_t>(cel)] : nullptr;
}

// Spots 0 to 2 are the peaks, so the result is 0 to 3 and can index kPeakPoints directly.
int32_t Tritowers::PeaksCleared() const {
  int32_t cleared = 0;
  for (int32_t s = 0; s < kPeaks; ++s) cleared += CardOnSpot(s) == nullptr ? 1 : 0;
  return cleared;
}

int32_t Tritowers::RunLength(int32_t i) const {
  return i >= 0 && i < kRuns ? runLengths[static_cast<size_t>(i)] : 0;
}

// Runs fill the array from the front, so the current one is the last entry before the first zero:
// lengths 3, 2, 0 give index 1. The result is also 0 when no run exists yet, which CountPlay has
// to tell apart.
int32_t Tritowers::CurrentRun() const {
  for (int32_t i = 0; i < kRuns - 1; ++i) {
    if (runLengths[static_cast<size_t>(i)] > 0 && runLengths[static_cast<size_t>(i) + 1] == 0)
      return i;
  }
  return 0;
}

bool Tritowers::Fits(const SolCard* card) const {
  return RanksApart(card, TopOf(kWaste), true);
}

// Must run while the card is still on its spot, or it would count itself as cleared. If the right
// peak goes first, marker 0 appears at x 360 with sound 7009; if the left one follows, marker 1
// appears at x 0 with sound 7010.
void Tritowers::MarkPeak(SolCard* card) {
  const int32_t spot = SpotOf(card);
  if (spot < 0 || spot >= kPeaks) {
    PlaySound(kPlaySound);
    return;
  }
  const int32_t before = PeaksCleared();  // this card still lies there
  if (kivView* marker = GetPeakMarker(before)) {
    marker->SetPosition(kPeakMarkerX[spot], 0);
    marker->Show();
  }
  PlaySound(kPeakSound + before);
}

void Tritowers::TurnFreeCardsUp() {
  SolHand* towers = GetPile(kGrid);
  for (int32_t i = 0; towers != nullptr && i < towers->Size(); ++i) {
    SolCard* card = towers->CardAt(i);
    if (IsCovered(card)) {
      card->ShowBack();
    } else if (!card->IsFaceUp()) {
      card->ShowFace();
    }
  }
}

// With a run open, its entry grows. Otherwise a new entry starts at 1: the first one if it is
// still 0, else the one after the current run, so lengths 3, 0 become 3, 1.
void Tritowers::CountPlay() {
  const auto current = static_cast<size_t>(CurrentRun());
  if (runActive) {
    ++runLengths[current];
    return;
  }
  runActive = 1;
  if (runLengths[0] == 0) {
    runLengths[0] = 1;
  } else if (current + 1 < runLengths.size()) {
    runLengths[current + 1] = 1;
  }
}

void Tritowers::ShowRun() {
  // Shows 0 between runs, although the finished run's length stays in the array for the score.
  ShowNumber(runOnes, runTens, runActive ? RunLength(CurrentRun()) : 0);
}

void Tritowers::EndDrag(SolCard* card) {
  // Done before the checks, so that a refused card does not stay marked as dragged.
  if (card != nullptr) card->SetDragging(0);
  SolHand* waste = GetPile(kWaste);
  if (RoundEnded() || card == nullptr || waste == nullptr || waste->Size() == 0 ||
      !IsGridCard(card) || IsCovered(card))
    return;
  // A free card starts the clock even when it does not fit.
  PlayStarted();
  if (!Fits(card)) return;
  MarkPeak(card);
  // The links go before TurnFreeCardsUp, so that cards covered only by this one count as free
  // there.
  UnlinkFrom(card);
  GetPile(kGrid)->RemoveCard(card);
  TurnFreeCardsUp();
  waste->AddCard(card);
  CountPlay();
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  ShowTotal();
  ShowRun();
  if (PileSize(kGrid) == 0) EndRound();
}

void Tritowers::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  ShowTotal();
  ShowRun();
  // EndDrag may already have ended the round, so RoundEnded keeps it from being ended twice.
  if (!RoundEnded() && PileSize(kGrid) == 0) EndRound();
}

int32_t Tritowers::GetRoundScore() {
  int32_t score = 0;
  // This is 100 + 200 + ... + 100n in closed form: a run of 4 gives 50 * 4 * 5 = 1000. Runs of 4
  // and 2 with one peak and three stock clicks score 1000 + 300 + 5000 - 300 = 6000. Without
  // plays, the clicks make the score negative.
  for (int32_t n : runLengths) score += 50 * n * (n + 1);
  return score + kPeakPoints[PeaksCleared()] - 100 * dealClicks;
}

// --- The save record -------------------------------------------------------------------

void Tritowers::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  WriteCoverLinks(kLinksAt);
  SetRecordI32(kSecondsAt, secondsLeft);
  SetRecordI32(kRoundAt, round);
  // The 26 entries of four bytes fill offsets 312 to 415, right up to kTotalAt; a change to kRuns
  // would move every later offset.
  for (int32_t i = 0; i < kRuns; ++i) SetRecordI32(kRunsAt + 4 * i, RunLength(i));
  SetRecordI32(kTotalAt, totalScore);
  SetRecordI32(kClicksAt, dealClicks);
}

// The size is settled before any value is read. A run cannot be longer than the 28 tower cards,
// nor can there be more clicks than the 23 stock cards.
bool Tritowers::OwnValuesValid(const uint8_t* bytes, size_t size) {
  auto at = [bytes, size](size_t offset) { return ReadI32(bytes, size, offset); };
  if (size != kRecordSize || !GridGame::OwnValuesValid(bytes, size)) return false;
  for (int32_t i = 0; i < kRuns; ++i) {
    const int32_t n = at(kRunsAt + 4 * i);
    if (n < 0 || n > kTowerCards) return false;
  }
  return RoundValuesValid(at(kSecondsAt), at(kRoundAt)) && at(kTotalAt) >= 0 &&
         at(kClicksAt) >= 0 && at(kClicksAt) <= kStockCards;
}

void Tritowers::ReadOwnValues() {
  for (int32_t i = 0; i < kRuns; ++i) runLengths[static_cast<size_t>(i)] = RecordI32(kRunsAt + 4 * i);
  dealClicks = RecordI32(kClicksAt);
  runActive = 0;  // the next play opens a new run
  RestoreRound(RecordI32(kSecondsAt), RecordI32(kRoundAt), RecordI32(kTotalAt));
  // The peaks already cleared show their markers, in order from the left.
  int32_t cel = 0;
  // The record does not hold the order in which the peaks fell, so cels are handed out by
  // position: with the left and right peaks gone, marker 0 stands at x 0 and marker 1 at x 360.
  for (int32_t s = 0; s < kPeaks; ++s) {
    if (CardOnSpot(s) != nullptr) continue;
    if (kivView* marker = GetPeakMarker(cel++)) {
      marker->SetPosition(kPeakMarkerX[s], 0);
      marker->Show();
    }
  }
  ShowRun();
}
