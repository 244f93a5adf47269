// Writes a built ResourceSet into the data folder:
//   DIR/disc/<archive>   every archive that holds resources (drive D:)
//   DIR/<file>           the program folder's files (such as tarvel.inf)
//   DIR/manifest.txt     the list of every resource produced
// A file is rewritten only when its bytes change, through a temporary file
// renamed over it; an archive of the game's list that is no longer produced
// is removed, so a rerun never leaves stale resources behind.
#pragma once
#include <string>

#include "tools/resgen/ResourceSet.h"

namespace resgen {

constexpr const char* kDiscFolder = "disc";
constexpr const char* kManifestFile = "manifest.txt";

// False with a reason when a folder or file cannot be written.
bool WriteOutputFolder(ResourceSet& set, const std::string& dir, std::string& error);

}  // namespace resgen
