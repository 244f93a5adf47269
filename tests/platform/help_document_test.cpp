// The help file's table of pages and the way a help request finds its page:
// what the table accepts (only page names of the help folder), what a
// request without its own topic opens, missing pages, and the file URI
// handed to the browser.
#include "platform/HelpDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TestEnvironment.h"

namespace {

using plat::HelpMap;
using plat::HelpRequest;
using plat::HelpTarget;

// Copies the text byte for byte, so a carriage return or a zero in a table reaches the parser
// unchanged.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Folds page and anchor into one string, so a single comparison checks both. A target without an
// anchor gets no "#", which keeps "index.html" distinct from a page with an anchor.
std::string Joined(const HelpTarget& t) { return t.anchor.empty() ? t.page : t.page + "#" + t.anchor; }

// A table whose contents line is always good; `line` is the one under test.
std::string TopicOf(const std::string& line) {
  // Parse succeeds even when the tested line is bad: a line that is refused is skipped and does
  // not spoil the rest of the table.
  HelpMap map;
  EXPECT_TRUE(map.Parse(Bytes("contents index.html\n" + line + "\n")));
  // Topic 7 is asked for whether or not the line was taken. If it was dropped, Find falls back to
  // the contents page, so "index.html" is how a refusal shows.
  return Joined(map.Find(HelpRequest::Context, 7));
}

TEST(HelpMapTest, TakesOnlyPageNamesOfTheHelpFolder) {
  struct Case {
    const char* line;
    const char* opens;  // for context 7
  };
  // Every line refused here leaves "index.html". Names are lower case and end in ".html"; path
  // steps, a leading "-", an empty or second anchor and trailing words each spoil a line. The
  // topic number is plain decimal of at most nine digits, so "000000007" is read as 7 while
  // "0000000007" is dropped.
  const Case cases[] = {
      {"7 klondike.html", "klondike.html"},
      {"7 solitaire-klondike.html#klondike", "solitaire-klondike.html#klondike"},
      {"7\tbest-21.html#tip\r", "best-21.html#tip"},
      {"  7   a-z.html  ", "a-z.html"},
      {"; 7 klondike.html", "index.html"},
      {"7 ../secret.html", "index.html"},
      {"7 /etc/passwd.html", "index.html"},
      {"7 Klondike.html", "index.html"},
      {"7 klondike.htm", "index.html"},
      {"7 .html", "index.html"},
      {"7 -x.html", "index.html"},
      {"7 klondike.html#", "index.html"},
      {"7 klondike.html#Top", "index.html"},
      {"7 klondike.html#a#b", "index.html"},
      {"7 javascript:alert(1).html", "index.html"},
      {"7 klondike.html extra", "index.html"},
      {"7", "index.html"},
      {"-7 klondike.html", "index.html"},
      {"0x7 klondike.html", "index.html"},
      {"0000000007 klondike.html", "index.html"},  // more than nine digits
      {"000000007 klondike.html", "klondike.html"},
  };
  // The trace names the line under test, because the fallback answer alone would not tell which
  // one failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(TopicOf(c.line), c.opens);
  }
}

TEST(HelpMapTest, RequestsWithoutTheirOwnPageOpenTheContents) {
  HelpMap map;
  // Topic 30 appears twice. The second line, golf.html, is dropped rather than replacing the
  // first, which is why Topics holds 2 entries (30 and 1) and not 3.
  ASSERT_TRUE(map.Parse(Bytes("; the help\r\ncontents index.html\r\n30 klondike.html#klondike\r\n"
                              "30 golf.html\r\n1 about.html\r\n")));
  EXPECT_EQ(Joined(map.Find(HelpRequest::Context, 30)), "klondike.html#klondike");  // first wins
  EXPECT_EQ(Joined(map.Find(HelpRequest::Context, 1)), "about.html");
  // Topic 45 is not in the table, and there is no index or help-on-help line either, so all three
  // requests end at the contents page.
  EXPECT_EQ(Joined(map.Find(HelpRequest::Context, 45)), "index.html");
  EXPECT_EQ(Joined(map.Find(HelpRequest::Index, 0)), "index.html");
  EXPECT_EQ(Joined(map.Find(HelpRequest::HelpOnHelp, 0)), "index.html");
  EXPECT_EQ(map.Topics().size(), 2u);

  // The contents line may come last and may lack a line end; its place in the table does not
  // matter.
  ASSERT_TRUE(map.Parse(Bytes("index a-z.html\nhelp-on-help using-help.html\ncontents index.html")));
  EXPECT_EQ(Joined(map.Find(HelpRequest::Index, 0)), "a-z.html");
  EXPECT_EQ(Joined(map.Find(HelpRequest::HelpOnHelp, 0)), "using-help.html");
  EXPECT_TRUE(map.Topics().empty());  // a new parse forgets the old table
}

