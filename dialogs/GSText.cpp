#include "dialogs/GSText.h"

#include <cstdio>

#include "shell/RoomNumbers.h"

namespace {

// Pieces 1-12 are the topic labels; pieces from 600 are the solitaire
// pages. Each game's pieces join the text as its game is built.
const std::string kText =
    "#1#Getting Started#1#"
    "#2#Rules#2#"
    "#3#Scoring#3#"
    "#4#Head To Head#4#"
    "#5#Very Crazy#5#"
    "#6#Hand Values#6#"
    "#7#Peg Scores#7#"
    "#8#Hand Scores#8#"
    "#9#Trick Play#9#"
    "#10#Bet & Draw#10#"
    "#11#Bid & Meld#11#"
    "#12#Tricks#12#"
    "#600#Solitaire is a game for one. To change who is playing, "
    "open the Players dialog.#600#"
    "#601#Choose the rule variations of the current game.#601#"
    "#602#Welcome to Solitaire!\n\n"
    "Fifty solitaire games are waiting for you. Choose one from the "
    "Solitaire menu; the window's title names the game you play. Klondike, "
    "the classic, is shown on the right.#602#"
    "#603#How to play:\n"
    "Every game has rules of its own. To read them, choose About and the "
    "game's name on the Help menu.#603#"
    "#604#Drag a card, or a run of cards, onto the pile you want it on; in "
    "some games you click cards to choose them instead. Click the stock to "
    "turn up more cards.#604#"
    "#605#Right-click a card to send it to a foundation, or to another pile "
    "that takes it. Undo takes a move back where the game allows.#605#";

using R = GSLayoutRecord;

// The Players and Settings boxes every table but Gravity Tiles' begins with.
#define PLAYERS_AND_SETTINGS                                      \
  {R::kPlayersBox, -1, -1, -1, 13, 296, 334, 380, 0, -1},         \
      {R::kPlayersButton, -1, -1, -1, 175, 353, 0, 0, 0, -1},     \
      {R::kSettingsBox, -1, -1, -1, 339, 296, 591, 380, 0, -1}, { \
    R::kSettingsButton, -1, -1, -1, 450, 353, 0, 0, 0, -1         \
  }

constexpr GSLayoutRecord kEndRecord = {R::kEnd, -1, -1, -1, 0, 0, 0, 0, 0, -1};

const GSLayoutRecord kSolitaireLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 600, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 601, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 3, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 1031, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 602, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 603, -1, -1, 22, 140, 230, 280, 0, 0},
    {R::kText, 604, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 605, -1, -1, 309, 205, 580, 280, 0, 0},
    kEndRecord,
};

// The games whose pages are not written yet: the boxes alone.
const GSLayoutRecord kBoxesOnlyLayout[] = {PLAYERS_AND_SETTINGS, kEndRecord};

// Gravity Tiles is played alone: the Settings pair only.
const GSLayoutRecord kSettingsOnlyLayout[] = {
    {R::kSettingsBox, -1, -1, -1, 339, 296, 591, 380, 0, -1},
    {R::kSettingsButton, -1, -1, -1, 450, 353, 0, 0, 0, -1},
    kEndRecord,
};

#undef PLAYERS_AND_SETTINGS

}  // namespace

const std::string& GettingStartedText() { return kText; }

std::string GetPiece(int32_t n) {
  char marker[16];
  std::snprintf(marker, sizeof marker, "#%hd#", static_cast<short>(n));
  size_t first = kText.find(marker);
  if (first == std::string::npos) return "";
  size_t start = first + std::char_traits<char>::length(marker);
  size_t second = kText.find(marker, start);
  if (second == std::string::npos) return "";
  return kText.substr(start, second - start);
}

std::vector<int32_t> GetTopics(int32_t game) {
  switch (game) {
    case kRoomCribbage:
      return {1, 7, 8, 4};
    case kRoomHearts:
      return {1, 2};
    case kRoomSpades:
    case kRoomGinRummy:
    case kRoomBridge:
      return {1, 2, 3};
    case kRoomEuchre:
      return {1, 9, 3};
    case kRoomCrazyEights:
      return {1, 5, 4};
    case kRoomWar:
    case kRoomDavivudAveze:
    case kRoomZivodeRazir:
      return {1, 4};
    case kRoomPoker:
      return {1, 10, 6};
    case kRoomPinochle:
      return {1, 11, 12, 3};
    case kRoomMemoryMatch:
      return {1, 3, 4};
    default:
      return {1};
  }
}

const GSLayoutRecord* GetLayout(int32_t game) {
  if (game == kRoomSolitaire) return kSolitaireLayout;
  if (game == kRoomGravityTiles) return kSettingsOnlyLayout;
  if (game == kRoomMahjongSelection || !IsGameRoom(game)) return nullptr;
  return kBoxesOnlyLayout;
}
