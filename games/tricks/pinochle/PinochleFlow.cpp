// The steps of a Pinochle hand as the room script runs them: the deal, the
// auction, the trump, the dix, the meld, the tricks, the two-hand stock and
// the end of the hand; and the person's actions, which become the same
// moves as the computer players' decisions.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleStandings.h"
#include "games/tricks/pinochle/PinochleTalk.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

using namespace pinochle;

namespace {

// Shared by every game in the process and null until SetDeckHook sets it. StartHand calls it
// between the shuffle and the making of the deal move.
PinochleGame::DeckHook gDeckHook = nullptr;

constexpr int32_t kShuffleSound = 4001;
constexpr int32_t kDealSound = 4002;
constexpr int32_t kDixSound = 4011;
constexpr int32_t kGatherSound = 4016;
constexpr int32_t kPlaySound = 4020;
constexpr int32_t kDixTicks = 120;

}  // namespace

void PinochleGame::SetDeckHook(DeckHook hook) { gDeckHook = hook; }

// --- The room script ---------------------------------------------------------------

void PinochleGame::Step(kivScript& script, int32_t state) {
  // Each turn state does its work and then names the next one, through Arm, through SetNextState
  // or through Say. A state that waits for the person or for another machine names none: the move
  // that comes later sets the script going again. A hand runs from kStartHand over kShuffle and
  // kDeal to kAdvance, and Advance then picks the turn states from the table's stage.
  switch (state) {
    case kNewGame: StartGame(); break;
    case kStartHand: StartHand(); break;
    case kShuffle:
      // Set before the sound is given the script, so that the script already knows it goes on with
      // the deal.
      script.SetNextState(kDeal);
      PlayTableSound(kShuffleSound, &script);
      break;
    // The deal runs as a child of this script; DealEnds removes the child and names kAdvance.
    case kDeal: script.SetChild(new TrickDealScript(*this)); break;
    case kAdvance: Advance(); break;
    case kBid: BidTurn(); break;
    case kTrump: TrumpTurn(); break;
    case kDix: DixTurn(); break;
    case kMeld: MeldTurn(); break;
    case kPlay: PlayTurn(); break;
    case kCardPlayed: CardPlayed(); break;
    case kTrickPause: Arm(kGather, Speed(2)); break;
    case kGather: Gather(); break;
    case kClearTrick: ClearTrick(); break;
    case kTwoHandMeld: TwoHandMeldTurn(); break;
    case kDraw: Draw(); break;
    case kHandOver: HandOver(); break;
    case kStandings: ShowHandStandings(); break;
    case kWinAnimation: {
      script.SetNextState(kStandings);
      room.StartWinAnimation(&script, NameOf(0));
      // With no animation running nothing would wake the script, so it goes on to the standings at
      // once.
      if (!room.winAnimation || !room.winAnimation->IsRunning()) script.SetTicks(0);
      break;
    }
    case kExchangeDix: ExchangeDix(); break;
    case kAfterExchange:
      AfterExchange();
      break;
    case kArrangeHands:
      ArrangeHands();
      break;
    case kMeldReview:
      // ReviewClosed arms kAdvance itself, but just when the script is already in this state. If
      // the person pressed "OK" while the last melder was still talking, the phase is already
      // kNoMeldPhase on arrival here, and this line moves the hand on.
      if (meldPhase == kNoMeldPhase) Advance();
      break;
    default: break;
  }
}

// A `next` below 0 leaves the script alone, as HandOver does with -1 because the standings carry
// on from there. Otherwise the next state is set first, and either the spoken line or the plain
// delay brings the script to it.
void PinochleGame::Say(int32_t remark, int32_t next, int32_t delay, int32_t value) {
  kivScript* script = Script();
  if (script && next >= 0) script->SetNextState(next);
  const pinochle_talk::Line line = pinochle_talk::ChooseLine(table, remark, value, Rng());
  BoardCharacter* speaker = line.Says() ? Character(line.speaker) : nullptr;
  // Without a speaker, or with speech turned off, there is no line to wait for, so the delay
  // becomes the script's own ticks. Otherwise the script goes along with the line, and the delay
  // with it.
  if (!speaker || !Shell() || Shell()->GetCharacterSpeech() == 0) {
    if (script && next >= 0) script->SetTicks(delay);
    return;
  }
  speaker->DoLipSyncComplete(line.situation, line.common, line.chance, line.importance,
                             next >= 0 ? script : nullptr, delay);
}

// --- A new game and a new hand -----------------------------------------------------

void PinochleGame::StartGame() {
  ReadOptions();
  uint8_t block[kOptionBytes] = {};
  // The table's own type is the fallback, a valid stored type replaces it, and a network game goes
  // back to the table's type whatever is stored here.
  int16_t type = table.gameType;
  if (ReadGameBlock(kGameBlock, block, kOptionBytes)) {
    // The type is stored in two bytes, low byte first: 3 and 0 give 3, while 0 and 1 give 256.
    const int16_t stored = static_cast<int16_t>(block[kTypeOffset] | block[kTypeOffset + 1] << 8);
    if (IsGameType(stored)) type = stored;
  }
  if (IsNetworkGame()) type = table.gameType;
  // Compared while the table still has the old game's type and player count; after
  // pinochle::NewGame the difference could no longer be seen.
  const bool seatsChange = !seated || PlayerCount(type) != table.Players();
  // pinochle::NewGame writes over the table, so the old one is copied for KeepNetworkSeating.
  const PinochleTable before = table;
  pinochle::NewGame(table, type);
  KeepNetworkSeating(before);
  DebugPrint("game type is: %d\n", type);
  if (seatsChange) SeatPlayers();
  PlaceSeats();
  table.inProgress = 0;
  Arm(kStartHand, 0);
}

