/*
 * Shares out a fixed set of channels among playing sounds and takes them back. PlaySound fetches a
 * sound from the resource manager, puts it on the first free channel and has the derived player's
 * StartChannel start it; StopSound and StopSample look up the channel and pass it to StopChannel.
 * A channel is free when its entry in sounds is null, and ClearChannel resets the three arrays
 * together.
 */
#include "engine/VSounder.h"

#include <strings.h>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/ResourceManager.h"
#include "engine/Timer.h"
#include "engine/VSound.h"
#include "engine/kiv/kivGame.h"

int32_t SoundLiveTicks() {
  if (gGame) return static_cast<int32_t>(gGame->GetTimerTicks());
  if (gApplication && gApplication->timer)
    return static_cast<int32_t>(gApplication->timer->GetTicks());
  return static_cast<int32_t>(EngineTicks());
}

int32_t SoundFrameTick() { return gGame ? gGame->GetTick() : SoundLiveTicks(); }

VSounder::VSounder() {
  char value[16] = "On";
  if (gApplication && gApplication->settings)
    gApplication->settings->GetString("Sound", "On", value, sizeof value);
  enabled = strcasecmp(value, "On") == 0 ? 1 : 0;
}

// A channel still holding a sound here means a derived player did not
// stop it; its use is given back so the cache can free it.
VSounder::~VSounder() {
  for (int32_t i = 0; i < kSoundChannels; ++i)
    if (sounds[i]) ClearChannel(i);
}

int32_t VSounder::PlaySound(int32_t number, ResourceManager* manager, int32_t loops,
                            int32_t& playId, int32_t volume, int32_t pan, int32_t exclusive) {
  if (!enabled || number == 0) return 0;
  if (!manager && gApplication) manager = gApplication->resourceManager;
  if (!manager) return 0;
  auto* s = dynamic_cast<VSound*>(manager->Get(kResourceWave, number));
  if (!s) return 0;
  int32_t channel = 0;
  while (channel < kSoundChannels && sounds[channel]) ++channel;
  if (channel == kSoundChannels) {
    // Get has already counted a use for this call, so it is given back when no channel can hold
    // it.
    s->Release();
    return 0;
  }
  s->volume = volume;
  s->pan = pan;
  s->exclusive = exclusive;
  s->loops = loops;
  sounds[channel] = s;
  StartChannel(channel, playId);
  // A refused start has cleared the channel and so released the sound; s is therefore only
  // compared here, not read.
  if (sounds[channel] != s) return 0;
  // With endTick 1300 at tick 1000 this is 300 ticks, or 5 seconds; an endless loop has endTick -1
  // and gives -1001.
  return s->endTick - SoundLiveTicks();
}

void VSounder::StopSound(int32_t playId, int32_t stop) {
  // Free channels have play id 0, so 0 can't name a play.
  if (playId == 0) return;
  for (int32_t i = 0; i < kSoundChannels; ++i) {
    if (sounds[i] && playIds[i] == playId) {
      StopChannel(i, stop);
      return;
    }
  }
}

void VSounder::StopSample(int32_t handle, int32_t stop) {
  if (handle == 0) return;
  for (int32_t i = 0; i < kSoundChannels; ++i) {
    if (sounds[i] && sampleHandles[i] == handle) {
      StopChannel(i, stop);
      return;
    }
  }
}

int32_t VSounder::FindChannel(const VSound* sound) const {
  // Free channels hold null, so a null sound would match the first of them.
  if (!sound) return -1;
  for (int32_t i = 0; i < kSoundChannels; ++i)
    if (sounds[i] == sound) return i;
  return -1;
}

VSound* VSounder::GetChannelSound(int32_t channel) const {
  return ValidChannel(channel) ? sounds[channel] : nullptr;
}

int32_t VSounder::GetChannelPlayId(int32_t channel) const {
  return ValidChannel(channel) ? playIds[channel] : 0;
}

int32_t VSounder::GetChannelSampleHandle(int32_t channel) const {
  return ValidChannel(channel) ? sampleHandles[channel] : 0;
}

int32_t VSounder::BusyChannels() const {
  int32_t n = 0;
  for (VSound* s : sounds) n += s ? 1 : 0;
  return n;
}

// Every channel holds its own use of its sound (a sound on two channels
// was fetched twice), so clearing one gives back that channel's use and
// leaves the other's.
void VSounder::ClearChannel(int32_t channel) {
  VSound* s = sounds[channel];
  // The slot is emptied before the release, so this channel no longer points at a sound that may
  // be gone.
  sounds[channel] = nullptr;
  sampleHandles[channel] = 0;
  playIds[channel] = 0;
  if (s) s->Release();
}
