/*
 * Decides for the computer players of Euchre: the bid, the dealer's discard and the card to play.
 * Bid, ChooseDiscard and ChooseCard each begin with TakePlayer, which caches the current seat, its
 * hand and the trump; the helpers read that cache and must not run before it. For a play,
 * ChooseCard first works out which ranks of each suit are unplayed and how many cards are
 * outstanding, then passes to the leading or following rules. Many ties are settled by a random
 * draw, so adding or dropping a helper call can shift later choices.
 */
#include "games/tricks/euchre/EuchreAI.h"

#include <iterator>
#include <utility>

#include "games/tricks/euchre/EuchreCards.h"
#include "games/tricks/euchre/EuchreRules.h"

using namespace euchre;

namespace {

// The value of each trump holding, by mask (127 entries, 0-126).
constexpr int16_t kTrumpHolding[127] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 0-15
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  14, 28, 30, 50,  // 16-31
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  16, 30, 30, 50,  // 32-47
    0,  22, 22, 46, 24, 46, 46, 50, 27, 46, 46, 50, 46, 50, 50, 50,  // 48-63
    0,  0,  0,  14, 0,  15, 16, 30, 0,  20, 21, 30, 22, 30, 30, 50,  // 64-79
    16, 23, 24, 30, 25, 46, 46, 50, 28, 46, 46, 50, 46, 50, 50, 50,  // 80-95
    20, 38, 38, 46, 38, 46, 46, 50, 38, 46, 46, 50, 46, 50, 50, 50,  // 96-111
    38, 46, 46, 50, 46, 50, 50, 50, 46, 50, 50, 50, 50, 50, 50,      // 112-126
};
static_assert(std::size(kTrumpHolding) == 127);

// The five trumps below the bowers add up to 31, so a mask of 96 or more holds both bowers. Right
// bower, ace and nine make 64 + 16 + 1 = 81, worth 23 in the table.
constexpr int32_t kLeftBowerBit = 32;
constexpr int32_t kRightBowerBit = 64;

// The holding bit of a card of the trump suit by its printed rank (the
// jack is the right bower).
int32_t HoldingBit(int32_t rank) {
  switch (rank) {
    case kNine:
      return 1;
    case kTen:
      return 2;
    case kQueen:
      return 4;
    case kKing:
      return 8;
    case kAce:
      return 16;
    case kJack:
      return kRightBowerBit;
    default:
      return 0;
  }
}

// The order in which a trump suit's unplayed list runs, highest first.
constexpr int16_t kTrumpRanks[] = {kRightBowerRank, kLeftBowerRank, kAce, kKing,
                                   kQueen,          kTen,           kNine};
// Must stay in falling order: position 0 is read as the best card left, and CheapestWinner stops
// at the first rank too low.
constexpr int16_t kPlainRanks[] = {kAce, kKing, kQueen, kJack, kTen, kNine};

}  // namespace

int32_t EuchreAI::TrumpHoldingTableValue(int32_t mask) {
  return mask >= 0 && mask < static_cast<int32_t>(std::size(kTrumpHolding)) ? kTrumpHolding[mask]
                                                                            : 0;
}

// Each tie takes a draw of its own, so of three equal candidates the first has to survive two
// draws and the last wins or loses on one.
bool EuchreAI::DrawReplaces() { return rng->Next(2) != 0; }

// Keeps pointers to the table, the generator and the hand, so all must stay alive until the
// decision is made. `myHand` has to be set before trumpCount, which counts in it. While no trump
// is named, sameColourSuit is -1 and trumpCount 0.
void EuchreAI::TakePlayer(const EuchreTable& t, Random& random) {
  table = &t;
  rng = &random;
  me = t.IsPlayer(t.current) ? t.current : 0;
  partner = t.Partner(me);
  lho = t.NextPlayer(me);
  rho = t.Partner(lho);
  myHand = &t.Seat(me).hand;
  skill = t.Seat(me).skill;
  trump = t.trick.trump;
  sameColourSuit = IsSuit(trump) ? SameColourSuit(trump) : -1;
  trumpCount = IsSuit(trump) ? CountOfSuit(trump) : 0;
}

// --- Card queries --------------------------------------------------------------------

int32_t EuchreAI::EffectiveSuit(Card c) const { return table->GetTrump().EffectiveSuit(c); }

bool EuchreAI::IsOfSuit(Card c, int32_t suit) const { return EffectiveSuit(c) == suit; }

int32_t EuchreAI::TrumpRank(Card c) const { return table->GetTrump().PlayRank(c); }

int32_t EuchreAI::CountOfSuit(int32_t suit) const {
  return CountSuit(*myHand, suit, table->GetTrump());
}

Card EuchreAI::LowestOfSuit(int32_t suit) const {
  Card best;
  for (Card c : *myHand)
    if (IsOfSuit(c, suit) && (best.IsNull() || TrumpRank(c) < TrumpRank(best))) best = c;
  return best;
}

// `except` leaves one card out, so a caller can ask what remains once that card is gone.
Card EuchreAI::HighestOfSuit(int32_t suit, Card except) const {
  Card best;
  for (Card c : *myHand)
    if (c != except && IsOfSuit(c, suit) && (best.IsNull() || TrumpRank(c) > TrumpRank(best)))
      best = c;
  return best;
}

Card EuchreAI::LowestOffSuitCard() {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == trump) continue;
    for (Card c : *myHand) {
      if (!IsOfSuit(c, suit)) continue;
      if (best.IsNull() || c.Rank() < best.Rank())
        best = c;
      else if (c.Rank() == best.Rank() && DrawReplaces())
        best = c;
    }
  }
  return best;
}

