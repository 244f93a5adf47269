// The Euchre room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving while the user is to play and going on
// from the reverted file, a damaged file refused, the bidding boxes, the
// discard tray under the mouse, a lone hand, the rank order changed in the
// middle of a hand, the standings from the menu, idle chatter and the card
// faces. The user's bids, discards and cards go through the same calls the
// dialogs' buttons and the cards' mouse handling make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/euchre/EuchreBidDialogs.h"
#include "games/tricks/euchre/EuchreCard.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreStandings.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "shell/BoardRoom.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickRoomSupport.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace euchre;

// This is a reference to the list the support code owns, so a box recorded there is seen here at
// once. An empty list after a command means that nothing was reported to the user.
std::vector<std::string>& gBoxes = tricktest::Boxes();

// The same deal every hand: the deck's order from a seeded shuffle.
void StackedDeal(CardList& order) { tricktest::SeededOrder(order, 31); }

// The fixture brings each test to a dealt Euchre table with the user as player 0. G() and T()
// reach the live game, UserActs makes one move for the user, and PlayUntil repeats that until a
// test's condition holds. What a test then does by hand starts from the state in which PlayUntil
// stopped.
class EuchreRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    // A failed ASSERT inside SetUpRoomWorld only returns from that function, so SetUp has to look
    // for it and stop before it uses a half-built world.
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    // The deck hook and the seed are set before the room is entered, because the first hand is
    // dealt while RunUntil below is running.
    EuchreGame::SetDeckHook(&StackedDeal);
    app->random->Seed(5);
    Enter(kRoomEuchre);
    // TheEuchreGame() is tested first because T() dereferences it, and the first passes may come
    // before the game exists.
    ASSERT_TRUE(RunUntil([this] { return TheEuchreGame() && T().dealDone; }, 3000));
  }
  // The hook is static and would outlive this fixture, so it is taken out before the world is torn
  // down.
  void TearDown() override {
    EuchreGame::SetDeckHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  // There is no null check here: G() and T() may only be used once the room's game exists. Both
  // give a writable reference, which some tests use to set table fields directly.
  EuchreGame& G() const { return *TheEuchreGame(); }
  EuchreTable& T() const { return G().table; }
  // The user bids (pass; as dealer in the first round pick it up; stuck,
  // the first suit he may name), discards his first card and plays his
  // first legal card, when the game lets him.
  bool UserActs() {
    EuchreGame& g = G();
    if (PassTakeOrAloneDialog* d = g.bidDialog) {
      if (T().current == T().dealer)
        d->takeButton->DoClick(0);
      else
        d->passButton->DoClick(0);
      return true;
    }
    if (PickTrumpDialog* d = g.trumpDialog) {
      // A hidden Pass button marks the stuck dealer, who has to name a suit. The loop stops at the
      // first enabled button so that one bid is made and not several.
      if (d->passButton->IsShown()) {
        d->passButton->DoClick(0);
      } else {
        for (SuitTrumpButton* b : d->suitButtons)
          if (b->IsEnabled()) {
            b->DoClick(0);
            break;
          }
      }
      return true;
    }
    if (g.discardTray && g.discardTray->IsShown() && T().awaitingUser) {
      // While the tray waits for the user, the dealer's hand is the user's own. SaveHome comes
      // before AddCard so that the place noted is the one in the hand, not the one in the tray.
      auto* card = static_cast<EuchreCard*>(g.ActorOf(T().Seat(T().dealer).hand.At(0)));
      card->SaveHome();
      g.discardTray->AddCard(*card);
      g.discardTray->GetButton()->DoClick(0);
      return true;
    }
    if (UserToPlay()) {
      // SendPlay takes a position in the hand, not a card, hence the IndexOf.
      g.SendPlay(T().Seat(0).hand.IndexOf(FirstLegalCard(T(), 0)));
      return true;
    }
    return false;
  }
  // The turn alone is not enough: the game must also be waiting for the user with no card still on
  // its way, or UserActs could play a second card too early.
  bool UserToPlay() const {
    return G().ScriptState() == EuchreGame::kNextPlay && T().current == 0 && T().awaitingUser &&
           !T().cardInFlight;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 40000) {
    return RunUntil(
        [&] {
          // The condition is tested before anything is clicked. A test can therefore stop at a bid
          // box or the standings while it is still open and unanswered, and a condition may also
          // inspect each box on the way.
          if (done()) return true;
          if (G().standings)
            G().standings->OkButton()->DoClick(0);
          else
            UserActs();
          // False asks RunUntil for another pass; only done() or the limit ends the run.
          return false;
        },
        limit);
  }
  std::array<uint8_t, kRecordSize> Record() const {
    // The array starts zeroed, so a byte that GetCurrentState leaves alone cannot make two records
    // of the same state differ.
    std::array<uint8_t, kRecordSize> r{};
    G().GetCurrentState(r.data());
    return r;
  }
  std::array<int16_t, 4> Tricks() const {
    std::array<int16_t, 4> n{};
    for (int32_t p = 0; p < 4; ++p) n[static_cast<size_t>(p)] = T().Seat(p).tricks;
    return n;
  }
  static kivEvent MouseEvent(int32_t type, int32_t x, int32_t y, int32_t modifiers) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = modifiers;
    return e;
  }
};