// The person is asked only when a game is really under way, that is, neither before the first hand
// nor after the target is reached. What belongs to the old game (child script, controls,
// standings, moving cards) is taken down before StartGame sets up the table anew.
void PinochleGame::NewGame() {
  // A network game goes on until its players leave it.
  if (IsNetworkGame()) return;
  if (!IsPreGame() && !TargetReached(table)) {
    const int32_t answer = ShowMessageBox("Are you sure you want to start\na new game?", "Pinochle",
                                          plat::MB_TASKMODAL | plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    room.SilenceCharacters();
  }
  // A deal may be running as the script's child; it must not go on dealing cards of the old game.
  if (kivScript* s = Script()) s->SetChild(nullptr);
  CloseControls();
  // The member is emptied before Dispose runs, so nothing reached from there finds a window that
  // is going away, and ShowStandings can open a new one.
  if (standings) std::exchange(standings, nullptr)->Dispose();
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  StopCards();
  StartGame();
}

// Prepares table, seats and cards, then deals by sending a move. When the deal has to come from
// the network the method returns with nothing armed, and the hand goes on when that deal reaches
// HandleMessage.
void PinochleGame::StartHand() {
  tricksBegun = false;
  room.EnableSaveMenu(0);
  room.SetTurnCharacter(nullptr);
  ReadOptions();
  SetUpTable();
  if (!seated) SeatPlayers();
  SyncSeatsFromCharacters();
  CloseControls();
  for (PinochleCard* c : cards) c->Reset();
  if (WaitsForNetworkDeal()) return;
  CardList order = trick::ShuffledOrder(FreshPinochleOrder(table.gameType), Rng());
  if (gDeckHook) gDeckHook(order);
  // The deal is a move like a bid or a card, so the table here takes its order from the same data
  // that goes to the network.
  SendMove(DealMove(order));
}

// The table already holds the dealt hands. Reconcile matches the pictures to them, and all
// pictures are then hidden so that DealOneCard can bring them out one at a time.
void PinochleGame::DealShown() {
  for (int32_t p = 0; p < Players(); ++p) SetStatus(p, "");
  ShowScoreTexts();
  Reconcile();
  for (PinochleCard* c : cards) c->Hide();
  UpdateStockImage();
  if (trumpSign) trumpSign->Hide();
  if (table.handNumber <= 1 && Shell()) Shell()->ShowGettingStarted(kRoomPinochle);
  Arm(kShuffle, 10);
}

// --- The deal ----------------------------------------------------------------------

int32_t PinochleGame::DealStarts() {
  // The count comes from the hand pictures, so they must be reconciled before this: four hands of
  // 12 pictures give 48 cards to deal. The player after the dealer receives first.
  room.PlaceTurnMarker(Character(table.dealer));
  dealtShown = {};
  dealRemaining = 0;
  for (int32_t p = 0; p < Players(); ++p)
    dealRemaining += static_cast<int32_t>(handPictures[static_cast<size_t>(p)].size());
  return NextPlayer(table, table.dealer);
}

void PinochleGame::DealOneCard(int32_t receiver, kivScript& script) {
  auto& pictures = handPictures[static_cast<size_t>(receiver)];
  int32_t& shown = dealtShown[static_cast<size_t>(receiver)];
  if (shown >= static_cast<int32_t>(pictures.size())) {
    // This hand has all its cards, so nothing flies and the script must be woken at once.
    script.SetTicks(0);
    return;
  }
  PinochleCard* c = pictures[static_cast<size_t>(shown)];
  ++shown;
  --dealRemaining;
  // The hand is laid out first to learn where the new card belongs; that place is read as the goal
  // before the card is put at the dealer's.
  LayOutHand(receiver, 1);
  const int32_t x = c->GetX(), y = c->GetY();
  // Pictures not dealt yet are hidden again after the layout. For the third card `shown` is now 3,
  // so picture 2 flies and those from 3 on stay hidden.
  for (size_t k = static_cast<size_t>(shown); k < pictures.size(); ++k) pictures[k]->Hide();
  BoardCharacter* dealer = Character(table.dealer);
  c->SetPosition(dealer ? dealer->GetX() : 300, dealer ? dealer->GetY() : 200);
  if (ShowsFaces(receiver)) PlayTableSound(kDealSound);
  // Half of Speed(3), but at least 1, when Speed(0) is 1: a Speed(3) of 7 gives 3, and 1 gives 1
  // instead of 0. For other values of Speed(0) the ticks are 0.
  const int32_t ticks = Speed(0) == 1 ? std::max(1, Speed(3) / 2) : 0;
  c->MoveCardTo(x, y, &script, ticks);
}

bool PinochleGame::CardsLeftToDeal() const { return dealRemaining > 0; }

int32_t PinochleGame::NextReceiver(int32_t receiver) const { return NextPlayer(table, receiver); }

// The script passed in is not used: it is the one from Script() that drops its child and goes on
// with kAdvance.
void PinochleGame::DealEnds(kivScript&) {
  LayOutAll();
  ShowUpCard();
  UpdateStockImage();
  ShowTrumpSign();
  room.IdleChatter(1);
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->SetNextState(kAdvance);
    s->SetTicks(0);
  }
}

// --- Moves -------------------------------------------------------------------------

