// The Spades room with every part installed, its frame loop run pass by
// pass on the virtual clock: the bid panel before and after the player
// looks at his cards, a Double Nil kept through a saved game, a damaged
// saved game refused, taking a trick back, dealing the same cards again,
// the mouse on the cards, the Settings page and the window title. The
// user's bids and plays go through the same calls the panel and the cards
// make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/spades/RoomSpades.h"
#include "games/tricks/spades/SpadesBidPanel.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesStandings.h"
#include "shell/BoardRoom.h"
#include "tests/game/TrickRoomSupport.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace spades;

// A reference, not a copy: the list belongs to the shared support code, so a message recorded
// there is seen here at once. An opened game must leave it empty, a refused one must add a single
// text.
std::vector<std::string>& gBoxes = tricktest::Boxes();

// The same deal every hand: the deck's order from a seeded shuffle.
void StackedDeal(CardList& order) { tricktest::SeededOrder(order, 41); }

// Seat 0 is the user; the tests act for him through UserActs while the frame loop brings on the
// other seats. Most tests wait for a state with RunUntil or PlayUntil, then act and compare
// records, labels or actors.
class SpadesRoomTest : public tricktest::TrickRoomWorld {
 protected:
  // The hook and the seed come before Enter, because entering the room starts the first deal. A
  // fatal assertion inside SetUpRoomWorld only leaves that function, so the failure has to be
  // looked for here before going on.
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    SpadesGame::SetShuffleHook(&StackedDeal);
    app->random->Seed(5);
    Enter(kRoomSpades);
    ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 2000));
  }
  // The hook is static and would outlive this fixture, so it is taken out before the world is torn
  // down and cannot stack the deals of a later test.
  void TearDown() override {
    SpadesGame::SetShuffleHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  // Dereferenced without a check, so G and what is built on it (T, Panel, Record, Label) may be
  // used only while the Spades room is open; after a move to the lobby TheSpadesGame() is null.
  SpadesGame& G() const { return *TheSpadesGame(); }
  SpadesTable& T() const { return G().table; }
  // Can be polled before the game exists: g is tested first, so T() is not reached on null. A
  // child script still running under the room's script counts as not yet dealt, even when the
  // table itself has finished dealing.
  bool Dealt() const {
    SpadesGame* g = TheSpadesGame();
    kivScript* s = g ? CurrentBoardRoom()->GetScript() : nullptr;
    return g && T().trickNumber >= 1 && !T().IsDealing() && s && !s->GetChild();
  }
  SpadesBidPanel& Panel() const { return *G().GetBidPanel(); }
  bool UserToBid() const { return G().userMayAct && Panel().IsShown(); }
  // The user bids `bid` (after looking) when asked, or plays his first
  // legal card when it is his turn.
  bool UserActs(int32_t bid) {
    // Double Nil has to be clicked before Show Hand: the same button offers "Bid Double Nil" while
    // the cards are face down and "Bid Nil" once they are seen.
    if (UserToBid()) {
      if (bid == kDoubleNilMark) {
        Panel().GetNil()->DoClick(0);
        return true;
      }
      // The number buttons are disabled until the hand is shown, so looking comes first. A bid of
      // 0 then goes to the Nil button, since the numbers run from 1 to 13.
      Panel().GetShowHand()->DoClick(0);
      if (bid == 0)
        Panel().GetNil()->DoClick(0);
      else
        Panel().GetNumber(bid)->DoClick(0);
      return true;
    }
    // Keeps repeated calls harmless: nothing is played during the bidding, out of turn, or while
    // the user's card for this trick still lies on the table.
    if (!G().CanUserAct() || !AllHaveBid(T()) || !T().seats[0].played.IsNull()) return false;
    G().UserPlays(FirstLegalCard(T(), 0));
    return true;
  }
  // The condition is tested before the user acts, so when it comes true the table is left as it
  // was found, with his move still to be made. After an action the pass reports false, and the
  // condition is looked at again on the next one.
  bool PlayUntil(const std::function<bool()>& done, int32_t bid = 3, int32_t limit = 20000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          UserActs(bid);
          return false;
        },
        limit);
  }
  // Cards on the table mean another seat has led, so the user must follow. UserToPlay also accepts
  // the turn where he leads himself.
  bool UserToPlayMidTrick(int16_t trick) const {
    return G().CanUserAct() && AllHaveBid(T()) && T().current == 0 && T().trickNumber == trick &&
           T().CardsOnTable() > 0;
  }
  bool UserToPlay() const {
    return G().CanUserAct() && AllHaveBid(T()) && T().current == 0 && T().seats[0].played.IsNull();
  }
  // The buffer starts zeroed, so a byte the game does not write compares equal between two
  // records.
  std::array<uint8_t, kRecordSize> Record() const {
    std::array<uint8_t, kRecordSize> r{};
    G().FillStateRecord(r.data());
    return r;
  }
  // A seat without a label and a label without text both give an empty string.
  std::string Label(int32_t seat) const {
    kivText* label = G().View(seat).label;
    return label ? label->GetText() : "";
  }
};