// The contents page is the last resort of every lookup, so a table without a valid one is refused
// as a whole, even if its other lines are good. A contents line with a path in it counts as
// missing.
TEST(HelpMapTest, ATableWithoutContentsShowsNothing) {
  HelpMap map;
  EXPECT_FALSE(map.Parse(Bytes("")));
  EXPECT_FALSE(map.Parse(Bytes("index a-z.html\n1 about.html\n")));
  EXPECT_FALSE(map.Parse(Bytes("contents ../index.html\n")));
  // Three hundred zero bytes stand for a file that is not text: no contents line can be found in
  // them.
  std::vector<uint8_t> binary(300, 0);
  EXPECT_FALSE(map.Parse(binary));
}

TEST(HelpMapTest, ReadsOnlyTheStartOfAnOverlongTable) {
  // The contents line takes 20 bytes and the comment line after it another kMaxBytes, so the limit
  // falls inside the comment and topic 7 lies beyond it. The parse still succeeds, because what
  // was read holds the contents line.
  std::string text = "contents index.html\n";
  text.append(HelpMap::kMaxBytes, ';');
  text += "\n7 klondike.html\n";
  HelpMap map;
  ASSERT_TRUE(map.Parse(Bytes(text)));
  EXPECT_EQ(Joined(map.Find(HelpRequest::Context, 7)), "index.html");
}

// Lays out a help table in the data folder with its pages in a "help" folder beside it. Topic 31
// deliberately names a page that is never written.
class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders.WriteDataFile("VARDEK.HLP",
                          "contents index.html\nindex a-z.html\n30 klondike.html#klondike\n"
                          "31 missing.html#top\n");
    folders.WriteDataFile("help/index.html", "<h1>Contents</h1>");
    folders.WriteDataFile("help/a-z.html", "<h1>Index</h1>");
    folders.WriteDataFile("help/klondike.html", "<h1 id=\"klondike\">Klondike</h1>");
  }
  // Builds the full path a lookup should give for a page of the data folder.
  std::string Help(const std::string& file) const { return folders.Data() + "/help/" + file; }

  TestFolders folders;
};

