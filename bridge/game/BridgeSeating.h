// Who sits where at the Bridge table and who acts: the rotation between
// compass seats and screen positions (0 bottom, the local player; 1 left;
// 2 top; 3 right, clockwise as play goes), the network seat codes (0
// South, 1 West, 2 North, 3 East), which seats a person plays by the dummy
// option, whose hands show their faces, and the computer player's strength.
// Plain functions; the table asks them.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeTypes.h"

namespace bridge {

// The dummy option of the settings page.
enum DummyOption : int32_t { kNeverDummy = 0, kCanBeDummy = 1, kDoubleDummy = 2 };
// The game option.
enum GameOption : int32_t { kRubberBridge = 0, kFourDealBridge = 1 };

// The rotation says which seat sits at the bottom: 0 North, 1 West, 2
// South (the local table), 3 East.
constexpr int16_t kLocalRotation = 2;
// The seat at a screen position under the rotation.
BridgeSeat SeatForPosition(int32_t rotation, int32_t position);
// The position of a seat (2 for a rotation that is none of the four).
int32_t PositionOfSeat(int32_t rotation, BridgeSeat seat);
// The rotation of a local player with that network seat code.
int16_t RotationForNetworkSeat(int32_t networkSeat);
BridgeSeat SeatOfNetworkCode(int32_t networkSeat);
int32_t NetworkCodeOfSeat(BridgeSeat seat);

// The seats a person at this machine plays, offline.
struct BridgeSeatPeople {
  bool person[4] = {false, false, false, false};  // by position
};

// Who plays the seat to act now, offline: the person (true) or the
// computer. `declarer` is none during the auction.
bool PersonCalls(const BridgeSeatPeople& people, int32_t position, int32_t dummyOption);
bool PersonPlaysCard(const BridgeSeatPeople& people, int32_t position, int32_t declarerPosition,
                     int32_t dummyOption);
// Whose hand shows its face, offline: the person's own, every hand at
// double dummy, dummy once down, and the declarer's when the person is a
// dummy who plays it ("Never dummy").
bool ShowsFace(const BridgeSeatPeople& people, int32_t position, int32_t dummyPosition,
               int32_t dummyOption);

// The computer player's strength (1-3) for a character skill (0 beginner,
// 1 intermediate, 2 expert); always 3 in a network game.
int32_t ComputerStrength(int32_t characterSkill, bool networkGame);

}  // namespace bridge
