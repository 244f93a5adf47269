// The Players dialog's rules per game (hosts, locked games, Clear), its
// commit in the lobby, and the Too-many-logins dialog.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "shell/login/MultiPlayerBox.h"
#include "shell/login/TooManyLoginsDialog.h"
#include "tests/shell/login_dialog_world.h"

namespace {

using logintest::Messages;
using logintest::TestSeat;

// Drives the Players dialog through its own methods and button clicks, then reads back its lines,
// the sign-in dialog, the message boxes and the game's slots. The fixture writes Ann's player file
// and signs her in before a test enters a room. EnterGame seats the players it is given,
// OpenPlayers opens the dialog on them, and FillSlot signs in further people. A question is
// answered while the asking call runs, so replies are queued in Answers beforehand. The texts of
// the Too-many-logins message are checked without any of this.
class LoginPlayersTest : public logintest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    WritePlayer(0, "Ann");
    SignIn(0);
  }
  // Signs a person in by writing the slot itself, with no player file behind it. Picture and kind
  // are set along with the name because an emptied slot is told by those two.
  void FillSlot(int32_t slot, const std::string& name) {
    game->players[slot].SetName(name);
    game->players[slot].picture = 1;
    game->players[slot].kind = SignedInPlayer::kPerson;
  }
};

