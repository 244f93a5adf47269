// The root object of the system and the program's memory accounting.
//
// Every object derived from Object is allocated through Object's own
// operator new, which keeps a size header (16 bytes, so alignment is kept),
// counts the bytes in use, their peak and the number of blocks, lets the
// resource cache shrink to the memory budget before each allocation, and on
// failure empties the cache of everything unused and tries once more before
// showing "Out Of Memory!" and yielding null. Raw buffers the engine keeps
// (pixel buffers, list arrays, movable blocks) use AccountedAlloc, which
// does the same. The standard global allocator is left as it is: replacing
// it with one that yields null cannot be done in C++ without undefined
// behaviour, so the accounting belongs to the system's own objects instead.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

struct MemoryCounters {
  int64_t bytesInUse = 0;
  int64_t peakBytes = 0;
  int64_t blockCount = 0;
  int64_t liveObjects = 0;
  uint32_t serialCounter = 0;
};

// The process-wide counters.
MemoryCounters& Memory();
// Resets the peak to 0 (each new room does so).
void ResetPeakMemory();

// Called with -1 before every allocation (cut the cache to the memory
// budget) and with 0 after a failed one (free every unused resource). The
// application installs it once it exists; null means no purge. The hook
// runs only on the thread that installed it and never re-enters itself:
// allocations made while it runs do not purge again.
using PurgeHook = void (*)(int32_t budget);
void SetAllocatorPurgeHook(PurgeHook hook);

// Test hook: the next `count` requests to the heap fail (0 = none).
void InjectAllocationFailures(int count);

// Accounted raw memory: uninitialised (AccountedAlloc) or zero-filled
// (AccountedCalloc) bytes; null after a failure that the purge did not mend
// (the "Out Of Memory!" box has then been shown). A request of 0 bytes
// gives a valid block of its own.
void* AccountedAlloc(size_t size) noexcept;
void* AccountedCalloc(size_t size) noexcept;
// Grows or shrinks a block keeping its bytes; new bytes are zero; a null
// block is allocated afresh. On failure returns null and leaves the block
// as it was.
void* AccountedRealloc(void* block, size_t size) noexcept;
// Null is ignored.
void AccountedFree(void* block) noexcept;
// The size requested for a block (0 for null).
size_t AccountedSize(const void* block) noexcept;

// The steps the accounted allocator is made of, for the engine's movable
// memory blocks (UniHandle), which count only toward the bytes in use:
// one purge step (false when no hook is installed or a purge is already
// running), the heap itself (each request honours InjectAllocationFailures)
// and the bytes-in-use total.
bool PurgeForAllocation(int32_t budget);
void* HeapRequest(size_t size, bool zeroed) noexcept;
void* HeapResize(void* block, size_t size) noexcept;
void HeapRelease(void* block) noexcept;
void AddBytesInUse(int64_t delta);

class Object {
 public:
  // Counts one more live object and gives it the next serial number (the
  // first object made is 1). A copy is a new object with its own serial.
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  uint32_t GetSerial() const { return serial; }

  static void* operator new(size_t size) noexcept { return AccountedAlloc(size); }
  static void operator delete(void* p) noexcept { AccountedFree(p); }
  static void* operator new[](size_t size) noexcept { return AccountedAlloc(size); }
  static void operator delete[](void* p) noexcept { AccountedFree(p); }
  static void* operator new(size_t, void* where) noexcept { return where; }

 private:
  uint32_t serial = 0;
};
