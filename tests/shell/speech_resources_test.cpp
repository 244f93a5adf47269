// The characters' voices as the resource builder made them: every
// situation the shell and the games share has lines for every character,
// every line's sound exists and plays, every lip-sync track stays on the
// mouth cels (the gesturing character's on the head pose of its mouth
// letter), the parrot's beak follows its captain's lines, the mouth letter
// tables load, and a line said by a seated character moves its mouth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/ByteReader.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/VSound.h"
#include "engine/VSounder.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "shell/BoardRoom.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterHabits.h"
#include "shell/players/CharacterScript.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/MouthLetterTables.h"
#include "tests/engine/kiv_test_sprites.h"
#include "tests/shell/ShellWorld.h"
#include "tools/resgen/CharacterCast.h"

namespace {

using resgen::kCast;

// The situations the shell itself says (idle chatter, the replies, the
// triggers and the home lines) and those every game shares (greeting,
// first play, good and bad plays, bold tries, leads, someone out of cards,
// win, loss and tie).
const std::vector<int32_t> kShellSituations{0, 2, 3, 4, 5, 7, 8, 9, 16, 18, 19, 20, 24, 28, 37};
const std::vector<int32_t> kSharedSituations{1, 10, 11, 12, 13, 17, 29, 36, 38, 43, 47, 225, 226};

constexpr int32_t kLineSoundBase = 10000;
constexpr int32_t kSoundsPerCharacter = 2000;
constexpr int32_t kBeakSyncOffset = 2000;

struct Pair {
  uint16_t cel = 0, ticks = 0;
};
struct Entry {
  uint16_t sound = 0, restCel = 0;
  std::vector<Pair> pairs;
};

// A SYNC resource's entries; empty when it is missing or damaged.
std::vector<Entry> ReadSync(ResourceManager& manager, int32_t number) {
  std::vector<Entry> entries;
  Resource* r = manager.Get(3, number);
  if (!r) return entries;
  if (r->GetData() && r->GetSize() > 0) {
    ByteReader in(static_cast<const uint8_t*>(r->GetData()), static_cast<size_t>(r->GetSize()));
    uint16_t count = 0;
    in.ReadU16(count);
    for (uint16_t i = 0; i < count && !in.Failed(); ++i) {
      Entry e;
      uint16_t pairs = 0;
      in.ReadU16(e.sound);
      in.ReadU16(e.restCel);
      in.ReadU16(pairs);
      for (uint16_t k = 0; k < pairs && !in.Failed(); ++k) {
        Pair p;
        in.ReadU16(p.cel);
        in.ReadU16(p.ticks);
        e.pairs.push_back(p);
      }
      if (!in.Failed()) entries.push_back(e);
    }
  }
  manager.Release(r);
  return entries;
}

int32_t TotalTicks(const Entry& e) {
  int32_t total = 0;
  for (const Pair& p : e.pairs) total += p.ticks;
  return total;
}

// The character archive the resource builder made, linked into the test's
// disc folder (it is large; the main archive is copied as usual).
void LinkCharacterArchive(const TestFolders& folders) {
  shelltest::PlaceBuiltArchive(folders, "chars.prf");
}

class SpeechResources : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    LinkCharacterArchive(folders);
    ShellWorld::SetUp();
  }
  ResourceManager& Manager() { return *app->resourceManager; }
  int32_t CountLines(int32_t situation, int32_t speechBase) {
    kivRailCycle probe(nullptr);
    return probe.GetSyncCount(SyncGroupOf(situation, speechBase));
  }
  // Every (character, situation, group) with lines.
  template <typename F>
  void ForEachGroup(F f) {
    std::vector<int32_t> all = kShellSituations;
    all.insert(all.end(), kSharedSituations.begin(), kSharedSituations.end());
    for (const auto& member : kCast)
      for (int32_t s : all) {
        int32_t group = SyncGroupOf(s, member.speechBase);
        std::vector<Entry> entries = ReadSync(Manager(), group);
        if (!entries.empty()) f(member, s, group, entries);
      }
  }
};