TEST_F(EuchreRoomTest, SavedWhileTheUserPlaysTheRevertedFileGoesOnTheSameWay) {
  // At least one card must lie in the trick, so that the file has to bring back an unfinished
  // trick as well as the hands.
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay() && T().trick.Size() > 0; }));
  SaveAs("Mid trick");
  std::ifstream in(folders.User() + "/user0/euchre0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kSavedBlockSize);
  const auto saved = Record();
  const int16_t tricksBefore = T().trick.tricksPlayed;

  std::array<std::array<int16_t, 4>, 2> ends{};
  // The second round reverts from the end of the hand that the first one played out, so the table
  // has to come from the file and not from what was left in memory.
  for (auto& end : ends) {
    Command(kCmdRevertGame, 1);
    EXPECT_TRUE(gBoxes.empty());
    EXPECT_EQ(EqualStates(Record().data(), saved.data()), 1);
    EXPECT_TRUE(RunUntil([this] { return UserToPlay(); }, 200));
    EXPECT_EQ(T().trick.tricksPlayed, tricksBefore);
    // The first run has used up random numbers, so the generator is seeded again after each
    // revert. Without this the two runs could part over a random choice and the trick counts could
    // not be compared.
    app->random->Seed(99);
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    end = Tricks();
    // Put away without going on, so the menu takes the next command.
    EuchreStandingsDialog* open = G().standings;
    // The game lets go of the dialog before it is disposed of. If standings stayed set, the next
    // round's PlayUntil would end at once without playing a card.
    G().ForgetStandings(open);
    open->Dispose();
    Frames(2);
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(EuchreRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay(); }));
  SaveAs("To damage");
  const std::string path = folders.User() + "/user0/euchre0.sav";
  std::vector<uint8_t> file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kSavedBlockSize);
  // The first byte of the saved block is copied over the second. The header and the length stay
  // right, so the refusal has to come from checking the contents.
  file[savedgame::kHeaderSize + 1] = file[savedgame::kHeaderSize];  // a card twice
  {
    // The inner scope closes the stream, which puts the bytes in the file before the revert
    // command reads it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

TEST_F(EuchreRoomTest, TheBidBoxesFollowTheDealerAndTheRound) {
  bool asNonDealer = false, asDealer = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        // This runs before UserActs clicks the box, so each label is read while the box is open.
        // Both kinds of box may take several hands to turn up, hence the large limit.
        if (PassTakeOrAloneDialog* d = G().bidDialog) {
          const std::string label = d->takeButton->GetLabel()->GetText();
          const bool dealer = T().current == T().dealer;
          EXPECT_EQ(label, dealer ? "Pick It Up" : "Order It Up");
          (dealer ? asDealer : asNonDealer) = true;
          if (!asDealer || !asNonDealer) Shot("euchre_room_bid");
        }
        return asDealer && asNonDealer;
      },
      200000));
  // The second round's box for a stuck dealer: no Pass, the turned-down
  // suit not to be named.
  G().CloseBidDialogs();
  // The position is written straight into the table instead of being played for, and the box is
  // opened afterwards so that it is built from these values.
  T().round = 2;
  T().stickDealer = 1;
  T().current = T().dealer = 0;
  G().OpenBidDialog(2);
  PickTrumpDialog* d = G().trumpDialog;
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->passButton->IsShown());
  // Buttons are indexed by suit. If the turned card has suit 2, buttons 0, 1 and 3 must be enabled
  // and button 2 not.
  for (int32_t suit = 0; suit < 4; ++suit)
    EXPECT_EQ(d->suitButtons[suit]->IsEnabled(), suit == T().turnedCard.Suit() ? 0 : 1);
  Frames(2);
  Shot("euchre_room_trump");
  // Only stickDealer changes between the two boxes, so the return of the Pass button can be put
  // down to that rule alone.
  T().stickDealer = 0;
  G().CloseBidDialogs();
  G().OpenBidDialog(2);
  EXPECT_TRUE(G().trumpDialog->passButton->IsShown());
}

