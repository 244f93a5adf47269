/*
 * Holds the ordered table of recipes and runs it into one ResourceSet. RunAllRecipes names each
 * recipe to the set, calls its function and stops at the first one that leaves an error behind.
 * The order matters where a recipe draws from pictures that an earlier one has already put in the
 * set.
 */
#include "tools/resgen/Recipes.h"

namespace resgen {

const std::vector<Recipe>& AllRecipes() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<Recipe> recipes = {
      {"engine", &AddEngineResources},
      {"fonts", &AddFontResources},
      {"controls", &AddControlResources},
      {"sound", &AddSoundResources},
      {"shell", &AddShellResources},
      {"cards", &AddCardResources},
      {"login", &AddLoginResources},
      {"tables", &AddTableResources},
      {"lobbies", &AddLobbyResources},
      {"scenery", &AddSceneryResources},
      {"characters", &AddCharacterResources},
      {"winanim", &AddWinAnimationResources},
      {"voices", &AddVoiceResources},
      {"solitaire", &AddSolitaireResources},
      {"solgames100", &AddSolGames100Resources},
      {"solgames110", &AddSolGames110Resources},
      {"solgames124", &AddSolGames124Resources},
      {"solgames_yukon_spider", &AddSolGamesYukonSpiderResources},
      {"dialogs", &AddDialogResources},
      {"hearts", &AddHeartsResources},
      {"customize", &AddCustomizeResources},
      {"saves", &AddSavedGameResources},
      {"standings", &AddStandingsResources},
      {"arcade", &AddArcadeResources},
      {"euchre_solitaire", &AddEuchreSolitaireResources},
      {"tricks", &AddTrickTableResources},
      {"spades", &AddSpadesResources},
      {"euchre", &AddEuchreResources},
      {"pinochle", &AddPinochleResources},
      {"bridge", &AddBridgeResources},
      {"family", &AddFamilyResources},
      {"gofish", &AddGoFishResources},
      {"poker", &AddPokerResources},
      {"crazyeights", &AddCrazyEightsResources},
      {"cribbage", &AddCribbageResources},
      {"oldmaid", &AddOldMaidResources},
      {"war", &AddWarResources},
      {"gin", &AddGinResources},
      {"mahjong", &AddMahjongResources},
      {"memory", &AddMemoryMatchResources},
      {"film", &AddFilmResources},
      {"network", &AddNetworkResources},
  };
  return recipes;
}

bool RunAllRecipes(ResourceSet& set) {
  for (const Recipe& recipe : AllRecipes()) {
    // The name goes in before the call, because Fail puts the current recipe's name in front of
    // its message.
    set.BeginRecipe(recipe.name);
    recipe.add(set);
    // Recipes return nothing; the set's error is the only sign that one failed.
    if (!set.Ok()) return false;
  }
  // Clears the name, so a later failure, such as one from BuildArchive, is not blamed on the last
  // recipe.
  set.BeginRecipe("");
  return true;
}

}  // namespace resgen
