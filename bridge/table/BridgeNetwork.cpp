// The network side of the Bridge table: who sits where (the network
// players at the compass seats the creator's set-up gave them, this
// machine's at the bottom), which machine acts, the state record sent
// with every move and the check of a record from another machine, the
// seating move and the creator's set-up dialog, and the steps the network
// adapter takes for a player who is ready or leaves.
#include <algorithm>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeSeating.h"
#include "bridge/table/BridgeGame.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/kiv/kivGame.h"
#include "network/GameStateRecord.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"

using namespace bridge;

namespace {

constexpr int32_t kSeatLabelPriority = 9;
constexpr int32_t kSetUpDelay = 60;
constexpr size_t kSeats = 4;

// Where the local player's whole hand lies (the bottom fan of thirteen
// cards): the chat window keeps clear of it.
constexpr plat::Rect kOwnHandArea{185, 300, 185 + 12 * Hand::kFanStepRight + 54, 300 + 76};

}  // namespace

// --- Seats ---------------------------------------------------------------------------

BridgeSeat BridgeGame::SeatOfPlayer(int32_t player) const {
  return SeatOfNetworkCode(seatCodes[static_cast<size_t>(player & 3)]);
}

int32_t BridgeGame::PlayerOfSeat(BridgeSeat seat) const {
  const auto code = static_cast<uint8_t>(NetworkCodeOfSeat(seat));
  for (size_t i = 0; i < kSeats; ++i)
    if (seatCodes[i] == code) return static_cast<int32_t>(i);
  return 0;
}

int32_t BridgeGame::LocalPlayer() const {
  const int32_t local = LocalNetworkPlayer();
  return local >= 0 && local < trick::kSeatCount ? local : 0;
}

int32_t BridgeGame::SideOf(int32_t player) const {
  const int32_t own = seatCodes[static_cast<size_t>(LocalPlayer())];
  return (seatCodes[static_cast<size_t>(player & 3)] - own) & 3;
}

int16_t BridgeGame::Rotation() const {
  return RotationForNetworkSeat(seatCodes[static_cast<size_t>(LocalPlayer())]);
}

BridgeSeat BridgeGame::GetSeatForRole(int32_t position) const {
  return SeatForPosition(Rotation(), position);
}

int32_t BridgeGame::SeatToPosition(BridgeSeat seat) const {
  return bridge::PositionOfSeat(Rotation(), seat);
}

void BridgeGame::SeatNetworkPlayers() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  net->KeepChatClearOf(kOwnHandArea);
  net->OpenChat(100, 300, 5);
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    // Player 0 created the game; the others are people while they play,
    // else computer seats that the seating move gives their characters.
    const bool person = i == 0 || net->IsPresent(i);
    playerKinds[static_cast<size_t>(i)] = person ? kPersonKind : kComputerKind;
    const std::string name = person ? net->PlayerName(i) : "";
    MakeSeat(i, kPersonCharacter, name.c_str(), "", kSeatLabelPriority);
  }
  if (Game* shell = Shell()) net->SendPicture(shell->GetUserPicture());
}

// --- Who acts ------------------------------------------------------------------------

bridge::PendingMoves BridgeGame::Pending() const {
  bridge::PendingMoves pending;
  pending.call = pendingCall;
  pending.card = pendingCard;
  pending.playOfThisDeal = match.GetPlayCount() > playsBeforeDeal ? 1 : 0;
  return pending;
}

int32_t BridgeGame::GetPlayerToMove() const {
  TableNetwork* net = TableNetworkSession();
  if (!net) return 0;
  // The seat to act as the moves stand (not as far as this table has shown
  // them); between deals the last player who acted.
  const SettledDeal settled = Settle(match, Pending());
  const bool playing = settled.hasContract && settled.play.HasStarted() && !settled.play.IsFinished();
  int32_t player = hasCurrent ? current : 0;
  if (settled.dealt && !settled.auction.IsOver())
    player = PlayerOfSeat(settled.auction.GetNextCaller());
  else if (playing)
    player = PlayerOfSeat(settled.play.GetNextPlayer());
  if (playing) {
    // A person plays both hands of his side.
    const BridgeSeat declarer = settled.auction.GetDeclarer();
    const int32_t d = PlayerOfSeat(declarer), m = PlayerOfSeat(declarer.GetPartner());
    if (player == m && KindOf(d) == kPersonKind)
      player = d;
    else if (player == d && KindOf(d) == kComputerKind && KindOf(m) == kPersonKind)
      player = m;
  }
  return net->IsPresent(player) ? player : net->FirstPlayingPlayer();
}

int32_t BridgeGame::CurrentSeatCode() const {
  return hasCurrent ? seatCodes[static_cast<size_t>(current & 3)] : -1;
}

bool BridgeGame::IsLocalTurn() const {
  TableNetwork* net = TableNetworkSession();
  return !net || GetPlayerToMove() == net->LocalPlayer();
}

// --- Records -------------------------------------------------------------------------

