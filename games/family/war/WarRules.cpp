/*
 * Decides how a two-sided game of War goes: it changes the WarTable and pushes remarks, card
 * flights and tank shots onto the table's event queue. The deck is built, shuffled and dealt, with
 * StartTable before DealCards because it empties the piles. Each play then goes through NextTurn,
 * PlayCard and ResolvePlay, which compares the cards once both sides have a face-up one. Queued
 * events change the table only when passed to ApplyEvent, so tank losses and cards won in a war
 * lag behind the decision that caused them.
 */
#include "games/family/war/WarRules.h"

#include <algorithm>
#include <cmath>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "shell/cards/CardShuffle.h"

namespace war {
namespace {

// Indexed by tank slot: 0-2 are the top row from left to right, 3-5 the bottom row, the same split
// SideOfSlot makes.
constexpr Point kTankHomes[6] = {{349, 9}, {431, 9}, {513, 9}, {339, 235}, {421, 235}, {503, 235}};
constexpr Point kShadowHomes[6] = {{393, 0},   {475, 0},   {557, 0},
                                   {396, 386}, {478, 386}, {560, 386}};
// Limits on y for advancing tanks: the top row moves down from 9 to at most 70, the bottom row
// moves up from 235 to no less than 200.
constexpr int16_t kTopMostAdvance = 70;
constexpr int16_t kBottomMostAdvance = 200;

int32_t Draw(Random& random, int32_t n) { return static_cast<int32_t>(random.Next(static_cast<uint32_t>(n))); }

int32_t SideOfSlot(int32_t slot) { return slot < kRowTanks ? kTopSide : kBottomSide; }

bool IsPerson(const WarTable& t, int32_t side) { return t.Side(side).isComputer == 0; }
// The 0 or 1 is added to remark codes, so a person's variant of a remark must directly follow the
// computer's.
int32_t Person(const WarTable& t, int32_t side) { return IsPerson(t, side) ? 1 : 0; }

void Queue(WarTable& t, int32_t kind, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t wait = 1,
           Card card = 0) {
  WarEvent e;
  e.kind = kind, e.a = a, e.b = b, e.c = c, e.wait = wait, e.card = card;
  t.queue.Push(e);
}

void QueuePause(WarTable& t) { Queue(t, kPause, kPauseTicks); }
void QueueRemark(WarTable& t, int32_t situation, int32_t generic = -1) {
  Queue(t, kRemark, situation, generic);
}
// The side is the one that loses a tank; ApplyEvent takes the shooter from the other side.
void QueueHit(WarTable& t, int32_t side) { Queue(t, kHit, side); }

// Missed shots around a comparison, as many as the chances allow.
void QueueMisses(WarTable& t, const TableOptions& o, int32_t side, int32_t mode, int32_t p1,
                 int32_t p2, int32_t p3, Random& random) {
  if (!o.animations || o.chatterLevel == 0) return;
  int32_t chance[4] = {100, p1, p2, p3};
  // Mode 100 keeps the caller's chances and makes the first shot certain. In other modes the
  // chatter level sets all four, so p1 to p3 have no effect: level 12 gives 30, 20, 50 and 10.
  if (mode != 100) {
    const int32_t level = o.chatterLevel;
    if (level < 5)
      chance[0] = 10, chance[1] = 0, chance[2] = 0, chance[3] = 0;
    else if (level < 10)
      chance[0] = 30, chance[1] = 20, chance[2] = 8, chance[3] = 0;
    else if (level < 15)
      chance[0] = 30, chance[1] = 20, chance[2] = 50, chance[3] = 10;
    else
      chance[0] = 80, chance[1] = 40, chance[2] = 50, chance[3] = 30;
  }
  // Low memory overrides both modes and leaves at most one shot, at 10 percent.
  if (o.lowMemory) chance[0] = 10, chance[1] = 0, chance[2] = 0, chance[3] = 0;
  // Craters are counted when a miss is applied, not when it is queued, so this test does not see
  // the misses still waiting; ApplyEvent checks the limit again.
  auto room = [&t] { return t.craters < kMaxCraters; };
  // The shots form a chain: a failed draw also cancels the later ones. The second shot goes at the
  // other side, and chance[3] is the percentage of third shots aimed at the first side again.
  if (!(Draw(random, 100) < chance[0] && room())) return;
  Queue(t, kMiss, side);
  if (!(Draw(random, 100) < chance[1] && room())) return;
  Queue(t, kMiss, OtherSide(side));
  if (!(Draw(random, 100) < chance[2] && room())) return;
  Queue(t, kMiss, Draw(random, 100) < chance[3] ? side : OtherSide(side));
}

void QueueLostGameShots(WarTable& t, const TableOptions& o, int32_t loser, Random& random) {
  for (int32_t i = 0; i < 3; ++i) {
    QueueMisses(t, o, loser, 100, 100, 80, 20, random);
    QueueHit(t, loser);
    QueuePause(t);
  }
}

// The cards of the table fly to the winner's pile: a plain battle's two at
// once, a war's after its face-down cards have been turned up.
void QueueCollect(WarTable& t, int32_t winner) {
  QueuePause(t);
  const int16_t y = PileY(winner);
  WarPlayerState& w = t.Side(winner);
  const std::vector<TableCard> cards = t.battlePile;
  t.battlePile.clear();
  // A plain battle's two cards join the winner's pile at once, so pile sizes are right as soon as
  // this returns. A war's cards join it only when their pile events are applied; until then they
  // exist only in the queue.
  if (cards.size() == 2) {
    for (const TableCard& c : cards) {
      w.pile.push_back(c.card);
      Queue(t, kCardFlight, kPileX, y, 0, 1, c.card);
      Queue(t, kHideCard, 0, 0, 0, 1, c.card);
      Queue(t, kRefresh, 0, 0, 0, 0);
    }
    QueuePause(t);
    return;
  }
  const int32_t toPile = winner == kTopSide ? kToTopPile : kToBottomPile;
  for (size_t i = 0; i < cards.size(); ++i) {
    const TableCard& c = cards[i];
    if (c.warSlot == 0) {
      QueuePause(t);
    } else if (c.warSlot == kMaxWarCards) {
      Queue(t, kTurnFaceUp, 0, 0, 0, 1, c.card);
      QueuePause(t);
      for (size_t j = i + 1; j < cards.size() && cards[j].warSlot > 0; ++j) {
        Queue(t, kTurnFaceUp, 0, 0, 0, 1, cards[j].card);
        QueuePause(t);
      }
    }
    Queue(t, toPile, kPileX, y, 0, 1, c.card);
    Queue(t, kHideCard, 0, 0, 0, 1, c.card);
  }
  QueuePause(t);
}

void QueueLeadRemark(WarTable& t, int32_t side, Random& random) {
  // The hit on this side is queued but not yet applied, so the tank it will lose is taken off
  // here.
  const int32_t mine = t.Side(side).tanks.tanksLeft - 1;
  const int32_t theirs = t.Side(OtherSide(side)).tanks.tanksLeft;
  if (mine == theirs) return;
  const int32_t leader = mine > theirs ? side : OtherSide(side);
  const bool person = IsPerson(t, leader);
  const int32_t generic = Draw(random, 100) < 50 ? (person ? 13 : 12) : (person ? 16 : 17);
  QueueRemark(t, -1, generic);
}

void QueueReport(WarTable& t, const TableOptions& o, int32_t side, int32_t sound) {
  if (!o.animations) return;
  // Also reached when EndOfGameSound has no sound to offer. On a last tank the count is then 1 - 1
  // = 0, ReportSound gives -1 too, and the fallback is used.
  if (sound == -1) sound = ReportSound(t.tanksPerSide, side, t.Side(side).tanks.tanksLeft - 1);
  if (sound == -1) sound = kFallbackReport;
  Queue(t, kReport, side, sound);
}

// The end of a won game: the banner, the winner's remark.
void QueueWinEnd(WarTable& t, const TableOptions& o, int32_t winner) {
  if (o.helicopter && o.animations) Queue(t, kWinHelicopter);
  QueueRemark(t, kSayGameWon + Person(t, winner));
}

// The number of face-down cards the coming war lays, or the tied end of
// the game when a player has no card left for it.
void SetWarCards(WarTable& t) {
  const size_t smaller = std::min(t.Seat(0).pile.size(), t.Seat(1).pile.size());
  if (smaller == 0) {
    t.roundOver = 1;
    t.warCards = 0;
    QueueRemark(t, kSayTiedGame);
    t.tiedGame = 1;
  } else {
    // One card is held back for the face-up play: a smaller pile of 2 allows one face-down card, a
    // pile of 1 allows none.
    t.warCards = static_cast<int16_t>(std::min<size_t>(kMaxWarCards, smaller - 1));
  }
  // A short war starts part of the way through the slots, so its last face-down card still gets
  // the highest slot and the next one lands face up. With a maximum of 3 and two cards to lay, the
  // count starts at 1 and the cards take slots 2 and 3.
  t.record.top.count = static_cast<int16_t>(kMaxWarCards - t.warCards);
  t.record.bottom.count = t.record.top.count;
}

void BeginWarRound(WarTable& t, int16_t repeat) {
  for (PlaySlot* s : {&t.record.top, &t.record.bottom}) s->inWar = 1, s->count = 0, s->repeat = repeat;
  for (WarPlayerState& p : t.players) p.warCount = 0;
  t.warFaceDown = 1;
  // Must come after the reset above, which would otherwise wipe the starting count set here.
  SetWarCards(t);
}

void StartWar(WarTable& t) {
  t.topStreak = t.bottomStreak = 0;
  t.record.inWar = 1;
  BeginWarRound(t, 0);
  if (!t.tiedGame) {
    Queue(t, kPlaySound, kWarSound, 1);
    QueueRemark(t, kSayWarStarts);
  }
  // The tied cards step aside to make room for the war.
  if (t.battlePile.size() < 2) return;
  // PlayCard puts new cards at the front, and a plain battle has just two, so these are the tied
  // pair. Their places in the list change now; the flights only show it.
  TableCard& a = t.battlePile[0];
  TableCard& b = t.battlePile[1];
  TableCard& upper = a.y <= b.y ? a : b;
  TableCard& lower = a.y <= b.y ? b : a;
  upper.x = 210, upper.y = 140, lower.x = 210, lower.y = 226;
  Queue(t, kCardFlight, upper.x, upper.y, 1, 1, upper.card);
  Queue(t, kCardFlight, lower.x, lower.y, 1, 1, lower.card);
}

// Compares the two face-up cards: the winning side, or -1 for equal ranks.
int32_t Compare(WarTable& t) {
  BattleRecord& r = t.record;
  // Ties and war comparisons count too, so the total runs towards kBattleCap faster than the
  // number of battles won.
  ++r.battles;
  if (r.top.rank > r.bottom.rank) {
    ++r.topWins;
    r.lastResult = 0;
    return kTopSide;
  }
  if (r.bottom.rank > r.top.rank) {
    ++r.bottomWins;
    r.lastResult = 1;
    return kBottomSide;
  }
  r.lastResult = -1;
  return -1;
}

// After kBattleCap comparisons the game goes to the player holding more
// cards (a tie when both hold 26).
void EndByCap(WarTable& t, const TableOptions& o) {
  t.roundOver = 1;
  t.endedByCap = 1;
  const size_t top = t.Side(kTopSide).pile.size(), bottom = t.Side(kBottomSide).pile.size();
  if (top == bottom) {
    t.tiedGame = 1;
    QueueRemark(t, kSayTiedGame);
    return;
  }
  const int32_t winner = top > bottom ? kTopSide : kBottomSide;
  t.topWon = winner == kTopSide ? 1 : 0;
  QueueWinEnd(t, o, winner);
}

void PlainBattle(WarTable& t, const TableOptions& o, Random& random) {
  const int32_t winner = Compare(t);
  if (winner < 0) {
    StartWar(t);
    return;
  }
  const int32_t loser = OtherSide(winner);
  int16_t& streak = winner == kTopSide ? t.topStreak : t.bottomStreak;
  ++streak;
  (winner == kTopSide ? t.bottomStreak : t.topStreak) = 0;
  const int32_t person = Person(t, winner);
  // Wins 3, 6, 9 in a row bring an advance; from the fourth on, each win also drives a loser's
  // tank back. A war resets both streaks.
  if (streak % 3 == 0) {
    Queue(t, kAdvance, winner);
    QueueRemark(t, kSayThirdInARow + person);
  } else {
    QueueRemark(t, kSayBattleWon + person);
  }
  if (streak > 3) Queue(t, kRetreat, loser);
  // The loser's played card has already left the pile, so an empty pile here means nothing is left
  // to play.
  t.roundOver = t.Side(loser).pile.empty() ? 1 : 0;
  const bool highCards = t.record.top.rank >= 10 && t.record.bottom.rank >= 10;
  QueueCollect(t, winner);
  if (t.roundOver) {
    t.topWon = winner == kTopSide ? 1 : 0;
    QueueWinEnd(t, o, winner);
    return;
  }
  QueueMisses(t, o, loser, 30, 50, 80, 30, random);
  if (highCards) QueueRemark(t, -1, person);
  // Checked after the collect, when the two cards are back in a pile and the sizes add up to the
  // whole deck. A war does not check the cap; the next plain battle won does.
  if (t.record.battles >= kBattleCap) EndByCap(t, o);
}

void EndOfWar(WarTable& t, const TableOptions& o, Random& random) {
  const int32_t winner = Compare(t);
  BattleRecord& r = t.record;
  if (winner < 0) {
    // Each further tie shifts the new cards by 15 pixels in Place, so earlier ones stay visible.
    ++r.warDepth;
    BeginWarRound(t, 1);
    if (!t.tiedGame) QueueRemark(t, kSayWarAgain);
    return;
  }
  const int32_t loser = OtherSide(winner);
  ++r.wars;
  r.warDepth = 0;
  r.inWar = 0;
  for (PlaySlot* s : {&r.top, &r.bottom}) s->inWar = 0, s->count = 0;
  ++(winner == kTopSide ? r.topWars : r.bottomWars);
  const int32_t person = Person(t, winner);
  QueueRemark(t, kSayWarWon + person);
  QueueMisses(t, o, loser, 100, 100, 80, 20, random);
  QueueHit(t, loser);
  QueuePause(t);
  t.warFaceDown = 0;
  // Must be set before EndOfGameSound is called below, which reads it to find the loser.
  t.topWon = winner == kTopSide ? 1 : 0;
  const WarPlayerState& lost = t.Side(loser);
  // The hit above has not been applied yet, so one tank left now means none once it lands.
  t.roundOver = lost.tanks.tanksLeft <= 1 ? 1 : 0;
  if (t.roundOver) {
    if (o.helicopter) QueueReport(t, o, loser, EndOfGameSound(t, o));
    QueueCollect(t, winner);
    QueueWinEnd(t, o, winner);
    return;
  }
  if (o.helicopter) QueueReport(t, o, loser, -1);
  QueueCollect(t, winner);
  // Out of cards though tanks remain: three more hits are queued, and any that find no intact tank
  // do nothing in ApplyEvent.
  if (lost.pile.empty()) {
    t.roundOver = 1;
    QueueLostGameShots(t, o, loser, random);
    QueueWinEnd(t, o, winner);
    return;
  }
  // After the hit two tanks of the row can still stand, so more than two left means one is in
  // reserve. From 6 tanks the first loss leaves 5 and brings one up; going from 3 to 2 does not.
  if (lost.tanks.tanksLeft - 1 > 2) Queue(t, kReinforcement, loser);
  QueueLeadRemark(t, loser, random);
}

// Where the card a player lays now goes, by the player's slot.
PlayedCard Place(WarTable& t, int32_t side, Card card) {
  PlaySlot& s = t.record.Slot(side);
  const bool top = side == kTopSide;
  const int16_t depth = t.record.warDepth;
  // Face-down cards set the rank as well, but the face-up card is laid last, so its rank is the
  // one Compare sees.
  s.rank = static_cast<int16_t>(RankOf(card));
  PlayedCard p;
  p.played = true;
  p.card = card;
  if (!s.inWar) {
    p.x = 110, p.y = top ? 140 : 226, p.faceUp = true;
    return p;
  }
  // The first three counts are face-down places and the fourth is the face-up card. At depth 1
  // that card lies at x 240, and the face-down rows move to y 5 and 352.
  ++s.count;
  if (s.count >= 4) {
    p.x = static_cast<int16_t>(225 + 15 * depth), p.y = top ? 140 : 226, p.faceUp = true;
    return p;
  }
  static constexpr int16_t kWarX[3] = {150, 210, 270};
  p.x = kWarX[std::max<int16_t>(s.count, 1) - 1];
  p.y = static_cast<int16_t>(top ? 20 - 15 * depth : 337 + 15 * depth);
  return p;
}

// Slot 0 marks a face-up card; QueueCollect relies on it to find where a face-down run ends.
uint8_t WarSlotOf(const PlayedCard& p, const PlaySlot& s) {
  return p.faceUp ? 0 : static_cast<uint8_t>(std::clamp<int16_t>(s.count, 1, kMaxWarCards));
}

}  // namespace

int16_t TanksPerSide(int32_t winning) { return winning == 0 ? 3 : winning == 1 ? 6 : 9; }

// Filled from the last index down, and dealing also runs down, so an unshuffled deck deals suit 0
// first, starting with its ace. The ace is stored as rank 14 so that it beats a king.
void BuildDeckOrder(WarTable& t) {
  size_t i = kDeckSize;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 1; rank <= 13; ++rank) t.deck[--i] = MakeCard(suit, rank == 1 ? 14 : rank);
  t.nextCard = kDeckSize - 1;
}

