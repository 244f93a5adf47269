// Seats on a plane: construction, showing, placement, the room's lists,
// and talks that wake their callers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Timer.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"
#include "shell/players/SeatRoster.h"
#include "shell/players/ShadowBlinkScript.h"
#include "tests/engine/kiv_test_world.h"

namespace {

// Builds seats in a headless engine world and checks what their props, voice, plaque, changer and
// the current roster report afterwards. SetUp writes ten character definitions as resource bytes
// and installs a roster, so that a seat made by Seat() can load its figure and enter the lists.
// Talks run over Track() bytes while Frames() moves the clock and the seats' body and head props.
// A WakeCounter plays the caller of a talk and counts the SetTicks calls by which a seat wakes it.
// Two further fixtures swap in rosters that hand out saved records or note right clicks.
class WakeCounter : public kivScript {
 public:
  void SetTicks(int32_t ticks) override {
    ++wakes;
    lastTicks = ticks;
    kivScript::SetTicks(ticks);
  }
  int32_t wakes = 0;
  int32_t lastTicks = -1;
};

// Low byte first: 10000 is 0x2710 and becomes the bytes 10 27 00 00. The shift works on the
// unsigned value, so a negative number keeps its bit pattern too.
std::string Le32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}

// A definition with these body and head views and speech base 10000.
std::string Definition(const std::string& name, int32_t body, int32_t head) {
  // Zero filled to the fixed size, so a field not set below reads as 0. Each replace swaps equal
  // lengths, because a shorter or longer piece would shift the offsets that follow.
  std::string b(kPlyrFixedSize, '\0');
  for (int32_t layout = 0; layout < 3; ++layout) {
    b.replace(static_cast<size_t>(16 * layout), 8, Le32(body) + Le32(head));
    // The head's offset from the seat, the same in the three layouts: a seat at 200, 100 has its
    // head at 205, 106.
    b.replace(static_cast<size_t>(16 * layout + 8), 8, Le32(5) + Le32(6));
  }
  b.replace(48, 4, Le32(10000));
  // The name's length sits in one byte inside the fixed part and the characters follow that part,
  // so a name must stay below 256 characters.
  b[340] = static_cast<char>(name.size());
  return b + name;
}

// A SYNC track of `count` silent entries, each showing cel 0 for
// `duration` ticks (no cel at all for 0).
std::string Track(int32_t count, uint16_t duration = 0) {
  std::string s;
  auto word = [&s](uint16_t w) {
    s += static_cast<char>(w & 0xFF);
    s += static_cast<char>(w >> 8);
  };
  // Track(3) is this count and three words an entry, 20 bytes; Track(3, 6000) adds a cel and its
  // duration to each entry, 32 bytes.
  word(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    word(65535);
    word(0);
    // The number of cels that follow. It must agree with the branch below, or a reader would take
    // the next entry's words for cels.
    word(duration ? 1 : 0);
    if (duration) {
      word(0);
      word(duration);
    }
  }
  return s;
}

class BoardTest : public kivtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // Must come before the first Seat(), since a seat enters the lists of the roster that is
    // current.
    SetCurrentSeatRoster(&roster);
    // Character c is stored under file number c + 1: character 3 comes from 4.PLY, with the name
    // Figure3 and views 903 and 953.
    for (int32_t c = 0; c < 10; ++c)
      folders.WriteDataFile("resource/" + std::to_string(c + 1) + ".PLY",
                            Definition("Figure" + std::to_string(c), 900 + c, 950 + c));
  }
  void TearDown() override {
    // A dying seat takes itself out of the roster's lists, so the seats go while the roster is
    // still installed.
    for (BoardCharacter* seat : seats) delete seat;
    SetCurrentSeatRoster(nullptr);
    World::TearDown();
  }
  // The fixture owns the seat and deletes it in TearDown. Its seat index is the number of seats
  // made before it, so the first is 0 and the second 1.
  BoardCharacter* Seat(int32_t x, int32_t number, int32_t flags = 0) {
    seats.push_back(new BoardCharacter(x, 100, static_cast<int32_t>(seats.size()), number, flags,
                                       true, nullptr));
    return seats.back();
  }
  // Frames at successive frame ticks, the live clock moving a tick each.
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      // One step of the backend's clock need not be a whole engine tick, so the clock is pushed
      // until the tick count changes.
      uint32_t live = EngineTicks();
      while (EngineTicks() == live) headless.Backend().AdvanceClock(1);
      Tick(tick++);
      for (BoardCharacter* seat : seats) {
        seat->GetBodyProp()->DoFrame();
        seat->GetHeadProp()->DoFrame();
      }
    }
  }
  SeatRoster roster;
  std::vector<BoardCharacter*> seats;
  int32_t tick = 1001;
};

