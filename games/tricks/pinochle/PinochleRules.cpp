/*
 * Carries a Pinochle hand from deal to score by reading and changing the PinochleTable, where all
 * the state lives. NextStage and FindNextActor work out the stage and the player to act from the
 * trick number, the seats' flags and the cards on the table, so a changed flag is what moves the
 * game on. A hand runs through DealHand, then bids, trump, dix turns and melds as the type has
 * them, then PlayCard and CompleteTrick for each trick, with DrawFromStock in Two-Hand while the
 * stock lasts. FinishHand scores, and StartNextHand prepares the next deal. The functions that
 * change the table mostly trust their caller, so legality is asked first through IsLegalBid,
 * CanTradeDix or IsLegalPlay.
 */
#include "games/tricks/pinochle/PinochleRules.h"

#include <array>

#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"

namespace pinochle {

namespace {

// `pick` of the players in play order from `from` (at most once round).
template <class Pick>
int32_t FirstInPlayOrder(const PinochleTable& t, int32_t from, const Pick& pick) {
  // Counting the steps ends the search after one round even when nobody qualifies; the caller then
  // gets kNoPlayer.
  int32_t p = from;
  for (int32_t k = 0; k < t.Players(); ++k, p = NextPlayer(t, p))
    if (t.IsPlayer(p) && pick(t.Seat(p))) return p;
  return kNoPlayer;
}

bool IsTrump(const PinochleTable& t, Card c) { return t.trumpSuit != 0 && c.Suit() == t.trumpSuit; }

// Walks the trick from the leader in play order over the cards played,
// stopping at the first player without a card or at `stop`.
template <class Visit>
void WalkTrick(const PinochleTable& t, int32_t stop, const Visit& visit) {
  // The walk follows play order, not index order, because the rules depend on who played first.
  // Passing kNoPlayer as `stop` matches no seat and so covers every card played.
  int32_t p = t.leader;
  for (int32_t k = 0; k < t.Players() && t.IsPlayer(p); ++k, p = NextPlayer(t, p)) {
    if (p == stop || t.Seat(p).played.IsNull()) return;
    visit(p, t.Seat(p).played);
  }
}

int32_t WinnerUpTo(const PinochleTable& t, int32_t stop) {
  int32_t best = kNoPlayer;
  WalkTrick(t, stop, [&](int32_t p, Card c) {
    // BeatsCard needs a strictly better card, so of two identical cards the one played first keeps
    // the trick.
    if (best == kNoPlayer || BeatsCard(t, c, t.Seat(best).played)) best = p;
  });
  return best;
}

void SetTurnedUpTrump(PinochleTable& t, Card c) {
  t.trumpSuit = c.Suit();
  t.upCard = c;
}

// Deals one card to the receiver, or turns it up as trump when the receiver's place in the deal
// calls for that. A turned card goes into no hand here.
void TakeDealtCard(PinochleTable& t, int32_t receiver) {
  const Card c = t.DealTopCard();
  PinochleSeat& seat = t.Seat(receiver);
  const int32_t perHand = CardsPerHand(t.gameType);
  // Both hands are full once the turn comes back to the non-dealer, so this card is the one turned
  // up and the rest stay as stock. A 9 gives the dealer the dix and its 10 points at once.
  if (t.gameType == kTwoHand && seat.HandSize() == perHand && receiver != t.dealer) {
    SetTurnedUpTrump(t, c);
    if (c.Rank() == kNine) {
      PinochleSeat& dealer = t.Seat(t.dealer);
      BuildMeldList(t, dealer, kDix, c.Suit(), true);
      ++dealer.meldGroupCounter;
      dealer.meldPoints = static_cast<int16_t>(dealer.meldPoints + 10);
    }
    return;
  }
  // The dealer's last card is turned up instead of dealt, leaving him one card short until DixTurn
  // gives it to him.
  if (HasDixRound(t.gameType) && receiver == t.dealer && seat.HandSize() == perHand - 1) {
    SetTurnedUpTrump(t, c);
    if (c.Rank() == kNine) {
      // Unlike the Two-Hand case the group counter stays as it is: a saved record is refused if a
      // player of these types has a group before his meld, while a kTradedDix entry is allowed.
      BuildMeldList(t, seat, kTradedDix, c.Suit(), true);
      seat.meldPoints = static_cast<int16_t>(seat.meldPoints + 10);
    }
    return;
  }
  InsertSorted(seat, c);
}

}  // namespace

// Two-Hand puts players 0 and 1 at positions 0 and 2, facing each other; in the other types player
// i sits at position i.
void SetUpSeats(PinochleTable& t, int16_t type) {
  t.gameType = type;
  for (int32_t i = 0; i < trick::kSeatCount; ++i)
    t.Seat(i).position = static_cast<int16_t>(type == kTwoHand ? (i == 1 ? 2 : i == 0 ? 0 : i) : i);
}

// Answers 0 when nobody sits at the position, so the result can index a seat but cannot show that
// the search failed.
int32_t FindSeatIndex(const PinochleTable& t, int32_t position) {
  for (int32_t i = 0; i < t.Players(); ++i)
    if (t.Seat(i).position == position) return i;
  return 0;
}

int32_t NextPosition(int32_t type, int32_t position) {
  if (type == kTwoHand) return position == 0 ? 2 : position == 2 ? 0 : position;
  return position >= 0 && position < 4 ? (position + 1) % 4 : position;
}

// Goes through positions because a network game may seat the players in another order than their
// indices. A player at position 3 is followed by whoever sits at position 0.
int32_t NextPlayer(const PinochleTable& t, int32_t player) {
  if (!t.IsPlayer(player)) return 0;
  return FindSeatIndex(t, NextPosition(t.gameType, t.Seat(player).position));
}

int32_t PreviousPlayer(const PinochleTable& t, int32_t player) {
  if (!t.IsPlayer(player)) return 0;
  return FindSeatIndex(t, (t.Seat(player).position + 3) % 4);
}

// A player without a partner is his own partner. CompleteTrick and ScoreHand rely on this to treat
// single players and teams with the same code.
int32_t Partner(const PinochleTable& t, int32_t player) {
  if (!IsTeamType(t.gameType) || !t.IsPlayer(player)) return player;
  return FindSeatIndex(t, (t.Seat(player).position + 2) % 4);
}

bool ArePartners(const PinochleTable& t, int32_t a, int32_t b) {
  return a == b || (IsTeamType(t.gameType) && Partner(t, a) == b);
}

// Hand number 1 makes DealHand clear the totals and choose the first dealer, and trick number 0
// makes NextStage answer kDeal.
void NewGame(PinochleTable& t, int16_t type) {
  SetUpSeats(t, type);
  t.highBid = OpeningHighBid(type);
  t.pile.Clear();
  for (PinochleSeat& s : t.seats) {
    ResetSeatForHand(s);
    s.totalScore = 0;
  }
  t.handNumber = 1;
  t.trickNumber = 0;
  t.trumpChosen = 0;
  t.trumpSuit = 0;
  t.highBidder = kNoPlayer;
  t.dealer = 0;
  t.leader = 1;
  t.previousLeader = kNoPlayer;
  t.current = 0;
  t.spare = 1;
  t.inProgress = 0;
  t.upCard = Card();
  t.trickTaker = kNoPlayer;
  t.nextCard = -1;
  t.deck = FreshPinochleOrder(type);
}

// Clears what belongs to one hand and leaves the position, the kind of player and the total score.
// A maxOrder of kTopOrder means nothing is yet known about the suit.
void ResetSeatForHand(PinochleSeat& s) {
  s.handScore = s.trickPoints = s.meldPoints = 0;
  s.played = Card();
  s.hasMelded = s.hasPassed = s.holdsBid = s.dixDone = 0;
  s.trumpRemarkMade = s.bidRemarkMade = s.meldRemarkMade = 0;
  ClearMeldList(s);
  s.meldGroupCounter = 0;
  ClearHand(s);
  s.duplicatedPartner = {};
  s.ClearVoids();
  s.maxOrder = {kTopOrder, kTopOrder, kTopOrder, kTopOrder, kTopOrder};
}

CardList FreshPinochleOrder(int16_t type) {
  std::vector<Card> built;
  const int32_t copies = type == kDoublePack ? 4 : 2;
  const int32_t low = type == kDoublePack ? kTen : kNine;
  for (int32_t copy = 0; copy < copies; ++copy)
    for (int32_t suit = trick::kFirstSuit; suit <= trick::kLastSuit; ++suit)
      for (int32_t rank = low; rank <= trick::kAce; ++rank) built.push_back(Card::Of(rank, suit));
  CardList order;
  // Cards are dealt from the end of the list, so reversing the build order puts the first card
  // built where dealing starts.
  for (auto it = built.rbegin(); it != built.rend(); ++it) order.Append(*it);
  return order;
}

bool IsWholePack(const uint8_t* codes, int16_t type) {
  if (!IsGameType(type)) return false;
  std::array<int32_t, 256> seen{};
  const int32_t size = DeckSize(type);
  for (int32_t i = 0; i < size; ++i) {
    const Card c(codes[i]);
    if (!IsPackCard(c, type)) return false;
    ++seen[c.code];
  }
  const int32_t copies = type == kDoublePack ? 4 : 2;
  // Checking only the codes that occur is enough: 48 codes seen exactly twice each must be 24
  // different cards, and 80 codes seen four times each must be 20, which is the full set either
  // way.
  for (int32_t i = 0; i < size; ++i)
    if (seen[codes[i]] != copies) return false;
  return true;
}

// The order is checked for size and content before the table is touched, so false leaves the table
// as it was.
bool DealHand(PinochleTable& t, const CardList& order) {
  const int32_t size = DeckSize(t.gameType);
  if (order.Size() != size) return false;
  std::array<uint8_t, kMaxDeckCards> codes{};
  for (int32_t i = 0; i < size; ++i) codes[static_cast<size_t>(i)] = order.At(i).code;
  if (!IsWholePack(codes.data(), t.gameType)) return false;
  if (t.handNumber <= 1) {
    for (PinochleSeat& s : t.seats) s.totalScore = 0;
  }
  t.bidDumped = 0;
  for (PinochleSeat& s : t.seats) ResetSeatForHand(s);
  t.pile.Clear();
  t.trickNumber = 1;
  // Only the first hand picks the dealer, at position 0. For later hands FinishHand has already
  // moved the deal on, and a redeal keeps the same dealer.
  if (t.handNumber <= 1) t.dealer = static_cast<int16_t>(FindSeatIndex(t, 0));
  t.leader = static_cast<int16_t>(NextPlayer(t, t.dealer));
  t.previousLeader = kNoPlayer;
  t.trickTaker = kNoPlayer;
  t.upCard = Card();
  // Auction types may still hold the last hand's suit here; trumpChosen, not trumpSuit, tells
  // whether trump has been named.
  if (!IsAuctionType(t.gameType)) t.trumpSuit = 0;
  t.deck = order;
  t.nextCard = static_cast<int16_t>(size - 1);
  int32_t receiver = t.leader;
  while (IsDealing(t)) {
    TakeDealtCard(t, receiver);
    receiver = NextPlayer(t, receiver);
  }
  return true;
}

// Two-Hand stops dealing with the stock still in the deck. Later draws only lower nextCard, so
// this stays false for the rest of the hand.
bool IsDealing(const PinochleTable& t) {
  return t.gameType == kTwoHand ? t.nextCard > kTwoHandStockLeft : t.nextCard >= 0;
}

// Tests the stages one after another and answers the first player who still has something to do.
// Its tests must stay in step with NextStage, since AdvanceTurn combines the answers of both.
int32_t FindNextActor(const PinochleTable& t) {
  const int16_t type = t.gameType;
  if ((type != kTwoHand && IsDealing(t)) || t.trickNumber == 0) return t.dealer;
  if (IsAuctionType(type)) {
    // Bidding goes on from the player after the high bidder, or from the leader before any bid.
    // The high bidder is skipped, as he need not bid against himself; when all the others have
    // passed, the search falls through to trump.
    const int32_t from = t.IsPlayer(t.highBidder) ? NextPlayer(t, t.highBidder) : t.leader;
    const int32_t bidder = FirstInPlayOrder(t, from, [&](const PinochleSeat& s) {
      return !s.hasPassed && &s != t.HighBidderSeat();
    });
    if (bidder != kNoPlayer) return bidder;
  }
  if (HasDixRound(type)) {
    const int32_t p = FirstInPlayOrder(t, t.leader, [](const PinochleSeat& s) { return !s.dixDone; });
    if (p != kNoPlayer) return p;
  }
  if (type != kTwoHand) {
    if (IsAuctionType(type) && !t.trumpChosen && t.IsPlayer(t.highBidder)) return t.highBidder;
    const int32_t p = FirstInPlayOrder(t, t.leader, [](const PinochleSeat& s) { return !s.hasMelded; });
    if (p != kNoPlayer) return p;
  }
  const int32_t p = FirstInPlayOrder(t, t.leader, [](const PinochleSeat& s) { return s.played.IsNull(); });
  if (p != kNoPlayer) return p;
  if (type != kTwoHand) return 0;
  // With every Two-Hand card played, the winner of the trick acts next.
  const int32_t w = TrickWinner(t);
  return w == kNoPlayer ? 0 : w;
}

Stage NextStage(const PinochleTable& t) {
  if (t.trickNumber == 0 || (t.gameType != kTwoHand && IsDealing(t))) return Stage::kDeal;
  if (IsAuctionType(t.gameType)) {
    // An auction that ends in kDump or kRedeal also stays at kBid, until the dealer's forced bid
    // or OrderRedeal resolves it.
    if (CheckAuctionEnd(t) != AuctionEnd::kOver) return Stage::kBid;
    if (!t.trumpChosen) return Stage::kTrump;
  }
  if (HasDixRound(t.gameType)) {
    for (int32_t p = 0; p < t.Players(); ++p)
      if (!t.Seat(p).dixDone) return Stage::kDix;
  }
  if (t.gameType != kTwoHand) {
    for (int32_t p = 0; p < t.Players(); ++p)
      if (!t.Seat(p).hasMelded) return Stage::kMeld;
  }
  return IsTrickComplete(t) ? Stage::kTrickDone : Stage::kPlay;
}

Stage AdvanceTurn(PinochleTable& t) {
  t.current = static_cast<int16_t>(FindNextActor(t));
  return NextStage(t);
}

// An outbid player keeps holdsBid until he passes, so the auction is over only with one holder and
// three passes. Three passes and no holder leave the dealer, who speaks last, to take the bid or,
// in the double pack, perhaps to redeal.
AuctionEnd CheckAuctionEnd(const PinochleTable& t) {
  int32_t holding = 0, passed = 0;
  for (int32_t p = 0; p < t.Players(); ++p) {
    holding += t.Seat(p).holdsBid ? 1 : 0;
    passed += t.Seat(p).hasPassed ? 1 : 0;
  }
  if (holding > 0 || passed < 3) return holding == 1 && passed == 3 ? AuctionEnd::kOver : AuctionEnd::kGoesOn;
  if (t.gameType == kDoublePack) {
    const PinochleSeat& dealer = t.Seat(t.dealer);
    bool marriage = false;
    // The dealer needs a king and queen of one suit to be made to take the bid in the double pack;
    // without such a pair the hand is dealt again.
    for (int32_t suit = trick::kFirstSuit; suit <= trick::kLastSuit; ++suit)
      marriage = marriage || (FindCard(dealer, trick::kKing, suit) >= 0 &&
                              FindCard(dealer, trick::kQueen, suit) >= 0);
    if (!marriage) return AuctionEnd::kRedeal;
  }
  return AuctionEnd::kDump;
}

bool IsLegalBid(const PinochleTable& t, int32_t value) {
  if (!IsAuctionType(t.gameType) || NextStage(t) != Stage::kBid) return false;
  if (t.current != FindNextActor(t) || !t.IsPlayer(t.current)) return false;
  // After DumpBid the dealer may neither pass nor bid freely: with a high bid of 200 on the table,
  // only 210 is accepted.
  if (CheckAuctionEnd(t) != AuctionEnd::kGoesOn) return t.bidDumped && value == t.highBid + 10;
  // 0 is a pass. The upper limit is there because ApplyBid stores the value in 16 bits.
  return value == 0 || (value > t.highBid && value <= INT16_MAX);
}

// Acts for t.current without checking the value, so IsLegalBid comes first. The previous high
// bidder's flags are left alone, and he may bid again when his turn comes.
void ApplyBid(PinochleTable& t, int16_t value) {
  PinochleSeat& s = t.Seat(t.current);
  if (value != 0) {
    s.hasPassed = 0;
    s.holdsBid = 1;
    t.highBidder = t.current;
    t.highBid = s.bid = value;
  } else {
    s.holdsBid = 0;
    s.hasPassed = 1;
  }
  if (s.IsPerson()) t.inProgress = 1;
}

void DumpBid(PinochleTable& t) { t.bidDumped = 1; }

// Raising the hand number keeps DealHand from treating a redeal of the first hand as a new game,
// and trick number 0 brings back the deal stage.
void OrderRedeal(PinochleTable& t) {
  ++t.handNumber;
  t.trickNumber = 0;
}

void ApplyTrump(PinochleTable& t, int16_t suit) {
  t.trumpSuit = suit;
  t.trumpChosen = 1;
  // The high bidder leads the first trick, and the search for players yet to meld starts with him
  // too.
  t.leader = t.highBidder >= 0 ? t.highBidder : t.leader;
  if (t.Seat(t.current).IsPerson()) t.inProgress = 1;
}

bool CanTradeDix(const PinochleTable& t, int32_t player) {
  // Once a 9 has been traded the turned card is itself a 9, so the holder of the second trump 9
  // cannot trade.
  return t.IsPlayer(player) && player != t.dealer && t.upCard.Rank() != kNine &&
         FindCard(t.Seat(player), kNine, t.trumpSuit) >= 0;
}

void TradeDix(PinochleTable& t, int32_t player) {
  PinochleSeat& s = t.Seat(player);
  const int32_t nine = FindCard(s, kNine, t.trumpSuit);
  if (nine < 0 || t.upCard.IsNull()) return;
  const Card up = t.upCard;
  // The 9 must be copied out before RemoveAt, after which the index no longer names it. Being of
  // the trump suit, it leaves the turned card's suit equal to trump.
  t.upCard = s.hand.At(nine);
  RemoveAt(s, nine);
  InsertSorted(s, up);
  s.meldPoints = static_cast<int16_t>(s.meldPoints + 10);
  BuildMeldList(t, s, kTradedDix, t.trumpSuit, true);
}

bool UpCardOnTable(const PinochleTable& t) {
  if (t.upCard.IsNull() || t.trickNumber == 0) return false;
  if (t.gameType == kTwoHand) return true;
  // The dealer takes the turned card into his hand while upCard goes on naming it. Without the
  // dixDone test, PlaceCards would count that card twice.
  return HasDixRound(t.gameType) && !t.Seat(t.dealer).dixDone;
}

void DixTurn(PinochleTable& t, bool trade) {
  const int32_t p = t.current;
  PinochleSeat& s = t.Seat(p);
  s.dixDone = 1;
  // Play order starts at the dealer's left, so the others have had their chance to trade before
  // the dealer picks up the turned card.
  if (p == t.dealer) {
    if (t.upCard.IsNull()) return;
    MeldMark mark;
    // A turned-up 9 was counted as the dealer's dix at the deal.
    if (t.upCard.Rank() == kNine) mark.classes = kSpecial;
    InsertSorted(s, t.upCard, mark);
    return;
  }
  if (trade && CanTradeDix(t, p)) TradeDix(t, p);
}

const char* IllegalPlayText(int32_t reason) {
  switch (reason) {
    case kBeatLeadSuit: return "You must beat the highest card in the lead suit.";
    case kPlayTrump: return "You must play a trump.";
    case kBeatTrump: return "You must beat the highest trump.";
    default: return "You must follow suit.";
  }
}

bool IsStrictPhase(const PinochleTable& t) {
  // While the stock lasts in Two-Hand any card may be played; following suit and trumping become
  // duties afterwards.
  return t.gameType != kTwoHand || t.trickNumber > kTwoHandEarlyTricks;
}

// The reason is set to kFollowSuit even when the play is legal, so it means something only when
// the answer is false.
bool IsLegalPlay(const PinochleTable& t, int32_t player, int32_t index, int16_t* reason) {
  int16_t why = kFollowSuit;
  const auto refuse = [&](int16_t r) {
    if (reason) *reason = r;
    return false;
  };
  if (reason) *reason = why;
  if (!t.IsPlayer(player) || index < 0 || index >= t.Seat(player).HandSize()) return refuse(why);
  if (!IsStrictPhase(t)) return true;
  const PinochleSeat& s = t.Seat(player);
  const Card card = s.hand.At(index);
  // The leader, or anyone while no card has been led, may play any card.
  if (player == t.leader || !t.IsPlayer(t.leader) || t.Seat(t.leader).played.IsNull()) return true;
  const int16_t lead = t.Seat(t.leader).played.Suit();
  const int16_t trump = t.trumpSuit;
  if (card.Suit() != lead && FindCard(s, 0, lead) >= 0) return refuse(kFollowSuit);
  if (card.Suit() == lead) {
    const int16_t h = HighestOrderInTrick(t, lead);
    const bool mustBeat = t.gameType != kTwoHand || lead == trump;
    // A lead-suit card that fails to beat the best one is refused only if the hand holds one that
    // would. With a queen led, a player holding ace and jack may not play the jack, unless a trump
    // already lies on the trick and beating the suit would win nothing.
    if (mustBeat && TrickOrder(card) <= h && FindHigherCard(s, h, lead) >= 0 && !IsTrickTrumped(t))
      return refuse(kBeatLeadSuit);
  }
  // A player who cannot follow suit must trump if he can; with neither suit in hand, any card is
  // legal.
  if (card.Suit() != lead && card.Suit() != trump && trump != 0 && FindCard(s, 0, trump) >= 0)
    return refuse(kPlayTrump);
  if (trump == 0 || card.Suit() != trump) return true;
  const int16_t top = HighestOrderInTrick(t, trump);
  if (TrickOrder(card) > top) return true;
  // Trumping over an earlier trump must beat it when the hand can; otherwise any trump will do.
  if (FindHigherCard(s, top, trump) >= 0) return refuse(kBeatTrump);
  return true;
}

int16_t LeadSuit(const PinochleTable& t) {
  return t.IsPlayer(t.leader) ? t.Seat(t.leader).played.Suit() : 0;
}

// `winning` must be the card played earlier, because equal cards leave it the winner. With hearts
// trump and spades led, the 9 of hearts beats the ace of spades, while a diamond beats neither.
bool BeatsCard(const PinochleTable& t, Card card, Card winning) {
  const bool cardTrump = IsTrump(t, card), winTrump = IsTrump(t, winning);
  if (winTrump && !cardTrump) return false;
  if (cardTrump && !winTrump) return true;
  const int16_t lead = LeadSuit(t);
  if ((cardTrump && winTrump) || (card.Suit() == lead && winning.Suit() == lead))
    return card.Suit() == winning.Suit() && TrickOrder(card) > TrickOrder(winning);
  return card.Suit() == lead && winning.Suit() != lead;
}

int32_t TrickWinner(const PinochleTable& t) { return WinnerUpTo(t, kNoPlayer); }

// Judges the trick as it stood when the player's turn came, leaving out his card and those after
// it.
int32_t TrickWinnerBefore(const PinochleTable& t, int32_t player) { return WinnerUpTo(t, player); }

bool IsPartnerWinningTrick(const PinochleTable& t, int32_t player) {
  if (!IsTeamType(t.gameType) || !t.IsPlayer(player) || !t.IsPlayer(t.leader)) return false;
  const int32_t partner = Partner(t, player);
  if (t.Seat(t.leader).played.IsNull() || t.Seat(partner).played.IsNull()) return false;
  int32_t best = kNoPlayer;
  WalkTrick(t, kNoPlayer, [&](int32_t p, Card c) {
    // The player's own card is skipped, so the answer is the same before and after he plays; later
    // players' cards do count.
    if (p != player && (best == kNoPlayer || BeatsCard(t, c, t.Seat(best).played))) best = p;
  });
  return best == partner;
}

int16_t HighestLeadSuitOrder(const PinochleTable& t) { return HighestOrderInTrick(t, LeadSuit(t)); }

int16_t HighestOrderInTrick(const PinochleTable& t, int32_t suit) {
  return HighestOrderBefore(t, suit, kNoPlayer);
}

// Answers 0 when no card of the suit was played before this player.
int16_t HighestOrderBefore(const PinochleTable& t, int32_t suit, int32_t player) {
  int16_t best = 0;
  WalkTrick(t, player, [&](int32_t, Card c) {
    if (c.Suit() == suit && TrickOrder(c) > best) best = TrickOrder(c);
  });
  return best;
}

bool IsTrickTrumped(const PinochleTable& t) {
  if (!t.IsPlayer(t.leader) || t.Seat(t.leader).played.IsNull()) return false;
  // A trump lead does not count as trumped, so IsLegalPlay still makes players beat the highest
  // trump when trump was led.
  if (IsTrump(t, t.Seat(t.leader).played)) return false;
  bool trumped = false;
  WalkTrick(t, kNoPlayer, [&](int32_t, Card c) { trumped = trumped || IsTrump(t, c); });
  return trumped;
}

int32_t CardsInTrick(const PinochleTable& t) {
  int32_t n = 0;
  for (int32_t p = 0; p < t.Players(); ++p) n += t.Seat(p).played.IsNull() ? 0 : 1;
  return n;
}

// Without the player count test, a table with no players would pass as a complete trick.
bool IsTrickComplete(const PinochleTable& t) { return t.Players() > 0 && CardsInTrick(t) == t.Players(); }

// Moves the card to the table without checking legality, then records what the play gives away
// about the hand, for the computer players' inferences.
void PlayCard(PinochleTable& t, int32_t player, int32_t index) {
  PinochleSeat& s = t.Seat(player);
  const Card card = s.hand.At(index);
  RemoveAt(s, index);
  s.played = card;
  if (player == t.leader || !t.IsPlayer(t.leader) || t.Seat(t.leader).played.IsNull()) return;
  const int16_t lead = LeadSuit(t);
  const int16_t trump = t.trumpSuit;
  if (card.Suit() == lead) {
    const int16_t before = HighestOrderBefore(t, lead, player);
    if (TrickOrder(card) > before || IsTrickTrumped(t)) return;
    // Failing to beat the best card suggests none higher is held. The limit is that card's own
    // order, not one less, since its duplicate may still be in the hand. On a trumped trick there
    // was no duty to beat, so nothing is learned.
    s.maxOrder[static_cast<size_t>(lead)] = before;
    return;
  }
  s.SetVoid(lead);
  if (card.Suit() != trump) {
    // Playing neither the lead suit nor trump shows that both are missing, as a trump would have
    // been due.
    s.SetVoid(trump);
    return;
  }
  bool found = false;
  WalkTrick(t, player, [&](int32_t, Card c) { found = found || IsTrump(t, c); });
  // Only an earlier trump in the trick could have forced a higher one, so without it the size of
  // this trump tells nothing.
  if (!found) return;
  const int16_t before = HighestOrderBefore(t, trump, player);
  if (TrickOrder(card) <= before) s.maxOrder[static_cast<size_t>(trump)] = before;
}

int16_t CardPoints(int16_t type, Card c) {
  // Outside Two-Hand each counter is worth 10 and other cards nothing. Two-Hand's values add up to
  // 30 for each run of ace to jack, or 240 over its eight runs.
  if (type != kTwoHand) return IsCounter(c) ? 10 : 0;
  switch (c.Rank()) {
    case trick::kAce: return 11;
    case kTen: return 10;
    case trick::kKing: return 4;
    case trick::kQueen: return 3;
    case trick::kJack: return 2;
    default: return 0;
  }
}

int32_t CompleteTrick(PinochleTable& t) {
  // The winner must be found first, since the steps below change the leader and clear the cards it
  // is worked out from. The caller makes sure the trick is complete.
  const int32_t taker = TrickWinner(t);
  if (taker == kNoPlayer) return kNoPlayer;
  int16_t points = 0;
  for (int32_t p = 0; p < t.Players(); ++p) points = static_cast<int16_t>(points + CardPoints(t.gameType, t.Seat(p).played));
  if (t.trickNumber == CardsPerHand(t.gameType))
    points = static_cast<int16_t>(points + (t.gameType == kDoublePack ? 20 : 10));
  PinochleSeat& s = t.Seat(taker);
  s.trickPoints = static_cast<int16_t>(s.trickPoints + points);
  const int32_t partner = Partner(t, taker);
  // Both partners carry the whole team's trick points, so adding the two together would count them
  // twice.
  if (partner != taker) t.Seat(partner).trickPoints = static_cast<int16_t>(t.Seat(partner).trickPoints + points);
  t.trickTaker = static_cast<int16_t>(taker);
  t.previousLeader = t.leader;
  t.leader = static_cast<int16_t>(taker);
  for (int32_t p = 0; p < t.Players(); ++p) {
    t.pile.Append(t.Seat(p).played);
    t.Seat(p).played = Card();
  }
  ++t.trickNumber;
  return taker;
}

// CompleteTrick has already moved the trick number on, so after the last trick it stands one past
// the count.
bool IsHandOver(const PinochleTable& t) { return t.trickNumber > TricksPerHand(t.gameType); }

bool StockHasCards(const PinochleTable& t) { return t.gameType == kTwoHand && t.nextCard >= 0; }

bool TwoHandDixOffered(const PinochleTable& t) {
  // Only the taker of the last trick may trade his trump 9, and only while the stock has cards.
  if (!StockHasCards(t) || !t.IsPlayer(t.trickTaker)) return false;
  return t.upCard.Rank() != kNine && !t.upCard.IsNull() &&
         FindCard(t.Seat(t.trickTaker), kNine, t.trumpSuit) >= 0;
}

void DrawFromStock(PinochleTable& t) {
  if (!StockHasCards(t) || !t.IsPlayer(t.trickTaker)) return;
  const int32_t taker = t.trickTaker;
  InsertSorted(t.Seat(taker), t.DealTopCard());
  const int32_t other = NextPlayer(t, taker);
  // The taker draws first. When he takes the last stock card, at nextCard 0, the other player gets
  // the turned-up card, and clearing upCard shows that it has left the table; trumpSuit stays.
  if (t.nextCard >= 0) {
    InsertSorted(t.Seat(other), t.DealTopCard());
  } else {
    InsertSorted(t.Seat(other), t.upCard);
    t.upCard = Card();
  }
}

void ScoreHand(PinochleTable& t) {
  const int32_t n = t.Players();
  for (int32_t p = 0; p < n; ++p) {
    PinochleSeat& s = t.Seat(p);
    if (IsTeamType(t.gameType)) {
      const int32_t partner = Partner(t, p);
      // A team without trick points loses its meld. Otherwise both partners get the same score:
      // melds of 40 and 20 with 120 in tricks give each of them 180.
      s.handScore = s.trickPoints < 1 ? int16_t{0}
                                      : static_cast<int16_t>(t.Seat(partner).meldPoints + s.trickPoints + s.meldPoints);
    } else if (s.trickPoints > 0) {
      s.handScore = static_cast<int16_t>(s.trickPoints + s.meldPoints);
    }
  }
  if (IsAuctionType(t.gameType) && t.IsPlayer(t.highBidder)) {
    PinochleSeat& bidder = t.Seat(t.highBidder);
    // A bidder who falls short loses the bid instead of scoring: 180 made on a bid of 250 becomes
    // -250, for the partner too.
    if (bidder.handScore < bidder.bid) {
      const int16_t set = static_cast<int16_t>(-bidder.bid);
      bidder.handScore = set;
      t.Seat(Partner(t, t.highBidder)).handScore = set;
    }
  }
  // The totals are added last, so they include a failed bid's loss. A second call for the same
  // hand would add the scores again.
  for (int32_t p = 0; p < n; ++p) t.Seat(p).totalScore = static_cast<int16_t>(t.Seat(p).totalScore + t.Seat(p).handScore);
}

bool TargetReached(const PinochleTable& t) {
  for (int32_t p = 0; p < t.Players(); ++p)
    if (t.Seat(p).totalScore >= GameTarget(t.gameType)) return true;
  return false;
}

// Call once per hand, as it moves the deal on and adds to the totals. True means somebody reached
// the target and EndGame can name the winner.
bool FinishHand(PinochleTable& t) {
  t.dealer = static_cast<int16_t>(NextPlayer(t, t.dealer));
  t.pile.Clear();
  ScoreHand(t);
  return TargetReached(t);
}

GameResult EndGame(const PinochleTable& t) {
  GameResult r;
  int16_t best = 0;
  for (int32_t p = 0; p < t.Players(); ++p)
    if (t.Seat(p).totalScore > best) {
      best = t.Seat(p).totalScore;
      r.winner = p;
    }
  // Without a positive total there is no winner, and the result keeps its default values.
  if (best <= 0) return r;
  for (int32_t p = 0; p < t.Players(); ++p) {
    // Partners share one total, so an equal score counts as a tie only between opponents. The
    // lowest index wins at first, but a tied computer player found here takes the win.
    if (p == r.winner || t.Seat(p).totalScore != best || ArePartners(t, p, r.winner)) continue;
    r.tie = true;
    if (!t.Seat(p).IsPerson()) r.winner = p;
    break;
  }
  return r;
}

// Prepares the auction state for another deal. Raising the hand number makes DealHand keep the
// totals and the dealer that FinishHand chose.
void StartNextHand(PinochleTable& t) {
  ++t.handNumber;
  t.trickNumber = 0;
  t.highBid = OpeningHighBid(t.gameType);
  t.highBidder = kNoPlayer;
  t.trumpChosen = 0;
}

}  // namespace pinochle
