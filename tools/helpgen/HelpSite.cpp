/*
 * Writes the help as a folder of static HTML pages, plus a table in the data folder that maps help
 * requests to pages. WriteHelpSite drives it: topic and game pages are rendered from Markdown
 * sources, the contents and index are built from the same page tables, and the stylesheet and
 * pictures are copied. A Site travels through the steps, gathering the names of pages made and
 * whether anything failed. A failure is printed and remembered while the remaining steps still
 * run. Old pages are removed last, because only then is the list of pages complete.
 */
#include "tools/helpgen/HelpSite.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/helpgen/BuiltGames.h"
#include "tools/helpgen/HelpTopics.h"
#include "tools/helpgen/MarkdownPage.h"

namespace helpgen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHelpFile = "VARDEK.HLP";
// Serves as the link in each page, the source to copy and the name to write, so the three cannot
// drift apart.
constexpr const char* kStylesheet = "vardek.css";
constexpr const char* kContentsSource = "contents.md";
// A slug that the bar of each page links to, so a topic page must carry it.
constexpr const char* kSolitairePage = "solitaire";

// The state of one run. ok starts true and is only ever cleared, so one failed step decides the
// result; written holds file names such as "slug.html", the form RemoveStalePages compares.
struct Site {
  std::string sources;  // the repository's help/
  std::string folder;   // the data folder's help/
  std::set<std::string> written;
  bool ok = true;
};

// For example Href("rules", "scoring") gives "rules.html#scoring", and without an anchor the '#'
// is left out as well.
std::string Href(const std::string& slug, const std::string& anchor = "") {
  return slug + ".html" + (anchor.empty() ? "" : "#" + anchor);
}

// Escapes the text but not the address, so pass plain text and an address that is ready for an
// attribute.
std::string Link(const std::string& href, const std::string& text) {
  return "<a href=\"" + href + "\">" + EscapeHtml(text) + "</a>";
}

