/*
 * Exercises file access over two folders: reads look in the user layer and then in the data layer,
 * while writes land in the user layer only. Drive D maps to the read-only disc folder inside the
 * data layer. The tests seed either layer through TestFolders, call plat with mixed spellings and
 * separators, and compare the outcome with host paths or the user files themselves. The two roots
 * are shared state set by plat::SetFolders, so the test of the default folders puts the fixture's
 * pair back at its end.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

// The marker text keeps a file that cannot be read apart from one that is empty.
std::string ReadText(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

// Opens through plat::OpenFile, so the layer rules under test apply to the write as well.
bool WriteText(const std::string& path, const std::string& text, const char* mode = "wb") {
  std::FILE* f = plat::OpenFile(path, mode);
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The close comes first in the condition so that it runs even after a short write. It is checked
  // too, because buffered data may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

class FilesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one has its own TestFolders object.
  TestFolders folders;
};

TEST_F(FilesTest, ReadsTheUserLayerFirstThenTheDataLayer) {
  folders.WriteDataFile("tarvel.inf", "data");
  EXPECT_EQ(ReadText("tarvel.inf"), "data");
  folders.WriteUserFile("TARVEL.INF", "user");
  // The user file hides the data file although the two are spelled differently. The leading
  // backslash means the root of the program folder.
  EXPECT_EQ(ReadText("\\tarvel.inf"), "user");
  EXPECT_EQ(plat::FindHostPath("tarvel.inf"), folders.User() + "/TARVEL.INF");
}

TEST_F(FilesTest, LooksUpEveryPartOfAPathIgnoringCase) {
  folders.WriteDataFile("Mahjong Layouts/mjl0.grd", "layout");
  // Either slash works as a separator, and "." parts are skipped.
  for (const char* path : {"Mahjong Layouts\\mjl0.grd", "\\MAHJONG LAYOUTS\\MJL0.GRD",
                           "mahjong layouts/Mjl0.Grd", ".\\Mahjong Layouts\\.\\mjl0.grd"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(plat::FileExists(path));
    EXPECT_EQ(plat::FindHostPath(path), folders.Data() + "/Mahjong Layouts/mjl0.grd");
  }
  EXPECT_TRUE(plat::FolderExists("mahjong layouts"));
  EXPECT_FALSE(plat::FileExists("mahjong layouts"));
  EXPECT_FALSE(plat::FolderExists("Mahjong Layouts\\mjl0.grd"));
  EXPECT_FALSE(
      plat::FileExists("Mahjong Layouts\\mjl0.grd\\"));  // a trailing separator means a folder
}

TEST_F(FilesTest, DriveDIsTheDiscFolderAndNoOtherDriveExists) {
  folders.WriteDataFile("disc/VARDEK.PRF", "archive");
  // The drive letter matches in either case, and a path without a separator after the colon also
  // starts at the root of the disc.
  for (const char* path : {"d:\\VARDEK.PRF", "D:\\vardek.prf", "D:vardek.prf", "d:/Vardek.prf"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ReadText(path), "archive");
  }
  EXPECT_TRUE(plat::FolderExists("D:\\"));
  // The disc is no part of the program folder.
  EXPECT_FALSE(plat::FileExists("VARDEK.PRF"));
  // The disc folder lies inside the data layer, yet neither its name nor a folder listing may
  // reveal it there.
  EXPECT_FALSE(plat::FileExists("disc\\VARDEK.PRF"));
  EXPECT_TRUE(plat::ListFolder("\\", "*", true).empty());
  for (const char* path : {"c:\\VARDEK.PRF", "e:\\VARDEK.PRF", "Z:VARDEK.PRF"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(plat::FileExists(path));
  }
  // The disc is read-only.
  EXPECT_EQ(plat::OpenFile("D:\\new.prf", "wb"), nullptr);
  // On other data files "r+b" makes a copy in the user layer and opens that. On the disc it has to
  // fail instead.
  EXPECT_EQ(plat::OpenFile("D:\\VARDEK.PRF", "r+b"), nullptr);
  EXPECT_FALSE(plat::RemoveFile("D:\\VARDEK.PRF"));
  EXPECT_EQ(plat::WriteHostPath("D:\\VARDEK.PRF"), "");
  // None of the refused calls above may have changed the archive.
  EXPECT_EQ(ReadText("d:\\VARDEK.PRF"), "archive");
}

TEST_F(FilesTest, RefusesPathsThatLeaveTheFolderOrNameNoFile) {
  folders.WriteDataFile("inside.txt", "in");
  // Depth is what counts: "a\\..\\..\\inside.txt" goes down one, back to the root and then above
  // it. "D:\\..\\inside.txt" would climb from the disc into the data folder around it. The others
  // hold a character or a drive that no name may have, or a part made only of dots.
  for (const char* path :
       {"..\\data\\inside.txt", "a\\..\\..\\inside.txt", "D:\\..\\inside.txt", "../user/x.txt",
        "a:b.txt", "what?.txt", "star*.txt", "pipe|.txt", "...\\inside.txt", "c:\\inside.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(plat::FindHostPath(path), "");
    EXPECT_EQ(plat::WriteHostPath(path), "");
    EXPECT_EQ(plat::OpenFile(path, "wb"), nullptr);
    EXPECT_FALSE(plat::MakeFolder(path));
  }
  // The test makes no folder named sub, so the two parts must cancel out without being looked up.
  EXPECT_EQ(ReadText("sub\\..\\inside.txt"), "in");  // ".." that stays inside is fine
}

TEST_F(FilesTest, WritesGoToTheUserLayerWithTheGivenSpelling) {
  folders.WriteDataFile("Mahjong Layouts/mjl0.grd", "provided");
  ASSERT_TRUE(WriteText("MAHJONG LAYOUTS\\mjlu0.grd", "mine"));
  // The data layer's folder is made in the user layer; the file keeps its name.
  EXPECT_TRUE(fs::exists(folders.User() + "/MAHJONG LAYOUTS/mjlu0.grd"));
  EXPECT_FALSE(fs::exists(folders.Data() + "/Mahjong Layouts/mjlu0.grd"));
  EXPECT_EQ(ReadText("mahjong layouts\\MJLU0.GRD"), "mine");
  EXPECT_EQ(ReadText("mahjong layouts\\mjl0.grd"), "provided");

  // An existing user file is matched ignoring case, not doubled.
  folders.WriteUserFile("Vardek.ini", "old");
  // The open finds Vardek.ini and writes into it, so the old spelling stays on disk.
  ASSERT_TRUE(WriteText("VARDEK.INI", "new"));
  EXPECT_EQ(folders.ReadUserFile("Vardek.ini"), "new");
  EXPECT_FALSE(fs::exists(folders.User() + "/VARDEK.INI"));

  // A folder that exists nowhere is not made by a file write.
  EXPECT_EQ(plat::OpenFile("user7\\sol0.sav", "wb"), nullptr);
  // WriteHostPath only works out where a file would go. It gives a path here although the folder
  // is missing and the open above has failed.
  EXPECT_EQ(plat::WriteHostPath("user7\\Sol0.sav"), folders.User() + "/user7/Sol0.sav");
}

// "r+b" and "ab" need the old contents, so a file found only in the data layer is first copied to
// the user layer. Writing X over the first byte of "abc" gives "Xbc", and appending to "one" gives
// "one+two".
TEST_F(FilesTest, UpdateAndAppendModesStartFromTheDataLayerCopy) {
  folders.WriteDataFile("user0.log", "abc");
  std::FILE* f = plat::OpenFile("USER0.LOG", "r+b");
  ASSERT_NE(f, nullptr);
  std::fputc('X', f);
  std::fclose(f);
  EXPECT_EQ(folders.ReadUserFile("USER0.LOG"), "Xbc");

  folders.WriteDataFile("notes.txt", "one");
  ASSERT_TRUE(WriteText("notes.txt", "+two", "ab"));
  EXPECT_EQ(ReadText("notes.txt"), "one+two");

  EXPECT_EQ(ReadText("user0.log"), "Xbc");
  // Update mode does not create a file, and an unknown or null mode is refused even for a file
  // that exists.
  EXPECT_EQ(plat::OpenFile("absent.log", "r+b"), nullptr);
  EXPECT_EQ(plat::OpenFile("notes.txt", "q"), nullptr);
  EXPECT_EQ(plat::OpenFile("notes.txt", nullptr), nullptr);
}

TEST_F(FilesTest, RemovesOnlyFromTheUserLayer) {
  folders.WriteDataFile("shared.txt", "data");
  folders.WriteUserFile("Shared.TXT", "user");
  // A successful removal does not mean that the name is gone: a data file of the same name comes
  // back into view.
  EXPECT_TRUE(plat::RemoveFile("SHARED.txt"));
  EXPECT_EQ(ReadText("shared.txt"), "data");     // the data copy shows again
  EXPECT_FALSE(plat::RemoveFile("shared.txt"));  // and cannot be removed
  EXPECT_TRUE(plat::FileExists("shared.txt"));
  EXPECT_FALSE(plat::RemoveFile("missing.txt"));
}

TEST_F(FilesTest, MakesAndRemovesFolders) {
  EXPECT_TRUE(plat::MakeFolder("user3"));
  EXPECT_FALSE(plat::MakeFolder("USER3"));           // already there
  EXPECT_FALSE(plat::MakeFolder("nowhere\\user3"));  // parent must exist
  // An ASSERT, because the refusal below means something only if the folder really holds a file.
  ASSERT_TRUE(WriteText("User3\\sol0.sav", "save"));
  EXPECT_FALSE(plat::RemoveFolder("user3"));  // not empty
  EXPECT_TRUE(plat::RemoveFile("user3\\SOL0.SAV"));
  EXPECT_TRUE(plat::RemoveFolder("user3"));
  EXPECT_FALSE(plat::FolderExists("user3"));
  EXPECT_FALSE(plat::RemoveFolder("\\"));  // never the program folder itself
}

// USER0.LOG hides user0.log, so the name is listed once and in the user's spelling. The order
// ignores case: "readme.txt" comes before "USER0.LOG", which a plain byte comparison would turn
// round.
TEST_F(FilesTest, ListingsMergeBothLayersAndHideTheDataCopies) {
  folders.WriteDataFile("user0.log", "");
  folders.WriteDataFile("user1.log", "");
  folders.WriteDataFile("user1/old.sav", "");
  folders.WriteDataFile("readme.txt", "");
  folders.WriteUserFile("USER0.LOG", "");
  folders.WriteUserFile("User2.log", "");
  folders.WriteUserFile("user2/a.sav", "");
  folders.WriteUserFile("user2/B.SAV", "");
  folders.WriteUserFile(".vardek-tmp-abc123", "");  // a safe write's temporary

  using Names = std::vector<std::string>;
  EXPECT_EQ(plat::ListFolder("\\", "user*.log"), (Names{"USER0.LOG", "user1.log", "User2.log"}));
  EXPECT_EQ(plat::ListFolder("", "*.*"),
            (Names{"readme.txt", "USER0.LOG", "user1.log", "User2.log"}));
  // With true as the last argument only folders are listed: user1 comes from the data layer and
  // user2 from the user layer.
  EXPECT_EQ(plat::ListFolder("", "*", true), (Names{"user1", "user2"}));
  EXPECT_EQ(plat::ListFolder("USER2", "*.sav"), (Names{"a.sav", "B.SAV"}));
  // The pattern may carry a folder part of its own.
  EXPECT_EQ(plat::ListFolder("", "user2\\*.SAV"), (Names{"a.sav", "B.SAV"}));
  EXPECT_EQ(plat::ListFolder("", "user?.log"), (Names{"USER0.LOG", "user1.log", "User2.log"}));
  EXPECT_EQ(plat::ListFolder("missing", "*"), Names{});
}

TEST_F(FilesTest, SafeWritesReplaceTheFileWhole) {
  ASSERT_TRUE(plat::WriteWholeFileSafely("VARDEK.INI", {'a', 'b'}));
  ASSERT_TRUE(plat::WriteWholeFileSafely("vardek.ini", {'c'}));
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"), "c");
  auto entries = std::distance(fs::directory_iterator(folders.User()), fs::directory_iterator());
  // The single entry also proves that the second write, spelled differently, replaced the first
  // file and did not add another.
  EXPECT_EQ(entries, 1);  // no temporary left behind
  EXPECT_FALSE(plat::WriteWholeFileSafely("D:\\x", {'x'}));
  EXPECT_FALSE(plat::WriteWholeFileSafely("\\", {'x'}));
}

TEST_F(FilesTest, TheUserFolderIsMadeOnTheFirstWrite) {
  std::string fresh = folders.User() + "/later/vardek";
  // Both last parts of the new path are missing. SetFolders and lookups must accept that and leave
  // the disk alone until something is written.
  plat::SetFolders(folders.Data(), fresh);
  EXPECT_FALSE(plat::FileExists("VARDEK.INI"));
  EXPECT_FALSE(fs::exists(fresh));
  ASSERT_TRUE(WriteText("VARDEK.INI", "[Settings]\r\n"));
  EXPECT_TRUE(fs::is_regular_file(fresh + "/VARDEK.INI"));
}

TEST_F(FilesTest, RenamesReplaceTheTargetAndMayChangeTheSpelling) {
  folders.WriteUserFile("a.sav", "A");
  folders.WriteUserFile("b.sav", "B");
  EXPECT_TRUE(plat::RenameFile("A.SAV", "B.sav"));
  EXPECT_EQ(ReadText("b.sav"), "A");
  EXPECT_FALSE(plat::FileExists("a.sav"));
  EXPECT_TRUE(plat::RenameFile("b.sav", "Final.Sav"));
  // Source and target match the same file here. Clearing the target first, as for a real
  // replacement, would destroy the only copy.
  EXPECT_TRUE(plat::RenameFile("final.sav", "FINAL.SAV"));
  EXPECT_EQ(plat::ListFolder("", "*.sav"), std::vector<std::string>{"FINAL.SAV"});

  folders.WriteDataFile("provided.sav", "P");
  EXPECT_FALSE(plat::RenameFile("provided.sav", "moved.sav"));  // data-layer files stay
  EXPECT_TRUE(plat::CopyFile("provided.sav", "copied.sav"));
  EXPECT_EQ(folders.ReadUserFile("copied.sav"), "P");
}

TEST_F(FilesTest, FileTimesComeFromEitherLayer) {
  EXPECT_EQ(plat::FileTime("missing.sav"), -1);
  folders.WriteDataFile("old.sav", "x");
  // The data file is dated two days back so that the strict comparison below holds. Two files
  // written within the same moment could get equal times.
  fs::last_write_time(folders.Data() + "/old.sav",
                      fs::file_time_type::clock::now() - std::chrono::hours(48));
  int64_t t = plat::FileTime("OLD.SAV");
  EXPECT_GT(t, 0);
  folders.WriteUserFile("old.sav", "y");
  EXPECT_GT(plat::FileTime("old.sav"), t);
}

TEST_F(FilesTest, TheProgramPathLiesInTheProgramFolder) {
  EXPECT_EQ(plat::ProgramPath(), "\\Vardek.exe");
}

// Restores one environment variable when the test ends.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : name(name) {
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once setenv or unsetenv changes the variable.
    if (const char* old = std::getenv(name)) saved = old;
    // Keeps a variable that was set but empty apart from one that was not set, so the destructor
    // knows whether to restore or remove it.
    had = std::getenv(name) != nullptr;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvironmentValue() {
    if (had)
      setenv(name, saved.c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object. The tests pass string literals.
  const char* name;
  std::string saved;
  bool had = false;
};

// Each block restores its variables when it closes, so the next one starts from the real
// environment.
TEST_F(FilesTest, DefaultFoldersComeFromTheEnvironment) {
  {
    EnvironmentValue home("VARDEK_HOME", "/tmp/vardek-own");
    EnvironmentValue data("VARDEK_DATA", "/tmp/vardek-data/");
    // The environment is read during this call, so the variables must be set before it.
    plat::SetFolders("", "");
    EXPECT_EQ(plat::UserFolder(), "/tmp/vardek-own");
    // The slash at the end of VARDEK_DATA is dropped.
    EXPECT_EQ(plat::DataFolder(), "/tmp/vardek-data");
  }
  {
    EnvironmentValue home("VARDEK_HOME", nullptr);
    EnvironmentValue xdg("XDG_DATA_HOME", "/tmp/xdg");
    plat::SetFolders("", "");
    // VARDEK_HOME is used as it stands, whereas XDG_DATA_HOME is a shared place and gets a vardek
    // folder below it.
    EXPECT_EQ(plat::UserFolder(), "/tmp/xdg/vardek");
  }
  {
    EnvironmentValue home("VARDEK_HOME", nullptr);
    EnvironmentValue xdg("XDG_DATA_HOME", "relative/ignored");
    EnvironmentValue user("HOME", "/tmp/someone");
    EnvironmentValue data("VARDEK_DATA", nullptr);
    plat::SetFolders("", "");
    // A relative XDG_DATA_HOME does not count, so the path is built from HOME.
    EXPECT_EQ(plat::UserFolder(), "/tmp/someone/.local/share/vardek");
    fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    std::string above = (exeDir / ".." / "data").lexically_normal().string();
    std::string beside = (exeDir / "data").string();
    // Which of the two folders is chosen depends on where the test program was built, so either
    // one passes.
    EXPECT_TRUE(plat::DataFolder() == above || plat::DataFolder() == beside) << plat::DataFolder();
  }
  // Without this the roots would still point at the default folders, outside the fixture.
  plat::SetFolders(folders.Data(), folders.User());
}

}  // namespace
