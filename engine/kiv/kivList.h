// The engine's growable list of object pointers: the features of a plane,
// the planes of a room, the cards of a hand and most game collections.
//
// A kivList never owns its items: nothing in it deletes an item, and
// whoever puts an object in a list deletes it. The array starts with 10
// entries and grows by 10 whenever an insertion finds it full; it never
// shrinks. Entries may be null (only SetAt makes such entries). Every
// search walks from index 0 and stops at the first null entry, so an item
// stored after a null entry is not found, and null itself never is. The
// same pointer may stand in a list more than once; searches find its first
// occurrence.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivList : public kivObject {
 public:
  // Compares two entries (either may be null): above 0 when a belongs
  // after b.
  using CompareFunction = int32_t (*)(Object* a, Object* b);

  kivList();
  // Forgets every entry (deletes none) and frees the array.
  ~kivList() override;
  kivList(const kivList&) = delete;
  kivList& operator=(const kivList&) = delete;

  // Insertions return the new count, or -1 when nothing was inserted (the
  // array could not grow, or AddAfter's `existing` was not found).
  // No insertion tests whether the item is already present.
  int32_t AddToFront(Object* item);
  int32_t AddToEnd(Object* item);
  // Inserts `item` right after the first occurrence of `existing`.
  int32_t AddAfter(Object* existing, Object* item);
  // Takes out the first occurrence; returns the index it had, or -1.
  int32_t Remove(Object* item);
  // Empties the list without deleting any item.
  void RemoveAll();

  int32_t IsEmpty() const { return count == 0 ? 1 : 0; }
  int32_t Contains(Object* item) const { return IndexOf(item) >= 0 ? 1 : 0; }
  // Zero-based index of the first occurrence, or -1.
  int32_t IndexOf(Object* item) const;
  // The entry at the index, or null when the index is negative or not
  // below the count.
  Object* At(int32_t index) const;
  // Stores the item at the index, first appending null entries until the
  // list is long enough. Returns 1, or 0 for a negative index or when the
  // array could not grow (nothing changes then).
  int32_t SetAt(int32_t index, Object* item);
  int32_t Size() const { return count; }
  int32_t Capacity() const { return capacity; }

  // Bubble sort of fixed length: count passes over every neighbouring
  // pair, swapping when compare returns above 0; entries that compare
  // equal keep their order.
  void Sort(CompareFunction compare);

 private:
  int32_t Reserve(int32_t needed);
  int32_t InsertAt(int32_t index, Object* item);

  int32_t count = 0;
  int32_t capacity = 0;
  Object** items = nullptr;
};
