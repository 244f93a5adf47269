// The sound player on the headless backend: channels, play ids and end
// ticks, positions, the end notice, the idle driver, wave output with its
// exclusive rule, the sound objects and the player's tear-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/VSound.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "tests/engine/sound_test_world.h"

namespace {

// The two constants are resource numbers, not lengths; SetUp registers a tone under each, with its
// size given in frames.
constexpr int32_t kOneSecond = 6000;  // 22,050 frames at 22,050 Hz
constexpr int32_t kShort = 6001;      // 0.1 s

// Starts every test with both tones registered and nothing playing. The helpers go straight to the
// player, while the sound object tests further down reach it through kivSound.
class SoundPlayer : public soundtest::SoundWorld {
 protected:
  void SetUp() override {
    SoundWorld::SetUp();
    AddTone(kOneSecond, 22050);
    AddTone(kShort, 2205);
  }
  void TearDown() override {
    // Ends a capture that a test left running, so it cannot reach into the next one. Tests that
    // never started a capture pass through here too.
    StopDebugCapture();
    SoundWorld::TearDown();
  }
  // Returns what PlaySound returns: the ticks until the sound ends, 0 if nothing was started, or a
  // negative number for an endless loop. The play id is dropped; use PlayId when a test has to
  // stop or query the sound.
  int32_t Play(int32_t number, int32_t loops = 0, int32_t exclusive = 0) {
    int32_t id = 0;
    return Player().PlaySound(number, nullptr, loops, id, -1, -1, exclusive);
  }
  int32_t PlayId(int32_t number, int32_t exclusive = 0) {
    int32_t id = 0;
    Player().PlaySound(number, nullptr, 0, id, -1, -1, exclusive);
    return id;
  }
  // The fetch adds a use, which the caller has to release or later counts are one too high.
  Resource* Cached(int32_t number) { return Resources().Get(kResourceWave, number); }
  // Counts the uses other than its own. With sixteen channels playing the tone, the fetch makes 17
  // and the result is 16. The count must be read before the release, which takes the helper's own
  // use away again.
  int32_t Uses(int32_t number) {
    Resource* r = Cached(number);
    int32_t uses = Resources().UseCount(r) - 1;
    Resources().Release(r);
    return uses;
  }
};

TEST_F(SoundPlayer, SixteenChannelsThenRefusal) {
  for (int32_t i = 0; i < kSoundChannels; ++i) EXPECT_GT(Play(kOneSecond), 0) << i;
  EXPECT_NE(Player().GetChannelSound(15), nullptr);
  EXPECT_EQ(Uses(kOneSecond), 16);
  EXPECT_EQ(Play(kOneSecond), 0);
  EXPECT_EQ(Uses(kOneSecond), 16);  // the 17th use went back
  // Sixteen accepted plays, counted from 1, leave 17 as the next id, so the refused play did not
  // consume one.
  EXPECT_EQ(Player().GetNextPlayId(), 17);
}

// Both channels share one cached object, but each holds its own use of it. Stopping by play id
// therefore ends one channel and leaves the other playing.
TEST_F(SoundPlayer, OneSoundOnTwoChannels) {
  int32_t first = PlayId(kOneSecond);
  int32_t second = PlayId(kOneSecond);
  EXPECT_NE(first, second);
  VSound* s = Player().GetChannelSound(0);
  EXPECT_EQ(Player().GetChannelSound(1), s);
  Player().StopSound(first, 1);
  EXPECT_EQ(Player().FindChannel(s), 1);
  EXPECT_EQ(Uses(kOneSecond), 1);
  Resources().Purge(0);
  EXPECT_EQ(Cached(kOneSecond), s);  // still cached and in use
  // Gives back the use taken by the fetch above; without this the last count would be 1 instead of
  // 0.
  Resources().Release(s);
  Player().StopSound(second, 1);
  EXPECT_EQ(Uses(kOneSecond), 0);
}

// A tick is a sixtieth of a second and each pass has 15 ticks added: one second gives 60 + 15 =
// 75. One repeat gives 150, not 135, so the 15 ticks count for both passes. An endless loop has no
// end tick, which is stored as -1.
TEST_F(SoundPlayer, TicksToTheEnd) {
  EXPECT_EQ(Play(kOneSecond), 75);
  EXPECT_EQ(Play(kOneSecond, 1), 150);
  EXPECT_EQ(Play(kShort), 21);  // 15 + 6
  EXPECT_LT(Play(kOneSecond, -1), 0);
  EXPECT_EQ(Player().GetChannelSound(3)->endTick, -1);
}

TEST_F(SoundPlayer, NothingPlaysWithoutASound) {
  EXPECT_EQ(Play(0), 0);
  EXPECT_EQ(Play(6999), 0);  // found nowhere
  // A damaged wave still loads as an object, only without samples, so the player has to notice
  // that itself and give the use back.
  AddWave(6998, "RIFF");     // damaged
  StartDebugCapture();
  EXPECT_EQ(Play(6998), 0);
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "No Samples.\n"), lines.end());
  EXPECT_EQ(Player().BusyChannels(), 0);
  EXPECT_EQ(Uses(6998), 0);
}