void PinochleGame::WaitForPerson() {
  // The ticks are cleared so that the script does not run on while the person thinks. SendMove
  // takes the flag back, and PersonMayPlay refuses cards while it is off.
  waitingForPerson = true;
  if (kivScript* s = Script()) s->ClearTicks();
}

// The one way out for moves decided on this machine, the person's and the computer players' alike.
// The move is sent on before HandleMessage applies it and changes the table.
void PinochleGame::SendMove(const PinochleMove& move) {
  DebugPrint("SendMove128(%s):\n", MoveName(move.Kind()));
  waitingForPerson = false;
  room.EnableSaveMenu(0);
  SendToNetwork(move);
  HandleMessage(move);
}

bool PinochleGame::HandleMessage(const PinochleMove& move) {
  // Read before the move is applied, because afterwards the next actor may be somebody else, while
  // the texts and pictures below belong to the one who moved.
  const int32_t player = FindNextActor(table);
  int32_t playedIndex = -1;
  // The card's position in the hand at the time of the play. It is also used as an index into the
  // hand's pictures, so these must stand in the same order as the table's hand.
  if (move.Kind() == kMovePlay) playedIndex = move.Data(2);
  const std::string who = NameOf(player);
  if (IsNetworkGame()) {
    HideWaitNotice();
    SetReady(0);
  }
  if (!ApplyMove(table, move)) {
    DebugPrint("PINOCHLE: the move %s was refused\n", DescribeMove(table, move, who.c_str()).c_str());
    // Nothing changed: a network game waits on for the move it expects.
    if (IsNetworkGame()) SetReady(1);
    return false;
  }
  DebugPrint("%s\n", DescribeMove(table, move, who.c_str()).c_str());
  switch (move.Kind()) {
    case kMoveSetNextAi: ApplyNetworkSetUp(move); return true;
    case kMoveDeal: DealShown(); return true;
    case kMoveBid:
      // Whether he passed is read from the table after the move; otherwise the number comes from
      // the move itself, so 250 shows as "Bid 250".
      SetStatus(player, table.Seat(player).hasPassed ? "Pass" : "Bid " + std::to_string(MoveWord(move, 0)));
      Say(kSayBid, kAdvance, ThinkTicks());
      return true;
    case kMoveTrump:
      ShowTrumpSign();
      ShowScoreTexts();
      // In the team types the high bidder keeps his bid on show, and CardPlayed clears it with the
      // first card. In the other types everybody's text goes now.
      for (int32_t p = 0; p < Players(); ++p)
        if (!IsTeamType(table.gameType) || p != table.highBidder) SetStatus(p, "");
      Say(kSayTrump, kAdvance, ThinkTicks());
      return true;
    case kMoveMeld: {
      Reconcile();
      LayOutHand(player, 1);
      if (IsTeamType(table.gameType)) SetStatus(player, "");
      else ShowScoreTexts();
      // Everybody's meld is reviewed by the person (automatic play goes on).
      const bool all = NextStage(table) != Stage::kMeld;
      // Needs three things: nobody is left to meld, a person sits at this machine, and the game
      // does not play by itself. Then the script waits in kMeldReview; otherwise it goes straight
      // to kAdvance.
      const bool review = all && LocalPlayer() >= 0 && !AutoPlays();
      Say(kSayMeld, review ? kMeldReview : kAdvance, Speed(all ? 2 : 1));
      if (review && meldPanel) meldPanel->OpenReview(player);
      return true;
    }
    case kMovePlay: {
      // The played picture leaves its place in the hand for the trick.
      auto& pictures = handPictures[static_cast<size_t>(player)];
      if (playedIndex >= 0 && playedIndex < static_cast<int32_t>(pictures.size())) {
        // Moved over before Reconcile, since the table's hand no longer holds this card while the
        // picture is still needed for the trick.
        trickPictures[static_cast<size_t>(player)] = pictures[static_cast<size_t>(playedIndex)];
        pictures.erase(pictures.begin() + playedIndex);
      }
      Reconcile();
      LayOutHand(player, 1);
      if (!IsTeamType(table.gameType) && table.trickNumber == 1) ShowScoreTexts();
      PlayTableSound(kPlaySound);
      // Named before the card starts, because PlaceTrickCard is given the script.
      if (kivScript* s = Script()) s->SetNextState(kCardPlayed);
      PlaceTrickCard(player, Script());
      return true;
    }
    default: return true;
  }
}

// --- Whose turn --------------------------------------------------------------------

void PinochleGame::Advance() {
  // The point to which the hand comes back after each bid, trump, meld and card. AdvanceTurn
  // brings the table to its next actor, and the stage it returns picks the script state. Computer
  // players get ThinkTicks before they act; the person's turn opens without delay.
  const Stage stage = pinochle::AdvanceTurn(table);
  MarkTurnPlayer();
  switch (stage) {
    case Stage::kDeal: Arm(kStartHand, 0); return;
    case Stage::kBid:
      // When this is true, AuctionEnded has already seen to the next step, so arming kBid would
      // ask for a bid too many.
      if (AuctionEnded()) return;
      Arm(kBid, ComputerDecides(table.current) ? ThinkTicks() : 0);
      return;
    case Stage::kTrump: Arm(kTrump, ComputerDecides(table.current) ? ThinkTicks() : 0); return;
    case Stage::kDix: Arm(kDix, ComputerDecides(table.current) ? ThinkTicks() : 0); return;
    case Stage::kMeld: Arm(kMeld, ComputerDecides(table.current) ? ThinkTicks() : 0); return;
    case Stage::kPlay:
      // True just once a hand, at the lead to the first trick: with one card down CardsInTrick is
      // 1. StartHand puts the flag back.
      if (table.trickNumber == 1 && CardsInTrick(table) == 0) {
        tricksBegun = true;
        LayOutAll();
      }
      Arm(kPlay, ComputerDecides(table.current) ? ThinkTicks() : 0);
      return;
    case Stage::kTrickDone: Arm(kTrickPause, 0); return;
  }
}

