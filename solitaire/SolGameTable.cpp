/*
 * Resolves a solitaire menu command or a game number to one row of a constant table, whose make
 * pointer then builds the game. A menu pick takes two steps: SolGameForCommand turns the command
 * into a number, and FindSolGame turns the number into its row. The number lookup computes an
 * index, so it depends on the rows standing in unbroken number order; the command lookup searches
 * and does not care about order. All state is constant, so neither function has to be called
 * before the other.
 */
#include "solitaire/SolGameTable.h"

#include <array>

#include "solitaire/Solitaire_Game.h"
#include "solitaire/games/AcesKings.h"
#include "solitaire/games/AcesUp.h"
#include "solitaire/games/Alhambra.h"
#include "solitaire/games/BakersDozen.h"
#include "solitaire/games/BelCastle.h"
#include "solitaire/games/Colorado.h"
#include "solitaire/games/Bowling.h"
#include "solitaire/games/Betsy.h"
#include "solitaire/games/Baroness.h"
#include "solitaire/games/Batsford.h"
#include "solitaire/games/Bristol.h"
#include "solitaire/games/Calculation.h"
#include "solitaire/games/Canfield.h"
#include "solitaire/games/Clock.h"
#include "solitaire/games/CribSquare.h"
#include "solitaire/games/Eagle.h"
#include "solitaire/games/Eight.h"
#include "solitaire/games/EuchreSol.h"
#include "solitaire/games/ElevenUp.h"
#include "solitaire/games/Eliminator.h"
#include "solitaire/games/Flower.h"
#include "solitaire/games/Fortress.h"
#include "solitaire/games/FortyThieves.h"
#include "solitaire/games/FourSeasons.h"
#include "solitaire/games/FreeCell.h"
#include "solitaire/games/Fun.h"
#include "solitaire/games/Gaps.h"
#include "solitaire/games/Golf.h"
#include "solitaire/games/Klondike.h"
#include "solitaire/games/LaBelleLucie.h"
#include "solitaire/games/Nestor.h"
#include "solitaire/games/Penguin.h"
#include "solitaire/games/PokrSquare.h"
#include "solitaire/games/Pyramid.h"
#include "solitaire/games/RedBlack.h"
#include "solitaire/games/Scorpion.h"
#include "solitaire/games/SeaHaven.h"
#include "solitaire/games/Shamrock.h"
#include "solitaire/games/TwoPkSpider.h"
#include "solitaire/games/Slide.h"
#include "solitaire/games/MtOlympus.h"
#include "solitaire/games/Sultan.h"
#include "solitaire/games/Spider.h"
#include "solitaire/games/Strategy.h"
#include "solitaire/games/TakeTwo.h"
#include "solitaire/games/Terrace.h"
#include "solitaire/games/Triplets.h"
#include "solitaire/games/Tritowers.h"
#include "solitaire/games/Yukon.h"
#include "solitaire/games/Zip.h"

