// The Cribbage room (game room 1): the board room of the two-seat
// Cribbage table. It makes the game at its script's first state, connects
// the board-room operations (saving, seats, settings, standings, card
// pictures, idle chatter) to it, and runs the script whose states pace each
// hand (CribbageGame.h).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class CribbageGame;
class PieceButton;
class RoomCrib;
class kivButtonGroup;
class kivGroupBox;
class kivPlane;
class kivRadioButton;
class kivText;
class kivView;

class RoomCribScript : public kivScript {
 public:
  explicit RoomCribScript(RoomCrib& room) : room(room) {}
  void ChangeState(int32_t newState) override;

 private:
  RoomCrib& room;
};

class RoomCrib : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 112;

  // Window title "Cribbage".
  RoomCrib();
  ~RoomCrib() override;

  void Init() override;
  void Step(int32_t state);

  int32_t IsWaitingForUser() override;
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  int32_t IsPreGame() override;

  // --- The seats' peg settings (RoomCribSeats.cpp) ---
  void LoadSeats() override;
  void PlayersLineUpdated(int32_t line) override;
  void RefreshSeatOptions(int32_t seat) override;
  void ApplySeats() override;
  void PlayersDialogClosed() override;
  void ShowSeatSettings(int32_t seat) override;
  void ApplySeatSettings(int32_t seat) override;
  void RemoveSeatSettings(int32_t seat) override;

  CribbageGame* GetGame() const { return game.get(); }

  // A seat's piece colour and track as the dialogs show them, with the
  // controls showing them: the swatch and text in its Players dialog line,
  // and the choices on its page of the sign-in dialog.
  struct SeatPegs {
    int32_t colour = 0;  // 0 or 1
    int32_t track = 1;   // 1 outer, 0 inner
    kivView* swatch = nullptr;
    kivText* trackText = nullptr;
    kivPlane* page = nullptr;  // the sign-in dialog holding the choices
    kivGroupBox* colourBox = nullptr;
    std::array<PieceButton*, 2> pieces{};
    kivGroupBox* trackBox = nullptr;
    kivButtonGroup* trackGroup = nullptr;
    std::array<kivRadioButton*, 2> tracks{};
  };
  const SeatPegs& GetSeatPegs(int32_t seat) const { return seatPegs[seat & 1]; }
  SeatPegs& GetSeatPegs(int32_t seat) { return seatPegs[seat & 1]; }

 private:
  // Before the first cut and outside network play.
  bool PegChoicesLocked();

  std::unique_ptr<CribbageGame> game;
  std::array<SeatPegs, 2> seatPegs{};
};

// The Cribbage room while it exists, else null.
RoomCrib* TheRoomCrib();
// Installs the room's maker.
void InstallCribbageRoom();