TEST_F(BoardTest, ComputerCharacterLoadsItsDefinition) {
  BoardCharacter* seat = Seat(200, 3);
  EXPECT_EQ(seat->GetCharacterNumber(), 3);
  EXPECT_EQ(seat->GetName(), "Figure3");
  EXPECT_EQ(seat->GetFigure().bodyView, 903);
  EXPECT_EQ(seat->GetSpeechBase(), 10000);
  EXPECT_EQ(seat->GetHeadProp()->GetX(), 205);
  EXPECT_EQ(seat->GetHeadProp()->GetY(), 106);
  EXPECT_EQ(roster.computers, std::vector<BoardCharacter*>{seat});
  ASSERT_NE(seat->GetPlaque(), nullptr);
  // The plaque hangs 1 to the right of the seat and 84 below it: 200 + 1 and 100 + 84.
  EXPECT_EQ(seat->GetPlaque()->GetX(), 201);
  EXPECT_EQ(seat->GetPlaque()->GetY(), 184);
}

TEST_F(BoardTest, BadCharacterNumbersBecomeTheFirstCharacter) {
  BoardCharacter* seat = Seat(200, 55);
  EXPECT_EQ(seat->GetCharacterNumber(), 0);
  EXPECT_EQ(seat->GetName(), "Figure0");
}

TEST_F(BoardTest, VoicePanFollowsTheSeat) {
  struct Case {
    int32_t x, pan;
  };
  // The values straddle both borders: 150 and 400 still count as the middle, 149 and 401 are the
  // first on either side.
  for (const Case& c : {Case{149, 10922}, Case{150, 32768}, Case{400, 32768}, Case{401, 54612}}) {
    BoardCharacter* seat = Seat(c.x, 1);
    EXPECT_EQ(seat->GetVoice()->GetPan(), c.pan) << c.x;
    EXPECT_EQ(seat->GetVoice()->GetPriority(), 1);
  }
}

TEST_F(BoardTest, PlaqueAnchor) {
  BoardCharacter* mirrored = Seat(300, 2, kLayoutMirrored);
  EXPECT_EQ(mirrored->GetPlaqueAnchorX(), mirrored->GetPlaque()->GetX());
  BoardCharacter* large = Seat(300, 2, kLayoutLarge);
  EXPECT_EQ(large->GetPlaque(), nullptr);
  // Without a plaque the anchor falls back to the seat's own position.
  EXPECT_EQ(large->GetPlaqueAnchorX(), 300);
  EXPECT_EQ(large->GetPlaqueAnchorY(), 100);
  EXPECT_EQ(large->GetChanger()->GetWidth(), 233);
}

// An empty seat has a plaque but keeps it hidden, and it is in neither list. The changer stays
// shown, so the seat can still be clicked.
TEST_F(BoardTest, EmptySeatShowsOnlyItsChanger) {
  BoardCharacter* seat = Seat(100, kEmptyCharacter);
  seat->Show();
  EXPECT_FALSE(seat->GetBodyProp()->IsShown());
  EXPECT_FALSE(seat->GetHeadProp()->IsShown());
  EXPECT_FALSE(seat->GetPlaque()->IsShown());
  EXPECT_TRUE(seat->GetChanger()->IsShown());
  EXPECT_TRUE(roster.persons.empty());
  EXPECT_TRUE(roster.computers.empty());
  EXPECT_EQ(seat->GetChanger()->GetWidth(), 100);
  EXPECT_EQ(seat->GetChanger()->GetHeight(), 84);
}

