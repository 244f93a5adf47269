/*
 * Plays hands of a trick game against a computer that holds no hand of its own: its cards are
 * drawn when it needs them. A hand goes from the deal through AfterDeal and the bidding dialogs to
 * a trump suit. From then on CheckGameOver drives it, judging by which piles hold cards whether to
 * start a SolEuchreScript for the computer, resolve the trick or wait for the player. EndHand
 * turns the tricks into points and offers another hand or ends the game. While the script draws,
 * the dealing flag holds back both the check and the player's cards.
 */
#include "solitaire/games/EuchreSol.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"
#include "solitaire/games/EuchreSolDialogs.h"

namespace {

constexpr int32_t kHandX[EuchreSol::kHandPiles] = {180, 250, 320, 390, 460};
constexpr int32_t kHandY = 300;
constexpr int32_t kTopY = 50;
constexpr int32_t kTurnedX = 160;
constexpr int32_t kComputerX = 320;
constexpr int32_t kTrickY = 200;
constexpr int32_t kMarkerX = 5, kMarkerY = 5;
constexpr int32_t kAce = 1;
// PlayerWins compares with these ranks: the Ace is lifted from 1 to 14, above the King's 13, and
// the bowers stand above every other card.
constexpr int32_t kAceHigh = 14;
constexpr int32_t kRightBowerRank = 20;
constexpr int32_t kLeftBowerRank = 19;
// The computer's turn: the first card after half a second, the next ones
// a third of a second apart, a finished trick left in view for 50 ticks.
constexpr int32_t kFirstCardTicks = 30;
constexpr int32_t kNextCardTicks = 20;
constexpr int32_t kTrickShownTicks = 50;
constexpr const char* kTrickNotSaved =
    "The computer is still playing this trick. Save the game again when the trick is over.";

// The trump marker (and the trump dialog's button) of each suit.
constexpr int32_t kSuitViews[4] = {27691, 27686, 27687, 27688};

}  // namespace

// Null when the table holds another game or none, so callers test the result.
EuchreSol* CurrentEuchreSol() { return dynamic_cast<EuchreSol*>(gSolTable); }

// --- EuchreSolHand -------------------------------------------------------------------

void EuchreSolHand::Layout(int32_t index) {
  if (index < 0 || index >= EuchreSol::kPiles) return;
  PileRow row;
  row.fan = 0;
  row.buildRule = kBuildAny;
  row.wraps = 1;
  row.emptyRule = kEmptyAny;
  row.runRule = kRunTopOnly;
  row.outline = 1;
  row.spread = 0;
  row.capacity = 1;
  // Hand piles let cards go to foundations, and the trick pile is the one pile laid out as a
  // foundation. The trick, turned and computer piles never let a card go.
  if (index < EuchreSol::kHandPiles) {
    row.kind = kTableau;
    row.x = kHandX[index];
    row.y = kHandY;
    row.emptyRule = kEmptyNone;
    row.leaveRule = kLeaveToFoundations;
    row.dealtUp = 1;
  } else if (index == EuchreSol::kTrick) {
    row.kind = kFoundation;
    row.x = kComputerX;
    row.y = kTrickY;
    row.spread = 1;
    row.wraps = 0;
    row.leaveRule = kLeaveNever;
  } else {
    row.kind = kStockFed;
    row.x = index == EuchreSol::kTurned ? kTurnedX : kComputerX;
    row.y = kTopY;
    row.capacity = index == EuchreSol::kTurned ? 1 : 52;
    row.leaveRule = kLeaveNever;
    row.stackView = 1;
  }
  ApplyPileRow(*this, index, row);
}

