/*
 * Maps seats to screen positions through one table and decides from positions who acts and which
 * hands are face up. Each table row lists the seats clockwise from the bottom of the screen. The
 * network codes use the local rotation's row, so reordering that row would change them too.
 */
#include "bridge/game/BridgeSeating.h"

namespace bridge {
namespace {

// Positions 0-3 by rotation.
const BridgeSeat kRotations[4][4] = {
    {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South, BridgeSeat::West},
    {BridgeSeat::West, BridgeSeat::North, BridgeSeat::East, BridgeSeat::South},
    {BridgeSeat::South, BridgeSeat::West, BridgeSeat::North, BridgeSeat::East},
    {BridgeSeat::East, BridgeSeat::South, BridgeSeat::West, BridgeSeat::North},
};

}  // namespace

BridgeSeat SeatForPosition(int32_t rotation, int32_t position) {
  // An unknown rotation falls back to the local one; the mask then wraps the position, so 5
  // becomes 1 and -1 becomes 3.
  if (rotation < 0 || rotation > 3) rotation = kLocalRotation;
  return kRotations[rotation][position & 3];
}

int32_t PositionOfSeat(int32_t rotation, BridgeSeat seat) {
  if (rotation < 0 || rotation > 3) return 2;
  for (int32_t position = 0; position < 4; ++position) {
    if (kRotations[rotation][position] == seat) return position;
  }
  return 2;
}

int16_t RotationForNetworkSeat(int32_t networkSeat) {
  // Picks the row that puts the player's own seat at the bottom: code 0, South, gives rotation 2,
  // whose first entry is South.
  static constexpr int16_t kRotationOf[4] = {2, 1, 0, 3};
  return kRotationOf[networkSeat & 3];
}

BridgeSeat SeatOfNetworkCode(int32_t networkSeat) {
  return kRotations[kLocalRotation][networkSeat & 3];
}

int32_t NetworkCodeOfSeat(BridgeSeat seat) { return PositionOfSeat(kLocalRotation, seat); }

bool PersonCalls(const BridgeSeatPeople& people, int32_t position, int32_t dummyOption) {
  return people.person[position & 3] || dummyOption == kDoubleDummy;
}

bool PersonPlaysCard(const BridgeSeatPeople& people, int32_t position, int32_t declarerPosition,
                     int32_t dummyOption) {
  if (dummyOption == kDoubleDummy) return true;
  // Dummy sits opposite the declarer: position 3 gives (3 + 2) & 3 = 1.
  const int32_t dummyPosition = (declarerPosition + 2) & 3;
  const bool declarerPerson = people.person[declarerPosition & 3];
  const bool dummyPerson = people.person[dummyPosition];
  // One player handles both hands of the declaring side. A person who is dummy takes them over
  // only under kNeverDummy; otherwise a computer declarer plays both.
  if (position == dummyPosition || position == (declarerPosition & 3)) {
    return declarerPerson || (dummyOption == kNeverDummy && dummyPerson);
  }
  return people.person[position & 3];
}

bool ShowsFace(const BridgeSeatPeople& people, int32_t position, int32_t dummyPosition,
               int32_t dummyOption) {
  if (people.person[position & 3] || dummyOption == kDoubleDummy) return true;
  // A negative position means that dummy is not down yet.
  if (dummyPosition < 0) return false;
  if (position == dummyPosition) return true;
  return dummyOption == kNeverDummy && ((position + 2) & 3) == dummyPosition &&
         people.person[dummyPosition & 3];
}

int32_t ComputerStrength(int32_t characterSkill, bool networkGame) {
  // Skills 0, 1 and 2 give strengths 1, 2 and 3.
  if (networkGame || characterSkill >= 2) return 3;
  return characterSkill == 1 ? 2 : 1;
}

}  // namespace bridge