// Returns true when the auction needs no ordinary bid turn now: a new deal is armed, or the bid
// left to the current player is made for him or awaited from his machine.
bool PinochleGame::AuctionEnded() {
  switch (CheckAuctionEnd(table)) {
    case AuctionEnd::kRedeal:
      DebugPrint("PINOCHLE: everybody passed and the dealer holds no marriage: a new deal\n");
      OrderRedeal(table);
      for (int32_t p = 0; p < Players(); ++p) SetStatus(p, "");
      Arm(kStartHand, Speed(2));
      return true;
    case AuctionEnd::kDump:
      // The bid is worked out after DumpBid has set the table: a high bid of 240 there makes the
      // current player bid 250 without being asked.
      DumpBid(table);
      SetStatus(table.current, "Bid " + std::to_string(table.highBid + 10));
      if (WaitsForOtherMachine(table.current)) return true;
      SendMove(BidMove(static_cast<int16_t>(table.highBid + 10)));
      return true;
    default: return false;
  }
}

void PinochleGame::BidTurn() {
  SetStatus(table.current, "Bidding");
  if (WaitsForOtherMachine(table.current)) return;
  if (ComputerDecides(table.current)) {
    int16_t bid = PinochleAI::ChooseBid(table, table.current, Rng());
    // A choice the rules do not allow is sent as 0, just as PersonBids does with the person's.
    if (!IsLegalBid(table, bid)) bid = 0;
    SendMove(BidMove(bid));
    return;
  }
  WaitForPerson();
  // Saving is allowed while the person is to bid or to play a card; SendMove turns it off again
  // before the move is applied.
  room.EnableSaveMenu(1);
  PinBidDialog::Open(*this);
}

// A click that comes when the auction is over or it is not the person's turn is ignored, so the
// dialog need not know the state of the table.
void PinochleGame::PersonBids(int16_t bid) {
  if (NextStage(table) != Stage::kBid || !IsPersonTurn()) return;
  SendMove(BidMove(IsLegalBid(table, bid) ? bid : int16_t{0}));
}

void PinochleGame::TrumpTurn() {
  SetStatus(table.current, "Choosing trump");
  if (WaitsForOtherMachine(table.current)) return;
  if (ComputerDecides(table.current)) {
    int16_t suit = PinochleAI::ChooseTrump(table, table.current);
    // Suits run from 1 to 4; any other answer becomes spades so that the hand always gets a trump.
    if (suit < 1 || suit > 4) suit = trick::kSpades;
    SendMove(TrumpMove(suit));
    return;
  }
  WaitForPerson();
  PinTrumpDialog::Open(*this);
}

void PinochleGame::PersonNamesTrump(int16_t suit) {
  if (NextStage(table) != Stage::kTrump || !IsPersonTurn()) return;
  SendMove(TrumpMove(suit));
}

// --- The dix -----------------------------------------------------------------------

void PinochleGame::DixTurn() {
  // Only a person who can trade is asked, and PersonAnswersDix then finishes the turn. A computer
  // player trades whenever he can. In the two-hand game nothing is asked here; ClearTrick puts
  // that question after a trick.
  const int32_t p = table.current;
  if (table.gameType != kTwoHand && CanTradeDix(table, p) && !ComputerDecides(p)) {
    WaitForPerson();
    if (dixPanel) dixPanel->Ask();
    return;
  }
  const bool trade = CanTradeDix(table, p);
  if (trade) SetStatus(p, "Exchanging dix");
  // The namespace must be written out: inside this method the plain name would mean the method
  // itself.
  pinochle::DixTurn(table, trade);
  if (trade) {
    // The table has changed but the pictures have not; they follow in kExchangeDix, after the
    // remark.
    Say(kSayDix, kExchangeDix, kDixTicks);
    return;
  }
  PlayTableSound(kDealSound);
  ExchangeDix();
}

void PinochleGame::PersonAnswersDix(bool trade) {
  // In the two-hand game the one who took the last trick is asked, in the others the player whose
  // turn it is. The two-hand answer changes the table only when he trades, and both answers lead
  // on to the two-hand meld.
  const int32_t p = table.gameType == kTwoHand ? table.trickTaker : table.current;
  if (!table.IsPlayer(p)) return;
  if (trade) SetStatus(p, "Exchanging dix");
  if (table.gameType == kTwoHand) {
    if (trade) TradeDix(table, p);
    if (trade) {
      Say(kSayDix, kExchangeDix, kDixTicks);
    } else {
      Arm(kTwoHandMeld, 0);
    }
    return;
  }
  pinochle::DixTurn(table, trade);
  if (trade) {
    Say(kSayDix, kExchangeDix, kDixTicks);
    return;
  }
  ExchangeDix();
}

