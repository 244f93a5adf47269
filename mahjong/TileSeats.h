// The seats of the two-player tile games (Davivud Aveze, Zivode Razir)
// after the Players dialog: both seats take their records, and when the
// second seat changed between empty and occupied the game's players field
// (16 bits at offset 0 of its block) becomes 2 when the seat was empty
// before, else 1; the profile is then written whole through the safe write.
//
// Main thread only.
#pragma once
#include <cstdint>

class BoardCharacter;
class BoardRoom;

void ApplyTileGameSeats(BoardRoom& room, int32_t game, BoardCharacter* first,
                        BoardCharacter* second);