// Looks just at suits held with a single card, since parting with it empties the suit and lets a
// later lead of it be trumped.
Card EuchreAI::ShortSuitCard() {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == trump || CountOfSuit(suit) != 1) continue;
    const Card c = LowestOfSuit(suit);
    if (best.IsNull() || c.Rank() < best.Rank())
      best = c;
    else if (c.Rank() == best.Rank() && DrawReplaces())
      best = c;
  }
  return best;
}

Card EuchreAI::FindCard(int32_t rank, int32_t suit) const {
  // For the bower ranks `suit` is the trump suit, so the left bower is looked up as the jack of
  // the other suit of that colour.
  Card wanted;
  if (rank == kRightBowerRank)
    wanted = Card::Of(kJack, suit);
  else if (rank == kLeftBowerRank)
    wanted = Card::Of(kJack, SameColourSuit(suit));
  else if (rank >= kNine && rank <= kAce)
    wanted = Card::Of(rank, suit);
  return !wanted.IsNull() && myHand->Contains(wanted) ? wanted : Card();
}

// --- Bidding -------------------------------------------------------------------------

int32_t EuchreAI::TrumpHoldingValue(int32_t suit, int32_t extraRank, bool promote) {
  const EuchreTable& t = *table;
  int32_t mask = 0;
  for (Card c : *myHand) {
    if (c.Suit() == suit) mask |= HoldingBit(c.Rank());
    if (c.Suit() == SameColourSuit(suit) && c.Rank() == kJack) mask |= kLeftBowerBit;
  }
  const bool dealer = me == t.dealer;
  // The turned card would go to the dealer, so it counts in his mask alone: ace and nine with the
  // jack turned give 16 + 1 + 64 = 81.
  if (extraRank != 0 && dealer) mask |= HoldingBit(extraRank);
  // With the left bower out of play each lower trump moves up one place. Right bower, ace and
  // king, 64 + 16 + 8 = 88, become 64 + 48 = 112, and the value rises from 28 to 38.
  if (promote) {
    const bool had64 = mask >= kRightBowerBit;
    mask = (mask & 31) * 2 + (had64 ? kRightBowerBit : 0);
  }
  if (dealer) {
    // A side effect for Bid, which clears the bonus first and adds it in the first round only. It
    // reaches 5 with both bowers and side honours worth two, such as one ace or two kings.
    dealerBonus = 2;
    int32_t honours = 0;
    for (Card c : *myHand) {
      if (c.Suit() == suit) continue;
      if (c.Rank() == kKing) honours += 1;
      if (c.Rank() == kAce) honours += 2;
    }
    if (mask >= kRightBowerBit + kLeftBowerBit && honours >= 2) dealerBonus = 5;
  }
  return TrumpHoldingTableValue(mask);
}

// Scores a side suit of one or two cards; an empty or longer suit gives 0. The left bower is
// skipped because it plays as trump. A lone ace is worth 7, an ace with one other card 6, or 13
// when the hand has exactly three trumps.
int32_t EuchreAI::SideSuitValue(int32_t suit, int32_t trumpSuit, int32_t buried) const {
  int32_t n = 0, high = 0;
  for (Card c : *myHand) {
    if (c.Suit() != suit) continue;
    if (suit == SameColourSuit(trumpSuit) && c.Rank() == kJack) continue;
    ++n;
    if (c.Rank() > high) high = c.Rank();
  }
  if (n == 1) {
    if (high == kAce) return 7;
    if (high == kKing) return buried > 13 ? 7 : 5;
    if (high == kQueen) return buried > 13 ? 5 : 2;
    return 0;
  }
  if (n == 2) {
    int32_t m = 0;
    for (Card c : *myHand)
      if (c.Suit() == trumpSuit || (c.Suit() == SameColourSuit(trumpSuit) && c.Rank() == kJack))
        ++m;
    if (high == kAce) return m == 3 ? 13 : 6;
    if (high == kKing) return buried <= 13 ? 4 : (m == 3 ? 13 : 6);
  }
  return 0;
}

// The dealer gets 0 because his holding mask already has the card. For the others it helps if the
// partner takes it up and hurts otherwise: a turned ace gives 7 with the partner dealing, -7 with
// the opponent on the left dealing, and -6 with the one on the right.
int32_t EuchreAI::TurnedCardValue(int32_t rank) const {
  const EuchreTable& t = *table;
  if (me == t.dealer) return 0;
  int32_t v = 0;
  switch (rank) {
    case kNine:
      v = 3;
      break;
    case kTen:
      v = 4;
      break;
    case kQueen:
      v = 5;
      break;
    case kKing:
      v = 6;
      break;
    case kAce:
      v = 7;
      break;
    case kJack:
      v = 12;
      break;
    default:
      break;
  }
  if (rank != kJack && t.dealer == t.PreviousPlayer(me)) v -= 1;
  return partner == t.dealer ? v : -v;
}

int32_t EuchreAI::ForcedSuit(int32_t excluded) const {
  int32_t bestSuit = -1, bestScore = 0;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == excluded) continue;
    int32_t score = 0;
    for (int32_t k = 0; k < myHand->Size() && k < kHandSize; ++k) {
      const Card c = myHand->At(k);
      const bool jackOfColour =
          c.Rank() == kJack && (c.Suit() == suit || c.Suit() == SameColourSuit(suit));
      if (c.Suit() != suit && !jackOfColour) continue;
      int32_t v = 0;
      switch (c.Rank()) {
        case kNine:
          v = 1;
          break;
        case kTen:
          v = 2;
          break;
        case kQueen:
          v = 3;
          break;
        case kKing:
          v = 4;
          break;
        case kAce:
          v = 5;
          break;
        case kJack:
          v = 6;
          break;
        default:
          break;
      }
      // Multiplying by four lets the number of cards outweigh their ranks: one card scores 201 to
      // 206, two at least 4 * 201 + 201 = 1005. Cards earlier in the hand weigh more.
      score = 4 * score + 200 + v;
    }
    if (score > bestScore) {
      bestScore = score;
      bestSuit = suit;
    }
  }
  if (bestSuit >= 0) return bestSuit;
  return excluded == 0 ? 1 : 0;
}