void PinochleGame::ExchangeDix() {
  const int32_t p = table.gameType == kTwoHand ? table.trickTaker : table.current;
  // The pictures still show the table before the exchange: the turned-up
  // card in the middle and, after a trade, the 9 in the player's hand.
  PinochleCard* oldUp = upPicture;
  const int32_t upX = oldUp ? oldUp->GetX() : kUpCardX, upY = oldUp ? oldUp->GetY() : kUpCardY;
  // A trade shows as a difference between table and picture: if the picture is the ace of hearts
  // and the table now has the 9 there, the cards were swapped. If the table has no turned-up card
  // any more, it was not a trade, though the old one may still have gone into the hand.
  const bool traded = table.upCard && oldUp && table.upCard != oldUp->GetCard();
  // Starts at the turned-up card's place, so that the 9 counts as a distance of 0 when none is
  // found in the hand.
  int32_t nineX = upX, nineY = upY;
  if (traded && table.IsPlayer(p))
    for (PinochleCard* c : handPictures[static_cast<size_t>(p)])
      if (c->GetCard() == table.upCard) {
        nineX = c->GetX();
        nineY = c->GetY();
      }
  if (traded) PlayTableSound(kDixSound);
  // From here on the pictures show the new table, so all old places had to be read above.
  Reconcile();
  LayOutAll();
  ShowUpCard();
  ShowTrumpSign();
  for (int32_t k = 0; k < Players(); ++k)
    if (View(k).label && NameOf(k).size() && table.gameType != kTwoHand) SetStatus(k, "");
  ShowScoreTexts();
  // Set when the picture that lay on the table is now among the player's own. The pictures
  // themselves are compared, not their cards, because the pack holds equal cards.
  PinochleCard* taken = nullptr;
  if (oldUp && table.IsPlayer(p))
    for (PinochleCard* c : handPictures[static_cast<size_t>(p)])
      if (c == oldUp) taken = c;
  if (!taken && !traded) {
    Arm(table.gameType == kTwoHand ? kTwoHandMeld : kAdvance, Speed(2));
    return;
  }
  // The card taken from the table flies into the hand and the 9 onto the
  // table; the last to start wakes the script.
  kivScript* script = Script();
  // The longest way along one axis: a card going from 300,200 to 120,260 counts as 180. It is
  // handed to ArmAfterFlights with the next state.
  const int32_t longest = std::max({std::abs(taken ? taken->GetX() - upX : 0),
                                    std::abs(taken ? taken->GetY() - upY : 0),
                                    std::abs(upX - nineX), std::abs(upY - nineY)});
  ArmAfterFlights(kAfterExchange, longest);
  if (taken) {
    // With two flights the script goes with the second, so it is not woken while the 9 has yet to
    // start.
    FlyFrom(*taken, upX, upY, traded ? nullptr : script);
    taken->ShowFace();
  }
  if (traded && upPicture) FlyFrom(*upPicture, nineX, nineY, script);
}

void PinochleGame::AfterExchange() {
  LayOutAll();
  ShowUpCard();
  Arm(table.gameType == kTwoHand ? kTwoHandMeld : kAdvance, Speed(2));
}

// --- The meld ----------------------------------------------------------------------

void PinochleGame::MeldTurn() {
  const int32_t p = table.current;
  SetStatus(p, "Melding");
  if (WaitsForOtherMachine(p)) return;
  if (ComputerDecides(p)) {
    SendMove(PinochleAI::MeldFor(table, p));
    return;
  }
  WaitForPerson();
  // These two fields open the hand for entry: ToggleSelection, PersonAddsMeld and PersonMeldDone
  // do nothing unless the phase is kEntering, and they work on the player in `reviewed`.
  meldPhase = kEntering;
  reviewed = p;
  PinochleSeat& s = table.Seat(p);
  // In the auction types the person starts from an empty meld. In Team and
  // Four-Hand Pinochle the list already holds his traded dix (or, for the
  // dealer, the dix of the turned-up nine, which stays marked in his hand
  // so that it cannot be melded a second time).
  if (IsAuctionType(table.gameType)) {
    ClearMeldList(s);
    for (int32_t k = 0; k < s.HandSize(); ++k) s.Mark(k) = MeldMark{};
  }
  // Counted from the list, so a dix that is already in it shows in the points from the start,
  // while a cleared list gives 0.
  s.meldPoints = static_cast<int16_t>(GetMeldTotal(s.meld));
  s.meldGroupCounter = 0;
  LayOutHand(p, 1);
  if (meldPanel) meldPanel->OpenForEntry(p);
}

// The selection is kept in the hand's marks on the table, and the new layout shows it. False means
// the card is not one the person may select now.
bool PinochleGame::ToggleSelection(const PinochleCard& card) {
  int32_t index = -1;
  const int32_t p = HolderOf(card, &index);
  if (meldPhase != kEntering || p != reviewed || index < 0) return false;
  MeldMark& m = table.Seat(p).Mark(index);
  m.selected = !m.selected;
  LayOutHand(p, 1);
  return true;
}

int32_t PinochleGame::PersonAddsMeld() {
  if (meldPhase != kEntering || !table.IsPlayer(reviewed)) return 0;
  PinochleSeat& s = table.Seat(reviewed);
  // Searches the selected cards and puts what it finds into the seat's own list. The selection is
  // dropped afterwards whether or not a meld was found, so each "Add" starts afresh.
  const int32_t found = FindMeld(MeldSearch{table, s, true});
  s.meldPoints = static_cast<int16_t>(GetMeldTotal(s.meld));
  SetAllSelected(s, false);
  LayOutHand(reviewed, 1);
  return found;
}

