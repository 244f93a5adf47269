/*
 * Plays the steps of a hand as state machines: ChangeState does one step, then sets ticks or hands
 * `this` to a sound, motion, cycle or child that wakes the script for its next state. A state that
 * must repeat or jump names its successor with SetNextState; otherwise the next number follows.
 * The deal and the pair scripts change the table's state and its pictures together and share its
 * `busy` flag, while the troll scripts only swap pictures over a character. Each script finishes
 * through EndChild, which hands control back to its parent and must be its last act.
 */
#include "games/family/oldmaid/OldMaidScripts.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "games/family/oldmaid/OldMaidTalk.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;

namespace {

constexpr int32_t kDealSound = 4002;
constexpr int32_t kPairShownSound = 4016;
constexpr int32_t kPairLaidSound = 4017;
constexpr int32_t kSparkleSound = 4021;
constexpr int32_t kOldMaidSounds[3] = {4005, 4006, 4007};
constexpr int32_t kTrollSound = 4003, kLastTrollSound = 4004, kReducedTrollSound = 5036;

// The row is 1 for a mirrored seat and 0 otherwise; the column is the character's number.
constexpr int32_t kTrollViews[2][10] = {
    {1429, 1316, 1317, 1315, 1318, 1325, 1497, 1481, 1323, 1444},
    {1314, 1316, 1317, 1430, 1431, 1325, 1504, 1481, 1323, 1444},
};

int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }

// Without an application or its generator, one static generator serves all calls, so its sequence
// goes on from call to call instead of starting over.
Random& Rng() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

void Next(kivScript& s, int32_t state, int32_t ticks) {
  s.SetNextState(state);
  s.SetTicks(ticks);
}

// Wakes the caller after `ticks` and removes this child from it (the child
// is deleted: nothing of it may be touched after).
void EndChild(kivScript& child, int32_t ticks) {
  // The parent is fetched into a local first, since this child's own members are gone once
  // SetChild(nullptr) has run. A client that is no script gets no wake-up, and the child stays in
  // place.
  kivScript* parent = dynamic_cast<kivScript*>(child.GetClient());
  if (!parent) return;
  parent->SetTicks(ticks);
  parent->SetChild(nullptr);
}

// With reduced resources the first sound is used every time; otherwise one of the three is drawn
// at random.
int32_t OldMaidSound() {
  return kOldMaidSounds[Startup().reducedResources ? 0 : Rng().Next(3)];
}

}  // namespace

int32_t TrollView(int32_t number, bool mirrored) {
  return kTrollViews[mirrored ? 1 : 0][std::clamp(number, 0, 9)];
}

int32_t PersonTrollView(bool mirrored) { return mirrored ? 1567 : 1566; }

// Without a caller nothing is started, as there would be no script to own the child. The person's
// animation has no stages, so `from` and `to` count only for a computer's figure.
void StartTrollAnimation(BoardCharacter& character, int32_t from, int32_t to, kivScript* caller) {
  if (!caller) return;
  if (character.IsPerson())
    caller->SetChild(new HumanToTrollScript(character));
  else
    caller->SetChild(new AnimateTrollScript(character, from, to));
}

// --- The deal ----------------------------------------------------------------------

void OldMaidDealScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  OldMaidTableState& t = table.table;
  switch (newState) {
    case 0:
      receiver = NextSeat(t.dealer);
      table.busy = 1;
      SetTicks(0);
      break;
    case 1:
      // DealCard gets this script as its caller, so state 2 runs once the card has arrived.
      table.DealCard(receiver, this);
      table.PlayFirstSound(kDealSound);
      break;
    case 2: {
      const std::vector<Code>& hand = t.seats[receiver].hand;
      // The new card is the last of the hand, and its priority grows with the hand's size: the
      // fifth card gets the base plus 10, which puts it in front of the fourth at plus 8.
      if (!hand.empty())
        if (OldMaidCard* card = table.CardOf(hand.back()))
          card->SetPriority(table.Player(receiver).BasePriority() +
                            2 * static_cast<int32_t>(hand.size()));
      // The rules leave the dealing phase with the last card, so the phase, not a count of cards,
      // ends the loop between states 1 and 2.
      if (t.phase == kDealing) {
        receiver = NextSeat(receiver);
        Next(*this, 1, 0);
      } else {
        SetTicks(0);
      }
      break;
    }
    case 3: {
      // Only seat 0's hand is looked at, so a computer that was dealt the old maid gives no sound
      // away.
      const std::vector<Code>& mine = t.seats[0].hand;
      const bool oldMaid = std::any_of(mine.begin(), mine.end(), [&t](Code c) { return IsOldMaid(t, c); });
      if (oldMaid)
        table.PlayFirstSound(OldMaidSound(), this);
      else
        SetTicks(0);
      break;
    }
    case 4:
      // The flag set in state 0 must be cleared before EndChild, because `table` is a member of
      // the script being deleted.
      table.busy = 0;
      EndChild(*this, 0);
      break;
    default:
      break;
  }
}

