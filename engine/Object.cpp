/*
 * Hands out heap blocks with a size header in front and keeps running totals of them, so that a
 * free or a resize can take off exactly what was added. Allocating and resizing follow the same
 * order: run the purge hook with -1, ask the heap, and after a refusal run the hook with 0 and ask
 * once more. The hook, its thread and the failures to inject sit in one process-wide state, the
 * totals in another. Object's constructors and destructor keep the live count and the serials
 * apart from the block totals.
 */
#include "engine/Object.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/DebugLog.h"
#include "platform/Backend.h"

namespace {

// Every accounted block starts with this header; 16 bytes keep the
// caller's bytes as aligned as the heap's own blocks.
struct BlockHeader {
  size_t size;
  size_t unused;
};
static_assert(sizeof(BlockHeader) == 16);
constexpr size_t kHeaderSize = sizeof(BlockHeader);

struct AllocatorState {
  PurgeHook hook = nullptr;
  std::thread::id hookThread;
  bool purging = false;
  int failuresToInject = 0;
};

// Built on the first call, so an allocation made while other globals are still being constructed
// finds it ready.
AllocatorState& State() {
  static AllocatorState state;
  return state;
}

BlockHeader* HeaderOf(const void* block) {
  return reinterpret_cast<BlockHeader*>(static_cast<char*>(const_cast<void*>(block)) - kHeaderSize);
}

void* CallerBytes(void* raw) { return static_cast<char*>(raw) + kHeaderSize; }

// Heap size of a block with its header; 0 when the request cannot be
// represented (the heap is then not asked at all and the request fails).
size_t WithHeader(size_t size) { return size > SIZE_MAX - kHeaderSize ? 0 : size + kHeaderSize; }

// A total of 0 can only be WithHeader's refusal, since a real total is at least 16; no injected
// failure is used up then.
void* AskHeap(size_t total, bool zeroed) {
  return total == 0 ? nullptr : HeapRequest(total, zeroed);
}

void ReportOutOfMemory() {
  if (plat::HasBackend()) {
    plat::Get().MessageBox("Out Of Memory!", "Pavix Error",
                           plat::MB_OK | plat::MB_ICONERROR | plat::MB_TASKMODAL);
  } else {
    DebugPrint("Out Of Memory!\n");
  }
}

void CountNewBlock(size_t size) {
  MemoryCounters& m = Memory();
  m.bytesInUse += static_cast<int64_t>(size);
  if (m.bytesInUse > m.peakBytes) m.peakBytes = m.bytesInUse;
  m.blockCount += 1;
}

// The allocation order: cut the cache, ask the heap, and after a refusal
// empty the cache and ask once more.
void* AllocateBlock(size_t size, bool zeroed) {
  PurgeForAllocation(-1);
  size_t total = WithHeader(size);
  void* raw = AskHeap(total, zeroed);
  // The retry depends on a purge having run: with no hook, on another thread or inside the hook,
  // the first refusal is final.
  if (!raw && PurgeForAllocation(0)) raw = AskHeap(total, zeroed);
  if (!raw) {
    ReportOutOfMemory();
    return nullptr;
  }
  auto* header = static_cast<BlockHeader*>(raw);
  // The header keeps the size asked for, not the total: a request for 100 bytes takes 116 from the
  // heap but counts as 100.
  header->size = size;
  header->unused = 0;
  CountNewBlock(size);
  return CallerBytes(raw);
}

}  // namespace

MemoryCounters& Memory() {
  static MemoryCounters counters;
  return counters;
}

// The next accounted allocation lifts the peak to at least the bytes then in use.
void ResetPeakMemory() { Memory().peakBytes = 0; }

void SetAllocatorPurgeHook(PurgeHook hook) {
  AllocatorState& s = State();
  s.hook = hook;
  s.hookThread = std::this_thread::get_id();
}

void InjectAllocationFailures(int count) { State().failuresToInject = count > 0 ? count : 0; }

bool PurgeForAllocation(int32_t budget) {
  AllocatorState& s = State();
  if (!s.hook || s.purging || std::this_thread::get_id() != s.hookThread) return false;
  s.purging = true;
  s.hook(budget);
  s.purging = false;
  return true;
}

void* HeapRequest(size_t size, bool zeroed) noexcept {
  AllocatorState& s = State();
  if (s.failuresToInject > 0) {
    --s.failuresToInject;
    return nullptr;
  }
  // A request of 0 bytes still gets a block of its own.
  size_t bytes = size == 0 ? 1 : size;
  return zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
}

void* HeapResize(void* block, size_t size) noexcept {
  AllocatorState& s = State();
  if (s.failuresToInject > 0) {
    --s.failuresToInject;
    return nullptr;
  }
  // realloc with a size of 0 may free the block, so at least 1 byte is asked for.
  return std::realloc(block, size == 0 ? 1 : size);
}

void HeapRelease(void* block) noexcept { std::free(block); }

// Leaves the peak and the block count alone.
void AddBytesInUse(int64_t delta) { Memory().bytesInUse += delta; }

void* AccountedAlloc(size_t size) noexcept { return AllocateBlock(size, false); }

void* AccountedCalloc(size_t size) noexcept { return AllocateBlock(size, true); }

void* AccountedRealloc(void* block, size_t size) noexcept {
  if (!block) return AccountedCalloc(size);
  // Read before the resize, because a successful realloc may move the block and end the old one.
  size_t oldSize = HeaderOf(block)->size;
  void* oldRaw = HeaderOf(block);
  PurgeForAllocation(-1);
  size_t total = WithHeader(size);
  // A refused realloc leaves the old block valid, so the retry can pass oldRaw again.
  void* raw = total ? HeapResize(oldRaw, total) : nullptr;
  if (!raw && PurgeForAllocation(0)) raw = total ? HeapResize(oldRaw, total) : nullptr;
  if (!raw) {
    ReportOutOfMemory();
    return nullptr;
  }
  auto* header = static_cast<BlockHeader*>(raw);
  header->size = size;
  // realloc leaves the added part undefined: growing from 10 to 16 bytes clears bytes 10 to 15.
  if (size > oldSize)
    std::memset(static_cast<char*>(CallerBytes(raw)) + oldSize, 0, size - oldSize);
  MemoryCounters& m = Memory();
  m.bytesInUse += static_cast<int64_t>(size) - static_cast<int64_t>(oldSize);
  if (m.bytesInUse > m.peakBytes) m.peakBytes = m.bytesInUse;
  return CallerBytes(raw);
}

void AccountedFree(void* block) noexcept {
  if (!block) return;
  BlockHeader* header = HeaderOf(block);
  MemoryCounters& m = Memory();
  m.bytesInUse -= static_cast<int64_t>(header->size);
  m.blockCount -= 1;
  HeapRelease(header);
}

size_t AccountedSize(const void* block) noexcept { return block ? HeaderOf(block)->size : 0; }

Object::Object() {
  MemoryCounters& m = Memory();
  m.liveObjects += 1;
  serial = ++m.serialCounter;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Memory().liveObjects -= 1;
  serial = 0;
}
