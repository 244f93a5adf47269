// The message queue of both backends. Input and window messages are kept
// in arrival order, with the coalescing the game relies on: one pending
// mouse move (the latest), one pending size change (the latest), one pending
// cursor query, and one pending paint holding the union of every requested
// rectangle, handed out once nothing else is waiting.
#pragma once
#include <cstddef>
#include <deque>

#include "platform/Types.h"

namespace plat {

class MessageQueue {
 public:
  // More than this many messages waiting means the game has stopped
  // reading; further posts are refused instead of growing without bound.
  static constexpr size_t kMaxMessages = 10000;

  // False when the message was refused (queue full). A paint with an empty
  // rectangle is accepted and ignored.
  bool Post(const Message& msg);
  // Takes the next message; false when none is waiting.
  bool Take(Message& out);
  size_t Size() const { return messages.size() + (paintPending ? 1 : 0); }
  void Clear();

 private:
  void RemoveKind(MsgKind kind);

  std::deque<Message> messages;
  bool paintPending = false;
  Message paint;
};

}  // namespace plat
