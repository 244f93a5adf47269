/*
 * Runs the table side of a Bridge game: seats and their badges, the hands as drawn, the deal
 * animation, the player's input and the entry of moves. The match record holds the truth; hands
 * are rebuilt from it on request, while the flags here say what the screen and the person may do.
 * A call or card goes through SendMove to HandleMessage, which checks it, stores it as pending and
 * arms the room script, so the script and not the input handler advances the game. SetUpTable has
 * to run before seats, markers or cards can be drawn.
 */
#include "bridge/table/BridgeGame.h"

#include <algorithm>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeSeating.h"
#include "bridge/table/BridgeCardActor.h"
#include "bridge/table/BridgeDialogs.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"

namespace bridge {

BridgeSeat SeatOfPosition(int32_t position) {
  // South at the bottom, then clockwise West, North, East.
  return BridgeSeat::South.Advance(static_cast<uint32_t>(position & 3));
}

int32_t PositionOfSeat(BridgeSeat seat) {
  // Inverse of SeatOfPosition: South has seat code 2, and (2 + 2) & 3 = 0 puts it at the bottom;
  // code 3 gives position 1.
  return static_cast<int32_t>((seat.GetSeatCode() + 2) & 3);
}

Card TrickCardOf(BridgeCard card) {
  // An invalid card becomes a default Card, so callers needn't test first.
  if (!card.IsValid()) return Card();
  // The two rank numberings run in opposite directions: number 1 becomes rank 14 and 13 becomes
  // rank 2. BridgeCardOf undoes it with the same subtraction.
  return Card::Of(15 - RankNumber(card), SuitNumber(card));
}

BridgeCard BridgeCardOf(Card card) {
  if (!IsTrickCardCode(card.code)) return BridgeCard();
  return CardOfNumbers(15 - card.Rank(), card.Suit());
}

}  // namespace bridge

using namespace bridge;

namespace {

BridgeGame* gBridgeGame = nullptr;

constexpr int32_t kSeatLabelPriority = 9;

// The seats' places by screen side: bottom, left, top, right. The bottom
// seat's chat balloon (what this player types) lies below the right end of
// his hand, clear of every card he can hold, of his name plate and of the
// right-hand seat's cards; when he is dummy it may hide part of his own
// dummy marker while it shows.
constexpr trick::SeatGeometry kGeometry[4] = {
    {245, 325, false, 300, 215, 185, 300, Hand::kFanRight, 288, 343, 4},
    {10, 155, false, 230, 165, 110, 125, Hand::kFanDown, 85, 105, 4},
    {165, 10, false, 300, 120, 250, 15, Hand::kFanRight, 240, -25, 4},
    {530, 155, true, 370, 165, 500, 125, Hand::kFanDown, 325, 105, 1},
};
// Indexed by screen side, not by player; each pair is x, then y.
constexpr int32_t kDummyMarkerAt[4][2] = {{344, 408}, {11, 265}, {166, 120}, {531, 265}};
// The seat badge's cel by compass seat at the position: North 0, South 1,
// East 2, West 3.
int32_t BadgeCel(BridgeSeat seat) {
  if (seat == BridgeSeat::North) return 0;
  if (seat == BridgeSeat::South) return 1;
  if (seat == BridgeSeat::East) return 2;
  return 3;
}

// Reads a little-endian option of `width` bytes; the bytes 02 00 give 2. A failed read returns -1,
// which each caller turns into its own default, and which can't be told from a stored -1.
int32_t ReadBlockWord(size_t offset, size_t width) {
  uint8_t block[UserProfile::kGameBlockSize] = {};
  if (!TrickTable::ReadGameBlock(kGameBlock, block, sizeof block)) return -1;
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
  // The two-byte case goes through int16_t to keep its sign: FF FF is -1, not 65535.
  return width == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
}

}  // namespace

BridgeGame* TheBridgeGame() { return gBridgeGame; }

BridgeGame::BridgeGame(BoardRoom& owner) : room(owner) {
  gBridgeGame = this;
  SetReady(0);
}

BridgeGame::~BridgeGame() {
  // The dialogs are the room's planes: deleting one takes it off the room.
  for (kivPlane* p : std::initializer_list<kivPlane*>{contract, callBoxLeft, callBoxRight,
                                                       rubberScore, rubberScoreModal, auction,
                                                       auctionModal})
    delete p;
  for (kivView*& v : dummyMarkers) DeleteOwned(v);
  for (kivView*& v : seatBadges) DeleteOwned(v);
  // Cleared only if it still points here, so a table constructed later stays registered when this
  // one goes.
  if (gBridgeGame == this) gBridgeGame = nullptr;
}

