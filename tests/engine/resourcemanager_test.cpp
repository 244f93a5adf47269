/*
 * Runs ResourceManager over archives and loose files written for each test: which source wins, how
 * resources are cached, counted and purged, and how streams, fonts and palettes use them.
 * Startup() is shared by the whole program, so the fixtures reset it around each test, and values
 * such as the disc drive are set before a manager is built. A second fixture adds an Application,
 * with which managers register. The last part reads the archives made by the build and compares
 * every listed resource, and the pixels of its sprites, with the manifest.
 */
#include "engine/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/PRF.h"
#include "engine/Palette.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/Resource.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/TSprite.h"
#include "engine/UniHandle.h"
#include "engine/controls/Font.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/engine/ResourceBytes.h"
#include "tests/support/TestEnvironment.h"

using resbytes::ArchiveLayout;
using resbytes::BuildArchive;
using resbytes::Entry;

namespace {

std::string DataOf(Resource* r) {
  if (!r || !r->GetData()) return "<none>";
  return std::string(static_cast<const char*>(r->GetData()), static_cast<size_t>(r->GetSize()));
}

std::vector<std::string> ArchivePaths(ResourceManager& m) {
  std::vector<std::string> paths;
  // The list keeps the position of the walk itself, so nothing else may walk it inside this loop.
  // The cast holds because the list of archives consists of PRF objects.
  for (Object* o = m.Archives().First(); o; o = m.Archives().Next()) {
    paths.push_back(static_cast<PRF*>(o)->GetPath());
  }
  return paths;
}

class ResourceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    // Archive paths are built from this folder, which is why the expected ones start with a
    // backslash, as in "\.\Vardek.prf".
    Startup().programFolder = "\\";
    ResetDebugLogForTests();
  }
  void TearDown() override {
    // Ends a capture that a failed ASSERT may have left running, so it does not reach into the
    // next test.
    StopDebugCapture();
    Startup() = StartupValues();
  }
  // An archive holding one resource per entry, as a data-folder file.
  void Archive(const std::string& where, const std::vector<Entry>& entries) {
    folders.WriteDataFile(where, BuildArchive(entries, {.names = true}));
  }

  TestFolders folders;
  HeadlessScope headless;
};

TEST_F(ResourceManagerTest, ArchivesAreSearchedInReverseOrderOfDiscovery) {
  // Has to be set before the manager is built, as the constructor already collects the archives.
  Startup().discDrive = 'd';
  for (const char* where : {"resource/Vardek.prf", "resource/custom.prf", "Vardek.prf",
                            "blinks.prf", "disc/VARDEK.PRF", "disc/blinks.prf"}) {
    // Every archive holds PAL 1 with its own path as data, so the data read shows which archive
    // answered.
    Archive(where, {{"PAL ", 1, where}});
  }
  ResourceManager m;
  EXPECT_EQ(ArchivePaths(m),
            (std::vector<std::string>{"d:\\blinks.prf", "d:\\Vardek.prf", "\\.\\blinks.prf",
                                      "\\.\\Vardek.prf", "\\resource\\custom.prf",
                                      "\\resource\\Vardek.prf"}));
  // The archive found last, on the disc, is asked first.
  EXPECT_EQ(DataOf(m.Get(kResourcePalette, 1)), "disc/blinks.prf");
}

TEST_F(ResourceManagerTest, WithoutDiscOnlyTheFoldersAreSearched) {
  // The file is there, but with no disc drive set the manager does not look at it.
  Archive("disc/VARDEK.PRF", {{"PAL ", 1, "disc"}});
  Archive("Vardek.prf", {{"PAL ", 1, "program folder"}});
  ResourceManager m;
  EXPECT_EQ(ArchivePaths(m), (std::vector<std::string>{"\\.\\Vardek.prf"}));
  EXPECT_EQ(DataOf(m.Get(kResourcePalette, 1)), "program folder");
}

