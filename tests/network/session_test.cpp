// The network session on a scripted library: start-up, polling, the
// queue's gating, the system messages, players who join, go and are
// ejected, trace forwarding, and hostile messages that must change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "tests/network/SessionWorld.h"

namespace {

using sessiontest::ScriptedLibrary;
using sessiontest::ScriptedSession;
using sessiontest::TestSessionEnvironment;

// Appends the NUL that ends a parameter list; names and values inside it are split by byte 1.
// Callers write "\x01" "2" as two literals because a hex escape runs on through every following
// hex digit: "\x012" would be one character, and "\x01COUNT" would swallow the C. Before S or a
// minus sign no split is needed.
std::vector<uint8_t> List(const std::string& text) {
  std::vector<uint8_t> p(text.begin(), text.end());
  p.push_back(0);
  return p;
}

// Looks for the part inside single captured lines, so text spread over two lines is not found. An
// empty capture gives false, which means that an EXPECT_FALSE on it also passes when nothing was
// traced at all.
bool Traced(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// --- Start-up ------------------------------------------------------------------------

TEST(SessionStartUp, WithoutALibraryTheSessionSaysSoAndStaysOff) {
  uint32_t clock = 0;
  TestSessionEnvironment env(&clock, "Ann", "");
  ZARN session("RodxuQmyi8", " -startNetGame", env);
  EXPECT_FALSE(session.IsInitialised());
  EXPECT_EQ(env.notices, (std::vector<std::string>{"Internet features can't be found.  Re-run Setup."}));
  EXPECT_EQ(session.CheckGameConnection(), 0);
  // The global pointer is set even when the session stays off, so code that reaches the session
  // through it must still ask IsInitialised().
  EXPECT_EQ(gZARN, &session);
  session.SendNetMessage(128, nullptr, 0);
  EXPECT_EQ(session.SentCount(), 0u) << "nothing is sent without a library";
}

TEST(SessionStartUp, ValidationResultsDecideWhetherTheNetworkIsOn) {
  struct Case {
    int32_t validate, initialise;
    bool on, quit;
  };
  // Only a validation result of 0 followed by a successful initialise turns the network on. A
  // result of -1 merely leaves it off, -2 also asks the program to quit, and the last case shows
  // that good validation is not enough when initialise returns 0.
  for (Case c : {Case{0, 1, true, false}, Case{-1, 1, false, false}, Case{-2, 1, false, true},
                 Case{0, 0, false, false}}) {
    uint32_t clock = 0;
    TestSessionEnvironment env(&clock, "Ann", "-netJoin example.org");
    auto lib = std::make_unique<ScriptedLibrary>();
    // The unique_ptr is moved into the environment below, so this raw pointer is the test's only
    // way to look at the library afterwards. It is read only while the session of the same round
    // is alive.
    ScriptedLibrary* library = lib.get();
    lib->validateResult = c.validate;
    lib->initResult = c.initialise;
    env.scripted = std::move(lib);
    ZARN session("RodxuQmyi8", " -startNetGame", env);
    EXPECT_EQ(session.IsInitialised() != 0, c.on) << c.validate << "/" << c.initialise;
    EXPECT_EQ(env.quit, c.quit);
    EXPECT_TRUE(env.notices.empty()) << "no message of the session's own";
    if (c.on) {
      // The constructor's own option comes first and the environment's command line is joined on
      // after it.
      EXPECT_EQ(library->validatedWith, "\\Vardek.exe -startNetGame -netJoin example.org");
    }
  }
  // Each round's session is destroyed at the end of its loop body, so by now the last one has
  // gone.
  EXPECT_EQ(gZARN, nullptr) << "a session that goes clears the pointer";
}

TEST_F(ScriptedSession, ShutDownClosesTheLibraryAndPauses) {
  // Destroys the session while the environment lives on in the fixture, so the pause its
  // destructor asked for can still be read.
  session.reset();
  EXPECT_EQ(env->paused, ZARN::kClosePauseMs);
}

// --- Sending ------------------------------------------------------------------------

TEST_F(ScriptedSession, AnEmptyListIsOneNulAndAListIsClearedWhenSent) {
  session->ClearParameters();
  session->SendParameters(kNetPlayerReady);
  ASSERT_EQ(library->sent.size(), 1u);
  // The first five bytes are the frame's header, with the kind (19) in the fifth. The empty list
  // after it still takes one byte, its NUL.
  EXPECT_EQ(library->sent[0], (std::vector<uint8_t>{1, 0, 0, 0, 19, 0}));
  session->AddIntParameter("PLAYERNUM", 2);
  session->SendParameters(kNetPing);
  session->SendParameters(kNetPing);
  // PLAYERNUM is 9 bytes, the separator 1, the digit 1 and the NUL 1, which makes 12 after the 5
  // bytes of header. The second ping is back to 5 + 1, because sending the first one emptied the
  // list.
  EXPECT_EQ(library->sent[1].size(), 5u + 12u);
  EXPECT_EQ(library->sent[2].size(), 6u);
  EXPECT_EQ(session->SentCount(), 3u);
}

// --- Polling and the queue -----------------------------------------------------------

TEST_F(ScriptedSession, APollWithinSixTicksOfTheLastDoesNothing) {
  StartGame();
  library->DeliverText(1, kNetChatLine, "one");
  Pass(120);
  EXPECT_EQ(session->ReceivedCount(), 1u);
  library->DeliverText(1, kNetChatLine, "two");
  Pass(100);  // 6 ticks
  EXPECT_EQ(session->ReceivedCount(), 1u);
  // At 60 ticks a second the 100 ms before this are exactly 6 ticks, which is still too soon. With
  // 17 ms more, 117 ms have gone by since the last poll, which is a seventh tick, and the waiting
  // line is read.
  Pass(17);
  EXPECT_EQ(session->ReceivedCount(), 2u);
}

TEST_F(ScriptedSession, WithoutTheGameObjectNothingIsPolled) {
  // The adapter is installed by hand instead of through StartGame, so the session has an adapter
  // but no game behind it.
  adapter = new CounterZARN(session.get());
  session->SetGameAdapter(adapter);
  library->DeliverText(1, kNetChatLine, "early");
  Pass();
  EXPECT_EQ(session->ReceivedCount(), 0u) << "the frame waits in the library";
}

TEST_F(ScriptedSession, AFrameOfTheWrongSizeIsReportedOnceAndTheNextPlayerStillRead) {
  StartGame();
  auto frame = BuildFrame(kNetChatLine, List("hi").data(), 3);
  // The frame is 8 bytes, 5 of header and 3 for "hi" with its NUL. This delivery gives that length
  // correctly and is refused for its last number; the next one claims 9 bytes for the same 8.
  library->DeliverRaw(1, {frame, static_cast<int32_t>(frame.size()), 5});
  library->DeliverRaw(1, {frame, static_cast<int32_t>(frame.size()) + 1, -1});
  library->DeliverText(2, kNetChatLine, "still here");
  StartDebugCapture();
  Pass();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_EQ(env->Count("Incorrect size of incoming message."), 2)
      << "reported by the session (the program shows each text once)";
  // Refused frames count as received too: two bad ones and the chat line.
  EXPECT_EQ(session->ReceivedCount(), 3u);
  EXPECT_TRUE(Traced(lines, "ZARN: chat line from player 2: still here"));
}

TEST_F(ScriptedSession, ChatRunsBeforeTheGameIsReadyAndGameMessagesWait) {
  StartGame();
  game->started = false;  // the game does not take network messages yet
  // The ready is delivered before the chat line, yet the chat line runs first. A message that has
  // to wait does not block those behind it in the queue.
  library->Deliver(1, kNetPlayerReady, {0});
  library->DeliverText(1, kNetChatLine, "hello");
  StartDebugCapture();
  Pass();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(Traced(lines, "chat line from player 1: hello"));
  EXPECT_EQ(session->QueuedMessages(), 1) << "kind 19 waits";
  game->started = true;
  Pass();
  EXPECT_EQ(session->QueuedMessages(), 0);
}

TEST_F(ScriptedSession, DuringASharedTurnAReadyBehindAStateRunsFirst) {
  StartGame(false, true);  // the shared ready step is on: A is ready, B and C are not
  // MoveRecord copies the game as it stands, so the shared turn is switched off while the record
  // is built and on again before anything is delivered. Otherwise the record would describe a game
  // still in its ready step and would not agree with this machine's game once that step is over.
  game->sharedTurn = false;  // B's record is of the game after the ready step
  const std::vector<uint8_t> record = MoveRecord(2, 1, 0, 5);
  game->sharedTurn = true;
  library->Deliver(1, kNetNewState, record);
  library->Deliver(1, kNetPlayerReady, {0});
  Pass();  // both are taken in; kind 19 runs
  EXPECT_TRUE(game->ready[1]);
  EXPECT_EQ(session->QueuedMessages(), 1) << "the state waits for the shared turn's end";
  // A was ready from the start and B's message has just run, so C is the last one missing. Ending
  // the shared turn brings the state number to 1, which makes the waiting record, number 2, the
  // next in line.
  adapter->PlayerReady(2, nullptr);  // C is ready too: the turn ends, state 1
  EXPECT_EQ(session->GetStateNumber(), 1);
  // States are applied at least this far apart, so without the jump in time the record could be
  // held back instead of being played in the next pass.
  clock += ZARN::kStateSpacingMs;
  Pass();
  EXPECT_EQ(session->QueuedMessages(), 0);
  EXPECT_EQ(session->GetStateNumber(), 2);
  EXPECT_EQ(game->counter, 5);
}

TEST_F(ScriptedSession, MessagesFromPlayersWhoLeftAreDropped) {
  StartGame();
  session->SetPlayerLeft(2, 1);
  library->DeliverText(2, kNetChatLine, "ghost");
  StartDebugCapture();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(Traced(lines, "ZARN: Ignoring message from user who already left"));
  EXPECT_FALSE(Traced(lines, "ghost"));
}

TEST_F(ScriptedSession, AFloodIsTakenInBoundedPortionsAndCapped) {
  StartGame();
  for (int i = 0; i < 10000; ++i) library->Deliver(1, kNetPlayerGone + 1, {});  // kind 23
  game->started = false;  // nothing below 128 runs: the queue fills
  Pass();
  // One poll takes in at most this many frames, however many the library holds, so a flood cannot
  // keep a single frame of the program busy without end.
  EXPECT_EQ(session->ReceivedCount(), static_cast<uint32_t>(ZARN::kMessagesPerPoll));
  for (int i = 0; i < 400; ++i) Pass();
  // All 10000 messages come from player 1, so the limit for one sender is the limit of the whole
  // queue here.
  EXPECT_EQ(session->QueuedMessages(), ZARN::kQueuedPerSender);
  game->started = true;
  for (int i = 0; i < 400; ++i) Pass();
  EXPECT_EQ(session->QueuedMessages(), 0);
  EXPECT_EQ(game->counter, 0);
  EXPECT_EQ(session->GetStateNumber(), 1);
}

// --- System messages -----------------------------------------------------------------

TEST_F(ScriptedSession, VersionAndPingAreAnsweredOnlyWhenAddressed) {
  StartGame();
  // This machine is player 0. The first two requests name player 2 and must stay unanswered, so
  // the two replies checked below can only belong to the last two requests.
  library->Deliver(1, kNetVersionRequest, List("PLAYERNUM\x01" "2"));
  library->Deliver(1, kNetPing, List("PLAYERNUM\x01" "2"));
  library->Deliver(1, kNetVersionRequest, List("PLAYERNUM\x01" "0"));
  library->Deliver(1, kNetPing, List("PLAYERNUM\x01" "0"));
  // A pass can take in several messages and still leave some of them queued, so there is one pass
  // for each message.
  for (int i = 0; i < 4; ++i) Pass();
  ASSERT_EQ(library->SentKinds(), (std::vector<int32_t>{kNetVersionReply, kNetPingReply}));
  EXPECT_EQ(library->sent[0], BuildFrame(kNetVersionReply, List("VERSION\x01" "1.2.3.4").data(), 16));
  EXPECT_EQ(library->sent[1], (std::vector<uint8_t>{1, 0, 0, 0, kNetPingReply, 0}));
  // The reply carries an escape byte, which a terminal would obey. The trace must drop that byte
  // and keep the rest, so "9.9", escape, "[2J" comes out as "9.9[2J".
  library->Deliver(2, kNetVersionReply, List("VERSION\x01" "9.9\x1b[2J"));
  StartDebugCapture();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(Traced(lines, "Player 2 has version: 9.9[2J\n"));
}

TEST_F(ScriptedSession, TraceLinesAreForwardedOnlyWhenTheSettingAllowsIt) {
  StartGame();
  // The same request is sent twice and only the setting changes in between. While it is off the
  // listener stays at -1, which stands for nobody.
  library->Deliver(1, kNetDebugListener, List("PLAYERNUM\x01" "0"));
  Pass();
  EXPECT_EQ(session->GetDebugListener(), -1);
  env->remoteDebug = true;
  library->Deliver(1, kNetDebugListener, List("PLAYERNUM\x01" "0"));
  Pass();
  EXPECT_EQ(session->GetDebugListener(), 1);
  library->sent.clear();
  session->LogAndForward("ZARN: hello %d\n", 5);
  ASSERT_EQ(library->SentKinds(), (std::vector<int32_t>{kNetDebugString}));
  const std::string text(library->sent[0].begin() + 5, library->sent[0].end());
  // The line is sent with its sender's name, index and state number in front. The NUL is added
  // separately because a std::string made from a literal would stop before it.
  EXPECT_EQ(text, std::string("STRING\x01" "A (player 0) (state = 1) says:\nZARN: hello 5\n") + '\0');
  // A remote line is traced as text, never as a format.
  library->Deliver(1, kNetDebugString, List("STRING\x01%s%n%s"));
  StartDebugCapture();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(Traced(lines, "REMOTE STRING FROM 1: %s%n%s\n"));
}

TEST_F(ScriptedSession, OnlyTheCreatorsEjectionOfThisPlayerIsObeyed) {
  // Set before StartGame so that the session starts as player 1. A test that changes it later has
  // to call RefreshPlayers itself.
  library->me = 1;
  StartGame();
  library->Deliver(2, kNetEject, List("PLAYERNUM\x01" "1\x01" "COUNT\x01" "1"));  // not the host
  library->Deliver(0, kNetEject, List("PLAYERNUM\x01" "2\x01" "COUNT\x01" "1"));  // another player
  Pass();
  Pass();
  EXPECT_NE(session->GetGameAdapter(), nullptr);
  EXPECT_TRUE(env->requestedRooms.empty());
  // Now both conditions hold: the sender is the creator, player 0, and the player named is this
  // machine. Each of the two earlier messages met only one of them.
  library->Deliver(0, kNetEject, List("PLAYERNUM\x01" "1\x01" "COUNT\x01" "1"));
  Pass();
  EXPECT_EQ(session->GetGameAdapter(), nullptr);
  EXPECT_EQ(game->adapter, nullptr) << "the game plays on without a network";
  EXPECT_EQ(library->gameCloses, 1);
  EXPECT_EQ(env->notices, (std::vector<std::string>{"You have been removed from the game by A."}));
  EXPECT_EQ(env->requestedRooms, (std::vector<int32_t>{9008}));
}

TEST_F(ScriptedSession, TheCreatorEjectsAPlayerByExactNameAfterAsking) {
  // One name is the beginning of the other, and "Bo" begins both. A search by prefix would ask
  // about "Bo", or would pick player 1 when "Bobby" is meant.
  library->names[1] = "Bob";
  library->names[2] = "Bobby";
  StartGame();
  session->EjectPlayer("Bo");
  session->EjectPlayer("A");  // himself
  EXPECT_TRUE(env->asked.empty());
  env->answerYes = false;
  session->EjectPlayer("Bobby");
  EXPECT_TRUE(library->sent.empty());
  env->answerYes = true;
  session->EjectPlayer("Bobby");
  EXPECT_EQ(env->asked.back(), "Are you sure you want to force Bobby to be ejected from the game?");
  ASSERT_EQ(library->sent.size(), 1u);
  const std::string text(library->sent[0].begin() + 5, library->sent[0].end());
  EXPECT_EQ(text, std::string("PLAYERNUM\x01" "2\x01" "COUNT\x01" "1") + '\0');
}

TEST_F(ScriptedSession, AJoinerAsksTheCreatorToEject) {
  library->me = 2;
  StartGame();
  session->EjectPlayer("B");
  EXPECT_TRUE(library->sent.empty());
  EXPECT_EQ(env->notices.back(), "Only the player who created the game can remove another player.");
}

// One message that must be ignored. The payload is kept as raw bytes so that a case can leave out
// the closing NUL. The text in `what` becomes part of the test's name, so it has to be unique and
// may hold only letters, digits and underscores.
struct Hostile {
  const char* what;
  int32_t kind;
  std::vector<uint8_t> payload;
};

class HostileMessages : public ScriptedSession, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileMessages, ChangeNothing) {
  StartGame();
  const Hostile& c = GetParam();
  library->Deliver(1, static_cast<uint8_t>(c.kind), c.payload);
  // Taken after the delivery but before the first pass, when the message has not been read yet.
  // Building the same record again afterwards and comparing the bytes covers the recorded game
  // without naming its fields.
  const std::vector<uint8_t> before = MoveRecord(1, 0, 0, 0);
  // Each pass moves the clock on by the full spacing between states, so a record cannot seem to be
  // refused merely because it was still too early to apply it.
  for (int i = 0; i < 3; ++i) Pass(ZARN::kStateSpacingMs);
  EXPECT_EQ(MoveRecord(1, 0, 0, 0), before) << "the game is as it was";
  EXPECT_EQ(session->GetStateNumber(), 1);
  EXPECT_EQ(session->FutureStateCount(), 0);
  EXPECT_NE(session->GetGameAdapter(), nullptr);
  EXPECT_TRUE(library->sent.empty()) << "nothing is answered";
  EXPECT_TRUE(env->requestedRooms.empty());
  EXPECT_EQ(session->GetDebugListener(), -1);
  EXPECT_EQ(session->QueuedMessages(), 0);
}

std::vector<uint8_t> Bytes(size_t n, uint8_t fill = 0) { return std::vector<uint8_t>(n, fill); }

// Several cases sit right at a limit: a state one byte too long, player numbers 8 and -1, and the
// name PLAYER, which must not pass for PLAYERNUM. Phrase 201 is refused here while 205 is accepted
// in a test of its own, so a change to the phrase range has to agree with both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileMessages,
    ::testing::Values(
        Hostile{"state_length_0", kNetNewState, {}},
        Hostile{"state_length_5", kNetNewState, Bytes(5, 1)},
        Hostile{"state_too_long", kNetNewState, Bytes(CounterZARN::kStateSize + 1)},
        Hostile{"state_sixty_kilobytes", kNetPrevState, Bytes(60000)},
        Hostile{"waiting_without_nul", kNetWaitingForMove, {'P', 1, '0'}},
        Hostile{"waiting_player_8", kNetWaitingForMove, List("PLAYERNUM\x01" "8\x01STATENUM\x01" "1")},
        Hostile{"waiting_no_playernum", kNetWaitingForMove, List("STATENUM\x01" "1")},
        Hostile{"waiting_negative_state", kNetWaitingForMove, List("PLAYERNUM\x01" "1\x01STATENUM\x01-4")},
        Hostile{"ping_player_8", kNetPing, List("PLAYERNUM\x01" "8")},
        Hostile{"ping_player_minus_1", kNetPing, List("PLAYERNUM\x01-1")},
        Hostile{"ping_prefix_name", kNetPing, List("PLAYER\x01" "0")},
        Hostile{"ping_without_nul", kNetPing, {'P', 'L', 'A', 'Y', 'E', 'R', 'N', 'U', 'M', 1, '0'}},
        Hostile{"eject_player_8", kNetEject, List("PLAYERNUM\x01" "8\x01" "COUNT\x01" "1")},
        Hostile{"eject_no_playernum", kNetEject, List("COUNT\x01" "1")},
        Hostile{"debug_listener_not_allowed", kNetDebugListener, List("PLAYERNUM\x01" "0")},
        Hostile{"sound_9999", kNetCannedPhrase, List("SOUND\x01" "9999")},
        Hostile{"sound_201", kNetCannedPhrase, List("SOUND\x01" "201")},
        Hostile{"chat_without_nul", kNetChatLine, Bytes(2000, 'x')},
        Hostile{"attributes_picture_999", kNetPlayerAttributes, List("GENDER\x01" "999")},
        Hostile{"unknown_kind", 99, List("x")},
        Hostile{"kind_255", 255, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScriptedSession, ASpoofedBuilderIsReplacedByTheRealSender) {
  library->me = 1;
  StartGame();
  // Player 2 claims that player 0 built a record with state number 1 that
  // differs from this machine's: were the claim believed, the lower index
  // would make this machine (1) take it over.
  std::vector<uint8_t> record = MoveRecord(1, 0, 0, 0);
  // Byte 12 is the low byte of the counter, the first field after the record's 12 bytes of header.
  // The record has to differ from the local game, because two equal states with one number leave
  // nothing to decide.
  record[12] = 99;  // another counter
  library->Deliver(2, kNetNewState, record);
  Pass();
  EXPECT_EQ(game->counter, 0) << "player 2 is above 1: the local state is kept";
  EXPECT_EQ(adapter->resynchronised, 0);
}

TEST_F(ScriptedSession, AStateFarAheadIsRefused) {
  StartGame();
  // The window is inclusive. From state 1 a record numbered 1 + kStateWindow is still held, and
  // the one numbered a single step higher is refused.
  library->Deliver(1, kNetNewState, MoveRecord(1 + ZARN::kStateWindow + 1, 1, 0, 5));
  library->Deliver(1, kNetNewState, MoveRecord(1 + ZARN::kStateWindow, 1, 0, 5));
  Pass();
  Pass();
  EXPECT_EQ(session->FutureStateCount(), 1) << "only the one within reach is held";
}

TEST_F(ScriptedSession, ACannedPhraseInRangeReachesTheChat) {
  StartGame();
  library->Deliver(1, kNetCannedPhrase, List("SOUND\x01" "205"));
  StartDebugCapture();
  Pass();
  const std::vector<std::string> lines = StopDebugCapture();
  EXPECT_TRUE(Traced(lines, "ZARN: canned phrase 205 from player 1"));
}

// --- Players -------------------------------------------------------------------------

TEST_F(ScriptedSession, RefreshReadsTheTableAndMarksAJoinerOfARunningGame) {
  library->names[1] = std::string(40, 'n');  // the record's name ends at 31
  library->wasRunning = 1;
  StartGame();
  EXPECT_EQ(session->GetPlayerCount(), 3);
  EXPECT_STREQ(session->GetPlayerName(1), std::string(31, 'n').c_str());
  EXPECT_TRUE(session->IsPlayerJoining(0));
  // NewState hands over a record that the caller must delete. SendNewState does not take it over,
  // which is why it is deleted here after the call.
  GameStateRecord* r = adapter->NewState();
  session->GetCurrentState(*r);
  session->SendNewState(*r);
  delete r;
  EXPECT_TRUE(library->sent.empty()) << "a joining machine sends no states";
}

TEST_F(ScriptedSession, APlayerWhoGoesIsReplacedByTheNextComputerEverywhere) {
  StartGame();
  // The index serves as the character the next computer player gets. Seat 2 therefore receives
  // character 4 and the index moves on to 5, and every machine has to count alike to choose the
  // same replacement.
  session->SetNextComputerIndex(4);
  library->playerStatus[2] = -1;
  Pass();
  EXPECT_TRUE(session->IsPlayerLeft(2));
  EXPECT_TRUE(session->IsPlayerPresent(2)) << "the computer keeps the seat";
  EXPECT_EQ(game->kind[2], CounterGame::kComputer);
  EXPECT_EQ(game->character[2], 4);
  EXPECT_EQ(session->GetNextComputerIndex(), 5);
  // The computer's name is read back rather than written out here. The two checks after it make
  // sure that it is neither empty nor still the old name, since the notice compared below is built
  // from it.
  const std::string computer = session->GetPlayerName(2);
  EXPECT_FALSE(computer.empty());
  EXPECT_NE(computer, "C");
  EXPECT_EQ(env->notices,
            (std::vector<std::string>{"C has left the game, but has been replaced by the computer "
                                      "player " + computer + "."}));
  // A left seat is not watched any more.
  Pass();
  EXPECT_EQ(env->notices.size(), 1u);
}

TEST_F(ScriptedSession, AStateQueuedByALeaverIsAppliedBeforeHeIsRemoved) {
  StartGame();
  library->Deliver(1, kNetNewState, MoveRecord(2, 1, 0, 3));
  // The status drops while his state is still undelivered. If he were removed first, the state
  // would be ignored as a message from a player who has left, and the counter would stay at 0.
  library->playerStatus[1] = -1;
  game->turn = 0;
  Pass(ZARN::kStateSpacingMs);  // the state is taken in and applied...
  Pass();                       // ...then he is removed
  EXPECT_EQ(game->counter, 3);
  EXPECT_TRUE(session->IsPlayerLeft(1));
}

TEST_F(ScriptedSession, TheCreatorLeavingBeforeSettingUpSetsTheGameUp) {
  library->me = 1;
  StartGame(true, false);
  // An index of -1 means that no computer characters have been handed out yet. Once this machine
  // does the set-up, the creator's seat gets character 0 and the index becomes 1.
  EXPECT_EQ(session->GetNextComputerIndex(), -1);
  library->playerStatus[0] = -1;
  Pass();
  EXPECT_EQ(env->notices.front(), "The game creator has left the game before setting it up.");
  EXPECT_EQ(env->captions.front(), "Counter");
  EXPECT_EQ(game->character[0], 0);
  EXPECT_TRUE(game->setUp);
  EXPECT_EQ(session->GetNextComputerIndex(), 1);
}

TEST_F(ScriptedSession, APlayerWhoReconnectsIntoHisSlotIsJoiningAgain) {
  StartGame();
  session->SetPlayerLeft(1, 1);
  library->Deliver(1, kNetChatLine, List("old"));
  Pass();  // dropped: he had left
  library->Deliver(1, kNetPlayerReady, {0});
  // Status 2 announces a new player, and the library then names the slot, here 1.
  library->status = 2;
  library->newPlayers = {1};
  Pass();
  library->status = 1;
  // Clearing the mark of having left would otherwise let messages from before the reconnection
  // count as the returning player's own.
  EXPECT_EQ(session->QueuedMessages(), 0) << "his queued messages were purged";
  EXPECT_FALSE(session->IsPlayerLeft(1));
  EXPECT_TRUE(session->IsPlayerJoining(1));
  EXPECT_EQ(library->activated, (std::vector<int32_t>{1}));
}

TEST_F(ScriptedSession, AJoinerTheLibraryCannotNameTwiceIsALostConnection) {
  StartGame();
  // The library announces a joiner, but its list of new players is empty. The session tries once
  // more, and when that fails as well the check returns 0, as for a lost connection.
  library->status = 2;
  EXPECT_EQ(session->CheckGameConnection(), 0);
  EXPECT_EQ(env->notices,
            (std::vector<std::string>{
                "A new player joined the game, but was not initialized properly.  Will now attempt "
                "re-initialization.",
                "Unable to initialize the new player.  You are out of sync and will be "
                "disconnected."}));
}

TEST_F(ScriptedSession, ALostConnectionLeavesTheGameWithItsReasonOnce) {
  StartGame();
  library->status = -1;
  library->lastError = "The connection to the network game's host was lost.";
  Pass();
  Pass();
  // The command to leave is repeated in each pass while the program is still in the game's room,
  // but the reason is shown only the first time.
  EXPECT_EQ(env->commands, (std::vector<int32_t>{40009, 40009}));
  EXPECT_EQ(env->notices, (std::vector<std::string>{library->lastError}));
  env->commands.clear();
  env->room = 9008;
  Pass();
  EXPECT_TRUE(env->commands.empty()) << "not in the waiting room";
}

TEST_F(ScriptedSession, ResetForgetsTheGameButKeepsTheQueue) {
  StartGame();
  // Keeps the ready in the queue. Without a message waiting there, the check that Reset leaves the
  // queue alone would prove nothing.
  game->started = false;
  library->Deliver(1, kNetPlayerReady, {0});
  Pass();
  ASSERT_EQ(session->QueuedMessages(), 1);
  session->Reset();
  EXPECT_EQ(session->GetGameAdapter(), nullptr);
  EXPECT_EQ(game->adapter, nullptr);
  EXPECT_EQ(library->gameCloses, 1);
  EXPECT_EQ(session->GetStateNumber(), 0);
  EXPECT_EQ(session->GetNextComputerIndex(), -1);
  EXPECT_EQ(session->QueuedMessages(), 1);
  // With -1 the purge is not tied to one sender. A caller that wants an empty queue after Reset
  // has to make this call itself.
  session->PurgeMessages(-1);
  EXPECT_EQ(session->QueuedMessages(), 0);
}

}  // namespace