// --- A computer's pairs ------------------------------------------------------------

void OldMaidRemoveAllPairsScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      pairs = 0;
      SetTicks(0);
      break;
    case 1:
      // While a pair is found, the script waits for its removal and then enters state 1 again. No
      // ticks are set, so the next pair cannot start before the last one is done.
      if (table.RemoveFirstPair(seat, this)) {
        ++pairs;
        SetNextState(1);
      } else {
        Next(*this, 2, 0);
      }
      break;
    case 2:
      // Seat 0 and an ordinary count of two to four pairs pass without a remark. One pair or none
      // gives situation 5, five or more give situation 0.
      if (seat == 0 || (pairs >= 2 && pairs <= 4))
        SetTicks(0);
      else
        table.Remark(seat, false, pairs <= 1 ? 5 : 0, -1, 0, 0.5, this, 0);
      break;
    case 3:
      // This count of finished seats is what tells the rules that the first removal is over, so it
      // must go up once per seat, even for a seat without pairs.
      ++table.table.finished;
      table.busy = 0;
      EndChild(*this, 30);
      break;
    default:
      break;
  }
}

// --- One pair ----------------------------------------------------------------------

void OldMaidRemoveSinglePairScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  // The cards are looked up by code at each state and not kept between them. Either may be null;
  // the steps then go on with the other one.
  OldMaidCard* a = table.CardOf(first);
  OldMaidCard* b = table.CardOf(second);
  OldMaidTableState& t = table.table;
  switch (newState) {
    case 0:
      table.busy = 1;
      if (a) a->ShowFace();
      if (b) b->ShowFace();
      table.PlayFirstSound(kPairShownSound);
      SetTicks(Speed(1));
      break;
    case 1: {
      const OldMaidSeatLayout& at = OldMaidSeatLayoutOf(seat);
      const int32_t ticks = Speed(3);
      for (OldMaidCard* c : {a, b}) {
        if (!c) continue;
        c->SetSelected(false);
        c->SetPriority(100);
        c->moveTicks = ticks;
      }
      // Both cards fly for the same number of ticks, but only the first one's motion wakes the
      // script, so state 2 is entered once. At speed 0, or without a first card, the script wakes
      // itself.
      if (b) {
        if (ticks > 0)
          b->SetMotion(new kivMoveTo(nullptr, at.spotBX, at.spotBY));
        else
          b->SetPosition(at.spotBX, at.spotBY);
      }
      if (a && ticks > 0) {
        a->SetMotion(new kivMoveTo(this, at.spotAX, at.spotAY));
      } else {
        if (a) a->SetPosition(at.spotAX, at.spotAY);
        SetTicks(0);
      }
      break;
    }
    case 2:
      table.PlayFirstSound(kPairLaidSound, this);
      break;
    case 3: {
      // Remarks belong to the picking phase, and with fewer than two cards left the hand is
      // decided.
      if (CountCards(t) < 2 || t.phase != kPicking) {
        SetTicks(0);
        break;
      }
      OldMaidSeat& s = t.seats[seat];
      // With at most one card left the remark about not losing is due. The seat's flag lets it be
      // made once; later pairs at such a hand size pass in silence.
      const bool cannotLose = s.hand.size() <= 1;
      if (cannotLose && s.cannotLose) {
        SetTicks(0);
        break;
      }
      const oldmaid::Remark r = PairRemark(seat == 0, cannotLose, static_cast<int32_t>(Rng().Next(2)));
      if (cannotLose) s.cannotLose = 1;
      DebugPrint("%s", r.trace);
      table.Remark(seat, r.speaker == Speaker::kRandomComputer, r.situation, r.general, r.chance,
                   r.importance, this, 0);
      break;
    }
    case 4: {
      const bool animate = TheGame() && TheGame()->GetAnimations();
      if (!animate) {
        if (a) a->Hide();
        if (b) b->Hide();
        SetTicks(0);
        break;
      }
      std::array<kivProp*, 2>& sparkles = table.Sparkles();
      OldMaidCard* both[2] = {a, b};
      for (size_t k = 0; k < 2; ++k) {
        kivProp* sp = sparkles[k];
        OldMaidCard* c = both[k];
        if (!sp || !c) continue;
        sp->SetPosition(c->GetX() - 10, c->GetY() - 10);
        sp->SetCel(0);
        // At least 5 ticks a cel keep the sparkle visible even at a speed of 0. Only the first
        // sparkle wakes the script.
        sp->cycleTicks = std::max(Speed(3), 5);
        sp->SetCycle(new kivCycleForwardTo(sp->GetLastCel(), k == 0 ? this : nullptr));
        sp->Show();
        c->FadeOut(nullptr);
      }
      // Without the first sparkle or its card no cycle would wake the script, so it does so
      // itself.
      if (!sparkles[0] || !a) SetTicks(0);
      table.PlayFirstSound(kSparkleSound);
      break;
    }
    case 5:
      for (kivProp* sp : table.Sparkles())
        if (sp) sp->Hide();
      if (a) a->Hide();
      if (b) b->Hide();
      table.LayOut(seat);
      // The pair is gone: the player may go on (the person clicks his next
      // pair).
      table.busy = 0;
      EndChild(*this, 30);
      break;
    default:
      break;
  }
}

