#include "platform/Instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"
#include "tests/support/TestEnvironment.h"

namespace {

// A child that takes the lock and keeps it until told to go.
class LockHolder {
 public:
  LockHolder() {
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
      char c = plat::AcquireInstanceLock() ? 'y' : 'n';
      (void)!write(fromChild[1], &c, 1);
      (void)!read(toChild[0], &c, 1);
      _exit(0);
    }
    char answer = 0;
    if (read(fromChild[0], &answer, 1) == 1) holding = answer == 'y';
  }
  ~LockHolder() { Release(); }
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
  EXPECT_TRUE(plat::AcquireInstanceLock());
  {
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
