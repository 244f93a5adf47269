// The pages of the help document, the help context numbers that open them,
// and the index's extra entries. A topic page is one row of TopicPages()
// and one Markdown file under help/; the solitaire games' pages come from
// the program's own tables (names, lobby lists, help contexts, and whether
// the game can be played yet), one Markdown file each under help/solitaire/.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace helpgen {

// The section of the contents page that lists a topic.
enum class Shelf : int32_t { kCollection, kSolitaire, kHelp };

struct TopicPage {
  std::string slug;   // page name without ".html"; also its title's anchor
  std::string title;
  std::string source;  // Markdown file, relative to help/
  Shelf shelf;
  std::vector<int32_t> contexts;  // help context numbers that open the page
  std::string summary;            // one line for the contents page
};

struct GamePage {
  int32_t number;     // 100-149
  std::string name;   // as the menus show it
  std::string slug;   // page name without ".html"
  std::string anchor; // its title's anchor
  std::string source;
  int32_t context;    // 0: none
  bool playable;      // the program can deal it
  int32_t list;       // the solitaire lobby's list (one deck, two deck, arcade)
};

// An index entry that points into a page rather than at its top.
struct IndexTerm {
  std::string term;
  std::string page;    // page name without ".html"
  std::string anchor;  // a heading's anchor on that page
};

// Names of the three pages every help document has.
inline constexpr const char* kContentsPage = "index";
inline constexpr const char* kIndexPage = "a-z";
inline constexpr const char* kHelpOnHelpPage = "using-help";

const std::vector<TopicPage>& TopicPages();
// In game-number order.
const std::vector<GamePage>& GamePages();
const std::vector<IndexTerm>& IndexTerms();
// The list titles of the solitaire lobby, by list.
std::string ListTitle(int32_t list);

// A name made into a page name or an anchor: lower-case letters and digits,
// other runs of characters become one dash ("Baker's Dozen" ->
// "bakers-dozen"; apostrophes vanish).
std::string Slug(const std::string& text);

}  // namespace helpgen
