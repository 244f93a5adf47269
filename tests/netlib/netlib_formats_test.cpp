// The network library's readers of outside text and bytes: the command
// line's network options, the peers' packets and the players' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/netlib/NetCommandLine.h"
#include "platform/netlib/NetPackets.h"

namespace {

using plat::NetChoice;
using plat::NetOptionResult;

// One row of the option table. Rows are filled by position, so the order of the fields matters.
// The defaults let an Invalid row give just its line and result.
struct OptionCase {
  const char* line;
  NetOptionResult result;
  NetChoice::Role role = NetChoice::Role::Host;
  const char* game = "";
  int32_t people = 2;
  const char* address = "";
  uint16_t port = 47624;
};

TEST(NetCommandLine, ReadsHostAndJoinOptions) {
  // A game's name may hold spaces: in "Gin Rummy 2:5000" the last word gives the people and, after
  // the colon, the port, and the words before it are the name. Without a colon the port is 47624.
  // The refused rows probe the edges: 1 and 9 people, port 0, and 70000, which does not fit in 16
  // bits.
  const OptionCase cases[] = {
      {"\\Vardek.exe -startNetGame", NetOptionResult::None, NetChoice::Role::Host, "", 2, "", 47624},
      {"-netHost Hearts 4", NetOptionResult::Chosen, NetChoice::Role::Host, "Hearts", 4, "", 47624},
      {"x -netHost Gin Rummy 2:5000 -relogin", NetOptionResult::Chosen, NetChoice::Role::Host,
       "Gin Rummy", 2, "", 5000},
      {"-netJoin 127.0.0.1", NetOptionResult::Chosen, NetChoice::Role::Join, "", 2, "127.0.0.1",
       47624},
      {"-netJoin example.org:6001", NetOptionResult::Chosen, NetChoice::Role::Join, "", 2,
       "example.org", 6001},
      {"-netHost Hearts", NetOptionResult::Invalid},
      {"-netHost 4", NetOptionResult::Invalid},
      {"-netHost Hearts 1", NetOptionResult::Invalid},
      {"-netHost Hearts 9", NetOptionResult::Invalid},
      {"-netHost Hearts 2:70000", NetOptionResult::Invalid},
      {"-netHost Hearts 2:0", NetOptionResult::Invalid},
      {"-netJoin", NetOptionResult::Invalid},
      {"-netJoin :5000", NetOptionResult::Invalid},
      {"-netJoin host:port", NetOptionResult::Invalid},
      {"-netJoin host:999999", NetOptionResult::Invalid},
  };
  for (const OptionCase& c : cases) {
    // Both are made anew for each row, so a value or message left by an earlier line cannot
    // satisfy this one.
    NetChoice choice;
    std::string error;
    EXPECT_EQ(plat::ParseNetOptions(c.line, choice, error), c.result) << c.line;
    // A refusal has to come with a message; its wording is left open here.
    if (c.result == NetOptionResult::Invalid) {
      EXPECT_FALSE(error.empty()) << c.line;
    }
    // For None and Invalid the contents of choice are not checked, so these rows promise nothing
    // about them.
    if (c.result != NetOptionResult::Chosen) continue;
    EXPECT_EQ(choice.role, c.role) << c.line;
    EXPECT_EQ(choice.game, c.game) << c.line;
    EXPECT_EQ(choice.people, c.people) << c.line;
    EXPECT_EQ(choice.address, c.address) << c.line;
    EXPECT_EQ(choice.port, c.port) << c.line;
  }
  // The network option keeps its own words up to the next option, while the options on either side
  // are dropped.
  EXPECT_EQ(plat::ExtractNetOptions("-relogin -netHost Gin Rummy 2:5000 -startNetGame"),
            "-netHost Gin Rummy 2:5000");
  EXPECT_EQ(plat::ExtractNetOptions("-relogin"), "");
}

TEST(NetPackets, EveryPacketReadsBackAsBuilt) {
  plat::NetPacket p;
  auto hello = plat::NetHelloPacket("RodxuQmyi8", "1.2.3.4", "Ann");
  // ASSERT rather than EXPECT: after a failed parse the field checks below would mean nothing.
  ASSERT_TRUE(plat::ParseNetPacket(hello.data(), hello.size(), p));
  EXPECT_EQ(p.type, plat::NetPacketType::Hello);
  EXPECT_EQ(p.gameId, "RodxuQmyi8");
  EXPECT_EQ(p.version, "1.2.3.4");
  EXPECT_EQ(p.name, "Ann");
  auto welcome = plat::NetWelcomePacket(2, "Gin Rummy", 3);
  ASSERT_TRUE(plat::ParseNetPacket(welcome.data(), welcome.size(), p));
  EXPECT_EQ(p.index, 2);
  // The same field that held the player's name for Hello holds the game's name here.
  EXPECT_EQ(p.name, "Gin Rummy");
  EXPECT_EQ(p.people, 3);
  // An empty name marks an empty seat: seat 1 must come back as not present, without moving Cy
  // from seat 2.
  const std::string names[3] = {"Ann", "", "Cy"};
  auto roster = plat::NetTablePacket(plat::NetPacketType::Roster, 2, 3, names);
  ASSERT_TRUE(plat::ParseNetPacket(roster.data(), roster.size(), p));
  EXPECT_EQ(p.seats, 3);
  EXPECT_TRUE(p.present[0]);
  EXPECT_FALSE(p.present[1]);
  EXPECT_EQ(p.names[2], "Cy");
  // The zero bytes, one of them last, show that the frame travels by its size and is not ended by
  // a zero.
  const uint8_t frame[] = {1, 0, 0, 0, 128, 0};
  auto relay = plat::NetRelayPacket(5, frame, sizeof frame);
  ASSERT_TRUE(plat::ParseNetPacket(relay.data(), relay.size(), p));
  EXPECT_EQ(p.index, 5);
  EXPECT_EQ(std::vector<uint8_t>(p.frame, p.frame + p.frameSize),
            std::vector<uint8_t>(frame, frame + sizeof frame));
}

TEST(NetPackets, MalformedPacketsAreRefused) {
  // The first byte is the packet's type, and a text is led by its length: in the row with 5, 'a'
  // the text claims five bytes and one follows. Most rows break one rule, named beside them.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {0},
      {99},
      {1, 'V', 'N', 'E', 'X', 1, 0, 0, 0},         // wrong magic
      {1, 'V', 'N', 'E', 'T', 1, 5, 'a'},           // text past the end
      {1, 'V', 'N', 'E', 'T', 1, 0, 0, 0, 0},       // a byte left over
      {2, 8, 0, 2},                                  // index 8
      {2, 1, 0, 1},                                  // one person
      {3, 0, 0},                                     // no seats
      {3, 3, 2, 1, 0, 1, 0},                         // index past the seats
      {3, 0, 9},                                     // nine seats
      {3, 0, 1, 2, 0},                               // present flag 2
      {4, 0, 2, 1, 0, 0, 0},                         // seat 0 taken, without a name
      {4, 0, 2, 1, 1, 'A', 0, 1, 'B'},               // a name on the empty seat 1
      {5, 0},                                        // no reason
      {5, 9},                                        // unknown reason
      {6, 1, 0, 0, 0, 16},                           // payload missing
      {6, 0, 0, 0, 0},                               // header cut
      {7, 8, 0, 0, 0, 0, 16},                        // sender 8
      {8, 8},                                        // gone 8
  };
  for (const auto& b : bad) {
    plat::NetPacket p;
    EXPECT_FALSE(plat::ParseNetPacket(b.data(), b.size(), p)) << "packet of " << b.size();
  }
  // The name comes last in the packet, so after the cut its 63 bytes end it and the length byte
  // stands 64 from the end.
  std::vector<uint8_t> tooLong = plat::NetHelloPacket("id", "v", std::string(64, 'a'));
  plat::NetPacket p;
  // The untouched packet must be accepted first, so that the refusal below can come only from the
  // changed byte.
  EXPECT_TRUE(plat::ParseNetPacket(tooLong.data(), tooLong.size(), p)) << "cut to 63 when built";
  tooLong[tooLong.size() - 64] = 64;  // claims 64 bytes
  EXPECT_FALSE(plat::ParseNetPacket(tooLong.data(), tooLong.size(), p));
}

