// The Cribbage peg settings of the two seats: in each Players dialog line
// the seat's piece colour and its track, and on a seat's page of the
// sign-in dialog the "Piece Color" swatches and the "Track" choice. The two
// seats always differ in both, so changing one seat changes the other. The
// choices can be changed only before the first cut of a game (and never in
// a network game); confirming the Players dialog writes seat 0's colour and
// track into bytes 3 and 4 of the Cribbage game block.
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/cribgin/cribbage/CribbageBoard.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "games/table/TableNetwork.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/MultiPlayerBox.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/PieceButton.h"

namespace {

constexpr int32_t kRadioView = 25004;
constexpr int32_t kColourByte = 3, kTrackByte = 4;
constexpr int32_t kLineFont = 22;

template <class T>
void Delete(T*& p) {
  delete std::exchange(p, nullptr);
}

}  // namespace

void RoomCrib::LoadSeats() {
  if (!game) return;
  for (int32_t seat = 0; seat < 2; ++seat) {
    if (BoardCharacter* c = game->Character(seat)) SetSeatFromCharacter(seat, c);
    SeatPegs& p = seatPegs[seat];
    const cribbage::Options& o = game->table.options;
    p.colour = seat == 0 ? o.pegColour : 1 - o.pegColour;
    p.track = cribbage::SeatTrack(game->table, seat);
    if (gMultiPlayerDialog && !p.swatch) {
      p.swatch = dialogs::MakeView(gMultiPlayerDialog, cribbage::kPieceViews[0], 0, 0, 0, 7);
      // The small font: the line's name area is narrow beside its buttons.
      p.trackText = dialogs::MakeText(gMultiPlayerDialog, "", kLineFont, 0, 0, 210, 110, 4);
    }
    RefreshSeatOptions(seat);
  }
}

void RoomCrib::RefreshSeatOptions(int32_t seat) {
  if (seat < 0 || seat > 1 || !gMultiPlayerDialog) return;
  SeatPegs& p = seatPegs[seat];
  if (!p.swatch || !p.trackText) return;
  MultiPlayerBox* line = gMultiPlayerDialog->GetLine(FindPlayersLine(seat));
  SignedInPlayer* record = gMultiPlayerDialog->GetRecord(FindPlayersLine(seat));
  if (!line || !record || record->kind == SignedInPlayer::kEmpty) {
    p.swatch->Hide();
    p.trackText->Hide();
    return;
  }
  const int32_t x = line->GetX(), y = line->GetY();
  p.swatch->SetView(cribbage::kPieceViews[p.colour ? 1 : 0]);
  p.swatch->SetPosition(x + 96, y + 40);
  p.swatch->Show();
  p.trackText->SetText(p.track ? "Outer Track" : "Inner Track");
  p.trackText->SetPosition(x + 75, y + 25);
  p.trackText->Show();
}

void RoomCrib::PlayersLineUpdated(int32_t line) {
  if (gMultiPlayerDialog) RefreshSeatOptions(gMultiPlayerDialog->GetSeatIndex(line));
}

void RoomCrib::PlayersDialogClosed() {
  for (SeatPegs& p : seatPegs) {
    Delete(p.swatch);
    Delete(p.trackText);
  }
}

bool RoomCrib::PegChoicesLocked() { return !IsPreGame() || TableNetworkSession() != nullptr; }

