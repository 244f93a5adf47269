/*
 * Drives a Hearts table as a chain of timed steps: each step changes the shared table through the
 * rules functions, moves the card pictures to match, and names the script state that comes next.
 * ContinueHand starts a hand, NextTurn sends the current seat to pass or play, and the trick steps
 * lead back to NextTurn or on to ScoreHand. User and computer choices go out through SendMove and
 * take effect in ApplyPass, ApplySettings and PlayHeldCard. A step that sets a next state must
 * also give the script ticks, a speech or a card flight to wake it, or play stops.
 */
#include "games/tricks/hearts/HeartsGame.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/hearts/HeartsCard.h"
#include "games/tricks/hearts/HeartsStandings.h"
#include "games/tricks/hearts/HeartsTalk.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardShuffle.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

namespace {

using namespace hearts;
using trick::kSeatCount;

// Set by the constructor and cleared by the destructor, so it is null while no game object exists.
HeartsGame* gHeartsGame = nullptr;

// Sounds of the table.
constexpr int32_t kCardSound = 4020;
constexpr int32_t kCollectSound = 4016;
constexpr int32_t kQueenSound = 4026;
// The queen of spades' sound is let ring for a second before play goes on.
constexpr int32_t kQueenPauseTicks = 60;
// Ticks before a computer seat passes; unlike the other waits it is not scaled by Speed.
constexpr int32_t kComputerPassDelay = 10;
constexpr int32_t kScorePriority = 199;
// The score under a name plate (beside a side seat's hand on the felt).
constexpr TrickTable::LabelStyle kScoreLabel{};
constexpr int32_t kTrayPriority = 100;
// The skill the set-up dialog offers first: Advanced.
constexpr int32_t kSetUpSkill = 3;

// The room script's states, numbered from 1 (11 is not used).
enum ScriptState : int32_t {
  // One state covers both ends of a trick cycle, because ContinueHand looks at the trick number to
  // decide between starting a hand and scoring a trick.
  kDealOrScore = 1,
  kCollect,
  kAfterTrick,
  kEndTrick,
  kNextTurn,
  kShuffle,
  kDeal,
  kComputerPass,
  kComputerPlay,
  kCardPlayed,
  kFinishPassing = 12,
  kGameOverSpoken,
  kStandings,
};

// The cast to short matches the %hd conversion, and the longest result fits easily in 32 bytes.
std::string ScoreText(int32_t total) {
  char text[32];
  std::snprintf(text, sizeof text, "Score: %hd", static_cast<short>(total));
  return text;
}

// Reads little-endian, so the bytes 1, 2, 0, 0 give 513. Each byte is widened to unsigned first,
// so shifting the top byte by 24 cannot overflow a signed int.
int32_t ReadI32(const uint8_t* block, size_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(block[offset]) |
                              static_cast<uint32_t>(block[offset + 1]) << 8 |
                              static_cast<uint32_t>(block[offset + 2]) << 16 |
                              static_cast<uint32_t>(block[offset + 3]) << 24);
}

// What the base takes of the table: its shared move kinds, states and
// rules.
HeartsGame::Parts HeartsParts() {
  return {kMoveKinds,   kDealOrScore,     kNextTurn,       kShuffle,
          &IsLegalPlay, &InvalidPlayText, &FirstLegalCard, &DescribeMove};
}

void WriteI32(uint8_t* block, size_t size, size_t offset, int32_t value) {
  BlockWriter w(block, size);
  w.Seek(offset);
  w.WriteI32(value);
}

}  // namespace

// --- Construction ------------------------------------------------------------------

HeartsGame::HeartsGame(RoomHearts& owner) : TrickDeckGame(owner, HeartsParts()), room(owner) {
  gHeartsGame = this;
  SetReady(0);
}

// An open standings or set-up dialog is the room's plane; it goes with the
// room.
HeartsGame::~HeartsGame() {
  DeleteOwned(tray);
  // Cleared only while it still points here, so a game constructed before this one is destroyed
  // keeps its registration.
  if (gHeartsGame == this) gHeartsGame = nullptr;
}

HeartsGame* TheHeartsGame() { return gHeartsGame; }

kivScript* HeartsGame::Script() const { return room.GetScript(); }

