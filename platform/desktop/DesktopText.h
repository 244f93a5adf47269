// Text handed to the toolkit: the game's strings are UTF-8 or 8-bit
// (Windows-1252) text, menu texts mark their mnemonic with '&' and put the
// accelerator text after a tab.
#pragma once
#include <string>

namespace plat::desktop {

// The text as UTF-8: valid UTF-8 stays as it is, anything else is read as
// Windows-1252 (bytes it leaves undefined become U+FFFD).
std::string ToUtf8(const std::string& text);

struct MenuLabel {
  std::string mnemonic;     // UTF-8, with '_' before the mnemonic letter
  std::string accelerator;  // UTF-8, shown right-aligned; may be empty
};

// "&Open...\tCtrl+O" -> {"_Open...", "Ctrl+O"}. "&&" is a plain '&'; a
// plain '_' is doubled so the toolkit shows it.
MenuLabel ToMenuLabel(const std::string& text);

}  // namespace plat::desktop
