/*
 * Keeps the lists of seated persons and computers, and the pointer to the current roster. The
 * virtual methods do nothing by default, so a room overrides just those it needs.
 */
#include "shell/players/SeatRoster.h"

#include <algorithm>

#include "shell/players/BoardCharacter.h"

namespace {
SeatRoster* gCurrentRoster = nullptr;
}

bool SeatRoster::GetPlayerRecord(uint8_t*, int32_t) { return false; }

void SeatRoster::SeatRightClick(BoardCharacter*) {}

void SeatRoster::SeatRestored(BoardCharacter*, int32_t) {}

BoardCharacter* SeatRoster::FindComputer(int32_t character) const {
  for (BoardCharacter* seat : computers)
    if (seat->GetCharacterNumber() == character) return seat;
  return nullptr;
}

// Clears both lists, so callers need not know which held the seat; the seat itself is not deleted.
void SeatRoster::Leave(BoardCharacter* seat) {
  std::erase(persons, seat);
  std::erase(computers, seat);
}

SeatRoster* CurrentSeatRoster() { return gCurrentRoster; }

void SetCurrentSeatRoster(SeatRoster* roster) { gCurrentRoster = roster; }
