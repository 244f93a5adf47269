/*
 * Post puts messages in a FIFO and merges paints into one separate slot; Take empties the FIFO
 * first and hands out the paint last.
 */
#include "platform/common/MessageQueue.h"

#include <algorithm>

namespace plat {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  // An empty rectangle adds nothing, so the other is returned unchanged; taking the min and max
  // with it could stretch the result towards its corner.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool KeepsOnlyLatest(MsgKind kind) {
  return kind == MsgKind::MouseMove || kind == MsgKind::Size || kind == MsgKind::SetCursor;
}

}  // namespace

void MessageQueue::RemoveKind(MsgKind kind) {
  messages.erase(std::remove_if(messages.begin(), messages.end(),
                                [kind](const Message& m) { return m.kind == kind; }),
                 messages.end());
}

bool MessageQueue::Post(const Message& msg) {
  if (msg.kind == MsgKind::Paint) {
    if (msg.rect.Empty()) return true;
    if (paintPending) {
      paint.rect = Union(paint.rect, msg.rect);
    } else {
      paint = msg;
      paintPending = true;
    }
    return true;
  }
  // The older one goes before the size check, so a full queue can still accept its replacement,
  // which joins at the back.
  if (KeepsOnlyLatest(msg.kind)) RemoveKind(msg.kind);
  if (messages.size() >= kMaxMessages) return false;
  messages.push_back(msg);
  return true;
}

bool MessageQueue::Take(Message& out) {
  if (!messages.empty()) {
    out = messages.front();
    messages.pop_front();
    return true;
  }
  if (!paintPending) return false;
  out = paint;
  paintPending = false;
  return true;
}

void MessageQueue::Clear() {
  messages.clear();
  paintPending = false;
}

}  // namespace plat
