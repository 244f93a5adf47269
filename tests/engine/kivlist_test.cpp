/*
 * Exercises kivList through a fixture holding a fixed pool of numbered objects, then checks the
 * starting values and constants of kivEvent and the copying of kivPoint. The list tests store
 * pointers to pool members, so a result can be compared either by address (Entries) or by number
 * (Values). The pool belongs to the fixture and outlives each list declared in a test body, which
 * matters because the list must leave its entries undeleted. Injected allocation failures are
 * global state, so the fixture clears them after each test.
 */
#include "engine/kiv/kivList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/kiv/kivEvent.h"

namespace {

struct Number : kivObject {
  explicit Number(int32_t v = 0) : value(v) {}
  int32_t value;
};

class KivListTest : public ::testing::Test {
 protected:
  // Gives each pool object its own index as value, so an expected order can be written as plain
  // numbers.
  KivListTest() {
    for (int32_t i = 0; i < kPool; ++i) pool[i].value = i;
  }
  // A failure left unused by one test would otherwise hit an allocation in the next.
  void TearDown() override { InjectAllocationFailures(0); }

  // Collects addresses without dereferencing them, so it also works for lists that contain null
  // entries.
  std::vector<Object*> Entries(const kivList& list) const {
    std::vector<Object*> out;
    for (int32_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i));
    return out;
  }
  // Reads through each entry, so the list must hold no nulls and nothing but Number objects; use
  // Entries otherwise.
  std::vector<int32_t> Values(const kivList& list) const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.Size(); ++i)
      out.push_back(static_cast<Number*>(list.At(i))->value);
    return out;
  }

  // Must stay above 24, the highest pool index used, in SetAt(24) and in the 25-entry growth case.
  static constexpr int32_t kPool = 25;
  Number pool[kPool];
};

TEST_F(KivListTest, GrowsByTenKeepingOrder) {
  struct Case {
    int32_t entries;
    int32_t capacity;
  };
  // Capacity starts at ten and rises by ten when a full list gets one more entry: the 11th gives
  // 20, the 21st gives 30. An exactly full list, such as 20 entries in 20 slots, has not grown
  // yet.
  const Case cases[] = {{0, 10}, {10, 10}, {11, 20}, {20, 20}, {21, 30}, {25, 30}};
  for (const Case& c : cases) {
    kivList list;
    // AddToEnd returns the new entry count, not the index of the entry.
    for (int32_t i = 0; i < c.entries; ++i) EXPECT_EQ(list.AddToEnd(&pool[i]), i + 1);
    EXPECT_EQ(list.Size(), c.entries);
    EXPECT_EQ(list.Capacity(), c.capacity) << c.entries << " entries";
    for (int32_t i = 0; i < c.entries; ++i) EXPECT_EQ(list.At(i), &pool[i]);
  }
}