int32_t EuchreAI::Bid(EuchreTable& t, Random& random, int32_t& alone) {
  TakePlayer(t, random);
  alone = 0;
  // The thresholds by skill; an expert goes alone more readily with a
  // computer partner, and bids lower when the opponents pull ahead.
  switch (skill) {
    case 0:
      orderThreshold = 28, aloneThreshold = 60;
      break;
    case 1:
      orderThreshold = 23, aloneThreshold = 50;
      break;
    default:
      orderThreshold = 20;
      aloneThreshold = t.Seat(partner).IsPerson() ? 41 : 39;
      if (t.GetPoints(lho) - t.GetPoints(me) >= 4) orderThreshold = 18, aloneThreshold = 38;
      break;
  }
  // A dealer who may not pass gets threshold 1, which any suit with a value reaches. Further down
  // the same 1 is the sign that a suit must be named, so no skill threshold may be 1.
  if (t.stickDealer && t.round == 2 && me == t.dealer) orderThreshold = 1;
  dealerBonus = 0;
  const Card turned = t.turnedCard;
  const int32_t turnedSuit = turned.Suit();
  int32_t result = kPass;
  if (t.round == 1) {
    // The alone test leaves out the turned card and the dealer's bonus. A dealer with a holding of
    // 23 and side suits worth 7 has 30, too little to go alone at any skill; the bonus of 2 makes
    // 32, enough at every skill to order up.
    const int32_t v = TrumpHoldingValue(turnedSuit, turned.Rank(), false);
    int32_t s = 0;
    for (int32_t i = 0; i < kSuits; ++i)
      if (i != turnedSuit) s += SideSuitValue(i, turnedSuit, 0);
    int32_t total = v == 0 ? 0 : TurnedCardValue(turned.Rank()) + s + v;
    if (s + v >= aloneThreshold)
      alone = 1;
    else
      total += dealerBonus;
    t.Seat(me).bidEvaluation = static_cast<int16_t>(total);
    result = total >= orderThreshold ? kOrderUp : kPass;
  } else {
    const int32_t buried =
        skill >= 1 && (turned.Rank() == kKing || turned.Rank() == kAce) ? turned.Rank() : 0;
    int32_t best = 0, bestSuit = -1;
    for (int32_t i = 0; i < kSuits; ++i) {
      if (i == turnedSuit) continue;
      // The turned-down jack would have been this suit's left bower, so the trumps below it are
      // promoted.
      const bool promote = skill >= 1 && turned.Rank() == kJack && i == SameColourSuit(turnedSuit);
      const int32_t v = TrumpHoldingValue(i, 0, promote);
      int32_t total = 0;
      if (v != 0) {
        total = v;
        for (int32_t j = 0; j < kSuits; ++j)
          if (j != i) total += SideSuitValue(j, i, buried);
      }
      if (total > best) {
        best = total;
        bestSuit = i;
      }
    }
    alone = best >= aloneThreshold ? 1 : 0;
    t.Seat(me).bidEvaluation = static_cast<int16_t>(best);
    // A forced dealer whose suits all scored 0 has no bestSuit, and ForcedSuit then keeps him from
    // passing.
    if (bestSuit >= 0 && best >= orderThreshold)
      result = bestSuit;
    else if (orderThreshold == 1)
      result = ForcedSuit(turnedSuit);
  }
  // Taking every trick with the partner already scores two points, so this close to the end a lone
  // hand's extra points are not needed.
  if (t.winningScore - t.GetPoints(me) <= 2) alone = 0;
  return result;
}

Card EuchreAI::ChooseDiscard(const EuchreTable& t, Random& random) {
  TakePlayer(t, random);
  if (trumpCount >= 6) return LowestOfSuit(trump);
  Card c;
  if (trumpCount >= 4 || skill == 0) {
    c = LowestOffSuitCard();
  } else {
    const Card s = ShortSuitCard();
    // A lone card up to the queen is given up to empty its suit; a lone king or ace is worth more
    // in the hand.
    if (!s.IsNull() && s.Rank() <= kQueen) {
      c = s;
    } else if (trumpCount == 1 && skill == 2) {
      // The lowest lone card has the same rank on this second look, so a king now passes and an
      // ace still does not. On a tie the new draws may pick another suit.
      const Card again = ShortSuitCard();
      c = !again.IsNull() && again.Rank() <= kKing ? again : LowestOffSuitCard();
    } else {
      c = LowestOffSuitCard();
    }
  }
  // An all-trump hand has no side card to give, so its lowest trump goes.
  if (c.IsNull()) c = LowestOfSuit(trump);
  if (c.IsNull()) c = myHand->At(0);
  return c;
}

// --- What has been played ----------------------------------------------------------

bool EuchreAI::IsCardGone(int32_t rank, int32_t suit) const {
  // Bower ranks are turned into printed jacks before the search. Only the dealer knows what he put
  // away, so `discarded` counts for him alone. Cards in the player's own hand are not gone.
  const EuchreTable& t = *table;
  Card c;
  if (rank == kRightBowerRank)
    c = Card::Of(kJack, suit);
  else if (rank == kLeftBowerRank)
    c = Card::Of(kJack, SameColourSuit(suit));
  else
    c = Card::Of(rank, suit);
  if (t.pile.Contains(c) || t.trick.cards.Contains(c)) return true;
  return t.round == 1 && me == t.dealer && !t.discarded.IsNull() && c == t.discarded;
}

