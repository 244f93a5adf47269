// The wire format: frames, the outgoing parameter list, reading received
// lists (whole, exact names, 127-character values, numbers), chat text
// and the game-state record's header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/GameStateRecord.h"
#include "network/WireFormat.h"

namespace {

// Feeds hand-built byte vectors to the framing, parameter list and chat functions and compares
// what comes back, so the expected bytes here pin the layout both ends must share. Payload turns
// text into a received payload; its second argument leaves off the closing NUL to make a damaged
// one. Lists are names and values separated by byte 1. The record test works on its own heap
// object and checks raw offsets as well as accessors.
std::vector<uint8_t> Payload(const std::string& text, bool nul = true) {
  std::vector<uint8_t> p(text.begin(), text.end());
  if (nul) p.push_back(0);
  return p;
}

TEST(WireFormat, FramesCarryTheLengthAndKind) {
  const uint8_t data[] = {'h', 'i', 0};
  // The length is four bytes, low byte first, and counts the payload only: 3 for 'h', 'i' and NUL,
  // without the kind byte that follows it.
  EXPECT_EQ(BuildFrame(128, data, 3), (std::vector<uint8_t>{3, 0, 0, 0, 128, 'h', 'i', 0}));
  EXPECT_EQ(BuildFrame(137, nullptr, 0), (std::vector<uint8_t>{0, 0, 0, 0, 137}));
}

TEST(WireFormat, ParameterListsAreBuiltPairByPair) {
  ParameterList list;
  EXPECT_EQ(list.Length(), 0u);
  EXPECT_EQ(list.Data(), nullptr);
  ASSERT_TRUE(list.AddInt("PLAYERNUM", 2));
  ASSERT_TRUE(list.AddInt("STATENUM", -14));
  // The literals are split because a hex escape takes every hex digit after it: "\x012" would be
  // the single byte 0x12. The NUL is added apart and counts towards Length(), giving 25 bytes.
  const std::string expected = std::string("PLAYERNUM\x01" "2\x01" "STATENUM\x01-14") + '\0';
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.Data()), list.Length()), expected);
  EXPECT_EQ(list.Capacity(), ParameterList::kGrowth);
  // A value longer than the buffer grows it in steps of 1000.
  ASSERT_TRUE(list.AddString("STRING", std::string(2500, 'x').c_str()));
  // The 25 bytes already there plus a separator, the name, another separator and 2500 characters
  // come to 2533, which rounds up to 3000.
  EXPECT_EQ(list.Capacity(), 3000u);
  list.Clear();
  EXPECT_EQ(list.Length(), 0u);
  EXPECT_EQ(list.Capacity(), 0u);
}

struct Lookup {
  const char* list;
  const char* name;
  bool found;
  const char* value;
  int32_t number;
};

TEST(WireFormat, ReceivedListsAreReadByExactName) {
  const Lookup cases[] = {
      {"PLAYERNUM\x01" "2\x01STATENUM\x01" "14", "PLAYERNUM", true, "2", 2},
      {"PLAYERNUM\x01" "2\x01STATENUM\x01" "14", "STATENUM", true, "14", 14},
      // Names match exactly: a prefix or a tail of a name is not a name.
      {"PLAYERNUM\x01" "2\x01STATENUM\x01" "14", "PLAYER", false, "", 0},
      {"PLAYERNUM\x01" "2\x01STATENUM\x01" "14", "NUM", false, "", 0},
      {"SOUND\x01" "205", "SOUND", true, "205", 205},
      {"SOUND\x01-7", "SOUND", true, "-7", -7},
      {"SOUND\x01" "12abc", "SOUND", true, "12abc", 12},
      {"SOUND\x01" "abc", "SOUND", true, "abc", 0},
      {"SOUND\x01" "99999999999", "SOUND", true, "99999999999", INT32_MAX},
      {"SOUND", "SOUND", true, "", 0},
      {"", "SOUND", false, "", 0},
      {"\x01\x01\x01", "SOUND", false, "", 0},
  };
  for (const Lookup& c : cases) {
    char out[kParameterValueSize];
    bool found = false;
    // With a buffer the value comes back as text and the result is 0; with a null buffer, as
    // below, the result is the value read as a number. Both forms must set found, because a
    // missing name and a value of "abc" both give 0.
    EXPECT_EQ(FindParameter(Payload(c.list), c.name, out, found), 0) << c.list;
    EXPECT_EQ(found, c.found) << c.list << " / " << c.name;
    EXPECT_STREQ(out, c.value) << c.list << " / " << c.name;
    EXPECT_EQ(FindParameter(Payload(c.list), c.name, nullptr, found), c.number) << c.list;
  }
}

