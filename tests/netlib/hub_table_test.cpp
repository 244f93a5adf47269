// Seating players through the network library on the in-process hub: the
// host's table (indices, names, the start), refusals, the game filter and
// players who go.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/netlib/NetPackets.h"
#include "tests/netlib/NetTestEnv.h"

namespace {

using nettest::HubTable;
using nettest::StartLibrary;

// The third hello fills the table and starts the game, after which all three libraries must give
// the same answers. The second Ann gets a number, and the control characters in the last name are
// dropped, leaving Bob.
TEST_F(HubTable, SeatsThreePlayersWithUniquePrintableNames) {
  Seat({"Ann", "Ann", "B\x07ob\x1b"});
  for (auto& lib : libs) {
    EXPECT_EQ(lib->CheckGameConnectStatus(), 1);
    uint8_t scratch[256];
    EXPECT_EQ(lib->GetNumberOfPlayers(scratch), 3);
    EXPECT_EQ(NameAt(*lib, 0), "Ann");
    EXPECT_EQ(NameAt(*lib, 1), "Ann 2");
    EXPECT_EQ(NameAt(*lib, 2), "Bob");
    EXPECT_EQ(NameAt(*lib, 3), "");
    char game[plat::kNetOptionBytes];
    EXPECT_EQ(lib->GetGameOption("game", game), 1);
    EXPECT_STREQ(game, "Hearts");
    EXPECT_EQ(lib->WasGameRunning(), 0);
    EXPECT_EQ(lib->GetNewPlayersIndex(), -1);
  }
  // Numbers follow the order of seating, with the host at 0.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(libs[static_cast<size_t>(i)]->GetMyPlayerNumber(), i);
}

// With three places and two players the status stays 0 on both sides and sending returns 0. Cy's
// hello fills the last place and turns the status to 1 for everyone.
TEST_F(HubTable, TheGameWaitsUntilTheTableIsFull) {
  Add("Ann");
  Add("Bob");
  ASSERT_TRUE(StartLibrary(*libs[0], "-netHost Gin Rummy 3:5000"));
  ASSERT_TRUE(StartLibrary(*libs[1], "-netJoin hub:5000"));
  Settle();
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), 0);
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), 0);
  EXPECT_EQ(NameAt(*libs[1], 0), "Ann") << "the roster reaches a joiner before the start";
  // Nothing can be sent before the start.
  const std::vector<uint8_t> frame = nettest::Frame(128, {'h', 0});
  EXPECT_EQ(libs[1]->SendTCPMessage(frame.data(), static_cast<uint32_t>(frame.size())), 0);
  Add("Cy");
  ASSERT_TRUE(StartLibrary(*libs[2], "-netJoin hub:5000"));
  Settle();
  char game[plat::kNetOptionBytes];
  // Cy never named the game, so this text came from the host. It also shows that a game's name on
  // the command line may contain a space.
  libs[2]->GetGameOption("game", game);
  EXPECT_STREQ(game, "Gin Rummy");
  for (auto& lib : libs) EXPECT_EQ(lib->CheckGameConnectStatus(), 1);
}

// Each Settle lets the host seat one joiner before the next arrives, which fixes the order of the
// seats. Bob held seat 1; after he quits, Cy gets that seat and Dee gets 2, which fills the table
// of three.
TEST_F(HubTable, AJoinerWhoGoesBeforeTheStartFreesHisSeat) {
  Add("Ann");
  Add("Bob");
  Add("Cy");
  Add("Dee");
  ASSERT_TRUE(StartLibrary(*libs[0], "-netHost Hearts 3:5000"));
  ASSERT_TRUE(StartLibrary(*libs[1], "-netJoin hub:5000"));
  Settle();
  // The slot stays in libs as null, which Settle skips, so the later indices still fit.
  libs[1].reset();  // Bob quits while waiting
  ASSERT_TRUE(StartLibrary(*libs[2], "-netJoin hub:5000"));
  Settle();
  ASSERT_TRUE(StartLibrary(*libs[3], "-netJoin hub:5000"));
  Settle();
  EXPECT_EQ(libs[2]->GetMyPlayerNumber(), 1);
  EXPECT_EQ(libs[3]->GetMyPlayerNumber(), 2);
  EXPECT_EQ(NameAt(*libs[0], 1), "Cy");
  EXPECT_EQ(NameAt(*libs[0], 2), "Dee");
  EXPECT_EQ(libs[3]->CheckGameConnectStatus(), 1);
}