TEST_F(SpadesRoomTest, TheBidPanelBeforeAndAfterLooking) {
  ASSERT_TRUE(RunUntil([this] { return UserToBid(); }, 5000));
  Shot("spades_room_bid");
  EXPECT_EQ(std::string(Panel().GetNil()->GetLabel()->GetText()), "Bid Double Nil");
  for (int32_t k = 1; k <= 13; ++k) EXPECT_FALSE(Panel().GetNumber(k)->IsEnabled()) << k;
  EXPECT_TRUE(Panel().GetShowHand()->IsEnabled());
  for (Card c : T().seats[0].hand) EXPECT_FALSE(G().ActorOf(c)->IsFaceUp()) << CardText(c);
  // A game counts as not yet begun until the first bid; the same call gives 0 after the user's bid
  // of 4 below.
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 1) << "nobody has bid yet";

  Panel().GetShowHand()->DoClick(0);
  EXPECT_EQ(std::string(Panel().GetNil()->GetLabel()->GetText()), "Bid Nil");
  for (int32_t k = 1; k <= 13; ++k) EXPECT_TRUE(Panel().GetNumber(k)->IsEnabled()) << k;
  EXPECT_FALSE(Panel().GetShowHand()->IsEnabled());
  for (Card c : T().seats[0].hand) EXPECT_TRUE(G().ActorOf(c)->IsFaceUp()) << CardText(c);
  Panel().GetNumber(4)->DoClick(0);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(T().seats[0].bid, 4);
  EXPECT_EQ(Label(0), "Bid: 4  Taken: 0");
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 0);
}

TEST_F(SpadesRoomTest, ADoubleNilIsKeptThroughASavedGame) {
  ASSERT_TRUE(RunUntil([this] { return UserToBid(); }, 5000));
  UserActs(kDoubleNilMark);
  EXPECT_TRUE(T().seats[0].BidDoubleNil());
  EXPECT_EQ(Label(0), "Bid: 0D  Taken: 0");
  // UserToPlay is true at the user's first turn after the bidding, so the save is made early in
  // the hand, with nearly all of it still to be scored.
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(3) || UserToPlay(); }));
  SaveAs("Double Nil");
  std::ifstream in(folders.User() + "/user0/spades0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  // Seat 0's block starts at byte 76 of the record and its bid is the third byte, offset 2. Double
  // Nil is stored as 100, which keeps it apart from a plain Nil of 0.
  EXPECT_EQ(file[savedgame::kHeaderSize + 76 + 2], 100) << "South's bid byte";
  const auto saved = Record();

  // Playing the hand out moves the table well away from the saved state, so the comparison after
  // Revert cannot pass by the game simply having stood still.
  ASSERT_TRUE(PlayUntil([this] { return G().GetStandings() != nullptr; }));
  const HandScores played = G().LastScores();
  // rfind with position 0 can match only at the start of the text, which makes it a prefix test.
  EXPECT_TRUE(
      std::any_of(played.northSouth.lines.begin(), played.northSouth.lines.end(),
                  [](const ScoreLine& l) { return l.text.rfind("Double Nil bid was", 0) == 0; }));

  // The score dialog closed (menu commands wait for a modal dialog), then
  // Revert.
  G().GetStandings()->GetOK()->DoClick(0);
  Frames(2);
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  EXPECT_EQ(EqualStates(Record().data(), saved.data()), 1);
  EXPECT_TRUE(T().seats[0].BidDoubleNil()) << "the flag comes back with the bid";
  EXPECT_EQ(Label(0), "Bid: 0D  Taken: 0");
  // Played on from the opened game, the hand is scored with the Double Nil.
  ASSERT_TRUE(PlayUntil([this] { return G().GetStandings() != nullptr; }));
  const auto& lines = G().LastScores().northSouth.lines;
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const ScoreLine& l) {
    return l.text.rfind("Double Nil bid was", 0) == 0;
  }));
}