TEST_F(ResourceManagerTest, CustomArchiveBeatsTheMainOneOfTheSameFolder) {
  Archive("resource/Vardek.prf", {{"TEX ", 3, "main"}, {"PAL ", 4, "only main"}});
  Archive("resource/custom.prf", {{"TEX ", 3, "custom"}});
  ResourceManager m;
  // Number 3 exists as TEX alone; the same number under another type does not count.
  EXPECT_EQ(DataOf(m.Get(kResourcePalette, 3)), "<none>");
  // What the custom archive lacks is still found in the main one.
  EXPECT_EQ(DataOf(m.Get(kResourcePalette, 4)), "only main");
  Resource* sprite = m.Get(kResourceTexture, 3);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(DataOf(sprite), "custom");
}

TEST_F(ResourceManagerTest, LooseFilesComeBeforeArchives) {
  Archive("resource/Vardek.prf", {{"PAL ", 1002, "packed"}, {"FONT", 2, "packed font"}});
  folders.WriteDataFile("resource/1002.PAL", "loose");
  // The loose FONT 2 lies in the program folder and still beats the one packed in the resource
  // folder.
  folders.WriteDataFile("2.fnt", "loose font, lower-case name");
  ResourceManager m;
  EXPECT_EQ(DataOf(m.Get(kResourcePalette, 1002)), "loose");
  EXPECT_EQ(DataOf(m.Get(kResourceFont, 2)), "loose font, lower-case name");
}

TEST_F(ResourceManagerTest, OptionalFolderIsSkippedWithReducedResources) {
  folders.WriteDataFile("resource/optional/1002.PAL", "optional");
  folders.WriteDataFile("optional/7.PLY", "optional player");
  for (int reduced : {0, 1}) {
    SCOPED_TRACE(reduced);
    Startup().reducedResources = reduced;
    // A new manager for each setting, so that nothing cached under the other one can answer.
    ResourceManager m;
    EXPECT_EQ(DataOf(m.Get(kResourcePalette, 1002)), reduced ? "<none>" : "optional");
    EXPECT_EQ(DataOf(m.Get(kResourcePlayer, 7)), reduced ? "<none>" : "optional player");
  }
}

TEST_F(ResourceManagerTest, UseCountsAndReleases) {
  Archive("resource/Vardek.prf", {{"TEX ", 5, "sprite bytes"}});
  ResourceManager m;
  StartDebugCapture();
  Resource* a = m.Get(kResourceTexture, 5);
  Resource* b = m.Get(kResourceTexture, 5);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_NE(dynamic_cast<TSprite*>(a), nullptr);
  // Both calls gave the same object and each added a use, so each needs its own Release.
  EXPECT_EQ(m.UseCount(a), 2);
  m.Release(a);
  m.Release(a);
  EXPECT_EQ(m.UseCount(a), 0);
  // One release too many: the count stays at 0 and no message is written, because the resource is
  // still in the cache.
  m.Release(a);
  EXPECT_EQ(m.UseCount(a), 0);
  EXPECT_TRUE(CapturedDebugLines().empty());
  // Released by all, still cached: handed out again without loading.
  EXPECT_EQ(m.Get(kResourceTexture, 5), a);
  EXPECT_EQ(m.UseCount(a), 1);

  // Made outside the manager and so not in its cache. Releasing it, like releasing null, writes
  // the message and changes nothing else.
  Resource stranger(kResourcePalette, 0);
  m.Release(&stranger);
  m.Release(nullptr);
  EXPECT_EQ(StopDebugCapture(), (std::vector<std::string>{"Freeing an invalid resource!\n",
                                                          "Freeing an invalid resource!\n"}));
}

TEST_F(ResourceManagerTest, ResourceFoundNowhereIsCachedWithoutData) {
  ResourceManager m;
  // A miss gives a resource object without data, not null, so callers have to check GetData as
  // well.
  Resource* r = m.Get(kResourceSync, 44);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetData(), nullptr);
  EXPECT_EQ(r->GetSize(), 0);
  EXPECT_EQ(m.Get(kResourceSync, 44), r);
  EXPECT_EQ(m.UseCount(r), 2);
  // Number 0 is an empty resource; types outside 1-8 are no resources.
  EXPECT_EQ(m.Get(kResourceFont, 0)->GetData(), nullptr);
  EXPECT_EQ(m.Get(0, 1), nullptr);
  EXPECT_EQ(m.Get(9, 1), nullptr);
  // SYNC 44 and FONT 0 are cached; the two invalid types added nothing.
  EXPECT_EQ(m.Cache().Count(), 2);
}

