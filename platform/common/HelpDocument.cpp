/*
 * Reads a help map, a text of "key page.html#anchor" lines, and finds the page file for a help
 * request. LocateHelpPage runs the whole path: it reads the start of the map, has HelpMap::Parse
 * fill the table, asks Find for a target and checks that the page exists in the page folder beside
 * the map. The contents page is the fallback throughout, so a map without one is refused. FileUri
 * separately turns a host path and anchor into a file URI.
 */
#include "platform/HelpDocument.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/Files.h"

namespace plat {
namespace {

// The pages live in this folder beside the help file.
constexpr const char* kPageFolder = "help";
constexpr size_t kMaxNameLength = 64;
// Nine digits reach at most 999999999, which fits int32_t, so the sum in ParseContext cannot
// overflow.
constexpr size_t kMaxContextDigits = 9;

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Lower-case letters, digits and dashes, starting with a letter or digit.
bool IsName(std::string_view s) {
  // With no dot or slash among the allowed characters, a page name cannot point outside the page
  // folder.
  if (s.empty() || s.size() > kMaxNameLength || s.front() == '-') return false;
  for (char c : s)
    if (!IsNameChar(c)) return false;
  return true;
}

// "page.html" or "page.html#anchor".
bool ParseTarget(std::string_view text, HelpTarget& out) {
  std::string_view page = text, anchor;
  if (size_t hash = text.find('#'); hash != std::string_view::npos) {
    page = text.substr(0, hash);
    anchor = text.substr(hash + 1);
    // An empty anchor fails IsName, so "page.html#" is refused as a whole.
    if (!IsName(anchor)) return false;
  }
  constexpr std::string_view kEnding = ".html";
  // The <= also refuses a bare ".html", which has no name before the ending.
  if (page.size() <= kEnding.size() || page.substr(page.size() - kEnding.size()) != kEnding)
    return false;
  if (!IsName(page.substr(0, page.size() - kEnding.size()))) return false;
  out.page = std::string(page);
  out.anchor = std::string(anchor);
  return true;
}

// Digits only: a sign, a blank or a letter refuses the key. Leading zeros are accepted, so "007"
// and "7" are the same context.
bool ParseContext(std::string_view text, int32_t& out) {
  if (text.empty() || text.size() > kMaxContextDigits) return false;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line's two fields; false unless there are exactly two.
bool SplitFields(std::string_view line, std::string_view& key, std::string_view& value) {
  std::string_view fields[3];
  size_t count = 0, i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // A third field refuses the line, so "12 intro.html note" is not taken as a topic.
    if (count == 2) return false;
    fields[count++] = line.substr(start, i - start);
  }
  if (count != 2) return false;
  key = fields[0];
  value = fields[1];
  return true;
}

std::string FolderOf(const std::string& hostPath) {
  return std::filesystem::path(hostPath).parent_path().string();
}

// At most HelpMap::kMaxBytes of a host file.
bool ReadStart(const std::string& hostPath, std::vector<uint8_t>& out) {
  std::FILE* f = std::fopen(hostPath.c_str(), "rb");
  if (!f) return false;
  out.resize(HelpMap::kMaxBytes);
  // Shrinks the buffer to the bytes actually read. An empty file still succeeds here and is
  // refused by Parse for want of a contents page.
  out.resize(std::fread(out.data(), 1, out.size(), f));
  std::fclose(f);
  return true;
}

bool IsFile(const std::string& hostPath) {
  std::error_code ec;
  // The error_code form makes a missing or unreachable file a plain false instead of an exception.
  return std::filesystem::is_regular_file(hostPath, ec);
}

}  // namespace

bool HelpMap::Parse(const std::vector<uint8_t>& bytes) {
  *this = HelpMap();
  // The limit is applied here as well, so it holds for bytes that did not come through ReadStart.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                        bytes.size() < kMaxBytes ? bytes.size() : kMaxBytes);
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Accepts CRLF files; a "\r" left in place would become part of the page field and spoil its
    // ".html" ending.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view key, value;
    HelpTarget target;
    // A malformed line is skipped and the rest of the map still counts.
    if (line.empty() || line.front() == ';' || !SplitFields(line, key, value) ||
        !ParseTarget(value, target))
      continue;
    int32_t context = 0;
    // The first line of each named key holds. A repeated one falls through to ParseContext, which
    // refuses its letters, so it is dropped.
    if (key == "contents" && contents.page.empty())
      contents = target;
    else if (key == "index" && index.page.empty())
      index = target;
    else if (key == "help-on-help" && helpOnHelp.page.empty())
      helpOnHelp = target;
    else if (ParseContext(key, context))
      topics.emplace(context, target);  // the first line of a number holds
  }
  return !contents.page.empty();
}

// After a successful Parse the result always has a page, because each missing entry gives way to
// contents. The context number matters only for HelpRequest::Context.
HelpTarget HelpMap::Find(HelpRequest request, int32_t context) const {
  switch (request) {
    case HelpRequest::Context:
      if (auto found = topics.find(context); found != topics.end()) return found->second;
      return contents;
    case HelpRequest::Index:
      return index.page.empty() ? contents : index;
    case HelpRequest::HelpOnHelp:
      return helpOnHelp.page.empty() ? contents : helpOnHelp;
    case HelpRequest::Contents:
      break;
  }
  return contents;
}

bool LocateHelpPage(const std::string& helpPath, HelpRequest request, int32_t context,
                    HelpPage& out) {
  out = HelpPage();
  std::string map = FindHostPath(helpPath);
  std::vector<uint8_t> bytes;
  HelpMap table;
  if (map.empty() || !ReadStart(map, bytes) || !table.Parse(bytes)) return false;
  const std::string folder = FolderOf(map) + "/" + kPageFolder + "/";
  HelpTarget target = table.Find(request, context);
  // A listed page may be absent on disk; the contents target then replaces page and anchor
  // together, so an anchor is not carried to another page.
  if (!IsFile(folder + target.page)) target = table.Find(HelpRequest::Contents, 0);
  if (!IsFile(folder + target.page)) return false;
  out.file = folder + target.page;
  out.anchor = target.anchor;
  return true;
}

std::string FileUri(const std::string& hostPath, const std::string& anchor) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(hostPath, ec);
  std::string absolute = ec ? hostPath : path.lexically_normal().string();
  std::string uri = "file://";
  // Bytes are taken unsigned so that "%02X" prints two digits, which with the percent sign and the
  // terminator fill the four chars of escaped. A space becomes "%20".
  for (unsigned char c : absolute) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  // A "#" within the path was escaped as "%23" above, so this one alone marks the anchor.
  if (!anchor.empty()) uri += "#" + anchor;
  return uri;
}

}  // namespace plat
