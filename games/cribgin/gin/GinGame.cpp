/*
 * Runs a hand of gin as a chain of states on the room's script: a step does its work, arms the
 * next state, and sets a delay or leaves the script asleep until a sound, a card's flight or a
 * character's speech wakes it. Moves of the person and the computer alike go through SendMessage
 * to HandleMessage, which checks them, changes the table and starts the flight. The card actors
 * are then laid out from the table. The flags busy, personTurn and drawAllowed keep the person
 * from acting in the middle of a step. In network play the move is also sent to the other machine.
 */
#include "games/cribgin/gin/GinGame.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinScoreSheet.h"
#include "games/cribgin/gin/GinTalk.h"
#include "games/cribgin/gin/RoomGin.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

namespace {

// The current game, or null when there is none; callers of TheGinGame have to test for that.
GinGame* gGinGame = nullptr;
GinGame::ShuffleHook gShuffleHook = nullptr;

// Card i of a closed hand gets 120 + i. A card in flight gets 100 + 120 = 220, so it passes over
// the hands and the pile.
constexpr int32_t kHandPriority = 120;
constexpr int32_t kPilePriority = 50;
constexpr int32_t kInFlightPriority = 100;
constexpr int32_t kAltFaceSet = 27127;
// The row depends on the face set (row 1 for kAltFaceSet), the column on the size of the pile: up
// to 5 cards, 6 to 10, or more. The positions below share the column.
constexpr int32_t kPileThickViews[2][3] = {{27631, 27630, 27629}, {27756, 27755, 27754}};
constexpr int32_t kPileThickX[3] = {343, 341, 339}, kPileThickY[3] = {146, 148, 150};
constexpr const char* kCaption = "Gin Rummy";
constexpr const char* kInvalidKnock =
    "Invalid knock.\nYour total deadwood must be %i or less.  Your total deadwood is currently %i.";
constexpr const char* kDrawHand =
    "Draw hand.\nThere are only two cards left in the stock, so no one wins any points in this hand.";

Game* Shell() { return TheGame(); }

// A script passed as wake sleeps until the sound wakes it. When there is no room or no sound
// object it is woken here instead, or the chain of states would stop.
void PlaySound(int32_t number, kivScript* wake = nullptr) {
  BoardRoom* room = CurrentBoardRoom();
  if (room && room->sound)
    room->sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

// The hand of the seat at the bottom (this machine's player) and the other.
int32_t HandOriginX(int32_t seat) {
  return GinGame::IsBottom(seat) ? gin::kPersonHandX : gin::kOtherHandX;
}
int32_t HandOriginY(int32_t seat) {
  return GinGame::IsBottom(seat) ? gin::kPersonHandY : gin::kOtherHandY;
}

}  // namespace

GinGame* TheGinGame() { return gGinGame; }

void GinGame::SetShuffleHook(ShuffleHook hook) { gShuffleHook = hook; }

// --- Construction ------------------------------------------------------------------

GinGame::GinGame(RoomGin& owner) : room(owner), ai(random) {
  // Set before the parts are made, so that code run while they are built can already find the game
  // through TheGinGame.
  gGinGame = this;
  // From the program's generator, so a seeded program deals the same.
  random.Seed(gApplication && gApplication->random ? gApplication->random->Next(0x7FFFFFFF)
                                                   : static_cast<uint32_t>(std::time(nullptr)));
  MakeTableParts();
  if (IsNetworkGame())
    MakeNetworkSeats();
  else
    MakeSeats();
}

GinGame::~GinGame() {
  // Cleared only if it still points here: a newer game may have been constructed before this one
  // is destroyed, and its pointer must survive.
  if (gGinGame == this) gGinGame = nullptr;
  DeleteOwned(knockButton);
  DeleteOwned(passButton);
  DeleteOwned(stock);
  DeleteOwned(pileThickness);
  for (BoardCharacter*& c : characters) {
    delete c;
    c = nullptr;
  }
  deck.reset();
  // An open score sheet is the room's plane; it goes with the room.
  scoreDialog = nullptr;
}

void GinGame::MakeTableParts() {
  // The factory makes each actor a GinCard; the static_cast in ActorOf relies on that.
  deck = std::make_unique<TrickDeck>([] { return static_cast<TrickCard*>(new GinCard()); }, gin::FreshOrder());
  MakeOwned(stock);
  stock->Init();
  MakeOwned(pileThickness);
  pileThickness->SetView(kPileThickViews[0][2]);
  pileThickness->SetCel(0);
  pileThickness->Init();
  pileThickness->SetPriority(1);
  pileThickness->Hide();
  // Both buttons start disabled and hidden. DealEnds shows them, and TurnBegins enables the one
  // that fits the phase.
  auto place = [](kivButton* b, int32_t view, const char* label, int32_t x, int32_t y) {
    b->SetButtonView(view);
    b->SetLabel(label);
    b->SetLabelFonts(2, 3, 2);
    b->SetPosition(x, y);
    b->InitWithSize(0, 0);
    b->SetPriority(kPilePriority);
    b->Disable();
    b->Hide();
  };
  place(MakeOwned(knockButton), GinKnockButton::kView, "Knock", gin::kKnockX, gin::kKnockY);
  place(MakeOwned(passButton), GinPassButton::kView, "Pass", gin::kPassX, gin::kPassY);
}

void GinGame::MakeSeats() {
  const std::string name = Shell() ? Shell()->GetUserName() : std::string();
  characters[kPersonSeat] =
      new BoardCharacter(gin::kPersonX, gin::kPersonY, 0, kPersonCharacter, 0, false, name.c_str());
  characters[kComputerSeat] =
      new BoardCharacter(gin::kComputerX, gin::kComputerY, 0, kRandomCharacter, 0, true, nullptr);
  for (BoardCharacter* c : characters)
    if (c) c->Show();
  SyncSeats();
}

// Copies who plays each seat, and how well, from the characters into the table. StartMatch and
// StartHand both call it, so a changed character counts from the next hand at the latest. A seat
// without a character keeps its old values.
void GinGame::SyncSeats() {
  for (int32_t i = 0; i < gin::kSeats; ++i) {
    BoardCharacter* c = characters[static_cast<size_t>(i)];
    if (!c) continue;
    table.seats[i].isComputer = c->IsPerson() ? 0 : 1;
    table.seats[i].skill = c->GetSkill();
  }
}

// Gives null for a seat out of range as well as for one without a character, so callers can pass a
// seat such as -1.
BoardCharacter* GinGame::Character(int32_t seat) const {
  return seat >= 0 && seat < gin::kSeats ? characters[static_cast<size_t>(seat)] : nullptr;
}

std::string GinGame::Name(int32_t seat) const {
  BoardCharacter* c = Character(seat);
  return c ? c->GetName() : std::string();
}

GinCard* GinGame::ActorOf(Card card) const {
  return deck ? static_cast<GinCard*>(deck->Find(card)) : nullptr;
}

kivScript* GinGame::Script() const { return room.GetScript(); }

// Names the state the room script runs next and when. Zero or more ticks is a delay; a negative
// count leaves the script asleep until something else sets its ticks. Arm with -1 before starting
// the sound, speech or flight that is to wake the script: these may set the ticks at once, and a
// later Arm would clear them and leave the script asleep.
void GinGame::Arm(int32_t state, int32_t ticks) const {
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(state);
  if (ticks >= 0)
    s->SetTicks(ticks);
  else
    s->ClearTicks();
}

int32_t GinGame::Speed(int32_t kind) const { return Shell() ? Shell()->GetSpeedValue(kind) : 0; }

// StartMatch calls this, so a game type chosen in the middle of a match takes effect with the next
// one.
void GinGame::ReadOptions() {
  uint8_t block[gin::kOptionBytes] = {};
  if (Shell()) GetProfileGameBlock(gin::kGameBlock, Shell()->profile, block, gin::kOptionBytes);
  table.options = gin::OptionsFromBlock(block);
  if (IsNetworkGame()) {
    // A network match's rules are fixed; the sorting stays the player's.
    const int32_t sort = table.options.manualSort;
    table.options = gin::kNetworkOptions;
    table.options.manualSort = sort;
  }
}

// --- The room script's steps -------------------------------------------------------

void GinGame::Step(int32_t state) {
  switch (state) {
    case gin::kStateNewMatch:
      StartMatch();
      break;
    case gin::kStateNewHand:
      StartHand();
      break;
    case gin::kStateDeal:
      if (kivScript* s = Script()) s->SetChild(new TrickDealScript(*this));
      break;
    case gin::kStateUpcardTurn:
      TurnBegins(gin::kUpcard);
      break;
    case gin::kStateComputerActs:
      ComputerActs();
      break;
    case gin::kStateUpcardTaken:
      TurnBegins(gin::kUpcardDiscard);
      break;
    case gin::kStateFirstDiscard:
    case gin::kStateDiscard:
      DiscardPending();
      break;
    case gin::kStateAfterFirstDiscard:
    case gin::kStateAfterDiscard:
      AfterDiscardLanded();
      break;
    case gin::kStateDrawTurn:
      TurnBegins(gin::kDraw);
      break;
    case gin::kStateComputerDrew:
      AfterCardTaken(true);
      break;
    case gin::kStateDiscardTurn:
      TurnBegins(gin::kDiscard);
      break;
    case gin::kStateKnock:
      CheckTheKnock();
      break;
    case gin::kStateScore:
      ScoreTheHand();
      break;
    case gin::kStateGameOverTalk:
      GameOverTalk();
      break;
    case gin::kStateWinAnimation:
      WinAnimation();
      break;
    case gin::kStateScoreSheet:
      // Under automatic play nobody reads the sheet.
      if (AutoPlays()) {
        Arm(gin::kStateNextHand, 0);
        break;
      }
      // Armed before the sheet opens and without ticks, so the next hand does not start behind it.
      Arm(gin::kStateNextHand, -1);
      GinScoreDialog::Open(*this, true, true);
      break;
    case gin::kStateNextHand:
      NextHand();
      break;
    default:
      break;
  }
}

void GinGame::StartMatch() {
  room.EnableSaveMenu(0);
  ReadOptions();
  const int32_t dealer = table.dealer;
  gin::NewMatch(table, table.options);
  // The first match keeps the dealer NewMatch sets; later ones take over the dealer the table had
  // before the call. NewGame sets the counter back to 0, so its match counts as a first one.
  if (matchesStarted++ > 0) table.dealer = dealer;
  gin::ResetGameScores(table);
  SyncSeats();
  room.PlaceTurnMarker(Character(table.dealer));
  room.IdleChatter(1);
  if (IsNetworkGame()) {
    SendOrAwaitSettings();
    return;
  }
  if (Shell()) Shell()->ShowGettingStarted(gin::kGameBlock);
  Arm(gin::kStateNewHand, 0);
}

// Clears the last hand's pictures and flags, then has the dealer's machine shuffle and send the
// deal. The hand goes on only when ApplyDeal accepts a deal and arms the deal state.
void GinGame::StartHand() {
  room.EnableSaveMenu(0);
  HideTable(false);
  if (deck) deck->HideAll();
  spread = false;
  SyncSeats();
  gin::StartHand(table);
  // The last hand's deck is gone until the deal: a record of the table
  // now holds no cards anywhere.
  table.deck.Clear();
  table.nextCard = -1;
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  showAllCards = settings ? settings->GetInt("GinShowAllCards", 0) : 0;
  knockDeclared = pendingKnock = personTookDiscard = handScored = personTurn = dealt = false;
  pendingDiscard = Card();
  drawAllowed = 0;
  room.IdleChatter(1);
  room.PlaceTurnMarker(Character(table.dealer));
  // Puts the script to sleep before the deal is sent: on the dealer's machine ApplyDeal then
  // replaces the state, and the other machine stays here until the deal arrives.
  Arm(gin::kStateNewHand, -1);
  // The machine acting for the dealer deals; the other waits for it.
  if (!IsMyMoveFor(table.dealer)) {
    SetReady(1);
    return;
  }
  CardList order = gin::ShuffledOrder(random);
  // The hook, when set, gets the order before it becomes the deal move, so what it leaves in the
  // list is what is dealt on this machine and sent to the other.
  if (gShuffleHook) gShuffleHook(order);
  SendMessage(gin::DealMove(order));
}

// Opens a turn for the current seat. First it settles the card that was still in flight, which
// also clears busy; PersonMayAct would refuse the person otherwise. Then it takes one of three
// ways: wait for the other machine, open the controls for the person here, or let the computer
// act.
void GinGame::TurnBegins(int32_t phase) {
  FinishCardMove();
  table.phase = phase;
  room.SetTurnCharacter(Character(table.current));
  const bool discardTurn = phase == gin::kUpcardDiscard || phase == gin::kDiscard;
  if (!IsMyMoveFor(table.current)) {
    // The other machine moves for the seat: the table waits as for a
    // person.
    AwaitTurn(phase);
    return;
  }
  if (!ComputerPlaysHere(table.current)) {
    personTurn = true;
    if (discardTurn) {
      knockButton->Enable();
      // The state that follows the person's move is armed now, without ticks. The flight of the
      // discarded card wakes the script, so the person's turn skips DiscardPending, which serves
      // the computer's choice.
      Arm(phase == gin::kUpcardDiscard ? gin::kStateAfterFirstDiscard : gin::kStateAfterDiscard, -1);
    } else {
      room.EnableSaveMenu(IsNetworkGame() ? 0 : 1);
      drawAllowed = 1;
      if (phase == gin::kUpcard) passButton->Enable();
      // A taken or drawn card's flight wakes the script into this state. A pass does not use it,
      // because ApplyPass arms a state of its own.
      Arm(phase == gin::kUpcard ? gin::kStateUpcardTaken : gin::kStateDiscardTurn, -1);
    }
    if (phase == gin::kDiscard && personTookDiscard)
      Talk(table.Other(table.current), gin::kTalkPersonTookDiscard, -1, 0.0, 0.5, nullptr, 30);
    return;
  }
  // The pause before a computer's discard comes after the choice, in ComputerActs, so no delay is
  // armed here.
  if (discardTurn) {
    ComputerActs();
    return;
  }
  // The computer thinks at least 60 ticks over the upcard and 20 over a draw: with Speed(1) at 30
  // the pauses are 60 and 30. Automatic play waits a single tick.
  const int32_t pause = phase == gin::kUpcard ? std::max(Speed(1), 60) : std::max(Speed(1), 20);
  Arm(gin::kStateComputerActs, AutoPlays() ? 1 : pause);
}

// Chooses the computer's move for the phase the table is in. Passing and taking a card are sent at
// once, while a discard is only stored in pendingDiscard and sent by DiscardPending after the
// pause or the speech.
void GinGame::ComputerActs() {
  if (!ComputerPlaysHere(table.current)) return;
  kivScript* s = Script();
  switch (table.phase) {
    case gin::kUpcard: {
      const GinMove move = ai.ChooseMove(table);
      if (move.Kind() == gin::kMovePass) {
        DebugPrint("Computer passes on first move.\n");
        room.IdleChatter(1);
        SendMessage(move);
        // Comes after SendMessage because ApplyPass arms the next state without ticks for a
        // computer; the end of this speech is what wakes the script.
        Talk(table.Other(table.current), gin::kTalkPassesUpcard, -1, 0.0, 1.0, s, 0);
        return;
      }
      DebugPrint("Computer getting card from Discard Pile on first move.\n");
      // Armed before the move is sent, since the card's flight started by ApplyGetCard wakes the
      // script into this state.
      Arm(gin::kStateUpcardTaken, -1);
      SendMessage(move);
      return;
    }
    case gin::kDraw: {
      const GinMove move = ai.ChooseMove(table);
      DebugPrint(move.bytes[gin::kSourceByte] ? "Computer getting card from Stock Pile.\n"
                                              : "Computer getting card from Discard Pile.\n");
      Arm(gin::kStateComputerDrew, -1);
      SendMessage(move);
      return;
    }
    case gin::kUpcardDiscard:
    case gin::kDiscard: {
      const GinDiscardChoice choice = ai.PickDiscard(table);
      pendingDiscard = choice.card;
      pendingKnock = choice.knock;
      DebugPrint("   Discarded the %s of %s.\n", gin::RankName(choice.card.Rank()),
                 gin::SuitName(choice.card.Suit()));
      const int32_t next = table.phase == gin::kUpcardDiscard ? gin::kStateFirstDiscard : gin::kStateDiscard;
      if (table.phase == gin::kUpcardDiscard) room.IdleChatter(1);
      // A knock short of gin is announced, and the speech wakes the script. With gin only the
      // sound is played and the script waits a fixed 30 ticks.
      if (choice.knock && !choice.gin) {
        PlaySound(gin::kKnockSound);
        Arm(next, -1);
        Talk(table.current, gin::kTalkComputerKnocks, -1, 0.0, 0.5, s, 30);
      } else {
        if (choice.knock) PlaySound(gin::kKnockSound);
        Arm(next, choice.knock ? 30 : std::max(Speed(1), 20));
      }
      return;
    }
    default:
      return;
  }
}

// Settles the drawn card in the hand and leads to the discard turn. A computer that took the
// discard may remark on it first, and the speech then wakes the script; otherwise a plain delay
// does.
void GinGame::AfterCardTaken(bool computerDrew) {
  const bool fromPile = table.drawnFromStock == 0;
  FinishCardMove();
  Arm(gin::kStateDiscardTurn, -1);
  if (computerDrew && fromPile) {
    Talk(table.current, gin::kTalkTookDiscard, 225, 0.5, 0.5, Script(), 30);
    return;
  }
  Arm(gin::kStateDiscardTurn, Speed(1));
}

// Sends the discard ComputerActs stored. With nothing stored it moves straight on to the state
// after the discard.
void GinGame::DiscardPending() {
  const int32_t next =
      table.phase == gin::kUpcardDiscard ? gin::kStateAfterFirstDiscard : gin::kStateAfterDiscard;
  if (pendingDiscard.IsNull()) {
    Arm(next, 0);
    return;
  }
  const Card card = pendingDiscard;
  // The stored card is cleared before the move goes out, so it cannot be sent twice. The knock
  // flag is cleared only after DiscardMove has read it.
  pendingDiscard = Card();
  Arm(next, -1);
  SendMessage(gin::DiscardMove(card, pendingKnock));
  pendingKnock = false;
}

// Runs when the discarded card has reached the pile. The rules then pick one of three ways on:
// check a knock, end the hand as a draw because of the stock, or give the next seat its draw.
void GinGame::AfterDiscardLanded() {
  FinishCardMove();
  const gin::AfterDiscard next = gin::NextAfterDiscard(table);
  if (next == gin::AfterDiscard::kKnock) {
    Arm(gin::kStateKnock, std::max(Speed(1), 20));
    return;
  }
  DebugPrint(" >> After discard, stock size is %i.\n", table.StockCount());
  if (next == gin::AfterDiscard::kDrawHand) {
    DrawHand();
    return;
  }
  // Cleared here so that the remark on the person taking the discard belongs to that one turn.
  personTookDiscard = false;
  Arm(gin::kStateDrawTurn, table.Current().isComputer ? std::max(Speed(1), 20) : 0);
}

// Nobody scores, so the hand bypasses the scoring states and the statistics kept in NextHand, and
// a new deal follows.
void GinGame::DrawHand() {
  ShowMessageBox(kDrawHand, kCaption, plat::MB_OK);
  room.SetTurnCharacter(nullptr);
  HideTable(false);
  Arm(gin::kStateNewHand, 0);
}

void GinGame::CheckTheKnock() {
  // Copied before RefuseKnock changes the table, because the message below still has to know who
  // knocked.
  const int32_t knocker = table.knocker;
  const gin::KnockCheck check = gin::CheckKnock(table, IsNetworkGame());
  knockDeclared = false;
  // A knock that stands goes to scoring with the table as it is. A refused one is undone through
  // the rules, and play goes on with the next draw or ends as a drawn hand.
  if (check.stands) {
    Arm(gin::kStateScore, 0);
    return;
  }
  DebugPrint("Too much deadwood!\n");
  char text[200];
  std::snprintf(text, sizeof text, kInvalidKnock, table.knockLimit, check.deadwood);
  // Only the knocker's machine is told why.
  if (knocker >= 0 && IsMyMoveFor(knocker) && !table.seats[knocker].isComputer)
    ShowMessageBox(text, kCaption, plat::MB_OK);
  gin::RefuseKnock(table, IsNetworkGame());
  // The knocking discard was laid face down by ApplyDiscard; now that it is an ordinary discard it
  // has to be turned up.
  if (GinCard* top = ActorOf(table.DiscardTop())) top->ShowFace();
  room.EnableSaveMenu(0);
  if (gin::ContinueAfterRefusedKnock(table) == gin::AfterDiscard::kDrawHand) {
    DrawHand();
    return;
  }
  Arm(gin::kStateDrawTurn, 0);
}

// Lays both hands out in melds, then scores them. The result stays in lastResult, which the talk,
// the animation and NextHand read in the states that follow; handScored blocks the person's
// actions until StartHand clears it.
void GinGame::ScoreTheHand() {
  room.SetTurnCharacter(nullptr);
  DebugPrint("Score hand here.\n");
  HideTable(false);
  const gin::ShowDown sd = gin::AnalyseShowDown(table, table.knocker);
  // Brings the knocker to a valid seat: a value other than 1 counts as seat 0.
  const int32_t knocker = table.knocker == 1 ? 1 : 0;
  ShowMelds(knocker, sd.knocker);
  ShowMelds(table.Other(knocker), sd.other);
  lastResult = gin::ScoreHand(table);
  handScored = true;
  if (lastResult.gin) DebugPrint("   Knocker got Gin!  +25!\n");
  if (lastResult.undercut) DebugPrint("   Non-knocker undercut!  +25!\n");
  if (lastResult.gameOver) DebugPrint("   Winners bonus!  +100!\n");
  if (lastResult.shutout) DebugPrint("   Shutout bonus!  Score doubled!\n");
  Arm(gin::kStateGameOverTalk, -1);
  // The computer character at the table remarks on the hand.
  const int32_t talker = table.seats[kComputerSeat].isComputer ? kComputerSeat
                         : table.seats[kPersonSeat].isComputer ? kPersonSeat
                                                               : -1;
  if (talker < 0) {
    Arm(gin::kStateGameOverTalk, 0);
    return;
  }
  const gin::Remark r = gin::HandRemark(lastResult, talker);
  Talk(talker, r.situation, r.generic, r.chanceGeneric, r.importance, Script(), 0);
}

// Only a finished game gets a remark: a computer winner speaks, else a computer loser. Where
// nobody can speak the state is armed again with 0 ticks, because the first Arm left the script
// asleep.
void GinGame::GameOverTalk() {
  Arm(gin::kStateWinAnimation, -1);
  if (!lastResult.gameOver) {
    Arm(gin::kStateWinAnimation, 0);
    return;
  }
  const int32_t w = lastResult.gameWinner, l = table.Other(w);
  if (table.seats[w].isComputer)
    Talk(w, gin::kTalkWonGame, -1, 0.0, 1.0, Script(), 0);
  else if (table.seats[l].isComputer)
    Talk(l, gin::kTalkLostGame, -1, 0.0, 1.0, Script(), 0);
  else
    Arm(gin::kStateWinAnimation, 0);
}

void GinGame::WinAnimation() {
  Arm(gin::kStateScoreSheet, -1);
  const int32_t w = lastResult.gameWinner;
  // The animation is for a person at the bottom seat who won a points match's game, and not under
  // automatic play. It is given the script to wake; in the other cases the sheet follows at once.
  if (lastResult.gameOver && table.options.matchKind == gin::kPointsMatch && w >= 0 &&
      !table.seats[w].isComputer && IsBottom(w) && !AutoPlays()) {
    room.StartWinAnimation(Script(), Name(w));
    return;
  }
  Arm(gin::kStateScoreSheet, 0);
}

// Closes the books on the hand. The statistics come before the game scores are reset, since they
// read the hand score and the match winner from the table. A finished game in an unfinished match
// clears only the game scores.
void GinGame::NextHand() {
  room.PlaceTurnMarker(Character(table.dealer));
  const bool matchOver = lastResult.gameOver && gin::IsMatchOver(table);
  RecordHandStatistics(matchOver);
  if (matchOver) {
    HideTable(true);
    Arm(gin::kStateNewMatch, 0);
    return;
  }
  if (lastResult.gameOver) gin::ResetGameScores(table);
  lastResult = gin::HandResult();
  Arm(gin::kStateNewHand, 0);
}

void GinGame::RecordHandStatistics(bool matchEnded) {
  const int32_t me = BottomSeat();
  BoardCharacter* c = Character(me);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  // The winner is asked for only when the match has ended; in the middle of a match won stays
  // false.
  const bool won = matchEnded && gin::MatchWinner(table) == me;
  gin::RecordStatistics(block, UserProfile::kSeatBlockSize, table.seats[me].scores.handScore,
                        matchEnded, won);
  c->SaveGameBlock();
}

// Has a computer character speak and wake the caller when done. Where the seat has no character,
// or a person sits there, the caller is given value ticks instead, so the chain goes on either
// way. A null caller means that the script does not wait for the remark.
void GinGame::Talk(int32_t seat, int32_t situation, int32_t generic, double chance, double importance,
                   kivScript* caller, int32_t value) {
  BoardCharacter* c = Character(seat);
  if (c && !c->IsPerson()) {
    c->DoLipSyncComplete(situation, generic, chance, importance, caller, value);
    return;
  }
  if (caller) caller->SetTicks(value);
}

// --- Moves -------------------------------------------------------------------------

void GinGame::SendMessage(const GinMove& move) {
  // A move the rules refuse goes nowhere.
  const uint8_t kind = move.Kind();
  // Settings and deals are exempt from the turn rules here, as in HandleMessage; ApplyDeal makes
  // its own check of a deal.
  if (kind != gin::kMoveSettings && kind != gin::kMoveDeal &&
      gin::CheckMove(table, move) != gin::Refusal::kNone) {
    DebugPrint("GIN: the move was refused before sending\n");
    return;
  }
  // The record is filled before HandleMessage runs, so the other machine gets the table as it was
  // before the move, together with the move. The move is applied here afterwards by the same
  // routine as without a network.
  if (TableNetwork* net = TableNetworkSession()) {
    uint8_t record[gin::kRecordSize] = {};
    FillState(record);
    SendMoveInRecord(*net, record, gin::kRecordSize, move.bytes.data(), move.bytes.size(),
                     gin::kMoveOffset);
  }
  HandleMessage(move);
}

int32_t GinGame::HandleMessage(const GinMove& move) {
  DebugPrint("GIN: %s\n", gin::DescribeMove(move).c_str());
  // Settings and deals are dealt with first because they are not moves of the seat in turn. The
  // rest must pass CheckMove even when SendMessage has already checked it, so a refused move
  // returns -1 with the table unchanged.
  switch (move.Kind()) {
    case gin::kMoveSettings:
      // A value other than Oklahoma is taken as ordinary gin, so the option holds one of these
      // two.
      table.options.gameType = move.bytes[gin::kGameTypeByte] == gin::kOklahomaGin ? gin::kOklahomaGin
                                                                                   : gin::kGinRummy;
      // The match's settings: its first hand comes.
      if (IsNetworkGame()) Arm(gin::kStateNewHand, 0);
      return 0;
    case gin::kMoveDeal:
      return ApplyDeal(move) ? 0 : -1;
    default:
      break;
  }
  const gin::Refusal why = gin::CheckMove(table, move);
  if (why != gin::Refusal::kNone) {
    DebugPrint("GIN: the move was refused (%d)\n", static_cast<int>(why));
    return -1;
  }
  // Ends the person's turn as soon as a move is accepted; a second click cannot start another
  // until TurnBegins opens a turn again.
  personTurn = false;
  switch (move.Kind()) {
    case gin::kMovePass:
      ApplyPass();
      break;
    case gin::kMoveGetCard:
      ApplyGetCard(move);
      break;
    case gin::kMoveDiscard:
      ApplyDiscard(move);
      break;
    default:
      break;
  }
  room.IdleChatter(1);
  return 0;
}

// Fills the table from the deal move, or refuses an order that is not a full deck and leaves the
// script where it was. The deal sound wakes the script into the deal state.
bool GinGame::ApplyDeal(const GinMove& move) {
  if (!gin::Deal(table, gin::DealOrder(move))) {
    DebugPrint("GIN: a deal that is not a deck was refused\n");
    return false;
  }
  // Matches the actors to the new deck; from here on ActorOf finds cards by what this deal made
  // them.
  if (deck) deck->Recode(table.deck);
  Arm(gin::kStateDeal, -1);
  PlaySound(gin::kDealSound, Script());
  return true;
}

void GinGame::ApplyPass() {
  // Asked before ApplyMove, which may pass the turn to the other seat.
  const bool computer = ComputerPlaysHere(table.current);
  PlaySound(gin::kPassSound);
  gin::ApplyMove(table, gin::PassMove());
  drawAllowed = 0;
  // If the phase is still the upcard, the other seat is offered the card; otherwise play moves on
  // to the first draw.
  const bool stillUpcard = table.phase == gin::kUpcard;
  if (!stillUpcard) passButton->Disable();
  const int32_t next = stillUpcard ? gin::kStateUpcardTurn : gin::kStateDrawTurn;
  if (computer) {
    Arm(next, -1);
    return;
  }
  passButton->Disable();
  Arm(next, table.Current().isComputer ? std::max(Speed(1), 20) : 0);
}

// Moves the card in the table first and then starts its flight. The stock and the pile are redrawn
// at once without it, and the hand is laid out when FinishCardMove runs.
void GinGame::ApplyGetCard(const GinMove& move) {
  const bool fromStock = move.bytes[gin::kSourceByte] == 1;
  const bool person = !ComputerPlaysHere(table.current);
  // Read before ApplyMove, which takes the card out of its place in the stock or pile.
  const Card taken = fromStock ? table.deck.At(table.nextCard) : table.DiscardTop();
  gin::ApplyMove(table, move);
  const GinSeat& me = table.Current();
  drawAllowed = 0;
  passButton->Disable();
  room.EnableSaveMenu(0);
  personTookDiscard = person && !fromStock;
  PlaySound(gin::kCardSound);
  stock->ShowCount(table.StockCount());
  LayOutDiscardPile();
  GinCard* actor = ActorOf(taken);
  if (!actor) return;
  actor->seat = table.current;
  ShowCard(actor, table.current);
  const int32_t index = me.hand.IndexOf(taken);
  // The card flies to the place it has in the hand after the move. Should it not be found there,
  // index is -1 and the first place is used.
  const int32_t x = HandOriginX(table.current) + gin::kHandStep * std::max(index, 0);
  actor->SetPriority(kInFlightPriority + kHandPriority);
  busy = 1;
  flightKind = 0;
  cardInFlight = actor;
  actor->MoveCardTo(x, HandOriginY(table.current), Script(), Speed(3));
}

// Discards the card and starts its flight to the pile. The hand is laid out straight away to close
// the gap; the card itself has already left it, so the layout does not touch the actor that is
// about to fly.
void GinGame::ApplyDiscard(const GinMove& move) {
  const Card card(move.bytes[gin::kCardByte]);
  const bool knock = move.bytes[gin::kKnockByte] == 1;
  // Kept from before the move, because ApplyMove may change the current seat and it is the
  // discarder's hand that must be laid out.
  const int32_t seat = table.current;
  gin::ApplyMove(table, move);
  if (knock) PlaySound(gin::kKnockSound);
  room.EnableSaveMenu(0);
  knockButton->Disable();
  // Dropped before the layout, since LayOutHand would otherwise keep the bottom hand spread.
  spread = false;
  LayOutHand(seat);
  GinCard* actor = ActorOf(card);
  if (!actor) return;
  actor->seat = -1;
  if (!knock || ShowAllCards())
    actor->ShowFace();
  else
    actor->ShowBack();
  actor->SetPriority(kInFlightPriority + kHandPriority);
  busy = 1;
  flightKind = 1;
  cardInFlight = actor;
  actor->MoveCardTo(gin::kDiscardX, gin::kDiscardY, Script(), Speed(3));
}

// Settles a card that has landed: flight kind 1 is a discard, so the pile is laid out, and the
// other kind goes into the current hand. It also clears busy, and with no card in flight it only
// resets the flags.
void GinGame::FinishCardMove() {
  if (cardInFlight) {
    if (flightKind == 1) {
      PlaySound(gin::kDiscardSound);
      LayOutDiscardPile();
    } else {
      LayOutHand(table.current);
    }
  }
  busy = 0;
  flightKind = -1;
  cardInFlight = nullptr;
}

// --- The deal ----------------------------------------------------------------------

int32_t GinGame::DealStarts() {
  dealtCount = 0;
  if (deck) deck->HideAll();
  return table.Other(table.dealer);
}

// Cards come from the end of the deck, one to each seat in turn, and both seats share a slot
// number: dealtCount 4 and 5 both give slot 2. The flight wakes the deal script for the next card;
// if the card has no actor the script is woken at once.
void GinGame::DealOneCard(int32_t receiver, kivScript& script) {
  const Card c = table.deck.At(gin::kDeckSize - 1 - dealtCount);
  const int32_t slot = dealtCount / 2;
  ++dealtCount;
  GinCard* actor = ActorOf(c);
  if (!actor) {
    script.SetTicks(0);
    return;
  }
  BoardCharacter* dealer = Character(table.dealer);
  actor->SetPosition(dealer ? dealer->GetPlaqueAnchorX() : 300, dealer ? dealer->GetY() : 200);
  actor->seat = receiver;
  actor->SetPriority(kHandPriority + slot);
  ShowCard(actor, receiver);
  PlaySound(gin::kCardSound);
  // The flight is given ticks only when Speed(0) is 1, and then at least one; otherwise it gets 0.
  const int32_t ticks = Speed(0) == 1 ? std::max(Speed(3), 1) : 0;
  actor->MoveCardTo(HandOriginX(receiver) + gin::kHandStep * slot, HandOriginY(receiver), &script, ticks);
}

bool GinGame::CardsLeftToDeal() const { return dealtCount < 2 * gin::kHandSize; }

int32_t GinGame::NextReceiver(int32_t receiver) const { return receiver == 0 ? 1 : 0; }

// Lays out both hands from the table, which replaces the places used during the deal, and shows
// the stock, the pile and the buttons, still disabled.
void GinGame::DealEnds(kivScript&) {
  dealt = true;
  LayOutHand(0);
  LayOutHand(1);
  stock->ShowCount(table.StockCount());
  LayOutDiscardPile();
  knockButton->Disable();
  knockButton->Show();
  passButton->Disable();
  passButton->Show();
  room.IdleChatter(1);
  kivScript* s = Script();
  Arm(gin::kStateUpcardTurn, 0);
  // The deal script is dropped last, once the upcard turn is armed. PersonMayAct refuses the
  // person as long as a child script is there.
  if (s) s->SetChild(nullptr);
}

// --- Pictures ----------------------------------------------------------------------

void GinGame::ShowCard(GinCard* card, int32_t seat) const {
  if (!card) return;
  if (IsBottom(seat) || ShowAllCards())
    card->ShowFace();
  else
    card->ShowBack();
}

// Puts a hand's actors where the table says they belong and stops any motion they are in. Cards
// are placed by their index, so a change to the hand in the table shows on screen only after this
// call.
void GinGame::LayOutHand(int32_t seat) {
  if (seat < 0 || seat >= gin::kSeats) return;
  // Forced, because SpreadHand would return at once when the hand is already spread.
  if (IsBottom(seat) && spread) {
    SpreadHand(nullptr, 0, true);
    return;
  }
  const CardList& hand = table.seats[seat].hand;
  for (int32_t i = 0; i < hand.Size(); ++i) {
    GinCard* actor = ActorOf(hand.At(i));
    if (!actor) continue;
    actor->seat = seat;
    actor->SetMotion(nullptr);
    actor->SetPriority(kHandPriority + i);
    actor->SetPosition(HandOriginX(seat) + gin::kHandStep * i, HandOriginY(seat));
    ShowCard(actor, seat);
  }
}

// Index 0 is the top of the pile, and only that card is shown. With three cards the priorities are
// 53, 52 and 51 from the top down. The thickness picture appears from two cards on.
void GinGame::LayOutDiscardPile() {
  const int32_t n = table.discard.Size();
  for (int32_t i = 0; i < n; ++i) {
    GinCard* actor = ActorOf(table.discard.At(i));
    if (!actor) continue;
    actor->seat = -1;
    actor->SetMotion(nullptr);
    actor->SetPosition(gin::kDiscardX, gin::kDiscardY);
    actor->SetPriority(kPilePriority + n - i);
    if (i == 0) {
      // While a knock is pending the top card keeps the side ApplyDiscard gave it; turning it up
      // here would reveal the knocker's discard before the check.
      if (!table.knockPending) actor->ShowFace();
    } else {
      actor->Hide();
    }
  }
  if (n < 2) {
    pileThickness->Hide();
    return;
  }
  const int32_t kind = n > 10 ? 2 : n > 5 ? 1 : 0;
  const int32_t set = CurrentCardFaceSet() == kAltFaceSet ? 1 : 0;
  pileThickness->SetView(kPileThickViews[set][kind]);
  pileThickness->SetCel(0);
  pileThickness->SetPosition(kPileThickX[kind], kPileThickY[kind]);
  pileThickness->Show();
}

// Shows a hand face up in the order of the analysis, where a slot's step sets its distance from
// the first card.
void GinGame::ShowMelds(int32_t seat, const gin::MeldAnalysis& analysis) {
  for (Card c : analysis.Cards()) DebugPrint("%s", gin::AnalysisLine(analysis, c).c_str());
  const std::vector<gin::ShowDownSlot> slots = gin::ShowDownLayout(analysis);
  const int32_t steps = slots.empty() ? 0 : slots.back().step;
  int32_t x0 = HandOriginX(seat);
  GinCard* any = slots.empty() ? nullptr : ActorOf(slots.front().card);
  const int32_t width = any ? any->GetWidth() : 71;
  // Shifts the row left where needed so that the last card ends by x 638: at a width of 71 and no
  // steps x0 is at most 567. The left limit of 2 wins if the row is too long for both.
  x0 = std::max(2, std::min(x0, 638 - width - steps * gin::kHandStep));
  const int32_t y = IsBottom(seat) ? HandOriginY(seat) : HandOriginY(seat) - 5;
  int32_t priority = kHandPriority;
  for (const gin::ShowDownSlot& slot : slots) {
    GinCard* actor = ActorOf(slot.card);
    if (!actor) continue;
    actor->SetMotion(nullptr);
    actor->SetPriority(priority++);
    actor->SetPosition(x0 + gin::kHandStep * slot.step, y);
    actor->ShowFace();
  }
}

// Takes everything but the hands off the table. With forgetFile the room also lets go of the
// current saved game, as is wanted when a new match replaces the old one.
void GinGame::HideTable(bool forgetFile) {
  knockButton->Disable();
  knockButton->Hide();
  passButton->Disable();
  passButton->Hide();
  stock->HideStock();
  pileThickness->Hide();
  for (Card c : table.discard)
    if (GinCard* a = ActorOf(c)) a->Hide();
  if (forgetFile && room.boardSave) room.boardSave->ForgetCurrentFile();
}

// Stops the script, speech and card motion and drops the card in flight, without laying out what
// was moving. It clears the script's ticks, so callers arm the next state after it, not before.
void GinGame::StopAnimations() {
  kivScript* s = Script();
  if (s) {
    s->ClearTicks();
    s->SetChild(nullptr);
  }
  room.SilenceCharacters();
  if (deck) deck->ForEach([](TrickCard& c) { c.SetMotion(nullptr); });
  busy = 0;
  cardInFlight = nullptr;
  flightKind = -1;
  dragging = 0;
  personTurn = false;
}

// Shows the backs again so that a changed card back is picked up. ShowCount reads the current back
// itself, hence the call with an unchanged count.
void GinGame::RedrawBacks() {
  if (deck) deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && !c.IsFaceUp()) c.ShowBack();
  });
  if (stock && stock->IsShown()) stock->ShowCount(table.StockCount());
}