TEST_F(BoardTest, ShowHideAndTheRoomsLists) {
  BoardCharacter* seat = Seat(100, 4);
  seat->Show();
  EXPECT_TRUE(seat->GetBodyProp()->IsShown());
  EXPECT_NE(dynamic_cast<CharacterScript*>(seat->GetBodyProp()->GetScript()), nullptr);
  seat->Hide(true);
  EXPECT_FALSE(seat->GetPlaque()->IsShown());
  // Hiding takes the script off the body as well, so nothing goes on animating a hidden figure.
  EXPECT_EQ(seat->GetBodyProp()->GetScript(), nullptr);
  seat->SetCharacter(kEmptyCharacter, false);
  EXPECT_TRUE(roster.computers.empty());
  // The random number is resolved to a real character from 0 to 9 at once, and the seat returns to
  // the list it left when it was emptied.
  seat->SetCharacter(kRandomCharacter, false);
  EXPECT_GE(seat->GetCharacterNumber(), 0);
  EXPECT_LT(seat->GetCharacterNumber(), 10);
  EXPECT_EQ(roster.computers.size(), 1u);
  delete seat;
  // The seat is already deleted; left in the vector, it would be deleted a second time by
  // TearDown.
  seats.clear();
  EXPECT_TRUE(roster.computers.empty());
}

// No speech resource is written here, so the seat has nothing to say. The caller is then woken
// inside the call, with the ticks it asked for and without a frame having run.
TEST_F(BoardTest, SilentSeatWakesItsCallerAfterTheTicks) {
  BoardCharacter* seat = Seat(100, 6);
  seat->Show();
  WakeCounter caller;
  StartDebugCapture();
  seat->DoLipSyncComplete(-1, 37, 0.0, 1.0, &caller, 45);  // no lines at all
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_EQ(caller.wakes, 1);
  EXPECT_EQ(caller.lastTicks, 45);
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 matches only at the start of the string. The text ends before the
  // caller's value, which can differ from run to run.
  EXPECT_EQ(
      lines[0].rfind(
          "DoLipSyncComplete() called: game = , gameSpecificSituation = -1, genericSituation = 37, "
          "chanceGeneric = 0.000000, importance = 1.000000, caller = ",
          0),
      0u);
}

TEST_F(BoardTest, ALineIsPickedPlayedAndWakesTheCaller) {
  // Generic situation 37 lies 340 above the speech base of 10000. The three entries have no cels,
  // so twenty frames are enough to finish one.
  folders.WriteDataFile("resource/10340.RLS", Track(3));
  BoardCharacter* seat = Seat(100, 6);
  seat->Show();
  Frames(1);
  EXPECT_EQ(seat->CountLines(37), 3);
  WakeCounter caller;
  StartDebugCapture();
  seat->DoLipSyncComplete(-1, 37, 0.0, 1.0, &caller, 0);
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(seat->IsTalking());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back().rfind("DoLipSyncComplete() will play: syncGroup = 10340, sync = ", 0), 0u);
  Frames(20);
  EXPECT_FALSE(seat->IsTalking());
  EXPECT_EQ(caller.wakes, 1);
}

// A reset drops the caller along with the talk. A press on the changer differs: it also ends the
// talk, but the caller is woken.
TEST_F(BoardTest, ResetToIdleWakesNobody) {
  folders.WriteDataFile("resource/10340.RLS", Track(3));
  BoardCharacter* seat = Seat(100, 6);
  seat->Show();
  Frames(1);
  WakeCounter caller;
  seat->PlayLine(37, 1, &caller);
  Frames(2);
  // The twenty frames after this would let a caller that was still remembered be woken late.
  seat->ResetToIdle();
  EXPECT_FALSE(seat->IsTalking());
  Frames(20);
  EXPECT_EQ(caller.wakes, 0);
}

