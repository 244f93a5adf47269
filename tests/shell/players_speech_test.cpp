// The rules by which seated characters choose what to say.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "shell/RoomNumbers.h"
#include "shell/players/CharacterSpeech.h"

namespace {

// Checks how a seated character decides whether to speak, about what, with which partner and with
// which line, from the small rules up to DecideSpeech. Several tests seed two generators alike,
// give one to the code and repeat the expected draws on the other, so the order and number of
// draws are part of what is checked. Equal values of GetIndex show that no extra draw was spent.
// Where a share of outcomes matters, many rounds are counted against the expected number.
Random Seeded(uint32_t seed) {
  Random r;
  r.Seed(seed);
  return r;
}

TEST(SpeechTables, OffsetsGroupsAndLineIndexes) {
  struct Case {
    int32_t situation, offset;
  };
  // A result of -1 stands both for numbers outside 0 to 265 and for a gap inside that range such
  // as 188.
  for (const Case& c : {Case{0, 0}, Case{9, 115}, Case{37, 340}, Case{49, 0}, Case{99, 586},
                        Case{100, 400}, Case{188, -1}, Case{249, 733}, Case{250, 100734},
                        Case{265, 100789}, Case{-1, -1}, Case{266, -1}}) {
    EXPECT_EQ(SituationOffset(c.situation), c.offset) << c.situation;
  }
  EXPECT_EQ(SyncGroupOf(37, 10000), 10340);
  // The missing offset must stay -1 and not be added to the base, which would give 9999.
  EXPECT_EQ(SyncGroupOf(188, 10000), -1);
  // The index is group minus base plus line: 10340 - 10000 + 3 = 343. For situation 250 the group
  // is 110734, which gives 100736, and taking off 100000 leaves 736.
  EXPECT_EQ(LineIndexOf(10340, 10000, 3), 343);
  // High groups lose 100000 so that they land inside the flags.
  EXPECT_EQ(LineIndexOf(SyncGroupOf(250, 10000), 10000, 2), 736);
  // Anything that would leave the 2000 flags has no index.
  EXPECT_EQ(LineIndexOf(10000, 10000, 1999), 1999);
  EXPECT_EQ(LineIndexOf(10000, 10000, 2000), -1);
  EXPECT_EQ(LineIndexOf(10000, 10000, 2001), -1);
  EXPECT_EQ(LineIndexOf(10000, 10000, -1), -1);
  EXPECT_EQ(LineIndexOf(10000, 10000, 150000), -1);
}

TEST(SpeechChance, TableOfChatterAndImportance) {
  struct Case {
    int32_t chatter;
    double importance;
    double chance;
  };
  // At level 8 the chance equals the importance. Levels 0 and 16 push an importance of 0.5 to 0
  // and 1, an importance of 1.0 speaks even at level 0, and level 99 still gives no more than 1.0.
  for (const Case& c :
       {Case{16, 0.5, 1.0}, Case{0, 0.5, 0.0}, Case{8, 0.5, 0.5}, Case{0, 1.0, 1.0},
        Case{8, 0.75, 0.75}, Case{8, 0.25, 0.25}, Case{4, 0.0, 0.0}, Case{99, 0.5, 1.0}}) {
    EXPECT_DOUBLE_EQ(SpeakChance(c.chatter, c.importance), c.chance)
        << c.chatter << " " << c.importance;
  }
  EXPECT_TRUE(SpeaksOnDraw(0, 0.0));  // importance 0 still speaks once in 256
  EXPECT_FALSE(SpeaksOnDraw(1, 0.0));
  EXPECT_TRUE(SpeaksOnDraw(255, 1.0));
  // The limit is included: a chance of 0.5 speaks on 128 and is silent from 129 on.
  EXPECT_TRUE(SpeaksOnDraw(128, 0.5));
  EXPECT_FALSE(SpeaksOnDraw(129, 0.5));
}

TEST(SpeechChance, SeededDrawsFollowTheChance) {
  for (int32_t chatter : {0, 16}) {
    Random random = Seeded(77);
    int32_t spoke = 0;
    for (int32_t i = 0; i < 2560; ++i)
      spoke += SpeaksOnDraw(random.Next(256), SpeakChance(chatter, 0.5)) ? 1 : 0;
    if (chatter == 16) {
      EXPECT_EQ(spoke, 2560);
    } else {
      // A draw of 0 comes up about 2560 / 256 = 10 times, so 40 leaves ample room.
      EXPECT_LT(spoke, 40);  // only draws of 0
    }
  }
}

TEST(SpeechSituation, ChoiceBetweenSpecificAndGeneric) {
  Random random = Seeded(5);
  // With one situation missing, the other is taken whatever the chance says: 1.0 does not bring in
  // a generic one that is -1.
  EXPECT_EQ(ChooseSituation(12, -1, 1.0, random), 12);
  EXPECT_EQ(ChooseSituation(-1, 37, 0.0, random), 37);
  EXPECT_EQ(random.GetIndex(), Seeded(5).GetIndex());  // no draw with one situation
  int32_t generic = 0;
  for (int32_t i = 0; i < 1000; ++i) generic += ChooseSituation(12, 37, 1.0, random) == 37;
  EXPECT_EQ(generic, 1000);
  // 0.0 takes the generic one only on a draw of 0.
  Random again = Seeded(9);
  Random mirror = Seeded(9);
  for (int32_t i = 0; i < 1000; ++i) {
    // The choice costs one draw out of 256 when both situations are given; a second draw would put
    // the mirror out of step.
    bool zero = mirror.Next(256) == 0;
    EXPECT_EQ(ChooseSituation(12, 37, 0.0, again), zero ? 37 : 12);
  }
}

TEST(SpeechReplies, BasesPartnersAndHomes) {
  // Situations 20 and 28 share the replies of 0, and 24 those of 5. The bases 2, 7 and 18 have no
  // base of their own, so a reply does not call for another reply.
  for (int32_t s : {0, 20, 28}) EXPECT_EQ(ReplyBaseOf(s), 2);
  for (int32_t s : {5, 24}) EXPECT_EQ(ReplyBaseOf(s), 7);
  EXPECT_EQ(ReplyBaseOf(16), 18);
  for (int32_t s : {2, 3, 4, 7, 8, 9, 18, 19, 37}) EXPECT_EQ(ReplyBaseOf(s), -1) << s;
  EXPECT_EQ(HomeSituationOf(0), 4);
  EXPECT_EQ(HomeSituationOf(5), 9);
  EXPECT_EQ(HomeSituationOf(20), -1);
  EXPECT_EQ(ReplyPartnersOf(3).first, (std::array<int32_t, 2>{0, 7}));
  EXPECT_EQ(ReplyPartnersOf(2).second, (std::array<int32_t, 2>{4, 7}));
  EXPECT_EQ(ReplyPartnersOf(12).first[0], kNoPartner);
  EXPECT_TRUE(IsAtHome(HomeSceneryOf(0), kRoomSpaceLobby));
  EXPECT_TRUE(IsAtHome(HomeSceneryOf(1), kRoomCabinLobby));
  EXPECT_FALSE(IsAtHome(HomeSceneryOf(6), kRoomSpaceLobby));
  EXPECT_FALSE(IsAtHome(HomeSceneryOf(1), kRoomSpaceLobby));
  EXPECT_EQ(HomeSceneryOf(-1), 0);
}

TEST(SpeechReplies, PartnerChoiceDrawsUntilASeatedOne) {
  Random random = Seeded(3);
  // Character 3: first kind 0 and 7, second kind 5 and 8; only 8 is seated.
  auto only8 = [](int32_t c) { return c == 8; };
  // Just one of the four candidates is seated, so draws that hit the others have to be repeated
  // until 8 comes up.
  for (int32_t i = 0; i < 20; ++i) {
    ReplyChoice c = ChooseReplyPartner(3, 24, only8, random);
    EXPECT_EQ(c.partner, 8);
    EXPECT_EQ(c.situation, 8);  // second kind: reply base 7 + 1
  }
  auto only0 = [](int32_t c) { return c == 0; };
  // A first-kind partner uses the reply base itself: situation 0 has base 2, and nothing is added.
  EXPECT_EQ(ChooseReplyPartner(3, 0, only0, random).situation, 2);
  auto nobody = [](int32_t) { return false; };
  Random untouched = Seeded(3);
  // With nobody seated the search must not start, since drawing until a seated partner turns up
  // would not end. The equal indexes show that no draw was made.
  EXPECT_EQ(ChooseReplyPartner(3, 0, nobody, untouched).partner, kNoPartner);
  EXPECT_EQ(untouched.GetIndex(), Seeded(3).GetIndex());
}

TEST(SpeechLines, FirstFiveRule) {
  // A group of 7 at chatter level 10 is cut to 5 when the draw is 10-15.
  Random random = Seeded(21);
  Random mirror = Seeded(21);
  for (int32_t i = 0; i < 200; ++i) {
    bool cut = mirror.Next(16) >= 10;
    EXPECT_EQ(EligibleLineCount(7, 10, random), cut ? 5 : 7);
  }
  Random fixed = Seeded(1);
  // Neither this call nor the next one may draw: no draw below 16 reaches level 16, and a group of
  // five has nothing to cut.
  EXPECT_EQ(EligibleLineCount(7, 16, fixed), 7);
  EXPECT_EQ(EligibleLineCount(5, 0, fixed), 5);
  EXPECT_EQ(fixed.GetIndex(), Seeded(1).GetIndex());
  EXPECT_EQ(EligibleLineCount(9, 0, fixed), 5);  // level 0: every draw is at least 0
}

TEST(SpeechLines, UsedLinesAreAvoidedThenTheGroupResets) {
  UsedLines used;
  Random random = Seeded(11);
  StartDebugCapture();
  std::set<int32_t> seen;
  for (int32_t i = 0; i < 4; ++i) seen.insert(PickLine(used, 10020, 10000, 4, random));
  EXPECT_EQ(seen.size(), 4u);  // every line once before any repeat
  // Group 10020 on base 10000 starts at flag 20, so the four lines use flags 20 to 23.
  for (int32_t line = 0; line < 4; ++line) EXPECT_TRUE(used.IsUsed(20 + line));
  // The four flags are set now, so this call has to clear the group before it can choose.
  int32_t fifth = PickLine(used, 10020, 10000, 4, random);
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_GE(fifth, 0);
  EXPECT_LT(fifth, 4);
  int32_t resets = 0;
  for (const std::string& line : lines) {
    // How often a used line is drawn again depends on the seed, so the resets are counted but the
    // retries are not.
    resets += line == "No open lines. Resetting group.\n";
    EXPECT_TRUE(line == "No open lines. Resetting group.\n" ||
                line == "Picked a used line. Trying again.\n" ||
                line.rfind("DoLipSyncComplete() will play: syncGroup = 10020, sync = ", 0) == 0)
        << line;
  }
  EXPECT_EQ(resets, 1);
  // The line to play is logged last, after the retries and the reset, and names the line that is
  // returned.
  EXPECT_EQ(lines.back(), "DoLipSyncComplete() will play: syncGroup = 10020, sync = " +
                              std::to_string(fifth) + "\n");
  // After the reset only the line just played is marked.
  for (int32_t line = 0; line < 4; ++line) EXPECT_EQ(used.IsUsed(20 + line), line == fifth);
}

TEST(SpeechLines, FlagsBeyondTheEligibleCountAreUntouched) {
  UsedLines used;
  used.Mark(25, true);  // line 5 of the group
  Random random = Seeded(2);
  // Five lines are used up by the fifth pick, so picks 6 and 11 reset the group. Each reset may
  // clear flags 20 to 24 but not 25, which belongs to a line that cannot be picked here.
  for (int32_t i = 0; i < 12; ++i) PickLine(used, 10020, 10000, 5, random);
  EXPECT_TRUE(used.IsUsed(25));
}

TEST(SpeechLines, IndexesOutsideTheFlagsAreNeverWritten) {
  UsedLines used;
  Random random = Seeded(4);
  // A speech base that does not match the group puts every index outside.
  for (int32_t i = 0; i < 10; ++i) {
    // Without flags there is nothing to avoid or mark, but a line inside the group still has to
    // come back.
    int32_t r = PickLine(used, 50000, 0, 3, random);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 3);
  }
  // A group without lines gives 0 and not -1, so the result alone does not tell that a line
  // exists.
  EXPECT_EQ(PickLine(used, 10020, 10000, 0, random), 0);
  used.Mark(-1, true);
  used.Mark(2000, true);
  EXPECT_FALSE(used.IsUsed(-1));
  EXPECT_FALSE(used.IsUsed(2000));
}

