/*
 * Plays the steps of a turn as state machines: a ChangeState call does one step and leaves a
 * timer, a motion, a sound or a spoken line to wake the script for the next. The table itself
 * changes in one go, through DealTo, TakeCards or DrawFromPond, and the card pictures then catch
 * up over several states until LayOut puts the hand in order. The question and the hand-over read
 * the current player, chosen opponent and asked rank from the table, so these must be set before
 * they start. Each script finishes through EndChild, which hands control back to the room script
 * and deletes the child, so that call comes last.
 */
#include "games/family/gofish/FishScripts.h"

#include "engine/Startup.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/family/gofish/FishCards.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "games/family/gofish/FishRoom.h"
#include "games/family/gofish/FishRules.h"
#include "games/family/gofish/FishTalk.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

using namespace fish;

namespace {

constexpr int32_t kShuffleSound = 4001;
constexpr int32_t kDealSound = 4002;
constexpr int32_t kInHandSound = 4017;
constexpr int32_t kGrabSound = 5031;
constexpr int32_t kSplashSound = 5032;
constexpr int32_t kReleaseSound = 5033;
constexpr int32_t kDeckPriority = 104;
constexpr int32_t kShownPriority = 200;

// Without a game the speed is 0, which makes the deal place its cards at once instead of moving
// them.
int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }

// A script passed as wake waits for the sound to end. With no sound object its timer is set to 0
// instead, or it would wait for ever.
void Play(kivSound* sound, int32_t number, kivScript* wake = nullptr) {
  if (sound)
    sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

void Next(kivScript& s, int32_t state, int32_t ticks) {
  s.SetNextState(state);
  s.SetTicks(ticks);
}

// Ends a child: the room script's timer, then the child removed (the
// child is deleted; nothing of it may be touched after).
void EndChild(FishGame& game, int32_t ticks) {
  kivScript* room = game.Script();
  if (!room) return;
  room->SetTicks(ticks);
  room->SetChild(nullptr);
}

// Rows are the opponent's position and columns the asker's, so direction matters: kReaching[0][1]
// is view 2480, grabbing at 11 and releasing at 18, while kReaching[1][0] is view 2496 with 9 and
// 14.
constexpr ReachingHandView kReaching[kSeats][kSeats] = {
    {{0, 0, 0}, {2480, 11, 18}, {2482, 10, 15}, {2481, 11, 20}},
    {{2496, 9, 14}, {0, 0, 0}, {2495, 9, 16}, {2494, 9, 16}},
    {{2487, 9, 14}, {2488, 9, 14}, {0, 0, 0}, {2486, 9, 15}},
    {{2491, 9, 15}, {2492, 9, 15}, {2490, 9, 16}, {0, 0, 0}},
};
constexpr int32_t kFishingViews[kSeats] = {2479, 2497, 2498, 2493};

}  // namespace

ReachingHandView ReachingHandFor(int32_t opponentPosition, int32_t askerPosition) {
  if (opponentPosition < 0 || opponentPosition >= kSeats || askerPosition < 0 ||
      askerPosition >= kSeats)
    return ReachingHandView{0, 0, 0};
  return kReaching[opponentPosition][askerPosition];
}

int32_t FishingHandView(int32_t position) {
  // A position out of range falls back to the first view, 2479.
  return kFishingViews[position >= 0 && position < kSeats ? position : 0];
}

// --- The deal ----------------------------------------------------------------------

void FishDealScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  FishTable& t = game.table;
  switch (newState) {
    case 0: {
      receiver = NextOccupiedSeat(t, t.dealer);
      game.Room().PlaceTurnMarker(game.Character(t.dealer));
      for (int32_t j = 0; j < kDeckSize; ++j) {
        FishCard* card = game.CardOf(t.deck[static_cast<size_t>(j)]);
        if (!card) continue;
        card->Hide();
        card->SetPriority(kDeckPriority - j);
      }
      dealt = 0;
      // The number of cards to deal is 14 with two players, 15 with three and 20 with four.
      total = t.playerCount * CardsPerPlayer(t.playerCount);
      Play(game.Room().sound.get(), kShuffleSound, this);
      break;
    }
    case 1: {
      const Code code = DealTo(t, receiver);
      FishCard* card = game.CardOf(code);
      FishPlayer& to = game.Player(receiver);
      BoardCharacter* dealer = game.Character(t.dealer);
      // A code without a picture is passed over at once; state 2 still counts it, so the deal ends
      // after the same number of steps.
      if (!card) {
        SetTicks(0);
        break;
      }
      card->SetPosition(dealer ? dealer->GetPlaqueAnchorX() : 300,
                        dealer ? dealer->GetPlaqueAnchorY() : 180);
      if (to.IsPerson())
        card->ShowFace();
      else
        card->ShowBack();
      card->moveTicks = Speed(0);
      if (to.GetCharacter() && to.GetCharacter()->IsLocalUser())
        Play(game.Room().sound2.get(), kDealSound);
      // A moving card wakes the script when it arrives. With no move time there is no motion to do
      // so, hence the timer of 0 after placing the card.
      if (card->moveTicks > 0) {
        card->SetMotion(new kivMoveTo(this, to.NextX(), to.NextY()));
      } else {
        card->SetMotion(nullptr);
        card->SetPosition(to.NextX(), to.NextY());
        SetTicks(0);
      }
      // The spot advances only after NextX and NextY have been read for this card; earlier, the
      // card would land one place too far.
      to.StepNextSpot();
      break;
    }
    case 2:
      // Counting comes after the card, so state 1 runs exactly total times, going round the
      // occupied seats.
      if (++dealt < total) {
        receiver = NextOccupiedSeat(t, receiver);
        Next(*this, 1, 0);
        break;
      }
      game.LayOutAll();
      // The room's next state has to be set before EndChild, since this script no longer exists
      // afterwards.
      if (kivScript* room = game.Script()) room->SetNextState(FishRoom::kAfterDeal);
      game.Room().IdleChatter(1);
      EndChild(game, 0);
      break;
    default:
      break;
  }
}

// --- Cards handed over -------------------------------------------------------------

void FishTakeCardsScript::StartHand(int32_t h) {
  const size_t i = static_cast<size_t>(h);
  active[i] = true;
  // From here the reaching hand's view stands in for the card, which stays hidden until EndHand
  // shows it on the asker's side.
  if (FishCard* card = game.CardOf(game.askedCards[i])) card->Hide();
  if (kivView* view = game.reachingHands[i]) view->Show();
  game.LayOut(opponent, true);
}

void FishTakeCardsScript::EndHand(int32_t h) {
  const size_t i = static_cast<size_t>(h);
  active[i] = false;
  ended[i] = true;
  if (kivView* view = game.reachingHands[i]) view->Hide();
  FishPlayer& p = game.Player(asker);
  if (FishCard* card = game.CardOf(game.askedCards[i])) {
    // Cards put down by the asker get rising priorities, 200, 201 and 202 for three cards, whereas
    // before the pass they fell from 903 to 901.
    card->SetPriority(kShownPriority + h);
    card->SetPosition(p.GetShowX(count, h + 1), p.GetShowY(count, h + 1));
    card->ShowFace();
  }
  p.StepNextSpot();
}

bool FishTakeCardsScript::StepHand(int32_t h) {
  const size_t i = static_cast<size_t>(h);
  if (!active[i]) return false;
  if (kivView* view = game.reachingHands[i]) view->SetCel(counter[i]);
  ++counter[i];
  // The sounds are tested after the counter has moved on: with grabCel 11 the grab is heard in the
  // step that sets cel 10.
  if (counter[i] == grabCel) Play(game.Room().sound.get(), kGrabSound);
  if (counter[i] == releaseCel) Play(game.Room().sound2.get(), kReleaseSound);
  // The next hand sets off once this one is half way: with celCount 20, when the counter reaches
  // 10. This test stands before the one that ends the hand, so the chain goes on even when both
  // come true in one step. As state 2 goes through the hands in rising order, the new hand takes
  // its first step in the same pass.
  if (h + 1 < count && !active[i + 1] && !ended[i + 1] && counter[i] >= celCount / 2)
    StartHand(h + 1);
  // Hands start in order and run equally long, so the last hand's end is the end of them all. With
  // a celCount of 0 a hand ends in its first step.
  if (counter[i] > celCount) {
    EndHand(h);
    return h + 1 >= count;
  }
  return false;
}

void FishTakeCardsScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  FishTable& t = game.table;
  switch (newState) {
    case 0: {
      asker = t.currentPlayer;
      opponent = t.chosenOpponent;
      // At most three cards are shown passing, which is also the size of the counter, active and
      // ended arrays.
      count = std::min<int32_t>(static_cast<int32_t>(game.askedCards.size()), 3);
      counter.fill(1);
      active.fill(false);
      ended.fill(false);
      // The cards change hands in the table now, so the layout that follows shows the opponent's
      // hand without them. The asker's hand is laid out only in state 4, after the animation.
      TakeCards(t, asker, opponent, t.askedRank);
      game.LayOut(opponent, true);
      FishPlayer& o = game.Player(opponent);
      const ReachingHandView look = ReachingHandFor(o.Position(), game.Player(asker).Position());
      grabCel = look.grabCel;
      releaseCel = look.releaseCel;
      for (int32_t i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (FishCard* card = game.CardOf(game.askedCards[k])) {
          card->SetPosition(o.GetShowX(count, i + 1), o.GetShowY(count, i + 1));
          card->ShowFace();
          card->SetPriority(900 + count - i);
        }
        if (kivView* view = game.reachingHands[k]) {
          view->SetView(look.view);
          view->SetCel(0);
          view->Hide();
        }
      }
      celCount = game.reachingHands[0] ? game.reachingHands[0]->GetLastCel() + 1 : 0;
      game.ReactToEvent(kTalkHandsOver, Speed(1) / 4 + 60, this);
      break;
    }
    case 1:
      // With no cards to show, state 2 would never report done and would repeat for ever, so it is
      // skipped.
      if (count <= 0) {
        Next(*this, 3, 0);
        break;
      }
      StartHand(0);
      Next(*this, 2, 5);
      break;
    case 2: {
      bool done = false;
      // StepHand stands to the left of || so that it is called for each hand, whatever done
      // already holds.
      for (int32_t h = 0; h < count; ++h) done = StepHand(h) || done;
      if (done)
        Next(*this, 3, 6);
      else
        Next(*this, 2, 6);
      break;
    }
    case 3:
      Next(*this, 4, Speed(1) / 4 + 60);
      break;
    case 4:
      game.LayOut(asker, true);
      Play(game.Room().sound.get(), kInHandSound);
      EndChild(game, Speed(2));
      break;
    default:
      break;
  }
}

// --- A draw from the pond ----------------------------------------------------------

void FishGoFishScript::ShowPond() {
  // Both pond views follow the one counter at different offsets: at counter 4 they show cels 5 and
  // 17.
  if (kivView* v = game.pondViews[1]) v->SetCel(counter + 1);
  if (kivView* v = game.pondViews[2]) v->SetCel(counter + 13);
}

void FishGoFishScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  FishTable& t = game.table;
  FishPlayer& d = game.Player(drawer);
  switch (newState) {
    case 0:
      counter = 0;
      // While the drawer fishes, the two pond views stand far apart in priority, at 10 and 1000;
      // state 4 sets them to 11 and 12 when the pond has closed again.
      if (kivView* v = game.pondViews[1]) v->SetPriority(10);
      if (kivView* v = game.pondViews[2]) v->SetPriority(1000);
      if (kivView* hand = game.fishingHand) {
        hand->SetView(FishingHandView(d.Position()));
        hand->SetCel(0);
        celCount = hand->GetLastCel();
      }
      SetTicks(0);
      break;
    case 1:
      ++counter;
      ShowPond();
      // Counts 1 to 8 move the pond alone, with the splash at 4. From 9 the fishing hand shows
      // too, starting at cel 0, and at 12 state 2 takes over, where only the hand moves.
      if (counter < 9) {
        if (counter == 4) Play(game.Room().sound.get(), kSplashSound);
        Next(*this, 1, 5);
        break;
      }
      if (counter == 9) Play(game.Room().sound2.get(), kReleaseSound);
      if (kivView* hand = game.fishingHand) {
        hand->SetCel(counter - 9);
        hand->Show();
      }
      Next(*this, counter < 12 ? 1 : 2, 6);
      break;
    case 2:
      ++counter;
      if (kivView* hand = game.fishingHand) hand->SetCel(counter - 9);
      if (counter < celCount + 10) {
        Next(*this, 2, 6);
        break;
      }
      // The card and the comparison with the asked rank have to be taken before DrawFromPond,
      // which removes the card from the pond and clears the asked rank. Only the current player
      // can draw the rank he asked for; a draw by another seat never counts as one.
      drawn = t.pond.empty() ? kNoCard : t.pond.back();
      drewAsked = drawer == t.currentPlayer && drawn != kNoCard && RankOf(drawn) == t.askedRank;
      DrawFromPond(t, drawer);
      if (FishCard* card = game.CardOf(drawn)) {
        card->SetMotion(nullptr);
        card->SetPriority(kShownPriority);
        card->SetPosition(d.GetShowX(1, 1), d.GetShowY(1, 1));
      }
      if (game.fishingHand) game.fishingHand->Hide();
      // State 4 counts down from here, running the pond's cels backwards from 11 to 1.
      counter = 12;
      SetTicks(0);
      break;
    case 3:
      if (FishCard* card = game.CardOf(drawn)) {
        // A computer's card is turned up only when it is the rank asked for; otherwise the person
        // sees just its back.
        if (drewAsked || d.IsPerson())
          card->ShowFace();
        else
          card->ShowBack();
      }
      SetTicks(45);
      break;
    case 4:
      --counter;
      ShowPond();
      if (counter < 2) {
        if (kivView* v = game.pondViews[1]) v->SetPriority(11);
        if (kivView* v = game.pondViews[2]) v->SetPriority(12);
        Next(*this, 5, 45);
      } else {
        Next(*this, 4, 3);
      }
      break;
    case 5:
      SetNextState(6);
      // The drawn card is already in the hand, so fewer than two cards means the drawer had none
      // before. Such a draw gets a plain pause instead of a reaction.
      if (t.seats[drawer].hand.size() < 2)
        SetTicks(30);
      else
        game.ReactToEvent(kTalkAfterDraw, 30, this);
      break;
    case 6:
      game.LayOut(drawer, true);
      // A computer's draw is heard going into its hand only when it keeps the turn.
      if (d.IsPerson() || t.passTurn == 0) Play(game.Room().sound.get(), kInHandSound);
      EndChild(game, 30);
      break;
    default:
      break;
  }
}

// --- A computer's question ---------------------------------------------------------

void FishAskScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  const FishTable& t = game.table;
  BoardCharacter* asker = game.Character(t.currentPlayer);
  BoardCharacter* asked = game.Character(t.chosenOpponent);
  switch (newState) {
    case 0:
      // A question to the person is one spoken line, while one to another computer begins with
      // that opponent's name. Both wake this script for the rank word in state 1; with a character
      // absent the timer does.
      if (!asker || !asked)
        SetTicks(0);
      else if (asked->IsPerson())
        asker->DoLipSyncComplete(kSayDoYouHave, -1, 0, 1.0, this, 0);
      else
        asker->PlayLine(kSayOpponentName,
                        OpponentNameLine(asker->GetCharacterNumber(), asked->GetCharacterNumber()),
                        this);
      break;
    case 1:
      if (asker)
        asker->PlayLine(kSayRankWord, RankWordLine(t.askedRank), this);
      else
        SetTicks(0);
      break;
    case 2:
      // With speech off the room waits at least 60 ticks more before it goes on.
      EndChild(game, game.IsCharacterSpeechOn() ? 0 : Speed(1) / 6 + 60);
      break;
    default:
      break;
  }
}
