// The character test room (18): one large seated character and a row of
// buttons that step through the characters, through the line groups of
// the situations and through the lines of a group, playing each line with
// its lip sync. Reached only when the "Room" setting names it; entering it
// switches the music off.
//
// The "group" the buttons step through is the situation number the seat's
// line groups are found by; a group without lines for this character plays
// nothing.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/controls/kivButton.h"
#include "shell/BoardRoom.h"

class BoardCharacter;
class kivText;

class RoomChar : public BoardRoom {
 public:
  static constexpr int32_t kBackground = 4021;
  static constexpr int32_t kCharacterX = 250, kCharacterY = 100;
  static constexpr int32_t kLayout = 3;       // large, no name plate
  static constexpr int32_t kSmallLayout = 2;  // no name plate
  static constexpr int32_t kButtonView = 25010;
  static constexpr int32_t kPlayButtonView = 25009;
  static constexpr int32_t kPriority = 1;
  static constexpr int32_t kLastCharacter = 9;
  static constexpr int32_t kBigStep = 100;

  // The buttons, in the order of GetButton.
  enum Button : int32_t {
    kCharUp,
    kCharDown,
    kSyncGroupUp100,
    kSyncGroupDown100,
    kSyncGroupUp,
    kSyncGroupDown,
    kSyncUpChar,
    kSyncUp,
    kSyncDown,
    kSyncPlay,
    kButtonCount
  };

  // The test table's background; nothing else yet.
  RoomChar();
  // Clears the global; deletes the character, the buttons and the texts.
  ~RoomChar() override;

  // The character ("RoomChar", "SmallChar" settings), the buttons and the
  // two number texts.
  void Init() override;

  // --- The button actions (each ends by playing the current line) ---
  void CharUp();
  void CharDown();
  void SyncGroupUp100();
  void SyncGroupDown100();
  void SyncGroupUp();
  void SyncGroupDown();
  void SyncUpChar();
  void SyncUp();
  void SyncDown();
  void SyncPlay();

  BoardCharacter* GetCharacter() const { return character.get(); }
  kivButton* GetButton(int32_t which) const;
  kivText* GetGroupText() const { return groupText.get(); }
  kivText* GetLineText() const { return lineText.get(); }
  int32_t GetSyncGroup() const { return syncGroup; }
  int32_t GetSync() const { return sync; }
  // The last line of the current group (-1 when it has none).
  int32_t LastLine() const;

 private:
  void Reseat(int32_t number);
  void SetGroup(int32_t group);
  void WriteNumbers();
  void PlayCurrent();
  void MakeButton(int32_t which, kivButton* button);
  std::unique_ptr<kivText> MakeText(int32_t x, int32_t y);

  std::unique_ptr<BoardCharacter> character;
  std::array<std::unique_ptr<kivButton>, kButtonCount> buttons;
  std::unique_ptr<kivText> groupText;
  std::unique_ptr<kivText> lineText;
  int32_t syncGroup = 0;
  int32_t sync = 0;
};

// The character test room while it lives, else null.
extern RoomChar* gRoomChar;

// The buttons: each runs its action of the room.
class CharUpButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class CharDownButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncGroupUp100Button : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncGroupDown100Button : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncGroupUpButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncGroupDownButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncUpCharButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncUpButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncDownButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
class SyncPlayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};