void ShuffleDeck(WarTable& t, Random& random) {
  // Only swaps entries, so the deck must already hold its 52 cards.
  ShuffleOrder(kDeckSize, random,
               [&t](int32_t i, int32_t j) { std::swap(t.deck[static_cast<size_t>(i)], t.deck[static_cast<size_t>(j)]); });
  t.nextCard = kDeckSize - 1;
}

void StartTable(WarTable& t, const TableOptions& o) {
  t.preGame = 1;
  t.computerHasPlayed = 0;
  t.dealCount = 0;
  t.warCards = kMaxWarCards;
  t.warFaceDown = 0;
  t.roundOver = 0;
  t.tiedGame = 0;
  t.endedByCap = 0;
  t.topStreak = t.bottomStreak = 0;
  t.craters = 0;
  t.personMayAct = 0;
  t.topPlayed = t.bottomPlayed = 0;
  t.topWon = 0;
  // NextTurn switches seats before anything else, so the other seat plays first.
  t.turnIndex = kBottomSeat;
  t.queue.Clear();
  t.battlePile.clear();
  t.reservedC = 1;
  t.reservedA = 0;
  t.record = BattleRecord();
  t.tanksPerSide = TanksPerSide(o.winning);
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    WarPlayerState& p = t.Seat(seat);
    // Set before the loop below, which uses it to find the tanks' home slots.
    p.index = static_cast<int16_t>(SideOfSeat(seat));
    p.spare = 0;
    p.cardInPlay = 0;
    p.myTurn = 0;
    p.warCount = 0;
    p.pile.clear();
    // Counts the reserves as well; only kRowTanks of them stand in the row at a time.
    p.tanks.tanksLeft = t.tanksPerSide;
    for (int32_t c = 0; c < kRowTanks; ++c) {
      p.tanks.destroyed[static_cast<size_t>(c)] = 0;
      p.tanks.y[static_cast<size_t>(c)] = TankHome(TankSlot(p.index, c)).y;
    }
  }
}

