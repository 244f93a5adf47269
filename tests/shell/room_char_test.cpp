// The character test room on the headless backend: its buttons and
// numbers, the stepping rules, and a walk with the mouse through every line
// of every character the archives hold, each line playing its sound with
// the mouth moving and tracing exactly its sync lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "shell/RoomChar.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Every archive the resource builder made besides the main one (the
// figures and voices live beside it).
void CopyOtherArchives(const TestFolders& folders) {
  std::filesystem::path disc = std::filesystem::path(VARDEK_DATA_DIR) / "disc";
  for (const auto& entry : std::filesystem::directory_iterator(disc)) {
    if (!entry.is_regular_file() || entry.path().filename() == "VARDEK.PRF") continue;
    shelltest::PlaceBuiltArchive(folders, entry.path().filename().string());
  }
}

class RoomCharTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    CopyOtherArchives(folders);
    ShellWorld::SetUp();
    game->profile.characterSpeech = 1;
    Enter(kRoomCharacterTest);
    room = dynamic_cast<RoomChar*>(game->GetRoom());
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->GetCharacter(), nullptr);
  }
  std::string ExtraSettings() const override { return "RoomChar=0\r\n"; }

  // A mouse click on a button, through the backend, and the pass that
  // takes it.
  void Click(int32_t which) {
    kivButton* button = room->GetButton(which);
    plat::Rect r = button->GetRect();
    const plat::Rect& area = app->window->GetArea();
    Backend().QueueClick(Now(), area.left + (r.left + r.right) / 2,
                         area.top + (r.top + r.bottom) / 2);
    // One message arrives per pass; the room acts on the release.
    for (int32_t i = 0; i < 10 && Backend().PendingMessages() + Backend().ScriptedMessages() > 0;
         ++i)
      Frame();
    Frame();
  }
  std::string GroupText() const { return room->GetGroupText()->GetText(); }
  std::string LineText() const { return room->GetLineText()->GetText(); }
  BoardCharacter& Seat() const { return *room->GetCharacter(); }

  RoomChar* room = nullptr;
};

TEST_F(RoomCharTest, BuildsTheCharacterTheButtonsAndTheNumbers) {
  EXPECT_EQ(gRoomChar, room);
  EXPECT_EQ(room->GetPicture(), 4021);
  EXPECT_EQ(Seat().GetCharacterNumber(), 0);
  EXPECT_EQ(Seat().GetX(), 250);
  EXPECT_EQ(Seat().GetY(), 100);
  EXPECT_EQ(Seat().GetLayoutFlags(), 3);
  EXPECT_EQ(Seat().GetName(), "");
  EXPECT_FALSE(Seat().GetChanger()->IsChangeable());
  struct Case {
    int32_t which;
    const char* label;
    int32_t x, y, view;
  };
  const Case cases[] = {
      {RoomChar::kCharUp, "Char U", 550, 275, 25010},
      {RoomChar::kCharDown, "Char D", 550, 300, 25010},
      {RoomChar::kSyncGroupUp100, "SGU100", 10, 275, 25010},
      {RoomChar::kSyncGroupDown100, "SGD100", 10, 300, 25010},
      {RoomChar::kSyncGroupUp, "SGU", 10, 375, 25010},
      {RoomChar::kSyncGroupDown, "SGD", 10, 400, 25010},
      {RoomChar::kSyncUpChar, "SU Char", 100, 350, 25010},
      {RoomChar::kSyncUp, "SU", 100, 375, 25010},
      {RoomChar::kSyncDown, "SD", 100, 400, 25010},
      {RoomChar::kSyncPlay, "Play", 190, 375, 25009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    kivButton* b = room->GetButton(c.which);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetLabel(), nullptr);
    EXPECT_STREQ(b->GetLabel()->GetText(), c.label);
    EXPECT_EQ(b->GetX(), c.x);
    EXPECT_EQ(b->GetY(), c.y);
    EXPECT_EQ(b->GetView(), c.view);
    EXPECT_EQ(b->GetPriority(), 1);
    EXPECT_EQ(b->GetFontNormal(), 2);
    EXPECT_EQ(b->GetFontActive(), 3);
    EXPECT_EQ(b->GetFontDisabled(), 2);
    EXPECT_TRUE(b->IsShown());
  }
  EXPECT_EQ(GroupText(), "0");
  EXPECT_EQ(LineText(), "0");
  EXPECT_EQ(room->GetGroupText()->GetX(), 20);
  EXPECT_EQ(room->GetLineText()->GetX(), 110);
  EXPECT_EQ(room->GetGroupText()->GetY(), 425);
  EXPECT_EQ(game->GetMusicOn(), 0);
}