// On failure out is left as it was and the run is marked as failed; the callers then skip that
// page or file.
bool ReadSource(Site& site, const std::string& relative, std::string& out) {
  std::ifstream in(site.sources + "/" + relative, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "helpgen: the help source %s is missing\n", relative.c_str());
    site.ok = false;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

void WriteFile(Site& site, const std::string& name, const std::string& bytes) {
  std::ofstream out(site.folder + "/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Also catches a file that could not be opened, since such a stream is already in a failed
  // state.
  if (!out) {
    std::fprintf(stderr, "helpgen: cannot write %s\n", name.c_str());
    site.ok = false;
  }
}

// A whole page: the bar with the ways back, the title with its anchor, the
// body, and the footer (with `footer` first, when given).
void WritePage(Site& site, const std::string& slug, const std::string& title,
               const std::string& anchor, const std::string& body,
               const std::string& footer = "") {
  std::string html;
  // The byte escapes in the page texts are UTF-8 and rely on this charset.
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + EscapeHtml(title) + " \xE2\x80\x93 Vardek Help</title>\n";
  html += "<link rel=\"stylesheet\" href=\"" + std::string(kStylesheet) + "\">\n</head>\n<body>\n";
  html += "<header class=\"bar\">" + Link(Href(kContentsPage), "Vardek Help") + "<nav>" +
          Link(Href(kContentsPage), "Contents") + Link(Href(kIndexPage), "Index") +
          Link(Href(kSolitairePage), "Solitaire") + "</nav></header>\n";
  // body and footer go in as finished HTML, while the title is plain text and is escaped here.
  html += "<main>\n<h1 id=\"" + anchor + "\">" + EscapeHtml(title) + "</h1>\n" + body + "</main>\n";
  html += "<footer>\n" + footer + "<p>" + Link(Href(kContentsPage), "Back to the contents") +
          "</p>\n</footer>\n</body>\n</html>\n";
  WriteFile(site, Href(slug), html);
  // Recorded even when the write failed, so an older copy of the page is not then removed as
  // stale.
  site.written.insert(Href(slug));
}

// --- Topic and game pages ----------------------------------------------------------

void WriteTopicPage(Site& site, const TopicPage& page) {
  std::string source;
  // A page skipped here is not entered in written, so a copy from an earlier build is deleted at
  // the end.
  if (!ReadSource(site, page.source, source)) return;
  // The page heading uses the slug as its id, so it is entered before the body is rendered with
  // the same set.
  std::set<std::string> anchors = {page.slug};
  // Tokens are expanded first because their replacements are Markdown themselves, with links and
  // bold names.
  RenderedMarkdown body = RenderMarkdown(ExpandGameLists(source), "", anchors);
  WritePage(site, page.slug, page.title, page.slug, body.html);
}

// The picture of a game that can be played, or the notice that it cannot
// be played yet.
std::string LayoutOrNotice(const GamePage& game) {
  const std::string name = EscapeHtml(game.name);
  if (!game.playable)
    return "<p class=\"soon\"><strong>Coming soon.</strong> " + name +
           " cannot be played in this version of Vardek yet; its name is greyed in the "
           "solitaire lobby\xE2\x80\x99s list and in the Solitaire menu at the table. This page "
           "tells how it will play.</p>\n";
  // The picture is looked for beside the page, under the game's slug.
  return "<figure class=\"layout\"><img src=\"" + game.slug +
         ".png\" width=\"640\" height=\"480\" alt=\"The table of " + name +
         " at the start of a game\"><figcaption>A new game of " + name +
         ", just dealt.</figcaption></figure>\n";
}

// The solitaire games in name order, for the pages' previous and next links.
std::vector<const GamePage*> GamesByName() {
  // Holds pointers, so GamePages must return a table that stays in place while they are used. The
  // order is by plain string comparison, which tells capitals from small letters, unlike the
  // index.
  std::vector<const GamePage*> games;
  for (const GamePage& g : GamePages()) games.push_back(&g);
  std::sort(games.begin(), games.end(),
            [](const GamePage* a, const GamePage* b) { return a->name < b->name; });
  return games;
}

std::string Pager(const std::vector<const GamePage*>& byName, size_t i) {
  // The links run in a circle. Adding the size before subtracting 1 keeps the unsigned index from
  // wrapping below zero: with 5 games, i = 0 gives 4, the last one. The list must not be empty.
  const GamePage* before = byName[(i + byName.size() - 1) % byName.size()];
  const GamePage* after = byName[(i + 1) % byName.size()];
  return "<p class=\"pager\">" + Link(Href(before->slug), "\xE2\x86\x90 " + before->name) +
         Link(Href(kContentsPage, "solitaire-games"), "All solitaire games") +
         Link(Href(after->slug), after->name + " \xE2\x86\x92") + "</p>\n";
}

void WriteGamePages(Site& site) {
  const std::vector<const GamePage*> byName = GamesByName();
  for (size_t i = 0; i < byName.size(); ++i) {
    const GamePage& game = *byName[i];
    std::string source;
    if (!ReadSource(site, game.source, source)) continue;
    std::set<std::string> anchors = {game.anchor};
    // The picture or notice is handed to the renderer with the text; topic pages pass an empty
    // string there.
    RenderedMarkdown body = RenderMarkdown(source, LayoutOrNotice(game), anchors);
    WritePage(site, game.slug, game.name, game.anchor, body.html, Pager(byName, i));
  }
}

// --- Contents and index ------------------------------------------------------------

std::string SoonMark(const GamePage& game) {
  // Ready HTML with its own leading blank, so callers append it straight after a link without
  // escaping it.
  return game.playable ? "" : " <span class=\"soon-mark\">coming soon</span>";
}

std::string TopicList(Shelf shelf) {
  std::string html = "<ul class=\"topics\">\n";
  // Keeps the order of the page table; unlike the game lists it is not sorted.
  for (const TopicPage& page : TopicPages())
    if (page.shelf == shelf)
      html += "<li>" + Link(Href(page.slug), page.title) + " \xE2\x80\x94 " +
              EscapeHtml(page.summary) + "</li>\n";
  return html + "</ul>\n";
}

std::string GameLists() {
  std::string html;
  // Only lists 0 to 2 are shown, and WriteContents runs the same range for its anchors. A new list
  // means changing both loops.
  for (int32_t list = 0; list < 3; ++list) {
    std::vector<const GamePage*> games;
    for (const GamePage& g : GamePages())
      if (g.list == list) games.push_back(&g);
    std::sort(games.begin(), games.end(),
              [](const GamePage* a, const GamePage* b) { return a->name < b->name; });
    html += "<h3 id=\"" + Slug(ListTitle(list)) + "\">" + EscapeHtml(ListTitle(list)) + "</h3>\n";
    html += "<ul class=\"games\">\n";
    for (const GamePage* g : games)
      html += "<li>" + Link(Href(g->slug), g->name) + SoonMark(*g) + "</li>\n";
    html += "</ul>\n";
  }
  return html;
}

void WriteContents(Site& site) {
  std::string intro;
  if (!ReadSource(site, kContentsSource, intro)) return;
  // The ids of the headings added by hand below, known before the introduction is rendered. An id
  // changed in one place must be changed in the other.
  std::set<std::string> anchors = {"contents", "the-collection", "solitaire-games", "help"};
  for (int32_t list = 0; list < 3; ++list) anchors.insert(Slug(ListTitle(list)));
  std::string body = RenderMarkdown(intro, "", anchors).html;
  body += "<h2 id=\"the-collection\">The collection</h2>\n" + TopicList(Shelf::kCollection);
  body += "<h2 id=\"solitaire-games\">Solitaire</h2>\n" + TopicList(Shelf::kSolitaire) + GameLists();
  body += "<h2 id=\"help\">Help</h2>\n" + TopicList(Shelf::kHelp);
  body += "<ul class=\"topics\"><li>" + Link(Href(kIndexPage), "Index") +
          " \xE2\x80\x94 every game and topic from A to Z.</li></ul>\n";
  WritePage(site, kContentsPage, "Vardek Help", "contents", body);
}

// text is plain and is escaped when the link is made; mark is added as it stands.
struct IndexEntry {
  std::string text;
  std::string href;
  std::string mark;  // HTML after the link
};

// Sorted ignoring case; names starting with a digit come first.
std::string SortKey(const std::string& text) {
  std::string key;
  // The unsigned char matters: tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (unsigned char c : text) key += static_cast<char>(std::tolower(c));
  return key;
}

std::string LetterOf(const std::string& text) {
  // An empty text falls under '#', so the first character is not read from nothing.
  unsigned char c = text.empty() ? '#' : static_cast<unsigned char>(text[0]);
  if (std::isdigit(c)) return "0-9";
  return std::string(1, static_cast<char>(std::toupper(c)));
}

std::vector<IndexEntry> IndexEntries() {
  std::vector<IndexEntry> entries;
  for (const TopicPage& page : TopicPages()) entries.push_back({page.title, Href(page.slug), ""});
  for (const GamePage& g : GamePages())
    entries.push_back({g.name, Href(g.slug), " <span class=\"kind\">solitaire</span>" + SoonMark(g)});
  for (const IndexTerm& t : IndexTerms()) entries.push_back({t.term, Href(t.page, t.anchor), ""});
  // The sort is stable, so entries whose names differ only in case, or not at all, stay in the
  // order they were added: topics, then games, then terms.
  std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return SortKey(a.text) < SortKey(b.text);
  });
  return entries;
}

