/*
 * Plays a patience on fourteen piles, where a card's rank minus one is the index of the pile that
 * takes it: 0-11 are the hours and 12 the Kings' column, while 13 is the middle. ClockHand decides
 * what a pile takes and what happens when a card enters or leaves it; Clock steers the deal, the
 * end test and the marks. A card gone home is known only by its own state, placed but in no pile,
 * and the marks are counted from that. CheckGameOver brings cards into that state, so the marks
 * are redrawn there as well as after a deal or a restore.
 */
#include "solitaire/games/Clock.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;

struct Spot {
  int32_t x, y;
};
// One o'clock to twelve o'clock.
constexpr Spot kHourSpots[Clock::kHours] = {{366, 26},  {432, 79},  {463, 172}, {432, 265},
                                            {366, 318}, {293, 335}, {220, 318}, {154, 265},
                                            {123, 172}, {154, 79},  {220, 26},  {293, 9}};

// The middle of each hour's number on the clock face (one o'clock first),
// where the hour's mark is centred.
constexpr Spot kHourNumbers[Clock::kHours] = {{372, 120}, {410, 158}, {424, 210}, {410, 262},
                                              {372, 300}, {320, 314}, {268, 300}, {230, 262},
                                              {216, 210}, {230, 158}, {268, 120}, {320, 106}};

// The piles' own accept test decides; the building and empty rules are
// not used.
PileRow HourRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kTableau;
  row.x = kHourSpots[index].x;
  row.y = kHourSpots[index].y;
  row.fan = -1;
  row.spread = 1;
  row.capacity = 13;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.dealtDown = Clock::kDealtPerHour;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

PileRow KingsRow() {
  PileRow row;
  row.kind = SolHand::kWaste;
  row.x = 37;
  row.y = 155;
  row.fan = 0;
  row.spread = 1;
  row.capacity = 4;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveNever;
  row.outline = 1;
  return row;
}

PileRow MiddleRow() {
  PileRow row;
  row.kind = SolHand::kStockFed;
  row.x = 333;
  row.y = 172;
  row.fan = -1;
  row.spread = 1;
  row.capacity = 1;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.dealtUp = 1;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

// The hour of a rank: the pile that takes it (Kings: their column).
int32_t PileOfRank(int32_t rank) { return rank - 1; }

}  // namespace

// --- ClockHand -----------------------------------------------------------------------

void ClockHand::Layout(int32_t index) {
  // The last branch takes whatever is left as the middle, and HourRow indexes its table directly,
  // so an index outside 0-13 has to stop here.
  if (index < 0 || index >= Clock::kPiles) return;
  if (index < Clock::kHours) {
    ApplyPileRow(*this, index, HourRow(index));
  } else if (index == Clock::kKings) {
    ApplyPileRow(*this, index, KingsRow());
  } else {
    ApplyPileRow(*this, index, MiddleRow());
  }
}

// One comparison serves the hours and the Kings' column: an Ace gives 0, a Queen 11 and a King 12,
// which is kKings.
bool ClockHand::CanAccept(SolCard* card) {
  // A card never goes onto the pile it lies on.
  if (card == nullptr || number == Clock::kMiddle || card->GetPile() == this) return false;
  return PileOfRank(card->GetRank()) == number;
}

// The order matters for a King: it leaves the middle first, so that the one-card pile is free when
// the stock deals, and it joins the column last. While the table is being dealt only the plain add
// happens.
void ClockHand::AddCard(SolCard* card) {
  SolTable* game = gSolTable;
  if (card != nullptr && number == Clock::kKings && game != nullptr && !game->dealing) {
    SolHand* middle = game->GetPile(Clock::kMiddle);
    // For a King coming from an hour pile this does nothing, because RemoveCard returns when the
    // card is not in the pile.
    if (middle != nullptr) middle->RemoveCard(card);
    // With three stock cards, Kings one to three each bring a card; at the fourth the count is 0
    // and nothing is dealt.
    if (game->stock != nullptr && game->stock->GetCount() > 0) game->stock->Deal();
  }
  SolHand::AddCard(card);
}

// A card leaving its own hour, or any card during an undo, takes the framework's removal. Any
// other card is taken out by hand, so that the next card can be left face down.
void ClockHand::RemoveCard(SolCard* card) {
  if (card == nullptr || IndexOf(card) < 0) return;
  const bool undoingNow = gSolTable != nullptr && gSolTable->undoing;
  // A five (rank 5) leaving pile 4 passes this test; a five leaving pile 7 goes on to the steps
  // below.
  if (undoingNow || PileOfRank(card->GetRank()) == number) {
    SolHand::RemoveCard(card);
    return;
  }
  TakeOut(card);
  // The link is cleared only while it still names this pile, so a new pile already set on the card
  // is kept.
  if (card->GetPile() == this) card->SetPile(nullptr);
  card->DeleteCarried();
  SolCard* top = GetTopCard();
  if (top != nullptr && number != Clock::kMiddle) top->ShowBack();
  UpdateStackImage(-1);
}

int32_t ClockHand::PicturePriority() const { return Clock::kBoardPriority + 1; }

// --- Clock ---------------------------------------------------------------------------

Clock::Clock() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

Clock::~Clock() {
  // The loop variable is a reference to the array's pointer, so DeleteOwned works on the member
  // itself and not on a copy.
  for (kivView*& mark : hourMarks) {
    if (mark != nullptr) mark->Hide();
    DeleteOwned(mark);
  }
  if (boardView != nullptr) boardView->Hide();
  DeleteOwned(boardView);
}

void Clock::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Clock::BuildPiles() { BuildOwnPiles<ClockHand>(kPiles); }

