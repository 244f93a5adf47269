// The help document written into the data folder: the help file VARDEK.HLP
// (the table of which page each help request opens, platform/HelpDocument.h)
// and the help/ folder with every page, made from the Markdown sources, the
// contents and the index made from the topic tables, and the stylesheet.
#pragma once
#include <string>

namespace helpgen {

// `sources` is the repository's help/ folder. False (with a message on
// stderr) when a source is missing or a page cannot be written.
bool WriteHelpSite(const std::string& sources, const std::string& dataFolder);

}  // namespace helpgen
