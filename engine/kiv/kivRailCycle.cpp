#include "engine/kiv/kivRailCycle.h"

#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "engine/Object.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/Timer.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"

namespace {

constexpr size_t kPairBytes = 4;

int32_t LiveTicks() {
  if (gGame) return static_cast<int32_t>(gGame->GetTimerTicks());
  return static_cast<int32_t>(EngineTicks());
}

// Walks the entries from the count on: how many lie whole inside the bytes
// (at most `limit`), with `next` where the entry after them starts.
int32_t WalkEntries(const uint8_t* bytes, size_t size, int32_t limit, size_t& next) {
  next = 2;
  if (!bytes || size < 2) return 0;
  ByteReader r(bytes, size);
  uint16_t count = 0;
  r.ReadU16(count);
  int32_t whole = 0;
  while (whole < count && whole < limit) {
    uint16_t pairs = 0;
    if (!r.Skip(4) || !r.ReadU16(pairs) || !r.Skip(kPairBytes * pairs)) break;
    ++whole;
    next = r.Position();
  }
  return whole;
}

}  // namespace

int32_t SyncEntryCount(const uint8_t* bytes, size_t size) {
  size_t end = 0;
  return WalkEntries(bytes, size, INT32_MAX, end);
}

bool SyncEntryOffset(const uint8_t* bytes, size_t size, int32_t index, size_t& offset) {
  if (index < 0 || index >= SyncEntryCount(bytes, size)) return false;
  WalkEntries(bytes, size, index, offset);
  return true;
}

// A track's end wakes its caller in the same pass: the seat's idle loop
// and the portrait's blink go on without a pass of their own.
kivRailCycle::kivRailCycle(kivScript* cycleCaller) : kivCycle(cycleCaller) { wakesInPass = true; }

kivRailCycle::~kivRailCycle() {
  while (queued > 0) DropHead();
  current = nullptr;
}

ResourceManager* kivRailCycle::Manager() const {
  if (prop && prop->GetResourceManager()) return prop->GetResourceManager();
  return gApplication ? gApplication->resourceManager : nullptr;
}

void kivRailCycle::ShowCel(int32_t cel) {
  shownCel = cel;
  if (prop) prop->SetCel(cel);
}

void kivRailCycle::DropHead() {
  AccountedFree(ring[head]);
  if (current == ring[head]) current = nullptr;
  ring[head] = nullptr;
  --queued;
  head = (head + 1) % kRingSize;
}

void kivRailCycle::QueueSync(uint8_t* entry, size_t available) {
  if (!entry || queued >= kRingSize) return;
  ByteReader r(entry, available);
  uint16_t number = 0, rest = 0, pairs = 0;
  r.ReadU16(number);
  r.ReadU16(rest);
  r.ReadU16(pairs);
  if (r.Failed() || r.Remaining() < kPairBytes * pairs) return;
  if (number < kLowestSound) {
    DebugPrint("Bad Sound %d***\n", number);
    number = kNone;
    entry[0] = entry[1] = 0xFF;
  }
  int32_t copied = pairs > 0 ? pairs : 1;
  auto* copy = static_cast<uint16_t*>(AccountedAlloc(sizeof(uint16_t) * (3 + 2 * copied)));
  if (!copy) return;
  copy[0] = pairs > 0 ? number : kNone;  // an entry without pairs plays no sound
  copy[1] = rest;
  copy[2] = pairs;
  copy[3] = copy[4] = 0;  // the one pair of an entry without pairs: cel 0, no time
  for (int32_t i = 0; i < pairs; ++i) {
    r.ReadU16(copy[3 + 2 * i]);
    r.ReadU16(copy[4 + 2 * i]);
  }
  ++queued;
  ring[tail] = copy;
  tail = (tail + 1) % kRingSize;
}

void kivRailCycle::StartNextSync() {
  if (queued <= 0 || !ring[head]) return;
  current = ring[head];
  if (RestOf(current) != kNone) restCel = RestOf(current);
  // The word is unsigned: numbers from 32768 on are played as they are,
  // never as negative numbers.
  int32_t number = SoundOf(current);
  if (number > 1 && number != kNone) {
    if (sound) sound->Play(number, -1, nullptr, -1);
    soundStarted = 1;
  }
  entryStart = LiveTicks();
  pairIndex = 0;
  pairStart = entryStart - 1;
  ShowCel(CelOf(current, 0));
}

