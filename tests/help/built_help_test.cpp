// The help document as the build made it (the data folder's VARDEK.HLP and
// help/): every help context the program can ask for opens a page and a
// place that exist, every link of every page leads somewhere real, and
// every solitaire game has its page, with the picture of its opening
// layout once the game can be played and an honest notice until then.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/parts/InstallGame.h"
#include "engine/SolitaireGameTable.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/HelpDocument.h"
#include "platform/Png.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "solitaire/SolGameTable.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = VARDEK_DATA_DIR;
const std::string kPages = kData + "/help/";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Matches(const std::string& html, const std::regex& pattern, int group) {
  std::vector<std::string> out;
  for (std::sregex_iterator it(html.begin(), html.end(), pattern), end; it != end; ++it)
    out.push_back((*it)[group].str());
  return out;
}

std::vector<std::string> Anchors(const std::string& html) {
  static const std::regex id(R"re(\sid="([^"]*)")re");
  return Matches(html, id, 1);
}

std::string Title(const std::string& html) {
  static const std::regex h1(R"re(<h1 id="[^"]*">([^<]*)</h1>)re");
  std::vector<std::string> titles = Matches(html, h1, 1);
  return titles.size() == 1 ? titles[0] : "<" + std::to_string(titles.size()) + " titles>";
}

std::vector<std::string> HelpPages() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(kPages))
    if (e.path().extension() == ".html") names.push_back(e.path().filename().string());
  return names;
}

// Help contexts some command asks for, read from the program's own
// command table.
std::set<int32_t> CommandContexts() {
  std::set<int32_t> contexts;
  for (int32_t command = 0; command <= 0xFFFF; ++command) {
    const MenuCommandEntry* e = FindMenuCommand(command);
    if (e && e->action == MenuAction::kHelpContext) contexts.insert(e->argument);
  }
  return contexts;
}

// Contexts whose topics belong to games of later versions: until those
// games bring their pages, they open the contents.
const std::set<int32_t> kLaterTopics = {6, 10, 45, 50, 55, 2006, 2007};

class BuiltHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kData + "/VARDEK.HLP")) << "the help file was not built";
    user = fs::temp_directory_path() / ("vardek-help-test-" + std::to_string(::getpid()));
    fs::create_directories(user);
    plat::SetFolders(kData, user.string());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::ReadWholeFile("\\VARDEK.HLP", bytes));
    ASSERT_TRUE(map.Parse(bytes));
  }
  void TearDown() override { fs::remove_all(user); }

  // The page a request opens, checked to exist with its anchor.
  std::string Open(plat::HelpRequest request, int32_t context) {
    plat::HelpPage page;
    EXPECT_TRUE(plat::LocateHelpPage("\\VARDEK.HLP", request, context, page));
    if (page.file.empty()) return "";
    const std::string html = ReadText(page.file);
    if (!page.anchor.empty()) {
      std::vector<std::string> ids = Anchors(html);
      EXPECT_NE(std::find(ids.begin(), ids.end(), page.anchor), ids.end())
          << page.file << " has no place #" << page.anchor;
    }
    return html;
  }

  fs::path user;
  plat::HelpMap map;
};

TEST_F(BuiltHelpTest, EveryContextTheProgramAsksForOpensItsPage) {
  std::set<int32_t> contexts = CommandContexts();
  ASSERT_TRUE(contexts.count(1) && contexts.count(13));
  for (const SolitaireGameEntry& g : kSolitaireGameTable) contexts.insert(SolitaireHelpContext(g.number));
  const std::string contents = Title(Open(plat::HelpRequest::Contents, 0));
  EXPECT_EQ(contents, "Vardek Help");
  for (int32_t context : contexts) {
    SCOPED_TRACE(context);
    const std::string title = Title(Open(plat::HelpRequest::Context, context));
    if (map.Topics().count(context)) {
      EXPECT_NE(title, contents);
    } else {
      EXPECT_TRUE(kLaterTopics.count(context)) << "no topic of its own";
      EXPECT_EQ(title, contents);
    }
  }
  EXPECT_EQ(Title(Open(plat::HelpRequest::Context, 1)), "About Vardek");
  EXPECT_EQ(Title(Open(plat::HelpRequest::Context, 13)), "About Solitaire");
  EXPECT_EQ(Title(Open(plat::HelpRequest::Index, 0)), "Index");
  EXPECT_EQ(Title(Open(plat::HelpRequest::HelpOnHelp, 0)), "Using the help");
  for (const SolitaireGameEntry& g : kSolitaireGameTable) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(Title(Open(plat::HelpRequest::Context, SolitaireHelpContext(g.number))), g.name);
  }
}