kivScript* BridgeGame::Script() const { return room.GetScript(); }

int32_t BridgeGame::ScriptState() const {
  kivScript* s = Script();
  return s ? s->GetState() : -1;
}

void BridgeGame::Arm(int32_t state, int32_t ticks) const { TrickTable::Arm(Script(), state, ticks); }

// Unlike Arm, this leaves no tick count behind, so the state is entered on an outside wake-up and
// not by a countdown. Without a script it does nothing.
void BridgeGame::Wait(int32_t state) const {
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->ClearTicks();
  }
}

int32_t BridgeGame::ShortDelay() const { return Speed(1); }

int32_t BridgeGame::PauseDelay() const { return WatchedPause(Speed(2)); }

// --- Options -----------------------------------------------------------------------

int32_t BridgeGame::DummyOption() const {
  // A network table has no dummy option: each person plays his side's two
  // hands when they are his to play.
  if (IsNetworkGame()) return kNeverDummy;
  const int32_t v = ReadBlockWord(kDummyOptionOffset, 2);
  // Values out of range, including the -1 of a failed read, fall back to kNeverDummy.
  return v >= kNeverDummy && v <= kDoubleDummy ? v : kNeverDummy;
}

int32_t BridgeGame::GameOption() const { return ReadBlockWord(kGameOptionOffset, 4) == 1 ? 1 : 0; }

// The -1 of a failed read is nonzero too, so without a readable block the hands are ascending.
bool BridgeGame::IsAscending() const { return ReadBlockWord(kRankOrderOffset, 4) != 0; }

// --- Seats -------------------------------------------------------------------------

const trick::SeatGeometry& BridgeGame::SideGeometry(int32_t side) const {
  return kGeometry[side & 3];
}

void BridgeGame::SetUpTable() {
  MakeDeck([] { return new BridgeCardActor(); });
  humanMayPlay = 0;
  // Seats, markers and badges are made on the first call only; later calls just lay them out again
  // and reset the flags.
  if (!seated) {
    if (IsNetworkGame()) {
      SeatNetworkPlayers();
    } else {
      for (int32_t p = 0; p < trick::kSeatCount; ++p) {
        if (p == 0) {
          Game* shell = Shell();
          const std::string name = shell ? shell->GetUserName() : "";
          MakeSeat(p, kPersonCharacter, name.c_str(), "", kSeatLabelPriority);
        } else {
          MakeSeat(p, kRandomCharacter, nullptr, "", kSeatLabelPriority);
        }
      }
    }
    for (int32_t p = 0; p < trick::kSeatCount; ++p) {
      kivView*& marker = dummyMarkers[static_cast<size_t>(p)];
      MakeOwned(marker);
      marker->SetView(kDummyMarkerView);
      marker->SetCel(0);
      marker->Init();
      marker->SetPriority(75);
      marker->Hide();
      kivView*& badge = seatBadges[static_cast<size_t>(p)];
      MakeOwned(badge);
      badge->SetView(kSeatBadgeView);
      badge->Init();
      badge->SetPriority(200);
    }
    MakeWaitNotice(25);
    seated = true;
  }
  // Comes after the seats exist, because the badges are placed against the characters' name
  // plates.
  LayOutSeats();
  SyncSeatsFromCharacters();
  inProgress = scoreSheetWait = restorePending = dealing = 0;
}

void BridgeGame::LayOutSeats() {
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    // Player and screen side differ in a network game: characters, markers and badges are indexed
    // by player, coordinates by side.
    const int32_t side = SideOf(p);
    PlaceSeat(p, side);
    if (kivView* marker = dummyMarkers[static_cast<size_t>(p)])
      marker->SetPosition(kDummyMarkerAt[side][0], kDummyMarkerAt[side][1]);
    kivView* badge = seatBadges[static_cast<size_t>(p)];
    const BoardCharacter* c = Character(p);
    Plaque* plate = c ? c->GetPlaque() : nullptr;
    if (!badge || !plate) continue;
    badge->SetCel(BadgeCel(SeatOfPlayer(p)));
    const bool mirrored = kGeometry[side].mirrored;
    // The badge sits on the plate's top edge, overlapping it by one pixel. A plate at x 100, 80
    // wide, with a badge 20 wide gives x 160, so the right edges line up; on the mirrored side it
    // starts 2 pixels in from the left.
    const int32_t x = mirrored ? plate->GetX() + 2 : plate->GetX() + plate->GetWidth() - badge->GetWidth();
    badge->SetPosition(x, plate->GetY() + 1 - badge->GetHeight());
    badge->Show();
  }
}