TEST(NetPackets, NamesAreMadePrintableShortAndUnique) {
  // Bytes outside printable ASCII are dropped and the rest of the name kept, so an escape sequence
  // loses just its first byte. In these literals \x takes every hex digit after it, so a letter
  // from a to f must not follow one directly.
  const std::pair<std::string, std::string> clean[] = {
      {"Ann", "Ann"},
      {"  Ann  ", "Ann"},
      {"A\x01n\x7fn\xe9", "Ann"},
      {"", "Player"},
      {"\x1b[2J", "[2J"},
      {std::string(40, 'x'), std::string(31, 'x')},
      {"%s%n", "%s%n"},
  };
  for (const auto& [in, out] : clean) EXPECT_EQ(plat::CleanPlayerName(in), out) << in;
  const std::string taken[] = {"Ann", "Ann 2", std::string(31, 'z')};
  EXPECT_EQ(plat::UniquePlayerName("Bob", taken, 3), "Bob");
  // "Ann" and "Ann 2" are both taken, so the number goes on to 3.
  EXPECT_EQ(plat::UniquePlayerName("Ann", taken, 3), "Ann 3");
  // The suffix must fit within the 31 characters: 29 of the name and 2 for " 2".
  EXPECT_EQ(plat::UniquePlayerName(std::string(31, 'z'), taken, 3), std::string(29, 'z') + " 2");
}

}  // namespace
