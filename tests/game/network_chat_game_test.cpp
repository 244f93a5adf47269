// The chat window, the balloons and the canned phrases in the whole
// program, in a network game of the counter test game against another
// player the test plays through the in-process hub: lines in the log and
// in the writer's balloon, the log's 25 rows, lines cut to the row, the
// balloons' hold and fade on the virtual clock, typing and Esc, the menu,
// settings kept per room in the profile, and hostile chat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "network/ChatBalloon.h"
#include "network/ChatMenu.h"
#include "tests/game/NetworkRun.h"

namespace {

using nettestgame::LogArea;
using nettestgame::NetworkRun;
using nettestgame::Overlap;

// By then the program hosts, the other player has joined and both are in
// the counter game's room.
constexpr uint64_t kInGame = 4000;

// Other fields keep their defaults. With the defaults the menu test finds balloons only checked,
// so a test that reads log rows has to turn the log on here.
ChatSettings LogAndBalloons() {
  ChatSettings s;
  s.logShown = 1;
  s.balloonsShown = 1;
  return s;
}

// Tests built on this queue callbacks with At and then call Play. The callbacks run while Play
// runs, so they store what they see in locals captured by reference, and the checks on those
// locals come after Play returns.
class NetworkChat : public NetworkRun {
 protected:
  // Reads all the rows the log holds, not just the ones in view. With no log the result is an
  // empty vector, which is why several tests assert a size of 25 before indexing.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    if (ChatLog* log = Log())
      for (int32_t i = 0; i < ChatLog::kRows; ++i) rows.push_back(log->GetRowText(i));
    return rows;
  }
  // An empty string stands for a missing table object, a missing balloon, a hidden balloon or one
  // without text, so a caller that expects "" cannot tell these apart.
  std::string BalloonText(int32_t seat) const {
    ChatBalloon* b = gZARN ? gZARN->GetBalloon(seat) : nullptr;
    return b && b->IsShown() && b->GetText() ? b->GetText()->GetText() : "";
  }
  // Writes a picture only when VARDEK_SHOTS names a folder; an ordinary run leaves no files
  // behind.
  void Shot(const char* name) {
    if (const char* folder = std::getenv("VARDEK_SHOTS"))
      Backend().WritePng(std::string(folder) + "/" + name);
  }
};

TEST_F(NetworkChat, ALineFromTheOtherPlayerShowsInTheLogAndHisBalloon) {
  SetUpRun(LogAndBalloons());
  std::vector<std::string> rows;
  std::string balloon;
  At(kInGame, [&] { run.SendText(kNetChatLine, "hello there"); });
  // The read waits a second after the send, so the line has time to cross the hub and be drawn.
  // Seat 1 is the other player, Bob; seat 0 is the player at this program.
  At(kInGame + 1000, [&] {
    rows = Rows();
    balloon = BalloonText(1);
    Shot("network_chat_log.png");
  });
  EXPECT_EQ(Play(kInGame + 1500), 0);
  // Guards the end() - 2 below, which needs at least two rooms. Comparing just the last two leaves
  // open how many rooms came before them.
  ASSERT_GE(run.rooms.size(), 2u);
  EXPECT_EQ(std::vector<int32_t>(run.rooms.end() - 2, run.rooms.end()),
            (std::vector<int32_t>{9008, kCounterRoom}))
      << "from the lobby through the waiting room into the game";
  ASSERT_EQ(rows.size(), 25u);
  // With 25 rows held and five in view, the view covers rows 20 to 24, and the first line of an
  // empty log lands at row 20, the top of the view.
  EXPECT_EQ(rows[20], "Bob: hello there") << "the first shown row of five";
  EXPECT_EQ(balloon, "hello there");
}