// The list includes the player's own cards, so comparing a held card with position 0 tells whether
// it is the best left. Once the right bower is gone, the trump list begins with the left bower.
void EuchreAI::BuildUnplayed(int32_t suit) {
  Unplayed& list = unplayed[static_cast<size_t>(suit)];
  list = Unplayed();
  auto add = [this, &list, suit](int16_t rank) {
    if (!IsCardGone(rank, suit)) list.ranks[static_cast<size_t>(list.count++)] = rank;
  };
  if (suit == trump) {
    for (int16_t rank : kTrumpRanks) add(rank);
  } else {
    for (int16_t rank : kPlainRanks)
      if (!(rank == kJack && suit == sameColourSuit)) add(rank);
  }
}

// A null turned card counts as played, so false means there is a real card that has not yet
// appeared.
bool EuchreAI::TurnedCardPlayed() const {
  const EuchreTable& t = *table;
  return t.turnedCard.IsNull() || t.pile.Contains(t.turnedCard) ||
         t.trick.cards.Contains(t.turnedCard);
}

// Counts the player's own cards plus one whose place he knows; ChooseCard adds the played ones.
// The partner's turned card is counted only until it is played, or it would count twice. When an
// opponent deals, the turned card stays among the outstanding.
int32_t EuchreAI::CountSeen(int32_t suit) const {
  const EuchreTable& t = *table;
  int32_t seen = CountOfSuit(suit);
  const Card turned = t.turnedCard;
  if (t.round == 2) {
    if (!turned.IsNull() && EffectiveSuit(turned) == suit) ++seen;
  } else if (me == t.dealer) {
    if (t.knownDiscardSuit == suit) ++seen;
  } else if (partner == t.dealer) {
    if (!turned.IsNull() && turned.Suit() == suit && !TurnedCardPlayed()) ++seen;
  }
  return seen;
}

// Trump has seven cards because of the left bower, the other suit of its colour five, and the rest
// six. Five trumps seen leave 2. True means none is left for the opponents.
bool EuchreAI::SetOutstanding(int32_t seen, int32_t suit) {
  if (suit == trump) {
    outstandingTrump = 7 - seen;
    return outstandingTrump <= 0;
  }
  int32_t& count = outstanding[static_cast<size_t>(suit)];
  count = (suit == sameColourSuit ? 5 : 6) - seen;
  return count <= 0;
}

int32_t EuchreAI::UnplayedAt(int32_t position, int32_t suit) const {
  if (!IsSuit(suit)) return -1;
  if (position < 0 || position >= 8) return 0;
  return unplayed[static_cast<size_t>(suit)].ranks[static_cast<size_t>(position)];
}

Card EuchreAI::HoldsUnplayed(int32_t position, int32_t suit) const {
  const int32_t rank = UnplayedAt(position, suit);
  return rank > 0 ? FindCard(rank, suit) : Card();
}

// Walks down from the top and keeps the last held card above `rank`, the cheapest that still wins:
// ace and king against a queen give the king.
Card EuchreAI::CheapestWinner(int32_t suit, int32_t rank) const {
  if (!IsSuit(suit)) return Card();
  Card found;
  for (int16_t r : unplayed[static_cast<size_t>(suit)].ranks) {
    if (r <= rank) break;
    if (Card c = FindCard(r, suit); !c.IsNull()) found = c;
  }
  return found;
}

// The player's own higher cards are counted too, and ChooseWhenVoid depends on that.
int32_t EuchreAI::CountHigherUnplayed(Card c) const {
  const int32_t suit = EffectiveSuit(c);
  if (!IsSuit(suit)) return 0;
  int32_t n = 0;
  for (int16_t r : unplayed[static_cast<size_t>(suit)].ranks)
    if (r > TrumpRank(c)) ++n;
  return n;
}

bool EuchreAI::SuitWasLed(int32_t suit) const {
  return IsSuit(suit) && table->trick.suitLeader[static_cast<size_t>(suit)] >= 0;
}

// Needs ledSuit, winningCard and ledIsTrump, which ChooseFollow sets first. Once a plain lead has
// been trumped, following suit cannot win at any rank.
bool EuchreAI::CanBeatWinner() const {
  const Card mine = HighestOfSuit(ledSuit);
  if (mine.IsNull() || winningCard.IsNull()) return false;
  if (ledIsTrump) return TrumpRank(mine) > TrumpRank(winningCard);
  return !table->GetTrump().IsTrump(winningCard) && mine.Rank() > winningCard.Rank();
}

Card EuchreAI::HighestPlain() {
  Card best;
  for (Card c : *myHand) {
    if (IsOfSuit(c, trump)) continue;
    if (best.IsNull() || c.Rank() > best.Rank())
      best = c;
    else if (c.Rank() == best.Rank() && DrawReplaces())
      best = c;
  }
  return best;
}

Card EuchreAI::SingletonOffSuit() {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == trump || CountOfSuit(suit) != 1) continue;
    const Card c = HighestOfSuit(suit);
    if (best.IsNull() || c.Rank() > best.Rank())
      best = c;
    else if (c.Rank() == best.Rank() && DrawReplaces())
      best = c;
  }
  return best;
}

