// The numbers of the rooms the game moves between, and of the games. Game
// rooms 0-17 carry the number of their game, which is also the index of the
// game's block in the player profile; 18 is the character test room.
#pragma once
#include <cstdint>

enum RoomNumber : int32_t {
  kRoomSolitaire = 0,
  kRoomCribbage = 1,
  kRoomHearts = 2,
  kRoomSpades = 3,
  kRoomOldMaid = 4,
  kRoomGinRummy = 5,
  kRoomEuchre = 6,
  kRoomCrazyEights = 7,
  kRoomWar = 8,
  kRoomPoker = 9,
  kRoomBridge = 10,
  kRoomPinochle = 11,
  kRoomMemoryMatch = 12,
  kRoomGoFish = 13,
  kRoomMahjongSelection = 14,
  kRoomDavivudAveze = 15,
  kRoomZivodeRazir = 16,
  kRoomGravityTiles = 17,
  kRoomCharacterTest = 18,
  kRoomMainLobby = 9000,
  kRoomIntro = 9002,
  kRoomEnd = 9004,
  kRoomCredits = 9006,
  kRoomNetworkWaiting = 9008,
  kRoomSpaceLobby = 9010,
  kRoomCabinLobby = 9012,
  kRoomSolitaireLobby = 9014,
  kRoomMahjongLobby = 9016,
};

// The games with a block in the profile: 0-17.
constexpr int32_t kGameCount = 18;
// The last room whose number is also a game number for the profile.
constexpr int32_t kLastProfileGame = kRoomCharacterTest;
// The solitaire game Bowling, which seats up to four people.
constexpr int32_t kSolitaireBowling = 103;

inline bool IsGameRoom(int32_t n) { return n >= 0 && n < kGameCount; }
inline bool IsProfileGameRoom(int32_t n) { return n >= 0 && n <= kLastProfileGame; }