bool EuchreSolHand::CanAccept(SolCard* card) {
  EuchreSol* game = CurrentEuchreSol();
  if (game == nullptr || card == nullptr || number != EuchreSol::kTrick) return false;
  const int32_t trump = game->trumpSuit;
  if (trump < 0 || Size() >= capacity || game->dealing) return false;
  SolHand* computer = game->GetPile(EuchreSol::kComputer);
  if (computer == nullptr) return false;
  // The player leads: any card.
  if (game->playerLeads && computer->Size() == 0) return true;
  // A missing card here means the computer is to lead and has not done so yet; the player has to
  // wait.
  SolCard* led = computer->GetTopCard();
  if (led == nullptr) return false;
  const int32_t suit = EuchreSol::PlayedSuit(led, trump);
  auto follows = [suit, trump](const SolCard* c) {
    if (EuchreSol::IsLeftBower(c, trump)) return suit == trump || c->GetSuit() == suit;
    return c->GetSuit() == suit;
  };
  // The player has to follow suit if any of the five hand piles allows it, and may play anything
  // otherwise. The left bower counts as trump: with trump 2 led, a held Jack of suit 3 obliges the
  // player to play trump.
  bool canFollow = false;
  for (int32_t p = 0; p < EuchreSol::kHandPiles; ++p) {
    SolCard* held = game->GetPile(p) != nullptr ? game->GetPile(p)->GetTopCard() : nullptr;
    if (held == nullptr) continue;
    // The left bower does not follow its printed suit when that suit is led.
    const bool leftOnItsSuit = EuchreSol::IsLeftBower(held, trump) && suit != trump;
    if (!leftOnItsSuit && follows(held)) canFollow = true;
  }
  return !canFollow || follows(card);
}

// --- SolEuchreScript -------------------------------------------------------------------

void SolEuchreScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  EuchreSol* game = CurrentEuchreSol();
  if (game == nullptr) return;
  SolHand* computer = game->GetPile(EuchreSol::kComputer);
  SolHand* turned = game->GetPile(EuchreSol::kTurned);
  Stock* stock = game->stock;
  // State 0 opens the turn, state 1 lays one card, and state 2 goes back to 1 for as long as
  // dealing is set. The computer may so lay several cards in one turn, of which the top one
  // counts. Any other state hands control back to the parent script.
  switch (newState) {
    case 0:
      game->dealing = 1;
      SetTicks(kFirstCardTicks);
      break;
    case 1: {
      SolCard* ordered = turned != nullptr ? turned->GetTopCard() : nullptr;
      // A turned card of the trump suit is still on its pile only because it was ordered up, so it
      // becomes the computer's first card. Once it has moved, the pile is empty and the stock
      // supplies the rest.
      if (ordered != nullptr && ordered->GetSuit() == game->trumpSuit) {
        game->DealExtraCard(computer, this);
      } else if (stock != nullptr && stock->GetCount() > 0) {
        game->DealCardToPile(computer, this);
        stock->SetCount(stock->GetCount() - 1);
        stock->UpdateImage();
      } else {
        // The stock is out: the turn ends and the check runs.
        game->dealing = 0;
        SetNextState(3);
        SetTicks(0);
      }
      break;
    }
    case 2:
      if (game->dealing) {
        SetNextState(1);
        SetTicks(kNextCardTicks);
      } else {
        SetTicks(0);
      }
      break;
    default: {
      if (stock != nullptr) stock->UpdateImage();
      // A played trick stays in view before the parent script moves on. If the computer has only
      // led, the trick pile is empty and there is no pause.
      const bool trickShown = game->GetPile(EuchreSol::kTrick)->Size() > 0;
      auto* parent = dynamic_cast<kivScript*>(GetClient());
      if (parent == nullptr) return;
      parent->SetNextState(static_cast<int32_t>(SolScriptState::kIdle));
      parent->SetTicks(trickShown ? kTrickShownTicks : 0);
      parent->SetChild(nullptr);  // deletes this script: nothing of it is touched after
      return;
    }
  }
}

// --- The rules ---------------------------------------------------------------------------

int32_t EuchreSol::PartnerSuit(int32_t suit) { return suit ^ 1; }

bool EuchreSol::IsRightBower(const SolCard* card, int32_t trump) {
  return card != nullptr && trump >= 0 && card->GetRank() == kJack && card->GetSuit() == trump;
}

// Suits pair up by their lowest bit, 0 with 1 and 2 with 3, so with trump 2 the left bower is the
// Jack of suit 3.
bool EuchreSol::IsLeftBower(const SolCard* card, int32_t trump) {
  return card != nullptr && trump >= 0 && card->GetRank() == kJack &&
         card->GetSuit() == PartnerSuit(trump);
}