TEST_F(SpeechResources, EverySituationHasLinesForEveryCharacter) {
  for (const auto& member : kCast) {
    for (const auto* list : {&kShellSituations, &kSharedSituations}) {
      for (int32_t s : *list) {
        // The home lines only come from characters that have a home lobby.
        bool home = s == HomeSituationOf(0) || s == HomeSituationOf(5);
        if (home && HomeSceneryOf(member.number) == 0) continue;
        EXPECT_GE(CountLines(s, member.speechBase), 1) << member.name << " situation " << s;
      }
    }
  }
}

TEST_F(SpeechResources, LinesStayInsideTheirSituationsFlags) {
  // No two lines of a character share a used-line flag.
  for (const auto& member : kCast) {
    std::set<int32_t> used;
    ForEachGroup([&](const auto& m, int32_t s, int32_t group, const std::vector<Entry>& entries) {
      if (m.number != member.number) return;
      for (size_t i = 0; i < entries.size(); ++i) {
        int32_t index = LineIndexOf(group, m.speechBase, static_cast<int32_t>(i));
        EXPECT_GE(index, 0) << m.name << " situation " << s;
        EXPECT_TRUE(used.insert(index).second) << m.name << " situation " << s << " line " << i;
      }
    });
  }
}

TEST_F(SpeechResources, EveryLineSoundExistsAndPlays) {
  int32_t lines = 0;
  ForEachGroup([&](const auto& m, int32_t s, int32_t group, const std::vector<Entry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      int32_t expected = kLineSoundBase + kSoundsPerCharacter * m.number +
                         LineIndexOf(group, m.speechBase, static_cast<int32_t>(i));
      ASSERT_EQ(e.sound, expected) << m.name << " situation " << s << " line " << i;
      auto* sound = dynamic_cast<VSound*>(Manager().Get(1, e.sound));
      ASSERT_NE(sound, nullptr);
      EXPECT_NE(sound->GetData(), nullptr) << "sound " << e.sound;
      EXPECT_EQ(sound->GetRate(), 22050);
      EXPECT_EQ(sound->GetChannels(), 1);
      // The track lasts as long as the sound, to the tick.
      int32_t soundTicks = static_cast<int32_t>(int64_t{sound->GetFrames()} * 60 / 22050);
      EXPECT_LE(std::abs(TotalTicks(e) - soundTicks), 1) << "sound " << e.sound;
      Manager().Release(sound);
      int32_t playId = 0;
      int32_t ticks = app->sounder->PlaySound(e.sound, nullptr, 0, playId, -1, -1, 1);
      EXPECT_GT(ticks, 0) << "sound " << e.sound;
      app->sounder->StopSound(playId, 1);
      ++lines;
    }
    Manager().Purge(0);
  });
  EXPECT_GT(lines, 500);
}

TEST_F(SpeechResources, ALineIsHeard) {
  Backend().SetAudioCapture(true);
  int32_t playId = 0;
  // Odile's first idle line.
  int32_t ticks = app->sounder->PlaySound(kLineSoundBase + kSoundsPerCharacter * 1 + 340, nullptr,
                                          0, playId, -1, -1, 1);
  ASSERT_GT(ticks, 30);
  Backend().AdvanceClock(500);
  int32_t loudest = 0;
  for (int16_t s : Backend().Audio()) loudest = std::max(loudest, std::abs(int32_t{s}));
  EXPECT_GT(loudest, 2000);
}

TEST_F(SpeechResources, TracksStayOnTheMouthCelsOrTheLettersPose) {
  std::string first, second;
  Resource* r = Manager().Get(kMouthLetterResourceType, kMouthLetterResource);
  ASSERT_TRUE(ParseMouthLetterTables(static_cast<const uint8_t*>(r->GetData()),
                                     static_cast<size_t>(r->GetSize()), first, second));
  Manager().Release(r);
  ForEachGroup([&](const auto& m, int32_t s, int32_t group, const std::vector<Entry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
      int32_t base = 0;
      if (m.gestures) {
        switch (MouthLetter(group, static_cast<int32_t>(i), first, second)) {
          case 'a': base = resgen::kGesturePoseCels[3]; break;
          case 'e': base = resgen::kGesturePoseCels[1]; break;
          case 'm': base = resgen::kGesturePoseCels[2]; break;
          default: break;
        }
      }
      const Entry& e = entries[i];
      EXPECT_EQ(e.restCel, base) << m.name << " situation " << s << " line " << i;
      ASSERT_FALSE(e.pairs.empty());
      for (const Pair& p : e.pairs) {
        EXPECT_GE(p.cel, base) << m.name << " situation " << s << " line " << i;
        EXPECT_LT(p.cel, base + resgen::kMouthCels) << m.name << " situation " << s;
        EXPECT_GT(p.ticks, 0);
      }
    }
  });
}