TEST_F(NetworkChat, TheTwentySixthLineScrollsTheRowsUp) {
  SetUpRun(LogAndBalloons());
  std::vector<std::string> after25, after26;
  At(kInGame, [&] {
    for (int i = 1; i <= 25; ++i) run.SendText(kNetChatLine, "line " + std::to_string(i));
  });
  At(kInGame + 3000, [&] {
    after25 = Rows();
    run.SendText(kNetChatLine, "line 26");
  });
  At(kInGame + 4000, [&] { after26 = Rows(); });
  EXPECT_EQ(Play(kInGame + 4500), 0);
  ASSERT_EQ(after25.size(), 25u);
  ASSERT_EQ(after26.size(), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(after25[i], "Bob: line " + std::to_string(i + 1));
  for (int i = 0; i < 25; ++i) EXPECT_EQ(after26[i], "Bob: line " + std::to_string(i + 2));
}

TEST_F(NetworkChat, ALongLineIsCutToItsRowButTheBalloonShowsItWhole) {
  SetUpRun(LogAndBalloons());
  const std::string longLine(200, 'W');
  std::string row, balloon;
  int32_t width = 0, limit = 0;
  At(kInGame, [&] { run.SendText(kNetChatLine, longLine); });
  At(kInGame + 1000, [&] {
    row = Rows()[20];
    balloon = BalloonText(1);
    ChatLog* log = Log();
    // Measures the row's text in the log's own font, away from the log, so the width can be
    // compared with the room between the two side margins.
    kivText probe;
    probe.SetFont(ChatLog::kFont);
    probe.SetText(row.c_str());
    width = probe.GetTextWidth();
    limit = log->GetBackground()->GetWidth() - 2 * ChatLog::kTextMargin;
  });
  EXPECT_EQ(Play(kInGame + 1500), 0);
  EXPECT_LT(width, limit);
  // Without this an empty row would pass the next check, because an empty prefix matches anything.
  EXPECT_GT(row.size(), 10u);
  EXPECT_EQ(row, ("Bob: " + longLine).substr(0, row.size())) << "cut at its end";
  // Uncut, the row would have 205 characters, five for "Bob: " and 200 for the text. Fewer than
  // 200 proves that part of the text itself was dropped.
  EXPECT_LT(row.size(), longLine.size());
  EXPECT_EQ(balloon, longLine);
}

// One balloon case: the hold setting, the fade switch, and the opacity expected in the last frame
// that still shows the balloon.
struct Hold {
  int16_t seconds;
  int32_t fade;
  uint8_t lastOpacity;  // before it goes
};

class BalloonLife : public NetworkChat, public ::testing::WithParamInterface<Hold> {};

TEST_P(BalloonLife, StaysHoldPlusOneSecondsAndFades) {
  const Hold& c = GetParam();
  ChatSettings s = LogAndBalloons();
  s.balloonHoldTime = c.seconds;
  s.fade = c.fade;
  SetUpRun(s);
  uint64_t shownAt = 0, hiddenAt = 0;
  uint8_t opacity = 0, lastShownOpacity = 0;
  At(kInGame, [&] { run.SendText(kNetChatLine, "now"); });
  // Samples the balloon once a frame. Zero in shownAt and hiddenAt means "not seen yet", which
  // works because the line is sent at 4000 on the clock, so a real time is never zero.
  run.everyFrame = [&] {
    ChatBalloon* b = gZARN ? gZARN->GetBalloon(1) : nullptr;
    if (!b) return;
    if (b->IsShown() && !shownAt) {
      shownAt = run.Now();
      opacity = b->opacity;
    }
    // Updated only while the balloon is shown, so once it hides this still holds the value from
    // its last visible frame.
    if (b->IsShown()) lastShownOpacity = b->opacity;
    if (shownAt && !b->IsShown() && !hiddenAt) hiddenAt = run.Now();
  };
  // Must outlast the longest case: a hold of 10 gives a life of about 11 seconds, which leaves
  // nearly two seconds to spare for the arrival of the line.
  EXPECT_EQ(Play(kInGame + 13000), 0);
  ASSERT_GT(shownAt, 0u);
  ASSERT_GT(hiddenAt, 0u);
  EXPECT_EQ(opacity, 200);
  const uint64_t life = hiddenAt - shownAt;
  // A hold of 5 must last from 6000 to 6100 ms. The 100 ms above the exact value allow for the
  // hide being noticed on a frame and not on the exact millisecond.
  EXPECT_GE(life, static_cast<uint64_t>(c.seconds + 1) * 1000) << c.seconds;
  EXPECT_LE(life, static_cast<uint64_t>(c.seconds + 1) * 1000 + 100) << c.seconds;
  EXPECT_EQ(lastShownOpacity, c.lastOpacity);
}

// The fading cases start at 200 and are last seen at 50; the steady one stays at 200 to the end.
INSTANTIATE_TEST_SUITE_P(Cases, BalloonLife,
                         ::testing::Values(Hold{5, 1, 50}, Hold{2, 1, 50}, Hold{10, 1, 50},
                                           Hold{5, 0, 200}),
                         [](const auto& info) {
                           // The suffix keeps the names apart: two cases hold for 5 seconds, and
                           // googletest needs a unique name for each, here hold5_fading and
                           // hold5_steady.
                           return "hold" + std::to_string(info.param.seconds) +
                                  (info.param.fade ? "_fading" : "_steady");
                         });

TEST_F(NetworkChat, EscDropsTheLineAndEnterSendsIt) {
  SetUpRun(LogAndBalloons());
  int sentAfterEsc = -1;
  bool typingAfterEsc = true;
  std::vector<std::string> rowsAfterEsc;
  Key(kInGame, plat::VK_RETURN, 13);
  // Type returns a time after its last key, and the following events are placed from it. A fixed
  // time could fall in the middle of the typing.
  uint64_t t = Type(kInGame + 100, "abc");
  Key(t, plat::VK_ESCAPE, 27);
  At(t + 300, [&] {
    sentAfterEsc = run.Received(kNetChatLine);
    typingAfterEsc = Log()->IsTyping() != 0;
    rowsAfterEsc = Rows();
  });
  // After Esc the typing line is closed, so Return has to open it again before the second text is
  // typed; the Return after the text sends it.
  Key(t + 500, plat::VK_RETURN, 13);
  t = Type(t + 600, "hi all");
  Key(t, plat::VK_RETURN, 13);
  std::vector<std::string> rows;
  At(t + 500, [&] { rows = Rows(); });
  EXPECT_EQ(Play(t + 1000), 0);
  EXPECT_EQ(sentAfterEsc, 0);
  EXPECT_FALSE(typingAfterEsc);
  // The log is still blank in all 25 rows, so the dropped "abc" did not show locally either.
  EXPECT_EQ(rowsAfterEsc, std::vector<std::string>(25, ""));
  ASSERT_EQ(run.Received(kNetChatLine), 1);
  for (const auto& f : run.received) {
    // In a received frame byte 4 is the message kind and the payload starts at byte 5. The payload
    // carries its closing NUL, so "hi all" must arrive as seven bytes.
    if (f[4] == kNetChatLine) {
      EXPECT_EQ(std::string(f.begin() + 5, f.end()), std::string("hi all") + '\0');
    }
  }
  EXPECT_EQ(rows[20], "Ann: hi all");
}

TEST_F(NetworkChat, ATypedLineStopsWhenTheRowIsFull) {
  SetUpRun(LogAndBalloons());
  Key(kInGame, plat::VK_RETURN, 13);
  // Far more letters than a row can hold, so the stop comes from the row's width and not from the
  // end of the input.
  uint64_t t = Type(kInGame + 100, std::string(300, 'm'));
  std::string typed;
  int32_t width = 0, limit = 0;
  // Read before the Return queued at t + 300, while the typing line still holds the text.
  At(t + 200, [&] {
    kivText* text = Log()->GetTypingText();
    typed = text->GetText();
    width = text->GetTextWidth();
    limit = Log()->GetBackground()->GetWidth() - 2 * ChatLog::kTextMargin;
  });
  Key(t + 300, plat::VK_RETURN, 13);
  EXPECT_EQ(Play(t + 800), 0);
  EXPECT_LT(width, limit);
  EXPECT_GT(typed.size(), 10u);
  EXPECT_LT(typed.size(), 100u);
  ASSERT_EQ(run.Received(kNetChatLine), 1);
}

TEST_F(NetworkChat, AltDigitPlaysThePhraseOnceAndSendsIt) {
  SetUpRun(LogAndBalloons());
  int32_t playsBefore = 0, playsAfter = 0, number = 0;
  std::vector<std::string> rows;
  At(kInGame, [&] {
    // The play count is taken just before the key is queued, so the difference of 1 checked later
    // belongs to this key press alone.
    playsBefore = ChatLog::SeatSound(0)->GetPlayId();
    plat::Message m;
    // SysKeyDown is the message for a key pressed with Alt held; a plain digit would arrive as
    // another kind.
    m.kind = plat::MsgKind::SysKeyDown;
    m.key = '3';
    Backend().QueueAt(run.Now(), m);
  });
  At(kInGame + 500, [&] {
    playsAfter = ChatLog::SeatSound(0)->GetPlayId();
    number = ChatLog::SeatSound(0)->GetNumber();
    rows = Rows();
  });
  EXPECT_EQ(Play(kInGame + 800), 0);
  EXPECT_EQ(playsAfter - playsBefore, 1) << "played once, on my seat";
  EXPECT_EQ(number, 205);
  EXPECT_EQ(rows[20], "Ann: <Woah!>");
  ASSERT_EQ(run.Received(kNetCannedPhrase), 1);
  for (const auto& f : run.received) {
    if (f[4] == kNetCannedPhrase) {
      // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
      // and would swallow 205. The payload is SOUND, a byte of value 1, the digits and a NUL, ten
      // bytes in all.
      EXPECT_EQ(std::string(f.begin() + 5, f.end()), std::string("SOUND\x01" "205") + '\0');
    }
  }
}

// One message sent as raw bytes, with the row and the sound it may lead to. The payload is a byte
// vector so that a case can leave out the NUL or hold control bytes.
struct Hostile {
  const char* what;
  uint8_t kind;
  std::vector<uint8_t> payload;
  const char* row;  // what the log shows ("" nothing)
  int32_t sound;    // the sound played on the sender's seat (0 none)
};

// Turns a string into payload bytes. Passing false for nul leaves the terminator off, for the
// cases that test a payload without one.
std::vector<uint8_t> Text(const std::string& s, bool nul = true) {
  std::vector<uint8_t> p(s.begin(), s.end());
  if (nul) p.push_back(0);
  return p;
}

class HostileChat : public NetworkChat, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileChat, ShowsNothingUnsafeAndPlaysNothingUnexpected) {
  const Hostile& c = GetParam();
  SetUpRun(LogAndBalloons());
  std::string row;
  int32_t plays = 0, number = 0;
  At(kInGame, [&] { run.Send(c.kind, c.payload); });
  At(kInGame + 1000, [&] {
    row = Rows()[20];
    // Seat 1 is the sender's. A play count of 0 means its sound has not been played, so the number
    // is compared only in the case that expects a sound.
    plays = ChatLog::SeatSound(1)->GetPlayId();
    number = ChatLog::SeatSound(1)->GetNumber();
  });
  EXPECT_EQ(Play(kInGame + 1300), 0);
  EXPECT_EQ(row, c.row);
  if (c.sound) {
    EXPECT_GT(plays, 0);
    EXPECT_EQ(number, c.sound);
  } else {
    EXPECT_EQ(plays, 0);
  }
}

