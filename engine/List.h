// The small owning list of objects that the application and the resource
// manager keep (managers, archives, cached resources). It deletes the items
// it still holds when it is destroyed, and walks them with a built-in
// cursor (First, then Next until null).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/Object.h"

class List : public Object {
 public:
  List();
  // Deletes every item still held, last first, then frees the array.
  ~List() override;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  // Adds the item at the end (Append) or at the front (Prepend), growing
  // the array by 10 slots when it is full. Returns 1, or 0 when the array
  // could not grow: the item was not taken and still belongs to the caller.
  int32_t Append(Object* item);
  int32_t Prepend(Object* item);
  // Takes the first occurrence of the item out of the list without deleting
  // it; returns 1, or 0 when the item is not held (nothing changes then).
  // The cursor stays on the slot where the item was, so a following Next
  // goes on after the item that moved into that slot: to remove while
  // walking, start again with First.
  int32_t Remove(Object* item);
  // Moves the cursor to the first item and returns it (null when empty).
  Object* First();
  // Moves the cursor to the next item and returns it (null past the end).
  Object* Next();

  int32_t Count() const { return count; }
  int32_t Capacity() const { return capacity; }

 private:
  int32_t Grow();

  int32_t count = 0;
  Object** items = nullptr;
  int32_t capacity = 0;
  int32_t cursorIndex = 0;  // 1-based; 0 before the first First
  Object** cursor = nullptr;
};