TEST_F(SpeechResources, TheParrotTalksAlongWithTheSameTiming) {
  int32_t groups = 0;
  ForEachGroup([&](const auto& m, int32_t s, int32_t group, const std::vector<Entry>& entries) {
    // Only groups 16000-16999 make the accessory speak (the numbers 2000
    // above other groups are other characters' lines).
    if (group < CharacterScript::kAccessorySpeechFirst ||
        group > CharacterScript::kAccessorySpeechLast)
      return;
    std::vector<Entry> beak = ReadSync(Manager(), group + kBeakSyncOffset);
    ++groups;
    EXPECT_TRUE(m.talkingAccessory);
    ASSERT_EQ(beak.size(), entries.size()) << "situation " << s;
    bool opens = false;
    for (size_t i = 0; i < beak.size(); ++i) {
      EXPECT_EQ(beak[i].sound, 65535);
      ASSERT_EQ(beak[i].pairs.size(), entries[i].pairs.size());
      for (size_t k = 0; k < beak[i].pairs.size(); ++k) {
        EXPECT_EQ(beak[i].pairs[k].ticks, entries[i].pairs[k].ticks);
        EXPECT_LT(beak[i].pairs[k].cel, resgen::kMouthCels);
        opens = opens || beak[i].pairs[k].cel != resgen::kMouthRest;
      }
    }
    EXPECT_TRUE(opens) << "situation " << s;
  });
  EXPECT_GT(groups, 20);
}

TEST_F(SpeechResources, LetterTablesLoadWithTheLettersOfKnownLines) {
  ASSERT_TRUE(LoadMouthLetterTables(&Manager()));
  std::string first, second;
  Resource* r = Manager().Get(kMouthLetterResourceType, kMouthLetterResource);
  ASSERT_TRUE(ParseMouthLetterTables(static_cast<const uint8_t*>(r->GetData()),
                                     static_cast<size_t>(r->GetSize()), first, second));
  Manager().Release(r);
  EXPECT_EQ(first.size(), 1040u);
  EXPECT_EQ(second.size(), 383u);
  struct Known {
    int32_t situation, line;
    char letter;
    const char* says;
  };
  for (const Known& k : {Known{0, 0, 'a', "Behold! A masterpiece!"},
                         Known{0, 3, 'm', "Hmm, yes. I am rather brilliant today."},
                         Known{1, 1, 'e', "You have the soul of an artist, did you know?"},
                         Known{37, 0, 'm', "Ah, the light in here... it is almost perfect."},
                         Known{37, 2, 'g', "Do you think I should paint you? You have ..."},
                         Known{226, 0, 'a', "My finest work, destroyed!"}}) {
    EXPECT_EQ(MouthLetter(SyncGroupOf(k.situation, 10000), k.line, first, second), k.letter)
        << k.says;
  }
}

TEST(MouthLetterTables, DamagedBytesGiveNoTables) {
  const uint8_t good[] = {2, 0, 'a', 'x', 1, 0, 'm'};
  std::string first, second;
  ASSERT_TRUE(ParseMouthLetterTables(good, sizeof good, first, second));
  EXPECT_EQ(first, "a ");  // anything but a, e, m and g is a blank
  EXPECT_EQ(second, "m");
  for (size_t cut : {0u, 1u, 3u, 5u, 6u}) {
    EXPECT_FALSE(ParseMouthLetterTables(good, cut, first, second)) << cut;
    EXPECT_TRUE(first.empty() && second.empty());
  }
  EXPECT_FALSE(ParseMouthLetterTables(nullptr, 7, first, second));
  EXPECT_FALSE(LoadMouthLetterTables(nullptr));
}

