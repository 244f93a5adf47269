// The saved-game controller of a game room: the only code that names,
// writes, lists, reads and deletes saved-game files (dialogs/SavedGameFile.h
// holds their format). The room gives it the seat records of the players
// (SetPlayerRecord) and its state block (SaveRestore); it adds the header
// and drives the Save Game / Open Game dialog (SaveRestoreDialog).
//
// It lives with the dialogs because it builds and drives that dialog; the
// shell reaches it only through its BoardSaveController interface, made by
// the factory InstallBoardSave puts into the board room's seam.
//
// Files live in the signed-in player's folder ("user<N>" beside the
// profile "user<N>.log"). A file read from disk is checked whole (header
// fields, length, the game's own check of its block) before anything of it
// is used; a refused file is reported and changes nothing.
//
// The room's block is used only during the call that passes it, and while
// the dialog that call opened is up: the controller never keeps a pointer
// into a game once the dialog is gone, so a game replaced by an open can
// not leave it pointing into freed memory.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "engine/kiv/kivObject.h"
#include "shell/BoardRoom.h"

class BoardCharacter;
class SaveRestoreDialog;

class BoardSave : public kivObject, public BoardSaveController {
 public:
  enum Mode : int32_t { kSave = 0, kSaveAs = 1, kOpen = 2, kRevert = 3 };
  // The program's message box, or a stand-in (tests answer from a script).
  using MessageFunction = int32_t (*)(const char* text, const char* caption, uint32_t flags);

  static constexpr const char* kNoCurrentFile = "/0";
  static constexpr int32_t kRevertCommand = 40053;

  // No dialog, no current file ("&Revert to Saved Game" greyed), an
  // all-zero header.
  explicit BoardSave(BoardRoom& room);
  // Deletes a dialog that is still up.
  ~BoardSave() override;
  BoardSave(const BoardSave&) = delete;
  BoardSave& operator=(const BoardSave&) = delete;

  // --- BoardSaveController ---
  void SetPlayerKind(int32_t player, uint8_t kind) override;
  void SetPlayerRecord(int32_t seat, BoardCharacter* character) override;
  void ClearPlayerRecords() override;
  bool GetPlayerRecord(uint8_t* record, int32_t seat) override;
  void SaveRestore(const SavedGameBlock& block, int32_t mode) override;
  void ForgetCurrentFile() override;

  // --- Used by the dialog's controls ---
  // OK in save mode: 1 when the file was written; 0 when the dialog stays
  // (a refused name) or nothing could be written (then the dialog is
  // hidden and the player was told).
  int32_t ConfirmSave();
  int32_t WriteNewFile();
  // Reads the selected entry's file into the room's block: 1 on success;
  // 0 for a file that is missing, has another title or is refused (told).
  int32_t ReadSelectedFile();
  // After a successful read: the room rebuilds its game and the profile
  // (whose same-skill flag may have changed) is written.
  void FinishOpen();
  int32_t DeleteSelectedFile();
  // Lists the files of this game that share a person with the table: 1
  // when at least one was kept. Files of the prefix that cannot be read or
  // whose header is damaged are remembered (GetUnreadableFiles).
  int32_t ListSavedGames();
  const std::vector<std::string>& GetUnreadableFiles() const { return unreadable; }
  // Tells, once per run of the program for each file, which saved games
  // of the last listing could not be read.
  void ReportUnreadableFiles();
  int32_t SharesPlayers(const savedgame::Header& scanned) const;
  void FillHeader(int32_t withThumbnail);
  // The file prefix of the current game ("" for none); refreshes the header.
  std::string GetFilePrefix();
  // Makes the dialog's controls for the current mode.
  void BuildDialog();
  // The dialog closed (OK or Cancel) or was deleted: it is forgotten, and
  // with it the room's block.
  void ForgetDialog(SaveRestoreDialog* closing);

  // --- State ---
  SaveRestoreDialog* GetDialog() const { return dialog; }
  int32_t GetMode() const { return mode; }
  int32_t GetCount() const { return count; }
  const std::vector<std::string>& GetFileNames() const { return fileNames; }
  int32_t HasCurrentFile() const { return hasCurrentFile; }
  const std::string& GetCurrentFileName() const { return currentFileName; }
  const savedgame::Header& GetHeader() const { return *header; }
  const std::string& GetChosenTitle() const { return chosenTitle; }
  void SetChosenTitle(const std::string& title) { chosenTitle = title; }
  void SetEntryChosen(int32_t on) { entryChosen = on; }
  int32_t IsEntryChosen() const { return entryChosen; }
  // The game id of the room now (-1: the room keeps no saved games).
  int32_t CurrentGameId() const;
  // The path of a file in the player's folder (the folder is made); "" when
  // nobody is signed in.
  std::string PathOf(const std::string& fileName);

  // Reads the header of a file of the player's folder into `out`: false
  // when it cannot be read or is damaged (`damaged`, when given, tells a
  // file that is there from one that is not).
  bool ReadFileHeader(const std::string& fileName, savedgame::Header& out,
                      bool* damaged = nullptr);

  static void SetMessageFunction(MessageFunction function);
  // The message box through the installed function.
  static int32_t Message(const char* text, const char* caption, uint32_t flags);

 private:
  void QuickSave(const SavedGameBlock& block);
  void Revert(const SavedGameBlock& block);
  void OpenDialog(int32_t dialogMode);
  void MakeDialog(int32_t dialogMode);
  void DisposeDialog();
  void SetCurrentFile(const std::string& fileName);
  bool WriteFile(const std::string& fileName);
  void ReportRefused(savedgame::ReadError error, const std::string& fileName);
  // The first number without a file, or -1 when every number is taken.
  int32_t FirstFreeNumber();
  void AddListEntry(const std::string& title, const std::string& fileName);

  BoardRoom& room;
  SaveRestoreDialog* dialog = nullptr;
  int32_t mode = kSave;
  int32_t count = 0;
  int32_t entryChosen = 0;
  int32_t replacing = 0;
  std::string chosenTitle;
  std::vector<std::string> fileNames;
  std::vector<std::string> unreadable;
  SavedGameBlock data;
  std::unique_ptr<savedgame::Header> header;
  std::unique_ptr<savedgame::Header> scanHeader;
  std::string currentFileName = kNoCurrentFile;
  int32_t hasCurrentFile = 0;
};

// Installs the controller's factory into the board room's seam.
void InstallBoardSave();
