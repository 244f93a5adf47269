// The Go Fish standings after each hand (and from the Standings command):
// each seat's books this hand and its hands won as marks, titled "Current
// Standings", or at the game's end with the winner or "It's a Tie!".
//
// Main thread only.
#pragma once
#include <array>
#include <string>

#include "games/family/TallyStandings.h"
#include "games/family/gofish/FishState.h"

class FishGame;

// The title for these names by seat: the winners are the playing seats
// with three hands won.
std::string FishStandingsTitle(const fish::FishTable& t, const std::array<std::string, 4>& names,
                               const std::array<bool, 4>& namedYou);

// Opens the dialog over the room; its OK forgets it in the game.
TallyStandingsDialog* OpenFishStandings(FishGame& game);
