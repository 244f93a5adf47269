/*
 * Deals the Aces to the foundations and the other cards into fans, and deals the fans again on
 * request. redealCount drives the button, the end test and the unplayed test, so each change to it
 * is followed by ShowReDealButton. During a redeal the foundation cards stay on their piles, but
 * their deck entries move to the front, below the index where DealFans stops.
 */
#include "solitaire/games/LaBelleLucie.h"

#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

constexpr int32_t kReDealPriority = 1;
constexpr int32_t kLastFan = LaBelleLucie::kFans - 1;
constexpr int32_t kLastPile = LaBelleLucie::kPiles - 1;
constexpr int32_t kLastIndex = 51;
constexpr int32_t kSuits = 4;

}  // namespace

LaBelleLucie::LaBelleLucie() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

LaBelleLucie::~LaBelleLucie() {
  if (redealButton != nullptr) redealButton->Hide();
  DeleteOwned(redealButton);
}

void LaBelleLucie::ReadOptions() { onlyTwoRedeals = OptionBit(0); }

void LaBelleLucie::BuildPiles() {
  BuildTablePiles(0);
  redealCount = 0;
  // The button is made once and kept for later deals; only the count starts again.
  if (redealButton == nullptr) {
    MakeOwned(redealButton);
    redealButton->SetButtonView(kReDealView);
    redealButton->SetPosition(kReDealX, kReDealY);
    redealButton->SetPriority(kReDealPriority);
    redealButton->InitWithSize(0, 0);
  }
  ShowReDealButton();
}

void LaBelleLucie::ShowReDealButton() {
  if (redealButton == nullptr) return;
  if (redealCount < RedealsAllowed()) {
    redealButton->Enable();
    redealButton->Show();
  } else {
    redealButton->Disable();
    redealButton->Hide();
  }
}

void LaBelleLucie::BeforeDeal() {
  if (deck == nullptr) return;
  std::vector<SolCard*> aces = PileGame::CardsOfRank(*deck, 1);
  std::vector<SolCard*> bySuit;
  // Hearts first, spades last: the deal takes the last one first.
  for (int32_t suit = kSuits - 1; suit >= 0; --suit) {
    for (SolCard* ace : aces) {
      if (ace->GetSuit() == suit) bySuit.push_back(ace);
    }
  }
  PileGame::MoveToDealFirst(*deck, bySuit);
  // The Aces are counted here, before the deal puts them on the foundations.
  foundationCount = kSuits;
}

int32_t LaBelleLucie::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastFan && pile->Size() == kFanCards;
}

// The deal starts on the foundations, which take the Aces moved to the front of the deal; after
// the last pile it wraps to fan 0 and from then on goes round the fans only.
int32_t LaBelleLucie::GetFirstDealPile() { return kFirstFoundation; }

int32_t LaBelleLucie::GetNextDealPile(int32_t index) {
  return index == kLastFan || index == kLastPile ? 0 : index + 1;
}

void LaBelleLucie::AfterDeal() { StartClock(); }

void LaBelleLucie::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kRedealCountByte] = static_cast<uint8_t>(redealCount);
}

void LaBelleLucie::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  // The byte is read before the restore and the count set after it, so the value holds whatever
  // the restore does to either.
  const int32_t saved = record[kRedealCountByte];
  Solitaire_Game::ReadSaveRecord();
  // A count beyond the allowed redeals leaves none.
  redealCount = saved < RedealsAllowed() ? saved : RedealsAllowed();
  ShowReDealButton();
}

// Redeal sets the move counter back to 0, so the redeal count has to show that the game has been
// played.
int32_t LaBelleLucie::IsUnplayed() { return redealCount == 0 ? Solitaire_Game::IsUnplayed() : 0; }

int32_t LaBelleLucie::HasLegalMove() {
  if (redealCount < RedealsAllowed()) return 1;
  if (GetPileCount() < kPiles) return 0;
  for (int32_t f = 0; f < kFans; ++f) {
    SolCard* top = GetPile(f)->GetTopCard();
    if (top != nullptr && FindFoundationFor(top) >= 0) return 1;
  }
  for (int32_t f = 0; f < kFans; ++f) {
    SolHand& fan = *GetPile(f);
    SolCard* lower = fan.GetTopCard();
    // An empty fan is never a target, and a fan at its capacity takes no more cards.
    if (lower == nullptr || fan.Size() >= kFanCapacity) continue;
    for (int32_t o = 0; o < kFans; ++o) {
      SolCard* upper = GetPile(o)->GetTopCard();
      if (o != f && upper != nullptr && fan.FitsBuildingRule(lower, upper)) return 1;
    }
  }
  return 0;
}

int32_t LaBelleLucie::IsWon() { return IsWonOneDeck(); }

// The cards not on the foundations go to fans 0 .. m - 1 in turn, m being
// a third of them rounded up, until the deck reaches the kept cards.
void LaBelleLucie::DealFans(int32_t kept) {
  const int32_t n = deck->Size() - kept;
  const int32_t fans = (n + kFanCards - 1) / kFanCards;
  // With 11 cards kept, 41 remain and (41 + 2) / 3 gives 14 fans, the last one card short. With
  // none remaining, fans is 0 and the loop ends before the modulo could divide by zero.
  for (int32_t f = 0; fans > 0 && deck->GetNextCard() >= kept; f = (f + 1) % fans) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (card == nullptr) return;
    SolHand& fan = *GetPile(f);
    fan.AddCard(card);
    PlaySound(solfw::kSoundDeal);
    // The card takes the fan's next position before StepForward moves that position on.
    card->SetPosition(fan.GetNextX(), fan.GetNextY());
    card->ShowFace();
    fan.StepForward();
  }
}

void LaBelleLucie::Redeal() {
  if (deck == nullptr || GetPileCount() < kPiles || redealCount >= RedealsAllowed()) return;
  dealing = 1;
  // The shuffle covers the whole deck, so it has to come before the foundation cards are gathered
  // at the front.
  deck->Shuffle();
  deck->SetNextCard(kLastIndex);
  int32_t kept = 0;
  for (int32_t p = kFirstFoundation; p < kPiles; ++p) {
    SolHand& foundation = *GetPile(p);
    // With 11 foundation cards these end up at indexes 0 to 10, and the deal runs from 51 down to
    // 11.
    for (int32_t i = 0; i < foundation.Size(); ++i, ++kept) {
      deck->Remove(foundation.CardAt(i));
      deck->AddToFront(foundation.CardAt(i));
    }
  }
  for (int32_t f = 0; f < kFans; ++f) {
    GetPile(f)->Empty();
    GetPile(f)->ResetForDeal();
  }
  DealFans(kept);
  ++redealCount;
  // Comes after the count is raised, so the last allowed redeal hides the button.
  ShowReDealButton();
  dealing = 0;
  // A redeal cannot be undone: the moves before it are forgotten.
  deck->moveCounter = 0;
  // Move numbers start again at 0, so old entries would otherwise share numbers with new moves.
  for (int32_t i = 0; i < deck->Size(); ++i) deck->SolCardAt(i)->History().Clear();
  EnableMenuItem(kUndoCommand, 0);
  SetScriptState(SolScriptState::kIdle);
}
