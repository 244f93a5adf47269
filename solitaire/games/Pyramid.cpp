/*
 * Runs a pyramid game in which free cards are clicked in pairs of matching rank sum, or singly for
 * a King, and go to the foundation. EndDrag keeps the selection and calls ToFoundation, which
 * clears cover links, takes the cards off their piles and lets PyramidHand::AddCard record the
 * move. The cover links set by AfterDeal decide which pyramid cards are free and, with the
 * covered-cards option, which lie face down. UndoMove raises the undoing flag, which sends AddCard
 * down its restoring path, and the undoAgain callbacks join several recorded moves into one step.
 * Without a waste pile the stock-fed pile keeps all turned cards, and saving and restoring convert
 * between that pile and the record's waste bytes.
 */
#include "solitaire/games/Pyramid.h"

#include <vector>

#include "engine/DebugLog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kPyramidX = 251;
constexpr int32_t kPyramidY = 26;
// Row r of the pyramid: its first card 30 px further left, 30 px lower.
constexpr int32_t kRowTop = 31;
// Used for both the shift left and the drop per row; being half of kCardStep, it centres each card
// over the two that cover it.
constexpr int32_t kRowStep = 30;
constexpr int32_t kCardStep = 60;
constexpr int32_t kReserveX = 65;
constexpr int32_t kReserveStep = 62;
constexpr int32_t kReserveY = 310;
constexpr int32_t kPileX = 527;
constexpr int32_t kStockFedY = 11;
constexpr int32_t kWasteY = 101;
constexpr int32_t kFoundationX = 58;
constexpr int32_t kFoundationY = 54;
constexpr int32_t kWasteStep = 12;
constexpr int32_t kOtherStep = 15;
// The pyramid takes 28 of the 52 cards. That leaves 24 for the stock, or 17 when seven cards go to
// the reserves.
constexpr int32_t kStockSize = 17;
constexpr int32_t kNoReserveStockSize = 24;
constexpr int32_t kDeckCards = 52;

// Null when there is no table or it runs another game, so the pile methods test the result before
// using it.
Pyramid* CurrentPyramid() { return dynamic_cast<Pyramid*>(gSolTable); }

// The first index of row r.
int32_t RowStart(int32_t row) { return row * (row + 1) / 2; }

// One pile of the table: kind, home spot, fan, spread, capacity, cards
// dealt face up, and whether it has a thickness picture and an outline.
struct PileRow {
  int32_t kind, x, y, fan, spread, capacity, faceUp, stack, outline;
};

PileRow RowOf(int32_t index) {
  switch (index) {
    case Pyramid::kPyramid:
      return {SolHand::kTableau, kPyramidX, kPyramidY, 2, 1, 28, 28, 0, 0};
    case Pyramid::kStockFed:
      return {SolHand::kStockFed, kPileX, kStockFedY, 0, 0, 24, 0, 0, 1};
    // At most 24 cards are turned and the newest stays on the stock-fed pile, so 23 is the most
    // that can be pushed here.
    case Pyramid::kWaste:
      return {SolHand::kWaste, kPileX, kWasteY, 0, 1, 23, 0, 0, 1};
    case Pyramid::kFoundation:
      return {SolHand::kFoundation, kFoundationX, kFoundationY, 0, 0, 52, 0, 1, 1};
    default: {
      const int32_t x = kReserveX + kReserveStep * (index - Pyramid::kFirstReserve);
      return {SolHand::kReserve, x, kReserveY, 0, 1, 1, 1, 0, 0};
    }
  }
}

}  // namespace

// --- PyramidHand ---------------------------------------------------------------

void PyramidHand::PyramidSpot(int32_t index, int32_t& x, int32_t& y) {
  // The top card has its own spot at y 26; the row formula below would put it at 31.
  if (index <= 0) {
    x = kPyramidX;
    y = kPyramidY;
    return;
  }
  // Index 4: row 2 starts at 3 and row 3 at 6, so the row is 2 and k is 1, which gives x = 251 -
  // 60 + 60 = 251 and y = 31 + 60 = 91.
  int32_t row = 0;
  while (RowStart(row + 1) <= index) ++row;
  const int32_t k = index - RowStart(row);
  x = kPyramidX - kRowStep * row + kCardStep * k;
  y = kRowTop + kRowStep * row;
}