void HeartsGame::SetUp() {
  MakeDeck([] { return new HeartsCard(); });
  // Without a deck object the table still gets a full card order to deal from.
  table.deck = GetDeck() ? GetDeck()->Order() : FreshDeckOrder();
  MakeOwned(tray);
  tray->Init();
  // Seat index and compass position start out equal, but they are separate values: code that wants
  // South asks SouthSeat for the seat at that position.
  for (int32_t i = 0; i < kSeatCount; ++i) table.seats[i].position = static_cast<int16_t>(i);
  table.current = table.dealer = 0;
  table.spare = 1;
  table.handNumber = 1;
  table.trickNumber = 0;
  userMayAct = 0;
  room.EnableSaveMenu(0);
  table.personMoved = 0;
  SeatFourPlayers("0", kScorePriority, kScoreLabel, true);
  table.pile.Clear();
  MakeWaitNotice(15);
}

// The options are 32-bit fields at 0, 4, 12, 16 and 20 of the game block. Offset 8, between them,
// holds the rank order, which IsAscending reads for itself.
void HeartsGame::ReadOptions() {
  uint8_t block[kOptionBytes] = {};
  ReadGameBlock(kGameBlock, block, kOptionBytes);
  Options o;
  o.queenBreaks = ReadI32(block, 0);
  o.heartsFirst = ReadI32(block, 4);
  o.passAlternates = ReadI32(block, 12);
  o.passLeft = ReadI32(block, 16);
  o.twoLeads = ReadI32(block, 20);
  table.options = o;
}

// A missing block counts as ascending; only a block that is there and holds zero at the rank order
// offset turns the order round.
bool HeartsGame::IsAscending() const {
  uint8_t block[kOptionBytes] = {};
  return !ReadGameBlock(kGameBlock, block, kOptionBytes) || ReadI32(block, kRankOrderOffset) != 0;
}

void HeartsGame::StartGame() {
  DebugPrint("HEARTS: StartGame()\n");
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  CloseStandings();
  if (GetDeck()) GetDeck()->HideAll();
  if (tray) tray->HideTray();
  // A network game keeps the options already on the table, which arrive as a settings move. A
  // local game starts with defaults, and ReadOptions then puts the player's own in their place.
  Options options = IsNetworkGame() ? table.options : Options();
  hearts::StartGame(table, options);
  if (!IsNetworkGame()) ReadOptions();
  for (HeartsSeat& s : table.seats) {
    s.hand.Clear();
    s.tray.fill(Card());
    s.played = Card();
  }
  // Forgets the remembered trick, so a trick of the previous game cannot be taken back into this
  // one.
  takeBack = TakeBackMemory();
  RefreshScores();
  room.IdleChatter(1);
  Arm(Script(), kDealOrScore, Speed(1));
}

void HeartsGame::NewGame() {
  // IsPreGame is false in every network game, so there the question is asked even before the first
  // move.
  if (!IsPreGame() && !AskNewGame("Hearts")) return;
  QuietTable();
  StartGame();
}

void HeartsGame::RefreshScores() {
  for (int32_t i = 0; i < kSeatCount; ++i) SetLabel(i, ScoreText(table.seats[i].total));
}

// --- The pictures ------------------------------------------------------------------

const CardList& HeartsGame::HandOf(int32_t seat) const {
  return table.seats[TrickTableState<HeartsSeat>::Clamp(seat)].hand;
}

bool HeartsGame::ShowsFaces(int32_t seat) const { return IsLocalPlayer(seat); }

// Tray cards are placed only for a full layout, after the base has placed the hand. They start at
// an offset from the hand's origin that depends on the side, and follow the hand's fan direction.
// Slots without a picture are skipped and take up no step.
void HeartsGame::LayOutHand(int32_t seat, int32_t full) {
  TrickTable::LayOutHand(seat, full);
  if (!full) return;
  const HeartsSeat& s = table.seats[TrickTableState<HeartsSeat>::Clamp(seat)];
  if (s.TrayCount() == 0) return;
  const SeatView& v = View(seat);
  static constexpr int32_t kTrayOffset[trick::kSides][2] = {
      {100, -120}, {30, 40}, {50, 40}, {-30, 40}};
  int32_t x = v.originX + kTrayOffset[v.side][0], y = v.originY + kTrayOffset[v.side][1];
  // Each card gets the next higher priority, so three tray cards lie at 100, 101 and 102 in slot
  // order.
  int32_t priority = kTrayPriority;
  for (Card c : s.tray) {
    TrickCard* card = ActorOf(c);
    if (!card) continue;
    card->SetPosition(x, y);
    card->SetPriority(priority++);
    if (v.side == trick::kBottom)
      card->ShowFace();
    else
      card->ShowBack();
    if (v.fan == Hand::kFanDown) y += Hand::kFanStepDown;
    if (v.fan == Hand::kFanRight) x += Hand::kFanStepRight;
  }
}