TEST_F(SoundPlayer, PositionsInSixtiethsOfASecond) {
  int32_t id = PlayId(kOneSecond);
  // -2 means the sound has its channel but the clock has not moved since it started; -1 means that
  // no channel plays this id. After 500 ms the position is 30 sixtieths.
  EXPECT_EQ(Player().GetPlayPosition(id), -2);
  Backend().AdvanceClock(500);
  EXPECT_EQ(Player().GetPlayPosition(id), 30);
  EXPECT_EQ(Player().GetPlayPosition(id + 1), -1);
  EXPECT_EQ(Player().GetPlayPosition(0), -1);
}

TEST_F(SoundPlayer, TheEndNoticeFreesTheChannel) {
  StartDebugCapture();
  int32_t id = PlayId(kShort);
  // 300 ms is about 18 ticks, short of the 21 computed as this sound's end. The channel is thus
  // freed by the mixer's end notice and not by the end tick.
  RunFor(300);
  EXPECT_EQ(Player().BusyChannels(), 0);
  EXPECT_EQ(Player().GetPlayPosition(id), -1);
  EXPECT_EQ(Uses(kShort), 0);
  std::vector<std::string> lines = StopDebugCapture();
  auto at = std::find(lines.begin(), lines.end(), "Received END_SAMPLE.\n");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "EndSound 0\n");
}

TEST_F(SoundPlayer, StoppingEveryChannel) {
  Play(kOneSecond);
  Play(kShort);
  StartDebugCapture();
  Player().StopChannel(-1, 1);
  std::vector<std::string> lines = StopDebugCapture();
  // Stopping channel -1 logs itself first and then one line for each of the 16 channels, idle ones
  // included, which makes 17.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "EndSound -1\n");
  EXPECT_EQ(lines[16], "EndSound 15\n");
  EXPECT_EQ(Player().BusyChannels(), 0);
  EXPECT_EQ(Backend().GetMixer().ActiveSamples(), 0);
  Player().StopChannel(16, 1);  // no such channel: nothing
  Player().StopChannel(-7, 1);
}

TEST_F(SoundPlayer, TheIdleDriverIsReleasedAfter300Ticks) {
  EXPECT_EQ(Player().DriverAcquired(), 0);
  Play(kShort);
  EXPECT_EQ(Player().DriverAcquired(), 1);
  RunFor(300);
  ASSERT_EQ(Player().BusyChannels(), 0);
  int32_t last = Player().GetLastActivity();
  // Steps by 1 ms so that the exact tick of the release shows. The driver is still held at last +
  // 300 and goes at last + 301: with a last activity at tick 20, it is held at 320 and released at
  // 321.
  while (game->GetTick() < last + 300) {
    RunFor(1);
    ASSERT_EQ(Player().DriverAcquired(), 1) << game->GetTick();
  }
  while (game->GetTick() == last + 300) RunFor(1);
  EXPECT_EQ(game->GetTick(), last + 301);
  EXPECT_EQ(Player().DriverAcquired(), 0);
  EXPECT_FALSE(Backend().GetMixer().DriverAcquired());
}

TEST_F(SoundPlayer, MusicKeepsTheDriver) {
  AddWave(3505, soundtest::Wave(22050, 8, 1, std::string(5000, '\x90')));
  Player().PlayMusic(3505);
  ASSERT_NE(Player().GetSong(), nullptr);
  // 8000 ms is 480 ticks, well over the idle limit of 300, and no channel is busy, so only the
  // song can be holding the driver.
  RunFor(8000);
  EXPECT_EQ(Player().DriverAcquired(), 1);
  Player().PlayMusic(0);
  EXPECT_EQ(Player().GetSong(), nullptr);
  // 5100 ms is 306 ticks, enough for the idle limit even when it is counted from the moment the
  // music stopped.
  RunFor(5100);
  EXPECT_EQ(Player().DriverAcquired(), 0);
}

class SoundPlayerOff : public SoundPlayer {
  // "Yes" does not count as "on", so the player comes up disabled and refuses each play with 0.
  std::string ExtraSettings() const override { return "Sound=Yes\r\n"; }
};

TEST_F(SoundPlayerOff, TheSoundSettingSwitchesItOff) {
  EXPECT_EQ(Player().IsEnabled(), 0);
  EXPECT_EQ(Play(kOneSecond), 0);
  EXPECT_EQ(Player().BusyChannels(), 0);
}