void PyramidHand::Layout(int32_t index) {
  if (index < 0 || index >= Pyramid::kPiles) return;
  const PileRow row = RowOf(index);
  SetNumber(index);
  SetKind(row.kind);
  SetOriginX(row.x);
  SetOriginY(row.y);
  SetFanDirection(row.fan);
  SetSpread(row.spread);
  capacity = row.capacity;
  buildRule = kBuildNone;
  emptyRule = kEmptyNone;
  leaveRule = kLeaveAnywhere;
  SetDealCounts(0, row.faceUp);
  // Layout runs only when the piles are made; a later change of the option reaches the picture
  // through ApplyWasteOption.
  const bool stack = row.stack != 0 || (index == Pyramid::kStockFed && gSolTable != nullptr &&
                                        gSolTable->GetOption(3) != 0);
  FinishLayout(stack ? 1 : 0, row.outline);
}

void PyramidHand::UseStackPicture(bool on) {
  if (on) {
    // Repeated calls with the same setting change nothing, so ApplyWasteOption can run after every
    // rebuild, restore or settings change.
    if (stackView == nullptr) MakeOwned(stackView);
    return;
  }
  if (stackView != nullptr) stackView->Hide();
  DeleteOwned(stackView);
}

void PyramidHand::ShowOutline(bool on) {
  if (outlineView == nullptr) return;
  if (on) {
    outlineView->Show();
  } else {
    outlineView->Hide();
  }
}

void PyramidHand::StepBy(int32_t direction) {
  if (!spread) return;
  if (number == Pyramid::kPyramid) {
    // The next spot comes from the card count and not from the direction, so the list must already
    // be changed when a step is made. Both adding and removing keep to that order.
    PyramidSpot(Size(), nextX, nextY);
    return;
  }
  const int32_t down = kind == kWaste ? kWasteStep : kOtherStep;
  if (fanDirection == kFanDown) {
    nextY += direction * down;
  } else if (fanDirection == kFanRight) {
    nextX += direction * kFanStepRight;
  }
}

void PyramidHand::StepForward() { StepBy(1); }

void PyramidHand::StepBack() { StepBy(-1); }

void PyramidHand::AddCard(SolCard* card) {
  if (card == nullptr) return;
  if (gSolTable != nullptr && gSolTable->undoing) {
    AddUndoing(card);
  } else {
    AddNormally(card);
  }
}

void PyramidHand::AddNormally(SolCard* card) {
  Pyramid* game = CurrentPyramid();
  const bool dealing = game != nullptr && game->dealing;
  // A card turned onto an occupied stock-fed pile covers its top. With no waste pile the old top
  // stays beneath and only loses its selection; otherwise it moves on, and the waste pile's own
  // AddCard records that as a move before the new card's.
  if (game != nullptr && number == Pyramid::kStockFed && Size() > 0) {
    SolCard* top = GetTopCard();
    if (game->GetOption(3) != 0) {
      if (game->GetSelectedCard() == top) game->ClearSelection();
    } else if (SolHand* waste = game->GetPile(Pyramid::kWaste)) {
      // The card turned before goes on to the waste pile.
      waste->AddCard(top);
      // The waste pile has already made itself the card's pile, so RemoveCard only takes the card
      // off this list and leaves the new pile standing.
      RemoveCard(top);
    }
  }
  if (game != nullptr && number == Pyramid::kWaste) {
    SolHand* fed = game->GetPile(Pyramid::kStockFed);
    SolCard* selected = game->GetSelectedCard();
    // Two selections end here: the stock-fed card that is being pushed over, which is still at
    // index 0 there, and the waste card about to be covered.
    if (selected != nullptr &&
        ((fed != nullptr && selected == fed->CardAt(0)) || selected == GetTopCard()))
      game->ClearSelection();
  }
  card->SetPlaced(1);
  if (!dealing) {
    // The entry is made before SetOwner and SetPile name this pile. CardReturnedToStock later
    // recognises a pushed card by an entry that names the stock-fed pile while the card lies on
    // the waste.
    card->PushHistory();
    if (game != nullptr) game->EnableMenuItem(kUndoCommand, 1);
  }
  AddToEnd(card);
  // AddUndoing takes this count back, and IsWon compares it with the full deck, so both paths must
  // keep it in step.
  if (!dealing && game != nullptr && kind == kFoundation) ++game->foundationCount;
  card->SetOwner(number);
  card->SetPile(this);
  // The old priority, and below it the old position, are saved before being overwritten;
  // AddUndoing returns a pyramid card to exactly these values.
  card->SavePriority();
  card->SetPriority(NextCardPriority());
  if (!dealing) {
    card->SaveHomePosition();
    card->SetPosition(nextX, nextY);
    StepForward();
    card->ShowFace();
  }
  if (game != nullptr && kind == kFoundation) {
    // The two cards of a pair arrive one after the other, so an odd number of cards other than
    // Kings means that the second is still to come. Unless the game is won, the state changes only
    // at an even count and with the stock empty.
    int32_t others = 0;
    for (int32_t i = 0; i < Size(); ++i) {
      if (CardAt(i)->GetRank() != Pyramid::kKing) ++others;
    }
    const bool stockEmpty = game->stock == nullptr || game->stock->GetCount() == 0;
    if (game->IsWon() || (stockEmpty && others % 2 == 0))
      game->SetScriptState(SolScriptState::kIdle);
  }
  UpdateStackImage(-1);
}

