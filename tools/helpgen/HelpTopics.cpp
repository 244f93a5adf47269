/*
 * Supplies the rows from which the help document's pages, contents and index are made. Topic pages
 * and index terms are tables typed in by hand, while the solitaire game pages are worked out from
 * the program's own game table and lobby lists. Each table is a local static, built on the first
 * call and then handed out by const reference, so callers share one copy whose entries keep their
 * addresses. Slug ties the parts together: it turns a game's name into the page name, the anchor
 * and the Markdown file name.
 */
#include "tools/helpgen/HelpTopics.h"

#include <cctype>

#include "shell/LobbyTables.h"
#include "shell/MenuCommands.h"
#include "solitaire/SolGameTable.h"

namespace helpgen {

// The rows are filled by position in the field order of TopicPage: slug, title, source, shelf,
// contexts, summary. Slug, title and source are all strings, so two of them swapped would still
// compile. An empty context list means that no help context number opens the page directly; {13}
// on the solitaire row means that number 13 opens that page. The slug is also what index terms
// name as their page, so changing one here means changing the matching rows of IndexTerms.
const std::vector<TopicPage>& TopicPages() {
  // Each later game adds its row here (with the context numbers its help
  // command asks for) and its Markdown file.
  static const std::vector<TopicPage> pages = {
      {"about",
       "About Vardek",
       "about.md",
       Shelf::kCollection,
       {1},
       "What is in the collection and how to find your way around it."},
      {"players",
       "Signing in and players",
       "players.md",
       Shelf::kCollection,
       {},
       "Your player, other people at the same computer, and the computer characters."},
      {"lobbies",
       "The lobbies",
       "lobbies.md",
       Shelf::kCollection,
       {},
       "The lobby, the cabin, the space station and the solitaire lobby."},
      {"saving",
       "Saving and opening games",
       "saving.md",
       Shelf::kCollection,
       {},
       "Keeping a game to finish later, and going back to it."},
      {"statistics",
       "Statistics and standings",
       "statistics.md",
       Shelf::kCollection,
       {},
       "What the game counts for each player, and how to clear it."},
      {"settings",
       "Settings and preferences",
       "settings.md",
       Shelf::kCollection,
       {},
       "Game rules, sound and music, backgrounds, cards and the full screen."},
      {"hearts",
       "Hearts",
       "hearts.md",
       Shelf::kCollection,
       {},
       "Hearts against three computer characters: passing, tricks, the queen of spades and the moon."},
      {"spades",
       "Spades",
       "spades.md",
       Shelf::kCollection,
       {},
       "Partnership Spades against the computer characters: bidding, Nil, tricks and scoring."},
      {"euchre",
       "Euchre",
       "euchre.md",
       Shelf::kCollection,
       {},
       "Partnership Euchre against the computer characters: the turned card, trump, the bowers, "
       "lone hands and scoring."},
      {"pinochle",
       "Pinochle",
       "pinochle.md",
       Shelf::kCollection,
       {},
       "Pinochle in five game types against the computer characters: the auction, trump, the dix, "
       "meld, tricks and scoring."},
      {"bridge",
       "Bridge",
       "bridge.md",
       Shelf::kCollection,
       {},
       "Rubber and four-deal Bridge against the computer characters: the call box, the auction, "
       "dummy, scoring and saved hands."},
      {"gofish",
       "Go Fish",
       "gofish.md",
       Shelf::kCollection,
       {},
       "Go Fish against one to three computer characters: asking, the pond, books and the "
       "computers' memory."},
      {"poker",
       "Poker",
       "poker.md",
       Shelf::kCollection,
       {},
       "Five-card draw against up to seven computer characters: antes, betting, the draw, side "
       "pots and the hands."},
      {"crazy-eights",
       "Crazy Eights",
       "crazy-eights.md",
       Shelf::kCollection,
       {},
       "Crazy Eights for two to four players: following suit or rank, the crazy eights, the Very "
       "Crazy cards and scoring."},
      {"cribbage",
       "Cribbage",
       "cribbage.md",
       Shelf::kCollection,
       {},
       "Cribbage against a computer character: the crib, the pegging, the show, the peg board, "
       "Muggins and the seven-game match."},
      {"oldmaid",
       "Old Maid",
       "oldmaid.md",
       Shelf::kCollection,
       {},
       "Old Maid against three computer characters: the two decks, pairs, picking, hints and "
       "the troll."},
      {"war",
       "War",
       "war.md",
       Shelf::kCollection,
       {},
       "War against a computer character: battles, wars, the tanks, reinforcements and the "
       "helicopter."},
      {"gin",
       "Gin Rummy",
       "gin.md",
       Shelf::kCollection,
       {},
       "Gin Rummy and Oklahoma Gin against a computer character: melds, knocking, gin, undercuts "
       "and the score sheet."},
      {"memory-match",
       "Memory Match",
       "memory-match.md",
       Shelf::kCollection,
       {},
       "Finding the pairs among face-down picture cards, alone for a score or head to head."},
      {"solitaire",
       "About Solitaire",
       "solitaire.md",
       Shelf::kSolitaire,
       {13},
       "How every solitaire game is played: moving cards, undo, scoring and the end of a game."},
      {"davivud-aveze",
       "Davivud Aveze",
       "davivud-aveze.md",
       Shelf::kCollection,
       {45},
       "The Mahjong tile game: matching pairs of free tiles stacked in a layout."},
      {"gravity-tiles",
       "Gravity Tiles",
       "gravity-tiles.md",
       Shelf::kCollection,
       {55},
       "Clearing a board of colored tiles in groups, while the tiles above fall."},
      {"zivode-razir",
       "Zivode Razir",
       "zivode-razir.md",
       Shelf::kCollection,
       {50},
       "Finding the pairs among face-down tiles, alone or head to head."},
      {kHelpOnHelpPage,
       "Using the help",
       "using-help.md",
       Shelf::kHelp,
       {},
       "How to open these pages from the game and find your way in them."},
  };
  return pages;
}

namespace {

// Searches the lobby's lists in order and gives the first one that holds the game, so a game
// entered in two lists counts for the lower-numbered one.
int32_t ListOf(int32_t game) {
  for (int32_t list = 0; list < kSolitaireListTypes; ++list) {
    const SolitaireList& l = kSolitaireLists[list];
    // Only the first `count` entries of a list are read; the count is the sole bound on the scan.
    for (int32_t i = 0; i < l.count; ++i)
      if (l.games[i] == game) return list;
  }
  // A game that stands in no list is still given one, so its page has a list title to go under.
  return kOneDeckList;
}

// Walks the game numbers upward, both ends included, which is what gives GamePages its promised
// number order without a sort.
std::vector<GamePage> MakeGamePages() {
  std::vector<GamePage> pages;
  for (int32_t number = kFirstSolitaireGame; number <= kLastSolitaireGame; ++number) {
    // A number without a game in the table yields null and gets no page. After such a gap, a
    // page's position in the result is no longer its number minus kFirstSolitaireGame, so look
    // pages up by `number`.
    const SolGameInfo* info = FindSolGame(number);
    if (!info) continue;
    GamePage page;
    page.number = number;
    page.name = info->name;
    // The name decides everything below: a game called "Baker's Dozen" gets the anchor
    // "bakers-dozen", the page "solitaire-bakers-dozen" and the source
    // "solitaire/bakers-dozen.md". Renaming a game therefore also means renaming its Markdown
    // file.
    page.anchor = Slug(info->name);
    // The prefix keeps game pages apart from topic pages, whose slugs share the same help folder.
    // The layout picture of a game is named from this slug too.
    page.slug = "solitaire-" + page.anchor;
    page.source = "solitaire/" + page.anchor + ".md";
    page.context = SolitaireHelpContext(number);
    // A game that is in the table but has no `make` function still gets its page; it is only left
    // out when the layout pictures are taken.
    page.playable = info->make != nullptr;
    page.list = ListOf(number);
    pages.push_back(page);
  }
  return pages;
}

}  // namespace

// The list must stay one lasting object: the layout picture run keeps pointers to its entries and
// tells games apart by comparing those addresses. Returning a fresh copy on each call would break
// that comparison.
const std::vector<GamePage>& GamePages() {
  static const std::vector<GamePage> pages = MakeGamePages();
  return pages;
}

// The page must be a slug from TopicPages, and the anchor has the form Slug gives: a heading "The
// dealer's discard" becomes "the-dealers-discard". A reworded heading needs its rows changed as
// well. Where the anchor equals the page slug, as in "gin", "gin", the term leads to the page's
// title. Several terms may share one target, as the three War terms do with "the-tanks". The rows
// are not in alphabetical order, so nothing may rely on their sequence.
const std::vector<IndexTerm>& IndexTerms() {
  // Entries that lead into a page; their anchors are the headings' own.
  static const std::vector<IndexTerm> terms = {
      {"Arcade games", "solitaire", "the-arcade-games"},
      {"Bags", "spades", "scoring"},
      {"Bid panel", "spades", "the-deal-and-the-bidding"},
      {"Bowers", "euchre", "trump-and-the-bowers"},
      {"Bridge", "bridge", "bridge"},
      {"Call box", "bridge", "the-auction"},
      {"Dummy", "bridge", "the-play"},
      {"Rubber", "bridge", "scoring"},
      {"Saved hands", "bridge", "saved-hands"},
      {"Automatic move", "solitaire", "the-right-mouse-button"},
      {"Backgrounds", "settings", "controls-backgrounds-and-cards"},
      {"Cabin", "lobbies", "the-cabin"},
      {"Card backs and faces", "settings", "controls-backgrounds-and-cards"},
      {"Card games with computer characters", "about", "coming-in-later-versions"},
      {"Clearing statistics", "statistics", "clearing-statistics"},
      {"Clicking to choose cards", "solitaire", "games-played-by-clicking"},
      {"Computer characters", "players", "computer-characters"},
      {"Crazy Eights", "crazy-eights", "crazy-eights"},
      {"Controls", "settings", "controls-backgrounds-and-cards"},
      {"Customize", "settings", "customize"},
      {"Deleting a player", "players", "signing-in"},
      {"Deleting a saved game", "saving", "opening-a-saved-game"},
      {"Direction of play", "crazy-eights", "playing"},
      {"Discard tray", "euchre", "the-dealers-discard"},
      {"Dragging cards", "solitaire", "moving-cards"},
      {"Eights", "crazy-eights", "playing"},
      {"End of a game", "solitaire", "the-end-of-a-game"},
      {"Euchre", "euchre", "euchre"},
      {"Helicopter", "war", "the-tanks"},
      {"Reinforcements", "war", "the-tanks"},
      {"Tanks", "war", "the-tanks"},
      {"War", "war", "war"},
      {"Exit", "about", "leaving-the-program"},
      {"Fill Screen", "settings", "the-full-screen"},
      {"Game speed", "settings", "controls-backgrounds-and-cards"},
      {"Getting Started", "settings", "getting-started"},
      {"Gin Rummy", "gin", "gin"},
      {"Go Fish", "gofish", "gofish"},
      {"Go Fish books", "gofish", "books"},
      {"Go Fish pond", "gofish", "the-deal-and-the-pond"},
      {"Old Maid", "oldmaid", "oldmaid"},
      {"Old Maid hints", "oldmaid", "hints"},
      {"Troll card", "oldmaid", "the-deck-and-the-old-maid"},
      {"Knocking", "gin", "knocking"},
      {"Lay-offs", "gin", "the-show-down-and-lay-offs"},
      {"Oklahoma Gin", "gin", "oklahoma-gin"},
      {"Undercut", "gin", "scoring"},
      {"Hearts", "hearts", "hearts"},
      {"Poker", "poker", "poker"},
      {"Side pots", "poker", "the-showdown"},
      {"Bet box", "poker", "betting"},
      {"Hearts broken", "hearts", "playing-the-tricks"},
      {"Keys", "about", "keys-worth-knowing"},
      {"Mahjong", "about", "what-is-in-this-version"},
      {"Memory Match", "memory-match", "memory-match"},
      {"Peek and blackout rounds", "memory-match", "head-to-head"},
      {"Wild pair", "memory-match", "playing"},
      {"Nil and Double Nil", "spades", "the-deal-and-the-bidding"},
      {"Music", "settings", "controls-backgrounds-and-cards"},
      {"New game", "solitaire", "new-game-and-resigning"},
      {"Open Game", "saving", "opening-a-saved-game"},
      {"Options of a game", "settings", "game-settings"},
      {"Pass tray", "hearts", "the-deal-and-passing"},
      {"Player Setup", "players", "more-than-one-person-at-the-computer"},
      {"Queen of spades", "hearts", "playing-the-tricks"},
      {"Redeal", "solitaire", "the-stock"},
      {"Resign", "solitaire", "new-game-and-resigning"},
      {"Revert to Saved Game", "saving", "going-back-to-the-saved-game"},
      {"Right mouse button", "solitaire", "the-right-mouse-button"},
      {"Save Game", "saving", "saving-a-game"},
      {"Score", "solitaire", "scoring"},
      {"Seasons", "settings", "seasons-in-the-cabin"},
      {"Several people at one computer", "crazy-eights", "several-people-at-one-computer"},
      {"Shooting the moon", "hearts", "shooting-the-moon"},
      {"Skip (jack)", "crazy-eights", "very-crazy-eights"},
      {"Sign In", "players", "signing-in"},
      {"Solitaire lobby", "lobbies", "the-solitaire-lobby"},
      {"Sound effects", "settings", "controls-backgrounds-and-cards"},
      {"Space station", "lobbies", "the-space-station"},
      {"Spades", "spades", "spades"},
      {"Stick the dealer", "euchre", "bidding"},
      {"Spades broken", "spades", "playing-the-tricks"},
      {"Standings", "statistics", "the-standings"},
      {"Stock", "solitaire", "the-stock"},
      {"Twos", "crazy-eights", "very-crazy-eights"},
      {"Take Back Last Trick", "spades", "other-commands"},
      {"Take Score", "solitaire", "the-arcade-games"},
      {"Undo", "solitaire", "undo"},
      {"Very Crazy Eights", "crazy-eights", "very-crazy-eights"},
      {"Words used in solitaire", "solitaire", "words-used-in-these-pages"},
  };
  return terms;
}

std::string ListTitle(int32_t list) {
  // Numbers outside the table, negative ones included, give an empty title instead of reading past
  // the array.
  if (list < 0 || list >= kSolitaireListTypes) return "";
  return kSolitaireLists[list].title;
}

// Works in one pass, holding a separator back in `dash` until another letter or digit follows.
// "Skip (jack)" writes "skip", the space and the bracket both set the flag, and the j then writes
// a single dash, giving "skip-jack". Text without any ASCII letter or digit gives an empty string.
std::string Slug(const std::string& text) {
  std::string out;
  bool dash = false;
  // The bytes are taken as unsigned so that those beyond ASCII compare as 0x80 or more, and so
  // that isalnum and tolower never receive a negative value, for which they are undefined.
  for (unsigned char c : text) {
    // Apostrophes (the typographic one too) and other letters beyond
    // ASCII are left out; any other mark separates words.
    if (c == '\'' || c >= 0x80) continue;
    // The bytes skipped above leave `dash` untouched, so the letters on either side of them join
    // up: "Café Noir" in UTF-8 becomes "caf-noir".
    if (std::isalnum(c)) {
      // The test for empty output stops marks at the start of the text from producing a leading
      // dash.
      if (dash && !out.empty()) out += '-';
      out += static_cast<char>(std::tolower(c));
      dash = false;
    } else {
      // Setting a flag rather than writing the dash makes a whole run of marks count as one.
      dash = true;
    }
  }
  // A separator still pending here is dropped, so the closing bracket of "Skip (jack)" leaves no
  // dash at the end.
  return out;
}

}  // namespace helpgen