int32_t BridgeGame::KindOf(int32_t position) const {
  if (IsNetworkGame()) return playerKinds[static_cast<size_t>(position & 3)];
  const BoardCharacter* c = Character(position);
  // An offline seat with no character counts as a computer.
  return c && c->IsPerson() ? kPersonKind : kComputerKind;
}

bool BridgeGame::IsLocalPerson(int32_t position) const {
  // At most one seat qualifies in a network game, and none once this player's own kind has become
  // computer.
  if (IsNetworkGame()) return position == LocalPlayer() && KindOf(position) == kPersonKind;
  return KindOf(position) == kPersonKind;
}

int32_t BridgeGame::StrengthOf(int32_t position) const {
  const BoardCharacter* c = Character(position);
  const int32_t skill = c ? c->GetSkill() : 2;
  return ComputerStrength(skill, IsNetworkGame());
}

// Clearing the labels is all there is to do: StrengthOf, and offline KindOf, read the character
// afresh at each call.
void BridgeGame::SyncSeatsFromCharacters() {
  for (int32_t p = 0; p < trick::kSeatCount; ++p) SetLabel(p, "");
}

void BridgeGame::SetDummy(int32_t position, bool on) {
  const size_t p = static_cast<size_t>(position & 3);
  dummy[p] = on;
  if (kivView* m = dummyMarkers[p]) {
    if (on)
      m->Show();
    else
      m->Hide();
  }
}

// --- Hands -------------------------------------------------------------------------

const CardList& BridgeGame::HandOf(int32_t position) const {
  // The result refers to a cache slot that the next call for the same position overwrites, so copy
  // it if it must outlast that call.
  CardList& list = handCache[static_cast<size_t>(position & 3)];
  list.Clear();
  if (match.GetDealCount() == 0) return list;
  const BridgeHand hand = CurrentHand(match, SeatOfPlayer(position));
  // Diamonds, clubs, hearts, spades (the colours alternate), each from the
  // two up to the ace.
  for (int32_t suit = trick::kDiamonds; suit <= trick::kSpades; ++suit)
    for (int32_t rank = trick::kTwo; rank <= trick::kAce; ++rank) {
      const Card c = Card::Of(rank, suit);
      if (hand.HoldsCard(BridgeCardOf(c))) list.Append(c);
    }
  // DealStarts hides every card and sets its seat to -1, so both tests below fail for a card until
  // it has been dealt.
  if (dealing) {
    // While dealing, only the cards that have arrived.
    CardList arrived;
    for (Card c : list)
      if (TrickCard* a = ActorOf(c); a && a->seat == position && a->IsShown()) arrived.Append(c);
    list = arrived;
  }
  return list;
}

// Besides his own hand and dummy's, a person who is dummy himself may see his partner's. If player
// 0 is dummy, position 2 has partner 0 and is shown: always so in a network game, offline only
// under kNeverDummy. Double dummy shows all hands.
bool BridgeGame::ShowsFaces(int32_t position) const {
  const int32_t partner = PlayerOfSeat(SeatOfPlayer(position).GetPartner());
  if (IsNetworkGame())
    return position == LocalPlayer() || IsDummy(position) ||
           (partner == LocalPlayer() && IsDummy(partner));
  const int32_t option = DummyOption();
  if (IsLocalPerson(position) || option == kDoubleDummy || IsDummy(position)) return true;
  return option == kNeverDummy && IsLocalPerson(partner) && IsDummy(partner);
}

bool BridgeGame::SoundsDealTo(int32_t position) const { return IsLocalPerson(position); }

void BridgeGame::RefreshHandFaces() {
  for (int32_t p = 0; p < trick::kSeatCount; ++p) LayOutHand(p, 1);
}

void BridgeGame::LayHandsFromDeck(bool allFaceUp) {
  if (TrickDeck* d = GetDeck()) d->HideAll();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    // The seat is set before LayOutHand because HandOf, while a deal runs, accepts only cards
    // whose actor carries that seat.
    for (Card c : HandOf(p))
      if (TrickCard* a = ActorOf(c)) a->seat = p;
    LayOutHand(p, 1);
    if (allFaceUp)
      for (Card c : HandOf(p))
        if (TrickCard* a = ActorOf(c)) a->ShowFace();
  }
  if (match.GetCurrentRubber())
    room.PlaceTurnMarker(Character(PlayerOfSeat(match.GetCurrentRubber()->GetDealer())));
}