// The two long cases both carry 2000 bytes, one without a NUL and one with it as the last byte,
// and neither shows. Control bytes are dropped but the printable ones around them stay, so the
// escape sequence leaves "[2J". Percent signs show as typed. Of the phrase messages, just 205 with
// its NUL is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileChat,
    ::testing::Values(
        Hostile{"no_nul", kNetChatLine, Text(std::string(2000, 'x'), false), "", 0},
        Hostile{"two_thousand_bytes", kNetChatLine, Text(std::string(1999, 'x')), "", 0},
        Hostile{"control_characters", kNetChatLine, Text("hi\x1b[2J\x07 there\r\n"),
                "Bob: hi[2J there", 0},
        Hostile{"format_text", kNetChatLine, Text("%s%n%d"), "Bob: %s%n%d", 0},
        Hostile{"sound_9999", kNetCannedPhrase, Text("SOUND\x01" "9999"), "", 0},
        Hostile{"sound_201", kNetCannedPhrase, Text("SOUND\x01" "201"), "", 0},
        Hostile{"sound_without_nul", kNetCannedPhrase, Text("SOUND\x01" "205", false), "", 0},
        Hostile{"sound_205", kNetCannedPhrase, Text("SOUND\x01" "205"), "Bob: <Woah!>", 205}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NetworkChat, TheChatMenuComesWithTheSettingsChecked) {
  ChatSettings s;  // the profile's defaults: balloons only, 30 s, hold 5, fading
  SetUpRun(s);
  std::vector<std::string> titles;
  bool balloonsOnly = false, medium = false, fade = false, delay20 = false;
  int16_t delayKept = 0;
  At(kInGame, [&] {
    const plat::MenuBar* bar = Backend().Menu();
    for (const auto& m : bar->menus) titles.push_back(m.text);
    balloonsOnly = Backend().MenuItemFor(kCmdChatBalloonsOnly)->checked;
    medium = Backend().MenuItemFor(kCmdChatHoldMedium)->checked;
    fade = Backend().MenuItemFor(kCmdChatFade)->checked;
    // The log's settings must still hold the profile's 30; delayKept reads the same field from the
    // game, so a change to either copy shows up.
    delay20 = Log()->Settings().logScrollDelay == 30;
    delayKept = TheGame()->GetChatSettings().logScrollDelay;
    Shot("network_balloons_only.png");
  });
  EXPECT_EQ(Play(kInGame + 300), 0);
  // Makes the index of the last title but one valid.
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(titles[titles.size() - 2], "&Chat") << "before the last menu";
  EXPECT_TRUE(balloonsOnly);
  EXPECT_TRUE(medium);
  EXPECT_TRUE(fade);
  EXPECT_TRUE(delay20) << "the 30 s default is taken as 20 s and kept";
  EXPECT_EQ(delayKept, 30);
}

