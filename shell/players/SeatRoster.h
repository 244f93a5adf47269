// What a table's room keeps about its seats and answers for them: the
// seated persons and computer characters, the saved game's seat records,
// and the seat clicks and restores it reacts to. The board room derives
// from it; seats join and leave its lists as their occupants change.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

class BoardCharacter;

class SeatRoster {
 public:
  virtual ~SeatRoster() = default;

  // Record `seat` (0-9) of the room's saved game into 20 bytes; false when
  // the room has none.
  virtual bool GetPlayerRecord(uint8_t* record, int32_t seat);
  virtual void SeatRightClick(BoardCharacter* seat);
  virtual void SeatRestored(BoardCharacter* seat, int32_t value);

  // The seated computer character with that number, or null.
  BoardCharacter* FindComputer(int32_t character) const;
  void Leave(BoardCharacter* seat);

  std::vector<BoardCharacter*> persons;
  std::vector<BoardCharacter*> computers;
};

// The roster of the current room (null: seats join no list).
SeatRoster* CurrentSeatRoster();
void SetCurrentSeatRoster(SeatRoster* roster);