void PyramidHand::AddUndoing(SolCard* card) {
  SolTable* game = gSolTable;
  SolHand* from = card->GetPile();
  card->SetPlaced(1);
  if (from != nullptr && from->GetKind() == kFoundation) --game->foundationCount;
  // A pyramid card goes back to its place in the pile's list (a pair's two
  // cards are undone one after the other, the later first); elsewhere on top.
  const int32_t place = card->History().Newest().pileIndex;
  // The place was stored by ToFoundation. Place 5 means behind the card now at index 4; a place
  // equal to the list's size is simply the end, and -1 also goes there.
  if (number == Pyramid::kPyramid && place >= 0 && place < Size()) {
    if (place == 0) {
      AddToFront(card);
    } else {
      AddAfter(CardAt(place - 1), card);
    }
  } else {
    AddToEnd(card);
  }
  card->SetOwner(number);
  if (number == Pyramid::kPyramid) {
    // Back on the spot and at the priority it had in its row.
    card->SetPriority(card->GetSavedPriority());
    card->SetPosition(card->GetHomeX(), card->GetHomeY());
  } else {
    card->SetPriority(NextCardPriority());
    card->SetPosition(nextX, nextY);
  }
  card->ShowFace();
  StepForward();
  if (from != nullptr && from != this) from->RemoveCard(card);
  DebugPrint("Undoing into hand number %d.\n", number);
  // Set only after the old pile's RemoveCard, which clears the card's pile while it still names
  // the pile being left.
  card->SetPile(this);
  UpdateStackImage(-1);
}

void PyramidHand::RemoveCard(SolCard* card) {
  // A card that is not in the list must not cause a step back, or the next spot would drift from
  // the cards.
  if (card == nullptr || Remove(card) < 0) return;
  if (card->GetPile() == this) card->SetPile(nullptr);
  StepBack();
  // In the pyramid the top is just the last card of the list and may still be covered; with
  // covered cards face down, RefreshFaces corrects its face after a move or an undo.
  if (SolCard* top = GetTopCard()) top->ShowFace();
  UpdateStackImage(-1);
}

// --- Pyramid -------------------------------------------------------------------

Pyramid::Pyramid() : PileGame(kNumber, kRecordSize, kCommonAt) {}

Pyramid::~Pyramid() {
  if (selectionMarker != nullptr) selectionMarker->Hide();
  DeleteOwned(selectionMarker);
}

void Pyramid::ReadOptions() {
  coveredFaceDown = OptionBit(0) ? kCoveredFaceDown : 0;
  allCardsToWin = OptionBit(1) ? kAllCardsToWin : 0;
  noReserve = OptionBit(2) ? kNoReserve : 0;
  noWastePile = OptionBit(3) ? kNoWastePile : 0;
  drawCount = 1;
  stockSize = noReserve ? kNoReserveStockSize : kStockSize;
}

void Pyramid::MakePiles() {
  for (int32_t i = 0; i < kPiles; ++i) {
    auto pile = std::make_unique<PyramidHand>();
    pile->Layout(i);
    AddPile(std::move(pile));
  }
}

