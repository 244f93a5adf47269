/*
 * Parses the source into a cmark tree and renders its top-level blocks one by one, which leaves
 * room to write an anchor into a heading's tag and to slip the caller's HTML between two blocks.
 * The set of taken anchors passes through the whole run, so a later heading sees those given out
 * before it.
 */
#include "tools/helpgen/MarkdownPage.h"

#include <cmark.h>

#include <cstdlib>

#include "tools/helpgen/HelpTopics.h"

namespace helpgen {
namespace {

// Typographic quotes and dashes. The sources are the repository's own, so
// the little HTML they hold (<kbd> for keys) is kept as it stands.
constexpr int kOptions = CMARK_OPT_SMART | CMARK_OPT_UNSAFE;

std::string Render(cmark_node* node) {
  // The caller owns the string cmark returns, so it is copied and then freed; null becomes an
  // empty string.
  char* html = cmark_render_html(node, kOptions);
  std::string out = html ? html : "";
  std::free(html);
  return out;
}

// The words of a heading, without its markup.
std::string PlainText(cmark_node* heading) {
  std::string text;
  cmark_iter* it = cmark_iter_new(heading);
  for (cmark_event_type e; (e = cmark_iter_next(it)) != CMARK_EVENT_DONE;) {
    cmark_node* node = cmark_iter_get_node(it);
    cmark_node_type type = cmark_node_get_type(node);
    if (e == CMARK_EVENT_ENTER && (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE))
      text += cmark_node_get_literal(node);
    // A heading may span source lines; without the space the words on either side of the break
    // would run together.
    if (e == CMARK_EVENT_ENTER && (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK))
      text += ' ';
  }
  cmark_iter_free(it);
  return text;
}

std::string UniqueAnchor(const std::string& text, std::set<std::string>& taken) {
  std::string base = Slug(text);
  if (base.empty()) base = "section";
  std::string anchor = base;
  // With "rules" and "rules-2" taken, base "rules" fails at n = 2 and becomes "rules-3".
  for (int n = 2; taken.count(anchor); ++n) anchor = base + "-" + std::to_string(n);
  taken.insert(anchor);
  return anchor;
}

}  // namespace

RenderedMarkdown RenderMarkdown(const std::string& source, const std::string& afterFirstParagraph,
                                std::set<std::string>& taken) {
  RenderedMarkdown out;
  cmark_node* doc = cmark_parse_document(source.data(), source.size(), kOptions);
  // With nothing to insert, the work counts as done from the start.
  bool placed = afterFirstParagraph.empty();
  for (cmark_node* block = cmark_node_first_child(doc); block; block = cmark_node_next(block)) {
    std::string html = Render(block);
    if (cmark_node_get_type(block) == CMARK_NODE_HEADING) {
      Heading h;
      h.level = cmark_node_get_heading_level(block);
      h.text = PlainText(block);
      h.anchor = UniqueAnchor(h.text, taken);
      // cmark writes "<hN>"; the anchor goes into that tag.
      html.insert(3, " id=\"" + h.anchor + "\"");
      out.headings.push_back(h);
    }
    // The first block alone decides: a paragraph gets the extra HTML after it, any other block
    // before it.
    if (!placed && cmark_node_get_type(block) != CMARK_NODE_PARAGRAPH) {
      out.html += afterFirstParagraph;
      placed = true;
    }
    out.html += html;
    if (!placed && cmark_node_get_type(block) == CMARK_NODE_PARAGRAPH) {
      out.html += afterFirstParagraph;
      placed = true;
    }
  }
  // Reached only when the document has no blocks.
  if (!placed) out.html += afterFirstParagraph;
  cmark_node_free(doc);
  return out;
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  // Each source character is looked at once, so the ampersand of an inserted entity is not escaped
  // again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace helpgen