void GinGame::RedrawFaces() {
  if (deck) deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && c.IsFaceUp()) c.ShowFace();
  });
  // The thickness picture depends on the face set too, so the pile is laid out again, except
  // between hands when it should stay hidden.
  if (table.phase != gin::kBetweenHands) LayOutDiscardPile();
}

// --- The person's actions ----------------------------------------------------------

bool GinGame::PersonMayAct() const {
  const kivScript* s = Script();
  return personTurn && table.phase != gin::kBetweenHands && !ComputerPlaysHere(table.current) &&
         IsBottom(table.current) && !busy && !handScored &&
         !(s && s->GetChild()) && !scoreDialog && !table.knockPending;
}

void GinGame::PersonTakesDiscard() {
  if (!PersonMayAct() || !drawAllowed) return;
  if (table.phase != gin::kUpcard && table.phase != gin::kDraw) return;
  // Cleared before the move is sent, so another click on the pile or the stock does nothing until
  // TurnBegins allows a draw again.
  drawAllowed = 0;
  passButton->Disable();
  SendMessage(gin::GetCardMove(false));
}

void GinGame::PersonDrawsStock() {
  // Unlike taking the discard, this is refused in the upcard phase, where the choice is between
  // that card and a pass.
  if (!PersonMayAct() || !drawAllowed || table.phase != gin::kDraw) return;
  drawAllowed = 0;
  SendMessage(gin::GetCardMove(true));
}

