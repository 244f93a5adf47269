// The rules of War as plain functions over a WarTable: the deal, each
// player's card and where it goes, the comparison, wars, the three ways a
// game ends (a player cannot play, a player loses the last tank, a war
// cannot be fought) and the battle cap, and the table events each of them
// queues. The events' lasting effects (cards reaching a pile, tanks
// destroyed, replaced or moved, craters) are applied by ApplyEvent when
// the room plays them, so the headless games and the room share one path.
// Every random draw comes from the Random handed in.
#pragma once
#include <cstdint>

#include "games/family/war/WarState.h"

class Random;

namespace war {

// The room script's states the rules lead to.
enum Step : int32_t {
  kStepNewGame = 1,
  kStepTurn = 2,
  kStepDeal = 3,
  kStepWaitPerson = 4,
  kStepPlayNow = 5,
  kStepResolve = 6,
  kStepEvents = 7,
  kStepStatistics = 10,
  kStepLayWarCard = 200,
};

// Remark situations of the table (the computer character speaks them).
enum Situation : int32_t {
  kSayGameWon = 10,  // + 1 when the winner is a person
  kSayTiedGame = 38,
  kSayWarStarts = 178,
  kSayWarAgain = 179,
  kSayWarWon = 180,       // + 1 when the winner is a person
  kSayThirdInARow = 182,  // + 1 when the winner is a person
  kSayBattleWon = 207,    // + 1 when the winner is a person; never spoken
};
constexpr int32_t kGenericFirstPlay = 36;

// Sounds the rules name.
constexpr int32_t kWarSound = 4018;
constexpr int32_t kFallbackReport = 4033;
constexpr int32_t kPauseTicks = 20;

struct Point {
  int16_t x = 0, y = 0;
};

// 3, 6 or 9 tanks for the Winning option 0, 1 or anything else.
int16_t TanksPerSide(int32_t winning);
// The deck as it is built: for each suit 0-3 the ranks ace (14) to king
// added at the front, so the king of suit 3 comes first.
void BuildDeckOrder(WarTable& t);
// Shuffles the deck order with the shared card shuffle; next card 51.
void ShuffleDeck(WarTable& t, Random& random);

// A new game (the deck is shuffled separately): every count, pile, slot,
// tank and the queue back to the start; the bottom seat holds the turn, so
// the top player lays the first card of every comparison.
void StartTable(WarTable& t, const TableOptions& options);
// 26 cards to the top player, then 26 to the bottom player.
void DealCards(WarTable& t);
// The turn passes to the other seat; the state that follows.
int32_t NextTurn(WarTable& t);

struct PlayedCard {
  bool played = false;  // false: the pile was empty and the game is over
  Card card = 0;
  int16_t x = 0, y = 0;
  bool faceUp = false;
};
// The current player lays the top card of the pile (or, with none, loses
// the game). After a card the room flies it and then resolves the play;
// after a lost game it plays the queue.
PlayedCard PlayCard(WarTable& t, const TableOptions& options, Random& random);
// After the card has landed: the next card of a war, or the comparison and
// its events. The state that follows.
int32_t ResolvePlay(WarTable& t, const TableOptions& options, Random& random);

// What playing one event changed.
struct EventOutcome {
  int32_t shooter = -1;  // table slot 0-5 of a firing or moving tank, -1 none
  int32_t target = -1;   // table slot of the tank shot at or replaced
  int16_t newY = 0;      // of a tank that advances or retreats
  Point impact;          // where a missed shot lands
  bool crater = false;   // the miss leaves a crater
};
// Applies an event's lasting effect to the table.
EventOutcome ApplyEvent(WarTable& t, const WarEvent& event, Random& random);

// The column 0-2 of an intact tank of the row (the middle one of a full row
// twice as often as each outer one), or -1.
int32_t PickIntact(const TankRow& row, Random& random);
// Tank geometry by table slot (0-2 top row, 3-5 bottom row).
Point TankHome(int32_t slot);
Point ShadowHome(int32_t slot);
constexpr int32_t TankSlot(int32_t side, int32_t column) { return side * kRowTanks + column; }
// The turret direction 0-4 (2 straight ahead) of a shooter at a target.
int32_t AimDirection(int32_t shooterSlot, int32_t targetSlot);
// Where a missed shot lands, from the shooter's spot and aim.
Point ComputeImpact(int32_t shooterSlot, int16_t shooterY, int32_t aim, Random& random);

// The report sound after side `side` lost a tank and has `tanksLeft` left,
// or -1.
int32_t ReportSound(int16_t tanksPerSide, int32_t side, int32_t tanksLeft);
// The helicopter's report when the game is over by tanks, or -1.
int32_t EndOfGameSound(const WarTable& t, const TableOptions& options);
// The game is over and `side` has lost it (fewer cards, tanks or a pile).
int32_t LoserSide(const WarTable& t);

// 52 different cards between the piles and the table (and `inFlight`, the
// cards the queue is still carrying to a pile).
bool CardsConserved(const WarTable& t);

}  // namespace war
