// The counter game's room, for the whole-program tests of network play: a
// plain table with every seat's name and total, the counter in the middle,
// a balloon per seat and the chat window. The player whose turn it is adds
// 1-9 with the digit keys. It is entered only from the network waiting
// room, with the counter game's adapter attached.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivRoom.h"

class CounterGame;
class CounterZARN;
class kivText;

// The room number the tests give the counter game (a room of the table
// whose own game has no network play).
constexpr int32_t kCounterRoom = 13;

class RoomCounter : public kivRoom {
 public:
  static constexpr int32_t kBackground = 4053;
  static constexpr int32_t kMenuBar = 122;

  RoomCounter();
  ~RoomCounter() override;
  void Init() override;
  void DoFrame() override;
  int32_t HandleEvent(kivEvent& event) override;

  CounterGame* Game() const { return game.get(); }
  CounterZARN* Adapter() const;
  // Where seat `seat` sits (its name's top-left).
  static void SeatPlace(int32_t seat, int32_t seats, int32_t& x, int32_t& y);

 private:
  void ShowState();

  std::unique_ptr<CounterGame> game;
  kivText* counter = nullptr;               // owned (see OwnedFeature.h)
  kivText* seatTexts[8] = {};               // owned
};

kivRoom* MakeRoomCounter(int32_t number, int32_t argument);
