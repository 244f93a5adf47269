/*
 * Runs the room in which solitaire is played and keeps exactly one current game, named by a number
 * that lives outside the class. The constructor settles that number, Init builds the board room,
 * the game and then the script, and later operations are passed on to the game. CreateGame is the
 * one place where the game is replaced: Init, SwitchGame and RestoreGameState all go through it.
 * It can leave the room without a game, so the operations test the pointer before using it.
 */
#include "solitaire/RoomSol.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "dialogs/BoardSave.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/PlayerFiles.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolGameTable.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolScripts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"

namespace {

// The value -1 means that nothing has been chosen yet, and only then does the constructor look in
// the profile. Every later room finds the number already set.
int32_t gGameNumber = -1;
RoomSol* gRoomSol = nullptr;

constexpr int32_t kGaps = 114;
constexpr int32_t kBowlers = 4;
constexpr size_t kAboutTextSize = 80;

void SetTitle(const char* text) {
  if (gGame != nullptr) gGame->SetWindowTitle(text);
}

// Turns a number the table does not know into kFirstGame. CreateGame relies on this: it uses the
// table entry for the result without a null test, so kFirstGame must stay in the table.
int32_t ValidGame(int32_t number) {
  return FindSolGame(number) != nullptr ? number : solfw::kFirstGame;
}

// The face a card shows in a face set (the high ace shows the ace).
int32_t FaceView(int32_t base, const SolCard& card) {
  // Each suit takes thirteen consecutive views and ranks count from 1. With a base of 1000, the
  // high ace of suit 2 becomes rank 1 and gives 1000 + 26 + 1 - 1 = 1026; the king of that suit
  // gives 1038.
  const int32_t rank = card.GetRank() == PavixCard::kHighAce ? 1 : card.GetRank();
  return base + 13 * card.GetSuit() + rank - 1;
}

}  // namespace

RoomSol* CurrentRoomSol() { return gRoomSol; }

int32_t RoomSol::GetGameNumber() { return gGameNumber; }
void RoomSol::SetGameNumber(int32_t number) { gGameNumber = number; }

const char* RoomSol::GetGameName() {
  const SolGameInfo* info = FindSolGame(gGameNumber);
  return info != nullptr ? info->name : "";
}

// --- Construction ------------------------------------------------------------------

RoomSol::RoomSol() {
  if (gGameNumber == -1 && gUserProfile != nullptr)
    gGameNumber = GameBlockI32(*gUserProfile, solfw::kSolitaireBlock, solfw::kLastGameOffset);
  gGameNumber = ValidGame(gGameNumber);
  gRoomSol = this;
  SetTitle(GetGameName());
}

RoomSol::~RoomSol() {
  SetTitle(nullptr);
  // The game goes while CurrentRoomSol still returns this room. The pointer is cleared afterwards,
  // and only if a newer room has not already put itself there.
  game.reset();
  if (gRoomSol == this) gRoomSol = nullptr;
}

void RoomSol::Init() {
  BoardRoom::Init();
  Game* shell = TheGame();
  // "-relogin" signs the last player in again, as in the lobby.
  StartupValues& start = Startup();
  // The request is cleared once it has been served, so building the room again in the same run
  // does not sign the player in a second time.
  if (start.relogin && shell != nullptr && gApplication != nullptr) {
    players::SignInLastPlayer(*shell, gApplication->settings);
    start.relogin = 0;
  }
  // While the room has no script CreateGame attaches none, which is why the new script is handed
  // to the game by hand below. Later rebuilds find the script in place and attach it themselves.
  CreateGame(gGameNumber);
  MakeBoardSave();
  auto* script = new RoomSolScript();
  SetScript(script);
  if (game) game->AttachRoomScript(script);
  // Started straight into this room with nobody signed in (the "Room"
  // setting), it asks for a player as the lobbies do; the room is built
  // again once somebody has signed in.
  if (shell != nullptr && !shell->signInDialog &&
      shell->profile.picture == SignedInPlayer::kNoPicture)
    shell->OpenSignIn();
}

void RoomSol::DoFrame() {
  BoardRoom::DoFrame();
  // NoteDue makes the same test for the same game; the two have to be changed together.
  if (game && game->GetGameNumber() == solgame::kBowling) game->DoFrame();
}

