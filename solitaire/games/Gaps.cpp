/*
 * Runs a patience played by clicks, in which the Aces serve as gaps and a move swaps a card with a
 * gap. The first click selects a card and a click on a gap then tries the move; selected and the
 * marker hold that state between clicks. EndDrag records both cards in their histories before
 * Exchange swaps them, and UndoMove finds the pair by move number and swaps it back. Redeal keeps
 * the ordered start of each row, deals the rest again and clears the histories.
 */
#include "solitaire/games/Gaps.h"

#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolPiles110.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

constexpr int32_t kReDealPriority = 1;
constexpr int32_t kLastRow = Gaps::kRows - 1;
constexpr int32_t kLastIndex = 51;

bool IsGap(const SolCard* card) { return card != nullptr && card->GetRank() == 1; }

// The cards of a row in order, taken out of the row's list.
std::vector<SolCard*> RowCards(SolHand& row) {
  // Copies the pointers only; the row keeps its cards until SetRowCards empties it.
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < row.Size(); ++i) cards.push_back(row.CardAt(i));
  return cards;
}

void SetRowCards(SolHand& row, const std::vector<SolCard*>& cards) {
  // The row is emptied before the list is read, so the list must be complete: a card missing from
  // it is lost to the row.
  row.RemoveAll();
  for (SolCard* card : cards) row.AddToEnd(card);
}

}  // namespace

Gaps::Gaps() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

Gaps::~Gaps() {
  if (marker != nullptr) marker->Hide();
  if (redealButton != nullptr) redealButton->Hide();
  DeleteOwned(marker);
  DeleteOwned(redealButton);
}

void Gaps::ReadOptions() {
  onlyHigherThanLeft = OptionBit(0);
  twoRedeals = OptionBit(1);
}

void Gaps::BuildPiles() { BuildTablePiles(0); }

void Gaps::AfterSetUp() {
  selected = nullptr;
  redealCount = 0;
  // The marker and the button are made on the first call and reused later; the selection and the
  // redeal count are reset each time.
  if (marker == nullptr) {
    MakeOwned(marker);
    marker->SetView(kMarkerView);
    marker->SetPriority(kMarkerPriority);
    marker->Init();
  }
  marker->Hide();
  if (redealButton == nullptr) {
    MakeOwned(redealButton);
    redealButton->SetButtonView(kReDealView);
    redealButton->SetPosition(kReDealX, kReDealY);
    redealButton->SetPriority(kReDealPriority);
    redealButton->InitWithSize(0, 0);
  }
  ShowReDealButton(twoRedeals);
}

void Gaps::ShowReDealButton(bool shown) {
  if (redealButton == nullptr) return;
  if (shown) {
    redealButton->Enable();
    redealButton->Show();
  } else {
    redealButton->Disable();
    redealButton->Hide();
  }
}

void Gaps::BeforeDeal() {
  if (deck == nullptr) return;
  // The deal moves on a row after each card, so putting the Twos first starts each row with one.
  // They then stay put, as CanMoveInto refuses a Two.
  PileGame::MoveToDealFirst(*deck, PileGame::CardsOfRank(*deck, 2));
  ShowGapFaces();
}

void Gaps::ShowGapFaces() {
  // The deck must exist; both callers test it. A loaded game needs this again, as it does not pass
  // through BeforeDeal.
  for (SolCard* ace : PileGame::CardsOfRank(*deck, 1)) {
    ace->SetFaceView(kGapView);
    if (ace->IsFaceUp()) ace->ShowFace();
    ace->SetCel(0);
  }
}

int32_t Gaps::IsDealDone(SolHand* pile) {
  // Rows are filled in turn, so the last row is the last to become full.
  return pile != nullptr && pile->GetNumber() == kLastRow && pile->Size() == kRowCards;
}

int32_t Gaps::GetNextDealPile(int32_t index) { return index < kLastRow ? index + 1 : 0; }

void Gaps::AfterDeal() { StartClock(); }

void Gaps::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  Solitaire_Game::ReadSaveRecord();
  // The selection belongs to the position before loading and must not carry over.
  ClearSelection();
  if (deck != nullptr) ShowGapFaces();
}

// Redeal sets the move counter back to 0, so its own count is what marks the game as played;
// otherwise RefreshPiles would read the options again in mid-game.
int32_t Gaps::IsUnplayed() { return redealCount == 0 ? Solitaire_Game::IsUnplayed() : 0; }

// --- Clicks ---------------------------------------------------------------------

int32_t Gaps::BeginDrag(SolCard* card, int32_t, int32_t) {
  if (card == nullptr || card->GetPile() == nullptr) return 0;
  // The card stays in its row here; EndDrag does the work of the click.
  card->SetDragging(1);
  return 1;
}

