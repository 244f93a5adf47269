// The call engine: rates the 38 calls of a filled BidContext by the rules,
// repairs an illegal choice and runs the fallback rules; and the dispatchers
// it tries in turn. Pure functions over the context.
#pragma once
#include "bridge/ai/BidContext.h"

namespace bid {

// Marks the illegal calls, dispatches by the two codes, turns a chosen
// illegal call into Pass and runs the fallbacks.
void RateCalls(BidContext& ctx);
// The first call rated 3, Pass when none is.
uint8_t ChosenCall(const BidContext& ctx);

// The handlers of the dispatch order (each later one runs only when every
// earlier one returned 0).
void BidOpening(BidContext& ctx);
void BidOverOpening(BidContext& ctx);
void BidAfterPassOverOpening(BidContext& ctx);
int DispatchCompetitive(BidContext& ctx);
int BidAfterMajorOpening(BidContext& ctx);
int BidAfterMinorOpening(BidContext& ctx);
int BidAfterNotrumpOrTwoLevelOpening(BidContext& ctx);

class BidDispatchTable;
// The dispatchers' tables, for the tests.
const BidDispatchTable& CompetitiveTable();
const BidDispatchTable& MajorOpeningTable();
const BidDispatchTable& MinorOpeningTable();
const BidDispatchTable& NotrumpOpeningTable();

// The fallback rules.
void FallbackPartScoreGame(BidContext& ctx);
void FallbackDoubleSlam(BidContext& ctx);

// The rule row that rated last in the latest decision, for traces and the
// corpus driver's failure lines; no decision reads it.
struct BidTrace {
  const BidRule* rule = nullptr;
  int32_t row = -1;
};
BidTrace LastTrace();

// Runs a rule by name (a fault at start-up if it does not exist; then
// nothing is rated).
void RunRule(const char* name, BidContext& ctx);

}  // namespace bid
