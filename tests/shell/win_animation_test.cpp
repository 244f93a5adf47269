// The win animation over a board room on the headless backend: every kind
// runs to its end and cleans up, a click ends it at once, the room plays
// none where it must not; and the card motion that flies a card to its
// place above the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Sounder.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSong.h"
#include "engine/kivSound.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "shell/WinAnimation.h"
#include "shell/cards/CardMotion.h"
#include "shell/players/BoardCharacter.h"
#include "tests/shell/ShellWorld.h"

namespace {

// A script that waits in each state until it is woken, counting wake-ups.
class WaitingScript : public kivScript {
 public:
  // State 0 is left out of the count, so the frame in SetUp that enters it leaves wakes at 0, and
  // a single wake later reads as exactly 1.
  void ChangeState(int32_t newState) override {
    kivScript::ChangeState(newState);
    if (newState > 0) ++wakes;
  }
  int32_t wakes = 0;
};

// Both parameters are ignored; they are there to fit the signature that SetRoomMaker expects.
kivRoom* MakeBoardRoom(int32_t, int32_t) { return new BoardRoom(); }

// What one frame of the animation showed.
struct Seen {
  // A set, so a cel held over several frames is noted once.
  std::set<int32_t> cels;
  std::vector<int32_t> opacities;  // each change, in order
  bool captionShown = false;
  // The highest count seen after any one frame, not a running total.
  int32_t mostSparkles = 0;
};

// Puts a BoardRoom in the Hearts slot with a WaitingScript on it. The script is handed to the
// animation as the one to wake, so its counter shows whether, and how often, an ending was
// reported.
class WinAnimationTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    // The maker and the factory have to be in place before Enter, which builds the room. The cast
    // below then proves that the room really is a BoardRoom.
    SetRoomMaker(kRoomHearts, &MakeBoardRoom);
    InstallWinAnimation();
    game->profile.animations = 1;
    Enter(kRoomHearts);
    room = dynamic_cast<BoardRoom*>(game->GetRoom());
    // A fatal failure here makes gtest skip the test body, so no test runs with a null room.
    // TearDown still runs.
    ASSERT_NE(room, nullptr);
    waiter = new WaitingScript();
    room->SetScript(waiter);
    Frame();  // the waiter's state 0
  }
  void TearDown() override {
    // Usually empty: the test that fills the list deletes its seats and clears it after each case.
    for (BoardCharacter* seat : people) delete seat;
    ShellWorld::TearDown();
    // Both hooks are global and would outlive this fixture, so they are reset for the tests that
    // follow.
    SetRoomMaker(kRoomHearts, nullptr);
    BoardRoom::SetWinAnimationFactory(nullptr);
  }
  // Null until an animation has been made for the room.
  WinAnimation* Animation() const { return dynamic_cast<WinAnimation*>(room->winAnimation.get()); }
  // Starts a chosen kind directly, past the room's own decision whether to play. The object is
  // made on the first call and reused later, so a second call restarts the same animation, even
  // one still running.
  WinAnimation* StartKind(int32_t kind, const std::string& text = "Ann Wins!") {
    if (!room->winAnimation) room->winAnimation.reset(MakeWinAnimation(*room));
    Animation()->StartKind(kind, waiter, text);
    return Animation();
  }
  // Frames until the animation ends (at most `limit`), noting what it showed.
  Seen RunToEnd(int32_t limit) {
    // Needs an animation that has been started. The limit keeps one that never ends from hanging
    // the test, so callers check IsRunning afterwards.
    Seen seen;
    WinAnimation* a = Animation();
    // The opacity at the start is only the baseline and is not recorded; the list begins with the
    // first value that differs from it.
    int32_t lastOpacity = a->GetOpacity();
    for (int32_t i = 0; i < limit && a->IsRunning(); ++i) {
      Frame();
      if (a->IsShown()) seen.cels.insert(a->GetCel());
      // Records the new value and moves the baseline in one expression, so frames without a change
      // add nothing.
      if (a->GetOpacity() != lastOpacity) seen.opacities.push_back(lastOpacity = a->GetOpacity());
      if (a->GetCaption() && a->GetCaption()->IsShown()) seen.captionShown = true;
      seen.mostSparkles = std::max(seen.mostSparkles, a->CountSparkles());
    }
    return seen;
  }
  BoardRoom* room = nullptr;
  WaitingScript* waiter = nullptr;
  std::vector<BoardCharacter*> people;
};

