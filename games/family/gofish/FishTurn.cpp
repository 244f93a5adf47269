// The room script's states of a Go Fish game: set-up, the deal, each ask
// with its catch or draw, books, the end of the hand and of the game. A
// state's work ends by naming the next state and its delay; animations run
// as the script's child and wake it when they are done.
#include <algorithm>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "games/family/gofish/FishRoom.h"
#include "games/family/gofish/FishRules.h"
#include "games/family/gofish/FishScripts.h"
#include "games/family/gofish/FishTalk.h"
#include "shell/Game.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"

using namespace fish;

namespace {

constexpr int32_t kBookSound = 4021;
constexpr int32_t kBookPriority = 1000;
// Keeps the sparkle visible when the speed value is 0.
constexpr int32_t kMinSparkleTicks = 5;

// Without a game the speed is 0, which the callers take as no delay or an instant move.
int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }

void Next(kivScript& s, int32_t state, int32_t ticks) {
  s.SetNextState(state);
  s.SetTicks(ticks);
}

Random& Rng() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

}  // namespace

// Entering any state first closes what the person could do: no saving, no choosers, turn state
// busy. TurnStartState opens them again for the person's turn, so a state added here is locked
// unless it unlocks itself.
void FishGame::Step(kivScript& s, int32_t state) {
  room.EnableSaveMenu(0);
  ShowChoosers(false);
  table.turnState = kBusy;
  switch (state) {
    case FishRoom::kStartGame: return StartGameState(s);
    // The next hand is set up and dealt in one state. StartGameState has already called NewHand,
    // so it goes to kDeal instead and the hand is not set up twice.
    case FishRoom::kNextHand: NewHand(); return DealState(s);
    case FishRoom::kDeal: return DealState(s);
    case FishRoom::kAfterDeal: return AfterDealState(s);
    case FishRoom::kTurnStart: return TurnStartState(s);
    case FishRoom::kAsk: return AskState(s);
    case FishRoom::kCollect: return CollectState(s);
    case FishRoom::kCatch: return CatchState(s);
    case FishRoom::kGoFish: return GoFishState(s);
    case FishRoom::kDraw: return DrawState(s);
    case FishRoom::kPondEmpty:
      if (table.chosenOpponent >= 0) Player(table.chosenOpponent).GetBalloon()->Hide();
      return Next(s, FishRoom::kHandOver, 15);
    case FishRoom::kBookCheck: return BookCheckState(s);
    case FishRoom::kBook: return BookState(s);
    case FishRoom::kBookShown: return Next(s, FishRoom::kSparkle, Speed(2));
    case FishRoom::kSparkle: return SparkleState(s);
    case FishRoom::kAfterBook: return AfterBookState(s);
    case FishRoom::kTurnEnd: return TurnEndState(s);
    case FishRoom::kHandOver: return HandOverState(s);
    case FishRoom::kWinAnimation:
      // The next state is named before the animation starts, because the animation is handed this
      // script.
      s.SetNextState(FishRoom::kStandings);
      room.StartWinAnimation(&s, TheGame() ? TheGame()->GetUserName() : "");
      return;
    case FishRoom::kStandings:
      OpenStandings();
      return Next(s, FishRoom::kNextGame, 0);
    case FishRoom::kNextGame: return NextGameState(s);
    case FishRoom::kAfterRefill:
      // Reached after an opponent ran out of cards. The turn moves on only if passTurn is set;
      // when no player can take it, the hand goes to its end check.
      if (table.passTurn && !NextPlayer(table)) return Next(s, FishRoom::kHandOver, 0);
      return Next(s, FishRoom::kTurnStart, 0);
    default:
      return;
  }
}

void FishGame::StartGameState(kivScript& s) {
  LoadOptions();
  NewHand();
  if (!room.boardSave) room.MakeBoardSave();
  if (TheGame()) TheGame()->ShowGettingStarted(kGameBlock);
  Next(s, FishRoom::kDeal, 10);
}

void FishGame::DealState(kivScript& s) { s.SetChild(new FishDealScript(*this)); }