void DealCards(WarTable& t) {
  for (int32_t side : {kTopSide, kBottomSide}) {
    WarPlayerState& p = t.Side(side);
    for (int32_t i = 0; i < kHalfDeck && t.nextCard >= 0; ++i) {
      p.pile.push_back(t.deck[static_cast<size_t>(t.nextCard--)]);
      ++t.dealCount;
    }
  }
}

int32_t NextTurn(WarTable& t) {
  t.personMayAct = 0;
  t.Current().myTurn = 0;
  t.turnIndex = static_cast<int16_t>(1 - t.turnIndex);
  WarPlayerState& p = t.Current();
  p.myTurn = 1;
  // A person's first face-down card is laid without waiting for them, and ResolvePlay keeps asking
  // for the rest.
  if (!p.isComputer && t.warFaceDown && p.warCount == 0) return kStepLayWarCard;
  // Even a person is not waited for with an empty pile: PlayCard has to run to end the game.
  if (p.pile.empty()) return kStepPlayNow;
  p.cardInPlay = 0;
  if (!p.isComputer) {
    t.personMayAct = 1;
    return kStepWaitPerson;
  }
  return kStepPlayNow;
}

PlayedCard PlayCard(WarTable& t, const TableOptions& o, Random& random) {
  WarPlayerState& p = t.Current();
  const int32_t side = t.CurrentSide();
  t.personMayAct = 0;
  // The player who cannot lay a card loses. Nothing is put on the table, and an empty PlayedCard
  // is returned.
  if (p.pile.empty()) {
    DebugPrint("can't play card.\n");
    t.roundOver = 1;
    t.topWon = side == kBottomSide ? 1 : 0;
    QueueLostGameShots(t, o, side, random);
    QueueRemark(t, kSayGameWon + Person(t, OtherSide(side)));
    return PlayedCard();
  }
  if (!p.isComputer) t.preGame = 0;
  const Card card = p.pile.front();
  PlayedCard placed = Place(t, side, card);
  (side == kTopSide ? t.topPlayed : t.bottomPlayed) = 1;
  p.pile.erase(p.pile.begin());
  p.cardInPlay = card;
  TableCard on;
  on.card = card, on.x = placed.x, on.y = placed.y, on.faceUp = placed.faceUp;
  on.warSlot = WarSlotOf(placed, t.record.Slot(side));
  // Newest first; StartWar and QueueCollect depend on this order.
  t.battlePile.insert(t.battlePile.begin(), on);
  return placed;
}