// Each step takes off 50: 205, 155, 105, 55 and 5. One more would fall below zero.
const std::vector<int32_t> kFadeSteps{205, 155, 105, 55, 5};

TEST_F(WinAnimationTest, EveryKindRunsToItsEndAndCleansUp) {
  struct Case {
    int32_t kind, view, sound, x, y;
    bool caption;
    int32_t sparkles;
  };
  // Only kind 1 has a caption and only kind 3 has sparkles. The position is the one held right
  // after the start, before any frame has run.
  const Case cases[] = {
      {0, 2304, 3514, 120, 103, false, 0}, {1, 2307, 3517, 144, 40, true, 0},
      {2, 2331, 3517, 0, 107, false, 0},   {3, 2369, 3515, 136, 156, false, 15},
      {4, 2384, 3518, 165, 0, false, 0},
  };
  // All kinds run one after another on the same object, so anything a kind left behind would be
  // carried into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    // The waiter lives through all the cases, so its counter keeps growing and only the difference
    // counts.
    int32_t wakesBefore = waiter->wakes;
    WinAnimation* a = StartKind(c.kind);
    EXPECT_TRUE(a->IsRunning());
    EXPECT_EQ(a->GetView(), c.view);
    EXPECT_EQ(a->GetKindSound(), c.sound);
    EXPECT_EQ(a->GetX(), c.x);
    EXPECT_EQ(a->GetY(), c.y);
    EXPECT_EQ(a->GetPriority(), 2500);
    EXPECT_EQ(a->cycleTicks, 4);
    EXPECT_EQ(a->GetCaption() != nullptr, c.caption);
    Seen seen = RunToEnd(5000);
    ASSERT_FALSE(a->IsRunning()) << "never ended";
    EXPECT_EQ(room->sound2->GetNumber(), c.sound);
    EXPECT_EQ(seen.opacities, kFadeSteps) << "fades in five steps";
    EXPECT_EQ(seen.captionShown, c.caption);
    EXPECT_EQ(seen.mostSparkles, c.sparkles);
    // Cleaned up: hidden, without cycle, script, caption or sparkles.
    EXPECT_FALSE(a->IsShown());
    EXPECT_EQ(a->GetCycle(), nullptr);
    EXPECT_EQ(a->GetScript(), nullptr);
    EXPECT_EQ(a->GetCaption(), nullptr);
    EXPECT_EQ(a->CountSparkles(), 0);
    // The waiting script goes on at the next pass, once.
    Frames(3);
    // Three frames rather than one, so that a second, unwanted wake would show up too.
    EXPECT_EQ(waiter->wakes, wakesBefore + 1);
  }
}

TEST_F(WinAnimationTest, TheFramesKindShowsEveryCelInOrder) {
  StartKind(4);
  Seen seen = RunToEnd(5000);
  std::set<int32_t> all;
  // Cels 0 to 15 make sixteen, and the frame counter stops on the last index, 15.
  for (int32_t i = 0; i <= 15; ++i) all.insert(i);
  EXPECT_EQ(seen.cels, all);
  EXPECT_EQ(Animation()->GetFrameCounter(), 15);
}

TEST_F(WinAnimationTest, TheCaptionKindShowsTheCallersText) {
  WinAnimation* a = StartKind(1, "Cleo Wins!");
  ASSERT_NE(a->GetCaption(), nullptr);
  kivText& caption = *a->GetCaption();
  EXPECT_STREQ(caption.GetText(), "Cleo Wins!");
  EXPECT_EQ(caption.GetFont(), 2);
  EXPECT_EQ(caption.GetBoxWidth(), 130);
  EXPECT_EQ(caption.GetBoxHeight(), 15);
  EXPECT_EQ(caption.GetJustify(), 48);
  EXPECT_EQ(caption.GetPriority(), 2501);
  EXPECT_EQ(caption.GetX(), 258);
  EXPECT_EQ(caption.GetY(), 222);
  EXPECT_FALSE(caption.IsShown()) << "shown once the loop has run";
  EXPECT_TRUE(a->IsShown());
}