TEST_F(BuiltHelpTest, EveryLinkOfEveryPageLeadsToAPageAndPlaceThatExist) {
  std::map<std::string, std::set<std::string>> anchors;
  for (const std::string& name : HelpPages()) {
    std::vector<std::string> ids = Anchors(ReadText(kPages + name));
    anchors[name] = std::set<std::string>(ids.begin(), ids.end());
    EXPECT_EQ(anchors[name].size(), ids.size()) << name << " uses a place name twice";
  }
  ASSERT_GE(anchors.size(), 58u);
  static const std::regex link(R"re(\s(href|src)="([^"]*)")re");
  for (const auto& [name, ids] : anchors) {
    SCOPED_TRACE(name);
    const std::string html = ReadText(kPages + name);
    EXPECT_NE(Title(html).front(), '<');
    bool backToContents = false;
    for (const std::string& target : Matches(html, link, 2)) {
      const size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
      // The help works offline and stays inside its own folder.
      EXPECT_EQ(file.find_first_of(":/\\"), std::string::npos) << target;
      const std::string page = file.empty() ? name : file;
      EXPECT_TRUE(fs::is_regular_file(kPages + page)) << target;
      if (!anchor.empty()) {
        EXPECT_TRUE(anchors.count(page) && anchors[page].count(anchor)) << target;
      }
      backToContents = backToContents || target == "index.html";
    }
    EXPECT_TRUE(backToContents) << "no way back to the contents";
  }
}

TEST_F(BuiltHelpTest, EveryGameHasAWholePageWithItsPictureOnceItCanBePlayed) {
  const std::string index = ReadText(kPages + "a-z.html");
  const std::string contents = ReadText(kPages + "index.html");
  const std::vector<std::string> sections = {"Object", "Layout", "Moves", "Stock and redeals",
                                             "Scoring", "Options", "Tip"};
  for (const SolitaireGameEntry& g : kSolitaireGameTable) {
    SCOPED_TRACE(g.name);
    plat::HelpPage page;
    ASSERT_TRUE(plat::LocateHelpPage("\\VARDEK.HLP", plat::HelpRequest::Context,
                                     SolitaireHelpContext(g.number), page));
    const std::string html = ReadText(page.file);
    const std::string file = fs::path(page.file).filename().string();
    for (const std::string& s : sections)
      EXPECT_NE(html.find(">" + s + "</h2>"), std::string::npos) << "no section " << s;
    EXPECT_NE(index.find("href=\"" + file + "\""), std::string::npos) << "missing from the index";
    EXPECT_NE(contents.find("href=\"" + file + "\""), std::string::npos) << "missing from the contents";

    static const std::regex image(R"re(<img src="([^"]*)")re");
    std::vector<std::string> pictures = Matches(html, image, 1);
    const bool playable = FindSolGame(g.number)->make != nullptr;
    if (playable) {
      ASSERT_EQ(pictures.size(), 1u);
      plat::PngPicture picture;
      ASSERT_TRUE(plat::ReadPng(kPages + pictures[0], picture));
      EXPECT_EQ(picture.width, 640);
      EXPECT_EQ(picture.height, 480);
      EXPECT_EQ(html.find("Coming soon"), std::string::npos);
    } else {
      EXPECT_TRUE(pictures.empty());
      EXPECT_NE(html.find("Coming soon"), std::string::npos);
      EXPECT_NE(contents.find(">" + std::string(g.name) + "</a> <span class=\"soon-mark\">"),
                std::string::npos);
    }
  }
}

// The card and tile games of the collection, each with whether the menus
// offer it (its room is built once every part of the program is installed).
struct MenuGame {
  std::string name;
  bool built;
};
std::vector<MenuGame> MenuGames() {
  static const bool installed = (InstallGame(), true);
  (void)installed;
  std::vector<MenuGame> games;
  for (const RoomInfo& room : kRoomTable) {
    const bool card = room.number >= kRoomCribbage && room.number <= kRoomGoFish;
    const bool tiles = room.number >= kRoomDavivudAveze && room.number <= kRoomGravityTiles;
    if (card || tiles) games.push_back({room.name, IsRoomBuilt(room.number)});
  }
  return games;
}

// The names in a marked list of the page ("games-built" or "games-coming").
std::set<std::string> MarkedNames(const std::string& html, const std::string& mark) {
  std::set<std::string> names;
  const std::regex span("<span class=\"" + mark + "\">(.*?)</span>");
  static const std::regex name(R"re(<strong>([^<]*)</strong>)re");
  for (const std::string& list : Matches(html, span, 1))
    for (const std::string& n : Matches(list, name, 1)) names.insert(n);
  return names;
}

TEST_F(BuiltHelpTest, TheHelpNamesTheGamesTheMenusOfferAndThoseStillToCome) {
  std::set<std::string> built, coming;
  for (const MenuGame& g : MenuGames()) (g.built ? built : coming).insert(g.name);
  ASSERT_TRUE(built.count("Hearts") && built.count("Davivud Aveze"));
  const std::string about = ReadText(kPages + "about.html");
  EXPECT_EQ(MarkedNames(about, "games-built"), built);
  EXPECT_EQ(MarkedNames(about, "games-coming"), coming);
  if (coming.empty()) {
    EXPECT_NE(about.find("Every game of the collection"), std::string::npos);
  }
  const std::string lobbies = ReadText(kPages + "lobbies.html");
  EXPECT_EQ(MarkedNames(lobbies, "games-coming"), coming);
  for (const std::string& page : {about, lobbies}) {
    EXPECT_EQ(page.find("{{"), std::string::npos) << "a list was left unmade";
    // Nothing built is called coming, and the stand-in rooms are gone.
    EXPECT_EQ(page.find("lead to their rooms"), std::string::npos);
    EXPECT_EQ(page.find("cannot be played"), std::string::npos);
  }
}

// Every game that plays has its page with a picture of its table, rendered
// by the program; so have the lobbies.
TEST_F(BuiltHelpTest, EveryGameThatPlaysAndTheLobbiesHaveAPageWithAPicture) {
  static const std::regex image(R"re(<img src="([^"]*)")re");
  std::map<std::string, std::string> pageByTitle;
  for (const std::string& name : HelpPages()) pageByTitle[Title(ReadText(kPages + name))] = name;
  std::vector<std::string> titles = {"The lobbies"};
  for (const MenuGame& g : MenuGames())
    if (g.built) titles.push_back(g.name);
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(pageByTitle.count(title)) << "no page";
    std::vector<std::string> pictures = Matches(ReadText(kPages + pageByTitle[title]), image, 1);
    ASSERT_FALSE(pictures.empty()) << "no picture";
    for (const std::string& file : pictures) {
      plat::PngPicture picture;
      EXPECT_TRUE(plat::ReadPng(kPages + file, picture)) << file;
      EXPECT_GE(picture.width, 320) << file;
    }
  }
}

// A picture left from a game that stopped being dealt, or a page the help
// no longer has, would mislead: the build keeps only what it made.
TEST_F(BuiltHelpTest, TheFolderHoldsOnlyThePagesAndPicturesOfThisBuild) {
  std::set<std::string> linked = {"vardek.css"};
  static const std::regex link(R"re(\s(href|src)="([^"#]*))re");
  for (const std::string& name : HelpPages()) {
    linked.insert(name);
    for (const std::string& target : Matches(ReadText(kPages + name), link, 2))
      if (!target.empty()) linked.insert(target);
  }
  for (const fs::directory_entry& e : fs::directory_iterator(kPages))
    EXPECT_TRUE(linked.count(e.path().filename().string())) << e.path() << " is linked from no page";
}

}  // namespace