TEST_F(NetworkChat, BalloonsOnlyWhileTypingDropsTheLineAndLogOnlyHidesBalloons) {
  SetUpRun(LogAndBalloons());
  bool typingAfter = true, logShown = true;
  Key(kInGame, plat::VK_RETURN, 13);
  const uint64_t t = Type(kInGame + 100, "half");
  // Sent while "half" is still being typed, without Return. The choice hides the log, so the
  // typing has to end with it and nothing may go out to the other player.
  gametest::QueueCommand(Backend(), t + 100, kCmdChatBalloonsOnly);
  At(t + 400, [&] {
    typingAfter = Log()->IsTyping() != 0;
    logShown = Log()->IsLogVisible();
  });
  gametest::QueueCommand(Backend(), t + 600, kCmdChatLogOnly);
  // Sent 300 ms after the switch to log only, so the line arrives under the new setting: it must
  // show in the row and not in a balloon.
  At(t + 900, [&] { run.SendText(kNetChatLine, "to the log"); });
  std::string balloon;
  std::vector<std::string> rows;
  At(t + 1900, [&] {
    balloon = BalloonText(1);
    rows = Rows();
  });
  EXPECT_EQ(Play(t + 2200), 0);
  EXPECT_FALSE(typingAfter);
  EXPECT_FALSE(logShown);
  EXPECT_EQ(run.Received(kNetChatLine), 0);
  EXPECT_EQ(balloon, "");
  EXPECT_EQ(rows[20], "Bob: to the log");
  // The choice reached the profile file.
  UserProfile saved;
  const std::string bytes = folders.ReadUserFile("user0.log");
  // The bytes must be accepted before the fields of saved mean anything, so a refusal ends the
  // test here.
  ASSERT_EQ(AcceptProfileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), saved),
            ProfileCheck::kAccepted);
  EXPECT_EQ(saved.chatSettings.logShown, 1);
  EXPECT_EQ(saved.chatSettings.balloonsShown, 0);
}