TEST_F(ResourceManagerTest, PurgeFreesUnusedResourcesOldestFirst) {
  Archive("resource/Vardek.prf", {{"PAL ", 1, std::string(1000, 'a')},
                                  {"PAL ", 2, std::string(1000, 'b')},
                                  {"PAL ", 3, std::string(1000, 'c')}});
  ResourceManager m;
  Resource* first = m.Get(kResourcePalette, 1);
  // Keeps its use through both purges below. It must survive them even though it is older than
  // `last`.
  Resource* held = m.Get(kResourcePalette, 2);
  Resource* last = m.Get(kResourcePalette, 3);
  m.Release(first);
  m.Release(last);

  // A budget a little under the bytes in use frees only the oldest unused.
  StartDebugCapture();
  // One byte below the use, so freeing a single resource is enough and the purge stops before
  // `last`.
  m.Purge(Memory().bytesInUse - 1);
  EXPECT_EQ(StopDebugCapture(), (std::vector<std::string>{"Purging a resource.\n"}));
  // -1 means the manager no longer has the resource, while 0 means cached but unused. The pointer
  // itself must not be followed any more.
  EXPECT_EQ(m.UseCount(first), -1);
  EXPECT_EQ(m.UseCount(held), 1);
  EXPECT_EQ(m.UseCount(last), 0);

  // Budget 0 frees every unused resource without a trace.
  StartDebugCapture();
  m.Purge(0);
  EXPECT_TRUE(StopDebugCapture().empty());
  EXPECT_EQ(m.UseCount(last), -1);
  EXPECT_EQ(m.Cache().Count(), 1);
  EXPECT_EQ(DataOf(held), std::string(1000, 'b'));

  // Within the budget nothing goes.
  m.Release(held);
  // The budget equals the bytes in use. That is still within it, so the now unused resource stays
  // with count 0.
  m.Purge(Memory().bytesInUse);
  EXPECT_EQ(m.UseCount(held), 0);
}

// A font without glyphs whose line height is `height`.
std::string FontBytes(uint8_t height) {
  std::string bytes(kFontHeaderBytes, '\0');
  // The index counts 16-bit fields, so it is doubled to reach the byte. The low byte comes first
  // and the high byte stays 0.
  bytes[2 * kFontLineHeight] = static_cast<char>(height);
  return bytes;
}

// A font is read once and shared while its resource stays cached; a purge
// that frees the resource makes the next request read the file again.
TEST_F(ResourceManagerTest, FontIsReadOnceUntilItsResourceIsPurged) {
  folders.WriteDataFile("resource/7.FNT", FontBytes(11));
  // Five bytes are fewer than the header needs, so Font(8) has to give null, just as Font(9) does
  // without any file.
  folders.WriteDataFile("resource/8.FNT", "short");
  ResourceManager m;
  const FontData* font = m.Font(7);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->LineHeight(), 11);
  EXPECT_EQ(m.Font(7), font);
  EXPECT_EQ(m.Font(8), nullptr);
  EXPECT_EQ(m.Font(9), nullptr);

  folders.WriteDataFile("resource/7.FNT", FontBytes(13));
  // The file has changed on disk, but the cached font still answers.
  EXPECT_EQ(m.Font(7)->LineHeight(), 11);
  // Font leaves no use behind on the resource, so a purge to 0 can free it. A FontData pointer
  // obtained earlier should therefore not be kept across a purge.
  m.Purge(0);
  ASSERT_NE(m.Font(7), nullptr);
  EXPECT_EQ(m.Font(7)->LineHeight(), 13);
}

TEST_F(ResourceManagerTest, DamagedEntryFallsThroughToTheNextArchive) {
  std::string bad = BuildArchive({{"TEX ", 8, "broken"}}, {.names = false});
  // The last byte of the file is the top byte of the entry's size, which turns 6 into 0x70000006.
  bad[bad.size() - 1] = 0x70;  // size far past the end of the file
  folders.WriteDataFile("resource/custom.prf", bad);
  Archive("resource/Vardek.prf", {{"TEX ", 8, "intact"}});
  // No valid archive, yet it opens as a file and counts among the three. It is searched first and
  // must simply find nothing.
  folders.WriteDataFile("Vardek.prf", "not an archive at all");
  ResourceManager m;
  EXPECT_EQ(m.Archives().Count(), 3);
  EXPECT_EQ(DataOf(m.Get(kResourceTexture, 8)), "intact");
  EXPECT_EQ(DataOf(m.Get(kResourceTexture, 9)), "<none>");
}

