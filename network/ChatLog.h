// The chat window of a network game: a small translucent panel on the game
// room's plane with a title strip that drags it, up to 25 lines of chat, a
// typing line and a bottom edge that sizes it. Enter (or "Start Chat
// Line") starts a line and Enter sends it to the other players (kind 128);
// Esc drops it. With the log hidden, the line is typed inside the player's
// own balloon. Where the window sits and how many lines it shows are kept
// per room in the player's chat settings, with the log's and the balloons'
// choices of the "&Chat" menu.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "platform/Types.h"
#include "shell/UserProfile.h"

class ChatLog;
class kivSound;

// One line of the log: its row picture with its text.
class ChatLine : public kivView {
 public:
  ChatLine() = default;
  ~ChatLine() override;
  // Places the row and its text on `plane`.
  void Place(kivPlane* plane);
  kivText* GetText() const { return text; }

 private:
  kivText* text = nullptr;  // owned (see OwnedFeature.h)
};

// The typing line's text, with its caret.
class ChatEditText : public kivText {
 public:
  ChatEditText() = default;
  ~ChatEditText() override;
  // Places the text and makes its caret prop (view 2, priority 1001).
  void Init() override;
  // Restarts the caret, so it shows at once.
  void SetText(const char* newText) override;
  void StartCaret();
  void StopCaret();

 private:
  kivProp* caretProp = nullptr;  // owned (see OwnedFeature.h)
};

// The title strip: dragging it moves the window.
class ChatDragBar : public kivText {
 public:
  explicit ChatDragBar(ChatLog* log) : log(log) {}
  int32_t HandleEvent(kivEvent& event) override;
  int32_t IsDragging() const { return dragging; }

 private:
  ChatLog* log;
  int32_t dragging = 0;
};

// The bottom edge: dragging it shows more or fewer lines.
class ChatSizeLine : public kivText {
 public:
  explicit ChatSizeLine(ChatLog* log) : log(log) {}
  int32_t HandleEvent(kivEvent& event) override;
  int32_t IsDragging() const { return dragging; }

 private:
  int32_t dragging = 0;
  ChatLog* log;
};

// Waits the log delay again and again; nothing depends on it.
class ChatScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

class ChatLog : public kivButton {
 public:
  static constexpr int32_t kRows = 25;
  static constexpr int32_t kBackgroundView = 25059;
  static constexpr int32_t kRowView = 25058;
  static constexpr int32_t kTypingView = 25057;
  static constexpr uint8_t kPanelOpacity = 64;
  static constexpr int32_t kPriority = 998;
  static constexpr int32_t kTextPriority = 999;
  static constexpr int32_t kBarPriority = 2;
  static constexpr int32_t kFont = 2;
  static constexpr int32_t kTextMargin = 10;
  static constexpr uint8_t kEnter = 13;
  // The typing line of the log starts with this.
  static constexpr const char* kPrefix = "Chat: ";
  static constexpr size_t kPrefixLength = 6;
  static constexpr size_t kMaxTyped = 254;
  // The sound channels of the seats.
  static constexpr int32_t kSeats = 8;
  // Text of the canned phrases 202-211.
  static const char* const kPhrases[10];

  // The window with the player's chat settings; its parts are made on
  // `plane` by Build.
  explicit ChatLog(const ChatSettings& settings);
  // Deletes its parts and the seats' sound channels; the game and the
  // session forget it.
  ~ChatLog() override;

  void Build(kivPlane* plane);
  int32_t HandleEvent(kivEvent& event) override;
  // Hides (shows) the window's parts; hiding drops a line being typed.
  void Hide() override;
  void Show() override;
  // Starts or sends a line.
  void DoClick(int32_t argument) override;

  // Adds a line: "name: text" for a player, the bare text for -1.
  void AddLine(int32_t player, const char* text);
  // Adds a canned phrase (202-211) as a line of that player, and plays its
  // sound on his seat unless he is this machine.
  void AddCannedPhrase(int32_t player, int32_t id);
  // Places and lays out the window at (x, y), pulled inside the game area.
  void MoveTo(int32_t x, int32_t y);
  // Sets the shown-line count (1-25, and no more than fit beside the area
  // kept clear) and lays the window out again.
  void SetShownLines(int32_t lines);
  // The part of the room the window never covers (the player's own hand;
  // empty: none). MoveTo puts the window above or below it.
  void SetKeepClear(const plat::Rect& area) { keepClear = area; }

  // The settings: the window's own copy, written back to the profile (and
  // its file when asked).
  ChatSettings& Settings() { return settings; }
  void StoreSettings(bool saveFile);
  // Whether the log (not only the balloons) is to be shown.
  bool LogWanted() const { return settings.logShown != 0; }
  bool IsLogVisible() const { return logVisible; }
  int32_t IsTyping() const { return typing; }
  int32_t GetShownLines() const { return shownLines; }
  // The text of row i (0-24; the shown ones are the last GetShownLines()).
  const char* GetRowText(int32_t row) const;
  kivText* GetTypingText() const { return editText; }
  kivView* GetBackground() const { return background; }
  kivView* GetTypingLine() const { return typingLine; }
  ChatDragBar* GetDragBar() const { return dragBar; }
  ChatSizeLine* GetSizeLine() const { return sizeLine; }
  int32_t GetRowHeight() const;
  // The seat's sound channel (null outside 0-7).
  static kivSound* SeatSound(int32_t seat);

 private:
  void StartTyping();
  void SendTyped();
  bool BalloonMode() const;
  void TypeKey(uint8_t key);
  bool TypedFits() const;
  void SetMenuForTyping();
  int32_t RoomSlot() const;
  void Layout();
  // The window's height with `lines` lines shown.
  int32_t HeightFor(int32_t lines) const;
  // Whether the window at column x lies across the area kept clear.
  bool AcrossKeptArea(int32_t x) const;
  // (x, y) moved off the area kept clear.
  int32_t ClearOfKeptArea(int32_t x, int32_t y, int32_t height) const;

  ChatSettings settings;
  int32_t typing = 0;
  int32_t shownLines = 5;
  bool logVisible = false;
  bool typingInBalloon = false;
  kivView* background = nullptr;  // owned parts (see OwnedFeature.h)
  ChatLine* rows[kRows] = {};
  ChatEditText* editText = nullptr;
  kivView* typingLine = nullptr;
  ChatDragBar* dragBar = nullptr;
  ChatSizeLine* sizeLine = nullptr;
  // Where the typing text sat before a line was typed in a balloon.
  int32_t savedX = 0, savedY = 0, savedWidth = 0, savedHeight = 0;
  plat::Rect keepClear;
};