TEST_F(NetworkChat, TheWindowsPlaceAndSizeAreKeptForTheRoom) {
  SetUpRun(LogAndBalloons());
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0, lines = 0;
  ChatSettings kept;
  // Queues one mouse event at a given time. The held flag puts the left button in the modifiers,
  // as on the press and the moves of a drag, and is false for the release.
  auto mouse = [this](uint64_t at, plat::MsgKind kind, int32_t x, int32_t y, bool held) {
    plat::Message m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.mods = held ? static_cast<uint32_t>(plat::kModLeftButton) : 0u;
    Backend().QueueAt(at, m);
  };
  At(kInGame, [&] {
    kivView* bg = Log()->GetBackground();
    x0 = bg->GetX();
    y0 = bg->GetY();
    // Events are placed from the current time because the window's position is known only once
    // this callback runs.
    const uint64_t t = run.Now() + 20;
    // The title strip dragged 40 right and 30 up.
    mouse(t, plat::MsgKind::LButtonDown, x0 + 20, y0 + 5, true);
    mouse(t + 50, plat::MsgKind::MouseMove, x0 + 40, y0 - 10, true);
    mouse(t + 100, plat::MsgKind::MouseMove, x0 + 60, y0 - 25, true);
    // The release is 40 right of and 30 above the press at x0 + 20, y0 + 5, so a window that
    // opened at 100, 300 must end at 140, 270.
    mouse(t + 150, plat::MsgKind::LButtonUp, x0 + 60, y0 - 25, false);
  });
  // The first drag ends 170 ms after it was set up, so by now the window is at rest and its new
  // position can serve as the start of the second drag.
  At(kInGame + 400, [&] {
    kivView* bg = Log()->GetBackground();
    x1 = bg->GetX();
    y1 = bg->GetY();
    // The bottom edge dragged two rows down.
    kivView* typing = Log()->GetTypingLine();
    // Two pixels inside the bottom of the typing line, which is the lowest part of the window, so
    // the press takes hold of the edge.
    const int32_t edge = typing->GetY() + typing->GetHeight() - 2;
    const int32_t row = Log()->GetRowHeight();
    const uint64_t t = run.Now() + 20;
    mouse(t, plat::MsgKind::LButtonDown, x1 + 100, edge, true);
    mouse(t + 50, plat::MsgKind::MouseMove, x1 + 100, edge + row + 1, true);
    // Two full row heights plus one pixel, so the drag is just past the second row: five lines
    // become seven.
    mouse(t + 100, plat::MsgKind::MouseMove, x1 + 100, edge + 2 * row + 1, true);
    mouse(t + 150, plat::MsgKind::LButtonUp, x1 + 100, edge + 2 * row + 1, false);
  });
  At(kInGame + 800, [&] {
    lines = Log()->GetShownLines();
    kept = TheGame()->GetChatSettings();
    Shot("network_chat_moved.png");
  });
  EXPECT_EQ(Play(kInGame + 1000), 0);
  EXPECT_EQ(x0, 100) << "the first chat in the room opens where the game asks";
  EXPECT_EQ(y0, 300);
  EXPECT_EQ(x1, 140);
  EXPECT_EQ(y1, 270);
  EXPECT_EQ(lines, 7);
  // Place and line count are kept in arrays indexed by room number, so they are looked up under
  // the counter game's room.
  EXPECT_EQ(kept.positions[kCounterRoom].x, 140);
  EXPECT_EQ(kept.positions[kCounterRoom].y, 270);
  EXPECT_EQ(kept.logLines[kCounterRoom], 7);
  // The drag's release saved the place in the profile file.
  UserProfile saved;
  const std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_EQ(AcceptProfileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), saved),
            ProfileCheck::kAccepted);
  EXPECT_EQ(saved.chatSettings.positions[kCounterRoom].x, 140);
  EXPECT_EQ(saved.chatSettings.positions[kCounterRoom].y, 270);
}