// LeadAsDefender only asks whether such a card exists, yet ties between suits still use up draws.
Card EuchreAI::TopCardAnySuit(Card except) {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    const Card c = HighestOfSuit(suit, except);
    if (c.IsNull() || c.Rank() != UnplayedAt(0, suit)) continue;
    if (best.IsNull() || DrawReplaces()) best = c;
  }
  return best;
}

Card EuchreAI::UnledSuitCard() {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (SuitWasLed(suit)) continue;
    const Card c = HighestOfSuit(suit);
    if (c.IsNull()) continue;
    if (best.IsNull() || DrawReplaces()) best = c;
  }
  return best;
}

Card EuchreAI::WinnerOfUnledSuit(Card except) const {
  // The trump suit's outstanding count is kept apart (outstandingTrump);
  // its entry here stays 0, so a trump is never picked by this rule.
  Card best;
  // `most` begins at 0, so a suit with nothing outstanding is passed over. More cards out make it
  // likelier that the others have to follow. Equal counts keep the higher suit number, as the loop
  // runs down.
  int32_t most = 0;
  for (int32_t suit = kSuits - 1; suit >= 0; --suit) {
    if (SuitWasLed(suit)) continue;
    const Card c = HighestOfSuit(suit, except);
    if (c.IsNull() || c.Rank() != UnplayedAt(0, suit)) continue;
    const int32_t out = suit == trump ? 0 : outstanding[static_cast<size_t>(suit)];
    if (out > most) {
      most = out;
      best = c;
    }
  }
  return best;
}

Card EuchreAI::SecondBestCard(int32_t mode) {
  int32_t chosen = -1;
  // Mode 3 looks for the fewest outstanding cards, from a bound above the six a suit can have;
  // otherwise the most are wanted. With counts 3, 5 and 2, mode 3 takes the suit with 2 and mode 0
  // the one with 5.
  int32_t bound = mode == 3 ? 9 : 0;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == trump) continue;
    const int32_t out = outstanding[static_cast<size_t>(suit)];
    const bool better = mode == 3 ? out < bound : out > bound;
    if (better || (out == bound && DrawReplaces())) {
      chosen = suit;
      bound = out;
    }
  }
  // Only the chosen suit is tried; if its second-best card is not held the answer is null, even if
  // another suit would offer one.
  return chosen >= 0 ? HoldsUnplayed(1, chosen) : Card();
}

Card EuchreAI::LedSuitCard(bool partnerOnly) {
  Card best;
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    if (suit == trump) continue;
    const int32_t leader = table->trick.suitLeader[static_cast<size_t>(suit)];
    if (leader < 0 || (partnerOnly && leader != partner)) continue;
    Card high;
    for (Card c : *myHand)
      if (IsOfSuit(c, suit) && (high.IsNull() || c.Rank() > high.Rank())) high = c;
    if (high.IsNull()) continue;
    if (best.IsNull() || high.Rank() > best.Rank())
      best = high;
    else if (high.Rank() == best.Rank() && DrawReplaces())
      best = high;
  }
  return best;
}

// Asks whether beating `c` climbs more than one rank among the unplayed cards. Over a ten with
// four higher cards unplayed, a king with only the ace above it gives 4 - 1 = 3 and is worth
// playing; a jack gives 4 - 3 = 1 and is not.
bool EuchreAI::ShouldOvertake(Card c) const {
  const int32_t a = CountHigherUnplayed(c);
  const Card m = CheapestWinner(ledSuit, TrumpRank(c));
  if (m.IsNull()) return false;
  const int32_t b = CountHigherUnplayed(m);
  return a - b > 1;
}

bool EuchreAI::DealerPlayedThisTrick() const {
  const EuchreTable& t = *table;
  const int32_t before = t.trick.Size();
  for (int32_t k = 0; k < before && k < 4; ++k)
    if (t.playOrder[static_cast<size_t>(k)] == t.dealer) return true;
  return false;
}

bool EuchreAI::IsSafeWinner(Card c) const {
  const EuchreTable& t = *table;
  const int32_t suit = EffectiveSuit(c);
  const int32_t r = TrumpRank(c);
  const bool turnedLive = t.round == 1 && !TurnedCardPlayed();
  auto unsafe = [&](int32_t rank) {
    if (IsCardGone(rank, suit) || FindCard(rank, suit) != Card()) return false;
    // The turned card is in the dealer's hand: it cannot beat this trick
    // once he has played to it.
    if (turnedLive && rank == TrumpRank(t.turnedCard) && DealerPlayedThisTrick()) return false;
    return true;
  };
  // Only higher cards of the same suit are weighed, so for a plain card the answer says nothing
  // about being trumped. FollowDefenderWithPartner asks it only after a trump lead.
  if (suit == trump) {
    for (int16_t rank : {kNine, kTen, kQueen, kKing, kAce, kLeftBowerRank, kRightBowerRank})
      if (rank > r && unsafe(rank)) return false;
    return true;
  }
  for (int32_t rank = r + 1; rank <= kAce; ++rank) {
    if (rank == kJack && suit == sameColourSuit) continue;
    if (unsafe(rank)) return false;
  }
  return true;
}

// --- Choosing a card -----------------------------------------------------------------