// Streaming, as songs use it: the sound classes on top move the offset and
// length past the WAVE header.
TEST_F(ResourceManagerTest, StreamedResources) {
  Archive("resource/Vardek.prf", {{"WAVE", 30, "RIFF song", "song"}});
  folders.WriteDataFile("resource/31.WAV", "RIFF loose song");
  ResourceManager m;
  // From an archive: the archive's own file, not owned.
  auto* packed = new Resource(kResourceWave, 30, &m, false);
  ASSERT_NE(packed->GetStreamFile(), nullptr);
  EXPECT_EQ(packed->GetData(), nullptr);
  EXPECT_EQ(packed->GetSize(), 0);
  EXPECT_EQ(packed->GetStreamLength(), 9);
  // The header takes 24 bytes and the name "song" with its zero 5 more.
  EXPECT_EQ(packed->GetStreamOffset(), 24 + 5);
  // The only archive here, so First() is the one that holds the song.
  auto* archive = static_cast<PRF*>(m.Archives().First());
  int64_t offset = 0;
  int32_t length = 0;
  EXPECT_EQ(packed->GetStreamFile(), archive->FindResource("WAVE", 30, offset, length));
  delete packed;
  // The archive's file stays open for everything else.
  EXPECT_NE(archive->FindResource("WAVE", 30, offset, length), nullptr);

  // A loose file stays open for the resource.
  Resource loose(kResourceWave, 31, &m, false);
  ASSERT_NE(loose.GetStreamFile(), nullptr);
  EXPECT_EQ(loose.GetStreamOffset(), 0);
  EXPECT_EQ(loose.GetStreamLength(), 15);
  // Unlike a packed stream, a loose one reports the file's length as its size too.
  EXPECT_EQ(loose.GetSize(), 15);
  char text[5] = {};
  // Read without a seek: the file is already positioned at its start.
  ASSERT_EQ(std::fread(text, 1, 4, loose.GetStreamFile()), 4u);
  EXPECT_STREQ(text, "RIFF");

  Resource missing(kResourceWave, 32, &m, false);
  EXPECT_EQ(missing.GetStreamFile(), nullptr);
}

TEST_F(ResourceManagerTest, ListResourcesWritesThePackingList) {
  // Set before the manager is built; the capture starts after it, so the lines compared come from
  // the requests below.
  Startup().listResources = 1;
  Archive("resource/Vardek.prf", {{"WAVE", 12, "w"}, {"TEX ", 13, "t"}});
  folders.WriteDataFile("resource/14.PAL", "p");
  ResourceManager m;
  StartDebugCapture();
  Resource wave(kResourceWave, 12, &m, true);
  m.Get(kResourceTexture, 13);
  m.Get(kResourcePalette, 14);
  m.Get(kResourceTexture, 13);  // cached: no second line
  Resource nowhere(kResourceFont, 99, &m, true);
  EXPECT_EQ(StopDebugCapture(),
            (std::vector<std::string>{"file 'WAVE' (12) \"..\\resource\\12.WAV\"\n",
                                      "file 'TEX ' (13) \"..\\resource\\13.TEX\"\n",
                                      "unknown resource type\n", "unknown resource type\n"}));
}

TEST_F(ResourceManagerTest, OutputResourcesCopiesLooseFilesOnce) {
  Startup().outputResources = 1;
  folders.WriteDataFile("resource/15.PAL", "palette");
  folders.WriteDataFile("resource/16.TEX", "new sprite");
  // A copy that exists already must not be overwritten by the new sprite.
  folders.WriteUserFile("prfout/16.TEX", "kept");
  ResourceManager m;
  m.Get(kResourcePalette, 15);
  m.Get(kResourceTexture, 16);
  EXPECT_EQ(folders.ReadUserFile("prfout/15.PAL"), "palette");
  EXPECT_EQ(folders.ReadUserFile("prfout/16.TEX"), "kept");
}

