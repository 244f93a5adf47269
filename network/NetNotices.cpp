/*
 * Keeps the waiting notices in one deque and shows them first in, first out. A notice stays at the
 * front while its box is up, so the same text queued meanwhile still counts as a duplicate.
 */
#include "network/NetNotices.h"

#include <deque>

#include "engine/MessageBox.h"

namespace {

struct Notice {
  std::string text, caption;
  uint32_t flags = 0;
};

std::deque<Notice>& Waiting() {
  static std::deque<Notice> notices;
  return notices;
}

bool gShowing = false;

}  // namespace

void QueueNetworkNotice(const std::string& text, const char* caption, uint32_t flags) {
  std::deque<Notice>& notices = Waiting();
  // When the queue is full, the new notice is dropped, not an older one.
  if (notices.size() >= kMaxNotices) return;
  for (const Notice& n : notices)
    if (n.text == text) return;
  notices.push_back({text, caption ? caption : "", flags});
}

void ShowNetworkNotices() {
  if (gShowing) return;
  gShowing = true;
  std::deque<Notice>& notices = Waiting();
  while (!notices.empty()) {
    const Notice n = notices.front();
    ShowMessageBox(n.text.c_str(), n.caption.c_str(), n.flags);
    notices.pop_front();
  }
  gShowing = false;
}

size_t PendingNetworkNotices() { return Waiting().size(); }

void ClearNetworkNotices() { Waiting().clear(); }