Card EuchreAI::ChooseCard(EuchreTable& t, Random& random) {
  TakePlayer(t, random);
  const int32_t before = t.trick.Size();
  second = before == 1;
  third = before == 2;
  fourth = before == 3;
  outstanding.fill(0);
  outstandingTrump = 0;
  for (int32_t suit = 0; suit < kSuits; ++suit) BuildUnplayed(suit);
  for (int32_t suit = 0; suit < kSuits; ++suit) {
    int32_t seen = CountSeen(suit);
    for (Card c : t.pile)
      if (IsOfSuit(c, suit)) ++seen;
    for (Card c : t.trick.cards)
      if (IsOfSuit(c, suit)) ++seen;
    // With two cards of a six-card suit in hand and four played, none is outstanding, and both
    // opponents are marked out of it. The marks are written to the table's seats, where the rules
    // below read them.
    if (SetOutstanding(seen, suit)) {
      t.Seat(lho).SetSuitFlags(suit);
      t.Seat(rho).SetSuitFlags(suit);
    }
  }
  Card card = before == 0 ? ChooseLead() : ChooseFollow();
  // The rules may answer with null or an illegal card; the first legal card then stands in, and a
  // counter records which of the two it was.
  if (card.IsNull() || !myHand->Contains(card) || !IsLegalPlay(t.trick, card, *myHand)) {
    ++(card.IsNull() ? nullAnswers : illegalAnswers);
    card = FirstLegalCard(t, me);
  }
  return card;
}

Card EuchreAI::ChooseLead() {
  if (myHand->Size() == 1) return myHand->At(0);
  const EuchreTable& t = *table;
  if (me == t.maker) return LeadAsMaker();
  if (partner == t.maker) return LeadAsMakersPartner();
  return LeadAsDefender();
}

Card EuchreAI::LeadAsMaker() {
  const EuchreTable& t = *table;
  const int32_t n = trumpCount, h = myHand->Size();
  if (n == 0) return LeadWithoutTrump();
  if (n == h) return HighestOfSuit(trump);
  if (h == 2 && n == 1 && t.TeamTricks(me) >= 3) return HighestOfSuit(trump);
  // The flags add up to the number of opponents known to be out of trump, so at 2 neither can
  // trump a side card.
  const int32_t oppVoid = t.Seat(lho).GetSuitFlag(trump) + t.Seat(rho).GetSuitFlag(trump);
  if (oppVoid == 2) {
    for (int32_t suit = 0; suit < kSuits; ++suit) {
      if (suit == trump) continue;
      const Card c = HighestOfSuit(suit);
      if (!c.IsNull() && c.Rank() == UnplayedAt(0, suit)) return c;
    }
    // Any trump beats opponents who have none, so the lowest is enough.
    return t.alone ? LeadWithoutTrump() : LowestOfSuit(trump);
  }
  const bool top0 = !HoldsUnplayed(0, trump).IsNull();
  const bool top1 = !HoldsUnplayed(1, trump).IsNull();
  const bool top2 = !HoldsUnplayed(2, trump).IsNull();
  if (top0 && top1) {
    // leadMemory outlives this call and makes the maker's next lead a trump too, even if the hand
    // no longer holds both top trumps. It serves once and is then cleared.
    if (h >= 4 && outstandingTrump > 1) leadMemory = 1;
    return HighestOfSuit(trump);
  }
  if (leadMemory && outstandingTrump > 0) {
    leadMemory = 0;
    return HighestOfSuit(trump);
  }
  leadMemory = 0;
  // The limit shrinks with each opponent out of trump: 3 outstanding are allowed if neither is, 2
  // if one is.
  if (top0 && top2 && outstandingTrump <= 3 - oppVoid) return HighestOfSuit(trump);
  // Without the best trump, the second-best is led to draw it out, which leaves the third as the
  // best behind it.
  if (skill >= 1 && n >= 3 && !top0 && top1 && top2) return HighestOfSuit(trump);
  if (n == 1 && top0 && outstandingTrump <= 3 - oppVoid) return HighestOfSuit(trump);
  if (Card c = SingletonOffSuit(); !c.IsNull()) return c;
  if (skill >= 1 && !t.alone && !t.Seat(partner).GetSuitFlag(trump))
    if (Card c = LedSuitCard(true); !c.IsNull()) return c;
  return HighestPlain();
}

// Helps the maker by drawing trump. Once both opponents are out of it, a trump lead could only
// cost the maker one, so a side card goes instead.
Card EuchreAI::LeadAsMakersPartner() {
  const EuchreTable& t = *table;
  const int32_t n = trumpCount, h = myHand->Size();
  if (n == 0) return LeadWithoutTrump();
  if (n == h) return HighestOfSuit(trump);
  const int32_t oppVoid = t.Seat(lho).GetSuitFlag(trump) + t.Seat(rho).GetSuitFlag(trump);
  if (!HoldsUnplayed(0, trump).IsNull() && oppVoid != 2) return HighestOfSuit(trump);
  if (n >= 2 && oppVoid != 2) return LowestOfSuit(trump);
  if (Card c = SingletonOffSuit(); !c.IsNull()) return c;
  return HighestPlain();
}

Card EuchreAI::LeadAsDefender() {
  const EuchreTable& t = *table;
  const int32_t n = trumpCount;
  if (n == 0) return DefenderLastResort();
  if (t.Seat(partner).GetSuitFlag(trump)) {
    const int32_t v = t.Seat(lho).GetSuitFlag(trump) + t.Seat(rho).GetSuitFlag(trump);
    if (Card top = HoldsUnplayed(0, trump); !top.IsNull()) return top;
    if (n >= 2 && !TopCardAnySuit(Card()).IsNull() && outstandingTrump <= 2 - v)
      return HighestOfSuit(trump);
    return DefenderLastResort();
  }
  // The partner took up the turned card and it is the best trump left, so a low trump lets him win
  // the trick. CountSeen has already taken his card out of outstandingTrump, so the limit of 1
  // concerns the other trumps.
  if (skill >= 1 && t.round == 1 && partner == t.dealer && !TurnedCardPlayed() &&
      TrumpRank(t.turnedCard) == UnplayedAt(0, trump) && outstandingTrump <= 1 &&
      (n >= 2 || !TopCardAnySuit(HighestOfSuit(trump)).IsNull()))
    return LowestOfSuit(trump);
  return DefenderLastResort();
}