TEST_F(SpadesRoomTest, EscapeClosesTheScoreDialogAndTheNextHandIsDealt) {
  ASSERT_TRUE(PlayUntil([this] { return G().GetStandings() != nullptr; }));
  // Read while the score dialog is still up, so that exactly one more shows the next hand was
  // dealt and not the old one seen again.
  const int32_t hand = T().handNumber;
  Backend().QueueKey(Now() + 20, plat::VK_ESCAPE, 27);
  Frames(10);
  EXPECT_EQ(G().GetStandings(), nullptr);
  EXPECT_EQ(CurrentBoardRoom()->GetModalPlane(), nullptr) << "no plane keeps the modal role";
  ASSERT_TRUE(RunUntil([&] { return Dealt() && T().handNumber == hand + 1; }, 5000))
      << "the game goes on as after OK";
}

TEST_F(SpadesRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil(
      [this] { return UserToPlayMidTrick(2) || (UserToPlay() && T().trickNumber == 2); }));
  SaveAs("Trick two");
  const std::string path = folders.User() + "/user0/spades0.sav";
  std::vector<uint8_t> file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  // Seat blocks are 30 bytes long, so seat 1's bid is at 76 + 30 + 2 = 108 in the record. The file
  // keeps its length and header; only the impossible bid can give it away.
  file[savedgame::kHeaderSize + 76 + 30 + 2] = 50;  // West bid 50
  {
    // The inner block closes the stream, so the changed bytes are written out before Revert reads
    // the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  // Taken after the file is changed and just before the command, so any difference afterwards
  // comes from the refused opening.
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  // Fatal on purpose: with no box recorded, gBoxes[0] below would read past the end.
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

TEST_F(SpadesRoomTest, TakingBackTheLastTrickReturnsToItsStart) {
  std::array<uint8_t, kRecordSize> startOfTrick2{};
  bool seen = false;
  ASSERT_TRUE(PlayUntil([&] {
    // PlayUntil asks this before the user acts, and the flag keeps the first match only, so the
    // copy shows trick 2 with no card down yet.
    if (!seen && AllHaveBid(T()) && T().trickNumber == 2 && T().CardsOnTable() == 0 &&
        !G().GetStandings()) {
      startOfTrick2 = Record();
      seen = true;
    }
    return T().trickNumber == 3 && UserToPlay();
  }));
  ASSERT_TRUE(seen);
  EXPECT_EQ(G().DoGameCommand(SpadesGame::kTakeBack), 1);
  EXPECT_EQ(T().trickNumber, 2);
  // The same table as when trick 2 began; what the players showed of their
  // voids since stays known (it is still true).
  auto now = Record();
  // The four void bytes are at offset 26 of each seat's block: for seat 2 they are 76 + 60 + 26 =
  // 162 to 165. The old values are copied over them so that the comparison covers the rest of the
  // state.
  for (size_t seat = 0; seat < 4; ++seat)
    for (size_t v = 0; v < 4; ++v)
      now[76 + 30 * seat + 26 + v] = startOfTrick2[76 + 30 * seat + 26 + v];
  EXPECT_EQ(EqualStates(now.data(), startOfTrick2.data()), 1);
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(Label(i), "Bid: " + std::to_string(T().seats[i].bid) +
                            "  Taken: " + std::to_string(T().seats[i].tricks));
  // Play goes on from trick 2.
  ASSERT_TRUE(PlayUntil([this] { return T().trickNumber == 3; }));
}

TEST_F(SpadesRoomTest, DealingAgainGivesTheSameCardsWithAnEmptyPile) {
  std::array<CardList, 4> dealt;
  // Copied before the user has bid or played, as the hands shrink with each trick.
  for (int32_t i = 0; i < 4; ++i) dealt[static_cast<size_t>(i)] = T().seats[i].hand;
  ASSERT_TRUE(PlayUntil([this] { return T().trickNumber == 3 && UserToPlay(); }));
  // Without cards in the pile here, the empty pile checked at the end would prove nothing.
  ASSERT_GT(T().pile.Size(), 0);
  EXPECT_EQ(G().DoGameCommand(SpadesGame::kDealAgain), 1);
  ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 2000));
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(T().seats[i].hand, dealt[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(T().seats[i].HasBid());
    EXPECT_EQ(T().seats[i].tricks, 0);
    EXPECT_EQ(Label(i), "");
  }
  EXPECT_EQ(T().pile.Size(), 0);
  EXPECT_EQ(T().trickNumber, 1);
}

