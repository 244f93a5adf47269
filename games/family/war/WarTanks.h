// The tanks of the War table: two rows of three (the top player's at the
// top of the screen), each tank with its shadow, its turret aimed at the
// target, the wreck it leaves, and the scripts that fire a shot (with its
// muzzle flash, three explosions and, for a miss, a crater) and bring in a
// reinforcement (the wreck burns out, a new tank drives in to its place).
// The rules decide who shoots whom and where a miss lands; these only show
// it and wake the room script when they end.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivScript.h"
#include "games/family/war/WarRules.h"

class kivSound;
class kivView;
class WarBattlefield;

class Tank : public kivActor {
 public:
  static constexpr int32_t kPriority = 200;
  static constexpr int32_t kShadowPriority = 100;

  explicit Tank(int32_t slot);
  ~Tank() override;

  // Its picture (intact at the straight-ahead cel, or the wreck), at its
  // column's x and height `y`, with its shadow.
  void Reset(int16_t y);
  // The shadow follows the War background and the player's location.
  void Show() override;
  void Hide() override;
  // Colour scheme 0 (jungle) or 1 (desert).
  void SetMarkings(int32_t scheme);
  void SetDestroyed(bool flag);
  void ShowWreck();
  void ShowShadow(bool flag);
  // The turret turned to direction 0-4 (2 straight ahead).
  void SetAim(int32_t direction);
  // The cel of the current aim (the first of its three firing cels).
  int32_t AimCel() const;

  int32_t Slot() const { return slot; }
  bool TopRow() const { return slot < war::kRowTanks; }
  bool IsDestroyed() const { return destroyed; }

 private:
  int32_t IntactPicture() const;
  int32_t WreckPicture() const;

  int32_t slot;
  int32_t markings = 0;
  bool destroyed = false;
  bool shadowWanted = true;
  int32_t aim = 2;
  std::unique_ptr<kivView> shadow;
};

// One shot: the shooter's muzzle flash, then explosions at the target (a
// hit shows the wreck) or at the impact point (a miss may leave a crater).
class TankFireScript : public kivScript {
 public:
  struct Shot {
    int32_t shooter = 0, target = 0;  // table slots
    bool hit = false;
    war::Point impact;
    bool crater = false;
  };
  TankFireScript(WarBattlefield& field, kivScript* caller, const Shot& shot);
  void ChangeState(int32_t newState) override;

 private:
  void Wait();
  // Shows the next frame of an explosion view; true while frames remain.
  bool StepExplosion(int32_t view, int32_t nextState);

  WarBattlefield& field;
  Shot shot;
  int32_t firstCel = 0;
  int32_t frame = 0;
};

// A reinforcement: the wreck fades out while it burns, then a new tank
// drives in from beyond the edge of the screen to the wreck's height.
class TankEnterBattleScript : public kivScript {
 public:
  TankEnterBattleScript(WarBattlefield& field, kivScript* caller, int32_t slot);
  void ChangeState(int32_t newState) override;

 private:
  WarBattlefield& field;
  int32_t slot;
  int32_t opacity = 255;
  int16_t targetY = 0, y = 0, step = 0;
};