// Goes from the best prospect to the bare fallback; the last line is for a hand of nothing but
// trump, where HighestPlain is null.
Card EuchreAI::DefenderLastResort() {
  if (Card c = WinnerOfUnledSuit(Card()); !c.IsNull()) return c;
  if (Card c = SecondBestCard(0); !c.IsNull()) return c;
  if (skill >= 1)
    if (Card c = LedSuitCard(false); !c.IsNull()) return c;
  if (Card c = HighestPlain(); !c.IsNull()) return c;
  return HighestOfSuit(trump);
}

Card EuchreAI::LeadWithoutTrump() {
  const EuchreTable& t = *table;
  if (Card c = WinnerOfUnledSuit(Card()); !c.IsNull()) return c;
  const bool oppsVoid = t.Seat(lho).GetSuitFlag(trump) && t.Seat(rho).GetSuitFlag(trump);
  // With little trump left against it, a second-best card of the suit with the fewest outstanding
  // may hold up.
  if (oppsVoid || outstandingTrump < 2) {
    if (Card c = SecondBestCard(3); !c.IsNull()) return c;
    if (skill > 0 && !t.alone && !t.Seat(partner).GetSuitFlag(trump))
      if (Card c = LedSuitCard(true); !c.IsNull()) return c;
  } else if (Card c = UnledSuitCard(); !c.IsNull()) {
    return c;
  }
  return HighestPlain();
}

Card EuchreAI::ChooseFollow() {
  const EuchreTable& t = *table;
  if (myHand->Size() == 1) return myHand->At(0);
  ledSuit = t.trick.ledSuit;
  winningCard = t.trick.winningCard;
  ledIsTrump = ledSuit == trump;
  const int32_t held = CountOfSuit(ledSuit);
  if (held == 0) return ChooseWhenVoid();
  if (held == 1) return HighestOfSuit(ledSuit);
  const Card lowest = LowestOfSuit(ledSuit);
  const Card highest = HighestOfSuit(ledSuit);
  // Past this point the highest card is known to beat the winner, so a search for the cheapest
  // winner finds a card.
  if (!CanBeatWinner()) return lowest;
  const int32_t winner = t.trick.winner;
  const Card turned = t.turnedCard;
  auto beat = [this](int32_t rank) { return CheapestWinner(ledSuit, rank); };
  if (t.IsMakerTeam(me)) {
    if (winner == partner) {
      if (fourth) return lowest;
      if (myHand->Size() == 2) return highest;
      // A higher card of the suit gains nothing against a left-hand opponent who has none of it,
      // nor against a dealer there whose turned card beats it, so it is kept.
      if (!t.alone && t.Seat(lho).GetSuitFlag(ledSuit)) return lowest;
      if (skill >= 1 && t.round == 1 && lho == t.dealer && !TurnedCardPlayed() &&
          turned.Suit() == ledSuit && TrumpRank(highest) < TrumpRank(turned))
        return lowest;
      return highest;
    }
    // The last player needs only the cheapest winner; before that, the highest leaves the others
    // the most to beat.
    return fourth ? beat(TrumpRank(winningCard)) : highest;
  }
  if (winner == t.maker) {
    if (fourth) return beat(TrumpRank(winningCard));
    if (!ledIsTrump) return highest;
    // The maker's partner has the turned card to come. With the king winning and the jack turned,
    // ace and nine play the nine; with the ace turned, left bower and queen play the left bower.
    if (skill >= 1 && !t.alone && !TurnedCardPlayed() && t.dealer == t.Partner(t.maker) &&
        TrumpRank(turned) > TrumpRank(winningCard))
      return TrumpRank(highest) > TrumpRank(turned) ? beat(TrumpRank(turned)) : lowest;
    return beat(TrumpRank(winningCard));
  }
  if (winner == t.Partner(t.maker)) return FollowDefenderVersusPartner();
  return FollowDefenderWithPartner();
}

// A defender while the maker's partner wins the trick.
Card EuchreAI::FollowDefenderVersusPartner() {
  const EuchreTable& t = *table;
  const Card lowest = LowestOfSuit(ledSuit);
  const Card highest = HighestOfSuit(ledSuit);
  const Card turned = t.turnedCard;
  const int32_t rHigh = TrumpRank(highest), rTurned = TrumpRank(turned);
  const Card beatWinner = CheapestWinner(ledSuit, TrumpRank(winningCard));
  if (fourth) return beatWinner;
  // A maker without the led suit may trump, so the highest card is not risked on him.
  const bool makerVoid = t.Seat(t.maker).GetSuitFlag(ledSuit) != 0;
  if (third && !ledIsTrump) return makerVoid ? beatWinner : highest;
  if (third) {
    if (rHigh == UnplayedAt(0, trump)) return highest;
    // A dealer who has already played cannot bring the turned card into this trick, so the trump
    // just below it is as good as the best.
    const bool dealerEarly = t.playOrder[0] == t.dealer || t.playOrder[1] == t.dealer;
    if (skill >= 1 && t.round == 1 && dealerEarly && !TurnedCardPlayed() &&
        rHigh == UnplayedAt(1, trump) && rTurned == UnplayedAt(0, trump))
      return highest;
    return beatWinner;
  }
  if (!ledIsTrump) return makerVoid ? beatWinner : highest;
  // Second, trump led.
  const bool dealerFirst = t.round == 1 && t.playOrder[0] == t.dealer && !TurnedCardPlayed();
  // The leading dealer's turned card is a known one among the outstanding trumps; `o` counts those
  // whose holder is unknown.
  const int32_t o = outstandingTrump - (dealerFirst ? 1 : 0);
  if (rHigh == UnplayedAt(0, trump) ||
      (skill >= 1 && dealerFirst && rHigh == UnplayedAt(1, trump) &&
       rTurned == UnplayedAt(0, trump)))
    return o == 1 ? highest : beatWinner;
  if (rHigh == UnplayedAt(1, trump)) return lowest;
  // The turned card fills one of the two places above, so this third-best trump is treated like
  // the second-best.
  if (skill >= 1 && dealerFirst && rHigh == UnplayedAt(2, trump) &&
      (rTurned == UnplayedAt(0, trump) || rTurned == UnplayedAt(1, trump)))
    return lowest;
  return beatWinner;
}