// --- The troll ---------------------------------------------------------------------

// The room's plane may delete the views first (a room left during the
// animation); the owned slots are cleared then.
TrollViews::TrollViews() {
  MakeOwned(a);
  MakeOwned(b);
}

TrollViews::~TrollViews() {
  DeleteOwned(a);
  DeleteOwned(b);
}

// The picture behind stays fully opaque while the one in front changes, so the background never
// shows through. Both ways end with A clear and B opaque.
void MorphScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      counter = 0;
      a->SetOpacity(255);
      a->SetPriority(fadeIn ? 115 : 116);
      b->SetPriority(fadeIn ? 116 : 115);
      b->SetOpacity(fadeIn ? 0 : 255);
      a->Show();
      b->Show();
      SetTicks(1);
      break;
    case 1: {
      // The level runs 10, 20 and so on to 250, one step a tick; the next value, 260, ends the
      // fade before it could overflow a byte.
      const int32_t level = 10 * counter + 10;
      if (level < 255) {
        if (fadeIn)
          b->SetOpacity(static_cast<uint8_t>(level));
        else
          a->SetOpacity(static_cast<uint8_t>(255 - level));
        ++counter;
        Next(*this, 1, 1);
      } else {
        SetTicks(0);
      }
      break;
    }
    case 2:
      a->SetOpacity(0);
      b->SetOpacity(255);
      SetTicks(0);
      break;
    case 3:
      EndChild(*this, 0);
      break;
    default:
      break;
  }
}

// The stage serves directly as the cel number, and `to` is held to 0-3, so more losses than that
// still show the last stage.
AnimateTrollScript::AnimateTrollScript(BoardCharacter& c, int32_t f, int32_t t)
    : character(c), from(f), to(std::clamp(t, 0, 3)), stage(f) {
  view = TrollView(c.GetCharacterNumber(), (c.GetLayoutFlags() & 4) != 0);
  for (kivView* v : {views.a, views.b}) {
    v->SetView(view);
    v->Init();
    v->SetPosition(c.GetX(), c.GetY());
    v->Hide();
  }
}

void AnimateTrollScript::StepTowards(int32_t target) {
  if (stage < target) ++stage;
  if (stage > target) --stage;
}

