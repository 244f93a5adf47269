// A private program folder for a fuzz target: memory-backed when possible
// (every input is written to a file), with a "resource" folder in the data
// layer, removed when the process ends.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"

struct FuzzFolder {
  std::string root, resourceFolder;
  FuzzFolder() {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vardek-fuzz-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    root = made ? made : pattern;
    resourceFolder = root + "/data/resource";
    std::filesystem::create_directories(resourceFolder);
    std::filesystem::create_directories(root + "/user");
    plat::SetFolders(root + "/data", root + "/user");
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
};