TEST_F(NetworkChat, TheLogNeverCoversThePartOfTheTableKeptClearOfIt) {
  SetUpRun(LogAndBalloons());
  // The player's own hand, where the log opened.
  const plat::Rect hand{60, 330, 460, 420};
  std::vector<plat::Rect> areas;
  int32_t lines = 0;
  At(kInGame, [&] {
    ChatLog* log = Log();
    // With no log nothing is recorded, and the size check after Play then fails the test.
    if (!log) return;
    gZARN->KeepChatClearOf(hand);
    // Read with no frame in between, so each of the three calls must have moved or limited the log
    // by the time it returns.
    areas.push_back(LogArea(*log));
    // The point 150, 340 lies inside the hand, which spans 60 to 460 across and 330 to 420 down,
    // so the log cannot stay where it is put.
    log->MoveTo(150, 340);  // dragged onto the hand
    areas.push_back(LogArea(*log));
    log->SetShownLines(ChatLog::kRows);  // sized down over it
    areas.push_back(LogArea(*log));
    lines = log->GetShownLines();
  });
  EXPECT_EQ(Play(kInGame + 500), 0);
  ASSERT_EQ(areas.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FALSE(Overlap(areas[i], hand)) << "step " << i << ": " << areas[i].top << "-"
                                          << areas[i].bottom;
  EXPECT_GT(lines, 5) << "as many lines as fit above the hand";
  EXPECT_LT(lines, ChatLog::kRows);
  // The log ends exactly where the hand begins, at 330. Touching edges count as clear, and the
  // height above the hand is used down to the last pixel.
  EXPECT_EQ(areas[2].bottom, hand.top);
}

}  // namespace