// The manager inside the application: registration, the purge before
// allocations, and the palette's resources.
class ApplicationResourcesTest : public ResourceManagerTest {
 protected:
  void SetUp() override {
    // First, because the base resets Startup(), and the startup checks below fill it in again.
    ResourceManagerTest::SetUp();
    folders.WriteDataFile("disc/VARDEK.PRF",
                          BuildArchive({{"PAL ", 1002, PaletteBytes()}, {"TEX ", 1, "x"}}, {}));
    ASSERT_EQ(RunStartupChecks(), 1);
    app = new Application();
    // Set before the manager is built: the manager takes no argument and yet has to find the
    // application to register with it.
    gApplication = app;
    app->resourceManager = new ResourceManager();
  }
  void TearDown() override {
    // The manager goes before the application, since its destructor takes it off the application's
    // list.
    delete app->resourceManager;
    app->resourceManager = nullptr;
    delete app;
    gApplication = nullptr;
    ResourceManagerTest::TearDown();
  }
  // 24 header bytes, then entry i = (i, 2i, 3i, 0).
  static std::string PaletteBytes() {
    std::string p(24, '\0');
    for (int i = 0; i < 256; ++i) {
      // The casts keep the low 8 bits, so from entry 128 on the doubled value wraps: entry 200 is
      // (200, 144, 88, 0).
      p += {static_cast<char>(i), static_cast<char>(2 * i), static_cast<char>(3 * i), 0};
    }
    return p;
  }
  Application* app = nullptr;
};

TEST_F(ApplicationResourcesTest, ManagerRegistersAndLeaves) {
  ASSERT_EQ(app->managers->Count(), 1);
  EXPECT_EQ(app->managers->First(), app->resourceManager);
  auto* second = new ResourceManager();
  EXPECT_EQ(app->managers->Count(), 2);
  delete second;
  EXPECT_EQ(app->managers->Count(), 1);
  // The drive was not set by the test; the startup checks found the disc.
  EXPECT_EQ(ArchivePaths(*app->resourceManager), (std::vector<std::string>{"d:\\Vardek.prf"}));
}

TEST_F(ApplicationResourcesTest, PurgeResourcesCutsEveryManager) {
  ResourceManager& m = *app->resourceManager;
  Resource* unused = m.Get(kResourceTexture, 1);
  Resource* held = m.Get(kResourcePalette, 1002);
  m.Release(unused);
  // Goes through the application's list of managers rather than calling this one directly.
  app->PurgeResources(0);
  EXPECT_EQ(m.UseCount(unused), -1);
  EXPECT_EQ(m.UseCount(held), 1);
  // Within the memory budget nothing is freed.
  m.Release(held);
  // -1 does not act as a budget below 0, which would free the unused palette; its count stays at 0
  // instead of turning into -1.
  app->PurgeResources(-1);
  EXPECT_EQ(m.UseCount(held), 0);
}

TEST_F(ApplicationResourcesTest, PaletteLoadsFromTheApplicationsManager) {
  Palette palette;
  ASSERT_EQ(palette.LoadPalette(1002), 1);
  const PaletteEntry& e = palette.GetSavedColors()[5];
  // Entry 5 is stored as 5, 10, 15; the saved colours hold the three in reverse order.
  EXPECT_EQ(e, (PaletteEntry{15, 10, 5, 0}));
  // The palette gave its use back.
  Resource* r = app->resourceManager->Get(kResourcePalette, 1002);
  // The Get above added this one use, so a count of 2 would mean the palette had kept its own.
  EXPECT_EQ(app->resourceManager->UseCount(r), 1);
  // Number 1003 is in no archive, and the load reports it as 0.
  EXPECT_EQ(palette.LoadPalette(1003), 0);
}

