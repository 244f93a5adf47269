/*
 * Stores the item pointers in one contiguous array, and both adding methods call Grow before they
 * touch it. The cursor is kept as a 1-based index and as a pointer into the array, and the two
 * must move together.
 */
#include "engine/List.h"

#include <cstring>

namespace {

constexpr int32_t kGrowth = 10;

Object** NewSlots(int32_t slots) {
  return static_cast<Object**>(AccountedCalloc(sizeof(Object*) * static_cast<size_t>(slots)));
}

}  // namespace

List::List() {
  // If this allocation fails, capacity stays 0 and the next Append or Prepend tries again through
  // Grow.
  items = NewSlots(kGrowth);
  if (items) capacity = kGrowth;
}

List::~List() {
  while (count > 0) {
    --count;
    delete items[count];
  }
  AccountedFree(items);
}

// Makes room for one more item; 0 when the larger array could not be had.
int32_t List::Grow() {
  if (count < capacity) return 1;
  Object** larger = NewSlots(capacity + kGrowth);
  if (!larger) return 0;
  if (count > 0) std::memcpy(larger, items, sizeof(Object*) * static_cast<size_t>(count));
  AccountedFree(items);
  items = larger;
  capacity += kGrowth;
  // The old pointer led into the freed array, so it is rebuilt from the index: cursorIndex 3 gives
  // items + 2.
  cursor = cursorIndex > 0 && cursorIndex <= count ? items + cursorIndex - 1 : nullptr;
  return 1;
}

int32_t List::Append(Object* item) {
  if (!Grow()) return 0;
  items[count++] = item;
  return 1;
}

int32_t List::Prepend(Object* item) {
  if (!Grow()) return 0;
  std::memmove(items + 1, items, sizeof(Object*) * static_cast<size_t>(count));
  items[0] = item;
  ++count;
  return 1;
}

int32_t List::Remove(Object* item) {
  int32_t at = 0;
  while (at < count && items[at] != item) ++at;
  if (at == count) return 0;
  cursorIndex = at + 1;
  cursor = items + at;
  --count;
  // The count is already lowered, so removing index 1 of 4 items moves the 2 behind it.
  std::memmove(items + at, items + at + 1, sizeof(Object*) * static_cast<size_t>(count - at));
  items[count] = nullptr;
  return 1;
}

Object* List::First() {
  cursorIndex = 1;
  cursor = count > 0 ? items : nullptr;
  return cursor ? *cursor : nullptr;
}

Object* List::Next() {
  if (cursorIndex >= count) return nullptr;
  ++cursorIndex;
  cursor = items + cursorIndex - 1;
  return *cursor;
}