int32_t ResolvePlay(WarTable& t, const TableOptions& o, Random& random) {
  WarPlayerState& p = t.Current();
  if (!t.computerHasPlayed && p.isComputer) {
    QueueRemark(t, -1, kGenericFirstPlay);
    t.computerHasPlayed = 1;
  }
  int32_t& played = t.CurrentSide() == kTopSide ? t.topPlayed : t.bottomPlayed;
  if (t.warFaceDown) {
    if (t.warCards > 0) {
      const int16_t before = p.warCount++;
      // With three cards to lay, the first two come here and the third falls through. A computer's
      // turn is handed over because NextTurn will switch it straight back to the same seat.
      if (before < t.warCards - 1) {
        if (!p.isComputer) return kStepLayWarCard;
        t.turnIndex = static_cast<int16_t>(1 - t.turnIndex);
        return kStepTurn;
      }
    }
    // The last face-down card must not count as a card to compare. The face-down phase ends when
    // both sides have laid theirs.
    played = 0;
    if (t.warCards > 0) {
      if (t.Seat(0).warCount >= t.warCards && t.Seat(1).warCount >= t.warCards) t.warFaceDown = 0;
    } else {
      // With no face-down cards the card just laid is already face up. Its flag, cleared above, is
      // set again so that the opponent's next card leads straight to the comparison.
      t.topPlayed = t.bottomPlayed = 1;
      t.warFaceDown = 0;
    }
    return kStepEvents;
  }
  if (!(t.topPlayed && t.bottomPlayed)) return kStepEvents;
  t.topPlayed = t.bottomPlayed = 0;
  if (!t.record.inWar) {
    t.warFaceDown = 0;
    PlainBattle(t, o, random);
  } else {
    EndOfWar(t, o, random);
  }
  return kStepEvents;
}