// --- A seated character says a line ---------------------------------------------

kivRoom* MakePlainRoom(int32_t, int32_t) { return new BoardRoom(); }

std::string Le32(int32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}

// A definition with these views in every layout and this speech base.
std::string Definition(const std::string& name, int32_t body, int32_t head, int32_t base) {
  std::string b(kPlyrFixedSize, '\0');
  for (size_t layout = 0; layout < 3; ++layout) b.replace(16 * layout, 8, Le32(body) + Le32(head));
  b.replace(48, 4, Le32(base));
  b[340] = static_cast<char>(name.size());
  return b + name;
}

class SeatedSpeech : public SpeechResources {
 protected:
  static constexpr int32_t kBodyView = 990;
  static constexpr int32_t kHeadView = 991;
  void SetUp() override {
    SpeechResources::SetUp();
    SetRoomMaker(kRoomHearts, &MakePlainRoom);
    // A head of 71 cels covers every pose of the gesturing character.
    folders.WriteDataFile("resource/991.TEX",
                          kivtest::MakeStrip(8, 8, std::vector<uint8_t>(71, 3)));
    folders.WriteDataFile("resource/990.TEX", kivtest::MakeStrip(8, 8, {2}));
    Enter(kRoomHearts);
  }
  void TearDown() override {
    delete seat;
    ShellWorld::TearDown();
    SetRoomMaker(kRoomHearts, nullptr);
  }
  void SeatCharacter(int32_t number, int32_t body) {
    const auto& member = kCast[static_cast<size_t>(number)];
    folders.WriteDataFile("resource/" + std::to_string(number + 1) + ".PLY",
                          Definition(std::string(member.name), body, kHeadView, member.speechBase));
    seat = new BoardCharacter(200, 100, 1, number, 0, false, nullptr);
    seat->Show();
    Frames(2);
  }
  // The head's cels over the frames until the talk is over.
  std::vector<int32_t> SayAndWatch(int32_t situation, int32_t line) {
    std::vector<int32_t> cels;
    seat->PlayLine(situation, line, nullptr);
    for (int32_t i = 0; i < 2000 && (i < 3 || seat->IsTalking()); ++i) {
      Frame();
      cels.push_back(seat->GetHeadProp()->GetCel());
    }
    return cels;
  }
  BoardCharacter* seat = nullptr;
};

TEST_F(SeatedSpeech, ALineMovesTheMouthAndEndsAtRest) {
  SeatCharacter(1, kBodyView);  // Odile
  std::vector<int32_t> cels = SayAndWatch(37, 0);
  EXPECT_FALSE(seat->IsTalking());
  std::set<int32_t> shown(cels.begin(), cels.end());
  EXPECT_GE(shown.size(), 4u);
  for (int32_t cel : shown) EXPECT_LT(cel, resgen::kMouthCels);
  EXPECT_EQ(cels.back(), resgen::kMouthRest);
  // The line of about a second and a half lasts about that long.
  EXPECT_GT(cels.size(), 60u);
}

TEST_F(SeatedSpeech, TheGesturingCharacterSpeaksOnItsLettersPose) {
  SeatCharacter(5, kGestureFigureA);  // Lucien
  // "Behold! A masterpiece!": letter a, head pose 63.
  std::vector<int32_t> cels = SayAndWatch(0, 0);
  std::set<int32_t> shown(cels.begin(), cels.end());
  int32_t onPose = 0;
  for (int32_t cel : shown) onPose += cel > resgen::kGesturePoseCels[3] ? 1 : 0;
  EXPECT_GE(onPose, 3);
  for (int32_t cel : shown)
    EXPECT_TRUE(cel == 0 || (cel >= resgen::kGesturePoseCels[3] &&
                             cel < resgen::kGesturePoseCels[3] + resgen::kMouthCels))
        << cel;
}

}  // namespace