void PinochleGame::PersonMeldDone() {
  if (meldPhase != kEntering || !table.IsPlayer(reviewed)) return;
  const int32_t p = reviewed;
  SetAllSelected(table.Seat(p), false);
  // Changed before the move is sent, so no card can be added to a meld already on its way. The
  // move is built from the marks and list that "Add" left in the seat.
  meldPhase = kReview;
  SendMove(MeldMove(table.Seat(p)));
}

void PinochleGame::ReviewPlayerAt(int32_t player) {
  if (meldPhase != kReview || !table.IsPlayer(player) || player == reviewed) return;
  // Must come before `reviewed` changes, because HighlightMeld works on that player's pictures;
  // the other way round the old player's cards would stay lit.
  HighlightMeld(-1);
  reviewed = player;
  if (meldPanel) meldPanel->ShowPlayerMeld(player);
}

// Works in the review alone. Every call first puts out all lights of the reviewed hand, so -1
// serves to clear them.
void PinochleGame::HighlightMeld(int32_t entry) {
  if (meldPhase != kReview || !table.IsPlayer(reviewed)) return;
  const int32_t p = reviewed;
  const PinochleSeat& s = table.Seat(p);
  auto& pictures = handPictures[static_cast<size_t>(p)];
  // One flag for each picture, since the pack holds equal cards: a card once taken is passed over,
  // and the next search finds its twin.
  std::vector<bool> lit(pictures.size(), false);
  for (PinochleCard* c : pictures) c->ShowHighlight(false);
  if (entry < 0 || entry >= s.meld.count) return;
  const MeldEntry& e = s.meld.entries[static_cast<size_t>(entry)];
  const int16_t trump = table.trumpSuit;
  // Lights (or, with `show` false, only marks) the first card of that
  // rank and suit used in a meld of the class that is not marked yet.
  auto light = [&](int32_t rank, int32_t suit, uint8_t cls, bool show) {
    for (int32_t k = 0; k < s.HandSize() && k < static_cast<int32_t>(pictures.size()); ++k) {
      const Card c = s.hand.At(k);
      // The card must also be marked as used in that class of meld, so an equal card that was not
      // melded stays dark.
      if (lit[static_cast<size_t>(k)] || c.Rank() != rank || c.Suit() != suit || !s.Mark(k).Uses(cls)) continue;
      lit[static_cast<size_t>(k)] = true;
      if (show) pictures[static_cast<size_t>(k)]->ShowHighlight(true);
      return;
    }
  };
  static constexpr int32_t kAroundRank[4] = {trick::kAce, trick::kKing, trick::kQueen, trick::kJack};
  // A run has a king and queen of trump of its own. With a run in the list one such pair is marked
  // without being lit, so that with two pairs in the hand the marriage lights the second.
  if (e.kind == kRoyalMarriage && FindMeldEntry(s, kRun, trump) > 0) {
    light(trick::kKing, trump, kSequence, false);
    light(trick::kQueen, trump, kSequence, false);
  }
  // One pass for each time the meld was made: a double pinochle has count 2, and the second pass
  // lights the other jack of diamonds and queen of spades.
  for (int32_t n = 0; n < e.count; ++n) {
    switch (e.kind) {
      case pinochle::kDix: light(kNine, trump, kSpecial, true); break;
      case kPinochleMeld:
        light(trick::kJack, trick::kDiamonds, kSpecial, true);
        light(trick::kQueen, trick::kSpades, kSpecial, true);
        break;
      case kAcesAround:
      case kKingsAround:
      case kQueensAround:
      case kJacksAround:
        // The kind picks the rank by its distance from kAcesAround, 0 for aces up to 3 for jacks,
        // so the four kinds must keep the order of kAroundRank.
        for (int32_t suit = trick::kFirstSuit; suit <= trick::kLastSuit; ++suit)
          light(kAroundRank[e.kind - kAcesAround], suit, kGroup, true);
        break;
      case kMarriage:
      case kRoyalMarriage:
        light(trick::kKing, e.suit, kSequence, true);
        light(trick::kQueen, e.suit, kSequence, true);
        break;
      case kRun:
        for (int32_t rank : {int32_t{trick::kAce}, int32_t{kTen}, int32_t{trick::kKing}, int32_t{trick::kQueen}, int32_t{trick::kJack}})
          light(rank, trump, kSequence, true);
        break;
      default: break;
    }
  }
}

void PinochleGame::ReviewClosed() {
  // Comes before the phase changes, since HighlightMeld does nothing outside the review and the
  // cards would stay lit.
  HighlightMeld(-1);
  meldPhase = kNoMeldPhase;
  reviewed = kNoPlayer;
  if (meldPanel) meldPanel->HidePanel();
  room.IdleChatter(1);
  // If the script is still busy with the last melder's remark, nothing is armed here; Step moves
  // on when it reaches kMeldReview.
  if (ScriptState() == kMeldReview) Arm(kAdvance, 0);
}

// --- The play ----------------------------------------------------------------------

void PinochleGame::PlayTurn() {
  const int32_t p = table.current;
  // A player whose card for this trick is already down gets no second turn.
  if (table.Seat(p).played || WaitsForOtherMachine(p)) return;
  if (ComputerDecides(p)) {
    const PinochleSeat& s = table.Seat(p);
    int32_t index = PinochleAI::ChoosePlay(table, p);
    // An illegal choice is replaced by the first legal card in the hand, so the move sent is one
    // the rules allow.
    if (!IsLegalPlay(table, p, index)) {
      index = -1;
      for (int32_t k = 0; k < s.HandSize() && index < 0; ++k)
        if (IsLegalPlay(table, p, k)) index = k;
    }
    if (index < 0) return;
    SendMove(PlayMove(s, index));
    return;
  }
  WaitForPerson();
  room.EnableSaveMenu(1);
  room.IdleChatter(1);
}