class SoundPlayerOn : public SoundPlayer {
  std::string ExtraSettings() const override { return "Sound=oN\r\n"; }
};

TEST_F(SoundPlayerOn, TheSoundSettingIgnoresCase) { EXPECT_EQ(Player().IsEnabled(), 1); }

// --- Wave output ------------------------------------------------------------

class SoundWaveOut : public SoundPlayer {
  std::string ExtraSettings() const override { return "UseWaveOut=1\r\n"; }
};

TEST_F(SoundWaveOut, OneSoundAtATime) {
  EXPECT_TRUE(Player().UsesWaveOut());
  Play(kOneSecond);
  EXPECT_EQ(Play(kShort), 21);
  EXPECT_EQ(Player().BusyChannels(), 1);
  // The replacement sits on channel 1; it does not move into the channel that the first sound gave
  // up.
  EXPECT_EQ(Player().GetChannelSound(0), nullptr);
  EXPECT_NE(Player().GetChannelSound(1), nullptr);
}

// An ordinary play is refused with 0 while an exclusive sound runs, and its use of the resource
// goes back. Only a play that is itself exclusive takes over.
TEST_F(SoundWaveOut, AnOrdinarySoundDoesNotCutAnExclusiveOne) {
  int32_t exclusive = PlayId(kOneSecond, 1);
  EXPECT_EQ(Play(kShort), 0);
  EXPECT_EQ(Player().GetChannelPlayId(0), exclusive);
  EXPECT_EQ(Uses(kShort), 0);
  // Another exclusive sound stops it.
  EXPECT_GT(Play(kShort, 0, 1), 0);
  EXPECT_EQ(Player().GetChannelSound(0), nullptr);
  EXPECT_EQ(Player().BusyChannels(), 1);
}

TEST_F(SoundWaveOut, TheServiceStopsWhatIsOver) {
  int32_t id = PlayId(kShort);
  // The 0.1 s of samples are over after 200 ms, yet the channel is still held: in this mode it
  // stays busy until the end tick, 21 ticks or 350 ms after the start. The next run brings the
  // total to 500 ms.
  RunFor(200);
  EXPECT_GT(Player().GetPlayPosition(id), 0);
  RunFor(300);  // past its end tick (21 ticks)
  EXPECT_EQ(Player().BusyChannels(), 0);
  EXPECT_EQ(Backend().GetMixer().ActiveSamples(), 0);
}

// The service also runs on the window's timer message and at the start of
// every resource fetch.
TEST_F(SoundWaveOut, TheTimerAndResourceFetchesServiceThePlayer) {
  Play(kShort);
  // Unlike RunFor, this moves the clock without running game frames, so the finished sound keeps
  // its channel until the timer message below has it serviced.
  Backend().AdvanceClock(500);
  plat::Message timer;
  timer.kind = plat::MsgKind::Timer;
  timer.param1 = 1;
  app->window->WindowProc(timer);
  EXPECT_EQ(Player().BusyChannels(), 0);
  Play(kShort);
  Backend().AdvanceClock(500);
  Resources().Release(Resources().Get(kResourcePalette, 1));
  EXPECT_EQ(Player().BusyChannels(), 0);
}

// The same data plays as a song in MusicKeepsTheDriver; with wave output PlayMusic leaves no song
// behind.
TEST_F(SoundWaveOut, NoMusic) {
  AddWave(3505, soundtest::Wave(22050, 8, 1, std::string(5000, '\x90')));
  Player().PlayMusic(3505);
  EXPECT_EQ(Player().GetSong(), nullptr);
}

// --- Sound objects ----------------------------------------------------------

class NoEffects : public EngineHooks {
 public:
  bool SoundEffectsOn() override { return false; }
};

class SoundObject : public SoundPlayer {
 protected:
  void TearDown() override {
    // The hooks are local objects of the test body and are already destroyed here, so the pointer
    // is cleared before the rest of the tear-down can call through it.
    SetHooks(nullptr);
    SoundPlayer::TearDown();
  }
};

TEST_F(SoundObject, PlayWakesTheScriptWhenTheSoundEnds) {
  kivSound sound;
  kivScript script;
  RunFor(100);  // the frame tick now lags the live ticks a little
  Backend().AdvanceClock(40);
  int32_t behind = Ticks() - game->GetTick();
  ASSERT_GT(behind, 0);
  sound.Play(kOneSecond, -1, &script);
  // The deadline counts from the live tick, not from the frame tick. With the frame at tick 6 and
  // the live clock at 8, it is 8 + 75 = 83; counting from the frame would wake the script 2 ticks
  // early.
  EXPECT_EQ(script.GetDeadline(), game->GetTick() + 75 + behind);
  EXPECT_NE(sound.GetPlayId(), 0);
  EXPECT_EQ(sound.GetNumber(), kOneSecond);
}