// --- Questions ---------------------------------------------------------------------

bool HeartsGame::CanUserAct() const {
  // Until everyone has passed, a user may fill his tray while another seat is the current one;
  // afterwards he may act only when the current seat is his.
  return UserMayActNow() && (!AllPassed(table) || IsLocalPlayer(table.current));
}

// Only a person's pass or play sets personMoved, so computer moves leave the game in this state.
bool HeartsGame::IsPreGame() const { return !IsNetworkGame() && !table.personMoved; }

bool HeartsGame::IsWaitingForUser() const {
  // True only before the opening lead of a hand, with a person as leader; once the first card is
  // on the table it is false.
  return AllPassed(table) && table.trickNumber == 1 && table.CardsOnTable() == 0 &&
         table.seats[TrickTableState<HeartsSeat>::Clamp(table.current)].IsPerson();
}

void HeartsGame::UpdateTurnCharacter() {
  // The character is marked only between a seat's pass and its card. Before the pass, after the
  // card, or outside tricks 1 to 13, the mark is removed.
  const HeartsSeat& s = table.seats[TrickTableState<HeartsSeat>::Clamp(table.current)];
  const bool turn = s.passed && s.played.IsNull() && table.trickNumber >= 1 &&
                    table.trickNumber <= kTricksPerHand;
  room.SetTurnCharacter(turn ? Character(table.current) : nullptr);
}

// --- The deal ----------------------------------------------------------------------

void HeartsGame::ContinueHand(int32_t shuffle) {
  // Trick number 0 means the hand has not been dealt. That path ends in a deal or a wait, and any
  // other number goes on to the scoring of a trick below.
  if (table.trickNumber == 0) {
    // The acting seat has to be known first, because IsMyMove and ActingPlayer are asked further
    // down.
    table.current = static_cast<int16_t>(FindCurrentPlayer(table));
    // The totals are cleared only for hand 1. Replaying that hand comes through here too and
    // starts from 0 again.
    if (table.handNumber == 1)
      for (HeartsSeat& s : table.seats) s.total = 0;
    ResetForHand(table);
    takeBack = TakeBackMemory();
    for (int32_t i = 0; i < kSeatCount; ++i) ResetNextSpot(i);
    TableNetwork* net = TableNetworkSession();
    // A local table counts as set up at once; a network table does when its next computer index is
    // no longer negative. If this is false, net is therefore not null, which the wait notice below
    // relies on.
    const bool setUp = !net || net->NextComputerIndex() >= 0;
    if (net && table.handNumber == 1 && !setUp && FirstPlayingHere()) {
      // In the order ApplySettings reads them: queenBreaks on, heartsFirst off, passAlternates on,
      // passLeft off, twoLeads on.
      const uint8_t options[5] = {1, 0, 1, 0, 1};
      SendMove(kMoveSettings, options, sizeof options);
    }
    // Another machine deals or sets up, so this one only becomes ready for the move to arrive and
    // arms nothing.
    if (!IsMyMove()) {
      if (!setUp && table.handNumber == 1)
        ShowWaitNotice(net->PlayerName(std::max(ActingPlayer(), 0)));
      SetReady(1);
      return;
    }
    DealOrSetUp(setUp, shuffle != 0, kMoveDeal);
    return;
  }
  // Nothing is scored or armed while a seat still has to play to the trick.
  if (!table.AllPlayed()) return;
  // Scored before the talk is chosen, so that TrickTalkKind sees the finished trick.
  // WaitAfterTrick speaks the result later.
  ScoreTrick(table);
  speech = TrickTalkKind(table);
  Arm(Script(), kAfterTrick, 0);
}

void HeartsGame::PlayShuffleSound() { ShuffleSoundThen(kDeal); }

Card HeartsGame::DealNextTo(int32_t receiver) { return DealNextCard(table, receiver); }

void HeartsGame::DealEnds(kivScript&) {
  const bool passing = AfterDeal(table);
  LayOutAll(1);
  // AfterDeal tells whether this hand has a pass; without one the tray stays away.
  if (passing) ShowTrayForLocalPasser();
  room.IdleChatter(1);
  kivScript* s = Script();
  Arm(s, kNextTurn, 0);
  // DoGameCommand takes a child script as a sign that cards are being dealt, so it must be
  // detached here or replay and take-back would stay refused.
  if (s) s->SetChild(nullptr);
}

