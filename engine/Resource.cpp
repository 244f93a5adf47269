/*
 * Finds a resource by type and number, then either reads its bytes whole or leaves a file open at
 * them for streaming. The constructor runs the entire search, so failure shows as null data or a
 * null stream file. Both routes try the loose files first and the manager's archives after them;
 * the type table supplies the extension for the one and the four characters for the other. Loaded
 * bytes sit in a handle the resource owns, while a stream file is owned only when it was a loose
 * one.
 */
#include "engine/Resource.h"

#include <sys/types.h>

#include <limits>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/PRF.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/UniHandle.h"
#include "platform/Files.h"

namespace {

struct TypeNames {
  const char* chars;
  const char* extension;
};

// Indexed by type - 1.
constexpr TypeNames kTypeNames[] = {
    {"WAVE", "WAV"}, {"PAL ", "PAL"}, {"SYNC", "RLS"}, {"FONT", "FNT"},
    {"PLYR", "PLY"}, {"CMP ", "CMP"}, {"SONG", "SNG"}, {"TEX ", "TEX"},
};
constexpr int32_t kTypeCount = sizeof kTypeNames / sizeof kTypeNames[0];

constexpr const char* kOutputFolder = "prfout";
constexpr const char* kOptionalFolder = "optional";

// Types start at 1, so type 8 reads entry 7, while types 0 and 9 give null.
const TypeNames* NamesOf(int32_t type) {
  return type >= 1 && type <= kTypeCount ? &kTypeNames[type - 1] : nullptr;
}

// "<number>.<extension>", as the loose files and the copies are named.
std::string LooseName(int32_t number, const char* extension) {
  return std::to_string(number) + "." + extension;
}

// Rewinds to the start, so that the reader can go straight on from byte 0; -1 means the file could
// not be measured.
int64_t OpenFileLength(std::FILE* f) {
  if (fseeko(f, 0, SEEK_END) != 0) return -1;
  int64_t length = ftello(f);
  if (fseeko(f, 0, SEEK_SET) != 0) return -1;
  return length;
}

}  // namespace

const char* ResourceTypeChars(int32_t type) {
  const TypeNames* n = NamesOf(type);
  return n ? n->chars : nullptr;
}

const char* ResourceTypeExtension(int32_t type) {
  const TypeNames* n = NamesOf(type);
  return n ? n->extension : nullptr;
}

Resource::Resource(int32_t type, int32_t number, ResourceManager* manager, bool loadNow)
    : type(type), number(number), manager(manager) {
  // Without an application the manager stays null, and then loose files are the one source left.
  if (!this->manager && gApplication) this->manager = gApplication->resourceManager;
  if (number == 0) return;
  if (loadNow) {
    // A loose file that exists but cannot be read whole also falls through to the archives.
    if (!LoadLooseFile()) LoadFromArchive();
  } else {
    OpenForStreaming();
  }
  // The bytes stay locked for the resource's life.
  if (dataHandle) data = dataHandle->Lock();
}

Resource::~Resource() {
  delete dataHandle;
  dataHandle = nullptr;
  data = nullptr;
  // A file taken from an archive still serves the archive and other streams, so it is left open
  // here.
  if (ownsStreamFile && streamFile) std::fclose(streamFile);
  streamFile = nullptr;
}

void* Resource::GetData() { return data; }

std::FILE* Resource::OpenLooseFile(std::string& found) const {
  const char* extension = ResourceTypeExtension(type);
  if (!extension) return nullptr;
  std::string name = LooseName(number, extension);
  const StartupValues& v = Startup();
  // Type 2, number 1002 is looked for as resource\1002.PAL, resource\optional\1002.PAL, .\1002.PAL
  // and .\optional\1002.PAL, in that order; the optional folder of one place comes before the next
  // place.
  for (const char* folder : kResourceFolders) {
    std::string base = v.programFolder + folder + "\\";
    std::string candidates[] = {base + name, base + kOptionalFolder + "\\" + name};
    // The optional resources are left out when only the reduced set is
    // installed.
    int32_t tries = v.reducedResources ? 1 : 2;
    for (int32_t i = 0; i < tries; ++i) {
      if (std::FILE* f = plat::OpenFile(candidates[i], "rb")) {
        found = candidates[i];
        return f;
      }
    }
  }
  return nullptr;
}