void Gaps::Select(SolCard* card) {
  selected = card;
  if (marker == nullptr) return;
  marker->SetPriority(card->GetPriority() + 1);
  marker->SetPosition(card->GetX(), card->GetY());
  marker->Show();
}

void Gaps::ClearSelection() {
  selected = nullptr;
  if (marker != nullptr) marker->Hide();
}

void Gaps::EndDrag(SolCard* card) {
  if (card == nullptr || gameOver || card->GetPile() == nullptr) return;
  if (selected == nullptr) {
    // A gap cannot be selected, so clicking one first does nothing.
    if (!IsGap(card)) Select(card);
    return;
  }
  if (card == selected) {
    ClearSelection();
    return;
  }
  if (!IsGap(card)) {
    Select(card);
    return;
  }
  // A refused move keeps the selection, so another gap can be tried.
  if (!CanMoveInto(selected, card)) return;
  SolCard* moving = selected;
  batchMove = 1;
  // Both entries must be made before the counter advances and carry the same number: at counter 5
  // they belong to move 5, the counter becomes 6, and UndoMove looks for 6 - 1.
  moving->PushHistory();
  card->PushHistory();
  batchMove = 0;
  AdvanceMoveCounter();
  EnableMenuItem(kUndoCommand, 1);
  Exchange(moving, card);
  ClearSelection();
  if (!HasLegalMove() || IsWon()) SetScriptState(SolScriptState::kIdle);
}

bool Gaps::CanMoveInto(SolCard* card, SolCard* gap) {
  // Refusing Twos also settles a gap whose left neighbour is another gap, since only a Two would
  // follow an Ace.
  if (card == nullptr || !IsGap(gap) || card->GetRank() == 2 || IsGap(card)) return false;
  SolHand* row = gap->GetPile();
  if (row == nullptr) return false;
  const int32_t p = row->IndexOf(gap);
  // A gap at either end of a row has a neighbour on one side only.
  SolCard* left = p > 0 ? row->CardAt(p - 1) : nullptr;
  SolCard* right = p < kRowCards - 1 ? row->CardAt(p + 1) : nullptr;
  // Right of the 6 of Hearts only the 7 of Hearts fits. Without the option, the 8 of Hearts also
  // fits left of the 9 of Hearts.
  if (left != nullptr && IsSameSuit(left, card) && card->GetRank() == left->GetRank() + 1)
    return true;
  if (onlyHigherThanLeft) return false;
  return right != nullptr && IsSameSuit(right, card) && card->GetRank() == right->GetRank() - 1;
}

void Gaps::Exchange(SolCard* a, SolCard* b) {
  SolHand* rowA = a->GetPile();
  SolHand* rowB = b->GetPile();
  if (rowA == nullptr || rowB == nullptr) return;
  std::vector<SolCard*> cardsA = RowCards(*rowA);
  std::vector<SolCard*> cardsB = rowA == rowB ? cardsA : RowCards(*rowB);
  const int32_t ia = rowA->IndexOf(a), ib = rowB->IndexOf(b);
  // All checks are done before the first change, so a failed swap leaves both rows whole.
  if (ia < 0 || ib < 0) return;
  // Within one row both places are changed in a single list; writing back two copies would undo
  // half of the swap.
  if (rowA == rowB) {
    cardsA[static_cast<size_t>(ia)] = b;
    cardsA[static_cast<size_t>(ib)] = a;
    SetRowCards(*rowA, cardsA);
  } else {
    cardsA[static_cast<size_t>(ia)] = b;
    cardsB[static_cast<size_t>(ib)] = a;
    SetRowCards(*rowA, cardsA);
    SetRowCards(*rowB, cardsB);
  }
  a->SetPile(rowB);
  b->SetPile(rowA);
  // The values of a are kept first, because the next calls overwrite them before b can take them.
  const int32_t ax = a->GetX(), ay = a->GetY(), aOwner = a->GetOwner(),
                aPriority = a->GetPriority();
  a->SetPosition(b->GetX(), b->GetY());
  a->SetOwner(b->GetOwner());
  a->SetPriority(b->GetPriority());
  b->SetPosition(ax, ay);
  b->SetOwner(aOwner);
  b->SetPriority(aPriority);
}

void Gaps::UndoMove() {
  if (deck == nullptr || deck->moveCounter <= 0) return;
  undoing = 1;
  ClearSelection();
  // The newest move has the number just below the counter, and its two cards are the ones whose
  // latest entry carries it.
  const int32_t move = deck->moveCounter - 1;
  std::vector<SolCard*> pair;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card != nullptr && card->History().HasEntry() && card->History().Newest().move == move)
      pair.push_back(card);
  }
  // Swapping is its own reverse, so the order of the pair does not matter. The counter goes down
  // even if no pair was found.
  if (pair.size() == 2) {
    Exchange(pair[0], pair[1]);
    pair[0]->History().Pop();
    pair[1]->History().Pop();
  }
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableMenuItem(kUndoCommand, 0);
  }
  undoing = 0;
}