int32_t EuchreSol::PlayedSuit(const SolCard* card, int32_t trump) {
  return IsLeftBower(card, trump) ? trump : card->GetSuit();
}

bool EuchreSol::PlayerWins(const SolCard* player, const SolCard* computer, int32_t trump,
                           bool playerLed) {
  int32_t pRank = player->GetRank(), cRank = computer->GetRank();
  int32_t pSuit = player->GetSuit(), cSuit = computer->GetSuit();
  // Adjusting one bower is enough. If the player holds the right and the computer the left, the
  // left keeps its printed suit and loses to trump below, as it should. The left bower changes
  // suit as well as rank: with trump 2, the Jack of suit 3 becomes a 19 of suit 2 and beats the
  // trump Ace at 14.
  if (IsRightBower(player, trump)) {
    pRank = kRightBowerRank;
  } else if (IsRightBower(computer, trump)) {
    cRank = kRightBowerRank;
  } else if (IsLeftBower(player, trump)) {
    pRank = kLeftBowerRank;
    pSuit = trump;
  } else if (IsLeftBower(computer, trump)) {
    cRank = kLeftBowerRank;
    cSuit = trump;
  }
  if (pRank == kAce) pRank = kAceHigh;
  if (cRank == kAce) cRank = kAceHigh;
  if (pSuit == trump && cSuit != trump) return true;
  if (cSuit == trump && pSuit != trump) return false;
  // Between two cards of one suit the higher rank wins. Two different suits without a trump go to
  // whoever led, whatever the ranks.
  if (pSuit == cSuit) return cRank < pRank;
  return playerLed;
}

int32_t EuchreSol::HandPoints(int32_t tricks, bool doubled) {
  // A negative result is the computer's gain, and the result is never 0, so EndHand can tell the
  // two sides apart by the sign. Four tricks bring the player 1 point normally, but give the
  // computer 2 when the stakes are doubled.
  if (doubled) return tricks == 5 ? 4 : -2;
  if (tricks == 5) return 2;
  return tricks >= 3 ? 1 : -2;
}

// --- EuchreSol -----------------------------------------------------------------------------

EuchreSol::EuchreSol() : PileGame(kNumber, kRecordSize, kCommonAt) {}

// The dialogs are created on demand by ShowEuchreDialog and belong to the game, which hides each
// one before deleting it.
EuchreSol::~EuchreSol() {
  for (kivDialogBox* dialog : {static_cast<kivDialogBox*>(bidDialog),
                               static_cast<kivDialogBox*>(trumpDialog),
                               static_cast<kivDialogBox*>(handDialog)}) {
    if (dialog == nullptr) continue;
    dialog->Hide();
    delete dialog;
  }
  if (trumpMarker != nullptr) trumpMarker->Hide();
  DeleteOwned(trumpMarker);
}

void EuchreSol::ReadOptions() {
  // Anything but the hand dialog's OK starts a new game.
  if (!nextHand || playerPoints > 9 || computerPoints > 9 || gameOver) {
    playerPoints = 0;
    computerPoints = 0;
  }
  // The flag counts for one pass only; unless StartNextHand sets it again, the next call resets
  // both scores to 0.
  nextHand = false;
  stockSize = kStockSize;
  drawCount = 1;
  trumpSuit = -1;
  tricksWon = 0;
  playerLeads = 1;
  doubleStakes = 0;
  turnedSuit = -1;
  if (trumpMarker == nullptr) {
    MakeOwned(trumpMarker);
    if (trumpMarker != nullptr) {
      trumpMarker->SetView(kSuitViews[0]);
      trumpMarker->Init();
    }
  }
  if (trumpMarker != nullptr) {
    trumpMarker->SetPriority(kMarkerPriority);
    trumpMarker->SetPosition(kMarkerX, kMarkerY);
    trumpMarker->Hide();
  }
}

void EuchreSol::BuildPiles() { BuildOwnPiles<EuchreSolHand>(kPiles); }

int32_t EuchreSol::CardsHeld() const {
  int32_t held = 0;
  for (int32_t p = 0; p < kHandPiles; ++p) held += PileSize(p);
  return held;
}