TEST_F(WinAnimationTest, FireworksSendFifteenSparklesUpFromBelowTheScreen) {
  WinAnimation* a = StartKind(3);
  // StartKind alone creates no sparkles; the script's first state does, on the next frame.
  Frame();  // state 0: the sparkles
  ASSERT_EQ(a->CountSparkles(), 15);
  for (int32_t i = 0; i < 15; ++i) {
    kivActor* s = a->GetSparkle(i);
    // One view per sparkle, 2354 to 2368, just below the animation's own 2369.
    EXPECT_EQ(s->GetView(), 2354 + i);
    EXPECT_GE(s->GetX(), 211);
    EXPECT_LE(s->GetX(), 249);
    EXPECT_GE(s->GetY(), 480);
    // The range 2490 to 2509 lies around the animation's 2500, so sparkles may pass behind it or
    // in front of it.
    EXPECT_GE(s->GetPriority(), 2490);
    EXPECT_LT(s->GetPriority(), 2510);
    EXPECT_EQ(s->stepSize, 40);
    EXPECT_TRUE(s->moveTicks == 2 || s->moveTicks == 4 || s->moveTicks == 6);
    EXPECT_NE(s->GetCycle(), nullptr);
    EXPECT_TRUE(s->IsShown());
  }
  Frames(4);  // state 1: they fly
  for (int32_t i = 0; i < 15; ++i) {
    kivActor* s = a->GetSparkle(i);
    // A sparkle without a motion at this moment has no target to check.
    if (!s->GetMotion()) continue;
    EXPECT_EQ(s->GetMotion()->GetTargetY(), -100);
    // Only the last sparkle reports back to the script, which therefore gets one cue for the whole
    // flight instead of fifteen.
    EXPECT_EQ(s->GetMotion()->GetCaller(), i == 14 ? a->GetScript() : nullptr);
  }
}

TEST_F(WinAnimationTest, AClickDuringTheFireworksEndsEverythingAtOnce) {
  WinAnimation* a = StartKind(3);
  Frames(20);
  ASSERT_TRUE(a->IsRunning());
  ASSERT_EQ(a->CountSparkles(), 15);
  kivEvent press;
  press.type = kivEvent::kMouseDown;
  press.plane = room->GetPlane(0);
  press.x = 300;
  press.y = 200;
  room->HandleEvent(press);
  EXPECT_FALSE(a->IsRunning());
  EXPECT_EQ(a->CountSparkles(), 0);
  EXPECT_FALSE(a->IsShown());
  EXPECT_EQ(a->GetScript(), nullptr);
  EXPECT_EQ(a->GetCycle(), nullptr);
  // Long enough for a late cue from the cut-off flight to wake the waiter a second time, if one
  // were still pending.
  Frames(200);
  EXPECT_EQ(waiter->wakes, 1) << "woken once";
  room->HandleEvent(press);
  Frames(3);
  EXPECT_EQ(waiter->wakes, 1) << "a stopped animation is not ended again";
}

TEST_F(WinAnimationTest, AClickOnTheCaptionKindDeletesTheCaption) {
  WinAnimation* a = StartKind(1);
  Frames(60);
  ASSERT_TRUE(a->IsRunning());
  // Calls End directly, without a mouse event. The caption must be gone on return, before another
  // frame runs.
  a->End();
  EXPECT_EQ(a->GetCaption(), nullptr);
  Frames(3);
  EXPECT_EQ(waiter->wakes, 1);
}

TEST_F(WinAnimationTest, AWinDuringTheFireworksLeavesNoSparkleBehind) {
  WinAnimation* a = StartKind(3);
  Frames(20);
  ASSERT_EQ(a->CountSparkles(), 15);
  // Restarts over a running animation; the old sparkles must go within the start itself, as no
  // frame runs before the check.
  StartKind(0);
  EXPECT_EQ(a->CountSparkles(), 0);
  RunToEnd(5000);
  EXPECT_FALSE(a->IsRunning());
  EXPECT_EQ(a->CountSparkles(), 0);
}

TEST_F(WinAnimationTest, TheAnimationIsReusedByTheNextWin) {
  // Goes through the room, which picks the kind, so the checks below hold for whichever one it
  // takes.
  room->StartWinAnimation(waiter, "Ann Wins!");
  WinAnimation* first = Animation();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsRunning());
  RunToEnd(5000);
  Frames(2);
  room->StartWinAnimation(waiter, "Again");
  // The room keeps the finished object, and the next win starts it again with the new text.
  EXPECT_EQ(Animation(), first);
  EXPECT_TRUE(first->IsRunning());
  EXPECT_EQ(first->GetTextSource(), "Again");
  RunToEnd(5000);
  Frames(2);
  EXPECT_EQ(waiter->wakes, 2);
}