// Shows the tray for the first local seat that has not passed, and for that one only. ApplyPass
// calls this again after each pass until all have passed, so several users at one machine get it
// in turn.
void HeartsGame::ShowTrayForLocalPasser() {
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (!IsLocalPlayer(i) || table.seats[i].passed) continue;
    ShowTray(i);
    return;
  }
}

// Never shown during automatic play. The button is enabled at once if the seat's tray is already
// full, since no further toggle would do it.
void HeartsGame::ShowTray(int32_t seat) {
  if (!tray || AutoPlays()) return;
  tray->ShowTray();
  if (tray->GetButton() && table.seats[seat].TrayCount() == kTraySlots) tray->GetButton()->Enable();
}

// --- Turns -------------------------------------------------------------------------

void HeartsGame::NextTurn() {
  // Not ready until the seat to act is known; PassTurn and PlayTurn set the flag again when a move
  // may come.
  SetReady(0);
  // Worked out afresh from the table on each call instead of being stepped on, so it also holds
  // after a restore or a take-back.
  table.current = static_cast<int16_t>(FindCurrentPlayer(table));
  const HeartsSeat& s = table.seats[table.current];
  if (table.trickNumber > 0 && table.trickNumber <= kTricksPerHand && !table.IsDealing()) {
    if (!s.passed) {
      PassTurn(1);
      return;
    }
    if (s.played.IsNull()) {
      PlayTurn(1);
      return;
    }
  }
  // Reached when the current seat has both passed and played, or when no hand is in progress.
  // ContinueHand then scores the trick or starts the next hand.
  room.IdleChatter(1);
  Arm(Script(), kDealOrScore, Speed(1));
}

void HeartsGame::PassTurn(int32_t delay) {
  // Set before any return, for whichever seat is current, because a local user may pick his three
  // cards while others pass.
  userMayAct = 1;
  room.EnableSaveMenu(0);
  SetReady(1);
  const int32_t seat = table.current;
  if (table.seats[seat].passed) return;
  if (IsLocalPlayer(seat) && !AutoPlays()) {
    // The user fills the tray and presses OK; a tray confirmed before his
    // turn is passed now.
    if (tray && tray->IsShown()) return;
    if (table.seats[seat].TrayCount() == kTraySlots)
      UserPassesTray();
    else
      ShowTray(seat);
    return;
  }
  // A seat played on another machine needs nothing more: the ready flag set above lets its pass
  // in.
  if (!IsMyMove()) return;
  // A non-zero delay only arms the script; the cards are chosen on a call with zero.
  if (delay) {
    Arm(Script(), kComputerPass, kComputerPassDelay);
    return;
  }
  SyncSeatsFromCharacters();
  // Only the machine that owns the move gets here, so the random choice is made once and the
  // others receive the three card codes.
  const auto cards = ai.ChoosePass(table, seat, AppRandom());
  uint8_t codes[kTraySlots] = {cards[0].code, cards[1].code, cards[2].code};
  SendMove(kMovePass, codes, sizeof codes);
}

// Has the same two stages as PassTurn: a non-zero delay arms the script, zero plays the card. A
// seat that already has a card on the table is left alone, so a repeated call cannot play twice.
void HeartsGame::PlayTurn(int32_t delay) {
  const int32_t seat = table.current;
  if (!table.seats[seat].played.IsNull()) return;
  if (IsLocalPlayer(seat) && !AutoPlays()) {
    userMayAct = 1;
    // Saving is allowed only while a local user is to play a card; the passing steps switch it
    // off.
    room.EnableSaveMenu(1);
    SetReady(1);
    return;
  }
  if (!IsMyMove()) {
    SetReady(1);
    return;
  }
  if (delay) {
    Arm(Script(), kComputerPlay, Speed(1));
    return;
  }
  ComputerPlay();
}

void HeartsGame::ComputerPlay() {
  const int32_t seat = table.current;
  // The AI works from the table's seats, so what the characters hold about each player is copied
  // in first.
  SyncSeatsFromCharacters();
  PlayComputerCard(seat, ai.ChooseCard(table, seat, AppRandom()));
}

void HeartsGame::AfterCardPlayed() {
  kivScript* s = Script();
  if (!s) return;
  // The next state is set before the script is woken. With nothing to say it wakes at once,
  // otherwise Speak takes over the waking.
  s->SetNextState(kNextTurn);
  if (speech == kNoTalk)
    s->SetTicks(0);
  else
    Speak(speech, s, 0, -1);
}

