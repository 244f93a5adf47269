// The plain state of a War table: the two players with their face-down
// piles and rows of tanks, the cards on the table, the tallies of battles
// and wars, the turn and war fields, and the queue of table events that a
// resolution leaves for the room to play. The rules (WarRules.h), the saved
// block (WarRecord.h) and the headless games (WarSimulation.h) work on it;
// the table's pictures follow it (WarGame.h).
//
// Two numberings meet here. A seat is an index into `players`: seat 0 sits
// at the bottom of the table and seat 1 at the top (the turn index counts
// seats). A side is where a player sits: side 0 is the top player and side
// 1 the bottom player (events and tanks count sides).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/family/war/WarEvents.h"

namespace war {

// A card as saved games store it: suit << 4 | rank, ranks 2-14 (ace 14);
// 0 is no card.
using Card = uint8_t;

constexpr int32_t kDeckSize = 52;
constexpr int32_t kHalfDeck = 26;
constexpr int32_t kSeats = 2;
constexpr int32_t kBottomSeat = 0;
constexpr int32_t kTopSeat = 1;
constexpr int32_t kTopSide = 0;
constexpr int32_t kBottomSide = 1;
constexpr int32_t kRowTanks = 3;
constexpr int32_t kMaxCraters = 100;
constexpr int32_t kMaxWarCards = 3;
// The longest game: after this many comparisons of face-up cards the game
// is decided by the cards each player holds (War can otherwise circle for
// ever). Real games end by tanks long before it.
constexpr int16_t kBattleCap = 1000;

// Where the cards go (game-area pixels).
constexpr int16_t kPileX = 30;
constexpr int16_t kTopPileY = 137;
constexpr int16_t kBottomPileY = 222;

constexpr int32_t SideOfSeat(int32_t seat) { return seat == kBottomSeat ? kBottomSide : kTopSide; }
constexpr int32_t SeatOfSide(int32_t side) { return side == kTopSide ? kTopSeat : kBottomSeat; }
constexpr int32_t OtherSide(int32_t side) { return 1 - side; }
constexpr int16_t PileY(int32_t side) { return side == kTopSide ? kTopPileY : kBottomPileY; }

constexpr Card MakeCard(int32_t suit, int32_t rank) {
  return static_cast<Card>((suit << 4) | rank);
}
constexpr int32_t RankOf(Card c) { return c & 0x0F; }
constexpr int32_t SuitOf(Card c) { return c >> 4; }
constexpr bool IsCard(Card c) { return SuitOf(c) <= 3 && RankOf(c) >= 2 && RankOf(c) <= 14; }

// What one player lays in the comparison being played.
struct PlaySlot {
  int16_t x = 0, y = 0;  // the spot of the card being played
  int16_t rank = 0;      // of the last card this player played
  int32_t inWar = 0;     // this player is laying war cards
  int16_t count = 0;     // war cards laid in this war, the final face-up one counted
  int16_t repeat = 0;    // a war ended in equal ranks again (kept, never read)
};

// The tallies of a game; the saved game keeps them whole.
struct BattleRecord {
  int16_t battles = 0;  // comparisons of face-up cards
  int16_t topWins = 0;
  int16_t bottomWins = 0;
  int16_t wars = 0;  // wars decided
  int16_t topWars = 0;
  int16_t bottomWars = 0;
  int16_t lastResult = -1;  // 0 top won, 1 bottom won, -1 equal ranks
  int32_t inWar = 0;        // the next face-up cards decide a war
  int16_t warDepth = 0;     // wars in a row that ended in equal ranks again
  PlaySlot top, bottom;

  PlaySlot& Slot(int32_t side) { return side == kTopSide ? top : bottom; }
};

// A card on the table, at its spot; `warSlot` is 0 for a face-up card and
// 1-3 for the place of a war's face-down card.
struct TableCard {
  Card card = 0;
  int16_t x = 0, y = 0;
  uint8_t warSlot = 0;
  bool faceUp = false;
};

// One player's three tanks on the table.
struct TankRow {
  int16_t tanksLeft = 3;  // tanks the player may still lose
  std::array<int32_t, kRowTanks> destroyed{};
  std::array<int16_t, kRowTanks> y{};  // every tank keeps its column's x
};

struct WarPlayerState {
  int16_t index = 0;  // the side: 0 top, 1 bottom
  int16_t isComputer = 0;
  int16_t spare = -1;  // carried in saved games only
  int32_t myTurn = 0;
  std::vector<Card> pile;  // face down, the top card first; cards won go to the end
  Card cardInPlay = 0;
  int16_t warCount = 0;  // face-down cards laid in the current war
  TankRow tanks;
};

// What the table's owner decides from the player's settings.
struct TableOptions {
  int32_t winning = 0;  // 0 a 3-war game, 1 a 6-war game, 2 a 9-war game
  bool helicopter = true;
  bool animations = true;
  int32_t chatterLevel = 8;  // 0-16
  bool lowMemory = false;
  // The persons' sides, for the remarks and the end-of-game report.
  std::array<int32_t, kSeats> characterNumber{{0, 0}};  // by seat
};

struct WarTable {
  // The fields every game of the family keeps.
  int32_t preGame = 1;
  int16_t reservedA = 0, reservedB = 0;
  int16_t turnIndex = 0;  // the seat whose turn it is
  int16_t dealCount = 0;
  int16_t reservedC = 1;
  int32_t reservedFlag = 1;
  int32_t roundOver = 0;
  int32_t personMayAct = 0;

  std::array<Card, kDeckSize> deck{};  // in deck order; dealt from its end
  int32_t nextCard = kDeckSize - 1;
  std::array<WarPlayerState, kSeats> players;
  std::vector<TableCard> battlePile;  // the newest card first
  BattleRecord record;

  int32_t tiedGame = 0;
  int32_t endedByCap = 0;  // decided by the cards held after kBattleCap battles
  int16_t tanksPerSide = 3;
  int32_t computerHasPlayed = 0;
  int32_t topPlayed = 0, bottomPlayed = 0;
  int32_t warFaceDown = 0;
  int32_t topWon = 0;
  int16_t warCards = kMaxWarCards;
  int16_t topStreak = 0, bottomStreak = 0;
  int16_t craters = 0;
  WarEventQueue queue;

  WarPlayerState& Seat(int32_t seat) { return players[static_cast<size_t>(seat)]; }
  const WarPlayerState& Seat(int32_t seat) const { return players[static_cast<size_t>(seat)]; }
  WarPlayerState& Side(int32_t side) { return Seat(SeatOfSide(side)); }
  const WarPlayerState& Side(int32_t side) const { return Seat(SeatOfSide(side)); }
  WarPlayerState& Current() { return Seat(turnIndex); }
  const WarPlayerState& Current() const { return Seat(turnIndex); }
  int32_t CurrentSide() const { return SideOfSeat(turnIndex); }
};

}  // namespace war
