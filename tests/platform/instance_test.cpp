/*
 * Checks that one process at a time holds the instance lock of a user folder. A second copy of the
 * game is played by a forked child, which reports over a pipe whether it got the lock and holds it
 * until released. The fixture lets go of this process's own lock after each test, so no test
 * inherits one. The later tests take write permission away and run without privileges, since the
 * superuser is not bound by file modes.
 */
#include "platform/Instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Unprivileged.h"

namespace {

// A child that takes the lock and keeps it until told to go.
class LockHolder {
 public:
  // Returns only after the child has answered, so the lock is settled before the test goes on. If
  // a pipe or the fork fails, holding stays false and Release has nothing to do.
  LockHolder() {
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
      // The child sends its answer, then blocks in read and so keeps the lock. It leaves through
      // _exit so that it does not run the parent's exit handlers or go on with the test.
      char c = plat::AcquireInstanceLock() ? 'y' : 'n';
      (void)!write(fromChild[1], &c, 1);
      (void)!read(toChild[0], &c, 1);
      _exit(0);
    }
    char answer = 0;
    if (read(fromChild[0], &answer, 1) == 1) holding = answer == 'y';
  }
  ~LockHolder() { Release(); }
  // Waits for the child to end, so its lock is gone by the time this returns. Setting pid to -1
  // makes a second call, such as the destructor's, harmless.
  void Release() {
    if (pid <= 0) return;
    char c = 'q';
    (void)!write(toChild[1], &c, 1);
    waitpid(pid, nullptr, 0);
    pid = -1;
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
  }
  bool holding = false;

 private:
  int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
  pid_t pid = -1;
};

class InstanceTest : public ::testing::Test {
 protected:
  // The destructor body runs before the folders member is destroyed, so the lock is let go while
  // its folder still exists.
  ~InstanceTest() override { plat::ReleaseInstanceLock(); }
  TestFolders folders;
};

TEST_F(InstanceTest, ASecondProcessWithTheSameUserFolderIsRefused) {
  LockHolder other;
  ASSERT_TRUE(other.holding);
  EXPECT_FALSE(plat::AcquireInstanceLock());
  other.Release();
  EXPECT_TRUE(plat::AcquireInstanceLock());
  EXPECT_TRUE(std::filesystem::exists(folders.User() + "/vardek.lock"));
}

TEST_F(InstanceTest, TheHolderMayAskAgainAndLetsGoOnRelease) {
  ASSERT_TRUE(plat::AcquireInstanceLock());
  // Asking twice does not stack: the single release below is enough to let another process in.
  EXPECT_TRUE(plat::AcquireInstanceLock());
  {
    // The child is forked from the holder and shares a copy of its memory, yet it must be refused
    // as a separate process.
    LockHolder other;
    EXPECT_FALSE(other.holding);
  }
  plat::ReleaseInstanceLock();
  LockHolder other;
  EXPECT_TRUE(other.holding);
}

TEST_F(InstanceTest, AnotherUserFolderIsAnotherInstance) {
  LockHolder other;
  ASSERT_TRUE(other.holding);
  TestFolders elsewhere;  // points the files layer at new folders
  EXPECT_TRUE(plat::AcquireInstanceLock());
}

}  // namespace

// Folders that cannot be written, as an unprivileged user sees them: a lock
// file already there is still used; a folder without one locks in the
// user's runtime folder instead; with no lock to be had anywhere the game
// does not run at all (two copies would lose each other's files).
class ReadOnlyInstanceTest : public InstanceTest {
 protected:
  void SetUp() override {
    runtime = std::filesystem::path(folders.User()) / "runtime";
    std::filesystem::create_directories(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }
  // Replaces the mode with read and enter for the owner: files can be opened, but none can be
  // created in the folder.
  static void ReadOnly(const std::filesystem::path& p) {
    std::filesystem::permissions(p, std::filesystem::perms::owner_read |
                                        std::filesystem::perms::owner_exec);
  }
  std::filesystem::path runtime;
};

TEST_F(ReadOnlyInstanceTest, TwoCopiesOnAReadOnlyFolderStillMeet) {
  struct Case {
    const char* name;
    bool lockFileThere;
  } cases[] = {{"the folder's lock file", true}, {"the runtime folder's lock", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs untouched folders, so the runtime folder is set up again inside the new user
    // folder.
    TestFolders own;
    runtime = std::filesystem::path(own.User()) / "runtime";
    std::filesystem::create_directories(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (c.lockFileThere) own.WriteUserFile("vardek.lock", "");
    std::string failures = testsupport::RunUnprivileged(own.User(), [&] {
      std::string f;
      // Closes the folder only after the lock file and the runtime folder are in place. The change
      // is not recursive, so the runtime folder stays writable.
      ReadOnly(own.User());
      {
        // The inner block ends the first copy before the next check asks for the lock.
        LockHolder other;
        testsupport::Expect(other.holding, "the first copy runs", f);
        testsupport::Expect(plat::TakeInstanceLock() == plat::InstanceLock::kRunning,
                            "the second copy is refused", f);
      }
      testsupport::Expect(plat::TakeInstanceLock() == plat::InstanceLock::kHeld,
                          "once the first has gone, the second runs", f);
      plat::ReleaseInstanceLock();
      return f;
    });
    EXPECT_EQ(failures, "");
    // Gives the permissions back so that the folder can be cleaned up.
    std::filesystem::permissions(own.User(), std::filesystem::perms::owner_all);
  }
}

TEST_F(ReadOnlyInstanceTest, NoLockAnywhereMeansNoStart) {
  std::string failures = testsupport::RunUnprivileged(folders.User(), [&] {
    std::string f;
    // With both folders closed and no lock file in either, there is nowhere to lock. That is told
    // apart from a running copy, but AcquireInstanceLock answers false to both.
    ReadOnly(runtime);
    ReadOnly(folders.User());
    testsupport::Expect(plat::TakeInstanceLock() == plat::InstanceLock::kUnavailable,
                        "no lock can be taken", f);
    testsupport::Expect(!plat::AcquireInstanceLock(), "and the game may not run", f);
    return f;
  });
  EXPECT_EQ(failures, "");
  std::filesystem::permissions(folders.User(), std::filesystem::perms::owner_all);
}