void WriteIndex(Site& site) {
  const std::vector<IndexEntry> entries = IndexEntries();
  std::vector<std::string> letters;
  std::string lists;
  for (const IndexEntry& e : entries) {
    std::string letter = LetterOf(e.text);
    // A group opens whenever the letter differs from the last one. This relies on the sorted
    // order: were equal letters apart, the same heading and id would appear twice. SortKey ignores
    // case and LetterOf raises it, so "ace" and "Aces Up" share the group A.
    if (letters.empty() || letters.back() != letter) {
      if (!letters.empty()) lists += "</ul>\n";
      letters.push_back(letter);
      lists += "<h2 id=\"letter-" + Slug(letter) + "\">" + letter + "</h2>\n<ul class=\"index\">\n";
    }
    lists += "<li>" + Link(e.href, e.text) + e.mark + "</li>\n";
  }
  // Inside the loop a list is closed only when the next one opens, so the last is closed here.
  if (!letters.empty()) lists += "</ul>\n";
  std::string jump = "<p class=\"letters\">";
  for (const std::string& letter : letters)
    jump += Link(Href(kIndexPage, "letter-" + Slug(letter)), letter);
  jump += "</p>\n";
  WritePage(site, kIndexPage, "Index", "index", jump + lists);
}

// --- The help file -----------------------------------------------------------------

