// What the help says about which games are in this version, read from the
// room factory the menus grey from, once every part of the program is
// installed (InstallGame): the pages cannot promise a game the menus grey,
// nor call a game that plays "coming".
//
// A help source names the lists with tokens, replaced before the Markdown
// is read:
//   {{card-games}}        the card games that play, each linked to its page
//   {{tile-games}}        the same for the Mahjong tile games
//   {{coming-games}}      a sentence on the games not built yet (or that
//                         every game plays)
//   {{coming-solitaire}}  a sentence on the solitaire games still greyed
//                         (nothing when every one plays)
// The lists are marked (spans of class "games-built" and "games-coming") so
// the tests can read them back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace helpgen {

struct CollectionGame {
  int32_t room;
  std::string name;  // as the menus show it
  bool built;        // the program can make its room
};

// In the room table's order.
std::vector<CollectionGame> CardGames();
std::vector<CollectionGame> TileGames();

// `source` with every token replaced.
std::string ExpandGameLists(const std::string& source);

}  // namespace helpgen
