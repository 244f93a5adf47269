/*
 * Runs the Spades table as a chain of script states: a step changes the table through the
 * functions of namespace spades, makes the pictures follow and sets the state that comes next. A
 * bid leaves as a move and comes back through ApplyBid, so the panel's and the computer's bids
 * take the same path. The current player and the trick number decide what NextTurn and DealOrScore
 * do. While the user or another machine is to move, no new state is armed.
 */
#include "games/tricks/spades/SpadesGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/spades/RoomSpades.h"
#include "games/tricks/spades/SpadesCard.h"
#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesStandings.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardShuffle.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

namespace {

using namespace spades;
using trick::kSeatCount;
using Table = TrickTableState<SpadesSeat>;

SpadesGame* gSpadesGame = nullptr;
// What the talk remembers of the scores lives as long as the program.
TalkMemory gTalkMemory;

// Sounds of the table.
constexpr int32_t kCardSound = 4020;
constexpr int32_t kCollectSound = 4016;
constexpr int32_t kLabelPriority = 201;
// "Bid: 13D  Taken: 13" just under the plate: one line at the top and the
// bottom, two at the sides (clear of the side hands).
constexpr TrickTable::LabelStyle kBidLabel{};

// The room script's states.
enum ScriptState : int32_t {
  // A hand starts in 1 and is dealt through 7 and 8. Then 6 hands out the turns: a computer's goes
  // through 9 or 10, and a played card comes back to 6 by way of 11. A full trick goes from 6 to
  // 1, 2 and 3 and back to 6; after the last trick 3 leads to 4 and 5, and from there to 1 again
  // or to 12.
  kDealOrScore = 1,
  kCollect = 2,
  kClear = 3,
  kGameOverTest = 4,
  kStandings = 5,
  kNextTurn = 6,
  kShuffle = 7,
  kDeal = 8,
  kComputerBids = 9,
  kComputerPlays = 10,
  kCardArrived = 11,
  kNextGame = 12,
  kEndGame = 13,
};

// The values are matched to the members of Parts by position, so their order here must follow the
// order there.
SpadesGame::Parts SpadesParts() {
  return {kMoveKinds,   kDealOrScore,     kNextTurn,       kShuffle,
          &IsLegalPlay, &InvalidPlayText, &FirstLegalCard, &DescribeMove};
}

// A bid of 5 with 3 tricks gives "Bid: 5  Taken: 3", a Double Nil "Bid: 0D  Taken: 0". Before the
// bid the text is empty.
std::string BidText(const SpadesSeat& s) {
  if (!s.HasBid()) return "";
  char text[64];
  std::snprintf(text, sizeof text, "Bid: %hd%s  Taken: %hd", s.bid, s.doubleNil ? "D" : "",
                s.tricks);
  return text;
}

}  // namespace

SpadesGame* TheSpadesGame() { return gSpadesGame; }

// --- Construction ------------------------------------------------------------------

SpadesGame::SpadesGame(RoomSpades& owner) : TrickDeckGame(owner, SpadesParts()), room(owner) {
  gSpadesGame = this;
  SetReady(0);
}

// An open score or set-up dialog is the room's plane, and goes with it.
SpadesGame::~SpadesGame() {
  bidPanel.reset();
  scoreboard.reset();
  // Cleared only when it still points here, so a newer game that has already registered itself
  // stays reachable.
  if (gSpadesGame == this) gSpadesGame = nullptr;
}

kivScript* SpadesGame::Script() const { return room.GetScript(); }

// The scoreboard has to exist before UpdateScoreboard, which does nothing without one. Seat
// numbers and positions start out equal, but later code looks positions up and does not count on
// that.
void SpadesGame::SetUpTable() {
  MakeDeck([] { return new SpadesCard(); });
  table.deck = GetDeck() ? GetDeck()->Order() : FreshDeckOrder();
  for (int32_t i = 0; i < kSeatCount; ++i) table.seats[i].position = static_cast<int16_t>(i);
  table.current = table.dealer = table.trickNumber = 0;
  table.spare = table.handNumber = 1;
  userMayAct = 0;
  room.EnableSaveMenu(0);
  // Outside network games no name is given: every seat can be changed.
  SeatFourPlayers("", kLabelPriority, kBidLabel, false);
  table.pile.Clear();
  bidPanel = std::make_unique<SpadesBidPanel>();
  MakeWaitNotice(25);
  scoreboard = std::make_unique<SpadesScoreboard>();
  UpdateScoreboard();
  room.IdleChatter(1);
}