// A reason for the host to turn a joiner away, with the exact text he must then read from
// GetLastError. As in other parameterised tests here, what ends up in the test's name.
struct Refusal {
  const char* what;
  const char* version;  // the joiner's program version
  bool afterStart;
  const char* error;
};

class HubRefusal : public HubTable, public ::testing::WithParamInterface<Refusal> {};

// The number of people decides whether the game is running: two places are filled by Ann and Bob,
// three leave one open. Cy's own start succeeds in both cases, because the refusal only arrives
// once the host has read his hello.
TEST_P(HubRefusal, TheJoinerIsToldWhyAndTheTableStaysAsItWas) {
  const Refusal& c = GetParam();
  Seat({"Ann", "Bob"}, c.afterStart ? 2 : 3);
  const size_t late = Add("Cy");
  // Set before the library starts, since the version travels in the hello.
  envs[late]->version = c.version;
  ASSERT_TRUE(StartLibrary(*libs[late], "-netJoin hub:5000"));
  Settle();
  EXPECT_EQ(libs[late]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[late]->GetLastError(), c.error);
  uint8_t scratch[256];
  EXPECT_EQ(libs[0]->GetNumberOfPlayers(scratch), 2);
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), c.afterStart ? 1 : 0);
}

// The second case keeps the version the others have, so the running game is the only ground for
// refusing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubRefusal,
    ::testing::Values(
        Refusal{"version", "2.0.0.0", false, "The host runs another version of the program."},
        Refusal{"started", "1.0.0.0", true, "The network game has already started."}),
    [](const auto& info) { return std::string(info.param.what); });

// Gives 1 for a game the program can play and 0 for any other.
int32_t AcceptOnlySpades(const char* game) { return std::strcmp(game, "Spades") == 0; }

// Three places keep the game waiting when the filter is given. The name Hearts is already known by
// then, so the filter is applied at once: the joiner's status is -1 before any Settle, and the
// host frees the seat after the next one.
TEST_F(HubTable, AGameTheFilterRefusesEndsTheConnection) {
  Seat({"Ann", "Bob"}, 3);
  // The joiner's program cannot play Hearts.
  libs[1]->TellMeGameAttempted(1, AcceptOnlySpades, 0, 0);
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[1]->GetLastError(), "Hearts cannot be played over the network with this program.");
  Settle();
  uint8_t scratch[256];
  EXPECT_EQ(libs[0]->GetNumberOfPlayers(scratch), 1) << "the refusing joiner's seat is free";
  // Nor can the host's.
  libs[0]->TellMeGameAttempted(1, AcceptOnlySpades, 0, 0);
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), -1);
}

// Nothing listens on port 6000. The joiner learns this only when the hub's time-out has passed;
// until then the status is 0, as for any connection being made.
TEST_F(HubTable, NoAnswerAtThePortIsALostConnectionWithItsReason) {
  Add("Bob");
  ASSERT_TRUE(StartLibrary(*libs[0], "-netJoin hub:6000"));
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), 0) << "connecting";
  Advance(plat::NetHub::kTimeoutMs);
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[0]->GetLastError(), "No network game answered at hub:6000.");
}

// Without a -net option TNWValidate asks the environment's dialog. A null answer is a cancel,
// which returns -1 and reports nothing, while a bad option or a taken port returns -1 with an
// error text. A failed validation leaves the library usable: Bob fails twice and then joins.
TEST_F(HubTable, ValidationAsksTheDialogWithoutOptionsAndCancelMeansNoNetwork) {
  Add("Ann");
  Add("Bob");
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  EXPECT_EQ(libs[0]->TNWValidate("RodxuQmyi8", token, &a, &b, "/p/", "\\Vardek.exe -startNetGame"),
            -1);
  EXPECT_EQ(envs[0]->dialogs, 1);
  EXPECT_TRUE(envs[0]->errors.empty()) << "a cancel is no error";
  // The player hosts through the dialog; an invalid option is an error.
  envs[0]->answer = std::make_unique<plat::NetChoice>();
  envs[0]->answer->game = "Spades";
  envs[0]->answer->people = 2;
  envs[0]->answer->port = 5001;
  EXPECT_TRUE(StartLibrary(*libs[0], "\\Vardek.exe -startNetGame"));
  EXPECT_EQ(libs[1]->TNWValidate("RodxuQmyi8", token, &a, &b, "/p/", "-netHost Spades 9"), -1);
  ASSERT_EQ(envs[1]->errors.size(), 1u);
  EXPECT_EQ(envs[1]->errors[0], "-netHost: the number of people must be 2 to 8.");
  // Ann's library already listens on 5001, and validation itself finds that out, before
  // InitializeDLL is called.
  EXPECT_EQ(libs[1]->TNWValidate("RodxuQmyi8", token, &a, &b, "/p/", "-netHost Hearts 2:5001"), -1)
      << "the port is taken";
  EXPECT_EQ(envs[1]->errors.back(),
            "Could not host a network game on port 5001: the port is in use or cannot be opened.");
  EXPECT_TRUE(StartLibrary(*libs[1], "-netJoin hub:5001"));
  Settle();
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), 1);
  EXPECT_EQ(NameAt(*libs[1], 0), "Ann");
}