TEST(WireFormat, ValuesAreCutTo127AndAListWithoutItsNulIsDamaged) {
  char out[kParameterValueSize];
  bool found = false;
  FindParameter(Payload("STRING\x01" + std::string(200, 'v')), "STRING", out, found);
  EXPECT_EQ(std::string(out), std::string(127, 'v'));
  EXPECT_FALSE(IsWholeParameterList(Payload("PLAYERNUM\x01" "2", false)));
  EXPECT_FALSE(IsWholeParameterList({}));
  EXPECT_EQ(FindParameter(Payload("PLAYERNUM\x01" "2", false), "PLAYERNUM", out, found), 0);
  // The earlier lookup succeeded with the same variable, so a failed one has to reset it.
  EXPECT_FALSE(found);
  // The list ends at its first NUL: what follows is not read.
  std::vector<uint8_t> two = Payload("A\x01" "1");
  // Appends a well-formed pair behind the first NUL, so only a reader that runs on past that NUL
  // could find B.
  for (char c : std::string("B\x01" "2")) two.push_back(static_cast<uint8_t>(c));
  two.push_back(0);
  FindParameter(two, "B", out, found);
  EXPECT_FALSE(found);
  // A lone NUL is a whole list with no pairs, unlike a payload of no bytes.
  EXPECT_TRUE(IsWholeParameterList(Payload("")));
}

TEST(WireFormat, ChatTextIsCheckedCleanedAndCut) {
  std::string text;
  EXPECT_TRUE(CleanChatText(Payload("hello there"), text));
  EXPECT_EQ(text, "hello there");
  EXPECT_TRUE(CleanChatText(Payload("a\x1b[31mb\x07\tc\x7f"), text));
  // ESC, BEL, tab and DEL are dropped one by one; "[31m" stays because its characters are
  // printable.
  EXPECT_EQ(text, "a[31mbc");
  // 230 characters and the NUL fill exactly 231 bytes, the longest text accepted; one more is
  // refused, not cut.
  EXPECT_TRUE(CleanChatText(Payload(std::string(230, 'x')), text));
  EXPECT_EQ(text.size(), 230u);
  EXPECT_FALSE(CleanChatText(Payload(std::string(231, 'x')), text)) << "no NUL within 231 bytes";
  EXPECT_FALSE(CleanChatText(Payload(std::string(2000, 'x')), text));
  EXPECT_FALSE(CleanChatText(Payload("no end", false), text));
  EXPECT_FALSE(CleanChatText({}, text));
  EXPECT_TRUE(CleanChatText(Payload("%s%n%x"), text));
  // Percent signs pass through unchanged, so cleaned text must be printed as data and not used as
  // a format string.
  EXPECT_EQ(text, "%s%n%x");
}

TEST(GameStateRecordTest, IsZeroFilledAndKeepsItsHeaderFields) {
  // The caller owns the record and deletes it. 76 bytes are a 12-byte header and 64 of game data.
  GameStateRecord* r = GameStateRecord::Make(76);
  ASSERT_NE(r, nullptr);
  for (size_t i = 0; i < r->Size(); ++i) ASSERT_EQ(r->Bytes()[i], 0) << i;
  r->SetStateNumber(-3);
  r->SetPlayer(7);
  EXPECT_EQ(r->StateNumber(), -3);
  EXPECT_EQ(r->Player(), 7);
  // -3 is 0xFFFFFFFD, stored low byte first in bytes 0 to 3; the player is byte 4.
  EXPECT_EQ(std::vector<uint8_t>(r->Bytes(), r->Bytes() + 5),
            (std::vector<uint8_t>{0xFD, 0xFF, 0xFF, 0xFF, 7}));
  std::vector<uint8_t> other(76, 0xAB);
  r->CopyFrom(other.data(), other.size());
  EXPECT_EQ(std::vector<uint8_t>(r->Bytes() + 8, r->Bytes() + 12), std::vector<uint8_t>(4, 0))
      << "the link field never holds anything";
  EXPECT_EQ(r->GameDataSize(), 64u);
  delete r;
  // One byte short of the header.
  EXPECT_EQ(GameStateRecord::Make(11), nullptr);
  EXPECT_EQ(GameStateRecord::Make(GameStateRecord::kMaxSize + 1), nullptr);
}

}  // namespace
