/*
 * Decides which cards a pile takes, moves cards between piles and keeps the pile's pictures in
 * step. A normal move needs CanAccept, then AddCard on the receiving pile, then RemoveCard on the
 * former one, which still reads the card's carried list; an undo does both halves inside AddCard.
 * The undoing and dealing flags of gSolTable select the path, and its foundation count is updated
 * on the way. On spread piles the next-card spot moves with each card added or removed, so every
 * forward step needs its matching step back.
 */
#include "solitaire/SolHand.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolTable.h"

namespace {

// Gives 0 without a table, which is below the numbers 100-149 of the game table.
int32_t CurrentGame() { return gSolTable != nullptr ? gSolTable->GetGameNumber() : 0; }

int32_t BackgroundPriority() { return solgame::IsArcadeGame(CurrentGame()) ? 2 : 1; }

}  // namespace

bool IsSameSuit(SolCard* a, SolCard* b) {
  return a != nullptr && b != nullptr && a->GetSuit() == b->GetSuit();
}

// Not the plain opposite of a colour match: a null card makes this false too, so a missing card
// never satisfies a colour rule.
bool IsOtherColour(SolCard* a, SolCard* b) {
  return a != nullptr && b != nullptr && a->GetColor() != b->GetColor();
}

SolHand::SolHand() { spread = 1; }

SolHand::~SolHand() {
  if (stackView != nullptr) stackView->Hide();
  if (outlineView != nullptr) outlineView->Hide();
  DeleteOwned(stackView);
  DeleteOwned(outlineView);
  // A card may already point at another pile while still listed here, so only links to this pile
  // are cleared. The cards themselves are not deleted.
  for (int32_t i = 0; i < Size(); ++i) {
    SolCard* card = CardAt(i);
    if (card != nullptr && card->GetPile() == this) card->SetPile(nullptr);
  }
}

void SolHand::Layout(int32_t) {}

int32_t SolHand::OutlineCel() const {
  switch (kind) {
    case kFoundation:
      if (CurrentGame() == solgame::kBowling) return kOutlineWaste;
      // A foundation that takes any card is where cards are discarded.
      return emptyRule == kEmptyAny ? kOutlineDiscard : StartCel(kOutlineAce);
    case kWaste:
      return CurrentGame() == solgame::kKlondike ? kOutlineFromStock : kOutlineWaste;
    case kStockFed:
      return kOutlineFromStock;
    case kReserve:
      return kOutlineReserve;
    default:
      // Tableau piles land here: their cel follows the empty rule, and the any-card cel stands in
      // for an unknown rule.
      return StartCel(kOutlineAnyCard);
  }
}

int32_t SolHand::StartCel(int32_t otherwise) const {
  switch (emptyRule) {
    case kEmptyAce:
      return kOutlineAce;
    case kEmptyKing:
      return kOutlineKing;
    case kEmptyBase:
      if (baseRank == 1) return kOutlineAce;
      if (baseRank == 13) return kOutlineKing;
      // The cels for 2 to queen are consecutive from kOutlineTwo, so base rank 5 gives 8 + 5 - 2 =
      // 11. Ace and king have cels of their own and are handled first.
      if (baseRank >= 2 && baseRank <= 12) return kOutlineTwo + baseRank - 2;
      return kOutlineBaseToCome;
    case kEmptyNone:
      return kOutlineStaysEmpty;
    case kEmptyAny:
      return kOutlineAnyCard;
    default:
      return otherwise;
  }
}

int32_t SolHand::PicturePriority() const { return BackgroundPriority(); }

void SolHand::RefreshOutline() {
  if (outlineView != nullptr) outlineView->SetCel(OutlineCel());
}

