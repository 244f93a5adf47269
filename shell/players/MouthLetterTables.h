// The two mouth letter tables of the gesturing character's lines, which the
// resource builder makes with the lines themselves. They are one resource
// (type 3, number 9980, in the main archive), little-endian:
//   u16 n1, then n1 letters of the first table,
//   u16 n2, then n2 letters of the second table.
// A letter is "a", "e" or "m" (a gesture) or "g" or a blank (none); any
// other byte reads as a blank.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class ResourceManager;

constexpr int32_t kMouthLetterResourceType = 3;
constexpr int32_t kMouthLetterResource = 9980;

// Reads both tables; false (and both left empty) when the bytes are
// damaged: too short for a count or for the letters it announces.
bool ParseMouthLetterTables(const uint8_t* bytes, size_t size, std::string& first,
                            std::string& second);

// Reads the tables through `manager` and hands them to the character
// scripts (CharacterScript::SetMouthLetterTables), keeping them for the
// rest of the run. Without the resource, or with a damaged one, the
// scripts get empty tables: no line has a letter and nobody gestures.
// Main thread only.
bool LoadMouthLetterTables(ResourceManager* manager);
