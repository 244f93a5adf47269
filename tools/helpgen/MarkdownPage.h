// One Markdown source made into the HTML of a help page's body (CommonMark
// through Debian's libcmark, typographic quotes and dashes): every heading
// gets an anchor made from its text, unique on the page.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace helpgen {

struct Heading {
  int level = 0;
  std::string text;
  std::string anchor;
};

struct RenderedMarkdown {
  std::string html;
  std::vector<Heading> headings;
};

// `taken` holds the anchors the page already uses (its title's); the new
// ones are added. `afterFirstParagraph` (HTML) goes right after the first
// paragraph, or first when there is none. HTML written in the source is
// kept.
RenderedMarkdown RenderMarkdown(const std::string& source, const std::string& afterFirstParagraph,
                                std::set<std::string>& taken);

// Text made safe inside HTML text and attribute values.
std::string EscapeHtml(const std::string& text);

}  // namespace helpgen
