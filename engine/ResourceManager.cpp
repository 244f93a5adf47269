/*
 * Keeps one shared object per type and number, counts its users and frees unused ones when memory
 * runs over the budget. Get answers from the cache or builds the object for the type; Release only
 * lowers the count, and Purge does the deleting later. Each entry is reachable through the ordered
 * list and two hash maps, which must agree: Get fills them together and Forget empties them
 * together. Font readings depend on the cached font resource and vanish with it.
 */
#include "engine/ResourceManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/PRF.h"
#include "engine/Resource.h"
#include "engine/Sound.h"
#include "engine/SoundC.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/controls/Font.h"
#include "engine/TSprite.h"
#include "engine/kivSong.h"
#include "platform/Files.h"

const char* const kResourceFolders[kResourceFolderCount] = {"resource", "."};
const char* const kArchiveNames[kArchiveNameCount] = {"Vardek.prf", "Optional.prf", "chars.prf",
                                                      "custom.prf", "habits.prf",   "blinks.prf"};

ResourceManager::ResourceManager() {
  const StartupValues& v = Startup();
  for (const char* folder : kResourceFolders) {
    for (const char* name : kArchiveNames) OpenArchive((v.programFolder + folder).c_str(), name);
  }
  if (v.discDrive != 0) {
    std::string drive(1, v.discDrive);
    drive += ":";
    for (const char* name : kArchiveNames) OpenArchive(drive.c_str(), name);
  }
  if (gApplication && gApplication->managers) gApplication->managers->Append(this);
}

ResourceManager::~ResourceManager() {
  if (gApplication && gApplication->managers) gApplication->managers->Remove(this);
  // Streamed resources may read from the archives' files: the cache goes
  // first.
  while (Object* node = cache.First()) {
    Forget(static_cast<ResourceNode*>(node));
    delete node;
  }
  while (Object* archive = archives.First()) {
    archives.Remove(archive);
    delete archive;
  }
}

// Every archive goes to the front, so the one found last is searched first.
void ResourceManager::OpenArchive(const char* folder, const char* name) {
  std::string path = std::string(folder) + "\\" + name;
  if (!plat::FileExists(path)) return;
  auto* prf = new PRF();
  if (!prf) return;
  // An archive that will not open, or cannot be listed, is deleted at once, so the list holds
  // opened ones only.
  if (!prf->Open(path, "rb") || !archives.Prepend(prf)) delete prf;
}

ResourceNode* ResourceManager::FindNode(int32_t type, int32_t number) {
  const auto found = byKey.find(Key(type, number));
  return found == byKey.end() ? nullptr : found->second;
}

// Takes the entry out of every index but deletes nothing. The caller deletes the node afterwards,
// because its key and resource pointer must still be valid here.
void ResourceManager::Forget(ResourceNode* node) {
  byKey.erase(Key(node->type, node->number));
  byResource.erase(node->resource);
  // A font read from a resource goes with it: read again, the resource may
  // have changed.
  if (node->type == kResourceFont) fonts.erase(node->number);
  cache.Remove(node);
}

// The one place where a resource type becomes its object.
Resource* ResourceManager::CreateResource(int32_t type, int32_t number) {
  switch (type) {
    case kResourceWave: {
      // A compressed sound (resource (6, number)) first; when it has no
      // samples, the WAVE itself.
      auto* compressed = new SoundC(number, this);
      if (compressed && compressed->GetData()) return compressed;
      delete compressed;
      return new Sound(number, this);
    }
    case kResourceSong:
      // A song streams the WAVE resource of its number; "SONG" and SNG
      // files are never looked up.
      return new kivSong(number, this);
    case kResourceTexture:
      return new TSprite(number, this);
    case kResourcePalette:
    case kResourceSync:
    case kResourceFont:
    case kResourcePlayer:
    case kResourceCompressedSound:
      return new Resource(type, number, this, true);
    default:
      return nullptr;
  }
}

Resource* ResourceManager::Get(int32_t type, int32_t number) {
  if (gApplication && gApplication->sounder) gApplication->sounder->Service();
  if (ResourceNode* node = FindNode(type, number)) {
    ++node->useCount;
    return node->resource;
  }
  // The result is cached even when it found no data, so a missing resource is searched for once
  // and not again until it is purged.
  Resource* r = CreateResource(type, number);
  if (!r) return nullptr;
  auto* node = new ResourceNode(r, type, number);
  if (!node) {
    delete r;
    return nullptr;
  }
  if (!cache.Append(node)) {
    // The node owns the resource by now, so this frees both.
    delete node;
    return nullptr;
  }
  byKey[Key(type, number)] = node;
  byResource[r] = node;
  return r;
}

void ResourceManager::Release(Resource* resource) {
  const auto found = byResource.find(resource);
  if (found == byResource.end()) {
    DebugPrint("Freeing an invalid resource!\n");
    return;
  }
  if (found->second->useCount > 0) --found->second->useCount;
}

void ResourceManager::Purge(int64_t budget) {
  Object* o = cache.First();
  // Age counts from creation: asking for an old resource again does not move it back in the order.
  // Budget 0 frees every unused entry as long as any memory is in use.
  while (o && Memory().bytesInUse > budget) {
    auto* node = static_cast<ResourceNode*>(o);
    if (node->useCount != 0) {
      o = cache.Next();
      continue;
    }
    Forget(node);
    delete node;
    if (budget != 0) DebugPrint("Purging a resource.\n");
    // The node the walk stood on is gone, so it starts over from the oldest entry.
    o = cache.First();
  }
}

int32_t ResourceManager::UseCount(const Resource* resource) {
  const auto found = byResource.find(resource);
  return found == byResource.end() ? -1 : found->second->useCount;
}

// The use taken by Get is given back before returning, so the reading does not hold the resource:
// a Purge may free both, and the pointer is good only until then. A failed reading is stored as
// null, which stops repeated attempts.
const FontData* ResourceManager::Font(int32_t n) {
  auto found = fonts.find(n);
  if (found != fonts.end()) return found->second.get();
  std::unique_ptr<FontData> font;
  if (Resource* r = Get(kResourceFont, n)) {
    const auto* bytes = static_cast<const uint8_t*>(r->GetData());
    auto read = std::make_unique<FontData>();
    if (bytes && r->GetSize() > 0 && ReadFont(bytes, static_cast<size_t>(r->GetSize()), *read))
      font = std::move(read);
    Release(r);
  }
  return fonts.emplace(n, std::move(font)).first->second.get();
}
