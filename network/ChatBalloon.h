// The speech balloons of a network game: one per seat, showing the last
// chat line of the person in that seat; it stays for the balloon hold time
// and one second more, fading when the player wants it to, then goes. A
// click on a balloon hides it. The game rooms place them through
// ZARN::PlaceChatBalloon; the session keeps them, the room's plane owns
// them.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"
#include "platform/Types.h"

class kivText;

// The balloon pictures: view 25042 cels 0-5 (styles 0-5), view 25159
// (style 6, the poker table), with where the text sits inside each.
struct BalloonStyle {
  int32_t view, cel, textX, textY;
};
constexpr int32_t kBalloonStyles = 7;
inline constexpr BalloonStyle kBalloonStyleTable[kBalloonStyles] = {
    {25042, 0, 54, 60}, {25042, 1, 42, 54}, {25042, 2, 55, 48}, {25042, 3, 67, 47},
    {25042, 4, 76, 55}, {25042, 5, 67, 60}, {25159, 0, 54, 47},
};

// Where the drawn body of a balloon of `style` placed at (x, y) lies: its
// text box and the margin around it (the tail reaches out beyond it).
plat::Rect BalloonBodyArea(int32_t x, int32_t y, int32_t style);

class ChatBalloon : public kivProp {
 public:
  static constexpr int32_t kPriority = 996;
  static constexpr int32_t kTextPriority = 997;
  static constexpr int32_t kTextWidth = 124, kTextHeight = 73;
  static constexpr int32_t kFont = 2;
  static constexpr uint8_t kShownOpacity = 200;
  // The script's states.
  enum : int32_t { kStart = 0, kFade = 1, kGone = 2, kHeld = 3 };

  // A balloon of `style` (0-6) at (x, y) for `seat`, with pixel hit tests;
  // its text and script are made when it is placed (Init).
  ChatBalloon(int32_t x, int32_t y, int32_t style, int32_t seat);
  // Deletes its text; the session forgets it.
  ~ChatBalloon() override;

  // Places the balloon, its text and its script on the balloon's plane.
  void Init() override;
  // A press on the balloon hides it (not while a line is being typed).
  int32_t HandleEvent(kivEvent& event) override;
  // Hides the balloon and its text.
  void Hide() override;
  void Show() override;
  // Shows `text` at full opacity and starts the balloon's life again.
  void Say(const char* text);
  // Keeps the balloon shown, unchanged, while the local player types in it.
  void Hold();
  // The balloon's and its text's opacity.
  void SetBalloonOpacity(uint8_t value);

  kivText* GetText() const { return text; }
  int32_t GetSeat() const { return seat; }
  int32_t GetStyle() const { return style; }
  uint8_t opacity = kShownOpacity;
  uint8_t fadeStep = 0;
  uint8_t holdCount = 0;

 private:
  int32_t style;
  int32_t seat;
  int32_t textX, textY;
  kivText* text = nullptr;  // owned (see OwnedFeature.h)
};

// The balloon's life: state 0 shows it at opacity 200 with the hold time
// (10, 5 or 2 s) and a fade step of 150 / hold, then a step a second, each
// fading it when fading is on, until the hold is over; state 2 hides it;
// state 3 keeps it as it is. The chat settings are read from the profile
// each time.
class ChatBalloonScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};