TEST_F(KivListTest, AtOutsideTheEntriesIsNull) {
  kivList list;
  list.AddToEnd(&pool[0]);
  list.AddToEnd(&pool[1]);
  // Index 2 is the first one past the two entries though still inside the capacity of ten, so At
  // must test against the size. The extreme values catch index arithmetic that overflows.
  for (int32_t index : {-1, 2, 3, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(list.At(index), nullptr) << index;
  }
  EXPECT_EQ(list.At(1), &pool[1]);
}

TEST_F(KivListTest, SetAtFillsWithNullAndSearchesStopAtTheFirstNull) {
  kivList list;
  // Writing index 5 of an empty list makes the size 6 and leaves indices 0 to 4 null.
  EXPECT_EQ(list.SetAt(5, &pool[5]), 1);
  EXPECT_EQ(list.Size(), 6);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list.At(i), nullptr) << i;
  EXPECT_EQ(list.At(5), &pool[5]);
  // The searches stop at the null in index 0, so an entry that At(5) returns is still reported as
  // absent. Remove and AddAfter depend on the same search and therefore change nothing.
  EXPECT_EQ(list.IndexOf(&pool[5]), -1);
  EXPECT_EQ(list.Contains(&pool[5]), 0);
  EXPECT_EQ(list.Remove(&pool[5]), -1);
  EXPECT_EQ(list.AddAfter(&pool[5], &pool[6]), -1);
  EXPECT_EQ(list.Size(), 6);

  list.SetAt(0, &pool[0]);  // the null now stands at index 1
  EXPECT_EQ(list.IndexOf(&pool[0]), 0);
  EXPECT_EQ(list.IndexOf(&pool[5]), -1);
  // Null itself can't be found either, even with one standing at index 1.
  EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST_F(KivListTest, SetAtReplacesAndGrowsInStepsOfTen) {
  kivList list;
  list.AddToEnd(&pool[0]);
  EXPECT_EQ(list.SetAt(0, &pool[1]), 1);
  EXPECT_EQ(Entries(list), std::vector<Object*>{&pool[1]});
  // Index 24 needs 25 slots, so the capacity goes from 10 to 30 within one call.
  EXPECT_EQ(list.SetAt(24, &pool[24]), 1);
  EXPECT_EQ(list.Size(), 25);
  EXPECT_EQ(list.Capacity(), 30);
  // A negative index is refused with 0 and leaves the size alone.
  EXPECT_EQ(list.SetAt(-1, &pool[2]), 0);
  EXPECT_EQ(list.Size(), 25);
}

TEST_F(KivListTest, RemoveTakesTheFirstOccurrenceAndReturnsItsIndex) {
  kivList list;
  // pool[1] stands at indices 1 and 3; the removal must take the one at 1 and close the gap.
  for (int32_t v : {0, 1, 2, 1, 3}) list.AddToEnd(&pool[v]);
  EXPECT_EQ(list.Remove(&pool[1]), 1);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(list.Remove(&pool[9]), -1);
  EXPECT_EQ(list.Size(), 4);
}

TEST_F(KivListTest, InsertionsAtTheFrontAndAfterAnEntry) {
  kivList list;
  list.AddToEnd(&pool[1]);
  list.AddToEnd(&pool[3]);
  EXPECT_EQ(list.AddToFront(&pool[0]), 3);
  EXPECT_EQ(list.AddAfter(&pool[1], &pool[2]), 4);
  // pool[3] is the last entry here, so this covers insertion at the very end.
  EXPECT_EQ(list.AddAfter(&pool[3], &pool[4]), 5);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list.AddAfter(&pool[20], &pool[5]), -1);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list.AddToFront(&pool[0]), 6);  // no presence test
  EXPECT_EQ(list.IndexOf(&pool[0]), 0);
}

TEST_F(KivListTest, FailedGrowthChangesNothing) {
  kivList list;
  for (int32_t i = 0; i < 10; ++i) list.AddToEnd(&pool[i]);
  // The list is exactly full, so the next append has to allocate and meets the injected failure.
  InjectAllocationFailures(1);
  EXPECT_EQ(list.AddToEnd(&pool[10]), -1);
  EXPECT_EQ(list.Size(), 10);
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_EQ(list.At(9), &pool[9]);
}

// Negative, zero or positive tells Sort the order. The subtraction can't overflow for the small
// values used here.
int32_t Ascending(Object* a, Object* b) {
  return static_cast<Number*>(a)->value - static_cast<Number*>(b)->value;
}

int32_t AlwaysEqual(Object*, Object*) { return 0; }

// Orders nulls after objects and treats two nulls as equal; Ascending would dereference them.
int32_t NullsLast(Object* a, Object* b) {
  if (!a) return b ? 1 : 0;
  if (!b) return -1;
  return Ascending(a, b);
}

