// The whole game for fuzz targets that play in the real rooms: every part
// installed, the program's built resources (FuzzApp::Data::kBuilt), the
// player "Ann" signed in and seated at the tile tables as the sign-in
// seats her, Getting Started never opening, message boxes answered with
// Enter as soon as they wait (as a player who clicks OK or Yes on
// everything would), and the rooms the targets pick entered as a player
// enters them. Made once per process.
#pragma once
#include <cstdint>
#include <iterator>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "engine/SolitaireGameTable.h"
#include "engine/controls/MBDialog.h"
#include "engine/kiv/kivRoom.h"
#include "fuzz/FuzzApp.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/TilematchTable.h"
#include "network/NetworkHooks.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"

namespace fuzzrooms {

// The rooms the targets play in; an input's first byte picks one.
inline constexpr int32_t kRooms[] = {kRoomSolitaire,    kRoomSpades,      kRoomDavivudAveze,
                                     kRoomGravityTiles, kRoomZivodeRazir, kRoomHearts,
                                     kRoomEuchre};
inline constexpr int32_t kSettleFrames = 240;

inline int32_t RoomOf(uint8_t pick) { return kRooms[pick % std::size(kRooms)]; }

class AnsweringHooks : public NetworkHooks {
 public:
  void SessionKeepAlive() override {
    NetworkHooks::SessionKeepAlive();
    kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
    if (room == nullptr || dynamic_cast<MBDialog*>(room->GetModalPlane()) == nullptr) return;
    auto& backend = static_cast<plat::HeadlessBackend&>(plat::Get());
    backend.QueueKey(backend.Clock() + 1, plat::VK_RETURN, 13);
  }
};

struct World {
  FuzzApp fuzz{false,
               [] {
                 InstallGame();
                 return new Game();
               },
               FuzzApp::Data::kBuilt};
  AnsweringHooks hooks;

  // `message` receives the saved-game controller's messages.
  explicit World(BoardSave::MessageFunction message) {
    Game* game = TheGame();
    if (game == nullptr) return;
    SetHooks(&hooks);
    Game::SetGettingStartedOpener(nullptr);
    BoardSave::SetMessageFunction(message);
    UserProfile ann;
    game->InitUserProfile(ann);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.gameSpeed = 0;
    ann.soundEffects = 0;
    ann.characterSpeech = 0;
    for (uint8_t& shown : ann.showGettingStarted) shown = 0;
    game->SignInProfile(ann, "user0.log");
    game->SaveUserProfile();
    SignedInPlayer& first = game->players[0];
    first.SetName("Ann");
    first.picture = ann.picture;
    first.kind = SignedInPlayer::kPerson;
    first.index = 0;
    RoomSol::SetGameNumber(kSolitaireKlondike);
  }
  void Frames(int32_t count) const {
    for (int32_t i = 0; i < count && !TheGame()->GetQuit(); ++i) fuzz.Frame();
  }
  void SetPainting(bool paint) const { fuzz.SetPainting(paint); }
  // Room `number` entered and dealt, unless it is the current room
  // already; Davivud Aveze's question for a layout is answered with the
  // layout it offers. Null when the room could not be entered.
  BoardRoom* Enter(int32_t number) const {
    Game* game = TheGame();
    if (game == nullptr) return nullptr;
    if (game->GetRoomNumber() != number || CurrentBoardRoom() == nullptr) {
      // The way in is not what the targets look at: it is not painted.
      const bool paint = fuzz.painting;
      SetPainting(false);
      game->RequestRoom(number);
      Frames(kSettleFrames);
      if (TilematchTable* table = CurrentTilematchTable())
        if (LoadLayoutDialog* d = table->GetLoadDialog(); d != nullptr && d->IsShown()) {
          d->Accept();
          Frames(kSettleFrames);
        }
      SetPainting(paint);
    }
    return game->GetRoomNumber() == number ? CurrentBoardRoom() : nullptr;
  }
  // The main lobby, left for a room again by the next Enter.
  void Leave() const {
    Game* game = TheGame();
    if (game == nullptr || game->GetRoomNumber() == kRoomMainLobby) return;
    const bool paint = fuzz.painting;
    SetPainting(false);
    game->RequestRoom(kRoomMainLobby);
    Frames(kSettleFrames);
    SetPainting(paint);
  }
  static BoardSave* Controller(BoardRoom* room) {
    return room != nullptr ? dynamic_cast<BoardSave*>(room->boardSave.get()) : nullptr;
  }
};

}  // namespace fuzzrooms