void HeartsGame::WaitAfterTrick() {
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(kCollect);
  // The pause is handed to Speak as well, which uses it as the script's wait if nobody turns out
  // to have a line.
  const int32_t pause = WatchedPause(Speed(2));
  if (speech == kNoTalk)
    s->SetTicks(pause);
  else
    Speak(speech, s, pause, -1);
}

void HeartsGame::CollectTrick() {
  // The winner is taken while the four cards are still on the table, since the rules function
  // below changes it.
  const int32_t winner = table.TrickWinner();
  hearts::CollectTrick(table, winner);
  kivScript* s = Script();
  if (s) s->SetNextState(kEndTrick);
  PlayTableSound(kCollectSound);
  int32_t seatOf[kSeatCount] = {};
  CardList cards;
  int32_t seat = table.leader;
  for (int32_t k = 0; k < kSeatCount; ++k, seat = table.NextPlayer(seat)) {
    // Cards are listed in playing order from the leader, and seatOf names the owner of each list
    // entry. The index is the list's size before the append, so a seat without a card leaves no
    // gap: its entry is overwritten by the next seat.
    seatOf[cards.Size()] = seat;
    if (!table.seats[seat].played.IsNull()) cards.Append(table.seats[seat].played);
  }
  GatherTo(cards, seatOf, winner < 0 ? 0 : winner, s, Speed(3));
}

void HeartsGame::EndTrick() {
  // The pictures are found through the leader and the played cards, so they are hidden before the
  // rules function ends the trick.
  int32_t seat = table.leader;
  for (int32_t k = 0; k < kSeatCount; ++k, seat = table.NextPlayer(seat)) {
    if (TrickCard* c = ActorOf(table.seats[seat].played)) {
      c->SetMotion(nullptr);
      c->Hide();
    }
  }
  hearts::EndTrick(table);
  room.IdleChatter(1);
  // The trick number has already moved on: after the 12th trick it is 13 and play continues, after
  // the 13th it is 14 and the hand is scored.
  if (table.trickNumber <= kTricksPerHand)
    Arm(Script(), kNextTurn, 0);
  else
    ScoreHand(0);
}

// --- Passing -----------------------------------------------------------------------

void HeartsGame::UserTogglesTray(int32_t seat, Card card) {
  // A refused card changes neither the sound, the button nor the layout.
  if (!ToggleTrayCard(table, seat, card)) return;
  PlayTableSound(kCardSound);
  if (tray && tray->GetButton()) {
    if (table.seats[seat].TrayCount() == kTraySlots)
      tray->GetButton()->Enable();
    else
      tray->GetButton()->Disable();
  }
  LayOutHand(seat, 1);
}

// Changes nothing on the table itself; the seat counts as passed only when ApplyPass handles the
// move.
void HeartsGame::UserPassesTray() {
  const HeartsSeat& s = table.seats[table.current];
  // Cleared before sending, so the tray is not altered once its codes have been read.
  userMayAct = 0;
  room.EnableSaveMenu(0);
  const uint8_t codes[kTraySlots] = {s.tray[0].code, s.tray[1].code, s.tray[2].code};
  SendMove(kMovePass, codes, sizeof codes);
}

// Everything is checked before MarkPassed, so a refused pass leaves the table as it was. Cards are
// looked for in the tray too, because a local user's choice is already there while a computer's
// cards are still in its hand.
bool HeartsGame::ApplyPass(const HeartsMove& move) {
  const int32_t seat = table.current;
  HeartsSeat& s = table.seats[seat];
  if (s.passed) return false;
  const Card cards[kTraySlots] = {Card(move.Data(1)), Card(move.Data(2)), Card(move.Data(3))};
  // A pass names three different cards of the passer's hand or tray.
  for (int32_t i = 0; i < kTraySlots; ++i) {
    const bool held = s.hand.Contains(cards[i]) ||
                      std::find(s.tray.begin(), s.tray.end(), cards[i]) != s.tray.end();
    if (cards[i].IsNull() || !held || (i > 0 && cards[i] == cards[0]) ||
        (i > 1 && cards[i] == cards[1])) {
      DebugPrint("HEARTS: a pass of %s without three of its cards was refused\n",
                 PositionName(s.position));
      return false;
    }
  }
  MarkPassed(table, seat, cards);
  if (s.IsPerson()) table.personMoved = 1;
  LayOutHand(seat, 1);
  // The cards change hands only after the fourth pass. Until then each passed seat keeps its three
  // aside and the turn moves on.
  if (AllPassed(table)) {
    ExchangePassedCards();
    return true;
  }
  ShowTrayForLocalPasser();
  Arm(Script(), kNextTurn, 0);
  return true;
}