// Serves two kinds of dealing. While the computer's pile is empty this is the opening deal, which
// ends on the turned pile. Otherwise it is the computer's turn: one card is enough for a lead, but
// an answer goes on until the top card follows suit or is trump. With trump 2 and suit 0 led, a
// card of suit 1 asks for another, while the Jack of suit 3 counts as trump and ends the turn.
int32_t EuchreSol::IsDealDone(SolHand* pile) {
  SolHand* computer = GetPile(kComputer);
  if (computer == nullptr || computer->Size() == 0)
    return pile != nullptr && pile->GetNumber() == kTurned ? 1 : 0;
  if (!playerLeads) return 1;
  SolCard* led = TopOf(kTrick);
  SolCard* answer = computer->GetTopCard();
  if (led == nullptr || answer == nullptr) return 1;
  const int32_t ledSuit = PlayedSuit(led, trumpSuit);
  const int32_t answerSuit = PlayedSuit(answer, trumpSuit);
  return ledSuit == answerSuit || answerSuit == trumpSuit ? 1 : 0;
}

void EuchreSol::AfterDeal() {
  if (stock != nullptr) stock->UpdateImage();
  SolCard* turned = TopOf(kTurned);
  // The suit is remembered apart from the card, because the trump dialog is built from it.
  turnedSuit = turned != nullptr ? turned->GetSuit() : -1;
  if (trumpSuit < 0) ShowEuchreDialog(1);
}

// Moves the turned card as if it were dealt, but leaves the stock count alone, unlike the draw in
// state 1 of the script. With no card to move, it still clears dealing if the deal is done.
void EuchreSol::DealExtraCard(SolHand* pile, kivScript* script) {
  SolHand* turned = GetPile(kTurned);
  SolCard* card = turned != nullptr ? turned->GetTopCard() : nullptr;
  if (card == nullptr || pile == nullptr) {
    if (pile != nullptr && IsDealDone(pile)) dealing = 0;
    if (script != nullptr) script->SetTicks(0);
    return;
  }
  pile->AddCard(card);
  turned->RemoveCard(card);
  FlyDealtCard(card, pile, script);
}

void EuchreSol::StartComputerTurn() {
  kivScript* script = GetRoomScript();
  // CheckGameOver can ask again while a turn is running; the child already in place keeps a second
  // script from starting.
  if (script == nullptr || script->GetChild() != nullptr) return;
  script->SetChild(new SolEuchreScript());
}

bool EuchreSol::ComputerLedUnanswered() const {
  return !playerLeads && PileSize(kComputer) > 0 && PileSize(kTrick) == 0;
}

void EuchreSol::ClearPile(int32_t index) {
  SolHand* pile = GetPile(index);
  if (pile == nullptr) return;
  while (SolCard* top = pile->GetTopCard()) {
    top->PushHistory();
    pile->RemoveCard(top);
    top->Hide();
    top->SetPile(nullptr);
  }
}

// Has to run before the two piles are cleared, as it reads their top cards. The winner leads the
// next trick, and only the player's wins are counted; the computer's show up as tricks missing at
// the end of the hand.
void EuchreSol::ResolveTrick() {
  SolCard* player = TopOf(kTrick);
  SolCard* computer = TopOf(kComputer);
  if (player == nullptr || computer == nullptr) return;
  if (PlayerWins(player, computer, trumpSuit, playerLeads != 0)) {
    ++tricksWon;
    playerLeads = 1;
  } else {
    playerLeads = 0;
  }
}

