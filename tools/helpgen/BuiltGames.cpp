/*
 * Turns the tokens of a help source into Markdown that names the games this build can play and
 * those it cannot. The card and tile lists are cut from the room table by number range, each game
 * marked by asking IsRoomBuilt, and the sentences are put together from those lists.
 * ExpandGameLists ties it together and works on a copy of the source.
 */
#include "tools/helpgen/BuiltGames.h"

#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "tools/helpgen/HelpTopics.h"

namespace helpgen {
namespace {

// Both ends are included, and the bounds are compared with room numbers, not table positions.
std::vector<CollectionGame> GamesIn(int32_t first, int32_t last) {
  std::vector<CollectionGame> games;
  for (const RoomInfo& room : kRoomTable)
    if (room.number >= first && room.number <= last)
      games.push_back({room.number, room.name, IsRoomBuilt(room.number)});
  return games;
}

// "a", "a and b", "a, b and c".
std::string Series(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// The game's name, linked to its page when it has one.
std::string Linked(const CollectionGame& game) {
  // A page belongs to a game when its title equals the game's name exactly; any difference in
  // spelling leaves the name bold but without a link.
  for (const TopicPage& page : TopicPages())
    if (page.title == game.name) return "[**" + game.name + "**](" + page.slug + ".html)";
  return "**" + game.name + "**";
}

std::string BuiltList(const std::vector<CollectionGame>& games) {
  std::vector<std::string> names;
  for (const CollectionGame& g : games)
    if (g.built) names.push_back(Linked(g));
  return "<span class=\"games-built\">" + Series(names) + "</span>";
}

std::string ComingSentence() {
  std::vector<std::string> names;
  for (const std::vector<CollectionGame>& kind : {CardGames(), TileGames()})
    for (const CollectionGame& g : kind)
      if (!g.built) names.push_back("**" + g.name + "**");
  if (names.empty()) return "Every game of the collection can be played in this version.";
  // Verb and pronouns follow the count, so one name gives "is not built yet. Its items" and two
  // give "are not built yet. Their items".
  const bool one = names.size() == 1;
  return "<span class=\"games-coming\">" + Series(names) + "</span> " +
         (one ? "is" : "are") + " not built yet. " + (one ? "Its" : "Their") +
         " items in the **Go To** menu are greyed, and " + (one ? "its" : "their") +
         " places in the cabin and the space station say that " + (one ? "it opens" : "they open") +
         " in a coming version and lead nowhere yet.";
}

std::string ComingSolitaire() {
  // One game that cannot be played is enough for the sentence; the games are not named.
  for (const GamePage& page : GamePages())
    if (!page.playable)
      return "A few solitaire games are still being finished; they are greyed in the lists and "
             "marked *coming soon* in this help.";
  return "";
}

void Replace(std::string& text, const std::string& token, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains its own token is
  // not expanded again and the loop ends.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
    text.replace(at, token.size(), with);
}

}  // namespace

// The two constants must be the lowest and highest room numbers of the card games, since each room
// between them is taken.
std::vector<CollectionGame> CardGames() { return GamesIn(kRoomCribbage, kRoomGoFish); }

std::vector<CollectionGame> TileGames() { return GamesIn(kRoomDavivudAveze, kRoomGravityTiles); }

std::string ExpandGameLists(const std::string& source) {
  std::string text = source;
  Replace(text, "{{card-games}}", BuiltList(CardGames()));
  Replace(text, "{{tile-games}}", BuiltList(TileGames()));
  Replace(text, "{{coming-games}}", ComingSentence());
  Replace(text, "{{coming-solitaire}}", ComingSolitaire());
  return text;
}

}  // namespace helpgen