TEST_F(BoardTest, PlayLineWithoutLinesWakesAtOnce) {
  BoardCharacter* seat = Seat(100, 6);
  seat->Show();
  WakeCounter caller;
  seat->PlayLine(12, 0, &caller);
  EXPECT_EQ(caller.wakes, 1);
  EXPECT_EQ(caller.lastTicks, 0);
}

TEST_F(BoardTest, PartnerTakesTheReplyWhenItHasLines) {
  // Character 6 answers with partner 4 (first kind, situation 2) or 0
  // (second kind, situation 3); only 4 is seated and only it has lines.
  folders.WriteDataFile("resource/10040.RLS", Track(2));
  // Both figures have speech base 10000, so the group number tells the two talks apart: 10220 for
  // the speaker's situation, 10040 for the partner's reply.
  folders.WriteDataFile("resource/10220.RLS", Track(3));  // situation 20 of character 6
  BoardCharacter* speaker = Seat(100, 6);
  BoardCharacter* partner = Seat(400, 4);
  speaker->Show();
  partner->Show();
  Frames(1);
  int32_t replies = 0;
  // Who replies is left to chance, so the talk is repeated up to 200 times. Both seats are reset
  // first, or a talk left from the round before would count as a reply. The loop stops at the
  // first reply, which leaves the partner's script in place for the check of its sync group.
  for (int32_t i = 0; i < 200 && replies == 0; ++i) {
    speaker->ResetToIdle();
    partner->ResetToIdle();
    speaker->DoLipSyncComplete(20, -1, 0.0, 1.0, nullptr, 0);
    if (partner->IsTalking()) ++replies;
  }
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(dynamic_cast<CharacterScript*>(partner->GetBodyProp()->GetScript())->GetSyncGroup(),
            10040);
}

}  // namespace

namespace {

// A room that hands out saved seat records.
class SavedRoster : public SeatRoster {
 public:
  bool GetPlayerRecord(uint8_t* record, int32_t seat) override {
    // Copies the full 20 bytes, so the caller's buffer must hold that many; the seat number must
    // be 0 to 9.
    std::copy(records[static_cast<size_t>(seat)].begin(), records[static_cast<size_t>(seat)].end(),
              record);
    return true;
  }
  void SeatRestored(BoardCharacter* seat, int32_t value) override {
    restored.push_back(seat);
    lastValue = value;
  }
  // Zeroed from the start, so a record that a test doesn't fill has kind 0.
  std::array<std::array<uint8_t, 20>, 10> records{};
  std::vector<BoardCharacter*> restored;
  int32_t lastValue = 0;
};

class RestoreTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Comes after the base SetUp, which installs its own roster, and before any seat is made, so
    // that the seats enter the lists of this one.
    SetCurrentSeatRoster(&saved);
  }
  SavedRoster saved;
};

// A record of kind 0 changes neither the character nor what is shown, and the roster gets no
// SeatRestored call.
TEST_F(RestoreTest, KindZeroLeavesTheSeatAsItWas) {
  BoardCharacter* seat = Seat(100, 5);
  seat->Show();
  seat->RestoreSeat(0, false);
  EXPECT_EQ(seat->GetCharacterNumber(), 5);
  EXPECT_TRUE(seat->GetBodyProp()->IsShown());
  EXPECT_TRUE(saved.restored.empty());
}