TEST_F(EuchreRoomTest, TheDiscardTrayTakesOneCardByRightClickOrDrag) {
  ASSERT_TRUE(PlayUntil(
      [this] { return G().discardTray && G().discardTray->IsShown() && T().awaitingUser; },
      200000));
  DiscardTray& tray = *G().discardTray;
  const CardList& six = T().Seat(0).hand;
  // The dealer holds six cards here: the five dealt and the turned card picked up. The reference
  // follows the live hand, so the two actors are fetched now, before the discard shortens it.
  ASSERT_EQ(six.Size(), 6);
  auto* a = static_cast<EuchreCard*>(G().ActorOf(six.At(0)));
  auto* b = static_cast<EuchreCard*>(G().ActorOf(six.At(1)));
  const int32_t homeX = a->GetX(), homeY = a->GetY();
  auto right = [this](EuchreCard* c) {
    kivEvent e =
        MouseEvent(kivEvent::kMouseDown, c->GetX() + 5, c->GetY() + 20, kivEvent::kRightButton);
    c->HandleEvent(e);
    Frames(2);
  };
  right(a);
  EXPECT_EQ(tray.Count(), 1);
  EXPECT_EQ(T().discardMark, a->GetCard());
  EXPECT_TRUE(tray.GetButton()->IsEnabled());
  right(b);  // the tray is taken
  EXPECT_EQ(T().discardMark, a->GetCard());
  right(a);  // back to the hand
  EXPECT_EQ(tray.Count(), 0);
  EXPECT_FALSE(tray.GetButton()->IsEnabled());
  EXPECT_EQ(a->GetX(), homeX);
  EXPECT_EQ(a->GetY(), homeY);
  // Dragged onto the tray, then out of it and dropped elsewhere.
  auto drag = [this](EuchreCard* c, int32_t tx, int32_t ty) {
    // The grip point is worked out before any event is sent, since the card's own position changes
    // once it is dragged.
    const int32_t gx = c->GetX() + 5, gy = c->GetY() + 20;
    kivEvent down = MouseEvent(kivEvent::kMouseDown, gx, gy, kivEvent::kLeftButton);
    c->HandleEvent(down);
    kivEvent move = MouseEvent(kivEvent::kMouseMove, tx, ty, kivEvent::kLeftButton);
    c->HandleEvent(move);
    kivEvent up = MouseEvent(kivEvent::kMouseUp, tx, ty, kivEvent::kLeftButton);
    c->HandleEvent(up);
    Frames(2);
  };
  drag(b, DiscardTray::kX + 60, DiscardTray::kY + 60);
  EXPECT_EQ(tray.Count(), 1);
  EXPECT_EQ(T().discardMark, b->GetCard());
  Shot("euchre_room_tray");
  drag(b, 60, 420);
  EXPECT_EQ(tray.Count(), 0);
  EXPECT_TRUE(T().discardMark.IsNull());
  EXPECT_FALSE(tray.GetButton()->IsEnabled());
  drag(b, DiscardTray::kX + 60, DiscardTray::kY + 60);
  ASSERT_EQ(tray.Count(), 1);
  tray.GetButton()->DoClick(0);
  ASSERT_TRUE(RunUntil([this] { return G().ScriptState() == EuchreGame::kNextPlay; }, 500));
  EXPECT_EQ(T().discarded, b->GetCard());
  EXPECT_EQ(T().Seat(0).hand.Size(), 5);
  EXPECT_FALSE(T().Seat(0).hand.Contains(b->GetCard()));
}