void SpadesGame::SeatsChanged() {
  SyncSeatsFromCharacters();
  if (scoreboard) scoreboard->ChoosePicture();
  UpdateScoreboard();
  room.IdleChatter(1);
}

// Only a block that can be read and starts with four zero bytes gives false; with no stored block
// the order is ascending.
bool SpadesGame::IsAscending() const {
  uint8_t block[kOptionBytes] = {};
  return !ReadGameBlock(kGameBlock, block, kOptionBytes) ||
         (block[0] | block[1] | block[2] | block[3]) != 0;
}

int32_t SpadesGame::SouthSeat() const { return NorthSouthHolder(table); }

void SpadesGame::RefreshLabel(int32_t seat) { SetLabel(seat, BidText(table.seats[seat])); }

void SpadesGame::RefreshLabels() {
  for (int32_t i = 0; i < kSeatCount; ++i) RefreshLabel(i);
}

// Looks the seats up by position, since a seat's number need not be its place at the table. Score
// and bags are taken from South for the first team and from East for the second; those of North
// and West are not read here.
void SpadesGame::UpdateScoreboard() {
  if (!scoreboard) return;
  const int32_t south = table.PlayerAtPosition(trick::kSouth);
  const int32_t north = table.PlayerAtPosition(trick::kNorth);
  const int32_t east = table.PlayerAtPosition(trick::kEast);
  const int32_t west = table.PlayerAtPosition(trick::kWest);
  scoreboard->SetTeam(0, NameOf(south), NameOf(north), table.seats[south].score,
                      table.seats[south].bags);
  scoreboard->SetTeam(1, NameOf(east), NameOf(west), table.seats[east].score,
                      table.seats[east].bags);
}

// --- A new game --------------------------------------------------------------------

void SpadesGame::StartHand() {
  room.IdleChatter(1);
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  CloseStandings();
  ShowBidPanel(false);
  if (GetDeck()) GetDeck()->HideAll();
  spades::StartGame(table);
  for (int32_t i = 0; i < kSeatCount; ++i) ResetNextSpot(i);
  RefreshLabels();
  UpdateScoreboard();
  Arm(Script(), kDealOrScore, Speed(1));
}

void SpadesGame::ConfirmNewGame() {
  if (!AskNewGame("Spades")) return;
  QuietTable();
  StartHand();
}

void SpadesGame::SeatReplaced(int32_t) { UpdateScoreboard(); }

// --- The pictures ------------------------------------------------------------------

const CardList& SpadesGame::HandOf(int32_t seat) const {
  return table.seats[Table::Clamp(seat)].hand;
}

// The doubleNil mark doubles as "has not looked yet": ShowBidPanel sets it when the panel opens
// and the "Show Hand" click clears it, which turns the faces up at the next layout.
bool SpadesGame::ShowsFaces(int32_t seat) const {
  if (!IsLocalPlayer(seat)) return false;
  const SpadesSeat& s = table.seats[seat];
  // During his turn to bid, once he has asked to see them ("Show Hand").
  return s.HasBid() || (table.current == seat && bidPanel && bidPanel->IsShown() && !s.doubleNil);
}

// --- Questions ---------------------------------------------------------------------

bool SpadesGame::CanUserAct() const { return UserMayActNow() && IsLocalPlayer(table.current); }

bool SpadesGame::IsPreGame() const { return !IsNetworkGame() && !table.personBid; }

// True between the last bid and the first lead, when the one to lead is a person.
bool SpadesGame::IsWaitingForUser() const {
  return table.trickNumber == 1 && AllHaveBid(table) && table.CardsOnTable() == 0 &&
         table.seats[Table::Clamp(table.current)].IsPerson();
}

bool SpadesGame::IsChatterBlocked(const BoardCharacter* character) const {
  if (IsNetworkGame()) return false;
  return character && character == Character(table.PlayerAtPosition(trick::kNorth));
}