// The views are made once and kept: a later set-up finds the pointers filled and only shows them
// again.
void Clock::AfterSetUp() {
  if (boardView == nullptr) {
    MakeOwned(boardView);
    boardView->SetView(kBoardView);
    boardView->SetPriority(kBoardPriority);
    boardView->SetPosition(kBoardX, kBoardY);
    boardView->Init();
  }
  boardView->Show();
  for (int32_t h = 0; h < kHours; ++h) {
    kivView*& mark = hourMarks[static_cast<size_t>(h)];
    if (mark == nullptr) {
      MakeOwned(mark);
      mark->SetView(kBoardView);
      mark->SetLoop(kHourMarkLoop);
      mark->SetPriority(kHourMarkPriority);
      mark->SetPosition(kHourNumbers[h].x, kHourNumbers[h].y);
      mark->Init();
    }
    mark->Show();
  }
  ShowHourMarks();
}

// Null for an hour outside 0-11, and also before AfterSetUp has made the marks.
kivView* Clock::GetHourMark(int32_t hour) const {
  return hour >= 0 && hour < kHours ? hourMarks[static_cast<size_t>(hour)] : nullptr;
}

// Walks the whole deck, since cards gone home are in no pile that could be asked. CardsHomeAt(4)
// counts the fives taken off. The King test matters only for hour 12, which gives 0; a null deck
// gives 0 too.
int32_t Clock::CardsHomeAt(int32_t hour) const {
  int32_t home = 0;
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    // A card taken off at its hour was placed and belongs to no pile; the
    // stock's cards were never placed.
    if (card != nullptr && PileOfRank(card->GetRank()) == hour && card->GetRank() != kKing &&
        card->GetPlaced() && card->GetPile() == nullptr)
      ++home;
  }
  return home;
}

void Clock::ShowHourMarks() {
  for (int32_t h = 0; h < kHours; ++h)
    if (kivView* mark = hourMarks[static_cast<size_t>(h)]) mark->SetCel(CardsHomeAt(h));
}

// The stock deals onto this pile, which is why AddCard empties the middle before it calls Deal.
SolHand* Clock::GetWastePile() { return GetPile(kMiddle); }

int32_t Clock::IsDealDone(SolHand* pile) { return pile != nullptr && pile->GetNumber() == kMiddle; }

// Hours 0-10 pass on to the next hour. Hour 11 gets the last card of each round, so its size tells
// how many rounds are complete: below four the deal returns to hour 0, at four it goes to the
// middle. That lays out 12 x 4 + 1 = 49 cards and leaves three for the stock.
int32_t Clock::GetNextDealPile(int32_t index) {
  if (index < kHours - 1) return index + 1;
  SolHand* twelve = GetPile(kHours - 1);
  return twelve != nullptr && twelve->Size() < kDealtPerHour ? 0 : kMiddle;
}

void Clock::AfterDeal() {
  ShowStockAndStartClock();
  ShowHourMarks();
}

int32_t Clock::FindTableauFor(SolCard* card) {
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    const int32_t kind = pile->GetKind();
    // The kind test leaves out the middle. CanAccept refuses the pile a card lies on, so a card
    // already at its own hour finds nothing and gets -1, the case AutoMove handles by itself.
    if ((kind == SolHand::kTableau || kind == SolHand::kWaste) && pile->CanAccept(card)) return i;
  }
  return -1;
}

void Clock::AutoMove(SolCard* card, int32_t x, int32_t y) {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  // A King in its column also lies on the pile of its rank, but pile 12 is no hour, so it is left
  // to the framework.
  if (pile != nullptr && !cardInMotion && pile->GetNumber() < kHours &&
      PileOfRank(card->GetRank()) == pile->GetNumber()) {
    SetScriptState(SolScriptState::kIdle);
    return;
  }
  Solitaire_Game::AutoMove(card, x, y);
}

// Takes off at most one card per call; another card lying at its hour waits for the next call. The
// framework's test runs afterwards and so sees the raised foundationCount.
void Clock::CheckGameOver() {
  for (int32_t h = 0; h < kHours && h < GetPileCount(); ++h) {
    SolHand* pile = GetPile(h);
    SolCard* top = pile->GetTopCard();
    if (top == nullptr || !top->IsFaceUp() || PileOfRank(top->GetRank()) != h) continue;
    // The history entry is made while the card still lies in its pile.
    top->PushHistory();
    pile->RemoveCard(top);
    top->Hide();
    // Having no pile is what makes CardsHomeAt count the card, so this must come before the marks
    // are redrawn.
    top->SetPile(nullptr);
    ++foundationCount;
    ShowHourMarks();
    break;
  }
  Solitaire_Game::CheckGameOver();
}

// The record is checked first, because the faces below are read straight from its bytes, one per
// deck card. If the check fails, nothing is restored here.
void Clock::ReadSaveRecord() {
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  const uint8_t* common = record.data() + kGameNumberByte;
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card == nullptr) continue;
    // Cards gone home are hidden, and turning a card may show it, so the state is noted first and
    // put back after the turn.
    const bool shown = card->IsShown();
    if (common[SolSaveRecord::kFaceUpAt + static_cast<size_t>(i)] != 0) {
      card->ShowFace();
    } else {
      card->ShowBack();
    }
    if (!shown) card->Hide();
  }
  ShowHourMarks();
}

// Only the fourth King ends the play: with three in the column this gives 1, with four 0.
int32_t Clock::HasLegalMove() {
  SolHand* kings = GetPile(kKings);
  return kings != nullptr && kings->Size() < 4 ? 1 : 0;
}

// Twelve hours of four cards make the 48; the Kings are not part of it.
int32_t Clock::IsWon() { return foundationCount == kCardsToWin ? 1 : 0; }
