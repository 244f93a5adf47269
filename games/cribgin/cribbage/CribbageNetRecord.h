// The 212-byte state record of a network Cribbage game: what one machine
// sends the other with every move, the state before the move and the move
// itself.
//
//   0 the session's header (state number, sender, link)
//   12 the next computer index (0-9)
//   13 the move (53 bytes, CribbageMove.h; kind 0: none)
//   66 two bytes not used (0)
//   68 the table's state block (CribbageRecord.h), or a hand waiting for
//      its deal
//
// A record from the other machine is checked whole before anything of it
// is used: the index, the unused bytes, the block, and the move legal on
// the record's own table with every byte it does not use 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/cribgin/cribbage/CribbageMove.h"
#include "games/cribgin/cribbage/CribbageState.h"

namespace cribbage {

constexpr size_t kRecordSize = 212;
constexpr size_t kNextComputerOffset = 12;
constexpr size_t kRecordMoveOffset = 13;
constexpr size_t kRecordBlockOffset = 68;

// The record of the table (no move), with the next computer index.
void FillRecord(const Table& t, uint8_t nextComputer, uint8_t* record);
Move RecordMove(const uint8_t* record);

// A record from another machine: 1 when it may be used; `seat` is then
// the seat whose move it carries (-1 none).
bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat);
// The table of a checked record.
bool ReadRecordTable(const uint8_t* record, Table& t);

// 1 when two records hold the same game: the next computer index and the
// whole block but what is the sender's own (the tray's cards still being
// chosen, the Go button, the pegs' drawing order, the options).
int32_t EqualRecords(const uint8_t* a, const uint8_t* b);
// A byte of the record EqualRecords compares.
bool IsComparedByte(size_t at);

// "NONE", "SEEDAI: seed = 5", "DEAL: card1 = 33, ...", "PLAY TO CRIB: card1
// = 2, card2 = 4", "PLAY TO TRICK: card = 1", "GO!".
std::string DescribeMove(const Move& move);

}  // namespace cribbage
