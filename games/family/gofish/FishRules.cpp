/*
 * Changes and questions the table's state by the rules of Go Fish, with no pictures or script
 * involved. StartHand prepares the table, DealTo and SendRestToPond empty the deck, and an ask
 * runs through NoteAsk, then TakeCards or NoteGoFish with DrawFromPond. They share rankMemory: a
 * positive entry means the seat is known to hold the rank, a negative one that it lacks it, 0 that
 * nothing is known, and the size grows with each later ask.
 */
#include "games/family/gofish/FishRules.h"

#include <algorithm>

#include "shell/cards/CardShuffle.h"

namespace fish {

namespace {

constexpr int16_t kMemorySaturation = 127;

bool Plays(const FishTable& t, int32_t seat) {
  return seat >= 0 && seat < kSeats && t.seats[seat].active && t.seats[seat].character != kEmptySeat;
}

}  // namespace

// Two players leave a pond of 52 - 14 = 38 cards, exactly kMaxPond; three leave 37 and four 32.
// Smaller hands for two would not fit the saved block.
int32_t CardsPerPlayer(int32_t playerCount) { return playerCount == 2 ? 7 : 5; }

std::array<Code, kDeckSize> FreshDeck() {
  std::array<Code, kDeckSize> deck{};
  // Filled from the back: suit 1's lowest rank lands at index 51 and the last suit's ace at 0.
  int32_t front = kDeckSize;
  for (int32_t suit = 1; suit <= kSuits; ++suit)
    for (int32_t rank = kLowRank; rank <= kAce; ++rank)
      deck[static_cast<size_t>(--front)] = MakeCode(rank, suit);
  return deck;
}

void SeatPlayers(FishTable& t) {
  const int32_t count = std::clamp<int32_t>(t.playerCount, kMinPlayers, kMaxPlayers);
  t.playerCount = static_cast<int16_t>(count);
  const int16_t positions[kSeats] = {kBottom, count == 2 ? kTop : kLeft, count == 2 ? kLeft : kTop,
                                     kRight};
  for (int32_t s = 0; s < kSeats; ++s) {
    FishSeat& seat = t.seats[s];
    seat.position = positions[s];
    seat.kind = s == 0 ? kPersonSeatKind : kComputerSeatKind;
    // Replaces any characters chosen earlier, so they have to be assigned again after a call.
    seat.character = s == 0 ? kPersonCharacter : (s < count ? kRandomComputer : kEmptySeat);
    seat.active = seat.character == kEmptySeat ? 0 : 1;
  }
}

void StartGame(FishTable& t) {
  t.turnState = kBusy;
  t.dealer = 0;
  t.handNumber = 0;
  t.preGame = 1;
  for (FishSeat& s : t.seats) s.handsWon = 0;
}

void StartHand(FishTable& t, Random& random) {
  t.deck = FreshDeck();
  ShuffleOrder(kDeckSize, random, [&t](int32_t i, int32_t j) {
    std::swap(t.deck[static_cast<size_t>(i)], t.deck[static_cast<size_t>(j)]);
  });
  t.nextCard = kDeckSize - 1;
  ++t.handNumber;
  SeatPlayers(t);
  for (FishSeat& s : t.seats) {
    s.books = 0;
    s.hand.clear();
  }
  for (auto& row : t.rankMemory) row.fill(0);
  t.pond.clear();
  t.askedRank = 0;
  t.chosenOpponent = -1;
  t.passTurn = 0;
  // SeatPlayers must have run, since the search reads the characters. With three players, dealer 2
  // passes over empty seat 3 and the deal moves to 0.
  if (!t.preGame) t.dealer = static_cast<int16_t>(NextOccupiedSeat(t, t.dealer));
  t.currentPlayer = t.dealer;
}

int32_t NextOccupiedSeat(const FishTable& t, int32_t seat) {
  int32_t next = seat;
  for (int32_t step = 0; step < kSeats; ++step) {
    next = (next + 1) % kSeats;
    if (t.seats[next].character != kEmptySeat) return next;
  }
  return seat;
}

// The fourth step comes back to the current player, who keeps the turn when no one else holds
// cards; on false currentPlayer is unchanged.
bool NextPlayer(FishTable& t) {
  int32_t next = t.currentPlayer;
  for (int32_t step = 0; step < kSeats; ++step) {
    next = (next + 1) % kSeats;
    if (Plays(t, next) && t.seats[next].HasCards()) {
      t.currentPlayer = static_cast<int16_t>(next);
      return true;
    }
  }
  return false;
}

Code DealTopCard(FishTable& t) {
  if (t.nextCard < 0 || t.nextCard >= kDeckSize) return kNoCard;
  return t.deck[static_cast<size_t>(t.nextCard--)];
}

void InsertSorted(std::vector<Code>& hand, Code card) {
  // Stops at the first higher rank, so equal ranks stay in order of arrival: a 5 put into 5, 5, 9
  // goes just before the 9.
  auto at = std::find_if(hand.begin(), hand.end(),
                         [card](Code c) { return RankOf(card) < RankOf(c); });
  hand.insert(at, card);
}

Code DealTo(FishTable& t, int32_t receiver) {
  const Code c = DealTopCard(t);
  if (c != kNoCard) InsertSorted(t.seats[receiver].hand, c);
  return c;
}

void SendRestToPond(FishTable& t) {
  t.pond.clear();
  // The deck is read downward, so its card at index 0 ends up at the back of the pond and is drawn
  // first.
  for (Code c = DealTopCard(t); c != kNoCard; c = DealTopCard(t)) t.pond.push_back(c);
}

std::vector<int32_t> Opponents(const FishTable& t, int32_t seat) {
  std::vector<int32_t> list;
  for (int32_t s = 0; s < kSeats; ++s)
    if (s != seat && t.seats[s].HasCards()) list.push_back(s);
  return list;
}

bool CanAsk(const FishTable& t, int32_t seat) {
  return seat >= 0 && seat < kSeats && t.seats[seat].HasCards() && !Opponents(t, seat).empty();
}

std::vector<Code> CardsOfRank(const std::vector<Code>& hand, int32_t rank) {
  std::vector<Code> cards;
  for (Code c : hand)
    if (RankOf(c) == rank) cards.push_back(c);
  return cards;
}

bool HoldsRank(const std::vector<Code>& hand, int32_t rank) {
  return std::any_of(hand.begin(), hand.end(), [rank](Code c) { return RankOf(c) == rank; });
}

void NoteAsk(FishTable& t, int32_t asker, int32_t rank) {
  // Ageing moves entries away from zero, 1 to 2 and -3 to -4, and leaves 0 alone. The asker's own
  // entry is set afterwards so that it starts at 1.
  for (auto& row : t.rankMemory)
    for (int16_t& m : row) {
      if (m > 0 && m < kMemorySaturation) ++m;
      if (m < 0 && m > -kMemorySaturation) --m;
    }
  t.Memory(rank, asker) = 1;
}

int32_t TakeCards(FishTable& t, int32_t asker, int32_t opponent, int32_t rank) {
  std::vector<Code>& from = t.seats[opponent].hand;
  const std::vector<Code> taken = CardsOfRank(from, rank);
  from.erase(std::remove_if(from.begin(), from.end(), [rank](Code c) { return RankOf(c) == rank; }),
             from.end());
  for (Code c : taken) InsertSorted(t.seats[asker].hand, c);
  t.Memory(rank, asker) = 1;
  t.Memory(rank, opponent) = -1;
  t.passTurn = 0;
  return static_cast<int32_t>(taken.size());
}

void NoteGoFish(FishTable& t, int32_t opponent, int32_t rank) { t.Memory(rank, opponent) = -1; }

Code DrawFromPond(FishTable& t, int32_t drawer) {
  if (t.pond.empty()) return kNoCard;
  const Code c = t.pond.back();
  t.pond.pop_back();
  InsertSorted(t.seats[drawer].hand, c);
  if (drawer == t.currentPlayer && RankOf(c) == t.askedRank) {
    t.Memory(RankOf(c), drawer) = 1;
    t.passTurn = 0;
  } else {
    // The card drawn may be of any other rank, so what the drawer was known to lack becomes
    // unknown; what the drawer is known to hold stands.
    for (auto& row : t.rankMemory)
      if (row[static_cast<size_t>(drawer)] < 0) row[static_cast<size_t>(drawer)] = 0;
  }
  // Cleared so that a later draw is not matched against this ask.
  t.askedRank = 0;
  return c;
}

// In a sorted hand this finds the lowest complete rank; 0 can mean none because ranks start at
// kLowRank.
int32_t FindBook(const std::vector<Code>& hand) {
  for (Code c : hand)
    if (std::count_if(hand.begin(), hand.end(), [c](Code o) { return RankOf(o) == RankOf(c); }) >=
        kBookSize)
      return RankOf(c);
  return 0;
}

void LayBook(FishTable& t, int32_t seat, int32_t rank) {
  std::vector<Code>& hand = t.seats[seat].hand;
  int32_t removed = 0;
  for (auto it = hand.begin(); it != hand.end() && removed < kBookSize;) {
    if (RankOf(*it) == rank) {
      it = hand.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  ++t.seats[seat].books;
  t.Memory(rank, seat) = -1;
}

bool IsHandOver(const FishTable& t) {
  return t.pond.empty() &&
         std::none_of(t.seats.begin(), t.seats.end(), [](const FishSeat& s) { return s.HasCards(); });
}

// Cards remain, but no seat can ask or lay a book: one seat alone holds two 7s, say, or the pond
// has cards while all hands are empty.
bool IsHandStuck(const FishTable& t) {
  if (IsHandOver(t)) return false;
  for (int32_t s = 0; s < kSeats; ++s)
    if (CanAsk(t, s) || FindBook(t.seats[s].hand) != 0) return false;
  return true;
}

std::array<int16_t, kSeats> FindLeaders(const FishTable& t) {
  int16_t most = 0;
  for (const FishSeat& s : t.seats) most = std::max(most, s.books);
  std::array<int16_t, kSeats> leaders{};
  // Ties give several leaders. With no books at all even empty seats lead, and ScoreHand's stop at
  // playerCount keeps them from scoring.
  for (int32_t s = 0; s < kSeats; ++s) leaders[s] = t.seats[s].books == most ? 1 : 0;
  return leaders;
}

void ScoreHand(FishTable& t) {
  const auto leaders = FindLeaders(t);
  for (int32_t s = 0; s < t.playerCount && s < kSeats; ++s)
    if (leaders[s]) ++t.seats[s].handsWon;
}

int32_t GameWinner(const FishTable& t) {
  // If two seats reach the target in the same hand, the lower seat number is returned.
  for (int32_t s = 0; s < kSeats; ++s)
    if (t.seats[s].handsWon >= kHandsToWin) return s;
  return -1;
}

}  // namespace fish
