// Everything of the War table that is not a card: the six tanks, the three
// explosion pictures, the craters of missed shots, the helicopter with its
// banner letters and the sound channels of the shots, and the animations
// the room's events start on them. Made once per room and reused by every
// game in it.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/family/war/WarHelicopter.h"
#include "games/family/war/WarTanks.h"

class BoardRoom;
class kivScript;

class WarBattlefield {
 public:
  static constexpr int32_t kExplosionViews[3] = {2388, 2387, 2389};
  static constexpr int32_t kCraterView = 2386;
  static constexpr int32_t kHelicopterView = 2390;
  static constexpr int32_t kGlyphView = 25224;
  static constexpr int32_t kExplosionFrames = 12;
  static constexpr int32_t kFireSound = 4008;
  static constexpr int32_t kExplosionSound = 4015;
  static constexpr int32_t kWinFlightSound = 4039;
  static constexpr int32_t kEngineSound = 4073;
  static constexpr int32_t kBurningSound = 4074;
  static constexpr size_t kMaxLetters = 30;

  explicit WarBattlefield(BoardRoom& room);
  ~WarBattlefield();

  // Every tank as the table has it (picture, wreck, height), straight ahead.
  void ResetTanks(const war::WarTable& table);
  // The person's tanks take `scheme` (0 jungle, 1 desert), the others the
  // other one.
  void SetMarkings(int32_t personSide, int32_t scheme);
  void ShowShadows(bool flag);
  void ClearCraters();
  // Stops every script, motion and sound of the battle and hides the
  // helicopter and the explosions.
  void Stop();

  // The animations of the events; each wakes `caller` when it ends.
  void Fire(const TankFireScript::Shot& shot, kivScript* caller);
  void EnterBattle(int32_t slot, kivScript* caller);
  void MoveTank(int32_t slot, int16_t y, kivScript* caller);
  // A flight across with a report: side 1 (the bottom player) lost a tank
  // and the helicopter flies right to left, else left to right.
  void Report(int32_t side, int32_t sound, kivScript* caller);
  // The banner text, laid out as letters waiting to drop.
  void BuildBanner(const std::string& text);
  void WinFlight(kivScript* caller);
  void HideBanner();

  // --- Parts the scripts and motions use ---
  Tank& TankAt(int32_t slot) { return *tanks[static_cast<size_t>(slot)]; }
  kivView& Explosion(int32_t i) { return *explosions[static_cast<size_t>(i)]; }
  kivSound& ExplosionChannel(int32_t i) { return *explosionSounds[static_cast<size_t>(i)]; }
  kivSound& TankChannel(int32_t slot) { return *tankSounds[static_cast<size_t>(slot)]; }
  kivSound& SoundA();
  kivSound& SoundB();
  int32_t ExplosionSound() const;
  // The raw game speed 0-10: the ticks each animation step waits.
  int32_t StepTicks() const;
  bool Animations() const;
  // A crater at the impact point (while fewer than 100 are shown).
  void AddCrater(war::Point at);
  int32_t CraterCount() const { return static_cast<int32_t>(craterCount); }
  // The win flight has reached `x`: the next letter whose drop point it
  // passed falls (one per step).
  void DropLetterAt(int32_t x);
  kivActor& Helicopter() { return *helicopter; }
  int32_t HelicopterBaseCel() const { return helicopterBase; }
  const std::vector<std::unique_ptr<WarLetter>>& Letters() const { return letters; }

 private:
  void Fly(int32_t baseCel, int32_t fromX, int32_t toX, int32_t y, kivScript* caller, bool drop);

  BoardRoom& room;
  std::array<std::unique_ptr<Tank>, 6> tanks;
  std::array<std::unique_ptr<kivView>, 3> explosions;
  std::array<std::unique_ptr<kivSound>, 3> explosionSounds;
  std::array<std::unique_ptr<kivSound>, 6> tankSounds;
  std::vector<std::unique_ptr<kivView>> craters;
  size_t craterCount = 0;
  std::unique_ptr<kivActor> helicopter;
  int32_t helicopterBase = 10;
  std::vector<std::unique_ptr<WarLetter>> letters;
  size_t nextLetter = 0;
};