// Beyond the turn itself this asks for the waiting flag and no open meld, so a click during a
// flight, a remark or the review plays nothing.
bool PinochleGame::PersonMayPlay() const {
  if (!waitingForPerson || meldPhase != kNoMeldPhase) return false;
  return NextStage(table) == Stage::kPlay && IsPersonTurn();
}

bool PinochleGame::PersonPlays(const PinochleCard& card) {
  int32_t index = -1;
  const int32_t p = HolderOf(card, &index);
  // The card must lie in the current player's own hand. A card out of turn is ignored without a
  // word, while an illegal one in turn brings up the reason.
  if (!PersonMayPlay() || p != table.current || index < 0) return false;
  int16_t reason = 0;
  if (!IsLegalPlay(table, p, index, &reason)) {
    ShowMessageBox(IllegalPlayText(reason), "Invalid Play", plat::MB_OK);
    return false;
  }
  SendMove(PlayMove(table.Seat(p), index));
  return true;
}

void PinochleGame::CardPlayed() {
  if (table.trickNumber == 1 && CardsInTrick(table) == 1)
    for (int32_t p = 0; p < Players(); ++p)
      if (IsTeamType(table.gameType)) SetStatus(p, "");
  Say(kSayCardPlayed, kAdvance, 0);
}

void PinochleGame::Gather() {
  // Asked while the trick is still on the table; ClearTrick completes it after the cards have
  // flown.
  const int32_t winner = TrickWinner(table);
  lastTaker = winner;
  PlayTableSound(kGatherSound);
  kivScript* script = Script();
  if (script) script->SetNextState(kClearTrick);
  BoardCharacter* target = Character(winner);
  const int32_t x = target ? target->GetX() : 300, y = target ? target->GetY() : 200;
  // Picks whose card wakes the script: in the two-hand game the winner's own, with partners the
  // partner's, and otherwise that of the player two turns on. With four seats and winner 1 that is
  // 3 in the last two cases.
  const int32_t across = table.gameType == kTwoHand ? winner : Partner(table, winner) == winner
                                                                   ? NextPlayer(table, NextPlayer(table, winner))
                                                                   : Partner(table, winner);
  const int32_t ticks = Speed(3);
  bool woken = false;
  for (int32_t p = 0; p < Players(); ++p) {
    PinochleCard* c = trickPictures[static_cast<size_t>(p)];
    if (!c) continue;
    const bool wakes = ticks > 0 && p == across;
    woken = woken || wakes;
    c->MoveCardTo(x, y, wakes ? script : nullptr, ticks);
  }
  // At speed 0, or when that player has no picture in the trick, no flight wakes the script, so it
  // is woken here.
  if (!woken && script) script->SetTicks(0);
}

void PinochleGame::ClearTrick() {
  CompleteTrick(table);
  for (PinochleCard*& c : trickPictures)
    if (c) {
      // Only one flight was waited for, so the others may still be moving and are stopped before
      // they are hidden.
      c->SetMotion(nullptr);
      c->Hide();
    }
  trickPictures = {};
  Reconcile();
  if (IsHandOver(table)) {
    Say(kSayTrickOver, kHandOver, Speed(2));
    return;
  }
  // While the stock lasts, a two-hand trick is followed by the dix, the taker's meld and the draw.
  // Once it is empty the play goes straight on to the next trick.
  if (table.gameType == kTwoHand && StockHasCards(table)) {
    const int32_t taker = table.trickTaker;
    if (TwoHandDixOffered(table)) {
      if (!ComputerDecides(taker)) {
        WaitForPerson();
        if (dixPanel) dixPanel->Ask();
        return;
      }
      SetStatus(taker, "Exchanging dix");
      TradeDix(table, taker);
      Say(kSayDix, kExchangeDix, kDixTicks);
      return;
    }
    Say(kSayTrickOver, kTwoHandMeld, 0);
    return;
  }
  Say(kSayTrickOver, kAdvance, 0);
}

// --- The two-hand stock ------------------------------------------------------------

void PinochleGame::TwoHandMeldTurn() {
  const int32_t taker = table.trickTaker;
  // With no trick taker there is nobody to meld, so this step is skipped.
  if (!table.IsPlayer(taker)) {
    Arm(kDraw, 0);
    return;
  }
  SetStatus(taker, "");
  ShowScoreTexts();
  if (!ComputerDecides(taker)) {
    WaitForPerson();
    meldPhase = kEntering;
    reviewed = taker;
    SetAllSelected(table.Seat(taker), false);
    LayOutHand(taker, 1);
    if (meldPanel) meldPanel->OpenForEntry(taker);
    return;
  }
  // Writes the meld straight into the table; unlike the other games' meld turn, this one sends no
  // move.
  PinochleAI::TwoHandMeld(table, taker);
  Reconcile();
  LayOutHand(taker, 1);
  Say(kSayMeld, kDraw, Speed(2));
}