// The rules function moves the cards on the table and returns who got what; the loop then sends
// each picture to its new owner's character, or to the seat's trick place if it has none.
void HeartsGame::ExchangePassedCards() {
  kivScript* s = Script();
  if (s) s->SetNextState(kFinishPassing);
  PlayTableSound(kCardSound);
  const std::vector<PassedCard> moves = hearts::ExchangePassedCards(table);
  const int32_t ticks = Speed(3);
  for (const PassedCard& m : moves) {
    TrickCard* card = ActorOf(m.card);
    if (!card) continue;
    card->seat = m.to;
    BoardCharacter* to = Character(m.to);
    card->MoveCardTo(to ? to->GetX() : View(m.to).trickX, to ? to->GetY() : View(m.to).trickY,
                     ticks > 0 ? s : nullptr, ticks);
  }
  // With no flight time no card is given the script to wake, so it is woken here.
  if (ticks == 0 && s) s->SetTicks(0);
}

void HeartsGame::FinishPassing() {
  bool moving = false;
  // Several cards fly at once, so this step may run when the first one lands. It names itself as
  // the next state until none is moving.
  if (GetDeck()) GetDeck()->ForEach([&moving](TrickCard& c) { moving = moving || c.GetMotion(); });
  if (moving) {
    if (kivScript* s = Script()) s->SetNextState(kFinishPassing);
    return;
  }
  LayOutAll(1);
  // Done after the exchange, because the pass may have put the two of clubs in another hand.
  LeadWithTwoOfClubs(table);
  Arm(Script(), kNextTurn, 0);
}

// --- Playing -----------------------------------------------------------------------

void HeartsGame::PlayHeldCard(int32_t seat, Card card) {
  speech = kNoTalk;
  // Remembered before the card leaves the hand, so that a take-back can restore the hands as they
  // were.
  RememberTrickStart(table, takeBack);
  hearts::PlayCard(table, seat, card);
  LayOutHand(seat, 1);
  kivScript* s = Script();
  if (s) s->SetNextState(kCardPlayed);
  const int32_t ticks = Speed(3);
  const bool queen = card == kQueenOfSpades;
  // Without sound effects the queen of spades is played like any other card.
  const bool pause = queen && Shell() && Shell()->GetSoundEffects();
  PlayTableSound(queen ? kQueenSound : kCardSound);
  SendToTrickPlace(card, seat, pause ? nullptr : s, ticks);
  // In this case the flight does not wake the script, so the wait has to cover both flight and
  // sound: a flight of 5 ticks gives the minimum of 60, one of 10 ticks gives 80.
  if (pause && s) s->SetTicks(std::max(kQueenPauseTicks, ticks * 8));
  if (TrickCard* actor = ActorOf(card)) actor->seat = seat;
  hearts::TalkSeats seats;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    BoardCharacter* c = Character(i);
    seats.computer[i] = c && !c->IsPerson();
    seats.skill[i] = c ? c->GetSkill() : 1;
  }
  // Chosen after the card is on the table and only stored here; AfterCardPlayed or WaitAfterTrick
  // speaks it.
  speech = PlayTalkKind(table, seat, card, seats);
  // Each other seat revises its own view of whether the player is trying to take all the points.
  for (int32_t observer = 0; observer < kSeatCount; ++observer)
    if (observer != seat) ai.UpdateMoonBelief(table, observer, seat, AppRandom());
  if (table.seats[seat].IsPerson()) table.personMoved = 1;
}

// --- Scoring -----------------------------------------------------------------------

void HeartsGame::ScoreHand(int32_t kind) {
  // Kinds 0 to 2 return from inside the switch. Kind 3 falls out of it and starts the next hand or
  // the next game.
  switch (kind) {
    case 0: {
      const HandResult result = hearts::ScoreHand(table);
      RefreshScores();
      // Only South's moon is recorded, and only in a local game, as the statistics belong to that
      // player.
      if (!IsNetworkGame() && result.moonShooter >= 0 && result.moonShooter == SouthSeat())
        RecordMoon(result.moonShooter);
      if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
      if (IsGameOver(table)) {
        GameOver();
        return;
      }
      ShowHandStandings();
      return;
    }
    case 1: {
      const int32_t south = SouthSeat();
      // South must be strictly lowest: 40 against 55, 60 and 101 is a win, while 40 against
      // another 40 is not.
      bool lowest = true;
      for (int32_t i = 0; i < kSeatCount; ++i)
        if (i != south && table.seats[i].total <= table.seats[south].total) lowest = false;
      kivScript* s = Script();
      if (!IsNetworkGame() && lowest && s) {
        s->SetNextState(kStandings);
        BoardCharacter* c = Character(south);
        room.StartWinAnimation(s, c ? c->GetName() : std::string());
        // If no animation is running, nothing would wake the script, so it goes straight on to the
        // standings.
        if (!room.winAnimation || !room.winAnimation->IsRunning()) s->SetTicks(0);
        return;
      }
      ShowHandStandings();
      return;
    }
    case 2:
      ShowStandings();
      return;
    default:
      break;
  }
  bool over = IsGameOver(table);
  if (!over) {
    NextHand(table);
    Arm(Script(), kDealOrScore, Speed(1));
    return;
  }
  StartNextGame();
}

