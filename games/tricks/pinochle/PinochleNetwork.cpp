// The network game of the Pinochle table: which machine makes the next
// move, the seating of the session's people, the creator's set-up dialog
// and the set-up move, the moves sent inside the state record, and the
// table taken over from another machine's record.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/DebugLog.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleNetRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "shell/Game.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

using namespace pinochle;

namespace {

constexpr int32_t kSeatLabelPriority = 201;
constexpr uint8_t kNotSetUp = 255;
constexpr int32_t kChatX = 100, kChatY = 300, kChatRows = 5;

// Where the local player's hand lies (two rows of up to twelve cards at
// the bottom): the chat window keeps clear of it.
plat::Rect OwnHandArea() {
  const trick::SeatGeometry& g = trick::GeometryOfSide(trick::kBottom);
  constexpr int32_t kCardWidth = 54, kCardHeight = 76, kRowCards = 12, kSecondRow = 20;
  return {g.handX, g.handY, g.handX + (kRowCards - 1) * Hand::kFanStepRight + kCardWidth,
          g.handY + kSecondRow + kCardHeight};
}

// The table as every machine holds it: a person laying his meld down has
// it to himself until he sends it (before his meld a player of a network
// type has laid nothing down).
PinochleTable SharedTable(const PinochleTable& t) {
  PinochleTable shared = t;
  for (PinochleSeat& s : shared.seats) {
    if (s.hasMelded) continue;
    ClearMeldList(s);
    for (MeldMark& m : s.marks) m = MeldMark{};
    s.meldGroupCounter = 0;
    s.meldPoints = 0;
  }
  return shared;
}

}  // namespace

// --- Who moves ---------------------------------------------------------------------

int32_t PinochleGame::NetworkActor() const {
  TableNetwork* net = TableNetworkSession();
  if (!net) return 0;
  if (NextStage(table) == Stage::kDeal) return net->FirstPlayingPlayer();
  return ActingPlayerFor(FindNextActor(table));
}

bool PinochleGame::WaitsForOtherMachine(int32_t player) {
  if (!IsNetworkGame() || IsMyMoveFor(player)) return false;
  SetReady(1);
  return true;
}

bool PinochleGame::WaitsForNetworkDeal() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return false;
  const bool setUp = net->NextComputerIndex() >= 0;
  if (setUp && FirstPlayingHere()) return false;
  SetReady(1);
  if (setUp) return true;
  if (FirstPlayingHere())
    OpenSetupDialog();
  else
    ShowWaitingForSetUp();
  return true;
}

// --- Seats and the set-up ----------------------------------------------------------

void PinochleGame::SeatNetworkPlayers() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  net->KeepChatClearOf(OwnHandArea());
  net->OpenChat(kChatX, kChatY, kChatRows);
  // The session's people by their own indices; the set-up seats computer
  // characters in the other seats.
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    const std::string name = net->IsPresent(p) ? net->PlayerName(p) : std::string();
    MakeSeat(p, kPersonCharacter, name.c_str(), "", kSeatLabelPriority);
  }
  PlaceSeats();
  if (Game* shell = Shell()) net->SendPicture(shell->GetUserPicture());
  SyncSeatsFromCharacters();
  seated = true;
}

void PinochleGame::KeepNetworkSeating(const PinochleTable& before) {
  TableNetwork* net = TableNetworkSession();
  if (!net || net->NextComputerIndex() < 0) return;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) table.Seat(p).position = before.Seat(p).position;
}

