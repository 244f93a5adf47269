/*
 * Tests the accounted allocator, the counters and serials of Object, and UniHandle, which shares
 * the allocator's byte count and purge hook. Each test takes a snapshot of Memory() and checks
 * differences, because the counters are global and may not start at zero. Purge hooks record the
 * budgets they receive, injected failures force refusals, and a headless backend records the
 * message boxes. The fixture installs the backend first and clears hook and failures before
 * removing it.
 */
#include "engine/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/UniHandle.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// The payload gives the object bytes beyond its Object base, so the byte count has to follow
// sizeof(Probe).
struct Probe : Object {
  char payload[40] = {};
};

// The hook is a plain function pointer and can't carry state, so the calls are gathered in this
// static. It outlives a test and is cleared in SetUp.
std::vector<int32_t>& PurgeCalls() {
  static std::vector<int32_t> calls;
  return calls;
}

void RecordPurge(int32_t budget) { PurgeCalls().push_back(budget); }

// Allocates while the purge runs: the nested request must not purge again.
void AllocatingPurge(int32_t budget) {
  PurgeCalls().push_back(budget);
  // Freed at once, so the nested request leaves the counters as they were.
  AccountedFree(AccountedAlloc(8));
}

class AllocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(plat::MakeHeadlessBackend());
    PurgeCalls().clear();
  }
  void TearDown() override {
    // The hook and the failure count are global; left in place they would act on allocations of
    // later tests.
    SetAllocatorPurgeHook(nullptr);
    InjectAllocationFailures(0);
    plat::Uninstall();
  }
  size_t BoxesShown() const { return plat::Headless()->MessageBoxes().size(); }
};

TEST_F(AllocatorTest, CountsEveryBlockAndKeepsSixteenByteAlignment) {
  // Covers an empty request and sizes that aren't multiples of 16, where the alignment doesn't
  // come from the size itself.
  for (size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{100}, size_t{4096}}) {
    const MemoryCounters before = Memory();
    void* block = AccountedAlloc(size);
    ASSERT_NE(block, nullptr) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
    EXPECT_EQ(AccountedSize(block), size);
    // The count rises by the size asked for, without rounding or bookkeeping bytes: 15 adds 15,
    // and 0 adds nothing although it still counts as one block.
    EXPECT_EQ(Memory().bytesInUse - before.bytesInUse, static_cast<int64_t>(size));
    EXPECT_EQ(Memory().blockCount - before.blockCount, 1);
    EXPECT_GE(Memory().peakBytes, Memory().bytesInUse);
    AccountedFree(block);
    EXPECT_EQ(Memory().bytesInUse, before.bytesInUse) << size;
    EXPECT_EQ(Memory().blockCount, before.blockCount) << size;
  }
}