TEST_F(RoomCharTest, TheCharacterButtonsWrapRound) {
  Click(RoomChar::kCharDown);
  EXPECT_EQ(Seat().GetCharacterNumber(), 9);
  Click(RoomChar::kCharUp);
  EXPECT_EQ(Seat().GetCharacterNumber(), 0);
  Click(RoomChar::kCharUp);
  EXPECT_EQ(Seat().GetCharacterNumber(), 1);
}

TEST_F(RoomCharTest, TheGroupButtonsStepAndStopAtZero) {
  for (int32_t i = 0; i < 50; ++i) room->SyncGroupUp();
  EXPECT_EQ(room->GetSyncGroup(), 50);
  Click(RoomChar::kSyncGroupDown100);
  EXPECT_EQ(room->GetSyncGroup(), 0);
  EXPECT_EQ(room->GetSync(), 0);
  EXPECT_EQ(GroupText(), "0");
  Click(RoomChar::kSyncGroupUp100);
  Click(RoomChar::kSyncGroupUp);
  EXPECT_EQ(room->GetSyncGroup(), 101);
  EXPECT_EQ(GroupText(), "101");
  EXPECT_EQ(LineText(), "0");
  Click(RoomChar::kSyncGroupDown);
  Click(RoomChar::kSyncGroupDown100);
  Click(RoomChar::kSyncGroupDown);
  EXPECT_EQ(room->GetSyncGroup(), 0);
}

TEST_F(RoomCharTest, TheLineButtonsFollowTheGroupsLines) {
  for (int32_t i = 0; i < 7; ++i) room->SyncGroupUp();
  int32_t lines = Seat().CountLines(7);
  EXPECT_EQ(room->LastLine(), lines - 1);
  for (int32_t i = 0; i < lines - 1; ++i) Click(RoomChar::kSyncUp);
  EXPECT_EQ(room->GetSync(), std::max(lines - 1, 0));
  // "SU" past the last line of group 7 moves on to group 8, line 0.
  Click(RoomChar::kSyncUp);
  EXPECT_EQ(room->GetSyncGroup(), 8);
  EXPECT_EQ(room->GetSync(), 0);
  EXPECT_EQ(GroupText(), "8");
  EXPECT_EQ(LineText(), "0");
  // "SD" on line 0 replays line 0.
  Click(RoomChar::kSyncDown);
  EXPECT_EQ(room->GetSync(), 0);
  EXPECT_EQ(LineText(), "0");
  // "SU Char" past the last line: the next character, the same group.
  int32_t last = room->LastLine();
  for (int32_t i = 0; i < last; ++i) Click(RoomChar::kSyncUpChar);
  Click(RoomChar::kSyncUpChar);
  EXPECT_EQ(Seat().GetCharacterNumber(), 1);
  EXPECT_EQ(room->GetSyncGroup(), 8);
  EXPECT_EQ(room->GetSync(), 0);
}

TEST_F(RoomCharTest, TheHotKeysPlayAndStep) {
  Backend().QueueKey(Now(), 0x20, ' ');
  Frame();
  Frames(2);
  EXPECT_TRUE(room->GetSyncGroup() == 1 || room->GetSync() == 1) << "space steps on";
  int32_t group = room->GetSyncGroup(), line = room->GetSync();
  Backend().QueueKey(Now(), 'P', 'p');
  Frames(3);
  EXPECT_EQ(room->GetSyncGroup(), group) << "p only plays";
  EXPECT_EQ(room->GetSync(), line);
}

TEST_F(RoomCharTest, TheGlobalIsClearedWithTheRoom) {
  Enter(kRoomCredits);
  EXPECT_EQ(gRoomChar, nullptr);
}

// --- Every line of every character ---------------------------------------------------

// A line played through the room: what its talk showed and traced.
struct PlayedLine {
  std::set<int32_t> headCels;
  int32_t sound = -1;
  bool heard = false;
  bool ended = false;
  std::vector<std::string> trace;
};