void PinochleGame::OpenSetupDialog() {
  TableNetwork* net = TableNetworkSession();
  if (!net || GetSetupDialog()) return;
  std::array<TrickSetupDialog::Seat, trick::kSeatCount> seats;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    const bool computer = !net->IsPresent(p);
    seats[static_cast<size_t>(p)] = {computer ? "" : net->PlayerName(p), computer};
  }
  // The game type the player chose on the settings page, when it is one
  // played over the network; else Team Auction.
  uint8_t block[kOptionBytes] = {};
  const int16_t chosen = ReadGameBlock(kGameBlock, block, kOptionBytes)
                             ? static_cast<int16_t>(block[kTypeOffset] | block[kTypeOffset + 1] << 8)
                             : int16_t{kTeamAuction};
  const int16_t selected = IsNetworkType(chosen) ? chosen : int16_t{kTeamAuction};
  TrickSetupDialog::Choice choice;
  choice.caption = "Pinochle Game Type";
  choice.labels = {"Team Auction", "Double Pack"};
  choice.computerKind = kComputerKind;
  TrickTable::OpenSetupDialog(
      seats, selected, Rng(),
      [this](const trick::SetUpData& data) {
        const TrickSetupDialog* dialog = GetSetupDialog();
        const int32_t type = dialog ? dialog->ChosenId() : kTeamAuction;
        SendMove(SetUpMove(data, static_cast<int16_t>(IsNetworkType(type) ? type : kTeamAuction)));
      },
      TrickSetupDialog::Look(), std::move(choice));
  if (AutoPlays() && GetSetupDialog()) GetSetupDialog()->Start();
}

void PinochleGame::ShowWaitingForSetUp() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  const int32_t creator = std::max(net->FirstPlayingPlayer(), 0);
  ShowWaitNotice(net->PlayerName(creator));
}

void PinochleGame::ApplySetUpMove(const trick::SetUpData& data) {
  HandleMessage(SetUpMove(data, kTeamAuction));
}

void PinochleGame::ApplyNetworkSetUp(const PinochleMove& move) {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  const trick::SetUpData data = trick::SetUpDataOf(move);
  if (!IsSetUpMove(move) || net->NextComputerIndex() >= 0 || !SeatFromSetUp(table, data)) {
    DebugPrint("PINOCHLE: a set-up with a bad seat, character or game type was refused\n");
    SetReady(1);
    return;
  }
  CloseSetupDialog();
  const PinochleTable seating = table;
  net->SetNextComputerIndex(data[12]);
  pinochle::NewGame(table, move.Data(14));
  KeepNetworkSeating(seating);
  PlaceSeats();
  SyncSeatsFromCharacters();
  ShowScoreTexts();
  Arm(kStartHand, kSetUpDelay);
}

// --- Records -----------------------------------------------------------------------

void PinochleGame::SendToNetwork(const PinochleMove& move) {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  Record record = FillRecord(SharedTable(table), RecordedComputerIndex<uint8_t>(kNotSetUp));
  SendMoveInRecord(*net, record.data(), record.size(), move.bytes.data(), move.bytes.size(),
                   kMoveOffset);
}

void PinochleGame::GetCurrentState(uint8_t* record) const {
  // The header (state number, sender) is the session's.
  const Record r = FillRecord(SharedTable(table), RecordedComputerIndex<uint8_t>(kNotSetUp));
  std::copy(r.begin() + kHeaderSize, r.end(), record + kHeaderSize);
}

void PinochleGame::SeatReplaced(int32_t) {
  SyncSeatsFromCharacters();
  ShowScoreTexts();
}

void PinochleGame::SetCurrentState(const uint8_t* record) {
  PinochleTable restored = table;
  if (!ReadRecord(record, kRecordSize, restored) || !IsNetworkType(restored.gameType)) {
    DebugPrint("PINOCHLE: a state that does not hold a whole table was refused\n");
    return;
  }
  if (TableNetwork* net = TableNetworkSession()) {
    const uint8_t next = record[kNextComputerOffset];
    net->SetNextComputerIndex(next == kNotSetUp ? -1 : next);
  }
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  room.SilenceCharacters();
  StopCards();
  CloseControls();
  if (standings) std::exchange(standings, nullptr)->Dispose();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) restored.Seat(p).skill = table.Seat(p).skill;
  table = restored;
  PlaceSeats();
  for (int32_t p = 0; p < Players(); ++p) SetStatus(p, "");
  ShowTable();
  room.PlaceTurnMarker(Character(table.dealer));
  const PinochleMove move = RecordMove(record);
  if (move.Kind() != kMoveNone && HandleMessage(move)) return;
  Arm(kAdvance, 1);
}