TEST_F(RestoreTest, ComputerRecordsAreRangeChecked) {
  BoardCharacter* seat = Seat(100, 5);
  // The first byte is the kind, the second the character number. Character 7 is within 0 to 9 and
  // is kept; 250 in the next record is not and becomes 0.
  saved.records[1] = {2, 7, 255, 2};
  seat->RestoreSeat(1, true);
  EXPECT_EQ(seat->GetCharacterNumber(), 7);
  EXPECT_EQ(seat->GetName(), "Figure7");
  EXPECT_TRUE(seat->GetBodyProp()->IsShown());
  saved.records[2] = {2, 250, 255, 99};
  seat->RestoreSeat(2, false);
  EXPECT_EQ(seat->GetCharacterNumber(), 0);
  EXPECT_FALSE(seat->GetBodyProp()->IsShown());
  EXPECT_EQ(saved.restored.size(), 2u);
  EXPECT_EQ(saved.lastValue, 101);
  // Restored twice, the seat is still listed only once.
  EXPECT_EQ(saved.computers, std::vector<BoardCharacter*>{seat});
}

TEST_F(RestoreTest, AnEmptySeatOutsideTheGamesThatAllowOneGetsAComputerPlayer) {
  BoardCharacter* seat = Seat(100, 5);
  saved.records[1] = {2, 101, 255, 0};  // no game runs: no empty seats allowed
  seat->RestoreSeat(1, false);
  EXPECT_GE(seat->GetCharacterNumber(), 0);
  EXPECT_LT(seat->GetCharacterNumber(), 10);
}

}  // namespace

namespace {

// CountDialog is a free function without a fixture to write to, so the count is global and SetUp
// clears it for each test.
int gDialogOpened = 0;
void CountDialog() { ++gDialogOpened; }

class ClickRoster : public SeatRoster {
 public:
  void SeatRightClick(BoardCharacter* seat) override { clicked = seat; }
  BoardCharacter* clicked = nullptr;
};

class ChangerTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    SetCurrentSeatRoster(&clicks);
    gDialogOpened = 0;
  }
  void TearDown() override {
    // The opener is set on the class and not on one changer, so it would outlast this test if it
    // were not removed.
    BoardCharacterChanger::SetPlayersDialogOpener(nullptr);
    BoardTest::TearDown();
  }
  ClickRoster clicks;
};

TEST_F(ChangerTest, ClicksOpenThePlayersDialogAndRightClicksGoToTheRoom) {
  BoardCharacter* seat = Seat(100, kEmptyCharacter);
  seat->Show();
  seat->GetChanger()->DoClick(0);  // no opener installed yet: nothing
  BoardCharacterChanger::SetPlayersDialogOpener(CountDialog);
  seat->GetChanger()->DoClick(0);
  EXPECT_EQ(gDialogOpened, 1);
  seat->GetChanger()->DoRightClick();
  EXPECT_EQ(clicks.clicked, seat);
}

TEST_F(ChangerTest, APressStopsTheTalkWhichStillWakesItsCaller) {
  folders.WriteDataFile("resource/10340.RLS", Track(3, 6000));
  BoardCharacter* seat = Seat(100, 6);
  seat->Show();
  Frames(1);
  WakeCounter caller;
  seat->PlayLine(37, 0, &caller);
  Frames(30);
  ASSERT_TRUE(seat->IsTalking());  // a line of 100 seconds
  kivEvent press;
  press.type = kivEvent::kMouseDown;
  // The press returns 0 although it acts on the talk.
  EXPECT_EQ(seat->GetChanger()->HandleEvent(press), 0);
  Frames(5);
  EXPECT_FALSE(seat->IsTalking());
  EXPECT_EQ(caller.wakes, 1);
}

TEST_F(ChangerTest, APortraitBlinksWithItsPicturesSync) {
  BoardCharacter* seat = Seat(100, kPersonCharacter);
  seat->SetPicture(2);
  auto* blink = dynamic_cast<ShadowBlinkScript*>(seat->GetHeadProp()->GetScript());
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->GetBlinkSync(), 1297);
  // A person has no character definition to take a speech base from.
  EXPECT_EQ(seat->GetSpeechBase(), 0);
  seat->Hide(true);
  EXPECT_EQ(seat->GetHeadProp()->GetScript(), nullptr);
}

}  // namespace
