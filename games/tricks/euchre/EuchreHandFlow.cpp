/*
 * Runs a Euchre hand as a chain of script states: Step calls the method for the current state, and
 * that method either arms the next state or leaves the script idle until a move arrives. Deals,
 * bids and discards are not written to the table where they are decided; they go out through
 * SendMove, and HandleMessage applies them, so the user, the computer players and the network
 * share one path. The rules are free functions of namespace euchre working on the shared table,
 * and the methods here keep cards, labels and turn marker in step with it. The dealer's pick-up
 * and the deal run as child scripts, which are dropped before the main script goes on.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/euchre/EuchreBidDialogs.h"
#include "games/tricks/euchre/EuchreCard.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreGameParts.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreScoreBoard.h"
#include "games/tricks/euchre/EuchreStandings.h"
#include "games/tricks/euchre/EuchreTalk.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"

using namespace euchre;
using namespace euchre_game;

namespace {

// Null unless SetDeckHook was called. It is shared by every game object and gets a shuffled order
// before the table or a deal move uses it.
EuchreGame::DeckHook gDeckHook = nullptr;

}  // namespace

void EuchreGame::SetDeckHook(DeckHook hook) { gDeckHook = hook; }

// --- The room script ---------------------------------------------------------------

void EuchreGame::Step(kivScript& script, int32_t state) {
  switch (state) {
    case kStartHand:
      StartHand();
      break;
    case kShuffle:
      // A network game does not go on by itself here: ApplyDeal names kDeal and plays the shuffle
      // sound once the deal move is made.
      if (IsNetworkGame()) {
        SendDeal();
        break;
      }
      // The next state is named before the sound starts, because PlayOn wakes the script at once
      // when there is no sound object.
      script.SetNextState(kDeal);
      PlayOn(room.sound.get(), kShuffleSound, &script);
      break;
    case kDeal:
      script.SetChild(new TrickDealScript(*this));
      break;
    case kTurnUp:
      TurnUpCard();
      break;
    case kNextBidder:
      NextBidder();
      break;
    case kApplyBid:
      ApplyBid();
      break;
    case kLoneHand:
      SetUpLoneHand();
      // SetUpLoneHand has already named kPickUp or kStartPlay as the next state; zero ticks only
      // go on to it.
      script.SetTicks(0);
      break;
    case kPickUp:
      StartPickUp();
      break;
    case kStartPlay:
      StartPlay();
      script.SetTicks(0);
      break;
    case kNextPlay:
      NextPlay();
      break;
    case kCardPlayed:
      CardPlayed();
      break;
    case kTrickWon:
      TrickWon();
      break;
    case kNextAfterCard:
      NextAfterCard();
      break;
    case kScoreHand:
      ScoreHand();
      break;
    case kNewGame:
      NewGame();
      break;
    case kAnnounceAlone:
      script.SetNextState(kLoneHand);
      Speak(kTalkLoneHand, &script);
      break;
    case kCollect:
      CollectTrick();
      break;
    case kStandings:
      ShowStandings(1);
      break;
    case kWinAnimation: {
      script.SetNextState(kStandings);
      BoardCharacter* c = Character(0);
      room.StartWinAnimation(&script, c ? c->GetName() : std::string());
      // With no running animation nothing would wake the script, so it goes on to the standings by
      // itself.
      if (!room.winAnimation || !room.winAnimation->IsRunning()) script.SetTicks(0);
      break;
    }
    default:
      break;
  }
}

void EuchreGame::StartHand() {
  if (table.newGame && room.boardSave) room.boardSave->ForgetCurrentFile();
  CloseBidDialogs();
  room.EnableSaveMenu(0);
  room.SetTurnCharacter(nullptr);
  ReadOptions();
  SetUpTable();
  if (TrickDeck* deck = GetDeck()) {
    deck->HideAll();
    deck->ForEach([](TrickCard& c) { static_cast<EuchreCard&>(c).Reset(); });
  }
  ResetTable();
  if (!seated) SeatPlayers();
  SyncSeatsFromCharacters();
  // A network game's deck is shuffled by the machine that deals (the deal
  // move carries it); until then every machine keeps the same order.
  Random& shuffle = GetDeck() ? GetDeck()->GetDeckRandom() : Rng();
  // A table that does not hold a whole deck starts from a fresh one. In a network game this order
  // is only a placeholder that ApplyDeal replaces.
  CardList order = table.deck.Size() == kDeckSize ? table.deck : FreshEuchreDeck();
  if (!IsNetworkGame()) {
    order = ShuffledDeck(table, shuffle);
    if (gDeckHook) gDeckHook(order);
  }
  // The namespace is needed: inside the class the plain name would find this method, not the
  // rules' function.
  euchre::StartHand(table, order);
  if (GetDeck()) GetDeck()->Recode(table.deck);
  cardInFlight = Card();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ResetNextSpot(p);
  if (!IsNetworkGame()) {
    // A local game moves the dealer on here and shuffles after 10 ticks. A network game leaves the
    // dealer as he is until a set-up move names him.
    AdvanceDealer(table, Rng());
    room.PlaceTurnMarker(Character(table.dealer));
    table.newGame = 0;
    Arm(kShuffle, 10);
    if (Shell()) Shell()->ShowGettingStarted(kRoomEuchre);
    return;
  }
  // In a network game the acting machine sets the table up (the first
  // time) or names the next dealer; the others wait for its move.
  table.newGame = 0;
  // Readiness comes before TakeHandStart, since that may make a move at once and HandleMessage
  // clears the flag again.
  SetReady(1);
  TakeHandStart();
}

// Tries a move held over from a received state first. Otherwise the acting machine either opens
// the set-up dialog or names the next dealer, and the others do nothing but wait.
void EuchreGame::TakeHandStart() {
  TableNetwork* net = TableNetworkSession();
  if (!net || TakePendingMove(kMoveSetUp)) return;
  // ApplySetUp stores the next computer character, so an index below zero means that no set-up has
  // been made yet.
  const bool setUp = net->NextComputerIndex() >= 0;
  if (!IsMyMove()) {
    if (!setUp) ShowWaitingForSetUp();
    return;
  }
  if (!setUp) {
    OpenSetupDialog();
    return;
  }
  // The mark stands where a set-up has the first player's character; by it HandleMessage tells a
  // new hand from a full set-up.
  SendMoveBytes(kMoveSetUp, kNewHandMark, static_cast<uint8_t>(NextDealer()));
}

// Works on a copy, so the table keeps its old dealer until the move that carries the new one is
// applied.
int32_t EuchreGame::NextDealer() {
  EuchreTable next = table;
  AdvanceDealer(next, Rng());
  return next.dealer;
}

void EuchreGame::ShowWaitingForSetUp() {
  // With no acting player the index is negative, and player 0 is named instead. The name comes
  // from his character, else from the network session, else it stays empty.
  const int32_t actor = std::max(ActingPlayer(), 0);
  BoardCharacter* c = Character(actor);
  TableNetwork* net = TableNetworkSession();
  const std::string name = c ? c->GetName() : net ? net->PlayerName(actor) : std::string();
  ShowWaitNotice(name);
}

void EuchreGame::OpenSetupDialog() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  std::array<TrickSetupDialog::Seat, trick::kSeatCount> seats;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    const bool computer = !net->IsPresent(p);
    seats[static_cast<size_t>(p)] = {computer ? "" : net->PlayerName(p), computer};
  }
  // The dealer moves on here, as a new hand's would; the set-up carries it.
  const int32_t dealer = NextDealer();
  // The dealer is captured by value, so the answer sends the one chosen when the dialog opened,
  // however long it stays open.
  TrickTable::OpenSetupDialog(
      seats, kSetUpSkill, Rng(),
      [this, dealer](const trick::SetUpData& data) { SendSetUp(data, dealer); });
  if (AutoPlays() && GetSetupDialog()) GetSetupDialog()->Start();
}

void EuchreGame::SendSetUp(const trick::SetUpData& data, int32_t dealer) {
  SendMove(SetUpMove(data, dealer));
}

// Unpacks what SetUpMove packed. Data(1) is the first byte after the kind, so for player 2 the
// character is Data(3) and the seat Data(11); the next computer character is Data(13) and the
// dealer Data(14).
bool EuchreGame::ApplySetUp(const EuchreMove& move) {
  TableNetwork* net = TableNetworkSession();
  if (!net) return false;
  trick::SetUpData data{};
  for (size_t p = 0; p < 4; ++p) {
    const uint8_t character = move.Data(1 + p);
    const int16_t position = PositionOfSeat(move.Data(9 + p));
    data[p] = character;
    data[4 + p] = character == kPersonCharacter ? 0 : 1;
    // A seat without a position comes back negative and is stored as 255, outside the positions
    // 0-3.
    data[8 + p] = static_cast<uint8_t>(position < 0 ? 255 : position);
  }
  data[12] = move.Data(13);
  const int32_t dealer = move.Data(14);
  // SeatFromSetUp stands last, so the table is handed over only after the data and the dealer have
  // passed their checks.
  if (!trick::IsSetUpData(data.data()) || !table.IsPlayer(dealer) || !SeatFromSetUp(table, data)) {
    DebugPrint("Euchre: a set-up with a bad seat, character or dealer was refused\n");
    return false;
  }
  CloseSetupDialog();
  HideWaitNotice();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) PlaceSeat(p, kSideOfScreenSeat[ScreenSeatOf(p)]);
  SyncSeatsFromCharacters();
  net->SetNextComputerIndex(data[12]);
  // The move does not carry these two options, so each machine sets the same fixed values: five
  // points to win and a dealer who must name a suit.
  table.winningScore = 5;
  table.stickDealer = 1;
  table.dealer = table.current = static_cast<int16_t>(dealer);
  room.PlaceTurnMarker(Character(table.dealer));
  Arm(kShuffle, 0);
  return true;
}

// Only the machine whose move it is shuffles. The order travels as one card code per byte, and
// this machine too takes it from the move in ApplyDeal.
void EuchreGame::SendDeal() {
  if (TakenOrAwaited(kMoveDeal)) return;
  Random& shuffle = GetDeck() ? GetDeck()->GetDeckRandom() : Rng();
  CardList order = ShuffledDeck(table, shuffle);
  if (gDeckHook) gDeckHook(order);
  uint8_t codes[kDeckSize] = {};
  for (int32_t i = 0; i < kDeckSize; ++i) codes[i] = order.At(i).code;
  SendMove(kMoveDeal, codes, sizeof codes);
}

bool EuchreGame::TakePendingMove(uint8_t kind) {
  if (!pendingMove) return false;
  // The move is copied and the held one cleared before HandleMessage runs, so a later step cannot
  // make it a second time. A move of the wrong kind is dropped, and the step goes on as if none
  // had been held.
  const EuchreMove move = *pendingMove;
  pendingMove.reset();
  if (move.Kind() != kind) {
    DebugPrint("Euchre: a taken-over move that does not fit this step was dropped\n");
    return false;
  }
  HandleMessage(move);
  return true;
}

// True tells the caller to stop: either the held move was just made, or another machine decides
// and this one is now ready for its message. False means the decision falls here.
bool EuchreGame::TakenOrAwaited(uint8_t kind) {
  if (TakePendingMove(kind)) return true;
  if (IsMyMove()) return false;
  SetReady(1);
  return true;
}

// Kind 1 is a computer player. A local person is also decided for while the game plays by itself.
bool EuchreGame::ComputerDecides(int32_t player) const {
  return table.Seat(player).kind == 1 || (IsLocalPlayer(player) && AutoPlays());
}

void EuchreGame::ApplySetUpMove(const trick::SetUpData& data) {
  // Every machine applies it alone: the dealer is one they all name.
  int32_t dealer = 0;
  while (dealer < 3 && data[static_cast<size_t>(dealer)] != kPersonCharacter) ++dealer;
  HandleMessage(SetUpMove(data, dealer));
}

int32_t EuchreGame::DealStarts() {
  room.PlaceTurnMarker(Character(table.dealer));
  // From the dealer's left, or where a restored deal stopped.
  int32_t dealt = 0;
  for (const EuchreSeat& s : table.seats) dealt += s.hand.Size();
  // If the first receiver is player 3 and six cards are already dealt, the next goes to (3 + 6) %
  // 4 = 1. A fresh deal adds nothing and starts at the first receiver.
  return (FirstReceiver(table) + dealt) % trick::kSeatCount;
}

void EuchreGame::DealOneCard(int32_t receiver, kivScript& script) {
  PlayOn(room.sound.get(), kDealSound);
  // The rules' deal comes first, as it names the card whose picture then flies.
  const Card card = DealNextCard(table, receiver);
  DealCardTo(card, table.dealer, receiver, &script, Speed(0) == 1);
  if (TrickCard* actor = ActorOf(card))
    actor->SetPriority(HandPriorityBase(receiver) + HandOf(receiver).Size() + 4);
}

bool EuchreGame::CardsLeftToDeal() const { return !table.dealDone; }

int32_t EuchreGame::NextReceiver(int32_t receiver) const {
  return (receiver + 1) % trick::kSeatCount;
}

// The deal script calls this when no card is left. It is itself the child being dropped, so the
// main script gets its next state first and nothing follows the drop.
void EuchreGame::DealEnds(kivScript&) {
  LayOutAll(1);
  if (kivScript* s = Script()) {
    s->SetNextState(kTurnUp);
    s->SetTicks(0);
    s->SetChild(nullptr);
  }
}

void EuchreGame::TurnUpCard() {
  euchre::TurnUpCard(table);
  if (kitty) kitty->Show();
  if (TrickCard* turned = ActorOf(table.turnedCard)) {
    // A motion still running could carry the card off again after it is placed.
    turned->SetMotion(nullptr);
    turned->SetPosition(kTurnedX, kTurnedY);
    turned->SetPriority(2);
    turned->ShowFace();
  }
  Arm(kNextBidder, kTurnUpPause);
}

void EuchreGame::NextBidder() {
  // The rules move table.current on to the next player before he is asked, which is why Resume
  // steps back by one before it arms this state.
  euchre::NextBidder(table);
  room.SetTurnCharacter(Character(table.current));
  TakeBidTurn();
}

// The script stays in kNextBidder while the bid is awaited; ApplyBidMove refuses a bid in another
// state.
void EuchreGame::TakeBidTurn() {
  if (TakenOrAwaited(kMoveBid)) return;
  if (ComputerDecides(table.current)) {
    int32_t alone = 0;
    const int32_t bid = ai.Bid(table, Rng(), alone);
    SendMoveBytes(kMoveBid, static_cast<uint8_t>(bid), static_cast<uint8_t>(alone));
    return;
  }
  // Round 1 asks about the turned card, round 2 lets the player name a suit.
  OpenBidDialog(table.round == 1 ? 1 : 2);
  if (IsNetworkGame()) SetReady(1);
}

// The lone call is tested first, so it hides which bid was made with it.
void EuchreGame::ShowBidLabel(int32_t player) {
  const char* text = "Doh!";
  if (table.alone) {
    text = "I'll play alone";
  } else if (table.bid == kPass) {
    text = "Pass";
  } else if (IsSuit(table.bid)) {
    text = SuitName(table.bid);
  } else if (table.bid == kOrderUp) {
    text = player == table.dealer ? "I'll pick it up" : "Pick it up";
  }
  SetLabel(player, text);
  if (kivText* label = View(player).label) label->Show();
}

void EuchreGame::ShowTricksLabel(int32_t player) {
  SetLabel(player, TricksText(table.Seat(player).tricks));
  if (kivText* label = View(player).label) label->Show();
}

void EuchreGame::PlaceScoreBoard() {
  // There is no maker until a bid is taken, so the board stays where it is until then. Its place
  // goes by screen seat: a maker sitting South puts it at 474, 334.
  if (!scoreBoard || !table.IsPlayer(table.maker)) return;
  const int32_t seat = ScreenSeatOf(table.maker);
  scoreBoard->SetBoardPosition(kScoreBoardAt[seat][0], kScoreBoardAt[seat][1]);
  scoreBoard->ShowBoard(table);
}

// The bidder, his kind and the round are read and his label shown before the rules apply the bid,
// because that call may move the turn and the round on.
void EuchreGame::ApplyBid() {
  kivScript* script = Script();
  const int32_t bidder = table.current;
  const bool personBid = table.Seat(bidder).IsPerson();
  ShowBidLabel(bidder);
  const int32_t roundBefore = table.round;
  const BidOutcome outcome = euchre::ApplyBid(table, table.bid, table.alone);
  switch (outcome) {
    case BidOutcome::kNextBidder:
      // The turned card leaves the table just once, at the pass that ends round 1.
      if (roundBefore == 1 && table.round == 2) {
        if (kitty) kitty->Hide();
        if (TrickCard* turned = ActorOf(table.turnedCard)) turned->Hide();
      }
      if (script) script->SetNextState(kNextBidder);
      // A person's pass goes on at once. A computer's is spoken, and Speak is given the script to
      // wake.
      if (personBid) {
        if (script) script->SetTicks(0);
      } else {
        Speak(kTalkPass, script);
      }
      return;
    case BidOutcome::kRedeal:
      if (GetDeck()) GetDeck()->HideAll();
      if (kitty) kitty->Hide();
      // Everyone passed: the hand starts over from the shuffle, with the next dealer.
      if (script) script->SetNextState(kStartHand);
      if (SpeechOn())
        Speak(kTalkRedeal, script);
      else if (script)
        script->SetTicks(0);
      return;
    default:
      break;
  }
  if (table.bid == kOrderUp && kitty) kitty->Hide();
  PlaceScoreBoard();
  if (table.alone) {
    // A computer player announces the lone hand in a state of its own; a person goes straight to
    // setting it up.
    if (script)
      script->SetNextState(table.Seat(table.maker).IsPerson() ? kLoneHand : kAnnounceAlone);
    // The partner of a lone player sits out. When he is the dealer he takes no card, so the turned
    // card goes out of sight.
    if (table.Partner(table.maker) == table.dealer) {
      if (TrickCard* turned = ActorOf(table.turnedCard)) turned->Hide();
      if (kitty) kitty->Hide();
    }
    room.SetTurnCharacter(Character(table.current));
  } else if (script) {
    script->SetNextState(outcome == BidOutcome::kPickUp ? kPickUp : kStartPlay);
    room.SetTurnCharacter(Character(table.current));
  }
  if (SpeechOn() && table.Seat(table.maker).kind == 1) {
    // The suits' talks are numbered in suit order, so the bid serves as offset: a bid of 0 gives
    // kTalkNamesSpades itself.
    Speak(table.bid == kOrderUp ? OrderUpTalk(table) : kTalkNamesSpades + table.bid, script);
  } else if (script) {
    script->SetTicks(0);
  }
}

void EuchreGame::SetUpLoneHand() {
  // Hidden before the rules' call, which may change whose turn it is.
  for (Card c : HandOf(table.current))
    if (TrickCard* actor = ActorOf(c)) actor->Hide();
  const bool pickUp = euchre::SetUpLoneHand(table);
  room.SetTurnCharacter(Character(table.current));
  if (kivScript* s = Script()) s->SetNextState(pickUp ? kPickUp : kStartPlay);
}

// --- The dealer's pick-up and discard ----------------------------------------------

void MoveTopCardToHand::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  game.PickUpStep(*this, newState);
}

void EuchreGame::StartPickUp() {
  // A restored hand may have stopped after the pick-up, with the card already in the dealer's
  // hand; it must not be added twice.
  if (!HandOf(table.dealer).Contains(table.turnedCard)) PickUp(table);
  if (kivScript* s = Script()) {
    auto* script = new MoveTopCardToHand(*this);
    s->SetChild(script);
  }
}

void EuchreGame::PickUpStep(kivScript& script, int32_t state) {
  switch (state) {
    case 0: {
      script.SetNextState(1);
      PlayOn(room.sound.get(), kCardSound);
      const SeatView& v = View(table.dealer);
      // The card is already in the table's hand, so its index gives the place in the fan to which
      // the picture flies, along x or y depending on how the seat fans its cards.
      const int32_t place = HandOf(table.dealer).IndexOf(table.turnedCard);
      int32_t x = v.originX, y = v.originY;
      if (v.fan == Hand::kFanDown) y += Hand::kFanStepDown * place;
      if (v.fan == Hand::kFanRight) x += Hand::kFanStepRight * place;
      TrickCard* turned = ActorOf(table.turnedCard);
      // Without a picture no flight would wake the script, so it goes on to the discard directly.
      if (!turned) {
        script.SetTicks(0);
        return;
      }
      turned->seat = table.dealer;
      turned->SetPriority(HandPriorityBase(table.dealer) + HandOf(table.dealer).Size() + 5);
      turned->MoveCardTo(x, y, &script, GameSpeed());
      return;
    }
    case 1:
      // State 2 is named before the discard is asked for, since a computer's discard is applied
      // inside TakeDiscardTurn and ApplyDiscard only sets the ticks.
      script.SetNextState(2);
      LayOutHand(table.dealer, 1);
      TakeDiscardTurn();
      return;
    case 2:
      AfterDiscard(table);
      room.SetTurnCharacter(Character(table.current));
      if (kivScript* s = Script()) {
        // This drops the very script that is running, so it is not touched again; the main script
        // takes over with kStartPlay.
        s->SetChild(nullptr);
        s->SetNextState(kStartPlay);
        s->SetTicks(0);
      }
      return;
    default:
      return;
  }
}

void EuchreGame::TakeDiscardTurn() {
  if (TakenOrAwaited(kMoveDiscard)) return;
  if (ComputerDecides(table.dealer)) {
    // The turned card was face up. Unless the dealer's cards are shown anyway, it goes on its back
    // before he discards.
    if (TrickCard* turned = ActorOf(table.turnedCard); turned && !ShowsFaces(table.dealer))
      turned->ShowBack();
    SendMoveBytes(kMoveDiscard, ai.ChooseDiscard(table, Rng()).code);
    return;
  }
  // IsCardLocked frees the dealer's cards only while this is 1; ApplyDiscard clears it and hides
  // the tray.
  table.awaitingUser = 1;
  if (discardTray) discardTray->ShowTray();
  if (IsNetworkGame()) SetReady(1);
}
