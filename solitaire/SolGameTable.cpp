#include "solitaire/SolGameTable.h"

#include <array>

#include "solitaire/Solitaire_Game.h"
#include "solitaire/games/AcesUp.h"
#include "solitaire/games/BakersDozen.h"
#include "solitaire/games/BelCastle.h"
#include "solitaire/games/Bristol.h"
#include "solitaire/games/Calculation.h"
#include "solitaire/games/Canfield.h"
#include "solitaire/games/CribSquare.h"
#include "solitaire/games/Eagle.h"
#include "solitaire/games/Eight.h"
#include "solitaire/games/Eliminator.h"
#include "solitaire/games/Flower.h"
#include "solitaire/games/Fortress.h"
#include "solitaire/games/FreeCell.h"
#include "solitaire/games/Gaps.h"
#include "solitaire/games/Golf.h"
#include "solitaire/games/Klondike.h"
#include "solitaire/games/Shamrock.h"

namespace {

template <typename T>
std::unique_ptr<Solitaire_Game> Make() {
  return std::make_unique<T>();
}

// Games 100-149 in number order.
const std::array<SolGameInfo, 50> kGames = {{
    {100, "AcesUp", "Aces Up", 40116, &Make<AcesUp>},
    {101, "BakersDozen", "Baker's Dozen", 40117, &Make<BakersDozen>},
    {102, "BelCastle", "Beleaguered Castle", 40118, &Make<BelCastle>},
    {103, "Bowling", "Bowling", 40119, nullptr},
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
    {117, "LaBelleLucie", "La Belle Lucie", 40132, nullptr},
    {118, "Nestor", "Nestor", 40133, nullptr},
    {119, "Penguin", "Penguin", 40134, nullptr},
    {120, "PokrSquare", "Poker Square", 40135, nullptr},
    {121, "Pyramid", "Pyramid", 40136, nullptr},
    {122, "Scorpion", "Scorpion", 40137, nullptr},
    {123, "SeaHaven", "Seahaven Towers", 40155, nullptr},
    {124, "Shamrock", "Shamrocks", 40138, &Make<Shamrock>},
    {125, "Slide", "Slide", 40139, nullptr},
    {126, "Spider", "Spiderette", 40140, nullptr},
    {127, "Strategy", "Strategy", 40141, nullptr},
    {128, "Triplets", "Triplets", 40142, nullptr},
    {129, "Yukon", "Yukon", 40143, nullptr},
    {130, "Zip", "Fast 21", 40172, nullptr},
    {131, "Fun", "Best 21", 40175, nullptr},
    {132, "Baroness", "Baroness", 40178, nullptr},
    {133, "Betsy", "Betsy Ross", 40180, nullptr},
    {134, "FourSeasons", "Four Seasons", 40181, nullptr},
    {135, "EuchreSol", "Euchre", 40183, nullptr},
    {136, "Sultan", "Sultan", 40184, nullptr},
    {137, "MtOlympus", "Mount Olympus", 40186, nullptr},
    {138, "TwoPkSpider", "Spider", 40198, nullptr},
    {139, "Colorado", "Colorado", 40199, nullptr},
    {140, "RedBlack", "Red and Black", 40202, nullptr},
    {141, "Terrace", "Terrace", 40205, nullptr},
    {142, "FortyThieves", "Forty Thieves", 40207, nullptr},
    {143, "AcesKings", "Aces and Kings", 40208, nullptr},
    {144, "Batsford", "Batsford", 40209, nullptr},
    {145, "Clock", "Clock", 40218, nullptr},
    {146, "Tritowers", "3 Towers", 40219, nullptr},
    {147, "ElevenUp", "Sum 11", 40220, nullptr},
    {148, "TakeTwo", "Pick 2", 40221, nullptr},
    {149, "Alhambra", "Alhambra", 40230, nullptr},
}};

}  // namespace

const SolGameInfo* FindSolGame(int32_t number) {
  if (number < kGames.front().number || number > kGames.back().number) return nullptr;
  return &kGames[static_cast<size_t>(number - kGames.front().number)];
}

int32_t SolGameForCommand(int32_t command) {
  for (const SolGameInfo& game : kGames) {
    if (game.command == command) return game.number;
  }
  return -1;
}
