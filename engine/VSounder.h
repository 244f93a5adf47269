// The sound player's channels: up to 16 sounds at once, each on a numbered
// channel with a play identifier. VSounder holds the channels and the
// operations every back end shares; Sounder (engine/Sounder.h) starts and
// stops the sounds on its back end.
//
// The player holds one use of a sound for every channel it puts it on (a
// sound on two channels is held twice) and gives that use back to the
// sound's manager when the channel is cleared.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/Object.h"

class ResourceManager;
class VSound;

constexpr int32_t kSoundChannels = 16;

// The game's live tick count and frame tick (the timer's ticks while no
// game exists).
int32_t SoundLiveTicks();
int32_t SoundFrameTick();

class VSounder : public Object {
 public:
  // enabled = the "Sound" setting equals "On" (ignoring case); every
  // channel clear; nextPlayId 1.
  VSounder();
  ~VSounder() override;
  VSounder(const VSounder&) = delete;
  VSounder& operator=(const VSounder&) = delete;

  // Stops channel (0-15, or -1 for all, each with stop 1); stop set also
  // stops the sample itself.
  virtual void StopChannel(int32_t channel, int32_t stop) = 0;
  // The play's position in units of 1470 bytes (1/60 s of 16-bit stereo at
  // 22,050 Hz); -1 when the id is not playing, -2 when nothing has been
  // played yet.
  virtual int32_t GetPlayPosition(int32_t playId) = 0;
  // Starts the sound on the channel; sets playId and returns 1, or clears
  // the channel and returns 0 when it is refused.
  virtual int32_t StartChannel(int32_t channel, int32_t& playId) = 0;

  // Plays sound `number` (null manager: the application's) with `loops`
  // extra repetitions (-1 forever): the ticks until it ends, negative for
  // an endless loop, 0 when nothing plays (disabled, number 0, no such
  // sound, no free channel, refused). playId is set when it plays.
  int32_t PlaySound(int32_t number, ResourceManager* manager, int32_t loops, int32_t& playId,
                    int32_t volume, int32_t pan, int32_t exclusive);
  // The channel playing `playId`, if any, is stopped.
  void StopSound(int32_t playId, int32_t stop);
  // The channel whose sample handle is `handle`, if any, is stopped.
  void StopSample(int32_t handle, int32_t stop);
  // The first channel holding the sound, or -1.
  int32_t FindChannel(const VSound* sound) const;

  int32_t IsEnabled() const { return enabled; }
  int32_t GetNextPlayId() const { return nextPlayId; }
  // A channel's sound, play id and sample handle (null / 0 when free or
  // outside 0-15).
  VSound* GetChannelSound(int32_t channel) const;
  int32_t GetChannelPlayId(int32_t channel) const;
  int32_t GetChannelSampleHandle(int32_t channel) const;
  // Channels holding a sound.
  int32_t BusyChannels() const;

 protected:
  static bool ValidChannel(int32_t channel) { return channel >= 0 && channel < kSoundChannels; }
  // Empties the channel and gives back the channel's use of its sound.
  void ClearChannel(int32_t channel);

  VSound* sounds[kSoundChannels] = {};
  int32_t sampleHandles[kSoundChannels] = {};
  int32_t playIds[kSoundChannels] = {};
  int32_t enabled = 0;
  int32_t nextPlayId = 1;
};
