// The character scripts on props: idle passes, talks with speech off and
// on, gestures, and the portrait blink.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kivSound.h"
#include "shell/players/CharacterScript.h"
#include "shell/players/ShadowBlinkScript.h"
#include "tests/engine/kiv_test_world.h"

namespace {

// Runs character scripts on real props with a clock moved by hand and checks the order of the
// states they enter. Start puts a recording script on the body prop, and RunUntil advances the
// clock and the three props until enough states are recorded. WakeCounter plays the caller of a
// talk and keeps how often, and with how many ticks, it was woken. The talk tests let the script
// reach idle first, then order a talk and look at what follows.
class WakeCounter : public kivScript {
 public:
  void SetTicks(int32_t ticks) override {
    ++wakes;
    lastTicks = ticks;
    kivScript::SetTicks(ticks);
  }
  int32_t wakes = 0;
  // Starts at -1 so that a wake with 0 ticks can be told from no wake.
  int32_t lastTicks = -1;
};

// The script with settings a test chooses, recording its states.
class ScriptedCharacter : public CharacterScript {
 public:
  ScriptedCharacter(CharacterParts* parts, CharacterScriptSettings s)
      : CharacterScript(parts), settings(s) {}
  // Records before the base acts, so a state entered from inside the base call is listed after the
  // one that led to it.
  void ChangeState(int32_t s) override {
    states.push_back(s);
    CharacterScript::ChangeState(s);
  }
  CharacterScriptSettings settings;
  std::vector<int32_t> states;

 protected:
  CharacterScriptSettings Settings() const override { return settings; }
};

class CharacterScriptTest : public kivtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    for (kivProp** p : {&parts.body, &parts.head, &parts.accessory}) {
      *p = new kivProp();
      (*p)->Init();
      (*p)->Show();
    }
    parts.voice = &voice;
    parts.figure.bodyView = 900;
    parts.figure.headView = 901;
  }
  ScriptedCharacter* Start(CharacterScriptSettings s) {
    auto* script = new ScriptedCharacter(&parts, s);
    parts.body->SetScript(script);
    return script;
  }
  // Runs frames until the script has entered `count` states (or 2000 frames).
  void RunUntil(ScriptedCharacter* script, size_t count) {
    // The count is a total since the list was last cleared, not a number of further states; if it
    // is already reached, no frame runs. Hitting the frame limit is not reported here, so the
    // caller's checks on the states have to catch it.
    for (int32_t i = 0; i < 2000 && script->states.size() < count; ++i) {
      // The clock moves before the props run, and the tick carries over between calls, so time
      // keeps going forward through a test.
      Tick(tick++);
      parts.body->DoFrame();
      parts.head->DoFrame();
      parts.accessory->DoFrame();
    }
  }
  CharacterParts parts;
  kivSound voice;
  int32_t tick = 1001;
};

CharacterScriptSettings Speech(bool on, int32_t chatter = 8) {
  CharacterScriptSettings s;
  s.speechOn = on;
  s.habits.chatterLevel = chatter;
  // Keeps fidget states out of the talk sequences; the idle test turns this off again.
  s.habits.noHabits = true;
  return s;
}

TEST_F(CharacterScriptTest, SpeechOffStillPassesTheTalkStatesAndWakesTheCaller) {
  ScriptedCharacter* script = Start(Speech(false));
  RunUntil(script, 1);  // idle
  WakeCounter caller;
  script->StartTalk(10340, 2, &caller, 0, 0);
  // State 30 is still recorded after this clear, which shows that StartTalk leaves the state
  // change to a later frame.
  script->states.clear();
  RunUntil(script, 5);
  EXPECT_EQ(script->states, (std::vector<int32_t>{30, 31, 32, 33, 0}));
  EXPECT_EQ(caller.wakes, 1);
  EXPECT_EQ(caller.lastTicks, 0);
  EXPECT_EQ(parts.head->GetCycle(), nullptr);  // nothing was played
}

TEST_F(CharacterScriptTest, ALineOnAFigureWithoutGesturesPlaysAndWakesTheCaller) {
  ScriptedCharacter* script = Start(Speech(true));
  RunUntil(script, 1);
  WakeCounter caller;
  script->StartTalk(10340, 0, &caller, 0, 0);
  script->states.clear();
  RunUntil(script, 3);  // 30, 31, 32: the line (without a resource) ends at once
  // Stops the test on a short list, because the next line reads index 1.
  ASSERT_GE(script->states.size(), 2u);
  EXPECT_EQ(script->states[1], 31);
  EXPECT_EQ(parts.head->GetView(), 901);
  RunUntil(script, 5);
  EXPECT_EQ(script->states, (std::vector<int32_t>{30, 31, 32, 33, 0}));
  EXPECT_EQ(caller.wakes, 1);
  EXPECT_EQ(parts.body->GetView(), 900);
}