void GinGame::PersonDiscards(Card card) {
  if (!PersonMayAct()) return;
  if (table.phase != gin::kUpcardDiscard && table.phase != gin::kDiscard) return;
  // The declared knock is used up by this discard, whatever becomes of the move.
  const bool knock = knockDeclared;
  knockDeclared = false;
  SendMessage(gin::DiscardMove(card, knock));
}

void GinGame::PersonKnocks() {
  if (!PersonMayAct() || (table.phase != gin::kUpcardDiscard && table.phase != gin::kDiscard)) return;
  // No move is sent yet. The flag waits for the card the person discards next, and CheckTheKnock
  // decides afterwards whether the deadwood allows it.
  knockDeclared = true;
  PlaySound(gin::kKnockSound);
}

void GinGame::PersonPasses() {
  if (!PersonMayAct() || table.phase != gin::kUpcard) return;
  drawAllowed = 0;
  SendMessage(gin::PassMove());
}

// --- The manual sort ---------------------------------------------------------------

void GinGame::SpreadHand(GinCard* dragged, int32_t x, bool force) {
  if (spread && !force && !dragged) return;
  const CardList& hand = table.seats[BottomSeat()].hand;
  int32_t slot = 0;
  for (Card c : hand) {
    GinCard* actor = ActorOf(c);
    if (!actor || actor == dragged) continue;
    actor->SetMotion(nullptr);
    actor->SetPriority(kHandPriority + 2 * slot + 2);
    actor->SetPosition(gin::kSpreadX + gin::kSpreadStep * slot, gin::kPersonHandY);
    actor->ShowFace();
    ++slot;
  }
  // The resting cards have even priorities 122, 124, 126 and so on, and the dragged one gets an
  // odd number between them. Up to kSpreadX it is 121, under them all; within the first step it is
  // 123, over slot 0 and under slot 1.
  if (dragged)
    dragged->SetPriority(x <= gin::kSpreadX ? kHandPriority + 1
                                            : kHandPriority + ((x - gin::kSpreadX) / gin::kSpreadStep) * 2 + 3);
  spread = true;
}