TEST_F(AllocatorTest, ZeroBytesGiveDistinctValidBlocks) {
  void* a = AccountedAlloc(0);
  void* b = AccountedAlloc(0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Two empty blocks must have different addresses, so each can be freed on its own.
  EXPECT_NE(a, b);
  EXPECT_EQ(AccountedSize(a), 0u);
  AccountedFree(a);
  AccountedFree(b);
}

TEST_F(AllocatorTest, ObjectsCountThemselvesAndTakeTheNextSerial) {
  const MemoryCounters before = Memory();
  Probe* first = new Probe;
  Probe* second = new Probe;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The counter holds the last serial given out, so the first new object gets the value before
  // plus one.
  EXPECT_EQ(first->GetSerial(), before.serialCounter + 1);
  EXPECT_EQ(second->GetSerial(), before.serialCounter + 2);
  EXPECT_EQ(Memory().liveObjects - before.liveObjects, 2);
  EXPECT_EQ(Memory().blockCount - before.blockCount, 2);
  EXPECT_EQ(Memory().bytesInUse - before.bytesInUse, static_cast<int64_t>(2 * sizeof(Probe)));
  // Copying builds a new object: it takes the next serial instead of the source's. Being on the
  // stack, it raises the live count but neither bytes nor blocks.
  Probe copy(*first);
  EXPECT_EQ(copy.GetSerial(), before.serialCounter + 3);
  delete first;
  delete second;
  EXPECT_EQ(Memory().liveObjects - before.liveObjects, 1);  // the copy on the stack
  EXPECT_EQ(Memory().blockCount, before.blockCount);
  EXPECT_EQ(Memory().bytesInUse, before.bytesInUse);
}

TEST_F(AllocatorTest, DeletingNullChangesNoCounter) {
  const MemoryCounters before = Memory();
  Probe* none = nullptr;
  delete none;
  // Null is accepted and must not lower a count.
  AccountedFree(nullptr);
  EXPECT_EQ(Memory().bytesInUse, before.bytesInUse);
  EXPECT_EQ(Memory().blockCount, before.blockCount);
  EXPECT_EQ(Memory().liveObjects, before.liveObjects);
}

TEST_F(AllocatorTest, PeakFollowsTheTotalAndResets) {
  ResetPeakMemory();
  // The reset sets the peak to zero, not to the bytes now in use. The next allocation lifts it to
  // the full total, which includes blocks that were allocated before the reset.
  EXPECT_EQ(Memory().peakBytes, 0);
  void* block = AccountedAlloc(1000);
  const int64_t high = Memory().bytesInUse;
  AccountedFree(block);
  EXPECT_EQ(Memory().peakBytes, high);
  ResetPeakMemory();
  EXPECT_EQ(Memory().peakBytes, 0);
}

// One row of the refusal table: how many requests fail, whether a hook is set, which budgets it
// should see and whether a block comes back.
struct FailureCase {
  const char* name;
  int failures;
  bool hookInstalled;
  std::vector<int32_t> purges;
  bool succeeds;
};

TEST_F(AllocatorTest, PurgesBeforeEachRequestAndRetriesOnceAfterARefusal) {
  // With a hook, each request first purges with -1; a refusal purges with 0 and tries once more.
  // One failure is thus survived and two are not. Without a hook there is no second try, so a
  // single failure is final.
  const FailureCase cases[] = {
      {"no failure", 0, true, {-1}, true},
      {"one refusal, retry succeeds", 1, true, {-1, 0}, true},
      {"two refusals", 2, true, {-1, 0}, false},
      {"no application: no purge, no retry", 1, false, {}, false},
  };
  for (const FailureCase& c : cases) {
    // The record and the boxes would otherwise carry over from the row before.
    PurgeCalls().clear();
    plat::Headless()->ClearMessageBoxes();
    SetAllocatorPurgeHook(c.hookInstalled ? &RecordPurge : nullptr);
    InjectAllocationFailures(c.failures);
    const MemoryCounters before = Memory();
    void* block = AccountedAlloc(64);
    EXPECT_EQ(block != nullptr, c.succeeds) << c.name;
    EXPECT_EQ(PurgeCalls(), c.purges) << c.name;
    if (c.succeeds) {
      EXPECT_EQ(BoxesShown(), 0u) << c.name;
      AccountedFree(block);
      continue;
    }
    // A final refusal shows exactly one box, however many tries came before it.
    ASSERT_EQ(BoxesShown(), 1u) << c.name;
    const auto& box = plat::Headless()->MessageBoxes().front();
    EXPECT_EQ(box.text, "Out Of Memory!");
    EXPECT_EQ(box.caption, "Pavix Error");
    EXPECT_EQ(box.flags, plat::MB_OK | plat::MB_ICONERROR | plat::MB_TASKMODAL);
    // A refused request must leave the totals untouched.
    EXPECT_EQ(Memory().bytesInUse, before.bytesInUse) << c.name;
    EXPECT_EQ(Memory().blockCount, before.blockCount) << c.name;
  }
}

TEST_F(AllocatorTest, FailedObjectAllocationYieldsNullAndBuildsNothing) {
  SetAllocatorPurgeHook(&RecordPurge);
  // Two failures are needed because the hook allows a retry; with one, the object would be built.
  InjectAllocationFailures(2);
  const MemoryCounters before = Memory();
  Probe* probe = new Probe;
  // A null from the allocation makes the new expression skip the constructor, so neither the live
  // count nor the serial moves.
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(Memory().liveObjects, before.liveObjects);
  EXPECT_EQ(Memory().serialCounter, before.serialCounter);
  EXPECT_EQ(BoxesShown(), 1u);
}

TEST_F(AllocatorTest, AllocationsDuringAPurgeDoNotPurgeAgain) {
  SetAllocatorPurgeHook(&AllocatingPurge);
  void* block = AccountedAlloc(32);
  ASSERT_NE(block, nullptr);
  // The hook allocates inside the purge. A second -1 here would mean the nested request had purged
  // again, which could recurse without end.
  EXPECT_EQ(PurgeCalls(), std::vector<int32_t>{-1});
  AccountedFree(block);
}

TEST_F(AllocatorTest, ReallocKeepsTheBytesAndZeroesTheGrowth) {
  auto* bytes = static_cast<uint8_t*>(AccountedAlloc(4));
  ASSERT_NE(bytes, nullptr);
  std::memcpy(bytes, "abcd", 4);
  const MemoryCounters before = Memory();
  bytes = static_cast<uint8_t*>(AccountedRealloc(bytes, 12));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  for (int i = 4; i < 12; ++i) EXPECT_EQ(bytes[i], 0) << i;
  // Growing from 4 to 12 bytes adds the difference of 8 and stays one block.
  EXPECT_EQ(Memory().bytesInUse - before.bytesInUse, 8);
  EXPECT_EQ(Memory().blockCount, before.blockCount);

  // No hook is set, so one failure is enough. The old block stays valid with its size and
  // contents, and the caller still has to free it.
  InjectAllocationFailures(1);
  EXPECT_EQ(AccountedRealloc(bytes, 100), nullptr);
  EXPECT_EQ(AccountedSize(bytes), 12u);
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  AccountedFree(bytes);
}

// UniHandle

TEST_F(AllocatorTest, UniHandleCountsItsBytesButNoBlock) {
  const MemoryCounters before = Memory();
  auto* handle = new UniHandle(300);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->GetSize(), 300);
  // The object and its data are both counted as bytes, but the data doesn't count as a block.
  EXPECT_EQ(Memory().bytesInUse - before.bytesInUse, static_cast<int64_t>(sizeof(UniHandle)) + 300);
  EXPECT_EQ(Memory().blockCount - before.blockCount, 1);  // the object itself
  auto* bytes = static_cast<uint8_t*>(handle->Lock());
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(bytes[i], 0) << i;
  delete handle;
  EXPECT_EQ(Memory().bytesInUse, before.bytesInUse);
}

