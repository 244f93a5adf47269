/*
 * Plays sounds through the application's Sounder and turns the length PlaySound returns into a
 * timer on the waiting script, so no callback is involved. playId ties Stop and GetPosition to the
 * latest play; 0 means none.
 */
#include "engine/kivSound.h"

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Sounder.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivScript.h"

namespace {

// The sound player, while one exists (there is none while the application
// is torn down or the intro film plays).
Sounder* Player() { return gApplication ? gApplication->sounder : nullptr; }

}  // namespace

kivSound::kivSound(ResourceManager* soundManager) : manager(soundManager) {
  if (!manager && gApplication) manager = gApplication->resourceManager;
}

void kivSound::Play(int32_t n, int32_t /*unused*/, kivScript* script, int32_t p) {
  if (n != -1) number = n;
  if (p != -1) pan = p;
  int32_t ticks = 0;
  if (Hooks().SoundEffectsOn() || priority) {
    if (Sounder* player = Player()) {
      if (playId) player->StopSound(playId, 1);
      playId = 0;
      ticks = player->PlaySound(number, manager, loops, playId, -1, pan, priority);
    }
  }
  if (script) {
    // SetTicks counts from the frame tick, which may lag the timer. At timer 1000 and frame tick
    // 990, a sound of 120 ticks needs 130 to end at 1120.
    int32_t behind = gGame ? static_cast<int32_t>(gGame->GetTimerTicks()) - gGame->GetTick() : 0;
    script->SetTicks(ticks + behind);
  }
  loops = 0;
}

void kivSound::Stop() {
  if (!playId) return;
  if (Sounder* player = Player()) player->StopSound(playId, 1);
  playId = 0;
}

int32_t kivSound::GetPosition() {
  if (!playId) return -1;
  Sounder* player = Player();
  return player ? player->GetPlayPosition(playId) : -1;
}