// A card let go with the pointer off it (a fast drag) goes back to its
// home in the hand, also when it was taken out of the tray.
TEST_F(EuchreRoomTest, ACardLetGoOffItGoesBackToItsHomeInTheHand) {
  ASSERT_TRUE(PlayUntil(
      [this] { return G().discardTray && G().discardTray->IsShown() && T().awaitingUser; },
      200000));
  DiscardTray& tray = *G().discardTray;
  auto* card = static_cast<EuchreCard*>(G().ActorOf(T().Seat(0).hand.At(2)));
  const int32_t homeX = card->GetX(), homeY = card->GetY(), homePriority = card->GetPriority();
  auto press = [this, card](int32_t type, int32_t x, int32_t y) {
    kivEvent e = MouseEvent(type, x, y, kivEvent::kLeftButton);
    card->HandleEvent(e);
  };
  auto fastDrag = [&] {
    press(kivEvent::kMouseDown, card->GetX() + 5, card->GetY() + 20);
    // No move event comes between press and release, so the card has not followed the pointer to
    // this spot.
    press(kivEvent::kMouseUp, 600, 40);
    Frames(2);
  };
  fastDrag();
  EXPECT_EQ(tray.Count(), 0);
  EXPECT_EQ(card->GetX(), homeX);
  EXPECT_EQ(card->GetY(), homeY);
  EXPECT_EQ(card->GetPriority(), homePriority);
  kivEvent right =
      MouseEvent(kivEvent::kMouseDown, card->GetX() + 5, card->GetY() + 20, kivEvent::kRightButton);
  card->HandleEvent(right);
  // The card gets time to leave its place in the hand. The check on GetX below matters: if the
  // card had not moved, its return home would prove nothing.
  Frames(120);
  ASSERT_EQ(tray.Count(), 1);
  ASSERT_NE(card->GetX(), homeX);
  fastDrag();
  EXPECT_EQ(tray.Count(), 0);
  EXPECT_TRUE(T().discardMark.IsNull());
  EXPECT_FALSE(tray.GetButton()->IsEnabled());
  EXPECT_EQ(card->GetX(), homeX);
  EXPECT_EQ(card->GetY(), homeY);
  EXPECT_FALSE(card->IsDragging());
}

TEST_F(EuchreRoomTest, ALoneHandPlaysThreeCardTricksWithoutThePartner) {
  ASSERT_TRUE(PlayUntil([this] { return G().bidDialog != nullptr; }, 200000));
  PassTakeOrAloneDialog* d = G().bidDialog;
  // The box is ticked first because the click on the take button makes the bid.
  d->aloneBox->Check();
  d->takeButton->DoClick(0);
  ASSERT_TRUE(RunUntil([this] { return T().maker >= 0; }, 100));
  ASSERT_EQ(T().maker, 0);
  ASSERT_TRUE(T().alone);
  const int32_t north = T().PlayerAtSeat(kNorthSeat);
  ASSERT_TRUE(PlayUntil([this] { return T().trick.Size() == 3; }));
  // A trick of four also passes through three cards, so the size reached above does not show a
  // lone hand by itself; cardsPerTrick does.
  EXPECT_EQ(T().trick.cardsPerTrick, 3);
  for (Card c : T().Seat(north).hand) EXPECT_FALSE(G().ActorOf(c)->IsShown());
  EXPECT_FALSE(T().trick.cards.Contains(T().Seat(north).hand.At(0)));
  EXPECT_EQ(T().Seat(north).hand.Size(), 5);
  EXPECT_EQ(G().PlayerCharacter(0)->GetName(), "Ann");
  Shot("euchre_room_alone");
  ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
  const int32_t made = T().TeamTricks(0);
  // Alone, all five tricks score 4 points, three or four score 1, and fewer score nothing for the
  // maker. With made = 4 the expected value is 1.
  const int32_t expected = made == 5 ? 4 : made >= 3 ? 1 : 0;
  EXPECT_EQ(T().Seat(0).lastPoints, expected);
}

