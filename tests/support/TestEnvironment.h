// Shared fixtures for tests: a fresh program folder (data and user layers in
// temporary folders) with the headless backend installed.
#pragma once
#include <string>

namespace plat {
class HeadlessBackend;
}

class TestFolders {
 public:
  // Makes empty data and user folders and points the file layer at them.
  TestFolders();
  ~TestFolders();
  TestFolders(const TestFolders&) = delete;
  TestFolders& operator=(const TestFolders&) = delete;

  const std::string& Data() const { return data; }
  const std::string& User() const { return user; }
  // Writes a file (host path relative to the data or user folder).
  void WriteDataFile(const std::string& relative, const std::string& bytes) const;
  void WriteUserFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadUserFile(const std::string& relative) const;

 private:
  std::string root, data, user;
};

// Installs a fresh headless backend for the test's lifetime.
class HeadlessScope {
 public:
  HeadlessScope();
  ~HeadlessScope();
  HeadlessScope(const HeadlessScope&) = delete;
  HeadlessScope& operator=(const HeadlessScope&) = delete;
  plat::HeadlessBackend& Backend() const { return *backend; }

 private:
  plat::HeadlessBackend* backend = nullptr;
};

// With VARDEK_SHOTS naming a folder, writes the backend's picture there as
// NAME.png for a person to look at; otherwise does nothing.
void WriteShot(const plat::HeadlessBackend& backend, const std::string& name);