void BridgeGame::ReturnAllCards() {
  if (TrickDeck* d = GetDeck()) d->HideAll();
  played = {};
}

void BridgeGame::ClearPlayedCards() { played = {}; }

// Drops the script's child first, then silences the characters, stops the cards and hides the
// dialogs. With humanMayPlay at 0, clicks on cards are ignored until the table asks for one again.
void BridgeGame::ResetTable() {
  if (kivScript* s = Script()) s->SetChild(nullptr);
  room.SilenceCharacters();
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (BoardCharacter* c = Character(p)) c->ResetToIdle();
  StopCards();
  ReturnAllCards();
  ShowAuction(false);
  ShowPlaySummary(false);
  if (rubberScore) rubberScore->Hide();
  ShowCallBox(false, false);
  ShowCallBox(false, true);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) SetDummy(p, false);
  room.PlaceTurnMarker(nullptr);
  room.SetTurnCharacter(nullptr);
  dealing = 0;
  humanMayPlay = 0;
}

// --- The deal ----------------------------------------------------------------------

int32_t BridgeGame::DealStarts() {
  // From here until DealEnds, HandOf reports only the cards that have arrived.
  dealing = 1;
  dealtCount = 0;
  const BridgeRubber* rubber = match.GetCurrentRubber();
  dealer = rubber ? PlayerOfSeat(rubber->GetDealer()) : 0;
  room.PlaceTurnMarker(Character(dealer));
  if (TrickDeck* deck = GetDeck())
    for (int32_t j = 0; j < deck->Size(); ++j) {
      TrickCard* c = deck->CardAt(j);
      c->SetMotion(nullptr);
      c->Hide();
      // Priorities fall through the deck, from 152 for the first card to 101 for the 52nd, giving
      // each card its own.
      c->SetPriority(152 - j);
      c->seat = -1;
    }
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ResetNextSpot(p);
  // The deal begins at the dealer's left; dealer 3 wraps to receiver 0.
  return (dealer + 1) & 3;
}

void BridgeGame::DealOneCard(int32_t receiver, kivScript& script) {
  // The receiver's k-th card of its sorted hand, k its cards so far.
  const BridgeHand hand = match.GetCurrentDeal().GetSortedHand(SeatOfPlayer(receiver));
  // Must be taken before the count goes up, and relies on receivers taking strict turns: counts
  // 0-3 give k = 0 and 51 gives k = 12. GetCard counts from 1, hence k + 1 below.
  const int32_t k = dealtCount / 4;
  ++dealtCount;
  const Card card = TrickCardOf(hand.GetCard(k + 1));
  const bool animate = !IsNetworkGame() && Shell() && Shell()->GetGameSpeed() > 4;
  DealCardTo(card, dealer, receiver, &script, animate);
}

bool BridgeGame::CardsLeftToDeal() const { return dealtCount < trick::kDeckSize; }

int32_t BridgeGame::NextReceiver(int32_t receiver) const { return (receiver + 1) & 3; }

void BridgeGame::DealEnds(kivScript&) {
  // Cleared before the hands are laid out, or HandOf would still filter by arrival.
  dealing = 0;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) LayOutHand(p, 1);
  Arm(kDispatch, 0);
  if (kivScript* s = Script()) s->SetChild(nullptr);
}

// --- Cards under the mouse ---------------------------------------------------------

bool BridgeGame::IsLegalCard(Card card) const {
  // Tested first so that the current play is asked for only when there is one; the same holds in
  // CanHumanPlayCard.
  if (match.GetPlayCount() == 0) return false;
  return match.GetCurrentPlay().IsLegalCard(BridgeCardOf(card)) != 0;
}

bool BridgeGame::CanHumanPlayCard(Card card) const {
  kivScript* s = Script();
  if ((s && s->GetChild()) || !humanMayPlay || match.GetPlayCount() == 0) return false;
  const BridgePlayState& play = match.GetCurrentPlay();
  // Tests possession by the seat to play, which may be dummy's, and not whether the card follows
  // suit. HumanPlays checks that separately so it can explain the refusal.
  return play.GetHand(play.GetNextPlayer()).HoldsCard(BridgeCardOf(card)) != 0;
}

