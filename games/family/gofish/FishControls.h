// The person's controls at the Go Fish table besides his cards: the
// chooser over each computer figure (a click asks that player), the "Go
// Fish" button he presses when asked for a rank he lacks, and the speech
// balloons that show what the players say.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivView.h"

class FishPlayer;
class kivText;

class GoFishButton : public kivView {
 public:
  static constexpr int32_t kView = 2489;
  static constexpr int32_t kPriority = 1000;
  static constexpr uint32_t kBlinkMs = 200;

  GoFishButton() = default;
  void Arm() { armed = 1; }
  void Disarm() { armed = 0; }
  int32_t IsArmed() const { return armed; }
  // While armed and not pressed: cels 0 and 3 every 200 ms.
  void Blink();
  // Only while armed and shown: a press, a release over it (the go-fish
  // draw follows) or a move with the button pressed.
  int32_t HandleEvent(kivEvent& event) override;

 private:
  int32_t pressed = 0;
  int32_t armed = 0;
  uint32_t lastBlink = 0;
};

class FishPlayerChooser : public kivButton {
 public:
  explicit FishPlayerChooser(FishPlayer* player) : player(player) {}
  // The player becomes the asked opponent.
  void DoClick(int32_t argument) override;
  FishPlayer* GetPlayer() const { return player; }

 private:
  FishPlayer* player;
};

class FishBalloon : public kivView {
 public:
  static constexpr int32_t kView = 25042;
  static constexpr int32_t kPriority = 996;

  FishBalloon() = default;
  ~FishBalloon() override;
  // The balloon and its text (font 4, 124 x 73, centred), both hidden.
  void Init() override;
  void Show() override;
  void Hide() override;
  // The balloon's cel and place; its text by the cel's offset.
  void Place(int32_t x, int32_t y, int32_t cel);
  void SetText(const char* text);
  kivText* GetText() const { return text; }

 private:
  kivText* text = nullptr;
};