void Pyramid::BuildPiles() {
  if (GetPileCount() == 0) MakePiles();
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    if (pile->GetStackView() != nullptr) pile->GetStackView()->Hide();
    pile->Empty();
    pile->ResetForDeal();
    pile->SetDealCounts(0, pile->GetFaceUpDeal());
  }
  // Piles kept from an earlier deal were laid out under the options of that time, so the waste
  // option is applied again.
  ApplyWasteOption();
}

void Pyramid::ApplyWasteOption() {
  auto* fed = dynamic_cast<PyramidHand*>(GetPile(kStockFed));
  auto* waste = dynamic_cast<PyramidHand*>(GetPile(kWaste));
  // The two piles change together: with the option the stock-fed pile shows its thickness and the
  // waste outline disappears, without it the reverse.
  if (fed == nullptr || waste == nullptr) return;
  fed->UseStackPicture(noWastePile != 0);
  waste->ShowOutline(noWastePile == 0);
  fed->UpdateStackImage(-1);
}

void Pyramid::AfterSetUp() {
  // A selection from the previous deal must not survive into this one. The marker is made once and
  // reused.
  ClearSelection();
  if (selectionMarker == nullptr) {
    MakeOwned(selectionMarker);
    selectionMarker->SetView(kMarkerView);
    selectionMarker->Init();
    selectionMarker->SetPriority(kMarkerPriority);
  }
  selectionMarker->Hide();
}

// Answers 0 or the option's own constant, so callers compare with 0; any index other than 0 to 2
// answers for the waste option.
int32_t Pyramid::GetOption(int32_t which) {
  switch (which) {
    case 0:
      return coveredFaceDown;
    case 1:
      return allCardsToWin;
    case 2:
      return noReserve;
    default:
      return noWastePile;
  }
}

// Names the pile that turned cards land on. In play a card reaches kWaste only when AddNormally
// pushes it there.
SolHand* Pyramid::GetWastePile() { return GetPile(kStockFed); }

int32_t Pyramid::IsDealtFaceUp(SolHand* pile, SolCard* card) {
  if (!Solitaire_Game::IsDealtFaceUp(pile, card)) return 0;
  // The pyramid fills row by row, so its size tells whether the card belongs to the rows that
  // later cards will cover. A card the framework leaves face down stays so in any case.
  const bool covered =
      pile != nullptr && pile->GetNumber() == kPyramid && pile->Size() <= kCoveredCards;
  return covered && coveredFaceDown ? 0 : 1;
}

int32_t Pyramid::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kPyramid && pile->Size() == kPyramidCards;
}

int32_t Pyramid::GetFirstDealPile() { return noReserve ? kPyramid : kFirstReserve; }

int32_t Pyramid::GetNextDealPile(int32_t index) {
  // The reserves get their cards one after the other; after the last one every further card goes
  // to the pyramid, until IsDealDone finds it complete.
  if (index >= kFirstReserve && index < kFirstReserve + kReserves - 1) return index + 1;
  return kPyramid;
}

void Pyramid::AfterDeal() {
  if (stock != nullptr) stock->UpdateImage();
  SolHand* pyramid = GetPile(kPyramid);
  if (pyramid == nullptr) return;
  for (int32_t row = 0; row < kRows - 1; ++row) {
    // Card i of a row is covered by i + row + 1 and i + row + 2: card 4 in row 2 lies under cards
    // 7 and 8. Uncover clears only the links for now, while the dealt pair keeps the original
    // layout. The last row gets no links here.
    for (int32_t i = RowStart(row); i <= RowStart(row) + row; ++i) {
      SolCard* card = pyramid->CardAt(i);
      SolCard* left = pyramid->CardAt(i + row + 1);
      SolCard* right = pyramid->CardAt(i + row + 2);
      if (card == nullptr) continue;
      card->SetCoverLink(SolCard::kLeftNow, left);
      card->SetCoverLink(SolCard::kRightNow, right);
      card->SetCoverLink(SolCard::kLeftDealt, left);
      card->SetCoverLink(SolCard::kRightDealt, right);
    }
  }
}

// --- Selecting and pairing -------------------------------------------------------

