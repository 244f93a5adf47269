// The desktop backend's message queue: arrival order with the coalescing of
// mouse moves, sizes and paints.
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/MessageQueue.h"

namespace plat {
namespace {

// For a Size message x and y carry the width and height.
Message Make(MsgKind kind, int32_t x = 0, int32_t y = 0) {
  Message m;
  m.kind = kind;
  m.x = x;
  m.y = y;
  return m;
}

Message PaintOf(Rect r) {
  Message m = Make(MsgKind::Paint);
  m.rect = r;
  return m;
}

// Takes messages until the queue reports itself empty, which also brings out a waiting paint.
std::vector<Message> Drain(MessageQueue& q) {
  std::vector<Message> out;
  Message m;
  while (q.Take(m)) out.push_back(m);
  return out;
}

// The move to 1,1 is dropped although a button press followed it, and the kept move stands where
// the latest was posted, after that press.
TEST(MessageQueue, KeepsOnlyTheLatestMoveAfterEarlierInput) {
  MessageQueue q;
  q.Post(Make(MsgKind::MouseMove, 1, 1));
  q.Post(Make(MsgKind::LButtonDown, 1, 1));
  q.Post(Make(MsgKind::MouseMove, 2, 2));
  q.Post(Make(MsgKind::MouseMove, 3, 3));
  q.Post(Make(MsgKind::KeyDown));
  auto out = Drain(q);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, MsgKind::LButtonDown);
  EXPECT_EQ(out[1].kind, MsgKind::MouseMove);
  EXPECT_EQ(out[1].x, 3);
  EXPECT_EQ(out[2].kind, MsgKind::KeyDown);
}

// The 640 by 480 size disappears from ahead of Activate, and the latest one comes after it.
TEST(MessageQueue, SizesCoalesceToTheLatest) {
  MessageQueue q;
  q.Post(Make(MsgKind::Size, 640, 480));
  q.Post(Make(MsgKind::Activate));
  q.Post(Make(MsgKind::Size, 800, 600));
  auto out = Drain(q);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].kind, MsgKind::Size);
  EXPECT_EQ(out[1].x, 800);
}

TEST(MessageQueue, PaintsMergeAndComeAfterEverythingElse) {
  MessageQueue q;
  q.Post(PaintOf({10, 10, 20, 20}));
  q.Post(Make(MsgKind::KeyDown));
  q.Post(PaintOf({0, 15, 12, 30}));
  // Its left and right are equal, so it covers nothing. Were it merged, the top edge below would
  // be 5 instead of 10.
  q.Post(PaintOf({5, 5, 5, 9}));  // empty: ignored
  // The merged paints count as one message beside the key.
  EXPECT_EQ(q.Size(), 2u);
  auto out = Drain(q);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, MsgKind::KeyDown);
  EXPECT_EQ(out[1].kind, MsgKind::Paint);
  // The merged rectangle encloses both: the smallest left and top (0, 10) and the largest right
  // and bottom (20, 30).
  EXPECT_EQ(out[1].rect.left, 0);
  EXPECT_EQ(out[1].rect.top, 10);
  EXPECT_EQ(out[1].rect.right, 20);
  EXPECT_EQ(out[1].rect.bottom, 30);
  Message none;
  EXPECT_FALSE(q.Take(none));
}

TEST(MessageQueue, RefusesMessagesBeyondItsLimit) {
  MessageQueue q;
  // Fills the queue with keys, which are not coalesced, so each one takes a place.
  for (size_t i = 0; i < MessageQueue::kMaxMessages; ++i)
    ASSERT_TRUE(q.Post(Make(MsgKind::KeyDown)));
  EXPECT_FALSE(q.Post(Make(MsgKind::KeyUp)));
  EXPECT_TRUE(q.Post(PaintOf({0, 0, 1, 1})));  // a paint takes no room
  q.Clear();
  EXPECT_EQ(q.Size(), 0u);
  EXPECT_TRUE(q.Post(Make(MsgKind::KeyUp)));
}

}  // namespace
}  // namespace plat
