#include "games/tricks/euchre/EuchreTalk.h"

namespace euchre {
namespace {

enum class Speaker {
  kMaker,
  kCurrent,
  kNorthIfSouthHasThree,
  kNorthIfSouthAhead,
  kNorthIfSouthLeads,
  kDealerOrComputer
};

struct TalkRow {
  int32_t kind;
  Speaker speaker;
  int32_t northSituation;  // or the one situation when the speaker is fixed
  int32_t otherSituation;  // for an opponent speaking
  int32_t general;
  double importance;
};

constexpr TalkRow kTalk[] = {
    {kTalkDealerOrdersHimself, Speaker::kMaker, 161, 161, -1, 1.0},
    {kTalkOrdersPartnerDealer, Speaker::kMaker, 164, 164, 162, 1.0},
    {kTalkLoneHand, Speaker::kMaker, 163, 163, -1, 1.0},
    {kTalkOrdersOpponent, Speaker::kMaker, 165, 165, 162, 1.0},
    {kTalkPass, Speaker::kCurrent, 206, 206, -1, 1.0},
    {kTalkMakersThirdTrick, Speaker::kNorthIfSouthHasThree, 214, 213, -1, 1.0},
    {kTalkDefendersThirdTrick, Speaker::kNorthIfSouthHasThree, 215, 216, -1, 1.0},
    {kTalkMarch, Speaker::kNorthIfSouthAhead, 219, 220, -1, 0.75},
    {kTalkMakersLastTrick, Speaker::kNorthIfSouthAhead, 221, 222, -1, 0.75},
    {kTalkGameOver, Speaker::kNorthIfSouthLeads, 223, 224, -1, 1.0},
    {kTalkRedeal, Speaker::kDealerOrComputer, 227, 227, -1, 1.0},
    {14, Speaker::kMaker, 185, 185, -1, 1.0},
    {15, Speaker::kMaker, 187, 187, -1, 1.0},
    {16, Speaker::kMaker, 192, 192, -1, 1.0},
    {17, Speaker::kMaker, 190, 190, -1, 1.0},
    {kTalkHandOver, Speaker::kNorthIfSouthHasThree, -1, -1, 225, 0.75},
    {kTalkHandOverToo, Speaker::kNorthIfSouthHasThree, -1, -1, 226, 0.75},
    {kTalkLoneMade, Speaker::kMaker, -1, -1, 0, 0.75},
    {kTalkLoneEuchred, Speaker::kMaker, -1, -1, 5, 0.75},
};

const TalkRow* RowOf(int32_t kind) {
  for (const TalkRow& row : kTalk)
    if (row.kind == kind) return &row;
  return nullptr;
}

int32_t Opponent(const EuchreTable& t, Random& random) {
  return random.Next(2) == 0 ? t.WestPlayer() : t.PlayerAtSeat(kEastSeat);
}

}  // namespace

TalkChoice ChooseTalk(const EuchreTable& t, int32_t kind, Random& random) {
  TalkChoice choice;
  const TalkRow* row = RowOf(kind);
  bool computers = false;
  for (const EuchreSeat& s : t.seats) computers = computers || !s.IsPerson();
  if (!row || !computers) return choice;
  const int32_t north = t.PlayerAtSeat(kNorthSeat);
  const int32_t south = t.SouthPlayer(), west = t.WestPlayer();
  bool northSpeaks = true;
  int32_t speaker = -1;
  switch (row->speaker) {
    case Speaker::kMaker:
      speaker = t.maker;
      break;
    case Speaker::kCurrent:
      speaker = t.current;
      break;
    case Speaker::kNorthIfSouthHasThree:
      northSpeaks = t.TeamTricks(south) >= 3;
      break;
    case Speaker::kNorthIfSouthAhead:
      northSpeaks = t.TeamTricks(south) > t.TeamTricks(west);
      break;
    case Speaker::kNorthIfSouthLeads:
      northSpeaks = t.GetPoints(south) > t.GetPoints(west);
      break;
    case Speaker::kDealerOrComputer:
      speaker = t.dealer;
      while (t.IsPlayer(speaker) && t.Seat(speaker).IsPerson())
        speaker = static_cast<int32_t>(random.Next(4));
      break;
  }
  const bool byNorth = row->speaker == Speaker::kNorthIfSouthHasThree ||
                       row->speaker == Speaker::kNorthIfSouthAhead ||
                       row->speaker == Speaker::kNorthIfSouthLeads;
  if (byNorth) speaker = northSpeaks ? north : Opponent(t, random);
  if (!t.IsPlayer(speaker) || t.Seat(speaker).IsPerson()) return choice;
  choice.speaker = speaker;
  choice.situation = byNorth && !northSpeaks ? row->otherSituation : row->northSituation;
  choice.general = row->general;
  choice.importance = row->importance;
  return choice;
}

int32_t OrderUpTalk(const EuchreTable& t) {
  if (t.maker == t.dealer) return kTalkDealerOrdersHimself;
  if (t.Partner(t.maker) == t.dealer) return kTalkOrdersPartnerDealer;
  return kTalkOrdersOpponent;
}

}  // namespace euchre
