/*
 * Keeps one heap block whose bytes are counted in the memory accounting, and hands out its address
 * under a lock count. Resize drops the locks and then frees, resizes or allocates; the constructor
 * goes through it too. A resize changes handle, size and the total only once the heap has agreed.
 */
#include "engine/UniHandle.h"

#include <cstring>

UniHandle::UniHandle(int32_t bytes) { Resize(bytes); }

UniHandle::~UniHandle() {
  DropLocks();
  FreeBlock();
}

void* UniHandle::Resize(int32_t bytes) {
  if (bytes < 0) return nullptr;
  PurgeForAllocation(-1);
  DropLocks();
  if (bytes == 0) {
    FreeBlock();
    return nullptr;
  }
  return handle ? ResizeBlock(bytes) : AllocateBlock(bytes);
}

void* UniHandle::Lock() {
  if (!handle) return nullptr;
  if (lockCount == 0) data = handle;
  ++lockCount;
  return data;
}

void UniHandle::Unlock() {
  if (lockCount == 1) data = nullptr;
  if (lockCount > 0) --lockCount;
}

void UniHandle::DropLocks() {
  while (lockCount > 0) Unlock();
}

void UniHandle::FreeBlock() {
  if (!handle) return;
  HeapRelease(handle);
  AddBytesInUse(-static_cast<int64_t>(size));
  handle = nullptr;
  data = nullptr;
  size = 0;
}

void* UniHandle::ResizeBlock(int32_t bytes) {
  void* moved = HeapResize(handle, static_cast<size_t>(bytes));
  if (!moved) return nullptr;
  if (bytes > size) {
    // Only the grown tail is cleared: from 100 to 160 bytes, offsets 100 to 159. size must still
    // hold the old value here.
    std::memset(static_cast<char*>(moved) + size, 0, static_cast<size_t>(bytes - size));
  }
  AddBytesInUse(static_cast<int64_t>(bytes) - size);
  handle = moved;
  size = bytes;
  return handle;
}

void* UniHandle::AllocateBlock(int32_t bytes) {
  void* block = HeapRequest(static_cast<size_t>(bytes), true);
  if (!block && PurgeForAllocation(0)) block = HeapRequest(static_cast<size_t>(bytes), true);
  if (!block) return nullptr;
  AddBytesInUse(bytes);
  handle = block;
  size = bytes;
  return handle;
}