int32_t Pyramid::BeginDrag(SolCard* card, int32_t, int32_t) {
  if (card == nullptr) return 0;
  // Nothing is lifted: the release reaches EndDrag.
  card->SetDragging(1);
  return 1;
}

bool Pyramid::IsSelectable(SolCard* card) {
  SolHand* pile = card->GetPile();
  if (pile == nullptr || pile->GetKind() == SolHand::kFoundation) return false;
  // The card's place in the list says nothing about being free in the pyramid; only its two
  // current links do. In the other piles only the top card can be chosen.
  if (pile->GetNumber() == kPyramid) {
    return card->GetCoverLink(SolCard::kLeftNow) == nullptr &&
           card->GetCoverLink(SolCard::kRightNow) == nullptr;
  }
  return pile->GetTopCard() == card;
}

void Pyramid::Select(SolCard* card) {
  selectedCard = card;
  if (selectionMarker == nullptr) return;
  selectionMarker->SetPosition(card->GetX(), card->GetY());
  selectionMarker->Show();
}

void Pyramid::ClearSelection() {
  selectedCard = nullptr;
  if (selectionMarker != nullptr) selectionMarker->Hide();
}

void Pyramid::Uncover(SolCard* card) {
  SolHand* pyramid = GetPile(kPyramid);
  // Links run from the covered card to the covering one, so all cards must be searched. Card 7 is
  // the left cover of card 4 and the right cover of card 3; a card from another pile matches
  // nothing.
  for (int32_t i = 0; pyramid != nullptr && i < pyramid->Size(); ++i) {
    SolCard* other = pyramid->CardAt(i);
    if (other->GetCoverLink(SolCard::kLeftNow) == card)
      other->SetCoverLink(SolCard::kLeftNow, nullptr);
    if (other->GetCoverLink(SolCard::kRightNow) == card)
      other->SetCoverLink(SolCard::kRightNow, nullptr);
  }
}

void Pyramid::ToFoundation(SolCard* first, SolCard* second) {
  SolHand* foundation = GetPile(kFoundation);
  if (foundation == nullptr) return;
  if (selectionMarker != nullptr) selectionMarker->Hide();
  // Each card's place in its pile, taken as it leaves: an undo puts it back
  // there.
  int32_t places[2] = {-1, -1};
  SolCard* const cards[2] = {first, second};
  // Both cards leave before either is added. With pyramid places 24 and 26 the first stores 24 and
  // the second 25, because the list has already closed up; undoing the second first and then the
  // first restores the old order.
  for (int32_t i = 0; i < 2; ++i) {
    SolCard* card = cards[i];
    if (card == nullptr) continue;
    Uncover(card);
    if (SolHand* pile = card->GetPile()) {
      places[i] = pile->IndexOf(card);
      pile->RemoveCard(card);
    }
  }
  PlaySound(kSoundStockDeal);
  for (int32_t i = 0; i < 2; ++i) {
    if (cards[i] == nullptr) continue;
    foundation->AddCard(cards[i]);
    // The place can be written only now, since AddCard makes the history entry it belongs to, and
    // only if the foundation really became the card's pile.
    if (cards[i]->GetPile() == foundation) cards[i]->History().Newest().pileIndex = places[i];
  }
  if (coveredFaceDown) RefreshFaces();
  // EndDrag looks at the selection again after a pair has gone, so it must be empty by then.
  selectedCard = nullptr;
}

void Pyramid::EndDrag(SolCard* card) {
  if (card == nullptr || !IsSelectable(card)) return;
  // The first click selects, a fitting second one removes the pair, the same card again drops the
  // selection, and any other free card takes it over.
  if (selectedCard == nullptr) {
    Select(card);
  } else if (selectedCard->GetRank() + card->GetRank() == kPairSum) {
    ToFoundation(selectedCard, card);
  } else if (selectedCard == card) {
    ClearSelection();
  } else {
    Select(card);
  }
  // A King needs no partner and leaves as soon as it has been selected.
  if (selectedCard != nullptr && selectedCard->GetRank() == kKing)
    ToFoundation(selectedCard, nullptr);
}