bool PinochleGame::PersonTwoHandMeldDone() {
  if (meldPhase != kEntering || !table.IsPlayer(reviewed)) return false;
  PinochleSeat& s = table.Seat(reviewed);
  // Selected cards must make a meld, or they are deselected and the panel stays open for another
  // try. With nothing selected he simply ends his meld, and the draw follows.
  if (CountSelected(s) > 0) {
    const int32_t found = FindMeld(MeldSearch{table, s, true});
    if (found == 0) {
      SetAllSelected(s, false);
      LayOutHand(reviewed, 1);
      return false;
    }
    s.meldPoints = static_cast<int16_t>(GetMeldTotal(s.meld));
  }
  SetAllSelected(s, false);
  meldPhase = kNoMeldPhase;
  const int32_t p = reviewed;
  reviewed = kNoPlayer;
  if (meldPanel) meldPanel->HidePanel();
  LayOutHand(p, 1);
  ShowScoreTexts();
  Arm(kDraw, 0);
  return true;
}

void PinochleGame::Draw() {
  const int32_t taker = table.trickTaker;
  if (!table.IsPlayer(taker)) {
    Arm(kAdvance, Speed(2));
    return;
  }
  DebugPrint("%s picked %s from the deck at %d\n", NameOf(taker).c_str(),
             PinochleCardText(table.deck.At(table.nextCard)).c_str(), table.nextCard - 1);
  const int32_t other = NextPlayer(table, taker);
  // Where the drawn cards start: the stock's top card, and the turned-up
  // card for the last draw.
  const std::array<std::vector<PinochleCard*>, 4> before = handPictures;
  PinochleCard* oldUp = upPicture;
  const int32_t upX = oldUp ? oldUp->GetX() : kTurnedX, upY = oldUp ? oldUp->GetY() : kTurnedY;
  const int32_t stockX = stockTop ? stockTop->GetX() : kStockX,
                stockY = stockTop ? stockTop->GetY() : kStockY;
  // The old hands and the places of the stock and the turned-up card were kept above, since from
  // here on table and pictures change.
  DrawFromStock(table);
  PlayTableSound(kDealSound);
  Reconcile();
  LayOutAll();
  ShowUpCard();
  UpdateStockImage();
  std::vector<std::pair<PinochleCard*, int32_t>> drawn;
  // The drawn cards are those in a hand now that were not there before. The taker's come first, so
  // the other player's flight starts last and is the one given the script.
  for (int32_t who : {taker, other}) {
    const auto& had = before[static_cast<size_t>(who)];
    for (PinochleCard* c : handPictures[static_cast<size_t>(who)])
      if (std::find(had.begin(), had.end(), c) == had.end()) drawn.emplace_back(c, who);
  }
  int32_t longest = 0;
  for (const auto& [c, who] : drawn) {
    const bool wasUp = c == oldUp;
    longest = std::max({longest, std::abs(c->GetX() - (wasUp ? upX : stockX)),
                        std::abs(c->GetY() - (wasUp ? upY : stockY))});
  }
  ArmAfterFlights(kArrangeHands, longest);
  kivScript* script = Script();
  for (size_t i = 0; i < drawn.size(); ++i) {
    PinochleCard* c = drawn[i].first;
    const bool wasUp = c == oldUp;
    FlyFrom(*c, wasUp ? upX : stockX, wasUp ? upY : stockY,
            i + 1 == drawn.size() ? script : nullptr);
    // Face down from the stock, except its last card and the turned-up one.
    if (wasUp || !StockHasCards(table))
      c->ShowFace();
    else
      c->ShowBack();
  }
}

// Lays all cards out anew once the drawn ones have landed, which also settles the faces set for
// the flight.
void PinochleGame::ArrangeHands() {
  LayOutAll();
  Arm(kAdvance, Speed(2));
}

// --- The end of a hand -------------------------------------------------------------

void PinochleGame::HandOver() {
  if (trumpSign) trumpSign->Hide();
  const bool over = FinishHand(table);
  ShowScoreTexts();
  // The signed-in player's profile keeps his games against the computer:
  // a network game's seat 0 may be another machine's person.
  if (BoardCharacter* south = IsNetworkGame() ? nullptr : Character(0)) south->SaveGameBlock();
  if (!over) {
    // The remark does not move the script; closing the standings does, through StandingsClosed.
    Say(kSayHandOver, -1, 0);
    ShowHandStandings();
    return;
  }
  RecordGameOver();
  const GameResult result = EndGame(table);
  const int32_t south = table.Seat(0).totalScore;
  // His partner's score is left out, and a tie is no win: with 1000 points on both sides the
  // standings come up without the animation.
  bool southWins = true;
  for (int32_t p = 1; p < Players(); ++p)
    if (!ArePartners(table, 0, p) && table.Seat(p).totalScore >= south) southWins = false;
  // One number carries both facts to the talk: winner 2 alone is passed as 2, and in a tie as 102.
  Say(kSayGameOver, southWins ? kWinAnimation : kStandings, 0, result.winner + (result.tie ? 100 : 0));
}

void PinochleGame::StandingsClosed() {
  // The standings can also be closed in the middle of a hand, and then the script must be left as
  // it is.
  if (!IsHandOver(table)) return;
  if (TargetReached(table)) {
    table.inProgress = 0;
    StartNextGame();
    return;
  }
  StartNextHand(table);
  Arm(kStartHand, Speed(1));
}

void PinochleGame::ShowHandStandings() {
  // When the game plays by itself nobody would close the window, so the hand goes on as if it had
  // been closed.
  if (AutoPlays()) {
    StandingsClosed();
    return;
  }
  ShowStandings();
}

// There is one window at a time: returns 1 if it was opened now, and 0 if it was already open or
// could not be made.
int32_t PinochleGame::ShowStandings() {
  if (standings) return 0;
  standings = OpenPinochleStandings(*this);
  return standings ? 1 : 0;
}
