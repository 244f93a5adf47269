// Private-profile (INI) files: "[Section]" headers and "key=value" lines.
// Section and key names are matched ignoring case. A missing file, section
// or key gives the default; a write creates the file and the section when
// needed and keeps every other line as it was.
#pragma once
#include <cstddef>
#include <string>

namespace plat {

// Copies the value (or the default) into buf, cut to size - 1 characters
// and NUL-terminated; returns the number of characters copied.
size_t GetProfileString(const std::string& file, const std::string& section,
                        const std::string& key, const char* def, char* buf, size_t size);
bool WriteProfileString(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value);

}  // namespace plat