void Pyramid::RefreshFaces() {
  SolHand* pyramid = GetPile(kPyramid);
  for (int32_t i = 0; pyramid != nullptr && i < pyramid->Size(); ++i) {
    SolCard* card = pyramid->CardAt(i);
    if (card->GetCoverLink(SolCard::kLeftNow) != nullptr ||
        card->GetCoverLink(SolCard::kRightNow) != nullptr) {
      card->ShowBack();
    } else {
      card->ShowFace();
    }
  }
}

// --- The end of a game -------------------------------------------------------------

void Pyramid::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  if (startTick == 0) startTick = CurrentTick();
  // A finished game is shown once; later passes leave it.
  if (gameOver) return;
  // The win is tested first, because a won table may also have no move left and would otherwise
  // end in the standings.
  if (IsWon()) {
    endTick = CurrentTick();
    gameOver = 1;
    SetScriptState(SolScriptState::kWinAnimation);
  } else if (!HasLegalMove()) {
    endTick = CurrentTick();
    gameOver = 1;
    ShowStandings(0);
  }
}

int32_t Pyramid::IsWon() {
  if (foundationCount == kDeckCards) return 1;
  SolHand* pyramid = GetPile(kPyramid);
  // An empty pyramid is enough unless the option asks for all cards; then only the full count of
  // 52 on the foundation wins.
  return !allCardsToWin && pyramid != nullptr && pyramid->Size() == 0 ? 1 : 0;
}

int32_t Pyramid::HasLegalMove() {
  // Any card left in the stock counts as a move, so the search for pairs matters only once the
  // stock is empty.
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  std::vector<SolCard*> free;
  SolHand* pyramid = GetPile(kPyramid);
  for (int32_t i = 0; pyramid != nullptr && i < pyramid->Size(); ++i) {
    SolCard* card = pyramid->CardAt(i);
    if (IsSelectable(card)) free.push_back(card);
  }
  // Covers the reserves, the stock-fed pile and the waste; just the top of each counts, as in
  // IsSelectable.
  for (int32_t p = kFirstReserve; p <= kWaste; ++p) {
    SolHand* pile = GetPile(p);
    if (pile != nullptr && pile->GetTopCard() != nullptr) free.push_back(pile->GetTopCard());
  }
  for (size_t i = 0; i < free.size(); ++i) {
    if (free[i]->GetRank() == kKing) return 1;
    // Starting at i + 1 tests each pair once and keeps a card from being paired with itself.
    for (size_t j = i + 1; j < free.size(); ++j) {
      if (free[i]->GetRank() + free[j]->GetRank() == kPairSum) return 1;
    }
  }
  return 0;
}

// --- Undo ----------------------------------------------------------------------------