// The archives the resource builder made for this build, read through the
// manager as the game reads them: every resource its manifest lists is
// found at its size, and every sprite parses to the loops and cels listed
// and decodes without damage.
namespace built {

struct Listed {
  std::string archive;
  int32_t type = 0;
  int32_t number = 0;
  int32_t bytes = 0;
  // Kept as text in the manifest's own notation, which CelCounts and CelSizes reproduce, so plain
  // string comparison is enough.
  std::string cels, sizes;  // per loop cel counts; per cel WxH
};

// The position in the table plus 1 is the resource type, so the order must match the kResource
// constants. An unknown name gives 0, for which the manager returns null.
int32_t TypeNumber(const std::string& name) {
  const char* names[] = {"WAVE", "PAL", "SYNC", "FONT", "PLYR", "CMP", "SONG", "TEX"};
  for (int32_t i = 0; i < 8; ++i) {
    if (name == names[i]) return i + 1;
  }
  return 0;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Runs one step past the last character so that the final part is added too. Empty parts are
  // kept, which holds the columns in place: "a,,b" gives "a", "" and "b".
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == separator) {
      parts.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::vector<Listed> ReadManifest(const std::string& path) {
  std::vector<Listed> listed;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // A missing manifest gives an empty list, which the test reports with a hint on what to build.
  if (!f) return listed;
  std::string text;
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) text.append(block, n);
  std::fclose(f);
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c = Split(line, '\t');
    // A line needs seven tab-separated columns; c[4] is not used. Shorter lines are skipped, while
    // a number column that does not start with a number makes std::stoi throw.
    if (c.size() < 7) continue;
    listed.push_back({c[0], TypeNumber(c[1]), std::stoi(c[2]), std::stoi(c[3]), c[5], c[6]});
  }
  return listed;
}

// Three loops of 4, 1 and 2 cels give "4,1,2"; a sprite without loops gives "0".
std::string CelCounts(TSprite& s) {
  std::string counts;
  for (int32_t loop = 0; loop < s.GetLoopCount(); ++loop) {
    counts += (loop ? "," : "") + std::to_string(s.GetCelCount(loop));
  }
  return counts.empty() ? "0" : counts;
}

// One flat list over all loops, as in "32x20,32x18". A loop without cels adds nothing, and a
// sprite without any cel gives "-".
std::string CelSizes(TSprite& s) {
  std::string sizes;
  for (int32_t loop = 0; loop < s.GetLoopCount(); ++loop) {
    for (int32_t cel = 0; cel < s.GetCelCount(loop); ++cel) {
      sizes += (sizes.empty() ? "" : ",") + std::to_string(s.GetCelWidth(loop, cel)) + "x" +
               std::to_string(s.GetCelHeight(loop, cel));
    }
  }
  return sizes.empty() ? "-" : sizes;
}

// Draws the cel over black at full opacity and checks a lattice of pixels
// (every 5th row and 3rd column, and the last row and column) against what
// GetPixelColor says of them; counts the opaque pixels checked. Every pixel
// of thousands of cels would take minutes, and a decoding fault shows on
// the lattice as well.
void CheckCelPixels(TSprite& s, int32_t loop, int32_t cel, int64_t& opaque) {
  // Larger cels are checked in their top left 640 x 480 part.
  int32_t w = std::min(s.GetCelWidth(loop, cel), 640);
  int32_t h = std::min(s.GetCelHeight(loop, cel), 480);
  if (w == 0 || h == 0) return;
  PixelBuffer b;
  // ASSERT needs a function that returns void, so the opaque count goes back through a reference.
  ASSERT_TRUE(b.Init(w, h, 2));
  s.DrawCel(loop, cel, b, {0, 0, w, h}, {0, 0, w, h});
  int mismatches = 0;
  // Steps forward but stops at the last position before leaving: with step 5 and end 8 it visits
  // 0, 5 and 7, and the next step gives 12 and ends the loop.
  auto next = [](int32_t at, int32_t step, int32_t end) {
    return at + 1 < end && at + step >= end ? end - 1 : at + step;
  };
  for (int32_t y = 0; y < h; y = next(y, 5, h)) {
    for (int32_t x = 0; x < w; x = next(x, 3, w)) {
      uint32_t colour = 0;
      int32_t type = 0;
      s.GetPixelColor(loop, cel, x, y, colour, type);
      uint16_t c = ColorTo15Bit(colour);
      // Stays 0, the black below, for run types that draw nothing.
      uint16_t expected = 0;
      if (type == TSprite::kRunIndices || type == TSprite::kRunRepeat) {
        expected = c;
        ++opaque;
      }
      // The top 8 bits of the colour are the opacity, blended over black.
      if (type == TSprite::kRunIndicesAlpha) expected = BlendPixel(0, c, colour >> 24);
      if (type == TSprite::kRunAdditive) expected = AddTintPixel(0, c, 255);
      // Shadow and darkening pixels are not compared.
      if (type == TSprite::kRunShadow || type == TSprite::kRunDarkenAdd) continue;
      // The count rises at each mismatch, but the first three per cel are reported, so one broken
      // cel does not flood the output.
      if (b.GetPixel(x, y) != expected && ++mismatches <= 3) {
        ADD_FAILURE() << "pixel " << x << "," << y << " of cel " << loop << "/" << cel;
      }
    }
  }
}

