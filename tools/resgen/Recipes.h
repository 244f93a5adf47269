// The recipes: one function per subsystem, each in its own file beside the
// others (engine.cpp, later shell.cpp, solitaire.cpp, ...), adding that
// subsystem's resources to a ResourceSet. To add a subsystem: write
// tools/resgen/<subsystem>.cpp with its AddXxxResources, declare it below and
// list it in the table in Recipes.cpp, which fixes the order they run in.
#pragma once
#include <vector>

#include "tools/resgen/ResourceSet.h"

namespace resgen {

struct Recipe {
  const char* name;
  void (*add)(ResourceSet& set);
};

const std::vector<Recipe>& AllRecipes();

// Runs every recipe into set; false when one of them failed (set.Error()).
bool RunAllRecipes(ResourceSet& set);

void AddEngineResources(ResourceSet& set);
void AddFontResources(ResourceSet& set);
void AddControlResources(ResourceSet& set);
void AddSoundResources(ResourceSet& set);
void AddShellResources(ResourceSet& set);
void AddCardResources(ResourceSet& set);
void AddLoginResources(ResourceSet& set);
void AddTableResources(ResourceSet& set);
void AddLobbyResources(ResourceSet& set);
void AddSceneryResources(ResourceSet& set);
void AddCharacterResources(ResourceSet& set);
void AddWinAnimationResources(ResourceSet& set);
void AddVoiceResources(ResourceSet& set);
void AddSolitaireResources(ResourceSet& set);
void AddSolGames100Resources(ResourceSet& set);
void AddSolGames110Resources(ResourceSet& set);
void AddSolGames124Resources(ResourceSet& set);
void AddSolGamesYukonSpiderResources(ResourceSet& set);
void AddDialogResources(ResourceSet& set);
void AddHeartsResources(ResourceSet& set);
void AddCustomizeResources(ResourceSet& set);
void AddSavedGameResources(ResourceSet& set);
void AddStandingsResources(ResourceSet& set);
void AddArcadeResources(ResourceSet& set);
void AddEuchreSolitaireResources(ResourceSet& set);
void AddTrickTableResources(ResourceSet& set);
void AddSpadesResources(ResourceSet& set);
void AddPokerResources(ResourceSet& set);
void AddCrazyEightsResources(ResourceSet& set);
void AddEuchreResources(ResourceSet& set);
void AddPinochleResources(ResourceSet& set);
void AddBridgeResources(ResourceSet& set);
void AddFamilyResources(ResourceSet& set);
void AddGoFishResources(ResourceSet& set);
void AddCribbageResources(ResourceSet& set);
void AddOldMaidResources(ResourceSet& set);
void AddWarResources(ResourceSet& set);
void AddGinResources(ResourceSet& set);
void AddMahjongResources(ResourceSet& set);
void AddMemoryMatchResources(ResourceSet& set);
void AddFilmResources(ResourceSet& set);
void AddNetworkResources(ResourceSet& set);

}  // namespace resgen
