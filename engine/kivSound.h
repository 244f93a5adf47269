// The engine object through which features, scripts and characters play a
// sound and wait for its end. It remembers the sound number, the loop
// count for the next play, the stereo position and the id of its current
// play. A priority sound plays even when sound effects are off, and
// exclusively (wave output never cuts it for an ordinary sound).
//
// Deleting a kivSound does not stop its sound.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class ResourceManager;
class kivScript;

class kivSound : public kivObject {
 public:
  // Sounds come from `manager` (the application's when null).
  explicit kivSound(ResourceManager* manager = nullptr);
  ~kivSound() override = default;

  // Plays sound n (-1: the last number) at pan p (-1: the last pan). When
  // sound effects are on or this is a priority sound, the previous play of
  // this object stops and the new one starts. A script given is woken when
  // the sound ends (at the next pass when nothing played). The loop count
  // is back to 0 afterwards.
  void Play(int32_t n = -1, int32_t unused = -1, kivScript* script = nullptr, int32_t p = -1);
  // Stops the current play, if any.
  void Stop();
  // Extra repetitions of the next play; -1 forever.
  void SetLoops(int32_t n) { loops = n; }
  // The stereo position of the next plays (0 left, 32768 centre, 65535
  // right; -1 default). SetVolume is the same operation.
  void SetPan(int32_t p) { pan = p; }
  void SetVolume(int32_t v) { SetPan(v); }
  // Play position in 1/60 s; -1 when not playing.
  int32_t GetPosition();

  void SetPriority(int32_t flag) { priority = flag; }
  int32_t GetPriority() const { return priority; }
  int32_t GetNumber() const { return number; }
  int32_t GetLoops() const { return loops; }
  int32_t GetPan() const { return pan; }
  int32_t GetPlayId() const { return playId; }
  ResourceManager* GetManager() const { return manager; }

 private:
  int32_t priority = 0;
  int32_t number = -1;
  ResourceManager* manager = nullptr;
  int32_t loops = 0;
  int32_t playId = 0;
  int32_t pan = -1;
};