// With automatic play nobody presses OK, so the step behind that button is taken directly.
void HeartsGame::ShowHandStandings() {
  if (AutoPlays()) {
    CloseStandings();
    ScoreHand(3);
    return;
  }
  ShowStandings();
}

// Without a character or a game block the moon goes uncounted. The block is changed in place and
// then saved.
void HeartsGame::RecordMoon(int32_t shooter) {
  BoardCharacter* c = Character(shooter);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  WriteI32(block, UserProfile::kSeatBlockSize, kMoonCountOffset,
           ReadI32(block, kMoonCountOffset) + 1);
  c->SaveGameBlock();
}

void HeartsGame::GameOver() {
  const GameResult result = GameOverResult(table);
  const int32_t south = SouthSeat();
  BoardCharacter* c = Character(south);
  // Left null in a network game, so the statistics are neither changed nor saved there.
  uint8_t* block = c && !IsNetworkGame() ? c->GetGameBlock() : nullptr;
  if (block) {
    const size_t size = UserProfile::kSeatBlockSize;
    WriteI32(block, size, kGamesPlayedOffset, ReadI32(block, kGamesPlayedOffset) + 1);
    // The statistics are South's: a win is South's own lowest total.
    if (!result.tie && result.winner == south) {
      WriteI32(block, size, kGamesWonOffset, ReadI32(block, kGamesWonOffset) + 1);
      // Looked at only after a win: with 40 stored, winning with 32 stores 32, and winning with 45
      // leaves 40.
      if (table.seats[south].total < ReadI32(block, kBestTotalOffset))
        WriteI32(block, size, kBestTotalOffset, table.seats[south].total);
    }
    c->SaveGameBlock();
  }
  kivScript* s = Script();
  if (s) s->SetNextState(kGameOverSpoken);
  // Speaker and outcome travel in one index, a tie adding kTieIndex to the speaker's seat.
  Speak(kTalkGameOver, s, 0, result.speaker + (result.tie ? kTieIndex : 0));
}

// --- Talk --------------------------------------------------------------------------

void HeartsGame::Speak(int32_t kind, kivScript* caller, int32_t value, int32_t index) {
  // Cleared first, so a pending remark is spoken once and not repeated by a later step.
  speech = kNoTalk;
  hearts::TalkSeats seats;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    BoardCharacter* c = Character(i);
    seats.computer[i] = c && !c->IsPerson();
    seats.skill[i] = c ? c->GetSkill() : 1;
  }
  const TalkChoice choice = ChooseTalk(table, kind, index, seats, AppRandom());
  BoardCharacter* speaker = choice.Says() ? Character(choice.speaker) : nullptr;
  if (!speaker) {
    // With nobody to speak, the caller would never be woken by a speech, so it gets the wait
    // directly.
    if (caller) caller->SetTicks(value);
    return;
  }
  speaker->DoLipSyncComplete(choice.game, choice.general, 0.5, 1.0, caller, value);
}

// --- Moves -------------------------------------------------------------------------

bool HeartsGame::ApplyOwnMove(const HeartsMove& move) {
  if (move.Kind() == kMoveSettings) {
    ApplySettings(move);
    return true;
  }
  return move.Kind() == kMovePass && ApplyPass(move);
}

void HeartsGame::OpenSetupDialog() { OpenSeatsSetupDialog(kSetUpSkill, kMoveSeedAI); }

void HeartsGame::ApplySettings(const HeartsMove& move) {
  table.options = {move.Data(1) != 0, move.Data(2) != 0, move.Data(3) != 0, move.Data(4) != 0,
                   move.Data(5) != 0};
  // A machine that is not to move becomes ready here, so that the move following the options can
  // reach it.
  if (IsNetworkGame() && !IsMyMove()) SetReady(1);
}