int32_t PickIntact(const TankRow& row, Random& random) {
  int32_t intact[kRowTanks];
  int32_t n = 0;
  for (int32_t c = 0; c < kRowTanks; ++c)
    if (!row.destroyed[static_cast<size_t>(c)]) intact[n++] = c;
  // The middle tank is in both pairs, so it is picked half the time and each outer one a quarter.
  if (n == 3) {
    if (Draw(random, 100) < 50) return Draw(random, 2) == 1 ? intact[0] : intact[1];
    return Draw(random, 2) == 1 ? intact[1] : intact[2];
  }
  if (n == 2) return Draw(random, 2) == 1 ? intact[0] : intact[1];
  return n == 1 ? intact[0] : -1;
}

Point TankHome(int32_t slot) { return kTankHomes[std::clamp(slot, 0, 5)]; }
Point ShadowHome(int32_t slot) { return kShadowHomes[std::clamp(slot, 0, 5)]; }

// Two is straight ahead; lower values lean left and higher ones right. From column 0 to column 2
// gives 4, a 45 degree shot.
int32_t AimDirection(int32_t shooterSlot, int32_t targetSlot) {
  return std::clamp(2 + (targetSlot % kRowTanks - shooterSlot % kRowTanks), 0, 4);
}

// The shot starts at an offset from the tank: x from its home, since tanks move only up and down,
// and y from where it stands now. Slot 0 at y 9 firing straight ahead over 150 pixels lands at
// (385, 193).
Point ComputeImpact(int32_t shooterSlot, int16_t shooterY, int32_t aim, Random& random) {
  static constexpr double kAngle[5] = {-45, -10, 0, 10, 45};
  static constexpr int32_t kRange[5] = {170, 150, 125, 150, 170};
  aim = std::clamp(aim, 0, 4);
  const bool top = SideOfSlot(shooterSlot) == kTopSide;
  const Point home = TankHome(shooterSlot);
  const double ox = home.x + (top ? 36 : 46);
  const double oy = shooterY + (top ? 34 : 88);
  // The distance runs from 100 to 99 plus the range, so 100 to 224 straight ahead.
  const double r = 100 + Draw(random, kRange[aim]);
  const double radians = kAngle[aim] * 3.14159265358979323846 / 180.0;
  Point p;
  p.x = static_cast<int16_t>(std::trunc(ox + r * std::sin(radians)));
  const double dy = r * std::cos(radians);
  p.y = static_cast<int16_t>(std::trunc(top ? oy + dy : oy - dy));
  return p;
}