// --- The end, the score and the redeal ------------------------------------------------

int32_t Gaps::OrderedFromLeft(int32_t row) const {
  SolHand* pile = GetPile(row);
  SolCard* first = pile != nullptr ? pile->CardAt(0) : nullptr;
  if (first == nullptr || first->GetRank() != 2) return 0;
  int32_t n = 1;
  // Place n must hold rank n + 2: a Three at 1, a Four at 2. The run ends at the King, so a row
  // gives at most 12, and a gap breaks it.
  while (n < pile->Size() && IsSameSuit(first, pile->CardAt(n)) &&
         pile->CardAt(n)->GetRank() == n + 2)
    ++n;
  return n;
}

int32_t Gaps::HasLegalMove() {
  // A redeal still to be had counts as a move, even if no gap can be filled.
  if (twoRedeals && redealCount < kRedeals) return 1;
  for (int32_t g = 0; g < kRows; ++g) {
    for (int32_t p = 0; GetPile(g) != nullptr && p < GetPile(g)->Size(); ++p) {
      SolCard* gap = GetPile(g)->CardAt(p);
      if (!IsGap(gap)) continue;
      for (int32_t i = 0; i < deck->Size(); ++i) {
        if (CanMoveInto(deck->SolCardAt(i), gap)) return 1;
      }
    }
  }
  return 0;
}

int32_t Gaps::IsWon() {
  for (int32_t r = 0; r < kRows; ++r) {
    // A finished row has one place left over for its gap, hence one less than the row's length.
    if (OrderedFromLeft(r) < kRowCards - 1) return 0;
  }
  return 1;
}

int32_t Gaps::GetScore() {
  int32_t score = 0;
  for (int32_t r = 0; r < kRows; ++r) score += OrderedFromLeft(r);
  return score;
}

void Gaps::RefreshPiles() {
  RedrawPiles();
  // Changed options take effect only before play starts; no new deal is made, and the button
  // follows the new setting.
  if (!IsUnplayed()) return;
  ReadOptions();
  ShowReDealButton(twoRedeals);
}

void Gaps::FillRow(int32_t row, int32_t kept) {
  SolHand& pile = *GetPile(row);
  // The row must already be down to its kept cards. With three kept, the first new card goes three
  // steps right of the row's home.
  pile.SetNext(pile.homeX + GapsHand::kSpotStep * kept, pile.homeY);
  while (pile.Size() < kRowCards) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (card == nullptr) return;
    pile.AddCard(card);
    card->SetPosition(pile.GetNextX(), pile.GetNextY());
    card->ShowFace();
    pile.StepForward();
  }
}

void Gaps::Redeal() {
  if (deck == nullptr || GetPileCount() < kRows || !twoRedeals || redealCount >= kRedeals) return;
  ClearSelection();
  dealing = 1;
  deck->Shuffle();
  deck->SetNextCard(kLastIndex);
  PlaySound(solfw::kSoundDeal);
  std::array<int32_t, kRows> kept{};
  for (int32_t r = 0; r < kRows; ++r) {
    SolHand& row = *GetPile(r);
    // The length is stored now, as the refill runs in a later loop.
    kept[static_cast<size_t>(r)] = OrderedFromLeft(r);
    // Dealing starts at the last index, 51, so the kept cards are moved to the front, away from
    // it. With 8 kept, the other 44 fill the rows.
    for (int32_t i = kept[static_cast<size_t>(r)] - 1; i >= 0; --i) {
      deck->Remove(row.CardAt(i));
      deck->AddToFront(row.CardAt(i));
    }
    // Running from the end keeps the remaining indexes valid while cards are removed.
    for (int32_t i = row.Size() - 1; i >= kept[static_cast<size_t>(r)]; --i) {
      SolCard* card = row.CardAt(i);
      card->Hide();
      row.RemoveCard(card);
      card->SetPlaced(0);
    }
  }
  // Refilling waits until all rows are cleared; otherwise a card still lying in a later row could
  // be dealt.
  for (int32_t r = 0; r < kRows; ++r) FillRow(r, kept[static_cast<size_t>(r)]);
  if (++redealCount >= kRedeals) ShowReDealButton(false);
  dealing = 0;
  // A redeal cannot be undone: the moves before it are forgotten.
  for (int32_t i = 0; i < deck->Size(); ++i) deck->SolCardAt(i)->History().Clear();
  // Move numbers start again at 0, so an old entry left in a history could match a new move and
  // spoil the pair UndoMove looks for.
  deck->moveCounter = 0;
  EnableMenuItem(kUndoCommand, 0);
  SetScriptState(SolScriptState::kIdle);
}