// Decides the next step from the piles alone, so it can be called at any time. The order of the
// tests matters: a complete trick is settled first, then a lone player's card is answered, then
// the computer leads if it is its turn and a card is left for it. Only after these does an
// exhausted stock end the hand.
void EuchreSol::CheckGameOver() {
  BoardRoom* room = Room();
  if (trumpSuit >= 0 && room != nullptr) room->EnableSaveMenu(1);
  foundationCount = playerPoints;
  const bool handOver = handDialog != nullptr && handDialog->IsShown();
  // While dealing is set, both piles may hold a card although the computer is still drawing, and
  // its top card is not yet its answer.
  if (dealing || gameOver || handOver || trumpSuit < 0) return;
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  if (PileSize(kComputer) > 0 && PileSize(kTrick) > 0) {
    ResolveTrick();
    ClearPile(kComputer);
    ClearPile(kTrick);
    // With no stock left the computer cannot go on, so each card the player still holds counts as
    // a trick: two won and two held make four.
    if (!stockLeft) {
      tricksWon = static_cast<int16_t>(tricksWon + CardsHeld());
      EndHand();
    } else if (CardsHeld() == 0) {
      EndHand();
    } else if (!playerLeads) {
      // The computer leads the next trick: the next check starts its turn.
      SetScriptState(SolScriptState::kIdle);
    }
    return;
  }
  if (PileSize(kTrick) == 1) {
    StartComputerTurn();
    return;
  }
  // An ordered-up turned card can still be led even when the stock is out.
  const bool computerHasCard = stockLeft || (TopOf(kTurned) != nullptr &&
                                             TopOf(kTurned)->GetSuit() == trumpSuit);
  if (!playerLeads && PileSize(kComputer) == 0 && computerHasCard) {
    StartComputerTurn();
    return;
  }
  if (stockLeft) return;  // the player is to play
  // The computer's last lead waits for the player's answer; the hand ends
  // with that trick (the cards still held then count for the player).
  if (ComputerLedUnanswered() && CardsHeld() > 0) return;
  ClearPile(kTrick);
  ClearPile(kComputer);
  tricksWon = static_cast<int16_t>(tricksWon + CardsHeld());
  EndHand();
}

void EuchreSol::EndHand() {
  ClearPile(kTurned);
  const int32_t points = HandPoints(tricksWon, doubleStakes != 0);
  // Only one side gains in a hand, so both can never reach the winning score together. A result of
  // -2 is subtracted and adds 2 to the computer.
  if (points > 0) {
    playerPoints = static_cast<int16_t>(playerPoints + points);
  } else {
    computerPoints = static_cast<int16_t>(computerPoints - points);
  }
  foundationCount = playerPoints;
  if (playerPoints < kWinningPoints && computerPoints < kWinningPoints) {
    ShowEuchreDialog(3);
    return;
  }
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  gameOver = 1;
  if (IsWon()) {
    SetScriptState(SolScriptState::kWinAnimation);
  } else {
    ShowStandings(0);
  }
}

int32_t EuchreSol::IsWon() { return playerPoints >= kWinningPoints ? 1 : 0; }

int32_t EuchreSol::GetComputerScore() { return computerPoints; }

// nextHand has to be set before the set-up state is entered, or ReadOptions would take the hand
// for a new game and clear the score. Dropping the child script ends a computer turn that is still
// running.
void EuchreSol::StartNextHand() {
  nextHand = true;
  EndBidding(3);
  if (kivScript* script = GetRoomScript()) script->SetChild(nullptr);
  SetScriptState(SolScriptState::kSetUp);
}

// --- Bidding ---------------------------------------------------------------------------------

void EuchreSol::ShowEuchreDialog(int32_t kind) {
  // Each dialog is created on first use and then kept; Build fills it anew for each showing.
  switch (kind) {
    case 1:
      if (bidDialog == nullptr) bidDialog = new SolPassTakeOrAloneDialog();
      if (bidDialog != nullptr) bidDialog->Build();
      break;
    case 2:
      if (trumpDialog == nullptr) trumpDialog = new SolPickTrumpDialog();
      if (trumpDialog != nullptr) trumpDialog->Build(turnedSuit);
      break;
    case 3:
      if (handDialog == nullptr) handDialog = new SolEuchreStandingsDialog();
      if (handDialog != nullptr)
        handDialog->Build(tricksWon, playerPoints, computerPoints, doubleStakes != 0);
      break;
    default:
      break;
  }
}