// --- The whole decision ---------------------------------------------------

struct Table {
  // A situation listed here has seven lines; one that is not listed has none.
  std::set<int32_t> withLines;
  std::set<int32_t> seated;
  // Both callbacks hold a pointer to this table, so the view must not be used after the table is
  // gone.
  SpeechSeatView View() const {
    return SpeechSeatView{[this](int32_t s) { return withLines.count(s) ? 7 : 0; },
                          [this](int32_t c) { return seated.count(c) > 0; }};
  }
};

// A situation of -1 means none. The default importance of 1.0 takes chance silence out of the
// tests that look at later steps.
SpeechRequest Request(int32_t s1, int32_t s2, int32_t character, int32_t chatter,
                      double importance = 1.0) {
  SpeechRequest r;
  r.gameSpecificSituation = s1;
  r.genericSituation = s2;
  r.chanceGeneric = 0.5;
  r.importance = importance;
  r.character = character;
  r.chatterLevel = chatter;
  r.locationRoom = kRoomMainLobby;
  return r;
}

TEST(SpeechDecision, SilentWhenNotSpeakingOrWithoutLines) {
  Table table{{37}, {}};
  Random random = Seeded(8);
  // Chatter 0, importance 0.5: the 1-in-256 chance.
  int32_t silent = 0;
  for (int32_t i = 0; i < 256; ++i)
    silent += DecideSpeech(Request(-1, 37, 6, 0, 0.5), table.View(), random).outcome ==
              SpeechOutcome::Silent;
  // About 255 of the 256 rounds should be silent; 240 leaves room for a few draws of 0.
  EXPECT_GT(silent, 240);
  // Neither situation has lines, so the character stays silent even though it is sure to want to
  // speak.
  EXPECT_EQ(DecideSpeech(Request(12, 13, 6, 16), table.View(), random).outcome,
            SpeechOutcome::Silent);
}

