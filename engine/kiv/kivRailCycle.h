// The lip-sync cycle: makes a prop (a character's mouth, or any prop) follow
// prepared tracks. Each track entry plays one speech sound and shows a list
// of cels for given durations, then leaves the prop on a rest cel. Up to 10
// entries wait in a ring and play one after another; the cycle ends, waking
// its caller, once nothing is queued any more.
//
// Tracks are SYNC resources (type 3), little-endian 16-bit words:
//   count N, then N entries packed one after another, each
//   sound number (65535 none; below 1000 invalid), rest cel (65535 keep
//   the previous entry's), pair count P, then P pairs {cel, duration in
//   ticks} in playing order (6 + 4 x P bytes).
//
// Durations count on the live timer (not the frame tick), so the mouth
// keeps pace with the sound when frames are slow; several pairs may pass
// in one frame. The sound's own length plays no part.
//
// Callers create the cycle with their script as caller, attach it
// (kivProp::SetCycle), set the sound object and queue at least one entry
// before the prop's next frame; a cycle whose first frame finds nothing
// queued ends at once.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/kiv/kivCycle.h"

class kivSound;
class ResourceManager;

// The entries of a SYNC track that lie whole inside its bytes (a count
// larger than what the bytes hold counts only those); 0 for fewer than 2
// bytes.
int32_t SyncEntryCount(const uint8_t* bytes, size_t size);
// Where entry `index` starts; false for an index outside the entries that
// lie whole inside the bytes.
bool SyncEntryOffset(const uint8_t* bytes, size_t size, int32_t index, size_t& offset);

class kivRailCycle : public kivCycle {
 public:
  static constexpr int32_t kRingSize = 10;
  static constexpr uint16_t kNone = 65535;
  static constexpr int32_t kLowestSound = 1000;

  explicit kivRailCycle(kivScript* caller = nullptr);
  // Frees every entry still queued.
  ~kivRailCycle() override;

  // One frame: starts the next entry when none plays, moves through the
  // current entry's pairs by the live ticks, and ends the cycle (waking the
  // caller and deleting it) once it is idle.
  void DoFrame() override;
  // The tick at which the shown cel next changes or the current entry ends
  // (the live tick passes the start of that pair plus its duration; pairs
  // that show the same cel, or any pair on a hidden prop or one with a
  // single cel, pass unseen); the next pass when an entry is to start or
  // the cycle to end.
  void NoteDue(kivDue& due) const override;
  // No entry plays: the next frame starts a queued one or ends the cycle.
  bool IsDueNow() const override { return prop != nullptr && current == nullptr; }

  // The sound object the entries play through (not owned; null plays none).
  void SetSound(kivSound* s) { sound = s; }
  // The script woken at the end (null: none).
  void SetCaller(kivScript* script) { caller.Set(script); }
  // Queues entry `index` of SYNC resource `number` (through the prop's
  // resource manager); traces "Loading sync %d\n" with number + index.
  void LoadSync(int32_t number, int32_t index);
  // Queues a random entry of SYNC resource `number`.
  void LoadRandomSync(int32_t number);
  // Copies the entry at `entry` (with `available` bytes from there to the
  // end of its track) into the ring. An invalid sound number is traced as
  // "Bad Sound %d***\n" and replaced by 65535 in the track itself, so the
  // line comes once per loaded track. Refused (nothing queued) for a null
  // entry, one that does not fit its bytes, or a full ring.
  void QueueSync(uint8_t* entry, size_t available);
  // Makes the oldest queued entry current: its rest cel, its sound, its
  // first cel.
  void StartNextSync();
  // Ends at once: stops the sound the current entry started, drops every
  // queued entry showing the rest cel, and ends the cycle (caller woken,
  // cycle deleted). Nothing when idle.
  void Stop();
  // The entry count of SYNC resource `number`, 0 when it cannot be had.
  // Works through a cycle attached to nothing (the application's manager).
  int32_t GetSyncCount(int32_t number);

  // Busy: entries are queued, or the current entry started a sound.
  bool IsBusy() const { return queued > 0 || soundStarted; }
  int32_t GetQueued() const { return queued; }
  int32_t GetShownCel() const { return shownCel; }
  int32_t GetRestCel() const { return restCel; }
  int32_t GetPairIndex() const { return pairIndex; }
  bool HasCurrent() const { return current != nullptr; }

 private:
  // A queued entry: its words, read field by field from the track.
  static uint16_t SoundOf(const uint16_t* e) { return e[0]; }
  static uint16_t RestOf(const uint16_t* e) { return e[1]; }
  static uint16_t PairsOf(const uint16_t* e) { return e[2]; }
  static uint16_t CelOf(const uint16_t* e, int32_t i) { return e[3 + 2 * i]; }
  static uint16_t DurationOf(const uint16_t* e, int32_t i) { return e[4 + 2 * i]; }

  ResourceManager* Manager() const;
  void ShowCel(int32_t cel);
  // Drops the entry at the head of the ring.
  void DropHead();
  void FinishEntry();

  int32_t shownCel = 0;
  int32_t entryStart = 0;
  int32_t pairStart = 0;
  uint16_t* ring[kRingSize] = {};
  uint16_t* current = nullptr;
  int32_t head = 0;
  int32_t tail = 0;
  int32_t queued = 0;
  int32_t soundStarted = 0;
  int32_t restCel = 0;
  int32_t pairIndex = 0;
  kivSound* sound = nullptr;
};
