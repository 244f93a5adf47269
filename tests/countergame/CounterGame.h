// A small game used only by the tests of network play. The players sit in
// seats 0..n-1 (seat = player index) and take turns adding 1 to 9 to a
// shared counter; a seat whose player left is played by a computer
// character. The game starts with a shared ready step (everyone acts at
// once), then the creator sets it up (the first computer character to take
// a seat). Everything that changes the game goes through its one move
// dispatcher, with or without a network.
#pragma once
#include <cstdint>

class CounterZARN;

class CounterGame {
 public:
  static constexpr int32_t kMaxSeats = 8;
  enum SeatKind : uint8_t { kPerson = 0, kComputer = 1 };

  explicit CounterGame(int32_t seats);
  ~CounterGame();

  enum MoveKind : uint8_t { kAdd = 1, kSetUp = 2 };
  // The move dispatcher. kAdd: seat `seat` adds `value` (1-9) on its turn;
  // kSetUp: the creator's set-up, `value` the first computer character.
  // False (nothing changes) for a move that is not legal now.
  bool Move(int32_t kind, int32_t seat, int32_t value);
  // The shared ready step: `seat` is ready; true when that ended it.
  bool Ready(int32_t seat);

  int32_t seats;
  int32_t counter = 0;
  int32_t moves = 0;
  int32_t turn = 0;
  bool sharedTurn = true;
  bool started = false;  // ready for network messages
  bool setUp = false;
  int32_t firstComputer = -1;  // from the set-up
  uint8_t kind[kMaxSeats] = {};
  uint8_t character[kMaxSeats] = {};
  bool ready[kMaxSeats] = {};
  int32_t total[kMaxSeats] = {};
  int32_t picture[kMaxSeats] = {};
  // The network adapter while a network game runs (not owned).
  CounterZARN* adapter = nullptr;
};