// Unforced, it acts only on a spread hand; forced, it also puts back cards that a drag has left
// out of place.
void GinGame::CloseHand(bool force) {
  if (!spread && !force) return;
  spread = false;
  LayOutHand(BottomSeat());
}

// Re-orders the hand in the table only; the caller lays the cards out again. The slot is rounded:
// a pointer 2.6 steps right of kSpreadX gives slot 3, one at 2.4 steps slot 2. The clamp keeps it
// from 0 to the number of other cards, and the last value appends the card. A card not in the hand
// changes nothing.
void GinGame::MoveCardInHand(Card card, int32_t x) {
  CardList& hand = table.seats[BottomSeat()].hand;
  if (!hand.Remove(card)) return;
  // The slot nearest the pointer, counted over the other cards.
  const int32_t slot = std::clamp((x - gin::kSpreadX + gin::kSpreadStep / 2) / gin::kSpreadStep, 0,
                                  hand.Size());
  CardList moved;
  for (int32_t i = 0; i < hand.Size(); ++i) {
    if (i == slot) moved.Append(card);
    moved.Append(hand.At(i));
  }
  if (slot >= hand.Size()) moved.Append(card);
  hand = moved;
}

// Opens or closes the spread hand as Shift changes. It keeps out during a drag, when GinCard looks
// after the layout, and it closes the hand as well when sorting is no longer allowed, even with
// Shift still held.
void GinGame::UpdateManualSort(bool shiftHeld) {
  if (dragging) return;
  const bool maySort = ManualSort() && !table.seats[BottomSeat()].isComputer && !busy &&
                       table.phase != gin::kBetweenHands && !handScored && table.current == BottomSeat();
  if (shiftHeld && maySort) {
    if (!spread) SpreadHand(nullptr, 0, true);
    return;
  }
  if (spread) CloseHand(false);
}

