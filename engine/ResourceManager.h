// The resource manager: finds a resource as a loose file or in the first
// archive that holds it, loads it once, hands the same object to every
// caller while counting its users, and frees unused resources oldest first
// whenever the memory in use exceeds the budget.
//
// Loose files come before archives ("resource\1002.PAL" replaces the packed
// palette 1002). Resource folders, in search order: "resource" and "." (the
// program folder). Archives are opened from each folder, then from the disc
// (drive D:), and searched in the reverse order of that discovery: the
// disc's "blinks.prf" first, the "resource" folder's "Vardek.prf" last.
//
// Callers pair every Get with a Release and never delete a resource.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/List.h"
#include "engine/Object.h"

struct FontData;
class PRF;
class Resource;
class ResourceNode;

// The resource folders, in search order, and the archive names, in
// discovery order.
constexpr int32_t kResourceFolderCount = 2;
extern const char* const kResourceFolders[kResourceFolderCount];
constexpr int32_t kArchiveNameCount = 6;
extern const char* const kArchiveNames[kArchiveNameCount];

class ResourceManager : public Object {
 public:
  // Opens every archive of the built-in list that exists and registers
  // itself in the application's manager list.
  ResourceManager();
  // Leaves the manager list, deletes every cached resource and closes the
  // archives.
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // The resource of this type and number with one more user: the cached one
  // or a new one (cached even when no data was found; callers test
  // Resource::GetData). Null for a type outside 1-8 or when the object
  // cannot be allocated.
  Resource* Get(int32_t type, int32_t number);
  // One user less (never below 0); the resource stays cached. An unknown
  // resource only writes "Freeing an invalid resource!".
  void Release(Resource* resource);
  // Frees unused resources, oldest first, while the bytes in use exceed
  // `budget`; writes "Purging a resource." for each unless budget is 0.
  void Purge(int64_t budget);
  // FONT resource n, read once and kept while its resource stays cached
  // (a purge that frees the resource drops it too): every text that takes
  // a font shares one reading. Null when it cannot be had, holds no data
  // or is damaged.
  const FontData* Font(int32_t n);

  // The archives in search order (PRF items).
  List& Archives() { return archives; }
  // The cache (ResourceNode items) in creation order.
  List& Cache() { return cache; }
  // The use count of a cached resource; -1 when it is not cached.
  int32_t UseCount(const Resource* resource);

 private:
  void OpenArchive(const char* folder, const char* name);
  ResourceNode* FindNode(int32_t type, int32_t number);
  Resource* CreateResource(int32_t type, int32_t number);
  void Forget(ResourceNode* node);
  static uint64_t Key(int32_t type, int32_t number) {
    return uint64_t{static_cast<uint32_t>(type)} << 32 | static_cast<uint32_t>(number);
  }

  List archives;
  List cache;
  // The cached nodes by type and number, and by their resource: a lookup
  // costs the same however many resources a long session has cached (the
  // cache keeps its order for purging).
  std::unordered_map<uint64_t, ResourceNode*> byKey;
  std::unordered_map<const Resource*, ResourceNode*> byResource;
  // The fonts read so far, by number; null for one that could not be read.
  std::unordered_map<int32_t, std::unique_ptr<FontData>> fonts;
};