// The kind says how much is closed: 1 hides all three dialogs, 2 leaves the bid dialog alone, and
// 3 hides only the hand dialog.
void EuchreSol::EndBidding(int32_t kind) {
  if (kind == 1 && bidDialog != nullptr) bidDialog->Hide();
  if (kind <= 2 && trumpDialog != nullptr) trumpDialog->Hide();
  if (handDialog != nullptr) handDialog->Hide();
  if (trumpSuit >= 0 && trumpMarker != nullptr) {
    trumpMarker->SetView(kSuitViews[trumpSuit & 3]);
    trumpMarker->Show();
    if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  }
  // A turned card that was passed goes under the stock: the computer's
  // last card of the hand. It leaves pile 5 as well, so that no card lies
  // on two piles (the Part keeps it listed there until the hand ends).
  SolHand* turned = GetPile(kTurned);
  SolCard* card = turned != nullptr ? turned->GetTopCard() : nullptr;
  // A card of the trump suit stays where it is, because the script looks for it there as the
  // computer's first card.
  if (card == nullptr || card->GetSuit() == trumpSuit || deck == nullptr) return;
  card->Hide();
  turned->RemoveCard(card);
  card->SetPile(nullptr);
  card->SetOwner(-1);
  card->SetPlaced(0);
  // The card is put at the front only if the deck really listed it, so the deck does not gain a
  // card.
  if (deck->Remove(card) >= 0) deck->AddToFront(card);
}

// --- The save record ---------------------------------------------------------------------------

const char* EuchreSol::SaveRefusal() {
  // A computer pile of more than one card means that it drew several for this trick, and such a
  // trick is not saved even after the drawing has ended.
  if (dealing || PileSize(kComputer) > 1) return kTrickNotSaved;
  return PileGame::SaveRefusal();
}

void EuchreSol::WriteSaveRecord() {
  SolSaveRecord::Write(*this);
  // Stores the low byte first, the order Read16 expects. A trump of -1 is written as FF FF and
  // comes back as -1 through the cast to int16_t.
  auto put16 = [this](size_t at, int32_t v) {
    record[at] = static_cast<uint8_t>(v & 0xFF);
    record[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  put16(kTrumpAt, trumpSuit);
  put16(kTricksAt, tricksWon);
  put16(kPlayerPointsAt, playerPoints);
  put16(kComputerPointsAt, computerPoints);
  SetRecordI32(kPlayerLeadsAt, playerLeads);
  SetRecordI32(kDoubleStakesAt, doubleStakes);
}

namespace {

int16_t Read16(const uint8_t* bytes, size_t at) {
  return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

bool EuchreSol::OwnValuesValid(const uint8_t* bytes, size_t size) {
  // Read16 has no bounds check of its own, so the exact size has to be confirmed before the first
  // read.
  if (bytes == nullptr || size != kRecordSize) return false;
  const int32_t trump = Read16(bytes, kTrumpAt);
  const int32_t tricks = Read16(bytes, kTricksAt);
  const int32_t player = Read16(bytes, kPlayerPointsAt);
  const int32_t computer = Read16(bytes, kComputerPointsAt);
  const int32_t leads = ReadI32(bytes, size, kPlayerLeadsAt);
  const int32_t doubled = ReadI32(bytes, size, kDoubleStakesAt);
  // A trump of -1 is valid: it stands for a game saved before the bidding was settled.
  return trump >= -1 && trump <= 3 && tricks >= 0 && tricks <= 5 && player >= 0 &&
         player < kWinningPoints && computer >= 0 && computer < kWinningPoints &&
         (leads == 0 || leads == 1) && (doubled == 0 || doubled == 1);
}

void EuchreSol::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  trumpSuit = Read16(record.data(), kTrumpAt);
  tricksWon = Read16(record.data(), kTricksAt);
  playerPoints = Read16(record.data(), kPlayerPointsAt);
  computerPoints = Read16(record.data(), kComputerPointsAt);
  playerLeads = RecordI32(kPlayerLeadsAt);
  doubleStakes = RecordI32(kDoubleStakesAt);
  // The count mirrors the player's points, as it does in CheckGameOver and EndHand.
  foundationCount = playerPoints;
  if (handDialog != nullptr) handDialog->Hide();
  if (trumpDialog != nullptr) trumpDialog->Hide();
  // With a trump suit the bidding is over: the bid dialog is hidden here because kind 3 leaves it
  // open, and EndBidding brings back the marker. Without one, the bidding starts again.
  if (trumpSuit >= 0) {
    if (bidDialog != nullptr) bidDialog->Hide();
    EndBidding(3);
  } else {
    ShowEuchreDialog(1);
  }
}