TEST_F(SoundObject, WithEffectsOffOnlyPrioritySoundsPlay) {
  NoEffects hooks;
  SetHooks(&hooks);
  kivSound sound, priority;
  priority.SetPriority(1);
  kivScript script;
  RunFor(100);
  script.SetTicks(1000);
  sound.Play(kOneSecond, -1, &script);
  EXPECT_EQ(sound.GetPlayId(), 0);
  // The sum reduces to the live tick: a suppressed sound replaces the 1000 ticks set above with no
  // wait at all, so a script waiting for it goes on at once.
  EXPECT_EQ(script.GetDeadline(), game->GetTick() + Ticks() - game->GetTick());
  priority.Play(kOneSecond);
  EXPECT_NE(priority.GetPlayId(), 0);
  // A priority sound is passed to the player as an exclusive one.
  EXPECT_EQ(Player().GetChannelSound(0)->exclusive, 1);
}

TEST_F(SoundObject, EachPlayReplacesTheLastAndResetsTheLoops) {
  kivSound sound;
  sound.SetLoops(1);
  sound.SetPan(10922);
  sound.Play(kOneSecond);
  // The loop count serves one play: it went to the channel, and the object is back at 0 for the
  // next. The pan is kept, as the second play shows.
  EXPECT_EQ(sound.GetLoops(), 0);
  EXPECT_EQ(Player().GetChannelSound(0)->loops, 1);
  EXPECT_EQ(Player().GetChannelSound(0)->pan, 10922);
  int32_t first = sound.GetPlayId();
  sound.Play();  // the same number and pan again
  EXPECT_EQ(Player().BusyChannels(), 1);
  EXPECT_NE(sound.GetPlayId(), first);
  EXPECT_EQ(Player().GetChannelSound(0)->pan, 10922);
  EXPECT_EQ(Player().GetChannelSound(0)->loops, 0);
  sound.SetVolume(54612);  // the same operation as SetPan
  EXPECT_EQ(sound.GetPan(), 54612);
  Backend().AdvanceClock(1000);
  EXPECT_EQ(sound.GetPosition(), 60);
  sound.Stop();
  EXPECT_EQ(sound.GetPosition(), -1);
  EXPECT_EQ(Player().BusyChannels(), 0);
}

TEST_F(SoundObject, TheGameOwnsTwoSoundObjects) {
  ASSERT_NE(game->GetSound(), nullptr);
  ASSERT_NE(game->GetPrioritySound(), nullptr);
  EXPECT_EQ(game->GetSound()->GetPriority(), 0);
  EXPECT_EQ(game->GetPrioritySound()->GetPriority(), 1);
  EXPECT_EQ(game->GetSound()->GetManager(), &Resources());
}

// --- Tear-down ----------------------------------------------------------------

// A room that plays and stops sounds while it is torn down, as game rooms
// do when the application exits.
class NoisyRoom : public kivRoom {
 public:
  // Needs gGame and its sound object to be alive while the room is destroyed. The local kivSound
  // is also destroyed here, so its destructor has to cope without a player as well.
  ~NoisyRoom() override {
    gGame->GetSound()->Play(kShort);
    gGame->GetSound()->Stop();
    kivSound own;
    own.Play(kOneSecond);
    own.GetPosition();
  }
};

class RoomGame : public soundtest::TestGame {
 public:
  void UseRoom(kivRoom* r) { SetRoom(r); }
};

TEST_F(SoundObject, SoundsAreSafeWhileTheGameIsTornDownAfterThePlayer) {
  auto* noisy = new RoomGame();
  delete game;
  game = noisy;
  gGame = noisy;
  noisy->UseRoom(new NoisyRoom());
  game->GetSound()->Play(kOneSecond);
  // The application's order: the player goes first, then the game.
  Sounder* player = app->sounder;
  // Cleared before the delete, so that code running during or after the player's destruction finds
  // no player instead of a dangling pointer.
  app->sounder = nullptr;
  delete player;
  EXPECT_EQ(Uses(kOneSecond), 0);
  EXPECT_EQ(Backend().GetMixer().ActiveSamples(), 0);
  // Runs the room's destructor with no player left; its plays, stops and position query must all
  // come to nothing.
  delete game;
  game = nullptr;
  gGame = nullptr;
}

TEST_F(SoundObject, ARoomChangeStopsEverySound) {
  auto* roomGame = new RoomGame();
  delete game;
  game = roomGame;
  gGame = roomGame;
  roomGame->UseRoom(new kivRoom());
  Play(kOneSecond);
  // An endless loop cannot run out by itself, so it is the room change that has to free this
  // channel.
  Play(kOneSecond, -1);
  game->StartRoom(-1);
  EXPECT_EQ(Player().BusyChannels(), 0);
}

}  // namespace