// Covers bidding as well as play, since the bids are made with the trick number already at 1. A
// player whose card lies on the table no longer counts as being on turn.
void SpadesGame::UpdateTurnCharacter() {
  const SpadesSeat& s = table.seats[Table::Clamp(table.current)];
  const bool turn = table.trickNumber >= 1 && table.trickNumber <= kTricksPerHand &&
                    !table.IsDealing() && s.played.IsNull();
  room.SetTurnCharacter(turn ? Character(table.current) : nullptr);
}

// --- The deal ----------------------------------------------------------------------

void SpadesGame::DealOrScore(int32_t shuffle) {
  table.current = static_cast<int16_t>(FindCurrentPlayer(table));
  if (table.trickNumber == 0) {
    BeginHand(table);
    if (GetDeck()) GetDeck()->HideAll();
    for (int32_t i = 0; i < kSeatCount; ++i) ResetNextSpot(i);
    RefreshLabels();
    TableNetwork* net = TableNetworkSession();
    if (!IsMyMove()) {
      // Names the awaited player only for the first hand of a network game that has no computer
      // index yet. The max turns a negative acting player into seat 0, so that NameOf gets a
      // usable seat.
      if (net && table.handNumber == 1 && net->NextComputerIndex() < 0)
        ShowWaitNotice(NameOf(std::max(ActingPlayer(), 0)));
      SetReady(1);
      return;
    }
    // Without a network, or once the computer index is known, the hand can be dealt at once;
    // otherwise the network game is set up first.
    DealOrSetUp(!net || net->NextComputerIndex() >= 0, shuffle != 0, kMoveDeal);
    return;
  }
  // ClearTrick scores a finished hand itself; this branch takes one that comes in through
  // NextTurn.
  if (IsHandOver(table)) {
    ScoreHand();
    return;
  }
  if (!table.AllPlayed()) return;
  ReactToEvent(kTalkTrick, Script(), kCollect, WatchedPause(Speed(2)));
}

void SpadesGame::PlayShuffleSound() { ShuffleSoundThen(kDeal); }

Card SpadesGame::DealNextTo(int32_t receiver) { return DealNextCard(table, receiver); }

void SpadesGame::DealEnds(kivScript&) {
  // The fans in rank order; every hand still shows its back.
  LayOutAll(1);
  room.IdleChatter(1);
  kivScript* s = Script();
  Arm(s, kNextTurn, 0);
  // DoGameCommand takes a child script as the sign of a running deal, so its commands stay refused
  // until the child is removed here.
  if (s) s->SetChild(nullptr);
}

// --- Turns -------------------------------------------------------------------------

void SpadesGame::NextTurn() {
  SetReady(0);
  table.current = static_cast<int16_t>(FindCurrentPlayer(table));
  const SpadesSeat& s = table.seats[table.current];
  if (table.trickNumber > 0 && !table.IsDealing() && !IsHandOver(table) && !s.HasBid()) {
    BidTurn(1);
    return;
  }
  if (table.trickNumber > 0 && !table.IsDealing() && !IsHandOver(table) && s.played.IsNull()) {
    PlayTurn(1);
    return;
  }
  Arm(Script(), kDealOrScore, Speed(1));
}

void SpadesGame::BidTurn(int32_t delay) {
  if (!table.seats[table.current].HasBid()) TakeTurn(true, delay);
}

void SpadesGame::PlayTurn(int32_t delay) {
  if (table.seats[table.current].played.IsNull()) TakeTurn(false, delay);
}

// Comes twice for a computer's turn: with a delay it only arms state 9 or 10, and the room script
// then calls again with 0 to make the move.
void SpadesGame::TakeTurn(bool bidding, int32_t delay) {
  const int32_t p = table.current;
  // With AutoPlays on, the local player's turn passes by this branch and is handled like a
  // computer's.
  if (IsLocalPlayer(p) && !AutoPlays()) {
    // The user bids on the panel, or plays by dragging or right-clicking.
    if (bidding) ShowBidPanel(true);
    userMayAct = 1;
    room.EnableSaveMenu(1);
    return;
  }
  if (!IsMyMove()) {
    SetReady(1);
    return;
  }
  if (delay) {
    Arm(Script(), bidding ? kComputerBids : kComputerPlays, Speed(1));
    return;
  }
  if (!bidding) {
    ComputerPlay(p);
    return;
  }
  ComputerBid(p);
  room.IdleChatter(1);
}

