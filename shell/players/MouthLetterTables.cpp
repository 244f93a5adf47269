/*
 * Parses a resource of two length-prefixed letter runs into a pair of file-level strings and
 * points the character scripts at them. Loading detaches the scripts first, then empties and
 * refills the strings, and attaches them again only after both tables have parsed.
 */
#include "shell/players/MouthLetterTables.h"

#include "engine/ByteReader.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "shell/players/CharacterScript.h"

namespace {

// The installed tables; the scripts keep views of them.
std::string gFirstTable;
std::string gSecondTable;

bool ReadTable(ByteReader& reader, std::string& out) {
  uint16_t count = 0;
  const uint8_t* letters = nullptr;
  if (!reader.ReadU16(count) || !reader.ReadBytes(count, letters)) return false;
  // The letters are copied out, so the string does not depend on the resource's bytes, which
  // LoadMouthLetterTables releases after parsing.
  out.assign(reinterpret_cast<const char*>(letters), count);
  for (char& c : out)
    if (c != 'a' && c != 'e' && c != 'm' && c != 'g') c = ' ';
  return true;
}

}  // namespace

bool ParseMouthLetterTables(const uint8_t* bytes, size_t size, std::string& first,
                            std::string& second) {
  first.clear();
  second.clear();
  if (!bytes) return false;
  ByteReader reader(bytes, size);
  if (ReadTable(reader, first) && ReadTable(reader, second)) return true;
  // A good first table is dropped when the second fails, so the caller gets both or neither.
  first.clear();
  second.clear();
  return false;
}

bool LoadMouthLetterTables(ResourceManager* manager) {
  // The scripts stop looking at the old tables before they change.
  CharacterScript::SetMouthLetterTables({}, {});
  gFirstTable.clear();
  gSecondTable.clear();
  Resource* resource =
      manager ? manager->Get(kMouthLetterResourceType, kMouthLetterResource) : nullptr;
  if (!resource) return false;
  const auto* data = static_cast<const uint8_t*>(resource->GetData());
  // A negative size becomes 0 instead of wrapping to a huge size_t.
  size_t size = resource->GetSize() > 0 ? static_cast<size_t>(resource->GetSize()) : 0;
  bool ok = ParseMouthLetterTables(data, size, gFirstTable, gSecondTable);
  manager->Release(resource);
  if (!ok) return false;
  CharacterScript::SetMouthLetterTables(gFirstTable, gSecondTable);
  return true;
}