TEST(SpeechDecision, FallsBackToTheOtherSituation) {
  Table table{{37}, {}};
  Random random = Seeded(8);
  // Situation 12 is drawn about half the time but has no lines, so 37 must come out either way.
  for (int32_t i = 0; i < 50; ++i) {
    SpeechDecision d = DecideSpeech(Request(12, 37, 6, 16), table.View(), random);
    EXPECT_EQ(d.outcome, SpeechOutcome::Talk);
    EXPECT_EQ(d.situation, 37);
    EXPECT_EQ(d.lineCount, 7);
  }
  Table reverse{{12}, {}};
  EXPECT_EQ(DecideSpeech(Request(12, 37, 6, 16), reverse.View(), random).situation, 12);
}

TEST(SpeechDecision, PartnerRepliesAboutOnceInFour) {
  // Character 6 (no home): first-kind partner 4, second-kind partner 0.
  Table table{{20}, {4}};
  Random random = Seeded(31);
  int32_t replies = 0;
  for (int32_t i = 0; i < 4000; ++i) {
    SpeechDecision d = DecideSpeech(Request(20, -1, 6, 16), table.View(), random);
    if (d.outcome == SpeechOutcome::Reply) {
      ++replies;
      EXPECT_EQ(d.partner, 4);
      // Situation 20 has reply base 2 and partner 4 is of the first kind. The table lists no lines
      // for situation 2, and the reply is still chosen.
      EXPECT_EQ(d.situation, 2);
    }
  }
  // One request in four is 1000 of 4000. The spread of such a count is about 27, so 120 is a wide
  // margin.
  EXPECT_NEAR(replies, 1000, 120);
}