TEST_F(CharacterScriptTest, GestureFigurePlaysItsGestureAroundTheLine) {
  std::string first(1040, ' ');
  first[40] = 'e';
  // The tables belong to the class and outlive this script, so the test empties them again at its
  // end.
  CharacterScript::SetMouthLetterTables(first, "");
  parts.figure.bodyView = kGestureFigureA;
  ScriptedCharacter* script = Start(Speech(true));
  RunUntil(script, 1);
  WakeCounter caller;
  script->StartTalk(10040, 0, &caller, 0, 0);
  script->states.clear();
  RunUntil(script, 1);
  // The letter and the gesture view are already set by the end of the frame that enters state 30.
  EXPECT_EQ(script->GetMouthLetter(), 'e');
  EXPECT_EQ(parts.body->GetView(), 1068);
  EXPECT_NE(dynamic_cast<kivEndLoop*>(parts.body->GetCycle()), nullptr);
  RunUntil(script, 5);
  EXPECT_EQ(script->states, (std::vector<int32_t>{30, 31, 32, 33, 0}));
  EXPECT_EQ(caller.wakes, 1);
  CharacterScript::SetMouthLetterTables("", "");
}

TEST_F(CharacterScriptTest, MinimumTicksDelayTheWakeUp) {
  ScriptedCharacter* script = Start(Speech(false));
  RunUntil(script, 1);
  WakeCounter caller;
  // The timer is far past start + minimum: the wake comes at once.
  script->StartTalk(10340, 0, &caller, 30, -1000000);
  script->states.clear();
  RunUntil(script, 5);
  // The earliest wake is tick -999970 (-1000000 + 30) and the clock started at 1001, so no ticks
  // are left to wait.
  EXPECT_EQ(caller.lastTicks, 0);
}

TEST_F(CharacterScriptTest, IdlePassesWaitOrFidget) {
  CharacterScriptSettings never = Speech(false, 0);
  never.habits.noHabits = false;
  never.habits.megaHabits = true;  // chatter level 0 wins
  ScriptedCharacter* script = Start(never);
  RunUntil(script, 2);
  EXPECT_EQ(script->states, (std::vector<int32_t>{0, 1}));

  CharacterScriptSettings always = Speech(false, 8);
  always.habits.noHabits = false;
  always.habits.megaHabits = true;
  // With a single fidget, whatever the script draws, the body has to show view 950.
  parts.figure.normalFidgetCount = 1;
  parts.figure.normalFidgetViews[0] = 950;
  parts.figure.fidgetSyncs[0] = 960;
  // The second script goes onto the same body and starts with an empty state list of its own.
  script = Start(always);
  RunUntil(script, 2);
  EXPECT_EQ(script->states, (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(parts.body->GetView(), 950);
  EXPECT_FALSE(parts.head->IsShown());
  RunUntil(script, 3);
  EXPECT_EQ(script->states.back(), 11);
}

class RecordedBlink : public ShadowBlinkScript {
 public:
  using ShadowBlinkScript::ShadowBlinkScript;
  void ChangeState(int32_t s) override {
    states.push_back(s);
    ShadowBlinkScript::ChangeState(s);
  }
  std::vector<int32_t> states;
};

TEST_F(CharacterScriptTest, PortraitBlinkLoops) {
  auto* blink = new RecordedBlink(1297);
  parts.head->SetScript(blink);
  // The blink track is missing, so each blink ends at once; the wait is
  // 3 to 5 seconds.
  for (int32_t i = 0; i < 700; ++i) {
    Tick(tick++);
    parts.head->DoFrame();
  }
  // The waits are random, so the count is checked as a range; one round adds a 0 and a 1. The
  // lower bound also keeps the loop below from passing on an empty list.
  ASSERT_GE(blink->states.size(), 4u);
  ASSERT_LE(blink->states.size(), 8u);
  for (size_t i = 0; i < blink->states.size(); ++i)
    EXPECT_EQ(blink->states[i], static_cast<int32_t>(i % 2));
}

TEST_F(CharacterScriptTest, TalkStateLastsFromTheOrderToTheEnd) {
  ScriptedCharacter* script = Start(Speech(false));
  RunUntil(script, 1);
  EXPECT_FALSE(script->IsTalkState());
  // The talk counts as running before a frame has entered state 30. A talk without a caller is
  // allowed and still runs to its end.
  script->StartTalk(10340, 0, nullptr, 0, 0);
  EXPECT_TRUE(script->IsTalkState());
  script->states.clear();
  RunUntil(script, 3);
  EXPECT_TRUE(script->IsTalkState());
  // The fourth state is 33, and by then the talk is over although idle has not been recorded yet.
  RunUntil(script, 4);
  EXPECT_FALSE(script->IsTalkState());
}

}  // namespace