// Only the returned bid is sent. The expert value is filled in for the debug line and has no
// effect on the game.
void SpadesGame::ComputerBid(int32_t seat) {
  SyncSeatsFromCharacters();
  int32_t expert = 0;
  const int32_t bid = ai.ChooseBid(table, seat, AppRandom(), &expert);
  DebugPrint("Expert bid: %d, regular: %d\n", expert, bid);
  SendMoveByte(kMoveBid, static_cast<uint8_t>(bid));
}

void SpadesGame::ComputerPlay(int32_t seat) {
  SyncSeatsFromCharacters();
  PlayComputerCard(seat, ai.ChooseCard(table, seat, AppRandom()));
}

// --- Bidding -----------------------------------------------------------------------

void SpadesGame::ShowBidPanel(bool show) {
  if (!bidPanel) return;
  bidPanel->Hide();
  if (!show) return;
  bidPanel->ShowBeforeLooking();
  // Set when the panel opens, so the hand stays face down and a click on Nil means Double Nil
  // until "Show Hand" clears it.
  table.seats[Table::Clamp(table.current)].doubleNil = 1;
}

void SpadesGame::BidButtonClicked(int32_t id) {
  PlayTableSound(SpadesBidButton::kClickSound);
  room.IdleChatter(1);
  const int32_t seat = table.current;
  // Clicks out of turn, after the bid or while the user may not act end here; the sound has been
  // played by then.
  if (!IsLocalPlayer(seat) || table.seats[seat].HasBid() || !userMayAct) return;
  SpadesSeat& s = table.seats[seat];
  if (id == SpadesBidButton::kShowHand) {
    // Cleared before LayOutHand, because ShowsFaces reads it to decide which side of the cards is
    // drawn.
    s.doubleNil = 0;
    if (bidPanel) bidPanel->ShowAfterLooking();
    LayOutHand(seat, 1);
    room.EnableSaveMenu(0);
    return;
  }
  if (bidPanel) bidPanel->Hide();
  if (id == SpadesBidButton::kNil) {
    // Nil before looking sends the Double Nil mark, after looking 0. A number goes out as itself,
    // so a click on 5 sends 5.
    SendMoveByte(kMoveBid, s.doubleNil ? static_cast<uint8_t>(kDoubleNilMark) : 0);
    return;
  }
  if (id >= 1 && id <= kHighestBid) SendMoveByte(kMoveBid, static_cast<uint8_t>(id));
}

bool SpadesGame::ApplyBid(const SpadesMove& move) {
  // Kept from before the rules run, so the label and the hand redrawn below are the bidder's even
  // if the current player changes.
  const int32_t seat = table.current;
  if (!spades::ApplyBid(table, move.Data(1))) {
    // Refused: the turn stays where it is and nothing is recorded.
    DebugPrint("SPADES: a bid of %d by %s was refused\n", move.Data(1),
               trick::PositionName(table.seats[Table::Clamp(seat)].position));
    return false;
  }
  RefreshLabel(seat);
  // After a Double Nil the player sees his cards.
  if (IsLocalPlayer(seat)) LayOutHand(seat, 1);
  ReactToEvent(kTalkBid, Script(), kNextTurn, 0);
  return true;
}

// --- Playing -----------------------------------------------------------------------

void SpadesGame::PlayHeldCard(int32_t seat, Card card) {
  PlayTableSound(kCardSound);
  spades::PlayCard(table, seat, card);
  LayOutHand(seat, 1);
  kivScript* script = Script();
  if (script) script->SetNextState(kCardArrived);
  if (TrickCard* actor = ActorOf(card)) actor->seat = seat;
  SendToTrickPlace(card, seat, script, Speed(3));
}

void SpadesGame::AfterCardPlayed() { ReactToEvent(kTalkCard, Script(), kNextTurn, 0); }

