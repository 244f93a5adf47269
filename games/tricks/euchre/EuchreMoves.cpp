/*
 * Carries each decision of a hand to the table, and rebuilds a table from a saved block or a
 * received record. SendMove sends the move to the network, if there is one, and then gives it to
 * HandleMessage, so a local move passes the same checks as one from elsewhere. The Apply methods
 * check the move against the script's state or the rules, change the table and wake the script for
 * its next step. A restored table is read into a copy that replaces the shared one only if it is
 * whole; Resume then draws it and arms the state that fits its phase.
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

// --- Moves -------------------------------------------------------------------------

void EuchreGame::SendMove(uint8_t kind, const uint8_t* data, size_t count) {
  SendMove(EuchreMove(kind, data, count));
}

void EuchreGame::SendMove(const EuchreMove& move) {
  // The record is filled before HandleMessage changes the table, so it holds the state before the
  // move together with the move itself. SetCurrentState relies on this when it restores the table
  // and then makes the move.
  if (TableNetwork* net = TableNetworkSession()) {
    uint8_t record[kRecordSize] = {};
    GetCurrentState(record);
    SendMoveInRecord(*net, record, kRecordSize, move.bytes.data(), move.bytes.size(), kMoveOffset);
  }
  HandleMessage(move);
}

void EuchreGame::SendMoveBytes(uint8_t kind, uint8_t first, uint8_t second) {
  const uint8_t data[2] = {first, second};
  SendMove(kind, data, sizeof data);
}

void EuchreGame::SendPlay(int32_t index) {
  const CardList& hand = HandOf(table.current);
  // With five cards in hand only 0 to 4 are taken; another index sends nothing.
  if (index < 0 || index >= hand.Size()) return;
  SendMoveBytes(kMovePlay, hand.At(index).code);
}

// Returns 0 when the move was applied and -1 when it was refused or of an unknown kind.
int16_t EuchreGame::HandleMessage(const EuchreMove& move) {
  // For a set-up the notice stays until ApplySetUp has accepted it, so a refused one leaves the
  // players waiting.
  if (move.Kind() != kMoveSetUp) HideWaitNotice();
  // Cleared before the move is applied, because applying it can lead to a step that sets it again.
  readyForMessages = 0;
  if (IsNetworkGame()) DebugPrint("Euchre: NOT ready for messages\n");
  DebugPrint("Euchre: %s\n", DescribeMove(move).c_str());
  bool applied = false;
  switch (move.Kind()) {
    case kMoveSetUp:
      // A new hand's dealer, or the set-up; in a network game only.
      if (!IsNetworkGame()) break;
      // Data(1) is either the first player's character or the mark of a new hand; with the mark,
      // Data(2) is the dealer, who must be 0 to 3.
      if (move.Data(1) != kNewHandMark) {
        applied = ApplySetUp(move);
      } else if (move.Data(2) < trick::kSeatCount) {
        table.dealer = table.current = move.Data(2);
        room.PlaceTurnMarker(Character(table.dealer));
        Arm(kShuffle, 0);
        applied = true;
      }
      break;
    case kMoveDeal:
      applied = ApplyDeal(move);
      break;
    case kMoveBid:
      applied = ApplyBidMove(move);
      break;
    case kMoveDiscard:
      applied = ApplyDiscard(move);
      break;
    case kMovePlay:
      applied = ApplyPlay(move);
      break;
    default:
      break;
  }
  return applied ? 0 : -1;
}

bool EuchreGame::ApplyDeal(const EuchreMove& move) {
  // The order is built aside and every code checked, so a wrong or repeated card leaves the
  // table's deck untouched.
  CardList order;
  for (size_t i = 1; i <= static_cast<size_t>(kDeckSize); ++i) {
    const uint8_t code = move.Data(i);
    if (!IsEuchreCardCode(code) || order.Contains(Card(code))) {
      DebugPrint("Euchre: a deal with a bad card code %d was refused\n", code);
      return false;
    }
    order.Append(Card(code));
  }
  table.deck = order;
  // The pictures take the same order, so that ActorOf finds the picture of each card dealt from
  // it.
  if (GetDeck()) GetDeck()->Recode(order);
  kivScript* s = Script();
  if (!s) return true;
  // Named before the sound, which may wake the script at once if there is no sound object.
  s->SetNextState(kDeal);
  PlayOn(room.sound.get(), kShuffleSound, s);
  return true;
}

bool EuchreGame::ApplyBidMove(const EuchreMove& move) {
  // The bid travels as an unsigned byte and is read back as signed: -1 is sent as 255 and becomes
  // -1 again.
  const int32_t bid = static_cast<int8_t>(move.Data(1));
  if (ScriptState() != kNextBidder || !IsLegalBid(table, bid)) {
    DebugPrint("Euchre: a bid of %d out of turn or against the rules was refused\n", bid);
    return false;
  }
  CloseBidDialogs();
  // Only noted here; the rules apply it in the kApplyBid step. A person's bid gets there without a
  // wait, a computer's after a pause from the game speed.
  table.bid = static_cast<int16_t>(bid);
  table.alone = move.Data(2) ? 1 : 0;
  Arm(kApplyBid, table.Seat(table.current).IsPerson() ? 0 : Speed(1));
  return true;
}

bool EuchreGame::ApplyDiscard(const EuchreMove& move) {
  const Card card(move.Data(1));
  kivScript* s = Script();
  kivScript* child = s ? s->GetChild() : nullptr;
  // The discard belongs to the pick-up script, so that child must be running, and the card must be
  // one the dealer holds, the picked-up card included.
  if (!child || ScriptState() != kPickUp || !HandOf(table.dealer).Contains(card)) {
    DebugPrint("Euchre: a discard not of the dealer's cards was refused\n");
    return false;
  }
  table.discardMark = card;
  euchre::ApplyDiscard(table, card);
  table.awaitingUser = 0;
  if (TrickCard* actor = ActorOf(card)) {
    actor->SetMotion(nullptr);
    actor->Hide();
    // The card no longer belongs to a seat.
    actor->seat = -1;
  }
  if (discardTray) discardTray->HideTray();
  LayOutHand(table.dealer, 1);
  // Wakes the pick-up script, for which PickUpStep has already named state 2.
  child->SetTicks(0);
  return true;
}

bool EuchreGame::ApplyPlay(const EuchreMove& move) {
  const Card card(move.Data(1));
  // Kept before PlayCard, which may move the turn on; the picture must fly from the seat that
  // played.
  const int32_t player = table.current;
  // PlayCard both checks the rules and makes the play, so it stands last, after the state, the
  // player and the card have been tested.
  if (ScriptState() != kNextPlay || !table.IsPlayer(player) || !HandOf(player).Contains(card) ||
      !euchre::PlayCard(table, card)) {
    DebugPrint("Euchre: a card not of the current hand or against the rules was refused\n");
    return false;
  }
  table.awaitingUser = 0;
  // Locks the cards through IsCardLocked while this one flies; saving is off for the same time.
  table.cardInFlight = 1;
  cardInFlight = card;
  room.EnableSaveMenu(0);
  kivScript* s = Script();
  if (s) s->SetNextState(kCardPlayed);
  if (table.GetTrump().IsRightBower(card))
    PlayOn(room.sound2.get(), kRightBowerSound);
  else
    PlayOn(room.sound.get(), kCardSound);
  if (TrickCard* actor = ActorOf(card)) actor->seat = player;
  // The flight is given the script to wake, so kCardPlayed follows when the card arrives.
  SendToTrickPlace(card, player, s, Speed(3));
  return true;
}

// --- The user's side ---------------------------------------------------------------

int32_t EuchreGame::HolderOf(Card card) const {
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (HandOf(p).Contains(card)) return p;
  return -1;
}

// Returns 1 for a card that may not be moved. A card is free only when its holder is the current
// player, he is no computer, the game waits for him and no card is in flight; in a network game he
// must also be this machine's player.
int32_t EuchreGame::IsCardLocked(const EuchreCard& card) const {
  if (IsNetworkGame() && table.current != LocalPlayer()) return 1;
  const bool free = table.IsPlayer(table.current) && table.Seat(table.current).kind != 1 &&
                    table.awaitingUser == 1 && table.cardInFlight == 0 &&
                    HolderOf(card.GetCard()) == table.current;
  return free ? 0 : 1;
}

int32_t EuchreGame::IsInPlayArea(EuchreCard& card) {
  const auto x = static_cast<int16_t>(card.GetX()), y = static_cast<int16_t>(card.GetY());
  const auto w = static_cast<int16_t>(card.GetWidth()), h = static_cast<int16_t>(card.GetHeight());
  // The whole card must lie inside the area from 145, 109 to 482, 325. A card 71 wide fits at x =
  // 411, since 411 + 71 = 482, but not at 412.
  return x >= 145 && x + w <= 482 && y >= 109 && y + h <= 325 ? 1 : 0;
}

// Tested before a move is sent, so the user gets a message; ApplyPlay would only write to the
// debug log.
bool EuchreGame::CheckUserPlay(Card card) const {
  if (IsLegalPlay(table.trick, card, HandOf(table.current))) return true;
  ShowMessageBox("You must follow suit.", "Invalid Play", plat::MB_TASKMODAL | plat::MB_OK);
  return false;
}

void EuchreGame::OpenBidDialog(int32_t kind) {
  if (kind == 1) {
    // A dialog already open is kept, so asking twice does not open a second one.
    if (!bidDialog) bidDialog = PassTakeOrAloneDialog::Open(*this);
  } else if (kind == 2) {
    if (!trumpDialog) trumpDialog = PickTrumpDialog::Open(*this);
  }
}

// Only drops the pointers and disposes of nothing, unlike CloseBidDialogs.
void EuchreGame::ForgetBidDialogs() {
  bidDialog = nullptr;
  trumpDialog = nullptr;
}

void EuchreGame::CloseBidDialogs() {
  // The member is null before Dispose runs, so a call back into the game during it finds no dialog
  // to close again.
  if (PassTakeOrAloneDialog* d = std::exchange(bidDialog, nullptr)) d->Dispose();
  if (PickTrumpDialog* d = std::exchange(trumpDialog, nullptr)) d->Dispose();
}

int32_t EuchreGame::ShowStandings(int32_t fromHandEnd) {
  if (standings) return 0;
  // A game that plays by itself has nobody to close the dialog, so it goes on as if it had been
  // closed.
  if (fromHandEnd && AutoPlays()) {
    StandingsClosed(fromHandEnd);
    return 1;
  }
  standings = EuchreStandingsDialog::Open(*this, fromHandEnd);
  return standings ? 1 : 0;
}

void EuchreGame::ForgetStandings(const EuchreStandingsDialog* dialog) {
  // A dialog that has since been replaced must not clear the pointer to the newer one.
  if (standings == dialog) standings = nullptr;
}

void EuchreGame::StandingsClosed(int32_t fromHandEnd) {
  // Standings opened during a hand leave the script alone; only those at its end go on to a new
  // hand or a new game.
  if (fromHandEnd) Arm(table.gameOver ? kNewGame : kStartHand, 0);
}

// --- The record --------------------------------------------------------------------

void EuchreGame::GetCurrentState(uint8_t* record) const {
  FillRecord(table, RecordedComputerIndex(kNoComputerIndex), record);
}

void EuchreGame::SaveGameState() {
  const SavedBlock block = FillSavedBlock(table);
  std::copy(block.begin(), block.end(), saveBlock);
}

bool EuchreGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  return euchre::CheckSavedBlock(bytes, size);
}

void EuchreGame::RestoreGameState() {
  room.SilenceCharacters();
  if (kivScript* s = Script()) {
    // The child and the waiting ticks go first, so no step of the old hand runs on the restored
    // table.
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  CloseBidDialogs();
  if (GetDeck()) GetDeck()->HideAll();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    if (SeatView& v = View(p); v.label) v.label->Hide();
    if (!IsNetworkGame())
      if (BoardCharacter* c = Character(p)) c->RestoreSeat(p, true);
  }
  SyncSeatsFromCharacters();
  // Read into a copy, so a refused block leaves the table as it was.
  EuchreTable restored = table;
  if (!ReadSavedBlock(saveBlock, sizeof saveBlock, restored)) {
    DebugPrint("Euchre: a saved game that does not hold a whole table was refused\n");
    return;
  }
  table = restored;
  // The saved game's options become the user's.
  if (Shell() && !IsNetworkGame()) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    // The block is read first because only its first three bytes are replaced; the user's other
    // settings are written back unchanged.
    GetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
    block[0] = static_cast<uint8_t>(WinningIndexOf(table.winningScore));
    block[1] = static_cast<uint8_t>(table.rankOrder);
    block[2] = static_cast<uint8_t>(table.stickDealer);
    SetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
  }
  ai.Reset();
  cardInFlight = Card();
  // A flight or a wait for the user is not taken up again. The step that Resume arms asks anew and
  // sets the flags itself.
  table.cardInFlight = 0;
  table.awaitingUser = 0;
  if (GetDeck()) GetDeck()->Recode(table.deck);
  Resume(ResumePhase(table));
}

void EuchreGame::SetCurrentState(const uint8_t* record) {
  TableNetwork* net = TableNetworkSession();
  EuchreTable restored = table;
  // The stick rule has its own place in the record and is set before the snapshot is read into the
  // same copy.
  restored.stickDealer = record[kRecordStick];
  if (!ReadSnapshot(record + kSnapshotOffset, restored)) {
    DebugPrint("Euchre: a state that does not hold a whole table was refused\n");
    return;
  }
  if (net) {
    const uint8_t next = record[kNextComputerOffset];
    // The byte for "none" becomes -1, which TakeHandStart reads as a table not yet set up.
    net->SetNextComputerIndex(next == kNoComputerIndex ? -1 : next);
  }
  room.SilenceCharacters();
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  pickUp = nullptr;
  CloseBidDialogs();
  if (standings) standings->Dispose();
  standings = nullptr;
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  table = restored;
  if (IsNetworkGame()) table.winningScore = 5;
  ai.Reset();
  cardInFlight = Card();
  table.cardInFlight = 0;
  table.awaitingUser = 0;
  if (GetDeck()) GetDeck()->Recode(table.deck);
  // A move held from an earlier record belongs to the table just replaced.
  pendingMove.reset();
  const EuchreMove move = RecordMove(record);
  switch (move.Kind()) {
    case kMoveSetUp:
    case kMoveDeal:
      // Made at once: neither waits for a step of the hand.
      ShowTable();
      HandleMessage(move);
      return;
    case kMoveBid:
    case kMoveDiscard:
    case kMovePlay:
      // These moves are refused unless the script stands at their step, so the move is held.
      // Resume brings the script there, and TakenOrAwaited then makes it instead of asking a
      // player.
      pendingMove = move;
      break;
    default:
      break;
  }
  Resume(ResumePhase(table));
}

// The pictures of a rebuilt table: the hands, the trick, the turned card
// and the score board.
void EuchreGame::ShowTable() {
  // Everything is hidden first and then only what the table holds is shown, so no picture of the
  // former table is left.
  if (GetDeck()) GetDeck()->HideAll();
  if (discardTray) discardTray->HideTray();
  if (scoreBoard) scoreBoard->HideBoard();
  if (kitty) kitty->Hide();
  LayOutAll(1);
  const EuchreTrick& trick = table.trick;
  for (int32_t k = 0; k < trick.Size(); ++k) {
    const int32_t owner = trick.players[static_cast<size_t>(k)];
    TrickCard* actor = ActorOf(trick.cards.At(k));
    // A trick card without a picture or a valid owner is passed over.
    if (!actor || !table.IsPlayer(owner)) continue;
    actor->seat = owner;
    actor->SetPosition(View(owner).trickX, View(owner).trickY);
    actor->SetPriority(kTablePriority);
    actor->ShowFace();
  }
  // Bidding is on while no trump is fixed and a card has been turned up. The card is shown in
  // round 1 only, as ApplyBid hides it when round 2 begins.
  const bool bidding = !table.GetTrump().IsFixed() && !table.turnedCard.IsNull();
  if (bidding && table.round == 1) {
    if (kitty) kitty->Show();
    if (TrickCard* turned = ActorOf(table.turnedCard)) {
      turned->SetPosition(kTurnedX, kTurnedY);
      turned->SetPriority(2);
      turned->ShowFace();
    }
  }
  PlaceScoreBoard();
  if (table.IsPlayer(table.dealer)) room.PlaceTurnMarker(Character(table.dealer));
  if (table.IsPlayer(table.current)) room.SetTurnCharacter(Character(table.current));
}

// Draws the table, then enters the script at the state that fits the phase.
void EuchreGame::Resume(Phase phase) {
  ShowTable();
  kivScript* s = Script();
  switch (phase) {
    case Phase::kNewHand:
      Arm(kStartHand, 0);
      return;
    case Phase::kDealing:
      if (s) {
        // The deal script goes on from the cards already dealt, as DealStarts counts them;
        // DealEnds then leads to the turn-up.
        s->SetNextState(kTurnUp);
        s->SetChild(new TrickDealScript(*this));
      }
      return;
    case Phase::kBidding:
      // The bidder whose turn it is bids again (state 4 moves on to him).
      table.current = static_cast<int16_t>(table.PreviousPlayer(table.current));
      Arm(kNextBidder, 0);
      return;
    case Phase::kDiscard:
      Arm(kPickUp, 0);
      return;
    case Phase::kPlay:
      // Arming kNextPlay passes over the kStartPlay state, so its work is done here; the two trick
      // phases below need it as well.
      StartPlay();
      Arm(kNextPlay, 0);
      return;
    case Phase::kTrickWon:
      StartPlay();
      Arm(kTrickWon, 0);
      return;
    case Phase::kGather:
      StartPlay();
      Arm(kCollect, 0);
      return;
    case Phase::kScore:
      Arm(kScoreHand, 0);
      return;
    case Phase::kHandOver:
      Arm(kStandings, 0);
      return;
  }
}
