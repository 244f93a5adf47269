// The Mahjong selection room (rooms 14 and 9016): four picture buttons on
// the tile table, Davivud Aveze, Zivode Razir, Gravity Tiles and back to
// the lobby. Davivud Aveze and Zivode Razir first open a small selection
// dialog whose buttons choose a game for one player or two (and, for
// Davivud Aveze, the layout maker) before the game's room is requested.
// While it exists the room is the current selection room.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "shell/BoardRoom.h"

class MahjongSelectDialog;

class MJSelectButton : public kivButton {
 public:
  explicit MJSelectButton(int32_t picture) : picture(picture) {}
  void DoClick(int32_t argument) override;
  int32_t GetPicture() const { return picture; }

 private:
  int32_t picture;
};

class MJSelectDialogBtn : public kivButton {
 public:
  explicit MJSelectDialogBtn(int32_t id) : id(id) {}
  void DoClick(int32_t argument) override;
  int32_t GetId() const { return id; }

 private:
  int32_t id;
};

class MahjongSelectDialog : public kivDialogBox {
 public:
  static constexpr int32_t kMaxButtons = 4;
  // For the Davivud Aveze button (1036) or Zivode Razir's (1035).
  explicit MahjongSelectDialog(int32_t gamePicture);
  ~MahjongSelectDialog() override;
  void Build();
  void ShowDialog();
  int32_t GetGamePicture() const { return gamePicture; }
  MJSelectDialogBtn* GetButton(int32_t id) const;
  // The choice of button `id` (MJSelectDialogBtn's action).
  void Choose(int32_t id);

 private:
  int32_t gamePicture;
  int32_t count = 0;
  MJSelectDialogBtn* buttons[kMaxButtons] = {};
};

class RoomMahJongSelection : public BoardRoom {
 public:
  static constexpr int32_t kBackground = 1033;
  static constexpr int32_t kDavivudButton = 1036;
  static constexpr int32_t kZivodeButton = 1035;
  static constexpr int32_t kGravityButton = 1034;
  static constexpr int32_t kBackButton = 1071;
  static constexpr int32_t kMenuBar = 204;

  RoomMahJongSelection();
  ~RoomMahJongSelection() override;
  void Init() override;

  // The dialog of a game button (none open: made and shown).
  void OpenSelectDialog(int32_t gamePicture);
  void CloseSelectDialog();
  MahjongSelectDialog* GetDialog() const { return dialog; }
  MJSelectButton* GetButton(int32_t index) const { return buttons[index]; }

 private:
  void MakeButtons();

  MJSelectButton* buttons[4] = {};
  MahjongSelectDialog* dialog = nullptr;
};

// The selection room while it exists, else null.
RoomMahJongSelection* CurrentMahjongSelection();