TEST(SpeechDecision, HomeCharacterInTheSpaceLobbyTakesHomeLines) {
  // Nobody is seated, so a partner reply cannot take the place of a home line. Situation 4 is
  // listed because it is the home situation of 0.
  Table table{{0, 4}, {}};
  Random random = Seeded(41);
  SpeechRequest request = Request(0, -1, 0, 16);  // character 0 is at home in space
  request.locationRoom = kRoomSpaceLobby;
  int32_t home = 0;
  for (int32_t i = 0; i < 8000; ++i) {
    SpeechDecision d = DecideSpeech(request, table.View(), random);
    if (d.outcome == SpeechOutcome::Home) {
      ++home;
      EXPECT_EQ(d.situation, 4);
    }
  }
  // About one request in eight turns into a home line: 8000 / 8 = 1000.
  EXPECT_NEAR(home, 1000, 150);
  // Just the room changes here, so the missing home lines must come from the lobby.
  request.locationRoom = kRoomCabinLobby;
  for (int32_t i = 0; i < 500; ++i)
    EXPECT_NE(DecideSpeech(request, table.View(), random).outcome, SpeechOutcome::Home);
}

TEST(SpeechDecision, TraceLinesOfARequest) {
  StartDebugCapture();
  // The last argument marks a human's seat and adds the second line; the request itself is still
  // logged first.
  TraceSpeechRequest("Hearts", Request(12, 37, 6, 16, 0.5), 1234, true);
  std::vector<std::string> lines = StopDebugCapture();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "DoLipSyncComplete() called: game = Hearts, gameSpecificSituation = 12, "
            "genericSituation = 37, "
            "chanceGeneric = 0.500000, importance = 0.500000, caller = 1234\n");
  EXPECT_EQ(lines[1], "  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");
}

