// The blink of a person's portrait: state 0 plays a random entry of the
// blink sync on the prop and moves to state 1 when it ends; state 1 returns
// to state 0 after 3, 4 or 5 seconds. Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

class ShadowBlinkScript : public kivScript {
 public:
  // `blinkSync`: the SYNC resource of the portrait's blink (0: none, the
  // cycle then ends at once and the script goes on waiting).
  explicit ShadowBlinkScript(int32_t blinkSync);

  void ChangeState(int32_t newState) override;
  int32_t GetBlinkSync() const { return blinkSync; }

 private:
  int32_t blinkSync;
};