TEST_F(KivListTest, SortIsAStableBubbleSort) {
  kivList list;
  for (int32_t v : {5, 3, 9, 1, 3, 0, 7}) list.AddToEnd(&pool[v]);
  // Has the same value as pool[3] but another address, which makes the order among equals visible.
  Number duplicate(3);
  list.AddToEnd(&duplicate);
  list.Sort(&Ascending);
  EXPECT_EQ(Values(list), (std::vector<int32_t>{0, 1, 3, 3, 3, 5, 7, 9}));
  // Equal entries keep their order: the two pool 3s, then the duplicate.
  EXPECT_EQ(list.At(2), &pool[3]);
  EXPECT_EQ(list.At(3), &pool[3]);
  EXPECT_EQ(list.At(4), &duplicate);

  kivList unchanged;
  for (int32_t v : {4, 2, 8, 6}) unchanged.AddToEnd(&pool[v]);
  const std::vector<Object*> before = Entries(unchanged);
  // A comparison that reports equality for every pair must cause no swap.
  unchanged.Sort(&AlwaysEqual);
  EXPECT_EQ(Entries(unchanged), before);
}

TEST_F(KivListTest, SortHandsNullEntriesToTheComparison) {
  kivList list;
  // Leaves index 0 null, so the list is null, 2, 1 before sorting.
  list.SetAt(1, &pool[2]);
  list.AddToEnd(&pool[1]);
  list.Sort(&NullsLast);
  EXPECT_EQ(Entries(list), (std::vector<Object*>{&pool[1], &pool[2], nullptr}));
}

TEST_F(KivListTest, ForgetsWithoutDeleting) {
  // Taken after the fixture has built its pool, so the pool is part of the baseline.
  const int64_t live = Memory().liveObjects;
  auto* list = new kivList;
  ASSERT_NE(list, nullptr);
  for (int32_t i = 0; i < 12; ++i) list->AddToEnd(&pool[i]);
  list->RemoveAll();
  EXPECT_EQ(list->IsEmpty(), 1);
  EXPECT_EQ(list->Size(), 0);
  list->AddToEnd(&pool[0]);
  EXPECT_EQ(list->IsEmpty(), 0);
  // The entries are members of an array inside the fixture; a list that deleted them would free
  // memory that was never allocated singly.
  delete list;
  EXPECT_EQ(Memory().liveObjects, live);
  EXPECT_EQ(pool[0].value, 0);
}

TEST(KivEvent, StartsEmpty) {
  kivEvent event;
  EXPECT_EQ(event.claimed, 0);
  EXPECT_EQ(event.x, 0);
  EXPECT_EQ(event.y, 0);
  EXPECT_EQ(event.key, 0);
  EXPECT_EQ(event.type, 0);
  EXPECT_EQ(event.modifiers, 0u);
  EXPECT_EQ(event.plane, nullptr);
  EXPECT_EQ(event.navigation, 0);
}

// Pins the numeric values, so reordering or inserting enumerators shows up as a failure.
TEST(KivEvent, TypesAndModifierBitsKeepTheirNumbers) {
  const std::pair<int32_t, int32_t> types[] = {
      {kivEvent::kMouseDown, 1}, {kivEvent::kMouseUp, 2},        {kivEvent::kMouseMove, 3},
      {kivEvent::kKeyChar, 4},   {kivEvent::kJoystick1Down, 13}, {kivEvent::kJoystick4Up, 20},
      {kivEvent::kKeyDown, 21},  {kivEvent::kKeyUp, 22}};
  for (const auto& [type, number] : types) EXPECT_EQ(type, number);
  const std::pair<uint32_t, uint32_t> bits[] = {
      {kivEvent::kShift, 1},      {kivEvent::kCtrl, 2},         {kivEvent::kAlt, 4},
      {kivEvent::kLeftButton, 8}, {kivEvent::kRightButton, 16}, {kivEvent::kListNavigation, 32}};
  for (const auto& [bit, number] : bits) EXPECT_EQ(bit, number);
}

TEST(KivPoint, CopiesAsAValue) {
  kivPoint a(3, -4);
  kivPoint b = a;
  b.x = 7;
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(b.x, 7);
  EXPECT_EQ(b.y, -4);
  // A copy takes over the coordinates but gets a serial of its own.
  EXPECT_NE(a.GetSerial(), b.GetSerial());
}

}  // namespace