EventOutcome ApplyEvent(WarTable& t, const WarEvent& e, Random& random) {
  EventOutcome out;
  // Only tank events carry a side here. Pile events carry a coordinate instead and choose the pile
  // by their kind.
  const int32_t side = std::clamp(e.a, 0, 1);
  switch (e.kind) {
    case kHit:
    case kMiss: {
      TankRow& target = t.Side(side).tanks;
      const int32_t shooterSide = OtherSide(side);
      const int32_t tc = PickIntact(target, random);
      const int32_t sc = PickIntact(t.Side(shooterSide).tanks, random);
      // With no intact tank on either end nothing changes, which keeps surplus hits from taking
      // tanksLeft below zero.
      if (tc < 0 || sc < 0) return out;
      out.target = TankSlot(side, tc);
      out.shooter = TankSlot(shooterSide, sc);
      if (e.kind == kHit) {
        target.destroyed[static_cast<size_t>(tc)] = 1;
        --target.tanksLeft;
      } else {
        const int16_t y = t.Side(shooterSide).tanks.y[static_cast<size_t>(sc)];
        out.impact = ComputeImpact(out.shooter, y, AimDirection(out.shooter, out.target), random);
        if (t.craters < kMaxCraters) {
          ++t.craters;
          out.crater = true;
        }
      }
      return out;
    }
    case kReinforcement: {
      TankRow& row = t.Side(side).tanks;
      for (int32_t c = 0; c < kRowTanks; ++c) {
        if (!row.destroyed[static_cast<size_t>(c)]) continue;
        // tanksLeft stays as it is, because it already counts the reserves.
        row.destroyed[static_cast<size_t>(c)] = 0;
        out.target = TankSlot(side, c);
        return out;
      }
      return out;
    }
    case kAdvance:
    case kRetreat: {
      TankRow& row = t.Side(side).tanks;
      const int32_t c = PickIntact(row, random);
      if (c < 0) return out;
      int16_t& y = row.y[static_cast<size_t>(c)];
      const int32_t step = 10 + Draw(random, 10);
      const bool forward = e.kind == kAdvance;
      const bool top = side == kTopSide;
      const int32_t home = TankHome(TankSlot(side, c)).y;
      // Forward is down for the top row and up for the bottom one. A bottom tank at 205 with a
      // step of 15 stops at 200, and a retreat never passes the home position.
      int32_t ny = (top == forward) ? y + step : y - step;
      if (forward)
        ny = top ? std::min<int32_t>(ny, kTopMostAdvance) : std::max<int32_t>(ny, kBottomMostAdvance);
      else
        ny = top ? std::max(ny, home) : std::min(ny, home);
      out.shooter = TankSlot(side, c);
      out.newY = static_cast<int16_t>(ny);
      y = out.newY;
      return out;
    }
    case kToTopPile:
      t.Side(kTopSide).pile.push_back(e.card);
      return out;
    case kToBottomPile:
      t.Side(kBottomSide).pile.push_back(e.card);
      return out;
    default:
      return out;
  }
}