// Layout must have set the origin, kind and rules before this runs, because the home spot and the
// outline's cel are taken from them. A view that already exists is kept, so a second call creates
// no duplicate.
void SolHand::FinishLayout(int32_t withStackView, int32_t withOutline) {
  homeX = originX;
  homeY = originY;
  nextX = originX;
  nextY = originY;
  if (withStackView && stackView == nullptr) MakeOwned(stackView);
  if (withOutline && outlineView == nullptr) {
    MakeOwned(outlineView);
    outlineView->SetView(kOutlineView);
    outlineView->SetPriority(PicturePriority());
    outlineView->SetPosition(homeX, homeY);
    outlineView->Init();
    outlineView->SetCel(OutlineCel());
    outlineView->Show();
  }
}

// Checks the card together with the run it carries, and changes nothing. The limits of this pile
// and the leave rule of the card's present pile come first, then the empty rule or the building
// rule.
bool SolHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  const bool carries = card->CarriesRun();
  if (kind == kFoundation && carries) return false;
  // The lifted card counts along with its run: with 3 carried cards, 4 places are needed, so a
  // pile of 10 with capacity 13 refuses. A capacity left at 0 refuses every card.
  const int32_t moving = 1 + (carries ? card->GetCarried()->Size() : 0);
  if (Size() + moving > capacity) return false;
  if (buildRule == kBuildNone) return false;
  SolHand* from = card->GetPile();
  const int32_t leave = from != nullptr ? from->leaveRule : kLeaveAnywhere;
  if (leave == kLeaveToFoundations && kind != kFoundation) return false;
  // Only kLeaveNever and unknown codes get this far, so both keep the card where it is.
  if (leave != kLeaveAnywhere && leave != kLeaveToFoundations) return false;
  if (Size() == 0) {
    const int32_t rank = card->GetRank();
    bool fits = false;
    switch (emptyRule) {
      case kEmptyAny:
        fits = true;
        break;
      case kEmptyKing:
        fits = rank == 13;
        break;
      case kEmptyAce:
        // An ace is accepted whether it is ranked low as 1 or high as 14.
        fits = rank == 1 || rank == 14;
        break;
      case kEmptyBase:
        // A base rank of 0 means none is set yet, so any rank may start the pile.
        fits = baseRank == 0 || baseRank == rank;
        break;
      default:
        fits = false;
        break;
    }
    if (!fits) return false;
  } else if (!FitsBuildingRule(GetTopCard(), card)) {
    return false;
  }
  if (kind == kWaste && from != nullptr && from->GetKind() == kTableau) return false;
  return true;
}

// The upper card must be exactly rankStep above the lower. With wrapping and step 1, a king takes
// an ace: 13 + 1 - 13 = 1.
bool SolHand::IsRankUp(SolCard* lower, SolCard* upper) const {
  if (lower == nullptr || upper == nullptr) return false;
  const int32_t low = lower->GetRank();
  const int32_t up = upper->GetRank();
  if (wraps && low + rankStep - 13 == up) return true;
  return low + rankStep == up;
}

// The upper card must be exactly rankStep below the lower. With wrapping and step 1, an ace takes
// a king: 1 + 13 - 1 = 13.
bool SolHand::IsRankDown(SolCard* lower, SolCard* upper) const {
  if (lower == nullptr || upper == nullptr) return false;
  const int32_t low = lower->GetRank();
  const int32_t up = upper->GetRank();
  if (wraps && low + 13 - rankStep == up) return true;
  return low - rankStep == up;
}

bool SolHand::FitsBuildingRule(SolCard* lower, SolCard* upper) const {
  // Needed for the rules that use a negated or unconditional test: without it, kBuildDownOtherSuit
  // would see a null card as another suit and kBuildAny would accept it.
  if (lower == nullptr || upper == nullptr) return false;
  const bool up = IsRankUp(lower, upper);
  const bool down = IsRankDown(lower, upper);
  const bool sameSuit = IsSameSuit(lower, upper);
  const bool otherColour = IsOtherColour(lower, upper);
  switch (buildRule) {
    case kBuildUp:
      return up;
    case kBuildDown:
      return down;
    case kBuildUpOrDown:
      return up || down;
    case kBuildUpSuit:
      return up && sameSuit;
    case kBuildDownSuit:
      return down && sameSuit;
    case kBuildUpOtherColour:
      return up && otherColour;
    case kBuildDownOtherColour:
      return down && otherColour;
    case kBuildDownOtherSuit:
      return down && !sameSuit;
    case kBuildUpOrDownOtherColour:
      return (up || down) && otherColour;
    case kBuildAny:
      return true;
    default:
      return false;  // rule 0 and codes outside 0-10
  }
}

