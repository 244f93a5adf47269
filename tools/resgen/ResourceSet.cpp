/*
 * Collects the output of the recipes in memory and turns it into archive bytes and a manifest.
 * Sprites and palettes are encoded first and then take the same path as ready-made bytes through
 * AddResource, which refuses duplicates. Failures go to Fail and do not throw, so a caller has to
 * ask Ok after adding. BuildArchive and Manifest read whatever has been collected by then, so they
 * belong after the last recipe.
 */
#include "tools/resgen/ResourceSet.h"

#include <algorithm>
#include <utility>

#include "tools/resgen/PalWriter.h"
#include "tools/resgen/TexEncoder.h"

namespace resgen {

const char* ArchiveFileName(ArchiveId id) {
  switch (id) {
    case ArchiveId::Main:
      return "VARDEK.PRF";
    case ArchiveId::Optional:
      return "Optional.prf";
    case ArchiveId::Chars:
      return "chars.prf";
    case ArchiveId::Custom:
      return "custom.prf";
    case ArchiveId::Habits:
      return "habits.prf";
    case ArchiveId::Blinks:
      return "blinks.prf";
  }
  // Reached only by a value outside the enum, such as a bad cast from an int.
  return "";
}

void ResourceSet::Fail(const std::string& reason) {
  // In recipe "hearts" the reason "sprite 12: too wide" is kept as "hearts: sprite 12: too wide".
  // Later reasons are dropped, since they are often consequences of the first.
  if (error_.empty()) error_ = (recipe_.empty() ? "" : recipe_ + ": ") + reason;
}

void ResourceSet::AddResource(ArchiveId archive, ResourceType type, uint32_t number,
                              const std::string& name, std::vector<uint8_t> data) {
  // Archive, type and number together are the key; the name does not count. The same number may
  // therefore appear in two archives or under two types.
  for (const ProducedResource& r : resources_) {
    if (r.archive == archive && r.type == type && r.number == number) {
      Fail(std::string("resource ") + TypeChars(type) + " " + std::to_string(number) +
           " made twice");
      return;
    }
  }
  ProducedResource r;
  r.archive = archive;
  r.type = type;
  r.number = number;
  r.name = name;
  r.data = std::move(data);
  resources_.push_back(std::move(r));
}

void ResourceSet::AddSprite(ArchiveId archive, uint32_t number, const std::string& name,
                            const Sprite& sprite) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeTex(sprite, bytes, error)) {
    Fail("sprite " + std::to_string(number) + ": " + error);
    return;
  }
  // AddResource reports a duplicate only through Fail, so an unchanged count is how a refusal
  // shows. Without this test the cel sizes below would be appended to some other resource.
  size_t before = resources_.size();
  AddResource(archive, ResourceType::Tex, number, name, std::move(bytes));
  if (resources_.size() == before) return;
  auto& cels = resources_.back().cels;
  for (const auto& loop : sprite.loops) {
    // An empty loop still gets its entry, which keeps the loop count in the manifest right.
    cels.emplace_back();
    for (const SpriteCel& cel : loop)
      cels.back().emplace_back(cel.image.Width(), cel.image.Height());
  }
}

void ResourceSet::AddPalette(ArchiveId archive, uint32_t number, const std::string& name,
                             const std::array<Rgb, 256>& colors) {
  AddResource(archive, ResourceType::Pal, number, name, EncodePal(colors));
}

void ResourceSet::AddProgramFile(const std::string& name, const std::string& text) {
  // The characters are taken over byte for byte, with no change to line endings, and the duplicate
  // check stays in the other overload.
  AddProgramFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

void ResourceSet::AddProgramFile(const std::string& name, std::vector<uint8_t> bytes) {
  for (const ProgramFile& f : files_) {
    if (f.name == name) {
      Fail("program file " + name + " made twice");
      return;
    }
  }
  files_.push_back(ProgramFile{name, std::move(bytes)});
}

bool ResourceSet::BuildArchive(ArchiveId archive, std::vector<uint8_t>& out) {
  out.clear();
  std::vector<ArchiveEntry> entries;
  for (const ProducedResource& r : resources_)
    if (r.archive == archive) entries.push_back(ArchiveEntry{r.type, r.number, r.name, r.data});
  // An unused archive counts as success with out left empty, so callers tell it by the size and
  // not by the result.
  if (entries.empty()) return true;
  std::string error;
  if (!WriteArchive(std::move(entries), out, error)) {
    Fail(std::string(ArchiveFileName(archive)) + ": " + error);
    return false;
  }
  return true;
}

namespace {

std::string TrimmedType(ResourceType type) {
  std::string chars = TypeChars(type);
  while (!chars.empty() && chars.back() == ' ') chars.pop_back();
  return chars;
}

// Gives the three columns for loops, cels per loop and sizes. Loops of two cels (10x10, 8x6) and
// one cel (4x4) give "2", "2,1" and "10x10,8x6,4x4". The placeholders keep the number of columns
// the same for every resource.
std::string CelColumns(const ProducedResource& r) {
  if (r.type != ResourceType::Tex) return "-\t-\t-";
  std::string counts, sizes;
  for (const auto& loop : r.cels) {
    if (!counts.empty()) counts += ",";
    counts += std::to_string(loop.size());
    for (const auto& [w, h] : loop) {
      if (!sizes.empty()) sizes += ",";
      sizes += std::to_string(w) + "x" + std::to_string(h);
    }
  }
  if (counts.empty()) counts = "0";
  if (sizes.empty()) sizes = "-";
  return std::to_string(r.cels.size()) + "\t" + counts + "\t" + sizes;
}

}  // namespace

std::string ResourceSet::Manifest() const {
  std::vector<const ProducedResource*> sorted;
  for (const ProducedResource& r : resources_) sorted.push_back(&r);
  // AddResource lets no two resources share all three keys, so the order is fully determined and
  // does not depend on the order of the recipes.
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
    if (a->archive != b->archive) return a->archive < b->archive;
    if (a->type != b->type) return a->type < b->type;
    return a->number < b->number;
  });
  std::string text = "# archive\ttype\tnumber\tbytes\tloops\tcels\tsizes\tname\n";
  for (const ProducedResource* r : sorted) {
    text += std::string(ArchiveFileName(r->archive)) + "\t" + TrimmedType(r->type) + "\t" +
            std::to_string(r->number) + "\t" + std::to_string(r->data.size()) + "\t" +
            CelColumns(*r) + "\t" + r->name + "\n";
  }
  // Program files follow in the order they were added, unsorted.
  for (const ProgramFile& f : files_)
    text += "# program folder file\t" + f.name + "\t" + std::to_string(f.data.size()) + "\n";
  return text;
}

}  // namespace resgen
