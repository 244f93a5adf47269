// Everything one run of the builder produces: the resources of every
// archive, the files of the program folder, and the manifest listing them.
// Recipes add to it; the first failure is kept with the recipe's name and
// stops the run. Sprites and palettes are encoded here; the writers of the
// other formats (sounds, fonts, lip-sync tracks, character definitions) hand
// their bytes to AddResource.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/ArchiveWriter.h"
#include "tools/resgen/ColorQuantizer.h"
#include "tools/resgen/Sprite.h"

namespace resgen {

// The archives the game looks for, in its discovery order. All of them live
// on the disc (the data folder's "disc" folder, drive D:), which the game
// searches before the program folder.
enum class ArchiveId { Main, Optional, Chars, Custom, Habits, Blinks };
constexpr int kArchiveCount = 6;
const char* ArchiveFileName(ArchiveId id);

struct ProducedResource {
  ArchiveId archive = ArchiveId::Main;
  ResourceType type = ResourceType::Tex;
  uint32_t number = 0;
  std::string name;
  std::vector<uint8_t> data;
  // Sprites: the width and height of every cel, per loop.
  std::vector<std::vector<std::pair<int, int>>> cels;
};

struct ProgramFile {
  std::string name;  // relative to the program folder
  std::vector<uint8_t> data;
};

class ResourceSet {
 public:
  // Names the recipe whose additions follow (for error messages).
  void BeginRecipe(const std::string& name) { recipe_ = name; }

  void AddSprite(ArchiveId archive, uint32_t number, const std::string& name, const Sprite& sprite);
  void AddPalette(ArchiveId archive, uint32_t number, const std::string& name,
                  const std::array<Rgb, 256>& colors);
  void AddResource(ArchiveId archive, ResourceType type, uint32_t number, const std::string& name,
                   std::vector<uint8_t> data);
  // A file of the program folder (such as the version file).
  void AddProgramFile(const std::string& name, const std::string& text);
  void AddProgramFile(const std::string& name, std::vector<uint8_t> bytes);
  // Records a failure; only the first one is kept.
  void Fail(const std::string& reason);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<ProducedResource>& Resources() const { return resources_; }
  const std::vector<ProgramFile>& ProgramFiles() const { return files_; }

  // The archive file's bytes; an archive without resources gives an empty
  // vector. False (with Error set) when an archive cannot be written.
  bool BuildArchive(ArchiveId archive, std::vector<uint8_t>& out);
  // One line per resource, sorted by archive, type and number:
  // archive, type, number, bytes, loops, cels per loop, cel sizes, name.
  std::string Manifest() const;

 private:
  std::string recipe_;
  std::string error_;
  std::vector<ProducedResource> resources_;
  std::vector<ProgramFile> files_;
};

}  // namespace resgen