// Reads the whole open file into a new handle; false (nothing kept) when
// the file is too large or the read comes up short.
bool Resource::ReadLooseFile(std::FILE* f) {
  int64_t length = OpenFileLength(f);
  if (length < 0 || length > std::numeric_limits<int32_t>::max()) return false;
  auto* h = new UniHandle(static_cast<int32_t>(length));
  if (!h) return false;
  void* bytes = h->Lock();
  // An empty file counts as read whatever Lock gave, so it takes precedence over an archived
  // resource of the same number.
  bool read = length == 0 || (bytes && std::fread(bytes, 1, static_cast<size_t>(length), f) ==
                                           static_cast<size_t>(length));
  h->Unlock();
  if (!read) {
    delete h;
    return false;
  }
  // Set only after a complete read, so a failed one leaves the handle null for LoadFromArchive to
  // fill.
  dataHandle = h;
  size = static_cast<int32_t>(length);
  return true;
}

bool Resource::LoadLooseFile() {
  std::string found;
  std::FILE* f = OpenLooseFile(found);
  if (!f) return false;
  bool read = ReadLooseFile(f);
  std::fclose(f);
  if (!read) return false;
  if (Startup().outputResources) CopyToOutputFolder(found);
  if (Startup().listResources) WritePackingListLine();
  return true;
}

// Collects the loose files used into "prfout", keeping copies made before.
void Resource::CopyToOutputFolder(const std::string& found) const {
  std::string folder = Startup().programFolder + kOutputFolder;
  std::string copy = folder + "\\" + LooseName(number, ResourceTypeExtension(type));
  if (plat::FileExists(copy)) return;
  if (!plat::FolderExists(folder)) plat::MakeFolder(folder);
  plat::CopyFile(found, copy);
}

void Resource::WritePackingListLine() const {
  if (type == kResourceWave) {
    DebugPrint("file 'WAVE' (%d) \"..\\resource\\%d.WAV\"\n", number, number);
  } else if (type == kResourceTexture) {
    DebugPrint("file 'TEX ' (%d) \"..\\resource\\%d.TEX\"\n", number, number);
  } else {
    DebugPrint("unknown resource type\n");
  }
}

bool Resource::LoadFromArchive() {
  const char* chars = ResourceTypeChars(type);
  bool found = false;
  if (chars && manager) {
    List& archives = manager->Archives();
    // Stops at the first archive that has the resource. The list itself keeps the position of the
    // walk, so nothing may start another walk over it in between.
    for (Object* o = archives.First(); o && !found; o = archives.Next()) {
      found = static_cast<PRF*>(o)->ReadResource(chars, number, dataHandle, size);
    }
  }
  if (Startup().listResources) WritePackingListLine();
  return found;
}

bool Resource::OpenForStreaming() {
  std::string found;
  if (std::FILE* f = OpenLooseFile(found)) {
    int64_t length = OpenFileLength(f);
    if (length < 0 || length > std::numeric_limits<int32_t>::max()) {
      std::fclose(f);
      return false;
    }
    streamFile = f;
    ownsStreamFile = 1;
    streamOffset = 0;
    streamLength = size = static_cast<int32_t>(length);
    return true;
  }
  const char* chars = ResourceTypeChars(type);
  if (!chars || !manager) return false;
  List& archives = manager->Archives();
  for (Object* o = archives.First(); o; o = archives.Next()) {
    int64_t offset = 0;
    int32_t length = 0;
    if (std::FILE* f = static_cast<PRF*>(o)->FindResource(chars, number, offset, length)) {
      // The archive keeps ownership, so ownsStreamFile stays 0. The size stays 0 as well: readers
      // of a stream go by streamLength.
      streamFile = f;
      streamOffset = offset;
      streamLength = length;
      return true;
    }
  }
  return false;
}

ResourceNode::ResourceNode(Resource* resource, int32_t type, int32_t number)
    : resource(resource), type(type), number(number) {}

ResourceNode::~ResourceNode() {
  delete resource;
  resource = nullptr;
}