// n is the number of tanks left after the loss, and row n - 1 of the table for this game length is
// used. In a 6-tank game the top side with 2 left gets 4072; zero or a full count gives -1.
int32_t ReportSound(int16_t tanksPerSide, int32_t side, int32_t n) {
  // Top-player sound / bottom-player sound for 1..8 tanks left.
  static constexpr int16_t k3[2][2] = {{4062, 4033}, {4063, 4034}};
  static constexpr int16_t k6[5][2] = {
      {4067, 4076}, {4072, 4035}, {4062, 4033}, {4064, 4040}, {4063, 4034}};
  static constexpr int16_t k9[8][2] = {{4070, 4058}, {4072, 4035}, {4062, 4033}, {4067, 4076},
                                       {4066, 4075}, {4065, 4036}, {4064, 4040}, {4063, 4034}};
  const int32_t column = side == kTopSide ? 0 : 1;
  if (n < 1) return -1;
  if (tanksPerSide == 3 && n <= 2) return k3[n - 1][column];
  if (tanksPerSide == 6 && n <= 5) return k6[n - 1][column];
  if (tanksPerSide == 9 && n <= 8) return k9[n - 1][column];
  return -1;
}

namespace {
int32_t SoundOfCharacter(int32_t number) {
  switch (number) {
    case 0: return 4050;
    case 1: return 4051;
    case 2: return 4052;
    case 3: return 4053;
    case 4: return 4042;
    case 5: return 4044;
    case 8: return 4049;
    default: return -1;
  }
}
}  // namespace