void SpadesGame::CollectTrick() {
  // Cards and seats are noted before spades::CollectTrick changes the table. The seats are listed
  // from the leader on: if seat 2 led and the turn passes upwards, seatOf is 2, 3, 0, 1.
  const CardList cards = table.TableCards();
  int32_t seatOf[kSeatCount] = {};
  for (int32_t k = 0, seat = Table::Clamp(table.leader); k < kSeatCount;
       ++k, seat = table.NextPlayer(seat))
    seatOf[k] = seat;
  const int32_t winner = spades::CollectTrick(table);
  // Without a winner nothing is gathered, and the script goes straight on to clearing.
  if (winner < 0) {
    Arm(Script(), kClear, 0);
    return;
  }
  RefreshLabel(winner);
  kivScript* s = Script();
  if (s) s->SetNextState(kClear);
  PlayTableSound(kCollectSound);
  GatherTo(cards, seatOf, winner, s, Speed(3));
}

void SpadesGame::ClearTrick() {
  // Must come before spades::ClearTrick, since the pictures are found through the cards the seats
  // have played. A seat of -1 makes MayTakeMouse refuse the card from then on.
  for (const SpadesSeat& s : table.seats)
    if (TrickCard* card = ActorOf(s.played)) {
      card->SetMotion(nullptr);
      card->Hide();
      card->seat = -1;
    }
  spades::ClearTrick(table);
  if (IsHandOver(table)) {
    ScoreHand();
    return;
  }
  Arm(Script(), kNextTurn, 0);
}

// --- Scoring and the end of a game -------------------------------------------------

void SpadesGame::ScoreHand() {
  // Kept in a member because the score dialog is built from it two states later, in ShowStandings.
  lastScores = spades::ScoreHand(table);
  UpdateScoreboard();
  ReactToEvent(kTalkHand, Script(), kGameOverTest, 0);
}

// Both ways lead to the standings. The win animation runs only in a local game that North and
// South have won with the higher score; if it does not start, or in any other case, the ticks are
// set to 0 so the script goes on at once.
void SpadesGame::CheckGameOver() {
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(kStandings);
  const int16_t ns = TeamScore(table, NorthSouthHolder(table));
  const int16_t ew = TeamScore(table, EastWestHolder(table));
  if (IsGameOver(table) && !IsNetworkGame() && ns > ew) {
    room.StartWinAnimation(s, NameOf(SouthSeat()));
    if (!room.winAnimation || !room.winAnimation->IsRunning()) s->SetTicks(0);
    return;
  }
  s->SetTicks(0);
}

void SpadesGame::ShowStandings() {
  PassTheDeal(table);
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  table.pile.Clear();
  // Records the hand only, for the last hand of a game too; EndGame adds the result of the game
  // afterwards.
  RecordStatistics(false, false);
  CloseStandings();
  // When the computer plays for the user nobody would press OK, so the dialog is left out and its
  // closing step is called directly.
  if (AutoPlays()) {
    StandingsClosed();
    return;
  }
  auto* dialog = new SpadesStandingsDialog();
  if (!dialog) return;
  standings = dialog;
  dialog->SetPicture(SpadesStandingsDialog::kPicture);
  std::string names[kSeatCount];
  for (int32_t p = 0; p < kSeatCount; ++p) names[p] = NameOf(table.PlayerAtPosition(p));
  dialog->Build(lastScores, names);
  dialog->Center();
  dialog->ShowAll();
}

void SpadesGame::StandingsClosed() {
  if (!IsGameOver(table)) {
    NextHand(table);
    Arm(Script(), kDealOrScore, Speed(1));
    return;
  }
  EndGame();
}

void SpadesGame::EndGame() {
  RecordStatistics(true, NorthSouthWon(table));
  Arm(Script(), kNextGame, 0);
}

// Only local games count, and only for the character in the seat SouthSeat gives. Without a
// character or a block nothing is recorded. The block is changed in place and then saved.
void SpadesGame::RecordStatistics(bool gameOver, bool won) {
  if (IsNetworkGame()) return;
  BoardCharacter* c = Character(SouthSeat());
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  const StatisticsUpdate update = gameOver ? GameStatistics(won) : HandStatistics(table);
  ApplyStatistics(update, block, UserProfile::kSeatBlockSize);
  c->SaveGameBlock();
}

void SpadesGame::OpenSetupDialog() { OpenSeatsSetupDialog(trick::kNoSkill, kMoveSetUp); }

