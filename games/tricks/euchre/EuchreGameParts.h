// What the parts of the Euchre game object (EuchreGame.cpp, the hand's
// flow, the play, the moves and the record) share: the table's sounds,
// places and priorities, the seats' geometry, the shell's settings read
// alike, and the script of the dealer's pick-up.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "shell/Game.h"
#include "shell/cards/Hand.h"
#include "shell/players/CharacterSpeech.h"

namespace euchre_game {

using namespace euchre;

inline constexpr int32_t kShuffleSound = 4001;
inline constexpr int32_t kDealSound = 4002;
inline constexpr int32_t kCardSound = 4020;
inline constexpr int32_t kRightBowerSound = 4029;
inline constexpr int32_t kMarchSound = 4028;
inline constexpr int32_t kComputersMarchSound = 4031;
inline constexpr int32_t kTurnedX = 303, kTurnedY = 200;
inline constexpr int32_t kKittyX = 296, kKittyY = 196;
inline constexpr int32_t kDealPriority = 100;
inline constexpr int32_t kLabelPriority = 201;
// The tricks won under a name plate (beside a side seat's hand on the felt).
inline constexpr TrickTable::LabelStyle kSeatLabel{};
inline constexpr int32_t kTablePriority = 10;
inline constexpr int32_t kGatherTicks = 3;
inline constexpr int32_t kTurnUpPause = 50;
// A departed player's turn goes on after this many ticks.
inline constexpr int32_t kResumeDelay = 60;
// The set-up dialog opens with "Advanced" chosen.
inline constexpr int32_t kSetUpSkill = 3;
// Before the set-up each machine seats its own player South: the Euchre
// seats of players 0-3 by this machine's player.
inline constexpr int16_t kNetworkSeats[4][4] = {
    {kSouthSeat, kWestSeat, kNorthSeat, kEastSeat},
    {kEastSeat, kSouthSeat, kWestSeat, kNorthSeat},
    {kNorthSeat, kEastSeat, kSouthSeat, kWestSeat},
    {kWestSeat, kNorthSeat, kEastSeat, kSouthSeat},
};

// By screen seat (0 North, 1 South, 2 East, 3 West) as a side of the
// trick base: where the characters, hands, trick spots and chat balloons
// of the Euchre table lie.
inline constexpr int32_t kSideOfScreenSeat[4] = {trick::kTop, trick::kBottom, trick::kRight,
                                                 trick::kLeft};
inline const trick::SeatGeometry kGeometry[trick::kSides] = {
    {330, 305, true, 300, 215, 200, 315, Hand::kFanRight, 140, 265, 1},  // bottom
    {10, 155, false, 230, 165, 85, 155, Hand::kFanDown, 85, 105, 4},     // left
    {165, 10, false, 300, 120, 255, 20, Hand::kFanRight, 240, -25, 4},   // top
    {530, 155, true, 370, 165, 500, 155, Hand::kFanDown, 325, 105, 1},   // right
};
// Where the score board stands beside the maker, by his screen seat.
inline constexpr int32_t kScoreBoardAt[4][2] = {{14, 22}, {474, 334}, {474, 63}, {14, 300}};

// The set-up move of the shared set-up data: per player the character (100
// a person), the computer skill (0 for a person; the dialog's 1-3 as 0-2),
// the Euchre seat, then the next computer character and the first dealer.
inline EuchreMove SetUpMove(const trick::SetUpData& data, int32_t dealer) {
  uint8_t bytes[14] = {};
  for (size_t p = 0; p < 4; ++p) {
    const bool person = data[p] == kPersonCharacter;
    const int32_t chosen = static_cast<int8_t>(data[4 + p]);
    bytes[p] = data[p];
    bytes[4 + p] = static_cast<uint8_t>(person ? 0 : chosen >= 1 && chosen <= 3 ? chosen - 1 : 2);
    bytes[8 + p] = static_cast<uint8_t>(SeatOfPosition(data[8 + p]));
  }
  bytes[12] = data[12];
  bytes[13] = static_cast<uint8_t>(dealer);
  return EuchreMove(kMoveSetUp, bytes, sizeof bytes);
}
inline int32_t GameSpeed() {
  Game* shell = TrickTable::Shell();
  return shell ? shell->GetGameSpeed() : 0;
}
inline bool SpeechOn() {
  Game* shell = TrickTable::Shell();
  return shell && shell->GetCharacterSpeech() != 0;
}

inline void PlayOn(kivSound* sound, int32_t number, kivScript* wake = nullptr) {
  if (sound)
    sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

inline std::string TricksText(int32_t tricks) {
  char text[32];
  std::snprintf(text, sizeof text, "Tricks Won: %d", tricks);
  return text;
}

// The pick-up of the turned card: it flies to the dealer's hand (0), the
// dealer discards (1), the play begins (2).
class MoveTopCardToHand : public kivScript {
 public:
  explicit MoveTopCardToHand(EuchreGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  EuchreGame& game;
};

}  // namespace euchre_game
