// The network side of the Cribbage table: the seats of a network game, the
// options move before a game's first deal, the wait for the other
// machine's move, and the record of the table sent with every move and
// taken over on a resynchronisation.
#include <string>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/kiv/kivScript.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

using namespace cribbage;

int32_t CribbageGame::LocalSeat() const {
  const int32_t local = LocalNetworkPlayer();
  return local >= 0 && local < kSeats ? local : 0;
}

void CribbageGame::MakeNetworkSeats() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  // The computer index is shared from the start (the options move draws
  // the next one).
  if (net->NextComputerIndex() < 0) net->SetNextComputerIndex(0);
  net->KeepChatClearOf(OwnHandArea());
  net->OpenChat(100, 300, 5);
  // Network seat 0 at the bottom on both machines, both persons.
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const std::string name = net->PlayerName(seat);
    auto* c = new BoardCharacter(57, seat == 0 ? 322 : 24, 0, kPersonCharacter, 0, false,
                                 name.c_str());
    characters[static_cast<size_t>(seat)] = c;
    c->Show();
    // The seat's chat lines show in a balloon beside its character; the
    // bottom seat's lies right of its hand, clear of the cards.
    const BalloonPlace& place = kBalloonPlaces[seat == 0 ? 0 : 1];
    net->PlaceChatBalloon(seat, place.x, place.y, place.style);
  }
  if (Game* shell = TheGame()) net->SendPicture(shell->GetUserPicture());
}

void CribbageGame::SendOptions() {
  const int32_t next = static_cast<int32_t>(Rng().Next(cribbage::kComputerCharacters));
  HandleMove(MakeOptionsMove(table.options.rankOrder, 0, 1, kFirstDealerYou,
                             static_cast<uint8_t>(next)));
}

void CribbageGame::AwaitOtherMachine() {
  if (kivScript* s = Script()) s->ClearTicks();
  SetReady(1);
}

void CribbageGame::FillStateRecord(uint8_t* record) const {
  FillRecord(table, RecordedComputerIndex<uint8_t>(0), record);
}

void CribbageGame::SetFromStateRecord(const uint8_t* record) {
  Table taken;
  if (!ReadRecordTable(record, taken)) {
    DebugPrint("Cribbage: a record that is not a table was refused\n");
    return;
  }
  if (TableNetwork* net = TableNetworkSession())
    net->SetNextComputerIndex(record[kNextComputerOffset]);
  // The player's own options stay his: the record's are the sender's.
  taken.options = table.options;
  table = taken;
  ShowRestoredTable();
  const Move pending = RecordMove(record);
  if (pending[0] != kMoveNone) {
    ApplyReceivedMove(pending);
    return;
  }
  ResumeFromRecord();
}

void CribbageGame::ResumeFromRecord() {
  switch (CurrentPhase(table)) {
    case Phase::kDeal:
      if (IsMyMove())
        Arm(kDealMove, 1);
      else
        AwaitOtherMachine();
      return;
    case Phase::kPegging:
      Arm(kPegTurn, 1);
      return;
    default:
      Arm(kNextStep, 1);
      return;
  }
}

int32_t CribbageGame::MarkSeatReady(int32_t seat) {
  networkReady[static_cast<size_t>(seat & 1)] = 1;
  return 0;
}