void RoomSol::NoteDue(kivDue& due) {
  BoardRoom::NoteDue(due);
  if (game && game->GetGameNumber() == solgame::kBowling) game->NoteDue(due);
}

// --- The game ------------------------------------------------------------------------

void RoomSol::CreateGame(int32_t number) {
  // The old game is deleted before the new one is made, so the two never exist side by side. A
  // caller that still needs something from the old game must copy it first, as RestoreGameState
  // does with the record.
  game.reset();
  gGameNumber = ValidGame(number);
  const SolGameInfo* info = FindSolGame(gGameNumber);
  if (info->make != nullptr) {
    game = info->make();
  } else {
    DebugPrint("RoomSol: game %d (%s) is not in the program; its table stays empty\n",
               gGameNumber, info->name);
    game = std::make_unique<Solitaire_Game>(gGameNumber);
  }
  if (!game) {
    // The current number has already changed here, while the title, menu bar and profile have not
    // been touched. Callers have to test the game pointer after CreateGame.
    DebugPrint("RoomSol: no memory for game %d\n", gGameNumber);
    return;
  }
  if (GetScript() != nullptr) game->AttachRoomScript(GetScript());
  SetTitle(info->name);
  // The menu bar is loaded first because the greying and the About text below are applied to its
  // items.
  LoadMenuBar(solfw::kSolitaireMenuBar);
  GreyGamesNotBuilt();
  WriteLastGame(gGameNumber);
  if (plat::HasBackend()) {
    char about[kAboutTextSize];
    // A name too long for the buffer is cut to fit and still ends in a null.
    std::snprintf(about, sizeof about, "&About %s ", info->name);
    plat::Get().SetMenuItemText(solfw::kAboutCommand, about);
  }
}

void RoomSol::GreyGamesNotBuilt() {
  if (!plat::HasBackend()) return;
  for (int32_t number = solfw::kFirstGame; number <= solfw::kLastGame; ++number) {
    const SolGameInfo* info = FindSolGame(number);
    if (info != nullptr && info->make == nullptr) plat::Get().EnableMenuItem(info->command, false);
  }
}

void RoomSol::WriteLastGame(int32_t number) {
  if (gUserProfile == nullptr) return;
  // The whole block is read, only the number at kLastGameOffset is replaced, and the block is
  // stored again, so its other fields keep their values.
  uint8_t block[solfw::kBlockBytes] = {};
  GetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
  BlockWriter writer(block, sizeof block);
  writer.Seek(solfw::kLastGameOffset);
  writer.WriteI32(number);
  SetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
}

// Takes no number of its own: a caller that wants another game sets it with SetGameNumber first.
void RoomSol::SwitchGame() {
  CreateGame(gGameNumber);
  if (game) game->RestartGame();
}

// --- Board-room operations -----------------------------------------------------------

void RoomSol::SetCardBack(int32_t view) {
  if (!game || game->deck == nullptr) return;
  Solitaire_Deck& deck = *game->deck;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    SolCard* card = deck.SolCardAt(i);
    if (card == nullptr) continue;
    card->SetBackView(view);
    // Every card gets the new view, but only one lying visible and face down is redrawn now.
    if (card->IsShown() && !card->IsFaceUp()) card->ShowBack();
  }
  // A negative next-card index leaves the stock's picture as it is.
  if (game->stock != nullptr && deck.GetNextCard() >= 0) {
    game->stock->SetView(view);
    game->stock->UpdateImage();
  }
}

void RoomSol::SetCardFaceSet(int32_t view) {
  if (!game || game->deck == nullptr) return;
  Solitaire_Deck& deck = *game->deck;
  const bool gaps = game->GetGameNumber() == kGaps;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    SolCard* card = deck.SolCardAt(i);
    // In game 114 the cards of rank 1 keep the view they have; all other cards take the new set.
    if (card == nullptr || (gaps && card->GetRank() == 1)) continue;
    card->SetFaceView(FaceView(view, *card));
    if (card->IsShown() && card->IsFaceUp()) card->ShowFace();
  }
}