// Walks up from `from` to `to` and back, one morph per stage. From 1 to 3: states 2 and 3 fade cel
// 1 to 2, then 2 to 3; after 240 ticks states 5 and 4 fade 3 to 2, then 2 to 1, and state 6 brings
// the character back.
void AnimateTrollScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  kivView* a = views.a;
  kivView* b = views.b;
  switch (newState) {
    case 0:
      stage = from;
      a->SetCel(stage);
      StepTowards(to);
      b->SetCel(stage);
      SetTicks(0);
      break;
    case 1:
      a->SetPriority(115);
      b->SetPriority(116);
      a->SetOpacity(255);
      // View A is shown before the character is hidden, so the seat is not empty in between.
      a->Show();
      character.Hide(false);
      if (TheOldMaidTable())
        TheOldMaidTable()->PlayFirstSound(Startup().reducedResources ? kReducedTrollSound
                                          : to == kLosesGame     ? kLastTrollSound
                                                                 : kTrollSound);
      SetTicks(0);
      break;
    case 2:
      SetChild(new MorphScript(true, a, b));
      break;
    case 3:
      if (stage == to) {
        Next(*this, 5, 240);
        break;
      }
      // A takes over the cel B has just reached, and is opaque before B goes clear, so the change
      // of roles cannot be seen.
      a->SetCel(stage);
      a->SetOpacity(255);
      b->SetOpacity(0);
      StepTowards(to);
      b->SetCel(stage);
      Next(*this, 2, 0);
      break;
    case 4:
      SetChild(new MorphScript(false, a, b));
      break;
    case 5:
      if (stage == from) {
        Next(*this, 6, 30);
        break;
      }
      // On the way back the old stage lies in front and fades out, so A needs the higher priority
      // here.
      a->SetCel(stage);
      a->SetPriority(116);
      a->SetOpacity(255);
      StepTowards(from);
      b->SetCel(stage);
      b->SetPriority(115);
      b->SetOpacity(0);
      Next(*this, 4, 0);
      break;
    case 6:
      character.Show();
      a->Hide();
      b->Hide();
      SetTicks(30);
      break;
    case 7:
      EndChild(*this, 0);
      break;
    default:
      break;
  }
}

HumanToTrollScript::HumanToTrollScript(BoardCharacter& p) : person(p) {
  const int32_t view = PersonTrollView((p.GetLayoutFlags() & 4) != 0);
  for (kivView* v : {views.a, views.b}) {
    v->SetView(view);
    v->Init();
    v->SetPosition(p.GetX(), p.GetY());
    v->Hide();
  }
}

void HumanToTrollScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  kivView* troll = views.a;
  kivView* cloud = views.b;
  switch (newState) {
    case 0:
      troll->SetCel(6);
      troll->SetPriority(1001);
      troll->Hide();
      cloud->SetCel(0);
      cloud->SetPriority(1002);
      cloud->Show();
      Next(*this, 1, 9);
      break;
    case 1:
      ++counter;
      cloud->SetCel(counter);
      // The person gives way to the troll at the cloud's second cel, under cover of the cloud.
      if (counter == 1) {
        person.Hide(false);
        troll->Show();
      }
      Next(*this, counter > 4 ? 2 : 1, 9);
      break;
    case 2:
      cloud->Hide();
      troll->SetCel(troll->GetCel() + 1);
      counter = 0;
      // The troll goes from cel 6 to 7 and 8, rests 15 ticks, and state 3 takes it back to 6,
      // where it stays for 120 ticks.
      Next(*this, troll->GetCel() >= 8 ? 3 : 2, troll->GetCel() >= 8 ? 15 : 6);
      break;
    case 3:
      troll->SetCel(troll->GetCel() - 1);
      Next(*this, troll->GetCel() < 7 ? 4 : 3, troll->GetCel() < 7 ? 120 : 6);
      break;
    case 4:
      cloud->SetCel(counter);
      cloud->Show();
      // The person returns at the first cel of the cloud, which then plays on through cel 5.
      if (counter == 0) {
        troll->Hide();
        person.Show();
      }
      ++counter;
      Next(*this, counter > 5 ? 5 : 4, 9);
      break;
    case 5:
      cloud->Hide();
      EndChild(*this, 0);
      break;
    default:
      break;
  }
}