TEST_F(EuchreRoomTest, TheRankOrderChangedDuringAHandSortsEveryHand) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay(); }));
  uint8_t* block = game->profile.GameBlock(kRoomEuchre);
  // The new winning score is written together with the new order, but only the order may take
  // effect now: winningScore has to stay at 5.
  block[0] = 2;  // ten points: not until a new game
  block[1] = kOrderDescending;
  CurrentBoardRoom()->SettingsChanged();
  EXPECT_EQ(T().rankOrder, kOrderDescending);
  EXPECT_EQ(T().winningScore, 5);
  const Trump trump = T().GetTrump();
  // This is the order in which suits are laid out in the hand. Suits are compared by
  // EffectiveSuit, so the jack of trump's sister suit is looked for among the trumps.
  static constexpr int16_t kShown[4] = {kHearts, kClubs, kDiamonds, kSpades};
  for (int32_t p = 0; p < 4; ++p) {
    const CardList& hand = T().Seat(p).hand;
    for (int32_t k = 1; k < hand.Size(); ++k) {
      const int32_t a =
          std::find(std::begin(kShown), std::end(kShown), trump.EffectiveSuit(hand.At(k - 1))) -
          std::begin(kShown);
      const int32_t b =
          std::find(std::begin(kShown), std::end(kShown), trump.EffectiveSuit(hand.At(k))) -
          std::begin(kShown);
      // Neighbours must either move on to a later suit or fall in rank within one suit. Hearts (0)
      // before diamonds (2) passes whatever the ranks are. As every neighbouring pair is checked,
      // the whole hand is in order.
      EXPECT_TRUE(a < b || (a == b && trump.PlayRank(hand.At(k - 1)) > trump.PlayRank(hand.At(k))))
          << "player " << p;
    }
  }
}

TEST_F(EuchreRoomTest, TheStandingsFromTheMenuShowNoPointsOfTheLastHand) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlay(); }));
  Command(40185);
  ASSERT_NE(G().standings, nullptr);
  EXPECT_EQ(G().standings->FromHandEnd(), 0);
  EXPECT_STREQ(G().standings->Number(1)->GetText(), "-");
  EXPECT_STREQ(G().standings->Number(4)->GetText(), "-");
  EXPECT_STREQ(G().standings->GetTitle()->GetText(), "Current Standings (5-Point Game)");
  EXPECT_EQ(G().ShowStandings(0), 0);  // one at a time
  // The key is due 20 ms from now, and the frames that follow carry the clock past it.
  Backend().QueueKey(Now() + 20, plat::VK_RETURN, 13);
  Frames(10);
  EXPECT_EQ(G().standings, nullptr);
  EXPECT_TRUE(UserToPlay());
}

TEST_F(EuchreRoomTest, NorthNeverChattersAndFacesFollowTheFaceSet) {
  BoardRoom* room = CurrentBoardRoom();
  for (int32_t p = 0; p < 4; ++p)
    EXPECT_EQ(room->IsChatterBlocked(G().PlayerCharacter(p)), T().SeatOf(p) == kNorthSeat ? 1 : 0);
  game->profile.cardFaceSet = 1;
  room->SetCardFaceSet(0);
  const int32_t base = CurrentCardFaceSet();
  for (Card c : T().Seat(0).hand) {
    TrickCard* actor = G().ActorOf(c);
    ASSERT_TRUE(actor->IsFaceUp());
    // Pictures run in blocks of 13 for each suit with the ace first. For suit 2 the ace is base +
    // 26, and a card of rank 9 is base + 26 + 8 = base + 34.
    const int32_t expected = base + 13 * c.Suit() + (c.Rank() == kAce ? 0 : c.Rank() - 1);
    EXPECT_EQ(actor->GetView(), expected) << EuchreCardText(c);
  }
}

}  // namespace