void SpadesGame::CloseStandings() {
  // The pointer is emptied before Dispose, so a call of ForgetStandings from the dialog as it goes
  // finds nothing left to clear.
  SpadesStandingsDialog* open = std::exchange(standings, nullptr);
  if (open) open->Dispose();
}

void SpadesGame::ForgetStandings(const SpadesStandingsDialog* dialog) {
  // Compared first, so that an old dialog going away does not drop the pointer to a newer one.
  if (standings == dialog) standings = nullptr;
}

// --- Talk --------------------------------------------------------------------------

void SpadesGame::ReactToEvent(int32_t event, kivScript* script, int32_t nextState, int32_t ticks) {
  bool computers[kSeatCount] = {};
  for (int32_t i = 0; i < kSeatCount; ++i) {
    BoardCharacter* c = Character(i);
    // An empty seat counts as neither computer nor person, so it is not offered as a speaker.
    computers[i] = c && !c->IsPerson();
  }
  const SpeechChoice choice =
      spades::ReactToEvent(table, event, computers, gTalkMemory, AppRandom());
  if (script) script->SetNextState(nextState);
  BoardCharacter* speaker = choice.Says() ? Character(choice.speaker) : nullptr;
  if (!speaker) {
    if (script) script->SetTicks(ticks);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.general, choice.chance, choice.importance,
                             script, ticks);
}

// --- Moves -------------------------------------------------------------------------

bool SpadesGame::ApplyOwnMove(const SpadesMove& move) {
  return move.Kind() == kMoveBid && ApplyBid(move);
}

void SpadesGame::TakeDeal(const CardList& order) {
  UpdateScoreboard();
  spades::ApplyDeal(table, order);
}

// --- The record --------------------------------------------------------------------

void SpadesGame::FillStateRecord(uint8_t* record) const {
  FillRecord(table, RecordedComputerIndex<int8_t>(kNoComputerIndex), record);
}

// The record is read into the table before any picture is touched, the panel and the user's turn
// are withdrawn, and the game goes on only as the last step. ReadRecord leaves doubleNil at 0 for
// a seat without a bid, so the mark has to be set again before LayOutTable draws the hands.
void SpadesGame::SetCurrentState(const uint8_t* record) {
  BeginRecordRestore();
  const RecordContents contents = ReadRecord(record, table);
  TakeComputerIndex(contents.nextComputerIndex, kNoComputerIndex);
  ShowBidPanel(false);
  userMayAct = 0;
  RecodeDeck();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    // A local player who has not bid sees his cards only when he asks.
    if (IsLocalPlayer(i) && !table.seats[i].HasBid()) table.seats[i].doubleNil = 1;
    RefreshLabel(i);
  }
  LayOutTable(kTablePriority);
  UpdateScoreboard();
  SyncSeatsFromCharacters();
  GoOnFromRecord(contents.move);
}

// --- Menu commands and settings ----------------------------------------------------

int32_t SpadesGame::DoGameCommand(int32_t command) {
  kivScript* s = Script();
  const bool dealing = s && s->GetChild();
  // Both commands change the table here alone, which a network game's
  // other machines would not follow.
  if (IsNetworkGame() || dealing || standings) return 0;
  if (command == kDealAgain) {
    if (table.trickNumber < 1 || IsHandOver(table)) return 0;
    // Moving cards and speech are stopped first, since either can still be holding the script that
    // the new deal is about to use. The 0 passed to DealOrScore asks for a deal without the
    // shuffle.
    StopCards();
    room.SilenceCharacters();
    ShowBidPanel(false);
    PrepareRedeal(table);
    DealOrScore(0);
    return 1;
  }
  if (command == kTakeBack) {
    // Only while the user is to play, so no card is on its way.
    if (!CanUserAct() || !AllHaveBid(table) || IsHandOver(table)) return 0;
    if (!TakeBackLastTrick(table)) return 0;
    RefreshLabels();
    ShowTakenBack();
    return 1;
  }
  return 0;
}

void SpadesGame::SettingsChanged() {
  // During a deal nothing is needed here, as DealEnds lays out every hand when the last card is
  // down.
  if (!CardsLeftToDeal()) LayOutAll(1);
}