void RoomSol::SaveRestore(int32_t mode) {
  if (!game || !boardSave) return;
  // A game whose record would lose cards is not saved; the player is told.
  const bool saving = mode == BoardSave::kSave || mode == BoardSave::kSaveAs;
  // The game is asked for a refusal only when saving; a restore goes straight on to the saved-game
  // controller.
  if (const char* refusal = saving ? game->SaveRefusal() : nullptr) {
    BoardSave::Message(refusal, solfw::kSaveCaption, plat::MB_OK);
    return;
  }
  SavedGameBlock block;
  block.data = game->GetSaveRecord();
  block.size = static_cast<size_t>(game->GetSaveRecordSize());
  block.check = SolSaveRecord::BlockCheck();
  boardSave->SaveRestore(block, mode);
}

void RoomSol::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (game) game->WriteSavePlayers();
}

void RoomSol::SaveGameState() {
  if (game) game->WriteSaveRecord();
}

void RoomSol::RestoreGameState() {
  if (!game) return;
  const int32_t saved = game->GetSavedGameNumber();
  // The number inside the record decides which game must read it. If it is the current one, or one
  // the table does not know, the present game stays and reads the record itself.
  if (saved != gGameNumber && FindSolGame(saved) != nullptr) {
    // The record was read into the old game: the new game's record takes
    // the same bytes before it reads them.
    std::vector<uint8_t> bytes;
    if (game->GetSaveRecord() != nullptr && game->GetSaveRecordSize() > 0)
      bytes.assign(game->GetSaveRecord(), game->GetSaveRecord() + game->GetSaveRecordSize());
    CreateGame(saved);
    if (!game) return;
    const auto size = static_cast<size_t>(game->GetSaveRecordSize());
    // Only the smaller of the two sizes is copied: a record of 500 bytes going into one of 300
    // copies 300, and in the other direction the last 200 bytes stay as the new game left them.
    if (game->GetSaveRecord() != nullptr && size > 0)
      std::memcpy(game->GetSaveRecord(), bytes.data(), bytes.size() < size ? bytes.size() : size);
  }
  game->ReadSaveRecord();
  game->RefreshOutlines();
  SyncSignedInPlayers();
}

void RoomSol::ShowStandings() {
  if (game) game->ShowStandings(0);
}

void RoomSol::SettingsChanged() {
  if (game) game->RefreshPiles();
}

void RoomSol::NewGame() {
  if (!game) return;
  if (game->IsArcadeGame()) {
    game->EndRound();
    return;
  }
  const int32_t answer = ShowMessageBox("Start a new game?", GetGameName(), plat::MB_YESNO);
  // The game is tested again because it may have gone while the box was open.
  if (answer == plat::IDYES && game) game->RestartGame();
}

void RoomSol::LoadSeats() {
  if (!game) return;
  const int32_t seats = game->GetGameNumber() == solgame::kBowling ? kBowlers : 1;
  for (int32_t i = 0; i < seats; ++i) SetSeatFromCharacter(i, game->GetPlayer(i));
}

void RoomSol::ApplySeats() {
  if (!game) return;
  if (game->GetGameNumber() == solgame::kBowling) {
    for (int32_t i = 0; i < kBowlers; ++i) StoreSeatSettings(i, game->GetPlayer(i));
    game->SeatsApplied();
  } else {
    StoreSeatSettings(0, game->GetPlayer(0));
  }
  // The seats are spots to click here: no portrait shows.
  for (int32_t i = 0; i < kBowlers; ++i) {
    if (BoardCharacter* seat = game->GetPlayer(i)) seat->HideFigure();
  }
  if (Game* shell = TheGame()) shell->SaveUserProfile();
}

void RoomSol::ShowSeatSettings(int32_t seat) {
  if (gLoginDialog == nullptr || !game) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  BoardCharacter* character = game->GetPlayer(seat);
  if (character != nullptr && character->IsPerson()) gLoginDialog->HideSkillLevel();
}

int32_t RoomSol::IsPreGame() {
  // A room without a game counts as not yet started. Otherwise both conditions are needed: a fresh
  // deal that carries a running total from earlier deals already gives 0.
  return game ? (game->IsUnplayed() && !game->HasRunningTotal() ? 1 : 0) : 1;
}