// The run is the card and everything above it up to the top, and each neighbouring pair must fit
// the building rule. A top card has no pair to check, so it passes this part alone.
bool SolHand::IsMovableRun(SolCard* card) {
  const int32_t index = IndexOf(card);
  if (index < 0) return false;
  for (int32_t j = index + 1; j < Size(); ++j) {
    if (!FitsBuildingRule(CardAt(j - 1), CardAt(j))) return false;
  }
  // Under this rule a sequence may not be split: with 9, 8, 7 face up and fitting, the 8 is
  // refused because the 9 below still belongs to it. A face-down card below ends the sequence.
  if (runRule == kRunWholeSequence && index > 0) {
    SolCard* below = CardAt(index - 1);
    if (below->IsFaceUp() && FitsBuildingRule(below, card)) return false;
  }
  return true;
}

SolCard* SolHand::GetTopCard() const { return CardAt(Size() - 1); }

SolCard* SolHand::CardAt(int32_t index) const { return static_cast<SolCard*>(At(index)); }

void SolHand::StepForward() { Hand::StepForward(); }

void SolHand::StepBack() { Hand::StepBack(); }

// Callers append the card before asking, so the first card of a pile gets 6, and each later one
// lies above the card before it.
int32_t SolHand::NextCardPriority() { return Size() + 5; }

void SolHand::GetFreeSpot(int32_t& x, int32_t& y) {
  x = -1;
  y = -1;
}

void SolHand::LinkCoveredCards(SolCard*) {}

int32_t SolHand::GetSpotPriority(SolCard*) { return 0; }

void SolHand::ResetForDeal() {
  nextX = homeX;
  nextY = homeY;
  faceDownDealt = 0;
  RefreshOutline();
}

void SolHand::Empty() {
  for (int32_t i = 0; i < Size(); ++i) {
    SolCard* card = CardAt(i);
    if (card != nullptr && card->GetPile() == this) card->SetPile(nullptr);
  }
  RemoveAll();
}

// Appends before taking the priority, so the count includes this card, and uses the spot before
// stepping it on. No history is pushed here: in a move, only the card that carries the run records
// it.
void SolHand::PlaceOnTop(SolCard* card) {
  AddToEnd(card);
  card->SetOwner(number);
  card->SetPile(this);
  card->SetPlaced(1);
  card->SetPriority(NextCardPriority());
  card->SetPosition(nextX, nextY);
  card->ShowFace();
  if (spread) StepForward();
}

void SolHand::TakeOut(SolCard* card) {
  // A card that is not listed leaves the spot alone; stepping back for it would shift every later
  // card.
  if (Remove(card) < 0) return;
  if (spread) StepBack();
}

void SolHand::AddCard(SolCard* card) {
  if (card == nullptr) return;
  if (gSolTable != nullptr && gSolTable->undoing) {
    AddCardUndoing(card);
  } else {
    AddCardNormally(card);
  }
}