// A mouse event at a card's visible left edge.
kivEvent MouseAt(int32_t type, const TrickCard& card, int32_t dx, int32_t dy, int32_t mods) {
  kivEvent e;
  e.type = type;
  // The card's position is read when the event is built, so after a drag dx and dy count from
  // where the card is then, not from its place in the hand.
  e.x = const_cast<TrickCard&>(card).GetX() + dx;
  e.y = const_cast<TrickCard&>(card).GetY() + dy;
  e.modifiers = mods;
  return e;
}

TEST_F(SpadesRoomTest, TheMouseOnTheCards) {
  // The user to play with a card already led, holding the led suit.
  ASSERT_TRUE(PlayUntil([this] {
    // Passing the current trick number makes any trick do. The two counts together ask for a hand
    // with both a legal and a refused card: with 4 of the led suit among 10 cards, 4 > 0 and 4 <
    // 10 hold.
    if (!UserToPlayMidTrick(T().trickNumber) || T().trickNumber > 13) return false;
    const Card led = T().LedCard();
    return CountSuit(T().seats[0].hand, led.Suit()) > 0 &&
           CountSuit(T().seats[0].hand, led.Suit()) < T().seats[0].hand.Size();
  }));
  const Card led = T().LedCard();
  Card wrong, right;
  // Each card overwrites one of the two, so the last of each kind is kept; the wait above
  // guarantees that both get one.
  for (Card c : T().seats[0].hand) (c.Suit() == led.Suit() ? right : wrong) = c;
  TrickCard& bad = *G().ActorOf(wrong);
  // The drawing priority is kept along with the place, because a card put back must also lie
  // between the same neighbours as before.
  const int32_t x0 = bad.GetX(), y0 = bad.GetY(), p0 = bad.GetPriority();

  // A right click on a card off the led suit: the refusal, nothing played.
  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);
  kivEvent click = MouseAt(kivEvent::kMouseDown, bad, 5, 40, kivEvent::kRightButton);
  bad.HandleEvent(click);
  EXPECT_TRUE(T().seats[0].played.IsNull());
  EXPECT_TRUE(T().seats[0].hand.Contains(wrong));

  // Dragged and let go while the pointer is off it: back in the hand.
  kivEvent down = MouseAt(kivEvent::kMouseDown, bad, 5, 40, kivEvent::kLeftButton);
  bad.HandleEvent(down);
  EXPECT_TRUE(bad.IsDragging());
  kivEvent move = MouseAt(kivEvent::kMouseMove, bad, 5, -60, kivEvent::kLeftButton);
  bad.HandleEvent(move);
  kivEvent up = MouseAt(kivEvent::kMouseUp, bad, 200, 200, kivEvent::kLeftButton);
  bad.HandleEvent(up);
  EXPECT_FALSE(bad.IsDragging());
  EXPECT_EQ(bad.GetX(), x0);
  EXPECT_EQ(bad.GetY(), y0);
  EXPECT_EQ(bad.GetPriority(), p0);

  // The legal card dropped outside the centre: back too; in the centre:
  // played.
  TrickCard& good = *G().ActorOf(right);
  const int32_t gx = good.GetX(), gy = good.GetY();
  kivEvent d2 = MouseAt(kivEvent::kMouseDown, good, 5, 40, kivEvent::kLeftButton);
  good.HandleEvent(d2);
  // The pointer goes 120 down from where the card was taken (160 - 40), with no sideways movement.
  kivEvent m2 = MouseAt(kivEvent::kMouseMove, good, 5, 160, kivEvent::kLeftButton);
  good.HandleEvent(m2);
  kivEvent u2 = MouseAt(kivEvent::kMouseUp, good, 5, 40, kivEvent::kLeftButton);
  good.HandleEvent(u2);
  EXPECT_EQ(good.GetX(), gx);
  EXPECT_EQ(good.GetY(), gy);
  EXPECT_TRUE(T().seats[0].played.IsNull());
  kivEvent d3 = MouseAt(kivEvent::kMouseDown, good, 5, 40, kivEvent::kLeftButton);
  good.HandleEvent(d3);
  kivEvent m3;
  m3.type = kivEvent::kMouseMove;
  // Room coordinates this time, not an offset from the card: the pointer is taken to the centre of
  // the table.
  m3.x = 258;
  m3.y = 190;
  m3.modifiers = kivEvent::kLeftButton;
  good.HandleEvent(m3);
  kivEvent u3 = m3;
  u3.type = kivEvent::kMouseUp;
  // Checked before the button is let go, so a failure of the play below cannot be put down to the
  // card having missed the centre.
  ASSERT_EQ(trick::IsInTrickArea(good), 1);
  good.HandleEvent(u3);
  EXPECT_EQ(T().seats[0].played, right);
}

