/*
 * Saves the built archives, the program files and finally the manifest under one folder. The steps
 * run in that order and stop at the first failure, whose reason travels up through the shared
 * error string. The manifest comes last, so a run that fails earlier leaves the previous manifest
 * in place.
 */
#include "tools/resgen/OutputFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace resgen {

namespace fs = std::filesystem;

namespace {

// Compares the whole file byte for byte. A file that cannot be opened counts as different, so a
// missing one gets written.
bool SameContent(const fs::path& path, const std::vector<uint8_t>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == data;
}

bool WriteFileIfChanged(const fs::path& path, const std::vector<uint8_t>& data,
                        std::string& error) {
  if (SameContent(path, data)) return true;
  // The temporary file lies beside its target, so the rename stays within one folder and replaces
  // the old file only once the new bytes are complete.
  fs::path temp = path;
  temp += ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + temp.string();
    return false;
  }
  // Empty data skips fwrite, as an empty vector may hand out a null pointer.
  bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Closing flushes the last buffered bytes and can fail too, for example on a full disk. fclose
  // stands left of && so that the file is closed even after a failed write.
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, path, ec);
  if (!ok || ec) {
    // This overwrites ec, which is harmless here because the failure has already been decided.
    fs::remove(temp, ec);
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The return value of create_directories is no test, since it is false for a folder that already
  // exists. The error code and a look at the path decide instead.
  if (ec || !fs::is_directory(path, ec)) {
    error = "cannot create the folder " + path.string();
    return false;
  }
  return true;
}

bool WriteArchives(ResourceSet& set, const fs::path& disc, std::string& error) {
  for (int i = 0; i < kArchiveCount; ++i) {
    auto id = static_cast<ArchiveId>(i);
    std::vector<uint8_t> bytes;
    if (!set.BuildArchive(id, bytes)) {
      error = set.Error();
      return false;
    }
    fs::path path = disc / ArchiveFileName(id);
    if (bytes.empty()) {
      std::error_code ec;
      fs::remove(path, ec);
      continue;
    }
    if (!WriteFileIfChanged(path, bytes, error)) return false;
  }
  return true;
}

}  // namespace

bool WriteOutputFolder(ResourceSet& set, const std::string& dir, std::string& error) {
  fs::path root(dir);
  fs::path disc = root / kDiscFolder;
  if (!MakeFolder(root, error) || !MakeFolder(disc, error)) return false;
  if (!WriteArchives(set, disc, error)) return false;
  for (const ProgramFile& f : set.ProgramFiles()) {
    fs::path path = root / f.name;
    // A program file's name may hold subfolders, which are created first; for a plain name the
    // parent is the root itself.
    if (!MakeFolder(path.parent_path(), error)) return false;
    if (!WriteFileIfChanged(path, f.data, error)) return false;
  }
  std::string manifest = set.Manifest();
  return WriteFileIfChanged(root / kManifestFile,
                            std::vector<uint8_t>(manifest.begin(), manifest.end()), error);
}

}  // namespace resgen