TEST_F(AllocatorTest, UniHandleLocksNest) {
  UniHandle handle(16);
  struct Step {
    bool lock;
    int32_t count;
    bool locked;
  };
  // The last step unlocks a handle that is already unlocked: the count stays at 0 instead of going
  // negative. The data pointer is visible while at least one lock is held.
  const Step steps[] = {
      {true, 1, true}, {true, 2, true}, {false, 1, true}, {false, 0, false}, {false, 0, false}};
  for (const Step& s : steps) {
    if (s.lock)
      handle.Lock();
    else
      handle.Unlock();
    EXPECT_EQ(handle.GetLockCount(), s.count);
    EXPECT_EQ(handle.GetData() != nullptr, s.locked);
  }
}

TEST_F(AllocatorTest, UniHandleResizeKeepsContentsDropsLocksAndCounts) {
  UniHandle handle(4);
  std::memcpy(handle.Lock(), "wxyz", 4);
  // A second lock, so that Resize has to drop more than one.
  handle.Lock();
  const int64_t before = Memory().bytesInUse;
  ASSERT_NE(handle.Resize(10), nullptr);
  EXPECT_EQ(handle.GetLockCount(), 0);
  EXPECT_EQ(handle.GetData(), nullptr);
  // Going from 4 to 10 bytes adds 6. The baseline already includes the first 4.
  EXPECT_EQ(Memory().bytesInUse - before, 6);
  auto* bytes = static_cast<uint8_t*>(handle.Lock());
  EXPECT_EQ(std::memcmp(bytes, "wxyz", 4), 0);
  for (int i = 4; i < 10; ++i) EXPECT_EQ(bytes[i], 0) << i;

  InjectAllocationFailures(1);
  // A failed resize keeps the old memory, size and byte count.
  EXPECT_EQ(handle.Resize(1000), nullptr);
  EXPECT_EQ(handle.GetSize(), 10);
  EXPECT_EQ(Memory().bytesInUse - before, 6);
  EXPECT_NE(handle.GetHandle(), nullptr);

  // Size 0 releases the memory, so null is the expected result here and not a failure. The count
  // falls 4 below the baseline, which is the original allocation.
  EXPECT_EQ(handle.Resize(0), nullptr);
  EXPECT_EQ(handle.GetHandle(), nullptr);
  EXPECT_EQ(handle.GetSize(), 0);
  EXPECT_EQ(handle.Lock(), nullptr);
  EXPECT_EQ(Memory().bytesInUse - before, -4);
}

TEST_F(AllocatorTest, UniHandleAllocationPurgesAndRetries) {
  SetAllocatorPurgeHook(&RecordPurge);
  InjectAllocationFailures(1);
  UniHandle retried(8);
  EXPECT_NE(retried.GetHandle(), nullptr);
  EXPECT_EQ(PurgeCalls(), (std::vector<int32_t>{-1, 0}));

  // Both the request and its retry are refused. The handle stays empty but usable, and unlike
  // AccountedAlloc it shows no message box.
  InjectAllocationFailures(2);
  UniHandle refused(8);
  EXPECT_EQ(refused.GetHandle(), nullptr);
  EXPECT_EQ(refused.GetSize(), 0);
  EXPECT_EQ(refused.Lock(), nullptr);
  EXPECT_EQ(BoxesShown(), 0u);
}

TEST_F(AllocatorTest, UniHandleRefusesANegativeSize) {
  UniHandle handle(-5);
  EXPECT_EQ(handle.GetHandle(), nullptr);
  EXPECT_EQ(handle.GetSize(), 0);
  handle.Resize(8);
  // A negative resize is refused and leaves the existing 8 bytes in place.
  EXPECT_EQ(handle.Resize(-1), nullptr);
  EXPECT_EQ(handle.GetSize(), 8);
}

}  // namespace