TEST_F(SpadesRoomTest, TheSettingsPageAndTheRankOrder) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay(); }));
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  Shot("spades_settings");
  EXPECT_EQ(dialog->spades.group->GetSelectedId(), 0);  // ascending
  EXPECT_TRUE(dialog->spades.radios[1]->IsEnabled()) << "never locked";
  kivEvent hover;
  hover.type = kivEvent::kMouseMove;
  hover.x = dialog->spades.radios[1]->GetX() + 5;
  hover.y = dialog->spades.radios[1]->GetY() + 5;
  const char* help = dialog->HelpFor(hover);
  // Fatal, since building a std::string from a null pointer below is undefined.
  ASSERT_NE(help, nullptr);
  EXPECT_NE(std::string(help).find("descending order"), std::string::npos);
  dialog->spades.group->SelectId(1);
  dialog->Accept();
  Frames(2);
  // The profile byte is not the radio's id: choosing id 1, descending, stores 0.
  EXPECT_EQ(game->profile.GameBlock(kRoomSpades)[0], 0);
  // Descending: the last card of the sorted hand is drawn first, lowest.
  const CardList& hand = T().seats[0].hand;
  EXPECT_EQ(G().ActorOf(hand.At(hand.Size() - 1))->GetPriority(),
            TrickTable::kBottomHandPriority + 1);
  // The order on screen is turned round too: the first card of the sorted hand now lies to the
  // right of the second.
  EXPECT_GT(G().ActorOf(hand.At(0))->GetX(), G().ActorOf(hand.At(1))->GetX());
}

TEST_F(SpadesRoomTest, TheWindowTitleNamesTheGame) {
  EXPECT_EQ(Backend().Title(), std::string(kProductDisplayTitle) + " - Spades");
  Enter(kRoomMainLobby);
  Frames(2);
  EXPECT_EQ(Backend().Title(), kProductDisplayTitle);
  // Leaving for the lobby takes down both the game and its room, so their global accessors must
  // give null again.
  EXPECT_EQ(TheSpadesGame(), nullptr);
  EXPECT_EQ(TheRoomSpades(), nullptr);
}

// A bid the rules refuse, as the network adapter hands it over, is
// answered -1 and changes nothing: the state record stays byte for byte,
// the turn stays, and the room script is not moved on.
TEST_F(SpadesRoomTest, ARefusedBidChangesNothingAndTheTurnStays) {
  // Every value gets its own snapshot, so a bid that does change something is named in the message
  // and does not spoil the checks of the next. The script's state and deadline are compared as
  // well because they are not read from the table.
  auto refuse = [this](std::initializer_list<int32_t> values, const char* when) {
    for (const int32_t v : values) {
      const std::array<uint8_t, kRecordSize> before = Record();
      kivScript* script = CurrentBoardRoom()->GetScript();
      const int32_t state = script->GetState(), deadline = script->GetDeadline(), current = T().current;
      EXPECT_EQ(G().ApplyMove(SpadesMove::OneByte(kMoveBid, static_cast<uint8_t>(v))), -1) << when << " " << v;
      EXPECT_TRUE(Record() == before) << when << " " << v;
      EXPECT_EQ(T().current, current) << when << " " << v;
      EXPECT_EQ(script->GetState(), state) << when << " " << v;
      EXPECT_EQ(script->GetDeadline(), deadline) << when << " " << v;
    }
  };
  ASSERT_TRUE(RunUntil([this] { return UserToBid(); }, 5000));
  // Values around the legal ones, 0 to 13 and 100: 14 is one too many, 99 and 101 lie on either
  // side of Double Nil, and 255 is the largest a byte holds.
  refuse({14, 99, 101, 113, 200, 255}, "before his bid");
  // Further passes give a wrongly accepted bid time to show, for example by the turn moving on.
  Frames(30);
  EXPECT_TRUE(UserToBid()) << "the user is still to bid";
  EXPECT_EQ(T().seats[0].bid, kNoBid);
  EXPECT_EQ(T().personBid, 0);
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay(); }, 4));
  EXPECT_EQ(T().seats[0].bid, 4);
  // These would all be legal during the bidding; now they are refused for coming too late, even
  // the 4 that repeats his own bid.
  refuse({4, 0, 13, 100}, "after every bid");
  Frames(30);
  EXPECT_TRUE(UserToPlay()) << "the user is still to play";
}

}  // namespace