TEST(BuiltResources, ManagerFindsEveryListedResource) {
  std::string data = VARDEK_DATA_DIR;
  std::vector<Listed> listed = ReadManifest(data + "/manifest.txt");
  ASSERT_FALSE(listed.empty()) << "no resources in " << data
                               << ": build the vardek_resources target first";
  TestFolders folders;
  // Resources come from the build's data folder, while anything written still goes to the test's
  // user folder.
  plat::SetFolders(data, folders.User());
  HeadlessScope headless;
  // Done before any cel is drawn or blended.
  BuildBlendTable();
  // This test has no fixture, so it resets Startup() itself, here and at the end.
  Startup() = StartupValues();
  Startup().programFolder = "\\";
  ASSERT_EQ(RunStartupChecks(), 1);
  EXPECT_EQ(Startup().discDrive, 'd');
  EXPECT_EQ(Startup().reducedResources, 0);

  ResourceManager m;
  ASSERT_GT(m.Archives().Count(), 0);
  int64_t opaque = 0;
  // Each archive is opened once; the manifest lists thousands of entries.
  std::map<std::string, std::unique_ptr<PRF>> archives;
  for (const Listed& r : listed) {
    SCOPED_TRACE(r.archive + " " + std::to_string(r.type) + " " + std::to_string(r.number));
    // The archive named holds it at the listed size.
    std::unique_ptr<PRF>& archive = archives[r.archive];
    if (!archive) {
      archive = std::make_unique<PRF>();
      ASSERT_TRUE(archive->Open("d:\\" + r.archive));
      EXPECT_FALSE(archive->IsDamaged());
    }
    UniHandle* h = nullptr;
    int32_t size = 0;
    ASSERT_TRUE(archive->ReadResource(ResourceTypeChars(r.type), r.number, h, size));
    // The size is all that is needed here, but the handle is the caller's to delete.
    delete h;
    EXPECT_EQ(size, r.bytes);

    // Sounds and songs become sound objects of their own (their tests read
    // them); every other type is the resource's bytes as stored.
    if (r.type == kResourceWave || r.type == kResourceSong) continue;
    Resource* got = m.Get(r.type, r.number);
    ASSERT_NE(got, nullptr);
    ASSERT_NE(got->GetData(), nullptr);
    // The size must match through the manager as well, which has its own search order and could
    // pick another source.
    EXPECT_EQ(got->GetSize(), r.bytes);
    if (r.type == kResourceTexture) {
      auto* sprite = dynamic_cast<TSprite*>(got);
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(CelCounts(*sprite), r.cels);
      EXPECT_EQ(CelSizes(*sprite), r.sizes);
      for (int32_t loop = 0; loop < sprite->GetLoopCount(); ++loop) {
        for (int32_t cel = 0; cel < sprite->GetCelCount(loop); ++cel) {
          CheckCelPixels(*sprite, loop, cel, opaque);
        }
      }
      // Asked after all cels have been drawn, since decoding happens while drawing.
      EXPECT_FALSE(sprite->ReportedDecompressionFailure());
    }
    m.Release(got);
  }
  // Without any opaque pixel the comparison would have passed on black alone.
  EXPECT_GT(opaque, 0);
  // Loading and drawing must not have raised an error message for the player either.
  EXPECT_TRUE(headless.Backend().MessageBoxes().empty());
  Startup() = StartupValues();
}

}  // namespace built

}  // namespace