// A defender while his partner wins the trick.
Card EuchreAI::FollowDefenderWithPartner() {
  const EuchreTable& t = *table;
  const Card lowest = LowestOfSuit(ledSuit);
  const Card highest = HighestOfSuit(ledSuit);
  const Card turned = t.turnedCard;
  if (fourth) return lowest;
  if (!ledIsTrump) {
    if (t.Seat(t.playOrder[3]).GetSuitFlag(trump)) return lowest;
    // The test weighs the cheapest card that would win, but the highest is what gets played.
    return ShouldOvertake(winningCard) ? highest : lowest;
  }
  if (t.playOrder[1] == t.maker) {
    // From skill 1 the partner's winning lead is left alone, unless the maker's partner has a
    // higher turned card to come that this hand can beat.
    if (skill == 0) return highest;
    if (!t.alone && t.round == 1 && !TurnedCardPlayed() && t.dealer == t.Partner(t.maker) &&
        TrumpRank(turned) > TrumpRank(winningCard) && TrumpRank(highest) > TrumpRank(turned))
      return CheapestWinner(ledSuit, TrumpRank(turned));
    return lowest;
  }
  if (IsSafeWinner(winningCard)) return lowest;
  // The one trump left may be with the maker, so the best trump makes sure of the trick.
  if (outstandingTrump == 1 && !t.Seat(t.maker).GetSuitFlag(trump) &&
      TrumpRank(highest) == UnplayedAt(0, trump))
    return highest;
  if (TrumpRank(winningCard) > kQueen && TrumpRank(highest) < kAce) return lowest;
  return highest;
}

Card EuchreAI::ChooseWhenVoid() {
  const EuchreTable& t = *table;
  if (trumpCount == 0) return ChooseThrowOff();
  const Card lowestTrump = LowestOfSuit(trump);
  if (t.trick.winner == partner) {
    if (fourth || t.Seat(lho).GetSuitFlag(ledSuit) || CountHigherUnplayed(winningCard) > 0)
      return ChooseThrowOff();
    return lowestTrump;
  }
  if (second) {
    if (skill >= 1 && partner == t.dealer && t.round == 1 && !TurnedCardPlayed() &&
        UnplayedAt(0, ledSuit) == t.turnedCard.Rank())
      return ChooseThrowOff();
    // The sides are equal when no trump above the lowest is in another hand. With just the two
    // bowers, one ranks above the left, and 2 equals 1 + 1, so a defender keeps them for later.
    if (!t.IsMakerTeam(me))
      return trumpCount == CountHigherUnplayed(lowestTrump) + 1 ? ChooseThrowOff() : lowestTrump;
    return lowestTrump;
  }
  if (!t.GetTrump().IsTrump(winningCard)) return lowestTrump;
  // The cheapest trump that wins is enough; one that cannot win is kept and a side card goes.
  if (TrumpRank(HighestOfSuit(trump)) > TrumpRank(winningCard))
    return CheapestWinner(trump, TrumpRank(winningCard));
  return ChooseThrowOff();
}

Card EuchreAI::ChooseThrowOff() {
  const int32_t h = myHand->Size();
  if (trumpCount == h) return LowestOfSuit(trump);
  if (h - trumpCount == 1) {
    for (Card c : *myHand)
      if (!IsOfSuit(c, trump)) return c;
  }
  const Card shortest = ShortSuitCard();
  // Emptying a suit pays only while a trump remains to use on it.
  if (trumpCount > 0 && !shortest.IsNull() && shortest.Rank() <= kQueen) return shortest;
  const Card c = LowestOffSuitCard();
  // This is the lowest side card, so a rank above the queen means the side cards are all kings and
  // aces.
  if (c.IsNull() || c.Rank() <= kQueen || skill == 0) return c;
  // Only kings and aces: keep the guarded ace, shed a king or an ace of a
  // suit already led first.
  auto find = [this](int32_t rank, bool led) {
    for (int32_t suit = 0; suit < kSuits; ++suit) {
      if (suit == trump || (led && !SuitWasLed(suit))) continue;
      if (Card k = FindCard(rank, suit); !k.IsNull()) return k;
    }
    return Card();
  };
  for (int32_t suit = 0; suit < kSuits; ++suit)
    if (suit != trump && !FindCard(kAce, suit).IsNull() && !FindCard(kKing, suit).IsNull())
      return FindCard(kKing, suit);
  // The passes with `led` false accept any suit, but by then a king or ace of a led suit would
  // have been found. With only kings and aces left, one pass succeeds.
  for (const auto& [rank, led] : {std::pair{kKing, true}, std::pair{kAce, true},
                                  std::pair{kKing, false}, std::pair{kAce, false}})
    if (Card k = find(rank, led); !k.IsNull()) return k;
  return c;
}
