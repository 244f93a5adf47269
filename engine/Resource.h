// Resources: a type and a number, found as a loose file in a resource
// folder or inside the first archive that holds it, and shared through the
// resource manager's cache (engine/ResourceManager.h).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Object.h"

class ResourceManager;
class UniHandle;

// The resource types.
enum : int32_t {
  kResourceWave = 1,
  kResourcePalette = 2,
  kResourceSync = 3,
  kResourceFont = 4,
  kResourcePlayer = 5,
  kResourceCompressedSound = 6,
  kResourceSong = 7,
  kResourceTexture = 8,
};

// The four archive characters of a type ("TEX " for 8) and the extension of
// its loose files ("TEX"); null for a number that is no resource type.
const char* ResourceTypeChars(int32_t type);
const char* ResourceTypeExtension(int32_t type);

class Resource : public Object {
 public:
  // Number 0 makes an empty resource. With loadNow the bytes are read whole
  // (a loose file first, then the archives) and stay locked for the
  // resource's life; otherwise the resource is opened for streaming. A null
  // manager means the application's.
  Resource(int32_t type, int32_t number, ResourceManager* manager = nullptr, bool loadNow = true);
  // Frees the bytes; closes the stream file when it was opened for this
  // resource.
  ~Resource() override;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  // The loaded bytes; null when nothing was loaded.
  virtual void* GetData();
  // Bytes loaded (for a loose file opened for streaming: its length).
  int32_t GetSize() const { return size; }
  int32_t GetType() const { return type; }
  int32_t GetNumber() const { return number; }
  ResourceManager* GetManager() const { return manager; }

  // A streamed resource: the file to read from (null when not found), where
  // its data starts and its length. The file may be an archive's, shared
  // with other streams: seek before every read.
  std::FILE* GetStreamFile() const { return streamFile; }
  int64_t GetStreamOffset() const { return streamOffset; }
  int32_t GetStreamLength() const { return streamLength; }

 protected:
  // Loaders; each true when it found the resource.
  bool LoadLooseFile();
  bool LoadFromArchive();
  bool OpenForStreaming();
  // The first loose file of this resource that opens for reading, with its
  // game path; null when there is none.
  std::FILE* OpenLooseFile(std::string& found) const;
  bool ReadLooseFile(std::FILE* f);
  void CopyToOutputFolder(const std::string& found) const;
  void WritePackingListLine() const;

  int32_t type = 0;
  int32_t number = 0;
  std::FILE* streamFile = nullptr;
  int64_t streamOffset = 0;
  int32_t streamLength = 0;
  int32_t size = 0;
  ResourceManager* manager = nullptr;
  int32_t ownsStreamFile = 0;
  UniHandle* dataHandle = nullptr;
  void* data = nullptr;
};

// A cache entry of the resource manager: the resource, what it was asked
// for as, and how many users hold it. The node owns the resource.
class ResourceNode : public Object {
 public:
  ResourceNode(Resource* resource, int32_t type, int32_t number);
  ~ResourceNode() override;
  ResourceNode(const ResourceNode&) = delete;
  ResourceNode& operator=(const ResourceNode&) = delete;

  Resource* resource = nullptr;
  int32_t type = 0;
  int32_t number = 0;
  int32_t useCount = 1;
};