void RoomCrib::ShowSeatSettings(int32_t seat) {
  if (seat < 0 || seat > 1 || !gLoginDialog) return;
  RemoveSeatSettings(seat);
  // The page's own "Game Piece" caption gives way to the choices.
  if (kivText* caption = gLoginDialog->GetTextA()) caption->Hide();
  const int32_t x = gLoginDialog->GetExtraOptionsX(), y = gLoginDialog->GetExtraOptionsY();
  SeatPegs& p = seatPegs[seat];
  p.page = gLoginDialog;
  const bool locked = PegChoicesLocked();
  p.colourBox = dialogs::MakeShownGroupBox(gLoginDialog, "Piece Color", x + 10, y + 5, 160, 75, 1);
  for (int32_t i = 0; i < 2; ++i) {
    p.pieces[i] = new PieceButton();
    p.pieces[i]->SetPlane(gLoginDialog);
    p.pieces[i]->Setup(i, p.pieces.data(), 2, cribbage::kPieceViews[i], 0, x + 42 + 70 * i, y + 22,
                       PieceButton::kFitToPicture, PieceButton::kFitToPicture, PieceButton::kFitMargin / 2,
                       PieceButton::kFitMargin / 2);
    p.pieces[i]->SetSelected(p.colour == i ? 1 : 0);
    p.pieces[i]->SetDisabled(locked ? 1 : 0);
    p.pieces[i]->Show();
  }
  p.trackBox = dialogs::MakeShownGroupBox(gLoginDialog, "Track", x + 10, y + 90, 160, 40, 1);
  p.trackGroup = dialogs::MakeButtonGroup(gLoginDialog, 4);
  static const char* const kLabels[2] = {"Inner", "Outer"};
  for (int32_t i = 0; i < 2; ++i) {
    p.tracks[i] = new kivRadioButton(i, p.track == i ? 1 : 0);
    dialogs::PlaceCheck(p.tracks[i], gLoginDialog, kRadioView, kLabels[i], 4, 7, 20, x + 35 + 60 * i, y + 106, 3);
    p.trackGroup->AddButton(p.tracks[i]);
  }
  p.trackGroup->SelectId(p.track);
  p.trackGroup->Show();
  if (locked) p.trackGroup->DisableAll();
}

void RoomCrib::ApplySeatSettings(int32_t seat) {
  if (seat < 0 || seat > 1 || !seatPegs[seat].trackGroup) return;
  SeatPegs& p = seatPegs[seat];
  SeatPegs& other = seatPegs[1 - seat];
  if (p.trackGroup->GetSelectedId() != p.track) {
    p.track = 1 - p.track;
    other.track = 1 - p.track;
  }
  if (p.pieces[p.colour] && !p.pieces[p.colour]->IsSelected()) {
    p.colour = 1 - p.colour;
    other.colour = 1 - p.colour;
  }
  RefreshSeatOptions(0);
  RefreshSeatOptions(1);
}

void RoomCrib::RemoveSeatSettings(int32_t seat) {
  if (seat < 0 || seat > 1) return;
  SeatPegs& p = seatPegs[seat];
  // A sign-in dialog that has gone took its controls with it.
  if (p.page != gLoginDialog) p = SeatPegs{p.colour, p.track, p.swatch, p.trackText};
  for (kivRadioButton*& r : p.tracks) Delete(r);
  Delete(p.trackGroup);
  Delete(p.trackBox);
  for (PieceButton*& b : p.pieces) Delete(b);
  Delete(p.colourBox);
  p.page = nullptr;
}

void RoomCrib::ApplySeats() {
  // A network table's seats are the session's two players.
  if (!game || game->IsNetworkGame()) return;
  bool kindChanged = false;
  for (int32_t seat = 0; seat < 2; ++seat)
    if (BoardCharacter* c = game->Character(seat)) {
      const bool wasPerson = c->IsPerson();
      StoreSeatSettings(seat, c);
      kindChanged = kindChanged || wasPerson != c->IsPerson();
    }
  if (Game* g = TheGame()) {
    if (!PegChoicesLocked()) {
      uint8_t block[cribbage::kBlockBytes] = {};
      GetProfileGameBlock(cribbage::kGameBlock, g->profile, block, sizeof block);
      block[kColourByte] = static_cast<uint8_t>(seatPegs[0].colour);
      block[kTrackByte] = static_cast<uint8_t>(seatPegs[0].track);
      SetProfileGameBlock(cribbage::kGameBlock, g->profile, block, sizeof block);
    }
    g->SaveUserProfile();
  }
  game->SettingsChanged();
  game->SeatsChanged(kindChanged);
}