int32_t EndOfGameSound(const WarTable& t, const TableOptions& o) {
  const bool topWon = t.topWon != 0;
  // Character numbers are stored by seat, not by side, so the loser's side is converted first.
  const int32_t loserSeat = SeatOfSide(topWon ? kBottomSide : kTopSide);
  const bool topPerson = IsPerson(t, kTopSide), bottomPerson = IsPerson(t, kBottomSide);
  const int32_t byLoser = SoundOfCharacter(o.characterNumber[static_cast<size_t>(loserSeat)]);
  if (topWon) {
    if (!topPerson) return 4025;
    return bottomPerson ? -1 : byLoser;
  }
  return topPerson ? 4060 : byLoser;
}

// topWon is also 0 in a tied or undecided game, so the answer means something only once there is a
// winner.
int32_t LoserSide(const WarTable& t) { return t.topWon ? kBottomSide : kTopSide; }

// True when piles, table and waiting pile events together hold each card exactly once. cardInPlay
// is left out because that card is already counted elsewhere; before the deal the result is false.
bool CardsConserved(const WarTable& t) {
  bool seen[256] = {};
  int32_t n = 0;
  auto take = [&](Card c) {
    if (!IsCard(c) || seen[c]) return false;
    seen[c] = true;
    ++n;
    return true;
  };
  for (const WarPlayerState& p : t.players)
    for (Card c : p.pile)
      if (!take(c)) return false;
  for (const TableCard& c : t.battlePile)
    if (!take(c.card)) return false;
  // Only events not yet applied count, since applied ones have already put their card in a pile.
  // Flights and flips name cards without holding them.
  for (int32_t i = t.queue.ReadIndex(); i < t.queue.Count(); ++i) {
    const WarEvent& e = t.queue.At(i);
    if ((e.kind == kToTopPile || e.kind == kToBottomPile) && !take(e.card)) return false;
  }
  return n == kDeckSize;
}

}  // namespace war
