/*
 * Stores the pointers in one contiguous array whose first count entries are in use. Every
 * insertion goes through InsertAt, which lets Reserve enlarge the array before any entry moves, so
 * a failed allocation leaves the contents and the count as they were.
 */
#include "engine/kiv/kivList.h"

#include <cstring>

namespace {

constexpr int32_t kGrowth = 10;

}  // namespace

kivList::kivList() {
  items = static_cast<Object**>(AccountedAlloc(sizeof(Object*) * kGrowth));
  // After a failed allocation the capacity stays 0, and the first insertion tries again through
  // Reserve.
  if (items) capacity = kGrowth;
}

kivList::~kivList() {
  count = 0;
  AccountedFree(items);
}

// Makes the array hold at least `needed` entries, growing in steps of 10
// exactly as one insertion after another would; 0 when it cannot.
int32_t kivList::Reserve(int32_t needed) {
  if (needed <= capacity) return 1;
  // With capacity 10 and needed 25 this gives (15 + 9) / 10 = 2 steps, so 30 entries. The 64-bit
  // sum cannot overflow near INT32_MAX.
  int64_t steps = (static_cast<int64_t>(needed) - capacity + kGrowth - 1) / kGrowth;
  int64_t larger = capacity + steps * kGrowth;
  if (larger > INT32_MAX) return 0;
  auto* array =
      static_cast<Object**>(AccountedAlloc(sizeof(Object*) * static_cast<size_t>(larger)));
  if (!array) return 0;
  if (count > 0) std::memcpy(array, items, sizeof(Object*) * static_cast<size_t>(count));
  AccountedFree(items);
  items = array;
  capacity = static_cast<int32_t>(larger);
  return 1;
}

int32_t kivList::InsertAt(int32_t index, Object* item) {
  if (count == INT32_MAX || !Reserve(count + 1)) return -1;
  std::memmove(items + index + 1, items + index,
               sizeof(Object*) * static_cast<size_t>(count - index));
  items[index] = item;
  return ++count;
}

int32_t kivList::AddToFront(Object* item) { return InsertAt(0, item); }

int32_t kivList::AddToEnd(Object* item) { return InsertAt(count, item); }

int32_t kivList::AddAfter(Object* existing, Object* item) {
  int32_t at = IndexOf(existing);
  if (at < 0) return -1;
  return InsertAt(at + 1, item);
}

int32_t kivList::Remove(Object* item) {
  int32_t at = IndexOf(item);
  if (at < 0) return -1;
  // Lowered first, so that count - at is the number of entries behind the removed one: with 5
  // entries and at 1, three move down.
  --count;
  std::memmove(items + at, items + at + 1, sizeof(Object*) * static_cast<size_t>(count - at));
  return at;
}

void kivList::RemoveAll() { count = 0; }

int32_t kivList::IndexOf(Object* item) const {
  for (int32_t i = 0; i < count && items[i]; ++i) {
    if (items[i] == item) return i;
  }
  return -1;
}

Object* kivList::At(int32_t index) const {
  if (index < 0 || index >= count) return nullptr;
  return items[index];
}

int32_t kivList::SetAt(int32_t index, Object* item) {
  if (index < 0) return 0;
  if (index >= count) {
    if (index == INT32_MAX || !Reserve(index + 1)) return 0;
    // With count 3 and index 6, entries 3 to 6 are cleared and the count becomes 7; entry 6 then
    // receives the item.
    std::memset(items + count, 0, sizeof(Object*) * static_cast<size_t>(index + 1 - count));
    count = index + 1;
  }
  items[index] = item;
  return 1;
}

void kivList::Sort(CompareFunction compare) {
  if (!compare) return;
  for (int32_t pass = 0; pass < count; ++pass) {
    for (int32_t j = 0; j + 1 < count; ++j) {
      if (compare(items[j], items[j + 1]) > 0) {
        Object* swap = items[j];
        items[j] = items[j + 1];
        items[j + 1] = swap;
      }
    }
  }
}