// The entry at the head is over: the rest cel shows and the next entry, if
// any, starts at once.
void kivRailCycle::FinishEntry() {
  ShowCel(restCel);
  DropHead();
  entryStart = 0;
  current = nullptr;
  soundStarted = 0;
  if (IsBusy()) StartNextSync();
}

void kivRailCycle::DoFrame() {
  if (!current && IsBusy()) StartNextSync();
  if (current) {
    int64_t now = LiveTicks();
    int32_t pairs = PairsOf(current);
    int64_t duration = pairs > 0 ? DurationOf(current, pairIndex) : 1;
    bool passed = false;
    while (now > int64_t{pairStart} + duration) {
      ++pairIndex;
      if (pairIndex < pairs) {
        pairStart += static_cast<int32_t>(duration);
        duration = DurationOf(current, pairIndex);
        passed = true;
        continue;
      }
      FinishEntry();
      break;
    }
    if (passed && current) ShowCel(CelOf(current, pairIndex));
  }
  // The end deletes this cycle: nothing of it may be touched after.
  if (!IsBusy()) ReachedEnd();
}

void kivRailCycle::NoteDue(kivDue& due) const {
  if (!prop) return;
  if (!current) {
    due.NextPass();
    return;
  }
  // DoFrame catches up with every pair whose time is up, so a pass is
  // needed only where the shown cel changes or the entry ends (its rest
  // cel, the next entry's sound, the caller's wake-up). A prop that is
  // hidden or has a single cel shows no change before the end.
  int32_t pairs = PairsOf(current);
  int64_t end = int64_t{pairStart} + (pairs > 0 ? DurationOf(current, pairIndex) : 1);
  const bool shown = prop->IsShown() && prop->GetLastCel() > 0;
  for (int32_t i = pairIndex + 1; i < pairs; ++i) {
    if (shown && CelOf(current, i) != shownCel) break;
    end += DurationOf(current, i);
  }
  due.AtTick(end + 1);
}

void kivRailCycle::Stop() {
  if (!IsBusy()) return;
  if (soundStarted && sound) sound->Stop();
  soundStarted = 0;
  while (queued > 0) {
    ShowCel(restCel);
    DropHead();
  }
  current = nullptr;
  entryStart = 0;
  ReachedEnd();
}

void kivRailCycle::LoadSync(int32_t number, int32_t index) {
  ResourceManager* m = Manager();
  Resource* r = m ? m->Get(kResourceSync, number) : nullptr;
  DebugPrint("Loading sync %d\n", number + index);
  if (!r) return;
  auto* bytes = static_cast<uint8_t*>(r->GetData());
  auto size = static_cast<size_t>(r->GetSize());
  size_t offset = 0;
  if (bytes && SyncEntryOffset(bytes, size, index, offset))
    QueueSync(bytes + offset, size - offset);
  m->Release(r);
}

void kivRailCycle::LoadRandomSync(int32_t number) {
  ResourceManager* m = Manager();
  Resource* r = m ? m->Get(kResourceSync, number) : nullptr;
  if (!r) return;
  auto* bytes = static_cast<uint8_t*>(r->GetData());
  auto size = static_cast<size_t>(r->GetSize());
  int32_t count = SyncEntryCount(bytes, size);
  size_t offset = 0;
  if (count > 0 && SyncEntryOffset(bytes, size, GetRandom(count), offset))
    QueueSync(bytes + offset, size - offset);
  m->Release(r);
}

int32_t kivRailCycle::GetSyncCount(int32_t number) {
  ResourceManager* m = Manager();
  Resource* r = m ? m->Get(kResourceSync, number) : nullptr;
  if (!r) return 0;
  int32_t count =
      SyncEntryCount(static_cast<const uint8_t*>(r->GetData()), static_cast<size_t>(r->GetSize()));
  m->Release(r);
  return count;
}