void HeartsGame::TakeDeal(const CardList& order) {
  // ContinueHand may have set the totals back to 0 for a first hand, and the labels show that from
  // here.
  RefreshScores();
  hearts::ApplyDeal(table, order);
}

// --- The record --------------------------------------------------------------------

void HeartsGame::FillStateRecord(uint8_t* record) const {
  FillRecord(table, RecordedComputerIndex(kNoComputerIndex), record);
}

void HeartsGame::SetCurrentState(const uint8_t* record) {
  BeginRecordRestore();
  const RecordContents contents = ReadRecord(record, table);
  TakeComputerIndex(contents.nextComputerIndex, kNoComputerIndex);
  // The remembered trick belongs to the table that was just replaced.
  takeBack = TakeBackMemory();
  if (tray) tray->HideTray();
  userMayAct = 0;
  RecodeDeck();
  for (int32_t i = 0; i < kSeatCount; ++i)
    for (Card c : table.seats[i].tray)
      if (TrickCard* a = ActorOf(c)) a->seat = i;
  LayOutTable(kTablePriority);
  RefreshScores();
  SyncSeatsFromCharacters();
  // A negative pass direction means a hand without passing, which needs no tray.
  if (!AllPassed(table) && EffectivePassDirection(table) >= 0) ShowTrayForLocalPasser();
  // Comes last, because the record's own move is carried out on the table and pictures restored
  // above.
  GoOnFromRecord(contents.move);
}

void HeartsGame::AfterRestore() {
  if (!Shell() || IsNetworkGame()) return;
  // The whole block is read, changed in five places and written back, so the rank order at 8 and
  // the statistics from 24 on are kept.
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
  const Options& o = table.options;
  const std::pair<size_t, int32_t> fields[] = {{0, o.queenBreaks},
                                               {4, o.heartsFirst},
                                               {12, o.passAlternates},
                                               {16, o.passLeft},
                                               {20, o.twoLeads}};
  for (const auto& [offset, value] : fields) WriteI32(block, sizeof block, offset, value);
  SetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
}

// --- Menu commands, standings and settings -----------------------------------------

int32_t HeartsGame::DoGameCommand(int32_t command) {
  kivScript* s = Script();
  const bool dealing = s && s->GetChild();
  if (command == kReplayHand) {
    // Only during a hand: between hands the standings decide what follows.
    if (dealing || standings || table.trickNumber < 1 || table.trickNumber > kTricksPerHand)
      return 0;
    StopCards();
    room.SilenceCharacters();
    if (tray) tray->HideTray();
    // Trick number 0 makes ContinueHand prepare the same hand number again, and the 0 passed to it
    // leaves out the shuffle.
    table.trickNumber = 0;
    ContinueHand(0);
    return 1;
  }
  if (command == kTakeBack) {
    // Only while the user is to play, so no card is on its way.
    if (dealing || !CanUserAct() || !AllPassed(table)) return 0;
    // Fails when no trick is remembered, and then the pictures are left alone.
    if (!TakeBackLastTrick(table, takeBack)) return 0;
    ShowTakenBack();
    return 1;
  }
  return 0;
}

void HeartsGame::ShowStandings() {
  // The old dialog is closed first, so at most one is open and the pointer never loses track of
  // it.
  CloseStandings();
  standings = HeartsStandingsDialog::Open(*this);
}

void HeartsGame::CloseStandings() {
  // The pointer is emptied before Dispose, so a ForgetStandings call made during disposal finds
  // nothing to clear.
  HeartsStandingsDialog* open = std::exchange(standings, nullptr);
  if (open) open->Dispose();
}

void HeartsGame::ForgetStandings(const HeartsStandingsDialog* dialog) {
  // Compared first, so a dialog that closes late does not clear the pointer to a newer one.
  if (standings == dialog) standings = nullptr;
}

void HeartsGame::SettingsChanged() {
  // The rank order may have changed, which alters how hands are sorted; during a deal the layout
  // is left to DealEnds.
  if (!IsDealing()) LayOutAll(1);
  if (IsNetworkGame() || !IsPreGame()) return;
  const Options before = table.options;
  ReadOptions();
  Options now = table.options;
  // The present hand was dealt under the old passing options, so these two are put back while the
  // other three apply at once. If either differs, the new game reads the stored values again.
  table.options.passAlternates = before.passAlternates;
  table.options.passLeft = before.passLeft;
  if (now.passAlternates != before.passAlternates || now.passLeft != before.passLeft)
    room.NewGame();
}
