/*
 * Runs the card play of a hand as steps of a script, each step choosing the state that follows. A
 * turn sends a card or waits for one. Once it has landed, an open trick passes to the next player,
 * while a full one is counted, gathered to the winner and hidden. A finished hand is scored, and
 * the script goes on to the standings or the win animation. The rules functions of namespace
 * euchre update the table, and the methods here add talk, sound, labels and card movement around
 * those calls.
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

// --- The play ----------------------------------------------------------------------

void EuchreGame::StartPlay() {
  // Qualified, because the plain name would find this method again and not the rules function.
  euchre::StartPlay(table);
  LayOutAll(1);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ShowTricksLabel(p);
  room.SetTurnCharacter(Character(table.current));
  if (kivScript* s = Script()) s->SetNextState(kNextPlay);
}

// The idle chatter belongs to this scripted step alone: ResumeComputerMove calls TakePlayTurn
// directly and so goes without it.
void EuchreGame::NextPlay() {
  TakePlayTurn();
  room.IdleChatter(1);
}

void EuchreGame::TakePlayTurn() {
  if (TakenOrAwaited(kMovePlay)) return;
  if (ComputerDecides(table.current)) {
    // What the computer player infers of the others' hands stays its own:
    // at a network table every machine keeps the same marks.
    EuchreTable seen = table;
    // Outside a network game ChooseCard works on the real table, so marks it makes there last into
    // later turns; the copy is dropped after this call.
    SendMoveBytes(kMovePlay, ai.ChooseCard(IsNetworkGame() ? seen : table, Rng()).code);
  } else {
    if (IsNetworkGame()) SetReady(1);
    table.awaitingUser = 1;
    room.EnableSaveMenu(1);
  }
}

// resumeAt is the tick at which the move is due, and -1 means none is pending. Without gGame it
// becomes 0, which the next FrameTick takes as due.
void EuchreGame::ResumeTurn() { resumeAt = gGame ? gGame->GetTick() + kResumeDelay : 0; }

void EuchreGame::FrameTick() {
  if (resumeAt < 0 || (gGame && gGame->GetTick() < resumeAt)) return;
  // Cleared before the call, so one request gives one resumed move and a request made during the
  // call is not wiped.
  resumeAt = -1;
  ResumeComputerMove();
}

void EuchreGame::ResumeComputerMove() {
  // Only while this machine waited for the departed player's move.
  if (!IsNetworkGame() || !readyForMessages || !IsMyMove()) return;
  switch (ScriptState()) {
    case kStartHand:
      TakeHandStart();
      return;
    case kShuffle:
      SendDeal();
      return;
    case kNextBidder:
      TakeBidTurn();
      return;
    case kPickUp:
      // The discard is taken up again only while the child script is in state 1; in another state
      // this does nothing.
      if (kivScript* s = Script(); s && s->GetChild() && s->GetChild()->GetState() == 1)
        TakeDiscardTurn();
      return;
    case kNextPlay:
      TakePlayTurn();
      return;
    default:
      return;
  }
}

void EuchreGame::CardPlayed() {
  table.awaitingUser = 0;
  table.cardInFlight = 0;
  // The actor is found through cardInFlight, so it must be turned face up before the next line
  // resets that member.
  if (TrickCard* actor = ActorOf(cardInFlight)) actor->ShowFace();
  cardInFlight = Card();
  LayOutHand(table.current, 1);
  if (table.trick.IsFull())
    Arm(kTrickWon, Speed(2));
  else
    Arm(kNextAfterCard, 0);
}

void EuchreGame::TrickWon() {
  kivScript* script = Script();
  const int32_t winner = table.IsPlayer(table.trick.winner) ? table.trick.winner : table.current;
  // Read before the rules function counts the trick. A tally of 2 here makes this the team's third
  // trick, the one that settles the hand and gets a remark; after other tricks the script goes on
  // with 0 ticks.
  const int32_t before = table.TeamTricks(winner);
  euchre::TrickWon(table);
  ShowTricksLabel(winner);
  if (script) script->SetNextState(kCollect);
  if (before != 2) {
    if (script) script->SetTicks(0);
    return;
  }
  const bool makers = table.IsMakerTeam(winner);
  // The third trick can also be the last, as in a hand that ends 3 to 2, and the makers then have
  // a remark of their own.
  if (table.trick.tricksPlayed < kTricksPerHand)
    Speak(makers ? kTalkMakersThirdTrick : kTalkDefendersThirdTrick, script);
  else
    Speak(makers ? kTalkMakersLastTrick : kTalkDefendersThirdTrick, script);
}

void EuchreGame::CollectTrick() {
  kivScript* script = Script();
  const EuchreTrick& trick = table.trick;
  const int32_t winner = table.IsPlayer(trick.winner) ? trick.winner : table.current;
  for (EuchreSeat& s : table.seats) s.playedThisTrick = 0;
  const bool march = table.IsMakerTeam(winner) && table.TeamTricks(winner) == kTricksPerHand;
  const bool person = table.Seat(winner).IsPerson() || table.Seat(table.Partner(winner)).IsPerson();
  PlayOn(room.sound.get(), march ? (person ? kMarchSound : kComputersMarchSound) : kCardSound);
  // The card farthest from the winner (across the table: vertically for
  // North and South, sideways for East and West) wakes the script; the
  // first card of the trick is not counted.
  BoardCharacter* target = Character(winner);
  const int32_t tx = target ? target->GetX() : View(winner).trickX;
  const int32_t ty = target ? target->GetY() : View(winner).trickY;
  const int32_t side = View(winner).side;
  const bool vertical = side == trick::kTop || side == trick::kBottom;
  // Starting at -1 lets even a card at distance 0 be chosen, and the strict comparison keeps the
  // earlier of two equals: distances 40, 120 and 120 for cards 1 to 3 give waking 2. If none of
  // these cards has an actor, waking stays -1.
  int32_t waking = -1, farthest = -1;
  for (int32_t k = 1; k < trick.Size(); ++k) {
    TrickCard* actor = ActorOf(trick.cards.At(k));
    if (!actor) continue;
    const int32_t d = vertical ? std::abs(actor->GetY() - ty) : std::abs(actor->GetX() - tx);
    if (d > farthest) {
      farthest = d;
      waking = k;
    }
  }
  int32_t seatOf[trick::kSeatCount] = {};
  for (int32_t k = 0; k < trick.Size() && k < trick::kSeatCount; ++k)
    seatOf[k] = trick.players[static_cast<size_t>(k)];
  GatherTo(trick.cards, seatOf, winner, script, kGatherTicks, waking);
  if (scoreBoard) scoreBoard->ShowBoard(table);
  if (script) script->SetNextState(kNextAfterCard);
}

void EuchreGame::NextAfterCard() {
  // The cards are hidden while the trick still lists them, before the rules function moves the
  // table on.
  if (table.trick.IsFull())
    for (Card c : table.trick.cards)
      if (TrickCard* actor = ActorOf(c)) {
        actor->SetMotion(nullptr);
        actor->Hide();
      }
  const bool handOver = euchre::NextAfterCard(table);
  room.SetTurnCharacter(Character(table.current));
  Arm(handOver ? kScoreHand : kNextPlay, 0);
}

void EuchreGame::ScoreHand() {
  kivScript* script = Script();
  const HandScore score = euchre::ScoreHand(table);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ShowTricksLabel(p);
  const int32_t south = table.SouthPlayer();
  // A network table has no one South of its own: no win animation there.
  const bool won = table.GetPoints(south) >= table.winningScore && !IsNetworkGame();
  if (script) script->SetNextState(won ? kWinAnimation : kStandings);
  int32_t kind = 0;
  // The order decides which remark wins: the end of the game comes before a lone hand, and a lone
  // hand before a march. A lone maker of seat kind 1 who takes five tricks therefore gets
  // kTalkLoneMade.
  if (table.gameOver) {
    kind = kTalkGameOver;
  } else if (table.alone && table.IsPlayer(table.maker) && table.Seat(table.maker).kind == 1) {
    kind = table.TeamTricks(table.maker) >= 3 ? kTalkLoneMade : kTalkLoneEuchred;
  } else if (score.tricks == kTricksPerHand) {
    kind = kTalkMarch;
  } else {
    kind = Rng().Next(2) == 0 ? kTalkHandOverToo : kTalkHandOver;
  }
  Speak(kind, script);
}

// A network table goes on only from a finished game. Elsewhere an unfinished game needs a yes to
// the question and is not recorded, while a finished one is recorded first, with its final points
// still on the table.
void EuchreGame::NewGame() {
  if (IsNetworkGame()) {
    // Only a game that ended starts anew, once every player is ready.
    if (!table.gameOver) return;
  } else if (!table.gameOver) {
    const int32_t answer = ShowMessageBox("Are you sure you want to start\na new game?", "Euchre",
                                          plat::MB_TASKMODAL | plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    room.SilenceCharacters();
  } else {
    RecordGameOver();
  }
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  CloseBidDialogs();
  table.newGame = 1;
  if (kivScript* s = Script()) s->SetChild(nullptr);
  pickUp = nullptr;
  StartNextGame();
}

// The counts live in the game block of seat 0's character; without that character or block nothing
// is counted.
void EuchreGame::RecordGameOver() {
  if (IsNetworkGame()) return;
  BoardCharacter* c = Character(0);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  // Builds a count from four bytes, lowest first: 2C 01 00 00 gives 300. The shifts are unsigned
  // so that the top byte cannot overflow a signed value.
  auto word = [block](size_t at) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(block[at]) | static_cast<uint32_t>(block[at + 1]) << 8 |
        static_cast<uint32_t>(block[at + 2]) << 16 | static_cast<uint32_t>(block[at + 3]) << 24);
  };
  BlockWriter w(block, UserProfile::kSeatBlockSize);
  w.Seek(kGamesPlayedOffset);
  w.WriteI32(word(kGamesPlayedOffset) + 1);
  if (table.GetPoints(0) >= table.winningScore) {
    w.Seek(kGamesWonOffset);
    w.WriteI32(word(kGamesWonOffset) + 1);
  }
  c->SaveGameBlock();
}
