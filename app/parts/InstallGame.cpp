/*
 * Registers the program's parts through one flat run of calls: shell hooks, network and dialogs
 * first, then the rooms, with a network entry for those games that have one. It keeps no state of
 * its own; each call hands its part to the library that owns it.
 */
#include "app/parts/InstallGame.h"

#include "bridge/table/BridgeZARN.h"
#include "bridge/table/RoomBridge.h"
#include "dialogs/DialogHooks.h"
#include "games/family/gofish/FishRoom.h"
#include "games/poker/RoomPoker.h"
#include "games/cribgin/cribbage/CribbageZARN.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "games/family/war/RoomWar.h"
#include "games/cribgin/gin/GinZARN.h"
#include "games/cribgin/gin/RoomGin.h"
#include "games/family/memory/RoomMemory.h"
#include "games/tricks/hearts/HeartsZARN.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "games/tricks/spades/RoomSpades.h"
#include "games/tricks/spades/SpadesZARN.h"
#include "games/tricks/euchre/EuchreZARN.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "games/tricks/pinochle/PinochleZARN.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "mahjong/MahjongRooms.h"
#include "network/NetworkGames.h"
#include "network/NetworkHooks.h"
#include "shell/MenuCommands.h"
#include "shell/ShellHooks.h"
#include "solitaire/SolitaireRooms.h"

// main calls this after plat::Install, so the platform backend is already in place while these
// steps run.
void InstallGame() {
  InstallShellHooks();
  InstallNetwork();
  InstallDialogs();
  InstallSolitaireRooms();
  InstallMahjongRooms();
  InstallSpadesRoom();
  InstallHeartsRoom();
  // The Make function is passed uncalled, paired with the game's id, so no ZARN is made by this
  // line. InstallNetwork has already run by now; keep it ahead of these entries.
  AddNetworkGame(kNetGameSpades, MakeSpadesZARN);
  AddNetworkGame(kNetGameHearts, MakeHeartsZARN);
  InstallEuchreRoom();
  InstallPinochleRoom();
  AddNetworkGame(kNetGamePinochle, MakePinochleZARN);
  InstallCrazyRoom();
  // Belongs with InstallEuchreRoom above, though the Crazy room comes between them.
  AddNetworkGame(kNetGameEuchre, MakeEuchreZARN);
  InstallFishRoom();
  InstallPokerRoom();
  InstallCribbageRoom();
  AddNetworkGame(kNetGameCribbage, MakeCribbageZARN);
  // Like Crazy, Fish, Poker, War and Memory, this game gets a room but no network entry here.
  InstallOldMaidRoom();
  InstallWarRoom();
  InstallGinRoom();
  AddNetworkGame(kNetGameGinRummy, MakeGinZARN);
  InstallMemoryRoom();
  InstallBridgeRoom();
  // Add a new game's room or network entry no later than here, so that it precedes the menu
  // marking.
  AddNetworkGame(kNetGameBridge, MakeBridgeZARN);
  // Last: the menus grey what is still to come.
  MarkUnbuiltRoomCommands();
}