void WriteHelpFile(Site& site, const std::string& dataFolder) {
  // One entry a line, a request name or context number, a blank and the target. Targets are
  // relative to the help folder although the table itself lies one level above it.
  std::string table = "; Vardek help: the page each help request opens. Made with the pages.\n";
  table += "contents " + Href(kContentsPage) + "\n";
  table += "index " + Href(kIndexPage) + "\n";
  table += "help-on-help " + Href(kHelpOnHelpPage) + "\n";
  // The map puts the numbers in ascending order, and emplace keeps the entry already there. If a
  // topic page and a game share a context the topic page wins, since topics go in first.
  std::map<int32_t, std::string> topics;
  for (const TopicPage& page : TopicPages())
    for (int32_t context : page.contexts) topics.emplace(context, Href(page.slug, page.slug));
  for (const GamePage& g : GamePages())
    if (g.context > 0) topics.emplace(g.context, Href(g.slug, g.anchor));
  for (const auto& [context, target] : topics)
    table += std::to_string(context) + " " + target + "\n";
  std::ofstream out(dataFolder + "/" + kHelpFile, std::ios::binary | std::ios::trunc);
  out << table;
  if (!out) {
    std::fprintf(stderr, "helpgen: cannot write %s\n", kHelpFile);
    site.ok = false;
  }
}

// The pictures the topic pages show, copied beside them.
constexpr const char* kPictures[] = {"cribbage-board.png"};

void CopyPictures(Site& site) {
  for (const char* name : kPictures) {
    std::string bytes;
    // Copied only after a full read, so a missing picture does not leave an empty file behind.
    if (ReadSource(site, name, bytes)) WriteFile(site, name, bytes);
  }
}

void CopyStylesheet(Site& site) {
  std::string css;
  if (ReadSource(site, kStylesheet, css)) WriteFile(site, kStylesheet, css);
}

// Pages left from an earlier build that this one did not make.
void RemoveStalePages(const Site& site) {
  // With the error code a folder that cannot be opened gives an empty loop instead of an
  // exception. Only .html files are candidates, so pictures and the stylesheet stay.
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(site.folder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".html" && !site.written.count(name)) fs::remove(e.path(), ec);
  }
}

}  // namespace

// Returns false if a source was missing or a file could not be written, even though the other
// pages were made.
bool WriteHelpSite(const std::string& sources, const std::string& dataFolder) {
  Site site;
  site.sources = sources;
  site.folder = dataFolder + "/help";
  std::error_code ec;
  // The error code is not examined here; if the folder cannot be made, the page writes fail and
  // clear ok.
  fs::create_directories(site.folder, ec);
  for (const TopicPage& page : TopicPages()) WriteTopicPage(site, page);
  WriteGamePages(site);
  WriteContents(site);
  WriteIndex(site);
  CopyStylesheet(site);
  CopyPictures(site);
  WriteHelpFile(site, dataFolder);
  // Must follow the steps that call WritePage, or pages not yet made would be deleted as stale.
  RemoveStalePages(site);
  return site.ok;
}

}  // namespace helpgen