namespace {

// Each instantiation has the same signature whatever T is, so &Make<AcesUp> and &Make<Zip> both
// fit the plain function pointer in SolGameInfo. T must be a complete type here, which is why
// every game's header is included above.
template <typename T>
std::unique_ptr<Solitaire_Game> Make() {
  // The unique_ptr<T> converts to unique_ptr<Solitaire_Game>, which compiles only while T derives
  // from Solitaire_Game. Every call builds a new object, and the caller owns it.
  return std::make_unique<T>();
}

// Games 100-149 in number order.
const std::array<SolGameInfo, 50> kGames = {{
    {100, "AcesUp", "Aces Up", 40116, &Make<AcesUp>},
    {101, "BakersDozen", "Baker's Dozen", 40117, &Make<BakersDozen>},
    {102, "BelCastle", "Beleaguered Castle", 40118, &Make<BelCastle>},
    {103, "Bowling", "Bowling", 40119, &Make<Bowling>},
    {104, "Bristol", "Bristol", 40120, &Make<Bristol>},
    {105, "Calculation", "Calculation", 40121, &Make<Calculation>},
    {106, "Canfield", "Canfield", 40122, &Make<Canfield>},
    {107, "CribSquare", "Cribbage Square", 40123, &Make<CribSquare>},
    {108, "Eagle", "Eagle Wing", 40124, &Make<Eagle>},
    {109, "Eight", "Eight Off", 40125, &Make<Eight>},
    {110, "Eliminator", "Eliminator", 40126, &Make<Eliminator>},
    {111, "Flower", "Flower Garden", 40127, &Make<Flower>},
    {112, "Fortress", "Fortress", 40128, &Make<Fortress>},
    {113, "FreeCell", "Four Free", 40145, &Make<FreeCell>},
    {114, "Gaps", "Gaps", 40129, &Make<Gaps>},
    {115, "Golf", "Golf", 40130, &Make<Golf>},
    {116, "Klondike", "Klondike", 40131, &Make<Klondike>},
    {117, "LaBelleLucie", "La Belle Lucie", 40132, &Make<LaBelleLucie>},
    {118, "Nestor", "Nestor", 40133, &Make<Nestor>},
    {119, "Penguin", "Penguin", 40134, &Make<Penguin>},
    {120, "PokrSquare", "Poker Square", 40135, &Make<PokrSquare>},
    {121, "Pyramid", "Pyramid", 40136, &Make<Pyramid>},
    {122, "Scorpion", "Scorpion", 40137, &Make<Scorpion>},
    {123, "SeaHaven", "Seahaven Towers", 40155, &Make<SeaHaven>},
    {124, "Shamrock", "Shamrocks", 40138, &Make<Shamrock>},
    {125, "Slide", "Slide", 40139, &Make<Slide>},
    {126, "Spider", "Spiderette", 40140, &Make<Spider>},
    {127, "Strategy", "Strategy", 40141, &Make<Strategy>},
    {128, "Triplets", "Triplets", 40142, &Make<Triplets>},
    {129, "Yukon", "Yukon", 40143, &Make<Yukon>},
    {130, "Zip", "Fast 21", 40172, &Make<Zip>},
    {131, "Fun", "Best 21", 40175, &Make<Fun>},
    {132, "Baroness", "Baroness", 40178, &Make<Baroness>},
    {133, "Betsy", "Betsy Ross", 40180, &Make<Betsy>},
    {134, "FourSeasons", "Four Seasons", 40181, &Make<FourSeasons>},
    {135, "EuchreSol", "Euchre", 40183, &Make<EuchreSol>},
    {136, "Sultan", "Sultan", 40184, &Make<Sultan>},
    {137, "MtOlympus", "Mount Olympus", 40186, &Make<MtOlympus>},
    {138, "TwoPkSpider", "Spider", 40198, &Make<TwoPkSpider>},
    {139, "Colorado", "Colorado", 40199, &Make<Colorado>},
    {140, "RedBlack", "Red and Black", 40202, &Make<RedBlack>},
    {141, "Terrace", "Terrace", 40205, &Make<Terrace>},
    {142, "FortyThieves", "Forty Thieves", 40207, &Make<FortyThieves>},
    {143, "AcesKings", "Aces and Kings", 40208, &Make<AcesKings>},
    {144, "Batsford", "Batsford", 40209, &Make<Batsford>},
    {145, "Clock", "Clock", 40218, &Make<Clock>},
    {146, "Tritowers", "3 Towers", 40219, &Make<Tritowers>},
    {147, "ElevenUp", "Sum 11", 40220, &Make<ElevenUp>},
    {148, "TakeTwo", "Pick 2", 40221, &Make<TakeTwo>},
    {149, "Alhambra", "Alhambra", 40230, &Make<Alhambra>},
}};

}  // namespace

// Works by position: number 113 less the first number 100 gives index 13, the FreeCell row. A row
// inserted out of order, or a gap in the numbers, would make later numbers return the wrong game.
const SolGameInfo* FindSolGame(int32_t number) {
  // Tested before the subtraction below, because 99 would give -1 and become a huge index once
  // cast to size_t. The bounds come from the first and last rows, so they follow the table.
  if (number < kGames.front().number || number > kGames.back().number) return nullptr;
  // Points into the table itself, so the entry stays valid while the program runs and must not be
  // deleted.
  return &kGames[static_cast<size_t>(number - kGames.front().number)];
}

// Searches, since commands do not follow the game numbers: 113 has command 40145 while 114 has
// 40129.
int32_t SolGameForCommand(int32_t command) {
  for (const SolGameInfo& game : kGames) {
    // The first match wins, so two rows sharing a command would leave the later game unreachable
    // from it. For example, 40172 gives 130.
    if (game.command == command) return game.number;
  }
  // Lies outside the table's numbers, so passing it straight to FindSolGame gives null.
  return -1;
}