// The pond is filled before the first player is looked for, so the rules see the table as it
// stands after the deal.
void FishGame::AfterDealState(kivScript& s) {
  SendRestToPond();
  if (!NextPlayer(table)) return Next(s, FishRoom::kHandOver, 30);
  Next(s, FishRoom::kTurnStart, 30);
}

// Clears the last ask, then either settles a player who cannot ask, waits for the person's choice,
// or lets the computer choose at once. AskState checks both kinds of ask in the same way.
void FishGame::TurnStartState(kivScript& s) {
  table.chosenOpponent = -1;
  table.askedRank = 0;
  const int32_t p = table.currentPlayer;
  room.SetTurnCharacter(Character(p));
  if (!CanAsk(table, p)) {
    // Everybody else is out of cards: what this player holds are books.
    table.passTurn = 1;
    return Next(s, FindBook(table.seats[p].hand) ? FishRoom::kBookCheck : FishRoom::kHandOver, 0);
  }
  // No ticks are set on this path, so the script rests in this state until the person's choice
  // wakes it into kAsk.
  if (table.seats[p].IsPerson()) {
    room.EnableSaveMenu(1);
    table.turnState = kWaitingForAsk;
    ShowChoosers(true);
    s.SetNextState(FishRoom::kAsk);
    return;
  }
  BoardCharacter* c = Character(p);
  // A seat without a character object plays with skill 1.
  const Ask ask = ChooseAsk(table, p, c ? c->GetSkill() : 1, Rng());
  table.chosenOpponent = ask.opponent;
  table.askedRank = ask.rank;
  Next(s, FishRoom::kAsk, 0);
}

void FishGame::AskState(kivScript& s) {
  const int32_t p = table.currentPlayer;
  // Going back to the turn's start also clears the refused opponent and rank. The check stands
  // before NoteAsk, so a refused ask never enters the computers' memory.
  if (!IsLegalAsk(table, p, Ask{table.chosenOpponent, table.askedRank})) {
    // Nothing the rules allow was asked (the person is asked to choose
    // again).
    return Next(s, FishRoom::kTurnStart, 0);
  }
  NoteAsk(table, p, table.askedRank);
  s.SetNextState(FishRoom::kCollect);
  if (!table.seats[p].IsPerson()) {
    ShowAskBalloon();
    ReactToEvent(kTalkAsk, Speed(1) + 90, &s);
    return;
  }
  table.preGame = 0;
  s.SetTicks(0);
}

// Looks for the asked rank in the opponent's hand. The cards found stay in askedCards for the
// catch that follows; an empty result is noted as a "go fish" and leads to the draw.
void FishGame::CollectState(kivScript& s) {
  const int32_t o = table.chosenOpponent;
  const bool person = table.seats[table.currentPlayer].IsPerson();
  askedCards = CardsOfRank(table.seats[o].hand, table.askedRank);
  // When a computer asks, the pause leaves time to read its question: a speed value of 120 gives
  // 120 / 4 + 30 = 60 ticks.
  if (!askedCards.empty()) return Next(s, FishRoom::kCatch, person ? 15 : Speed(1) / 4 + 30);
  NoteGoFish(table, o, table.askedRank);
  // The person has to answer with the button, so no ticks are set here and the script waits for
  // the press.
  if (table.seats[o].IsPerson()) {
    if (goFishButton) goFishButton->Arm();
    s.SetNextState(FishRoom::kGoFish);
    return;
  }
  Next(s, FishRoom::kGoFish, person ? 30 : Speed(1) / 4 + 30);
}

void FishGame::CatchState(kivScript& s) {
  FishPlayer& opponent = Player(table.chosenOpponent);
  // A catch keeps the turn with the asker: TurnEndState asks for the next player only when
  // passTurn is set.
  table.passTurn = 0;
  // The marks are taken off while the hand still holds all its cards, before the child script
  // moves any.
  if (opponent.IsMarked()) opponent.ToggleMarkers(table.seats[opponent.Seat()].hand, *deck);
  Current().GetBalloon()->Hide();
  LayOut(table.currentPlayer, true);
  s.SetNextState(FishRoom::kBookCheck);
  s.SetChild(new FishTakeCardsScript(*this));
}