TEST_F(HelpPageTest, FindsThePageBesideTheHelpFile) {
  struct Case {
    HelpRequest request;
    int32_t context;
    const char* file;
    const char* anchor;
  };
  const Case cases[] = {
      {HelpRequest::Context, 30, "klondike.html", "klondike"},
      {HelpRequest::Context, 31, "index.html", ""},  // its page is missing
      {HelpRequest::Context, 99, "index.html", ""},
      {HelpRequest::Index, 0, "a-z.html", ""},
      {HelpRequest::HelpOnHelp, 0, "index.html", ""},
      {HelpRequest::Contents, 0, "index.html", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    plat::HelpPage page;
    // The leading backslash does not make the name absolute: the file is still found in the data
    // folder. The page object is new for each case, so an answer cannot be left over from the case
    // before.
    ASSERT_TRUE(plat::LocateHelpPage("\\VARDEK.HLP", c.request, c.context, page));
    EXPECT_EQ(page.file, Help(c.file));
    EXPECT_EQ(page.anchor, c.anchor);
  }
}

TEST_F(HelpPageTest, NothingWithoutTheHelpFileOrItsContentsPage) {
  plat::HelpPage page;
  // No such help file exists, so there is no table to search.
  EXPECT_FALSE(plat::LocateHelpPage("\\OTHER.HLP", HelpRequest::Contents, 0, page));
  EXPECT_FALSE(plat::LocateHelpPage("VARDEK.HLP\\..\\..", HelpRequest::Contents, 0, page));
  // The new table parses, but its contents page does not exist. A contents request has nothing
  // left to fall back on and fails, while topic 30 still opens because its own page is there.
  folders.WriteDataFile("VARDEK.HLP", "contents gone.html\n30 klondike.html\n");
  EXPECT_FALSE(plat::LocateHelpPage("\\VARDEK.HLP", HelpRequest::Contents, 0, page));
  EXPECT_TRUE(plat::LocateHelpPage("\\VARDEK.HLP", HelpRequest::Context, 30, page));
  EXPECT_EQ(page.file, Help("klondike.html"));
}

// The user folder's table hides the data folder's one completely. Topic 30 exists only in the
// hidden table, so the request falls to the user's contents page, and that page is looked up
// beside the user's table.
TEST_F(HelpPageTest, AHelpFileInTheUserFolderBringsItsOwnPages) {
  folders.WriteUserFile("VARDEK.HLP", "contents own.html\n");
  folders.WriteUserFile("help/own.html", "<h1>Own</h1>");
  plat::HelpPage page;
  ASSERT_TRUE(plat::LocateHelpPage("\\VARDEK.HLP", HelpRequest::Context, 30, page));
  EXPECT_EQ(page.file, folders.User() + "/help/own.html");
}

// Without a viewer the page is still located and handed back, so the caller can name it, but help
// does not count as open. HelpShows counts both requests, the unshown one included.
TEST_F(HelpPageTest, TheHeadlessViewerShowsWhatItFinds) {
  plat::HeadlessBackend b;
  std::string page;
  EXPECT_EQ(b.ShowHelp("\\VARDEK.HLP", HelpRequest::Context, 30, page), plat::HelpResult::Shown);
  EXPECT_EQ(page, Help("klondike.html"));
  EXPECT_EQ(b.LastHelpPage().anchor, "klondike");
  EXPECT_TRUE(b.HelpOpen());
  b.SetHelpViewer(false);
  EXPECT_EQ(b.ShowHelp("\\VARDEK.HLP", HelpRequest::Index, 0, page), plat::HelpResult::NoViewer);
  EXPECT_EQ(page, Help("a-z.html"));
  EXPECT_FALSE(b.HelpOpen());
  EXPECT_EQ(b.HelpShows(), 2u);
}

// In a URI "#", "?" and "%" have meanings of their own, so inside a path they are escaped as %23,
// %3F and %25. The anchor's "#" is added afterwards and stays bare. Other bytes are escaped one at
// a time, so the two UTF-8 bytes of an accented letter give %C3%A9, and a "./" step is dropped.
TEST(FileUriTest, EncodesThePathAndKeepsTheAnchor) {
  EXPECT_EQ(plat::FileUri("/usr/share/vardek/help/a-z.html", ""),
            "file:///usr/share/vardek/help/a-z.html");
  EXPECT_EQ(plat::FileUri("/home/ann/My Games/help/klondike.html", "klondike"),
            "file:///home/ann/My%20Games/help/klondike.html#klondike");
  EXPECT_EQ(plat::FileUri("/tmp/a#b?c%d/x.html", ""), "file:///tmp/a%23b%3Fc%25d/x.html");
  EXPECT_EQ(plat::FileUri("/tmp/caf\xc3\xa9/./x.html", ""), "file:///tmp/caf%C3%A9/x.html");
  // A relative path is made absolute first. The result depends on the working directory, so just
  // its start and its end are checked.
  const std::string relative = plat::FileUri("help/x.html", "");
  EXPECT_EQ(relative.rfind("file:///", 0), 0u);
  EXPECT_NE(relative.find("/help/x.html"), std::string::npos);
}

}  // namespace
