// The help document: HTML pages in the "help" folder beside the help file.
// The help file itself (VARDEK.HLP) is a small text table, made with the
// pages at build time, that says which page (and place on it) each help
// request opens:
//
//   ; comment
//   contents index.html
//   index a-z.html
//   help-on-help using-help.html
//   30 solitaire-klondike.html#klondike
//
// A numbered line maps a help context number to a page. Page names are
// lower-case letters, digits and dashes ending in ".html", anchors the same
// without the ending; anything else on a line makes the line count for
// nothing, so a damaged table can only ever name a page of the help folder.
// Both backends resolve requests through it. Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace plat {

// Where a help request leads: page name and anchor (empty for the top).
struct HelpTarget {
  std::string page;
  std::string anchor;
};

class HelpMap {
 public:
  // Reads the table. False when it names no contents page (nothing can be
  // shown then); lines that break the rules are skipped.
  bool Parse(const std::vector<uint8_t>& bytes);
  // The page of a request. A context without its own topic, and an index
  // or help-on-help page the table does not name, give the contents.
  HelpTarget Find(HelpRequest request, int32_t context) const;
  // Every numbered topic, by context number.
  const std::map<int32_t, HelpTarget>& Topics() const { return topics; }

  // The help file is read only up to this size.
  static constexpr size_t kMaxBytes = 256 * 1024;

 private:
  HelpTarget contents, index, helpOnHelp;
  std::map<int32_t, HelpTarget> topics;
};

// A request resolved to a file of this computer.
struct HelpPage {
  std::string file;    // host path of the page
  std::string anchor;  // place on the page, or empty
};

// Resolves a request through the help file at `helpPath` (a path of the
// program folder, as the start-up checks found it). A page that is missing
// gives the contents page instead. False when the help file or the
// contents page cannot be found.
bool LocateHelpPage(const std::string& helpPath, HelpRequest request, int32_t context,
                    HelpPage& out);

// The file URI of a host path, with "#anchor" when one is given. Relative
// paths are made absolute; bytes outside the URI's plain characters are
// percent-encoded.
std::string FileUri(const std::string& hostPath, const std::string& anchor);

}  // namespace plat