// InitializeDLL accepts only the token that TNWValidate filled in; one flipped bit is enough to
// make it return 0 instead of 1.
TEST_F(HubTable, AWrongTokenIsNotInitialised) {
  Add("Ann");
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  ASSERT_EQ(libs[0]->TNWValidate("RodxuQmyi8", token, &a, &b, "/p/", "-netHost Hearts 2"), 0);
  token[3] ^= 1;
  EXPECT_EQ(libs[0]->InitializeDLL(token, a, b), 0);
}

// Compares two ways of going. A destroyed library ends its connection at once, while a vanished
// machine says nothing and counts as present until kTimeoutMs has passed, to the millisecond. The
// status is 1 for a player who is there, -1 for one who has gone and -2 for a number outside the
// table.
TEST_F(HubTable, PlayersWhoGoAreReportedGoneByEveryone) {
  Seat({"Ann", "Bob", "Cy", "Dee"});
  libs[3].reset();  // Dee quits: the host sees the connection end at once
  Settle();
  EXPECT_EQ(libs[0]->CheckPlayerConnectStatus(3), -1);
  EXPECT_EQ(libs[1]->CheckPlayerConnectStatus(3), -1);
  // Vanish takes the number of the machine on the hub, which here matches the index in libs.
  hub.Vanish(2);  // Cy's machine vanishes: noticed at the time-out
  Advance(plat::NetHub::kTimeoutMs - 1);
  EXPECT_EQ(libs[1]->CheckPlayerConnectStatus(2), 1);
  // The host notices the time-out and tells Bob; the rounds of Settle inside Advance leave time
  // for both.
  Advance(1);
  EXPECT_EQ(libs[0]->CheckPlayerConnectStatus(2), -1);
  EXPECT_EQ(libs[1]->CheckPlayerConnectStatus(2), -1);
  EXPECT_EQ(libs[1]->CheckPlayerConnectStatus(1), 1);
  EXPECT_EQ(libs[1]->CheckPlayerConnectStatus(9), -2);
  // The game goes on for those who are left, here Ann and Bob.
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), 1);
  uint8_t scratch[256];
  EXPECT_EQ(libs[1]->GetNumberOfPlayers(scratch), 2);
  // The host goes: the joiner's connection is lost, with the reason.
  hub.Vanish(0);
  Advance(plat::NetHub::kTimeoutMs);
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[1]->GetLastError(), "The connection to the network game's host was lost.");
}

// A status of -1 with an empty error text marks a game the player left himself, as opposed to one
// that was lost.
TEST_F(HubTable, LeavingTheGameIsNoError) {
  Seat({"Ann", "Bob"});
  libs[1]->GameClose();
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[1]->GetLastError(), "");
  Settle();
  EXPECT_EQ(libs[0]->CheckPlayerConnectStatus(1), -1);
  libs[0]->GameClose();
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), -1);
}

// Unlike a host who vanishes, one who calls GameClose is noticed without any time passing, and the
// joiners read a reason of its own instead of the lost connection.
TEST_F(HubTable, TheCreatorLeavingEndsTheGameForEveryone) {
  Seat({"Ann", "Bob", "Cy"});
  libs[0]->GameClose();
  Settle();
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(libs[i]->CheckGameConnectStatus(), -1);
    EXPECT_EQ(libs[i]->GetLastError(), "The game's creator has left the network game.");
  }
}

}  // namespace