void Pyramid::UndoMove() {
  if (deck == nullptr) return;
  // Makes PyramidHand::AddCard restore cards instead of recording new moves; it must stay set
  // until the whole step is done.
  undoing = 1;
  // A pair, or a turned card and the one it pushed to the waste, undo as
  // one step: the callbacks below ask for the move before.
  do {
    if (deck->moveCounter != 0) {
      ClearSelection();
      // Moves are numbered from 0, so with the counter at 12 the cards whose newest entry is move
      // 11 go back.
      const int32_t move = deck->moveCounter - 1;
      for (int32_t i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->SolCardAt(i);
        if (card != nullptr && card->History().Newest().move == move) card->UndoStep();
      }
    }
    // Lowered after the cards have gone back, because CardReturnedToStock still counts from the
    // old value during the step.
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
    for (int32_t i = 0; i < GetPileCount(); ++i) {
      if (GetPile(i)->GetStackView() != nullptr) GetPile(i)->UpdateStackImage(-1);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoAgain = 0;
  // The restored cards were all shown face up, so covered ones are turned down again here.
  if (coveredFaceDown) RefreshFaces();
  undoing = 0;
}

void Pyramid::CardReturnedToStock(SolCard*) {
  // The counter still includes the turn being undone: at 10 the turn is move 9 and the push before
  // it move 8, which is counter - 2.
  const int32_t counter = GetMoveCounter();
  bool pushed = false;
  if (counter > 1 && !undoAgain) {
    // The card this turn pushed from the stock-fed pile onto the waste;
    // a card of pile 8 that went to the foundation in the move before is
    // no part of the turn.
    SolHand* waste = GetPile(kWaste);
    for (int32_t i = 0; i < deck->Size() && !pushed; ++i) {
      SolCard* card = deck->SolCardAt(i);
      const SolHistoryEntry& entry = card->History().Newest();
      pushed = entry.move == counter - 2 && entry.pile == kStockFed && card->GetPile() == waste;
    }
  }
  undoAgain = pushed ? 1 : 0;
}

void Pyramid::CardUndone(SolCard* card) {
  // The two halves of a pair are separate moves. The first one undone sets the flag, the second
  // finds it set and clears it. A King, or a card coming back from the waste, ends the step.
  const bool pairHalf =
      card != nullptr && card->GetOwner() == kFoundation && card->GetRank() != kKing;
  undoAgain = pairHalf && !undoAgain ? 1 : 0;
}

// --- Settings ------------------------------------------------------------------------

void Pyramid::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // Once a move has been made the game keeps its options, and only the pictures are refreshed.
  if (IsUnplayed()) {
    const int32_t wasCovered = coveredFaceDown;
    const int32_t wasNoReserve = noReserve;
    ReadOptions();
    // These two options change which cards are dealt where or face down, so they need a new deal;
    // the waste option can be applied to the table as it stands.
    if (wasCovered != coveredFaceDown || wasNoReserve != noReserve) {
      RestartGame();
      return;
    }
  }
  ApplyWasteOption();
}

// --- Saving ----------------------------------------------------------------------------

void Pyramid::WriteSaveRecord() {
  if (deck == nullptr || deck->Size() != kDeckCards) return;
  // Comes first, because the bytes written below replace some of those it fills in.
  SolSaveRecord::Write(*this);
  if (noWastePile) {
    // The waste pile is not used: its bytes keep the stock-fed pile's
    // cards below its top, so a pile of up to 24 cards fits the record.
    SolHand* fed = GetPile(kStockFed);
    // With 20 cards on the pile the first 19 go into the waste bytes and the last into the
    // stock-fed byte; the rest are marked as no card. An empty pile gives -1 here, so every byte
    // is marked.
    const int32_t below = fed->Size() - 1;
    for (int32_t j = 0; j < kWasteBytes; ++j) {
      const int32_t index = j < below ? deck->IndexOf(fed->CardAt(j)) : -1;
      record[static_cast<size_t>(kWasteAt + j)] =
          index < 0 ? SolSaveRecord::kNoCard : static_cast<uint8_t>(index);
    }
    const int32_t top = fed->Size() > 0 ? deck->IndexOf(fed->GetTopCard()) : -1;
    record[kStockFedAt] = top < 0 ? SolSaveRecord::kNoCard : static_cast<uint8_t>(top);
  }
  WriteCoverLinks(kLinksAt);
}

void Pyramid::MoveWasteUnderStockFed() {
  SolHand* fed = GetPile(kStockFed);
  SolHand* waste = GetPile(kWaste);
  if (fed == nullptr || waste == nullptr || waste->Size() == 0) return;
  // The waste cards are collected first, as they lay beneath; the pointers are copied because both
  // lists are emptied before the cards go back.
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < waste->Size(); ++i) cards.push_back(waste->CardAt(i));
  for (int32_t i = 0; i < fed->Size(); ++i) cards.push_back(fed->CardAt(i));
  waste->Empty();
  waste->ResetForDeal();
  fed->Empty();
  // As part of a deal the cards leave no history. The waste option must be on here, or AddNormally
  // would push each card straight back to the waste.
  dealing = 1;
  for (SolCard* card : cards) fed->AddCard(card);
  dealing = 0;
  fed->UpdateStackImage(-1);
}

bool Pyramid::OwnValuesValid(const uint8_t* bytes, size_t size) {
  return CoverLinksValid(bytes, size, kLinksAt);
}

void Pyramid::ReadSaveRecord() {
  if (deck == nullptr || deck->Size() != kDeckCards) return;
  // Tested before anything is touched, so a refused record leaves the selection and the table as
  // they were.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  ClearSelection();
  Solitaire_Game::ReadSaveRecord();
  ReadCoverLinks(kLinksAt);
  ApplyWasteOption();
  // Runs last: it needs the restored option and the cards already on their piles.
  if (noWastePile) MoveWasteUnderStockFed();
}
