// The program's menu bars as data. Texts carry '&' mnemonics and "\t" before
// accelerator text; the command numbers are the program's menu commands.
//
// Bars: 101 main and space lobbies, 102 credits, 113 network waiting room,
// 117 the chat menu of network games, 123 the solitaire room, 125 the
// solitaire game list, 126 intro and end, 200 the Mahjong layout maker,
// 201 Davivud Aveze, 202 Zivode Razir, 203 Gravity Tiles, 204 the Mahjong
// selection room, 205 the solitaire lobby, 206-212 the card-game tables.
//
// The card-game rooms and the cabin ask for bars of their own: 105 Old Maid,
// 106 Gin Rummy, 109 Hearts, 110 Euchre, 111 Spades, 112 Cribbage, 114 Crazy
// Eights, 115 Poker, 116 Memory Match, 118 Bridge, 121 War, 122 Go Fish,
// 124 Pinochle and 127 the cabin lobby. No room loads 107, 108, 119 or 120,
// so there are no such bars.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/MenuBar.h"
#include "engine/SolitaireGameTable.h"

namespace {

using plat::MenuBar;
using plat::MenuItem;
using Items = std::vector<MenuItem>;

MenuItem Item(const char* text, int32_t command) {
  MenuItem item;
  item.text = text;
  item.command = command;
  return item;
}

MenuItem Separator() { return MenuItem{}; }

MenuItem Popup(const char* text, Items items) {
  MenuItem item;
  item.text = text;
  item.submenu = std::move(items);
  return item;
}

// --- The solitaire games -------------------------------------------------------

enum class Deck { One, Two, Arcade };

// Arcade games: 130, 131, 146-148; two-deck games: 136-144 and 149; the
// rest are played with one deck.
Deck DeckOf(int32_t game) {
  if (game == 130 || game == 131 || (game >= 146 && game <= 148)) return Deck::Arcade;
  if ((game >= 136 && game <= 144) || game == 149) return Deck::Two;
  return Deck::One;
}

bool NameBefore(const SolitaireGameEntry* a, const SolitaireGameEntry* b) {
  std::string x = a->name, y = b->name;
  for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return x < y;
}

// The games of one group, alphabetically.
Items SolitaireGroup(Deck deck) {
  std::vector<const SolitaireGameEntry*> games;
  for (const SolitaireGameEntry& g : kSolitaireGameTable)
    if (DeckOf(g.number) == deck) games.push_back(&g);
  std::sort(games.begin(), games.end(), NameBefore);
  Items items;
  for (const SolitaireGameEntry* g : games) items.push_back(Item(g->name, g->command));
  return items;
}

Items SolitaireGroups() {
  return {Popup("&One Deck", SolitaireGroup(Deck::One)),
          Popup("&Two Deck", SolitaireGroup(Deck::Two)),
          Popup("&Arcade", SolitaireGroup(Deck::Arcade))};
}

// --- The card games ------------------------------------------------------------

struct CardGame {
  int32_t command;  // goes to the game's room
  const char* name;
};

// The card-game rooms, alphabetically; the solitaire room is reached through
// the solitaire games' own items instead.
constexpr CardGame kCardGames[] = {
    {40064, "Bridge"},    {40065, "Crazy Eights"}, {40066, "Cribbage"}, {40067, "Euchre"},
    {40068, "Gin Rummy"}, {40114, "Go Fish"},      {40069, "Hearts"},   {40111, "Memory Match"},
    {40071, "Old Maid"},  {40110, "Pinochle"},     {40072, "Poker"},    {40056, "Spades"},
    {40075, "War"},
};

Items CardGames() {
  Items items;
  for (const CardGame& g : kCardGames) items.push_back(Item(g.name, g.command));
  return items;
}

// --- Menus shared by several bars ------------------------------------------------

Items ExitOnly() { return {Item("E&xit", 40011)}; }

MenuItem GameFileMenu() {
  return Popup("&File",
               {Item("&New Game", kCmdNewGame), Item("&Open Game...", kCmdOpenGame),
                Item("&Save Game", kCmdSaveGame), Item("Save Game &As...", kCmdSaveGameAs),
                Item("&Revert to Saved Game", kCmdRevertGame), Separator(), Item("E&xit", 40011)});
}

MenuItem LobbyFileMenu() {
  return Popup("&File", {Item("&Save Game", 40076), Separator(), Item("E&xit", 40011)});
}

Items MahjongGames() {
  return {Item("&Davivud Aveze", 40240), Item("M&emory Tiles", 40236),
          Item("&Gravity Tiles", 40237), Separator(), Item("Mahjong &Layout Maker", 40238)};
}

struct GoToOptions {
  bool lobby = false;      // the lobby choices: the cabin and the space station
  bool inCabin = false;    // the cabin's own bar: its choice leaves the cabin
  bool solitaire = true;   // the solitaire room lists its games in a menu of their own
  bool cardGames = false;  // the card games against the characters (tables and the lobby)
};

MenuItem GoToMenu(const GoToOptions& options) {
  Items items = {Item("M&ain Screen", 40153), Separator()};
  if (options.cardGames) items.push_back(Popup("&Card Games", CardGames()));
  if (options.solitaire) items.push_back(Popup("&Solitaire", SolitaireGroups()));
  items.push_back(Popup("&Mahjong", MahjongGames()));
  if (options.lobby) {
    items.push_back(Separator());
    items.push_back(Item(options.inCabin ? "Leave Cabi&n" : "Cabi&n", kCmdToggleCabin));
    items.push_back(Item("Spac&e", kCmdToggleSpace));
  }
  items.push_back(Separator());
  items.push_back(Item("C&redits", 40092));
  return Popup("&Go To", std::move(items));
}

Items PlayerItems() {
  return {Item("&Players...", kCmdPlayers), Item("&Getting Started...", kCmdGettingStarted),
          Item("&Settings...", 40165), Item("S&tatistics...", kCmdStatistics)};
}

// The cabin adds the choice of how its scenery picks the season.
MenuItem PreferencesMenu(bool withSeasons = false) {
  Items items = {Item("&Customize...", kCmdCustomize)};
  if (withSeasons) items.push_back(Item("&Seasons...", 40156));
  for (MenuItem& item : Items{Separator(), Item("C&ontrols...", 40162),
                              Item("&Backgrounds...", 40167), Item("C&ards...", 40154), Separator(),
                              Item("&Fill Screen\tAlt+Enter", kCmdFillScreen)})
    items.push_back(std::move(item));
  return Popup("&Preferences", std::move(items));
}

MenuItem FillScreenOnlyMenu() {
  return Popup("&Preferences", {Item("&Fill Screen\tAlt+Enter", kCmdFillScreen)});
}

MenuItem HelpMenu(Items about) {
  Items items = std::move(about);
  if (!items.empty()) items.push_back(Separator());
  items.push_back(Item("&Index", 40007));
  items.push_back(Item("&Help on Help", 40006));
  items.push_back(Separator());
  items.push_back(Item("&About Vardek...", 40169));
  return Popup("&Help", std::move(items));
}

// --- The bars --------------------------------------------------------------------

MenuBar Lobby() {
  return {
      101,
      {LobbyFileMenu(), GoToMenu({.lobby = true, .cardGames = true}),
       Popup("&Game", {Item("&Players...", kCmdPlayers), Item("S&tatistics...", kCmdStatistics)}),
       PreferencesMenu(), HelpMenu({Item("About &Solitaire...", 40031)})}};
}

MenuBar Credits() {
  return {102,
          {Popup("&File", {Item("&Leave Credits", 40008), Separator(), Item("E&xit", 40011)}),
           FillScreenOnlyMenu(), HelpMenu({})}};
}

MenuBar NetworkWaiting() {
  return {113,
          {Popup("&Internet", {Item("&Leave Internet", 40009), Separator(), Item("E&xit", 40011)}),
           FillScreenOnlyMenu(), HelpMenu({})}};
}

MenuBar Chat() {
  // The log scroll delays (40082-40084) have no item.
  return {117,
          {Popup("&Chat", {Item("&Balloons && Log", 40078), Item("Balloons &Only", 40079),
                           Item("&Log Only", 40080), Separator(),
                           Item("Start &Chat Line\t<Enter>", 40088),
                           Popup("B&alloon Speed", {Item("&Slow", 40085), Item("&Medium", 40086),
                                                    Item("&Fast", 40087)}),
                           Item("F&ade", 40089)})}};
}

MenuBar SolitaireRoom() {
  return {123,
          {GameFileMenu(), GoToMenu({.solitaire = false}),
           Popup("&Game",
                 {Item("&Undo\tCtrl+Z", 40045), Item("C&urrent Standings...", 40185), Separator(),
                  Item("&Players...", kCmdPlayers), Item("&Getting Started...", kCmdGettingStarted),
                  Item("&Settings...", 40165), Item("S&tatistics...", kCmdStatistics)}),
           Popup("&Solitaire", SolitaireGroups()), PreferencesMenu(),
           HelpMenu({Item("&About Solitaire Game ", 40170), Item("About &Solitaire...", 40031)})}};
}

MenuBar SolitaireList() {
  Items groups = SolitaireGroups();
  return {125,
          {Popup("&File", ExitOnly()), groups[0], groups[1], groups[2],
           HelpMenu({Item("About &Solitaire...", 40031)})}};
}

MenuBar IntroAndEnd() { return {126, {Popup("&File", ExitOnly())}}; }

MenuBar LayoutMaker() {
  return {200,
          {Popup("&File", {Item("Load...", 50007), Item("Done...", 50008), Item("Cancel", 50009),
                           Separator(), Item("E&xit", 40011)}),
           Popup("&Go To", {Item("Lea&ve Davivud Aveze", 40153), Item("&Davivud Aveze", 50000)}),
           FillScreenOnlyMenu(), HelpMenu({Item("&About Davivud Aveze...", 50004)})}};
}

MenuBar MahjongTable(int32_t number, Items gameItems, MenuItem about) {
  Items game = std::move(gameItems);
  if (!game.empty()) game.push_back(Separator());
  for (MenuItem& item : PlayerItems()) game.push_back(std::move(item));
  return {number,
          {GameFileMenu(), GoToMenu({}), Popup("&Game", std::move(game)), PreferencesMenu(),
           HelpMenu({std::move(about)})}};
}

MenuBar DavivudAveze() {
  return MahjongTable(201,
                      {Item("Find &Match\tM", 50001), Item("&Remove Pair\tEnter", 50002),
                       Item("&Undo\tCtrl+Z", 50003)},
                      Item("&About Davivud Aveze...", 50004));
}

MenuBar ZivodeRazir() { return MahjongTable(202, {}, Item("&About Zivode Razir...", 40262)); }

MenuBar GravityTiles() {
  return MahjongTable(203, {Item("&Undo\tCtrl+Z", 40260)}, Item("&About Gravity Tiles...", 40261));
}

MenuBar MahjongSelection() {
  return {204,
          {LobbyFileMenu(), GoToMenu({}), PreferencesMenu(),
           HelpMenu({Item("&About Davivud Aveze...", 50004), Item("&About Zivode Razir...", 40262),
                     Item("&About Gravity Tiles...", 40261)})}};
}

MenuBar SolitaireLobby() {
  return {
      205,
      {LobbyFileMenu(), GoToMenu({}),
       Popup("&Game", {Item("&Players...", kCmdPlayers), Item("S&tatistics...", kCmdStatistics)}),
       PreferencesMenu(), HelpMenu({Item("About &Solitaire...", 40031)})}};
}

// The tables of the card games: the room's file commands, moving on,
// the players' dialogs and the standings.
MenuBar CardTable(int32_t number) {
  Items game = PlayerItems();
  game.push_back(Separator());
  game.push_back(Item("C&urrent Standings...", 40185));
  return {number,
          {GameFileMenu(), GoToMenu({}), Popup("&Game", std::move(game)), PreferencesMenu(),
           HelpMenu({})}};
}

// The rooms of the card games: the room's file commands, moving on (to
// another card game too), the game's own commands, the standings and the
// players' dialogs.
MenuBar CardGameRoom(int32_t number, Items own) {
  Items game = std::move(own);
  if (!game.empty()) game.push_back(Separator());
  game.push_back(Item("C&urrent Standings...", 40185));
  game.push_back(Separator());
  for (MenuItem& item : PlayerItems()) game.push_back(std::move(item));
  return {number,
          {GameFileMenu(), GoToMenu({.cardGames = true}), Popup("&Game", std::move(game)),
           PreferencesMenu(), HelpMenu({})}};
}

template <int32_t N>
MenuBar PlainCardGameRoom() {
  return CardGameRoom(N, {});
}

// Hearts and Spades deal the same cards again or take the last trick back.
template <int32_t N, int32_t Replay, int32_t TakeBack>
MenuBar TrickGameRoom() {
  return CardGameRoom(N, {Item("&Replay Hand", Replay), Item("Take &Back Last Trick", TakeBack)});
}

MenuBar BridgeRoom() {
  return CardGameRoom(118, {Item("Show &Auction", 40100), Separator(), Item("New &Deal", 40101),
                            Item("New Auctio&n", 40102), Item("&Replay Cards", 40103), Separator(),
                            Item("Sa&ve Hand...", 40104), Item("R&estore Hand...", 40105)});
}

MenuBar WarRoom() { return CardGameRoom(121, {Item("Play &Card", 40109)}); }

MenuBar CabinLobby() {
  return {
      127,
      {LobbyFileMenu(), GoToMenu({.lobby = true, .inCabin = true}),
       Popup("&Game", {Item("&Players...", kCmdPlayers), Item("S&tatistics...", kCmdStatistics)}),
       PreferencesMenu(true), HelpMenu({Item("About &Solitaire...", 40031)})}};
}

struct BarEntry {
  int32_t number;
  MenuBar (*build)();
};

template <int32_t N>
MenuBar CardTableBar() {
  return CardTable(N);
}

constexpr BarEntry kBars[] = {
    {101, &Lobby},
    {102, &Credits},
    {105, &PlainCardGameRoom<105>},
    {106, &PlainCardGameRoom<106>},
    {109, &TrickGameRoom<109, 40058, 40059>},
    {110, &PlainCardGameRoom<110>},
    {111, &TrickGameRoom<111, 40048, 40050>},
    {112, &PlainCardGameRoom<112>},
    {113, &NetworkWaiting},
    {114, &PlainCardGameRoom<114>},
    {115, &PlainCardGameRoom<115>},
    {116, &PlainCardGameRoom<116>},
    {117, &Chat},
    {118, &BridgeRoom},
    {121, &WarRoom},
    {122, &PlainCardGameRoom<122>},
    {123, &SolitaireRoom},
    {124, &PlainCardGameRoom<124>},
    {125, &SolitaireList},
    {126, &IntroAndEnd},
    {127, &CabinLobby},
    {200, &LayoutMaker},
    {201, &DavivudAveze},
    {202, &ZivodeRazir},
    {203, &GravityTiles},
    {204, &MahjongSelection},
    {205, &SolitaireLobby},
    {206, &CardTableBar<206>},
    {207, &CardTableBar<207>},
    {208, &CardTableBar<208>},
    {209, &CardTableBar<209>},
    {210, &CardTableBar<210>},
    {211, &CardTableBar<211>},
    {212, &CardTableBar<212>},
};

}  // namespace

const std::vector<int32_t>& MenuBarNumbers() {
  static const std::vector<int32_t> numbers = [] {
    std::vector<int32_t> n;
    for (const BarEntry& e : kBars) n.push_back(e.number);
    return n;
  }();
  return numbers;
}

bool BuildMenuBar(int32_t number, plat::MenuBar& out) {
  out = plat::MenuBar{};
  for (const BarEntry& e : kBars) {
    if (e.number != number) continue;
    out = e.build();
    return true;
  }
  return false;
}