// --- Saved games, settings and the room --------------------------------------------

void GinGame::ShowStandings() {
  if (!scoreDialog) GinScoreDialog::Open(*this, false, false);
}

void GinGame::ForgetScoreSheet(const GinScoreDialog* dialog) {
  // Compared first, so that an older sheet going away does not wipe the pointer to a newer one.
  if (scoreDialog == dialog) scoreDialog = nullptr;
}

// Applies changed options in the middle of play. A new sorting mode counts at once; a new game
// type restarts the match only before any play and outside a network match.
void GinGame::SettingsChanged() {
  uint8_t block[gin::kOptionBytes] = {};
  if (Shell()) GetProfileGameBlock(gin::kGameBlock, Shell()->profile, block, gin::kOptionBytes);
  const gin::Options o = gin::OptionsFromBlock(block);
  if (o.gameType == table.options.gameType || !IsPreGame() || IsNetworkGame()) {
    if (o.manualSort == table.options.manualSort) return;
    table.options.manualSort = o.manualSort;
    // Leaving manual sort puts the hand back in rank order and lays it out if it is on the table.
    // Turning it on keeps the present order as the starting point.
    if (!o.manualSort) {
      table.seats[BottomSeat()].hand = gin::SortByRank(table.seats[BottomSeat()].hand);
      if (table.phase != gin::kBetweenHands && !handScored) CloseHand(true);
    }
    return;
  }
  // A new game type before any play: a new match with the new settings.
  table.dealer = 0;
  room.SetTurnCharacter(nullptr);
  StopAnimations();
  HideTable(true);
  Arm(gin::kStateNewMatch, 0);
}

void GinGame::NewGame() {
  // A network match goes on on both machines alike: no new game here alone.
  if (IsNetworkGame()) return;
  if (ShowMessageBox("Are you sure you want to start a new game?", kCaption, plat::MB_YESNO) != plat::IDYES)
    return;
  table.dealer = 0;
  matchesStarted = 0;
  room.SetTurnCharacter(nullptr);
  StopAnimations();
  if (scoreDialog) scoreDialog->Dispose();
  // The sheet must be forgotten here, since PersonMayAct refuses the person while scoreDialog is
  // set.
  scoreDialog = nullptr;
  HideTable(true);
  Arm(gin::kStateNewMatch, 0);
}

// True until a seat has points or play gets past the upcard phase; between hands with no score yet
// still counts.
bool GinGame::IsPreGame() const {
  for (const GinSeat& s : table.seats)
    if (s.scores.matchTotal != 0 || s.scores.gameScore != 0) return false;
  return table.phase == gin::kBetweenHands || table.phase == gin::kUpcard;
}

bool GinGame::IsWaitingForUser() const {
  return table.phase != gin::kBetweenHands && !table.Current().isComputer && !busy && !handScored;
}