TEST_F(WinAnimationTest, NoAnimationPlaysWhereItMustNot) {
  struct Case {
    const char* name;
    int32_t animations;
    int32_t persons;
  };
  // The second case has animations switched on, so the two persons alone must be what prevents
  // playing.
  const Case cases[] = {{"animations off", 0, 0}, {"two persons at the table", 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->profile.animations = c.animations;
    for (int32_t i = 0; i < c.persons; ++i) {
      std::string name = "P" + std::to_string(i);
      people.push_back(
          new BoardCharacter(40 + 200 * i, 100, i, kPersonCharacter, 0, true, name.c_str()));
    }
    int32_t wakes = waiter->wakes;
    room->StartWinAnimation(waiter, "Ann Wins!");
    // Not even created: the pointer stays null in both cases.
    EXPECT_EQ(room->winAnimation, nullptr);
    EXPECT_EQ(room->sound2->GetNumber(), -1) << "no sound";
    Frame();
    // The waiter must still be woken, or the game would stay stuck behind an animation that never
    // plays.
    EXPECT_EQ(waiter->wakes, wakes + 1) << "the next state runs at the next pass";
    for (BoardCharacter* seat : people) delete seat;
    people.clear();
  }
}

// The songs live in the optional archive beside the main one.
class WinAnimationMusicTest : public WinAnimationTest {
 protected:
  void SetUp() override {
    // The archive has to be in the folder before the base SetUp brings up the game.
    shelltest::PlaceBuiltArchive(folders, "Optional.prf");
    WinAnimationTest::SetUp();
  }
};

TEST_F(WinAnimationMusicTest, TheMusicPausesWhileItPlays) {
  game->profile.musicOn = 1;
  game->profile.musicSelection = 4501;
  app->sounder->PlayMusic(4501);
  ASSERT_NE(app->sounder->GetSong(), nullptr);
  room->StartWinAnimation(waiter, "Ann Wins!");
  ASSERT_NE(Animation(), nullptr);
  // The song is gone, not merely held, so its return is checked by number and not by pointer.
  EXPECT_EQ(app->sounder->GetSong(), nullptr) << "stopped";
  RunToEnd(5000);
  ASSERT_NE(app->sounder->GetSong(), nullptr) << "back";
  EXPECT_EQ(app->sounder->GetSong()->GetNumber(), 4501);
  // A click brings it back too.
  room->StartWinAnimation(waiter, "Again");
  EXPECT_EQ(app->sounder->GetSong(), nullptr);
  // No frame runs between End and the check, so the music has to be back when End returns.
  Animation()->End();
  ASSERT_NE(app->sounder->GetSong(), nullptr);
  EXPECT_EQ(app->sounder->GetSong()->GetNumber(), 4501);
}

// --- Card motion ---------------------------------------------------------------------

class CardMotionTest : public WinAnimationTest {
 protected:
  void SetUp() override {
    WinAnimationTest::SetUp();
    // The fixture owns this card and deletes it before the base TearDown, while the room whose
    // plane it uses still exists.
    card = new kivActor();
    card->SetView(2354);
    card->SetPlane(room->GetPlane(0));
    card->SetPosition(20, 30);
    card->Init();
    card->SetPriority(50);
    card->Show();
  }
  void TearDown() override {
    delete card;
    WinAnimationTest::TearDown();
  }
  kivActor* card = nullptr;
};

TEST_F(CardMotionTest, FliesAboveTheOthersAndLandsOnItsTarget) {
  // The flag doubles as the expected number of wakes: 1 adds one, 0 adds none.
  for (int32_t wake : {1, 0}) {
    SCOPED_TRACE(wake);
    int32_t wakes = waiter->wakes;
    card->SetPosition(20, 30);
    auto* motion = new CardMotion(waiter);
    EXPECT_EQ(motion->GetWakeCaller(), 1);
    motion->SetWakeCaller(wake);
    motion->SetTarget(301, 203);
    card->SetMotion(motion);
    // The lift to 1000 happens as soon as the motion is set, before any frame. The former 50 is
    // kept in the motion and given back on landing.
    EXPECT_EQ(card->GetPriority(), 1000);
    EXPECT_EQ(motion->GetSavedPriority(), 50);
    for (int32_t i = 0; i < 500 && motion->IsActive(); ++i) Frame();
    EXPECT_FALSE(motion->IsActive());
    EXPECT_EQ(card->GetX(), 301);
    EXPECT_EQ(card->GetY(), 203);
    EXPECT_EQ(card->GetPriority(), 50);
    EXPECT_EQ(card->GetMotion(), motion) << "stays on the card";
    Frames(3);
    EXPECT_EQ(waiter->wakes, wakes + wake);
  }
}

}  // namespace