TEST_F(LoginPlayersTest, InHeartsNoClearButtonIsEverEnabled) {
  // An entry with 'd' is a person; a number there is that of a computer character, such as 0 for
  // Barnaby.
  EnterGame(kRoomHearts,
            {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}, {2, "Zibbo", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  ASSERT_NE(players, nullptr);
  EXPECT_EQ(players->GetTitle()->GetText(), std::string("Hearts Player Setup -- Pre-Game"));
  for (int32_t line = 0; line < 4; ++line) {
    players->SelectLine(line);
    ClearButton* clear = players->GetLine(line)->GetClear();
    // Either hiding or disabling the button is enough; what must not happen is both shown and
    // enabled.
    EXPECT_FALSE(clear->IsShown() && clear->IsEnabled()) << line;
    players->UnselectLine(line);
  }
}

// Every line shows its buttons as they work, current seat or not: lit,
// enabled where the action can be taken; a click acts for its own line.
TEST_F(LoginPlayersTest, AWorkingButtonLooksWorkingOnEveryLine) {
  EnterGame(kRoomCrazyEights, {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  ASSERT_NE(players, nullptr);
  // No seat is current yet, so the buttons below are judged without any line having been selected.
  ASSERT_EQ(players->GetCurrentSeat(), -1);
  for (int32_t line = 0; line < 4; ++line) {
    SCOPED_TRACE(line);
    MultiPlayerBox* box = players->GetLine(line);
    auto works = [](kivButton* b) { return b->IsShown() && b->IsEnabled(); };
    EXPECT_EQ(works(box->GetSettings()), line < 3);
    EXPECT_TRUE(works(box->GetAddReplace()));
    EXPECT_EQ(works(box->GetClear()), line == 1 || line == 2);
    // The element type is spelled out so that GetClear's ClearButton pointer converts to the base
    // class; a bare list of differing pointer types could not be deduced.
    for (kivButton* b : std::initializer_list<kivButton*>{box->GetSettings(), box->GetAddReplace(),
                                                          box->GetClear()}) {
      if (b->IsShown()) {
        EXPECT_EQ(b->GetOpacity(), 255) << b->GetLabel()->GetText();
      }
    }
  }
  // The click has to make seat 2 current by itself, then open the sign-in dialog on the computer
  // page, since Odile is a computer character.
  players->GetLine(2)->GetSettings()->DoClick(0);
  EXPECT_EQ(players->GetCurrentSeat(), 2);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_FALSE(gLoginDialog->IsPersonPage());
}

TEST_F(LoginPlayersTest, TheHostCannotBeChangedInAGame) {
  EnterGame(kRoomHearts,
            {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}, {2, "Zibbo", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(0);
  players->AddReplaceClicked();
  // The refusal is one message, and the sign-in dialog must not open behind it.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, "Game Host");
  EXPECT_EQ(gLoginDialog, nullptr);
}

TEST_F(LoginPlayersTest, CrazyEightsDuringAGame) {
  // Bea needs a signed-in slot as well as a seat, so she is put in slot 1 before the room is
  // entered.
  FillSlot(1, "Bea");
  // Zero means a game is under way. It is set before the dialog opens, as the note and the buttons
  // depend on it.
  logintest::RoomPreGame() = 0;
  EnterGame(kRoomCrazyEights, {{'d', "Ann", 3}, {'d', "Bea", 1}, {3, "Dusty", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  EXPECT_STREQ(players->GetNotes()->GetText(),
               "Note: You may only add, clear, or change the type of a player at the start of a "
               "new game.");
  // Add on an empty line is disabled.
  players->SelectLine(3);
  EXPECT_FALSE(players->GetLine(3)->GetAddReplace()->IsEnabled());
  players->UnselectLine(3);
  // A person cannot be replaced now.
  players->SelectLine(1);
  players->AddReplaceClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].caption, "Cannot Sign In Now");
  EXPECT_EQ(gLoginDialog, nullptr);
  // A computer seat gets another computer character without a question.
  Messages().clear();
  players->SelectLine(2);
  players->AddReplaceClicked();
  EXPECT_TRUE(Messages().empty());
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_FALSE(gLoginDialog->IsPersonPage());
  EXPECT_FALSE(gLoginDialog->IsAdding());
}

TEST_F(LoginPlayersTest, ClearingMovesTheLaterLinesUp) {
  EnterGame(kRoomCrazyEights, {{'d', "Ann", 3}, {0, "Barnaby", 254}, {1, "Odile", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(1);
  ClearButton* clear = players->GetLine(1)->GetClear();
  ASSERT_TRUE(clear->IsShown());
  ASSERT_TRUE(clear->IsEnabled());
  ClickOn(clear);
  EXPECT_STREQ(players->GetLine(1)->GetName()->GetText(), "Odile");
  EXPECT_STREQ(players->GetLine(2)->GetName()->GetText(), "Empty");
  EXPECT_EQ(players->FilledSeats(), 2);
  // Two is the fewest Crazy Eights plays with.
  EXPECT_FALSE(clear->IsEnabled());
}

TEST_F(LoginPlayersTest, AddingAskesForAPersonWhereSeveralMayPlay) {
  EnterGame(kRoomCrazyEights, {{'d', "Ann", 3}, {0, "Barnaby", 254}});
  MultiPlayerDialog* players = OpenPlayers();
  players->SelectLine(2);
  // IDNO answers "Add a real person?", which leads to the computer page instead of the person
  // page.
  logintest::Answers() = {plat::IDNO};
  players->AddReplaceClicked();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Add a real person?");
  EXPECT_EQ(Messages()[0].caption, "Adding");
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_FALSE(gLoginDialog->IsPersonPage());
  EXPECT_TRUE(gLoginDialog->IsAdding());
  EXPECT_EQ(gLoginDialog->GetTitle(), "Adding a Player to the Game");
  EXPECT_EQ(players->GetCurrentSeat(), 2);
}

TEST_F(LoginPlayersTest, LobbyCancelKeepsTheSlotsAndOkChangesTheHost) {
  // This only writes Bea's file; she is not signed in, so the game still counts one player.
  WritePlayer(1, "Bea", 8);
  Enter(kRoomMainLobby);
  Frames(1);
  MultiPlayerDialog* players = OpenPlayers();
  ASSERT_NE(players, nullptr);
  EXPECT_STREQ(players->GetTitle()->GetText(), "Player Setup");
  players->SelectLine(1);
  players->AddReplaceClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  ClickOn(gLoginDialog->GetOkButton());  // Bea, listed first
  EXPECT_STREQ(players->GetLine(1)->GetName()->GetText(), "Bea");
  ClickOn(players->GetCancelButton());
  EXPECT_EQ(game->CountSignedInPlayers(), 1);

  // Ann's line is replaced by Bea: OK makes Bea the user and "LastLogin".
  players = OpenPlayers();
  players->SelectLine(0);
  players->AddReplaceClicked();
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetTitle(), "Replacing Ann");
  ClickOn(gLoginDialog->GetOkButton());
  // The dialog shows the new host at once; the game's user, its file and the stored last login are
  // checked only after OK.
  EXPECT_EQ(players->GetHostName(), "Bea");
  EXPECT_STREQ(players->GetLine(0)->GetName()->GetText(), "Host: Bea");
  ClickOn(players->GetOkButton());
  EXPECT_EQ(game->GetUserName(), "Bea");
  EXPECT_EQ(game->GetUserFileName(), "user1.log");
  // The local variable players does not hide the namespace here, since a name before :: is never
  // looked up as a variable.
  EXPECT_EQ(players::ReadLastLogin(app->settings), "Bea");
  EXPECT_EQ(game->players[0].Name(), "Bea");
}

TEST(TooManyLoginsMessage, NamesThePeopleWhoWillPlay) {
  // Six names, so that even the limit of five leaves somebody out.
  const std::vector<std::string> names = {"Ann", "Bea", "Cid", "Dee", "Eve", "Fay"};
  const std::string rest = "  The rest will be signed out.  Is this OK?";
  // Up to four names are spelled out, with a comma before "and" from three on; at five the message
  // gives a number instead.
  struct Case {
    int32_t maxPeople;
    const char* text;
  } cases[] = {
      {1, "Only Ann will be able to play this game."},
      {2, "Only Ann and Bea will be able to play this game."},
      {3, "Only Ann, Bea, and Cid will be able to play this game."},
      {4, "Only Ann, Bea, Cid, and Dee will be able to play this game."},
      {5, "Only the first 5 people signed in will be able to play this game."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TooManyLoginsDialog::MessageFor(names, c.maxPeople), c.text + rest) << c.maxPeople;
}

TEST_F(LoginPlayersTest, FivePeopleAndCrazyEightsKeepTheFirstFour) {
  // P1 to P4 join Ann, which makes five people for a game that seats four.
  for (int32_t slot = 1; slot < 5; ++slot) FillSlot(slot, "P" + std::to_string(slot));
  Enter(kRoomMainLobby);
  Frames(1);
  // The room is not entered yet: the request brings up the question first, and the change follows
  // its OK.
  game->RequestRoom(kRoomCrazyEights);
  Frames(1);
  auto* tml = dynamic_cast<TooManyLoginsDialog*>(game->tooManyLoginsDialog);
  ASSERT_NE(tml, nullptr);
  EXPECT_STREQ(tml->GetMessage()->GetText(),
               "Only Ann, P1, P2, and P3 will be able to play this game.  The rest will be "
               "signed out.  Is this OK?");
  EXPECT_STREQ(tml->GetTitle()->GetText(), "Too Many People Signed In");
  ClickOn(tml->GetButton(TMLButton::kOk));
  Frames(1);
  EXPECT_EQ(game->GetRoomNumber(), kRoomCrazyEights);
  EXPECT_EQ(game->players[3].Name(), "P3");
  // Slot 4 held P4 and has to be emptied, while the slots after it must stay empty. Each keeps its
  // own index.
  for (int32_t slot = 4; slot < kSignedInSlots; ++slot) {
    EXPECT_EQ(game->players[slot].picture, SignedInPlayer::kNoPicture) << slot;
    EXPECT_EQ(game->players[slot].kind, SignedInPlayer::kEmpty) << slot;
    EXPECT_EQ(game->players[slot].index, slot);
  }
}

}  // namespace