// Nothing here takes the card off its former pile's list or deletes its carried run; that pile's
// RemoveCard has to follow.
void SolHand::AddCardNormally(SolCard* card) {
  SolTable* game = gSolTable;
  const int32_t gameNumber = CurrentGame();
  const bool dealing = game != nullptr && game->dealing;
  card->SetPlaced(1);
  if (!dealing) {
    // Must run while the card still points at its former pile, before SetPile below, as the
    // history records where it came from.
    card->PushHistory();
    if (game != nullptr && solgame::HasUndo(gameNumber)) game->EnableMenuItem(kUndoCommand, 1);
    if (gameNumber == solgame::kSlide && kind == kFoundation)
      card->History().Newest().spiderRun = 1;
    // The count follows the cards on foundations: a card moved from one
    // foundation to another counts once.
    SolHand* from = card->GetPile();
    if (game != nullptr && from != nullptr && from != this && from->GetKind() == kFoundation)
      --game->foundationCount;
    if (game != nullptr && kind == kFoundation) ++game->foundationCount;
  } else if (gameNumber == solgame::kFlowerGarden && number == 6) {
    card->flowerX = nextX;
    card->flowerY = nextY;
    // The card is not in the list yet, hence the extra 1: with 3 cards here this gives 3 + 5 + 1 =
    // 9, the same as 4 + 5 after the append. Undo puts the card back with these saved values.
    card->flowerPriority = NextCardPriority() + 1;
  }
  AddToEnd(card);
  card->SetOwner(number);
  card->SetPile(this);
  card->SetPriority(NextCardPriority());
  // During a deal the card joins the list, but its position, face and the next spot are left
  // alone, except on the foundations of Slide.
  if (!dealing || (gameNumber == solgame::kSlide && kind == kFoundation)) {
    const bool fixedSpots =
        (gameNumber == solgame::kSumEleven || gameNumber == solgame::kPickTwo) && number == 0;
    if (fixedSpots) {
      int32_t x = 0, y = 0;
      GetFreeSpot(x, y);
      card->SetPosition(x, y);
      LinkCoveredCards(card);
      card->SetPriority(GetSpotPriority(card));
    } else {
      card->SetPosition(nextX, nextY);
    }
    card->ShowFace();
    if (spread) StepForward();
  }
  kivList* carried = card->GetCarried();
  // Goes from the lowest carried card upward, so the run keeps its order on the new pile.
  for (int32_t i = 0; carried != nullptr && i < carried->Size(); ++i) {
    PlaceOnTop(static_cast<SolCard*>(carried->At(i)));
  }
  UpdateStackImage(-1);
}

// Runs on the pile the card returns to, with the newest history entry still in place. Relies on
// AddCard having found a table, so game is not tested again.
void SolHand::AddCardUndoing(SolCard* card) {
  SolTable* game = gSolTable;
  const SolHistoryEntry& entry = card->History().Newest();
  SolHand* from = card->GetPile();
  card->SetPlaced(1);
  if (from != nullptr && from != this && from->GetKind() == kFoundation) --game->foundationCount;
  if (from != this && kind == kFoundation) ++game->foundationCount;
  // Read before the append, since afterwards the top would be the returning card itself.
  SolCard* below = GetTopCard();
  AddToEnd(card);
  if (entry.belowFaceDown && below != nullptr) below->ShowBack();
  card->SetOwner(number);
  if (CurrentGame() == solgame::kFlowerGarden && number == 6) {
    card->SetPriority(card->flowerPriority);
    card->SetPosition(card->flowerX, card->flowerY);
  } else {
    card->SetPriority(NextCardPriority());
    card->SetPosition(nextX, nextY);
  }
  card->ShowFace();
  if (spread) StepForward();
  if (entry.carriedRun && from != nullptr && from != this) {
    const int32_t index = from->IndexOf(card);
    // Always takes the card directly above the returning one; the rest move down into its place,
    // so the run arrives in order. For a 9 at index 4 with 8 and 7 above it, index 5 yields the 8,
    // then the 7.
    while (index >= 0 && from->Size() > index + 1) {
      SolCard* above = from->CardAt(index + 1);
      from->TakeOut(above);
      PlaceOnTop(above);
    }
  }
  // Has to come before SetPile below: the card still points at the former pile, and RemoveCard
  // clears such a link.
  if (from != nullptr && from != this) from->RemoveCard(card);
  card->SetPile(this);
  UpdateStackImage(-1);
}