void FishGame::GoFishState(kivScript& s) {
  // The turn passes unless the draw changes this; ChooseTalk reads a 0 after the draw as the asker
  // having drawn the asked rank.
  table.passTurn = 1;
  s.SetNextState(FishRoom::kDraw);
  if (goFishButton) goFishButton->Disarm();
  ShowGoFishBalloon();
  if (table.seats[table.chosenOpponent].IsPerson())
    s.SetTicks(0);
  else
    ReactToEvent(kTalkGoFish, Speed(1) / 2 + 90, &s);
}

void FishGame::DrawState(kivScript& s) {
  Player(table.chosenOpponent).GetBalloon()->Hide();
  LayOut(table.currentPlayer, true);
  // With nothing to draw, the script goes by way of kPondEmpty to HandOverState, which sends it on
  // to the turn's end if the hand is not over yet.
  if (table.pond.empty()) return Next(s, FishRoom::kPondEmpty, 60);
  s.SetNextState(FishRoom::kBookCheck);
  s.SetChild(new FishGoFishScript(*this, table.currentPlayer));
}

// Catches and draws both end here, so a completed book is laid down before the turn can move on.
void FishGame::BookCheckState(kivScript& s) {
  if (FindBook(table.seats[table.currentPlayer].hand)) return Next(s, FishRoom::kBook, 15);
  LayOut(table.currentPlayer, true);
  Next(s, FishRoom::kTurnEnd, 15);
}

void FishGame::BookState(kivScript& s) {
  const int32_t p = table.currentPlayer;
  FishPlayer& player = Current();
  if (table.seats[p].IsPerson()) table.turnState = kPersonLaidBook;
  const int32_t rank = FindBook(table.seats[p].hand);
  // The four codes are copied before LayBook changes the table. The later states find the cards
  // through bookCards, and unused places hold kNoCard.
  const std::vector<Code> cards = CardsOfRank(table.seats[p].hand, rank);
  for (size_t k = 0; k < bookCards.size(); ++k)
    bookCards[k] = k < cards.size() ? cards[k] : kNoCard;
  LayBook(table, p, rank);
  player.SetScore(table.seats[p].books);
  s.SetNextState(FishRoom::kBookShown);
  LayOut(p, true);
  const int32_t ticks = Speed(3);
  for (int32_t k = 0; k < kBookSize; ++k) {
    FishCard* card = CardOf(bookCards[static_cast<size_t>(k)]);
    if (!card) continue;
    const bool right = player.Fan() == Hand::kFanRight;
    // The cards start spread beside the hand: 60, 40, 20 and 0 to the right for a right fan,
    // otherwise 51, 34, 17 and 0 downwards.
    card->SetPosition(player.NextX() + (right ? 60 - 20 * k : 0),
                      player.NextY() + (right ? 0 : 51 - 17 * k));
    card->ShowFace();
    card->SetPriority(kBookPriority);
    // The targets run from right to left: x is 390, 330, 270 and 210.
    const int32_t x = 390 - 60 * k, y = 160;
    // Only the last card gets the script to wake, so the state advances once and not four times.
    kivScript* waker = k == kBookSize - 1 ? &s : nullptr;
    card->moveTicks = ticks;
    if (ticks > 0) {
      card->SetMotion(new kivMoveTo(waker, x, y));
    } else {
      // At speed 0 no motion runs that could wake the script, so the card is placed directly and
      // the last one sets the ticks itself.
      card->SetMotion(nullptr);
      card->SetPosition(x, y);
      if (waker) waker->SetTicks(0);
    }
  }
}