void BridgeGame::HumanPlays(Card card) {
  if (!CanHumanPlayCard(card)) return;
  if (!IsLegalCard(card)) {
    // humanMayPlay stays set here, so the person can pick another card.
    ShowMessageBox("You must follow suit", "Bridge", plat::MB_OK);
    return;
  }
  // Cleared before sending, so a second click can't send another card for the same turn.
  humanMayPlay = 0;
  SendMove(BridgeMove::Play(BridgeCardOf(card)));
}

// --- Moves -------------------------------------------------------------------------

void BridgeGame::SendMove(const BridgeMove& move) {
  if (TableNetwork* net = TableNetworkSession()) {
    uint8_t record[kStateRecordSize] = {};
    // The record is filled before HandleMessage runs, so it describes the table as it stood before
    // this move. Offline there is no session and the move goes straight to HandleMessage.
    FillStateRecord(record);
    uint8_t bytes[BridgeMove::kSize] = {};
    move.ToBytes(bytes);
    SendMoveInRecord(*net, record, sizeof record, bytes, sizeof bytes, kMoveOffset);
  }
  HandleMessage(move);
}

bool BridgeGame::HandleMessage(const BridgeMove& move) {
  // These two calls come before the check, so they take effect for a refused move as well.
  HideWaitNotice();
  SetReady(0);
  DebugPrint("BRIDGE: %s\n", DescribeMove(move, CurrentSeatCode()).c_str());
  if (move.kind == BridgeMove::kSeedAI) {
    // A kSeedAI move is accepted only as the seating of a network game, and only once; otherwise
    // it falls through to the refusal.
    if (IsNetworkGame() && !seatingDone && IsSeatingMove(move)) {
      ApplySeating(move);
      return true;
    }
  } else if (CheckMove(match, move) == MoveResult::kApplied) {
    // A call or card has only been checked at this point, not entered in the match. This state
    // therefore still tells an opening lead from a later card.
    const BridgeMatchState s = match.GetState();
    if (move.kind == BridgeMove::kDeal) {
      if (!IsNetworkGame()) return true;  // offline the table deals for itself
      dealSeed = move.seed;
      // Read before NewDeal, so the count can't include anything the new deal adds.
      playsBeforeDeal = match.GetPlayCount();
      match.NewDeal(dealSeed);
      Arm(kNetDealReceived, 0);
      return true;
    }
    if (move.kind == BridgeMove::kBid) {
      // Kept in two places: lastCall for the script's handlers, pendingCall for the state record
      // until the match has taken the call.
      lastCall = pendingCall = move.GetCall();
      Arm(kCallReceived, 0);
      return true;
    }
    lastCard = pendingCard = move.GetCard();
    Arm(s == BridgeMatchState::AwaitLead ? kLeadReceived : kCardReceived, 0);
    return true;
  }
  DebugPrint("BRIDGE: a move the table does not wait for was refused\n");
  return false;
}

void BridgeGame::HumanCalls(int32_t callIndex, bool toggleSeed) {
  // The seed line toggles even when the call is then rejected as illegal.
  if (toggleSeed) showSeed = showSeed ? 0 : 1;
  const BridgeCall call = CallOfIndex(callIndex);
  // The state test comes first, so the auction is consulted only while a call is awaited.
  if (match.GetState() != BridgeMatchState::AwaitCall ||
      !match.GetCurrentAuction().IsLegalCall(call))
    return;
  ShowCallBox(false, false);
  ShowCallBox(false, true);
  // Ends the pre-game phase: from the first accepted call on, IsPreGame and IsWaitingForUser are
  // false.
  inProgress = 1;
  room.EnableSaveMenu(0);
  SendMove(BridgeMove::Bid(call));
}

// --- Questions and settings --------------------------------------------------------

bool BridgeGame::IsWaitingForUser() const {
  return IsPreGame() && callBoxLeft && callBoxLeft->IsShown();
}

void BridgeGame::SettingsChanged() {
  // A running deal is left alone; DealEnds lays out every hand afterwards anyway.
  if (!dealing) RefreshHandFaces();
  if (IsNetworkGame()) return;
  // A request already put to the person is withdrawn and the dispatcher started again, so that it
  // is decided anew under the changed options. For example, a card he was asked for may now be the
  // computer's to play. If nothing was being asked, the script keeps its course.
  bool restart = false;
  if (humanMayPlay) {
    humanMayPlay = 0;
    restart = true;
  } else if (callBoxLeft && callBoxLeft->IsShown()) {
    callBoxLeft->Hide();
    restart = true;
  } else if (callBoxRight && callBoxRight->IsShown()) {
    callBoxRight->Hide();
    restart = true;
  }
  if (restart) Arm(kDispatch, 0);
}