void SolHand::RemoveCard(SolCard* card) {
  if (card == nullptr || IndexOf(card) < 0) return;
  // The cards leave from the top down, the spot stepping back after each:
  // a pile whose fan step depends on its count steps back by the amount it
  // stepped forward for that card.
  kivList* carried = card->GetCarried();
  // Cards that another pile has already taken point there, so their link is kept and only this
  // pile's list and spot change.
  for (int32_t i = carried != nullptr ? carried->Size() - 1 : -1; i >= 0; --i) {
    auto* above = static_cast<SolCard*>(carried->At(i));
    if (Remove(above) < 0) continue;
    if (above->GetPile() == this) above->SetPile(nullptr);
    if (spread) StepBack();
  }
  // Only now, because the loop above reads the list that this deletes.
  card->DeleteCarried();
  Remove(card);
  // A card that no pile took keeps no link to this one.
  if (card->GetPile() == this) card->SetPile(nullptr);
  if (spread) StepBack();
  SolCard* top = GetTopCard();
  if (top != nullptr) top->ShowFace();
  if (top == nullptr) RefreshOutline();
  UpdateStackImage(-1);
}

void SolHand::ShowStackPicture(int32_t n) {
  const bool alt = gUserProfile != nullptr && gUserProfile->cardBack == 27127;
  int32_t view = alt ? kAltStackSmall : kStackSmall;
  int32_t dx = 7, dy = 4;
  if (n > 10) {
    view = alt ? kAltStackLarge : kStackLarge;
    dx = 11;
    dy = 0;
  } else if (n > 5) {
    view = alt ? kAltStackMedium : kStackMedium;
    dx = 9;
    dy = 2;
  }
  // The offsets combine with the small, medium or large picture: up to 5 cards leave the top card
  // on the home spot, 7 cards put it at home +2, -2, and 11 cards at home +4, -4.
  const int32_t viewX = homeX - 7, viewY = homeY - 4;
  if (stackView->GetView() != view) stackView->SetView(view);
  stackView->SetPriority(PicturePriority());
  stackView->SetPosition(viewX, viewY);
  if (!stackView->IsOnPlane()) stackView->Init();
  stackView->Show();
  SolCard* top = CardAt(n - 1);
  if (top != nullptr) top->SetPosition(viewX + dx, viewY + dy);
}

// Passing a count below the real size draws the pile without its upper cards while the list stays
// unchanged. Piles without a thickness picture are left as they are.
void SolHand::UpdateStackImage(int32_t count) {
  if (stackView == nullptr) return;
  const int32_t n = count == -1 ? Size() : count;
  const bool clock = CurrentGame() == solgame::kClock;
  if (n <= 0) {
    stackView->Hide();
    return;
  }
  if (n == 1) {
    SolCard* card = CardAt(0);
    if (card != nullptr) {
      // Puts a single card just above the outline, which would otherwise share the spot: an
      // outline at priority 1 gives the card 2.
      if (outlineView != nullptr) card->SetPriority(outlineView->GetPriority() + 1);
      card->SetPosition(homeX, homeY);
      const bool dragged = gSolTable != nullptr && gSolTable->cardInMotion;
      if (clock && kind != kStockFed && dragged) {
        card->ShowBack();
      } else {
        card->ShowFace();
      }
    }
    stackView->Hide();
    return;
  }
  if (count != -1) {
    // The card that shows while the top is dragged keeps its face: a
    // face-down card under it is turned only when the top really leaves.
    SolCard* top = CardAt(n - 1);
    if (top != nullptr) {
      if (clock || !top->IsFaceUp()) {
        top->ShowBack();
      } else {
        top->ShowFace();
      }
    }
  }
  // The top two cards stay as they are, so one is ready beneath when the top is dragged. With 6
  // cards, indexes 5 and 4 stay and index 3 is hidden.
  if (n > 2) {
    SolCard* hidden = CardAt(n - 3);
    if (hidden != nullptr) hidden->Hide();
  }
  ShowStackPicture(n);
}
