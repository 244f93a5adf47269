/*
 * Checks List: growth, insertion at both ends, removal, the built-in cursor and ownership. A List
 * deletes whatever it still holds when destroyed, while the fixture's pool items are array members
 * that must not be deleted. Tests that fill a local list from the pool therefore empty it with
 * Remove before it goes out of scope. Destructions are counted in a global that tells removal
 * apart from deletion.
 */
#include "engine/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Raised by each Item destructor, including those of the fixture's pool.
int gDestroyed = 0;

struct Item : Object {
  explicit Item(int v = 0) : value(v) {}
  ~Item() override { ++gDestroyed; }
  int value;
};

// Uses the list's own cursor, so calling it resets any walk in progress.
std::vector<Object*> Walk(List& list) {
  std::vector<Object*> seen;
  for (Object* o = list.First(); o; o = list.Next()) seen.push_back(o);
  return seen;
}

class ListTest : public ::testing::Test {
 protected:
  // The previous fixture's 13 pool items raised the count when they were destroyed, so it has to
  // restart at zero.
  void SetUp() override { gDestroyed = 0; }
  void TearDown() override { InjectAllocationFailures(0); }
  // Items that outlive the lists of a test (the lists never own these).
  Item pool[13];
};

TEST_F(ListTest, ThirteenthItemGrowsTheArrayToTwentyKeepingTheOrder) {
  List list;
  std::vector<Object*> expected;
  for (int i = 0; i < 12; ++i) {
    ASSERT_EQ(list.Append(&pool[i]), 1);
    expected.push_back(&pool[i]);
  }
  EXPECT_EQ(list.Capacity(), 20);  // grew at the eleventh
  ASSERT_EQ(list.Append(&pool[12]), 1);
  expected.push_back(&pool[12]);
  EXPECT_EQ(list.Count(), 13);
  EXPECT_EQ(list.Capacity(), 20);
  EXPECT_EQ(Walk(list), expected);
  while (list.Count() > 0) list.Remove(list.First());
}

TEST_F(ListTest, PrependPutsTheItemFirst) {
  List list;
  for (int i = 0; i < 11; ++i) list.Prepend(&pool[i]);
  std::vector<Object*> expected;
  // Prepending 0 to 10 leaves the last one first: 10, 9, down to 0.
  for (int i = 10; i >= 0; --i) expected.push_back(&pool[i]);
  EXPECT_EQ(Walk(list), expected);
  EXPECT_EQ(list.Capacity(), 20);
  while (list.Count() > 0) list.Remove(list.First());
}

TEST_F(ListTest, RemoveTakesOnlyTheFirstOccurrence) {
  List list;
  Object* a = &pool[0];
  Object* b = &pool[1];
  Object* c = &pool[2];
  for (Object* o : {a, b, a, c}) list.Append(o);
  EXPECT_EQ(list.Remove(a), 1);
  EXPECT_EQ(Walk(list), (std::vector<Object*>{b, a, c}));
  // Removing an item that isn't held returns 0 and leaves the count alone.
  EXPECT_EQ(list.Remove(&pool[3]), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(gDestroyed, 0);  // removal never deletes
  while (list.Count() > 0) list.Remove(list.First());
}

TEST_F(ListTest, CursorWalksAndStopsAtTheEnd) {
  List list;
  EXPECT_EQ(list.First(), nullptr);
  // Next on an empty list gives null as well, even after First has found nothing.
  EXPECT_EQ(list.Next(), nullptr);
  list.Append(&pool[0]);
  list.Append(&pool[1]);
  EXPECT_EQ(list.First(), &pool[0]);
  EXPECT_EQ(list.Next(), &pool[1]);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  // Remove leaves the cursor on the emptied slot: Next goes on after it.
  list.Append(&pool[2]);
  list.Remove(&pool[0]);
  EXPECT_EQ(list.Next(), &pool[2]);
  while (list.Count() > 0) list.Remove(list.First());
}

TEST_F(ListTest, DestructorDeletesTheItemsStillHeld) {
  const int64_t live = Memory().liveObjects;
  auto* list = new List;
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 15; ++i) list->Append(new Item(i));
  Item* kept = new Item(99);
  list->Append(kept);
  // Remove hands ownership back, so the list destroys 15 of the 16 items and the caller deletes
  // this one.
  list->Remove(kept);
  delete list;
  EXPECT_EQ(gDestroyed, 15);
  delete kept;
  EXPECT_EQ(Memory().liveObjects, live);
}

TEST_F(ListTest, ItemThatCannotBeStoredStaysWithTheCaller) {
  List list;
  for (int i = 0; i < 10; ++i) list.Append(&pool[i]);
  // Ten items fill the first array, so the next append must allocate. The single failure is used
  // up there, and the same append succeeds on the second try.
  InjectAllocationFailures(1);
  EXPECT_EQ(list.Append(&pool[10]), 0);
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_EQ(list.Append(&pool[10]), 1);
  EXPECT_EQ(list.Count(), 11);
  while (list.Count() > 0) list.Remove(list.First());
}

}  // namespace
