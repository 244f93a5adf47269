// The "&Chat" menu of network games (menu bar 117, put into the game room's
// bar before its last menu) and its commands.
#pragma once
#include <cstdint>

enum : int32_t {
  kChatMenuBar = 117,
  kCmdChatBalloonsAndLog = 40078,
  kCmdChatBalloonsOnly = 40079,
  kCmdChatLogOnly = 40080,
  kCmdChatDelay40 = 40082,
  kCmdChatDelay20 = 40083,
  kCmdChatDelay5 = 40084,
  kCmdChatHoldSlow = 40085,   // 10 s
  kCmdChatHoldMedium = 40086, // 5 s
  kCmdChatHoldFast = 40087,   // 2 s
  kCmdChatLine = 40088,
  kCmdChatFade = 40089,
};
