/*
 * Ties a test's folders on disk and its headless backend to the lifetime of two scope objects.
 * Their constructors point the program's file layer and backend at them; the destructors delete
 * the folders and uninstall the backend. The read and write helpers open host paths directly, not
 * through that file layer.
 */
#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

namespace fs = std::filesystem;

TestFolders::TestFolders() {
  std::string pattern = (fs::temp_directory_path() / "vardek-test-XXXXXX").string();
  // mkdtemp fills in the X's inside pattern itself, so it needs the writable buffer.
  char* made = mkdtemp(pattern.data());
  root = made ? made : pattern;
  data = root + "/data";
  user = root + "/user";
  fs::create_directories(data);
  fs::create_directories(user);
  plat::SetFolders(data, user);
}

TestFolders::~TestFolders() {
  // Taking an error code keeps a failed delete from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

static void WriteHostFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void TestFolders::WriteDataFile(const std::string& relative, const std::string& bytes) const {
  WriteHostFile(data + "/" + relative, bytes);
}

void TestFolders::WriteUserFile(const std::string& relative, const std::string& bytes) const {
  WriteHostFile(user + "/" + relative, bytes);
}

std::string TestFolders::ReadUserFile(const std::string& relative) const {
  std::ifstream in(user + "/" + relative, std::ios::binary);
  std::stringstream s;
  // A missing file gives "", the same as an empty one.
  s << in.rdbuf();
  return s.str();
}

HeadlessScope::HeadlessScope() {
  auto made = plat::MakeHeadlessBackend();
  // Taken before the move, since made is empty once it has been handed to Install.
  backend = static_cast<plat::HeadlessBackend*>(made.get());
  plat::Install(std::move(made));
}

HeadlessScope::~HeadlessScope() { plat::Uninstall(); }

void WriteShot(const plat::HeadlessBackend& backend, const std::string& name) {
  const char* folder = std::getenv("VARDEK_SHOTS");
  if (folder != nullptr) backend.WritePng(std::string(folder) + "/" + name + ".png");
}