void BridgeGame::FillStateRecord(uint8_t* record) const {
  std::array<RecordPlayer, kSeats> players{};
  for (size_t i = 0; i < kSeats; ++i) players[i] = {seatCodes[i], recordedKinds[i]};
  bridge::FillStateRecord(match, players, recordedNextComputer, record, Pending());
}

bool BridgeGame::CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& player) const {
  player = -1;
  TableNetwork* net = TableNetworkSession();
  if (net && record && size >= GameStateRecord::kHeaderSize &&
      RecordI32(record) > net->StateNumber() + 1)
    return IsWellFormedRecord(record, size);
  if (!IsAcceptableRecord(match, seatingDone, record, size)) return false;
  if (RecordMove(record).kind == BridgeMove::kNone) return true;
  // The move must come from the machine that acts now (-2: the first
  // still playing, when nobody is to move).
  const int32_t acting = GetPlayerToMove();
  player = acting >= 0 ? acting : -2;
  return true;
}

void BridgeGame::FailResynchronisation() {
  ShowMessageBox("Unable to synchronize bridge games.  Your game will be terminated.", "Bridge",
                 plat::MB_TASKMODAL | plat::MB_ICONWARNING);
  if (gGame) gGame->RequestRoom(kRoomMainLobby);
}

// --- The seating ---------------------------------------------------------------------

void BridgeGame::ShowWaitingForMaster() {
  const int32_t creator = GetPlayerToMove();
  ShowWaitNotice(creator >= 0 && creator < trick::kSeatCount ? NameOf(creator) : "");
}

void BridgeGame::OpenSetupDialog() {
  if (!IsNetworkGame()) return;
  std::array<TrickSetupDialog::Seat, trick::kSeatCount> seats;
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    const bool computer = KindOf(i) == kComputerKind;
    seats[static_cast<size_t>(i)] = {computer ? "" : NameOf(i), computer};
  }
  TrickSetupDialog::Look look;
  look.offersSkill = false;
  look.centred = false;
  look.x = 70;
  look.y = 50;
  TrickTable::OpenSetupDialog(
      seats, trick::kNoSkill, AppRandom(),
      [this](const trick::SetUpData& data) {
        // Three computer characters, the next one, and where each player sits.
        BridgeMove move;
        move.kind = BridgeMove::kSeedAI;
        const std::array<uint8_t, 4> drawn = trick::DrawDifferentCharacters(AppRandom());
        std::copy(drawn.begin(), drawn.begin() + 3, move.characters);
        move.nextComputer = drawn[3];
        for (size_t i = 0; i < kSeats; ++i) move.seatCodes[i] = data[8 + i];
        move.firstDealer = static_cast<uint8_t>(AppRandom().Next(4));
        SendMove(move);
      },
      look);
  if (AutoPlays() && GetSetupDialog()) GetSetupDialog()->Start();
}

void BridgeGame::ApplySeating(const BridgeMove& move) {
  size_t next = 0;
  for (int32_t i = 0; i < trick::kSeatCount; ++i)
    if (KindOf(i) == kComputerKind) SeatComputer(i, move.characters[std::min<size_t>(next++, 2)]);
  if (TableNetwork* net = TableNetworkSession()) net->SetNextComputerIndex(move.nextComputer);
  recordedKinds = playerKinds;
  recordedNextComputer = move.nextComputer;
  std::copy(std::begin(move.seatCodes), std::end(move.seatCodes), seatCodes.begin());
  netGameOption = move.gameOption;
  netFirstDealer = move.firstDealer;
  seatingDone = true;
  LayOutSeats();
  Arm(kDispatch, WatchedPause(kSetUpDelay));
}

void BridgeGame::NetworkNewMatch() {
  if (seatingDone) return Arm(kDispatch, 0);
  Wait(kDispatch);
  SetReady(1);
  if (IsLocalTurn())
    OpenSetupDialog();
  else
    ShowWaitingForMaster();
}

void BridgeGame::NetworkDeal(kivScript&) {
  if (!IsLocalTurn()) {
    Wait(kDeal);
    SetReady(1);
    return;
  }
  const uint32_t seed = seedSource ? seedSource() : SeedRandomFromClock();
  SendMove(BridgeMove::Deal(seed));
}

// --- Players -------------------------------------------------------------------------

int32_t BridgeGame::MarkSeatReady(int32_t player) {
  if (player < 0 || player >= trick::kSeatCount) return 0;
  playerReady[static_cast<size_t>(player)] = 1;
  if (!sharedTurn) return 0;
  for (int32_t r : playerReady)
    if (!r) return 0;
  sharedTurn = 0;
  playerReady = {};
  return 1;
}

void BridgeGame::ReplaceWithComputer(int32_t player, int32_t character) {
  if (player < 0 || player >= trick::kSeatCount) return;
  SeatComputer(player, character);
  playerKinds[static_cast<size_t>(player)] = kComputerKind;
}

void BridgeGame::SetUpWithoutCreator(int32_t) {
  CloseSetupDialog();
  HandleMessage(DefaultSeating());
}

void BridgeGame::ResumeTurn() { Arm(kDispatch, WatchedPause(kSetUpDelay)); }
