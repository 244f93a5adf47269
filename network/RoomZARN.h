// The network waiting room (room 9008): the program waits here for the
// network library to start a game. It opens the session (asking the player
// first whether to host or join, unless the command line said so) or
// resets the one left from the last game, tells the library which games
// this program can play, waits until the game is connected, makes the
// adapter of the game the library names and enters that game's room. Any
// failure, and the end of a game, lead back to the lobby.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "platform/netlib/NetLibrary.h"

class GameZARN;
class kivText;
class kivView;
class NetConnectDialog;

class RoomZARN : public kivRoom {
 public:
  static constexpr int32_t kPicture = 25086;
  static constexpr int32_t kBackground = 4053;
  static constexpr int32_t kMenuBar = 113;
  static constexpr int32_t kStatusFont = 2;
  static constexpr int32_t kStatusWidth = 210, kStatusHeight = 25;
  static constexpr int32_t kPicturePriority = 1, kStatusPriority = 10;

  // `nextRoom`: the room to return to when no game is known.
  explicit RoomZARN(int32_t nextRoom);
  // Clears the window title.
  ~RoomZARN() override;
  // Menu bar 113 and the room's script.
  void Init() override;

  // The adapter of the game the library names (the next room becomes its
  // room), or null for a name this program does not play.
  GameZARN* MakeGameAdapter();
  int32_t GetNextRoom() const { return nextRoom; }
  void SetStatus(const char* text);
  const char* GetStatus() const;
  kivView* GetPicture() const { return picture; }
  NetConnectDialog* GetConnectDialog() const { return dialog; }

  // The script's steps.
  void ShowWaiting();
  // Opens the session, or asks first; false while the player is asked.
  bool OpenSession();
  // The player's answer to the host/join dialog (null: cancelled).
  void ConnectionChosen(const plat::NetChoice* choice);
  void AcceptGames();

 private:
  int32_t nextRoom;
  kivView* picture = nullptr;   // owned (see OwnedFeature.h)
  kivText* status = nullptr;    // owned
  NetConnectDialog* dialog = nullptr;  // on its own plane
};

// The room's states: 0 open the session, 1 wait for the connection, 2
// enter the game, 3 (and any later one) leave for the lobby.
class RoomZARNScript : public kivScript {
 public:
  enum : int32_t { kOpen = 0, kWait = 1, kEnter = 2, kLeave = 3 };
  void ChangeState(int32_t newState) override;

 protected:
  // Waiting, the script asks the session's connection at every step; the
  // answer changes only when the network library has something, so the
  // step is due only then.
  void NoteDeadline(kivDue& due) const override;
};

// The room maker of room 9008 (the room factory's signature).
kivRoom* MakeRoomZARN(int32_t number, int32_t nextRoom);
