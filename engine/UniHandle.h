// A movable, zero-filled memory block for large resource and sound data.
// Its bytes count toward the bytes in use of the memory accounting (not
// toward the block count). The block may move whenever it is resized, so
// its address is only valid between Lock and Unlock.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/Object.h"

class UniHandle : public Object {
 public:
  // Allocates a block of `bytes` (none for 0 or on failure: Lock then
  // yields null and the data reads as empty).
  explicit UniHandle(int32_t bytes);
  // Drops every lock, frees the block and takes its size off the total.
  ~UniHandle() override;
  UniHandle(const UniHandle&) = delete;
  UniHandle& operator=(const UniHandle&) = delete;

  // Changes the block to `bytes`, keeping its contents; growth is zero.
  // Every outstanding lock is dropped first. 0 frees the block. Returns the
  // block, or null when it was freed or the heap refused (a refused resize
  // of an existing block leaves block, size and total as they were). A
  // negative size is refused and changes nothing.
  void* Resize(int32_t bytes);
  // Address of the bytes (null without a block); counts one more lock.
  void* Lock();
  // Gives back one lock; the last one clears the address.
  void Unlock();

  void* GetData() const { return data; }
  int32_t GetLockCount() const { return lockCount; }
  void* GetHandle() const { return handle; }
  int32_t GetSize() const { return size; }

 private:
  void DropLocks();
  void FreeBlock();
  void* ResizeBlock(int32_t bytes);
  void* AllocateBlock(int32_t bytes);

  void* data = nullptr;
  int32_t lockCount = 0;
  void* handle = nullptr;
  int32_t size = 0;
};