TEST(SpeechTables, BlinkSyncs) {
  EXPECT_EQ(BlinkSyncOf(2), 1297);
  EXPECT_EQ(BlinkSyncOf(13), 1296);
  // Index 13 still has a blink, while 14, -1 and 255 give 0 instead of reading past the table.
  EXPECT_EQ(BlinkSyncOf(14), 0);
  EXPECT_EQ(BlinkSyncOf(-1), 0);
  EXPECT_EQ(BlinkSyncOf(255), 0);
}

}  // namespace

namespace {

TEST(SpeechDecisionDraws, TheSituationDrawHappensEvenInSilence) {
  // Every situation has lines and nobody is seated, so silence can come just from the chance to
  // speak.
  SpeechSeatView view{[](int32_t) { return 7; }, [](int32_t) { return false; }};
  SpeechRequest request;
  request.gameSpecificSituation = 12;
  request.genericSituation = 37;
  request.importance = 0.0;  // speaks only on a draw of 0
  request.chatterLevel = 8;
  Random random;
  random.Seed(123);
  Random mirror;
  mirror.Seed(123);
  for (int32_t i = 0; i < 50; ++i) {
    // The draw for speaking comes first and the one for the situation second. Skipping the second
    // in silence would shift every later draw from the same generator.
    bool speaks = mirror.Next(256) == 0;
    mirror.Next(256);  // the situation draw
    SpeechDecision d = DecideSpeech(request, view, random);
    // Once the character speaks, further draws may follow that the mirror does not repeat, so the
    // comparison ends here.
    if (speaks) break;
    EXPECT_EQ(d.outcome, SpeechOutcome::Silent);
    EXPECT_EQ(random.GetIndex(), mirror.GetIndex());
  }
}

}  // namespace