// Takes the four book cards off the table, with a sparkle and a fade or, without animations, by
// hiding them. The last sparkle's cycle wakes the script.
void FishGame::SparkleState(kivScript& s) {
  s.SetNextState(FishRoom::kAfterBook);
  const bool animate = TheGame() && TheGame()->GetAnimations();
  for (int32_t k = 0; k < kBookSize; ++k) {
    FishCard* card = CardOf(bookCards[static_cast<size_t>(k)]);
    if (!card) continue;
    if (!animate) {
      card->Hide();
      continue;
    }
    kivProp* sparkle = bookSparkles[static_cast<size_t>(k)];
    if (sparkle) {
      sparkle->SetPosition(card->GetX() - 10, card->GetY() - 10);
      sparkle->SetCel(0);
      sparkle->cycleTicks = std::max(Speed(3), kMinSparkleTicks);
      sparkle->SetCycle(new kivCycleForwardTo(sparkle->GetLastCel(), k == kBookSize - 1 ? &s : nullptr));
      sparkle->Show();
    }
    card->FadeOut(nullptr);
  }
  // Nothing will wake the script without animations or without the last sparkle, so it goes on by
  // itself, and silently.
  if (!animate || !bookSparkles[kBookSize - 1]) {
    s.SetTicks(0);
    return;
  }
  if (room.sound) room.sound->Play(kBookSound);
}

void FishGame::AfterBookState(kivScript& s) {
  for (kivProp* sparkle : bookSparkles)
    if (sparkle) sparkle->Hide();
  const int32_t p = table.currentPlayer;
  LayOut(p, true);
  if (table.seats[p].HasCards()) {
    // A hand can hold a second book, which is laid down before the turn ends.
    s.SetNextState(FindBook(table.seats[p].hand) ? FishRoom::kBook : FishRoom::kTurnEnd);
    ReactToEvent(kTalkAfterBook, 30, &s);
    return;
  }
  // The book used up the hand, so the turn passes. The player first refills from the pond if it
  // has cards; HandOverState then decides whether the hand ends or goes on at kTurnEnd.
  table.passTurn = 1;
  s.SetNextState(FishRoom::kHandOver);
  if (!table.pond.empty())
    s.SetChild(new FishGoFishScript(*this, p));
  else
    s.SetTicks(30);
}

void FishGame::TurnEndState(kivScript& s) {
  const int32_t o = table.chosenOpponent;
  // No opponent is chosen (-1) when the turn started without an ask, so the index is tested first.
  if (o >= 0 && !table.seats[o].HasCards()) {
    if (table.pond.empty()) {
      s.SetNextState(FishRoom::kAfterRefill);
      ReactToEvent(kTalkOutOfCards, 30, &s);
    } else {
      // The player out of cards draws first, so the turn may come to him.
      s.SetNextState(FishRoom::kAfterRefill);
      s.SetChild(new FishGoFishScript(*this, o));
    }
    return;
  }
  if (table.passTurn && !NextPlayer(table)) return Next(s, FishRoom::kHandOver, 0);
  Next(s, FishRoom::kTurnStart, 0);
}

void FishGame::HandOverState(kivScript& s) {
  // Several states come here merely to ask whether the hand is finished. Scoring lies behind this
  // test, so an unfinished hand goes back to the turn's end without being counted.
  if (!IsHandOver(table) && !IsHandStuck(table)) return Next(s, FishRoom::kTurnEnd, 0);
  room.SetTurnCharacter(nullptr);
  ScoreHand(table);
  // Only seat 0 gets the win animation, from its third hand won; any other result goes straight to
  // the standings.
  s.SetNextState(table.seats[0].handsWon >= kHandsToWin ? FishRoom::kWinAnimation
                                                          : FishRoom::kStandings);
  ReactToEvent(kTalkHandOver, 0, &s);
}

// A winner's result is recorded and a whole new game starts, which reads the options again.
// Without a winner only the next hand follows and the hands won keep counting.
void FishGame::NextGameState(kivScript& s) {
  const int32_t winner = GameWinner(table);
  if (winner >= 0) {
    RecordResult(true, winner == 0);
    return Next(s, FishRoom::kStartGame, 0);
  }
  Next(s, FishRoom::kNextHand, 0);
}