class RoomCharWalk : public RoomCharTest {
 protected:
  // Follows the talk the last click started until its mouth has moved and
  // its sound was heard, then lets it end (a press on the seat would stop
  // it the same way), so the walk does not sit through every whole line.
  PlayedLine Listen() {
    PlayedLine p;
    Backend().ClearAudio();
    bool stopped = false;
    for (int32_t i = 0; i < 60 * 60 && Seat().IsTalking(); ++i) {
      Frame();
      p.headCels.insert(Seat().GetHeadProp()->GetCel());
      if (Seat().GetVoice()) p.sound = std::max(p.sound, Seat().GetVoice()->GetNumber());
      const std::vector<int16_t>& audio = Backend().Audio();
      p.heard = p.heard || std::any_of(audio.begin(), audio.end(), [](int16_t s) { return s; });
      Backend().ClearAudio();
      if (!stopped && p.heard && p.headCels.size() >= 2) {
        Seat().StopTalking();
        stopped = true;
      }
    }
    p.ended = !Seat().IsTalking();
    return p;
  }
  // Whether the next "SU" lands on a line.
  bool NextStepPlays() const {
    if (room->GetSync() + 1 <= room->LastLine()) return true;
    int32_t next = room->GetSyncGroup() + 1;
    return next <= kHighestSituation && Seat().CountLines(next) > 0;
  }
  static bool IsSoundEndLine(const std::string& line) {
    static const std::regex endSound("EndSound -?[0-9]+\n");
    return line == "Received END_SAMPLE.\n" || std::regex_match(line, endSound);
  }
  // The lines a talk of line `line` of situation `situation` must trace.
  std::vector<std::string> ExpectedTrace(int32_t situation, int32_t line) const {
    int32_t group = SyncGroupOf(situation, Seat().GetSpeechBase());
    std::vector<std::string> lines;
    if (group >= 16000 && group <= 16999 && Seat().GetAccessoryProp())
      lines.push_back("Loading sync " + std::to_string(group + 2000 + line) + "\n");
    lines.push_back("Loading sync " + std::to_string(group + line) + "\n");
    return lines;
  }
};

TEST_F(RoomCharWalk, EveryLineOfEveryCharacterPlaysWithItsMouthMoving) {
  Backend().SetAudioCapture(true);
  Frames(2);
  int32_t total = 0;
  std::vector<int32_t> perCharacter;
  for (int32_t character = 0; character <= 9; ++character) {
    SCOPED_TRACE("character " + std::to_string(character));
    ASSERT_EQ(Seat().GetCharacterNumber(), character);
    ASSERT_EQ(room->GetSyncGroup(), 0);
    ASSERT_EQ(room->GetSync(), 0);
    int32_t lines = 0;
    // "Play" plays line 0 of group 0; every "SU" then steps to the next
    // line, and past a group's last line to the next group. The steps that
    // land on a line are clicks; the silent stretches between the groups
    // with lines are stepped through by the same action without the mouse.
    int32_t press = RoomChar::kSyncPlay;
    while (room->GetSyncGroup() <= kHighestSituation) {
      if (press == RoomChar::kSyncUp && !NextStepPlays()) {
        room->SyncUp();
        EXPECT_FALSE(Seat().IsTalking());
        continue;
      }
      StartDebugCapture();
      Click(press);
      press = RoomChar::kSyncUp;
      int32_t situation = room->GetSyncGroup(), line = room->GetSync();
      if (line >= Seat().CountLines(situation)) {
        EXPECT_EQ(StopDebugCapture(), std::vector<std::string>{}) << situation;
        continue;
      }
      ASSERT_TRUE(Seat().IsTalking()) << situation << "/" << line;
      PlayedLine p = Listen();
      p.trace = StopDebugCapture();
      SCOPED_TRACE("situation " + std::to_string(situation) + " line " + std::to_string(line));
      EXPECT_TRUE(p.ended);
      EXPECT_GE(p.headCels.size(), 2u) << "the mouth moves";
      EXPECT_GE(p.sound, 1000) << "the line's sound";
      EXPECT_TRUE(p.heard) << "the sound is heard";
      // Besides its sync lines the talk traces at most the end of its sound.
      std::vector<std::string> syncLines = p.trace;
      std::erase_if(syncLines, IsSoundEndLine);
      EXPECT_EQ(syncLines, ExpectedTrace(situation, line));
      EXPECT_LE(p.trace.size(), syncLines.size() + 2);
      ++lines;
    }
    perCharacter.push_back(lines);
    total += lines;
    // On to the next character, back at group 0.
    if (character == 9) break;
    Click(RoomChar::kCharUp);
    for (int32_t i = 0; i < 3; ++i) Click(RoomChar::kSyncGroupDown100);
    Listen();
  }
  // Once the archives hold lines, every character has some.
  if (total > 0) {
    for (size_t c = 0; c < perCharacter.size(); ++c)
      EXPECT_GT(perCharacter[c], 0) << "character " << c << " has no line";
  }
}

}  // namespace
