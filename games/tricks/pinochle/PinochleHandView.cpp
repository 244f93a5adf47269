// How a Pinochle hand lies on the table: the fan of its cards (two rows
// with the double pack), the meld alone while the meld round and its review
// last (types 1-4: each meld group a short cascade, the unmelded cards put
// away), and in Two-Hand Pinochle while the stock lasts the meld groups
// spread open ahead of the rest of the fan.
#include <algorithm>
#include <vector>

#include "engine/kiv/kivScript.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "shell/cards/Hand.h"

using namespace pinochle;

namespace {

// A hand of more than this many cards lies in two rows (two columns at the
// sides).
constexpr int32_t kRowCards = 12;
constexpr int32_t kSecondRowStep = 20;

// The meld alone: a group's cards step across the fan, the groups follow
// one another along it.
constexpr int32_t kMeldCardStepAcross = 17;   // side hands: to the right
constexpr int32_t kMeldCardStepDown = 22;     // top and bottom hands: down
constexpr int32_t kMeldGroupStepDown = 20;    // side hands
constexpr int32_t kMeldGroupStepAcross = 14;  // top and bottom hands
constexpr int32_t kMeldTopShift = 20;         // the hand across the table
// Two-Hand Pinochle: groups spread wide enough to read each card.
constexpr int32_t kOpenGroupStepDown = 80;
constexpr int32_t kOpenGroupStepAcross = 58;
// A flying card passes over the hands.
constexpr int32_t kFlightPriority = 300;
// The pixels a card moves each step of its flight.
constexpr int32_t kFlightStep = 25;

// Lays one meld group open from (x, y), face up, each card a step across
// the fan (`down`: the hand runs down the table); `priority` gives the
// priority of the card at hand place k, the i-th of the group.
template <typename Priority>
void PlaceMeldGroup(const std::vector<PinochleCard*>& pictures, const std::vector<int32_t>& group,
                    int32_t x, int32_t y, bool down, Priority priority) {
  for (size_t i = 0; i < group.size(); ++i) {
    PinochleCard* c = pictures[static_cast<size_t>(group[i])];
    const auto step = static_cast<int32_t>(i);
    c->SetPosition(down ? x + step * kMeldCardStepAcross : x,
                   down ? y : y + step * kMeldCardStepDown);
    c->SetPriority(priority(group[i], step));
    c->ShowFace();
  }
}

}  // namespace

std::vector<int32_t> PinochleGame::MeldGroupCards(int32_t player, int32_t group) const {
  const PinochleSeat& s = table.Seat(player);
  const int32_t n = std::min<int32_t>(
      s.HandSize(), static_cast<int32_t>(handPictures[static_cast<size_t>(player)].size()));
  std::vector<int32_t> found;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = rankAscending ? i : n - 1 - i;
    if (s.Mark(k).group == group) found.push_back(k);
  }
  return found;
}

bool PinochleGame::ShowsMeldOnly(int32_t player) const {
  return table.gameType != kTwoHand && !tricksBegun && table.Seat(player).hasMelded;
}

void PinochleGame::LayOutHand(int32_t player, int32_t) {
  if (player < 0 || player >= 4 || player >= Players()) return;
  for (PinochleCard* c : handPictures[static_cast<size_t>(player)]) {
    c->SetMotion(nullptr);
    c->EndDrag();
  }
  if (ShowsMeldOnly(player)) {
    LayOutMeldOnly(player);
    return;
  }
  LayOutFan(player, table.gameType == kTwoHand && StockHasCards(table));
}

void PinochleGame::LayOutMeldOnly(int32_t player) {
  const auto& pictures = handPictures[static_cast<size_t>(player)];
  const SeatView& v = View(player);
  const bool down = v.fan == Hand::kFanDown;
  const int32_t base = v.side == trick::kBottom ? kBottomHandPriority : 0;
  int32_t x = v.originX + (v.side == trick::kTop ? kMeldTopShift : 0), y = v.originY;
  for (int32_t g = 1; g <= table.Seat(player).meldGroupCounter; ++g) {
    const std::vector<int32_t> group = MeldGroupCards(player, g);
    if (group.empty()) continue;
    PlaceMeldGroup(pictures, group, x, y, down,
                   [&](int32_t, int32_t i) { return base + 10 * (g - 1) + 2 * i + 2; });
    (down ? y : x) += down ? kMeldGroupStepDown : kMeldGroupStepAcross;
  }
  for (size_t k = 0; k < pictures.size(); ++k)
    if (static_cast<int32_t>(k) >= table.Seat(player).HandSize() ||
        table.Seat(player).Mark(static_cast<int32_t>(k)).group == 0)
      pictures[k]->Hide();
}

void PinochleGame::LayOutFan(int32_t player, bool meldOpen) {
  const auto& pictures = handPictures[static_cast<size_t>(player)];
  const SeatView& v = View(player);
  const PinochleSeat& s = table.Seat(player);
  const bool faces = ShowsFaces(player);
  const int32_t n = static_cast<int32_t>(pictures.size());
  const int32_t perRow = n > kRowCards ? (n + 1) / 2 : std::max(n, 1);
  const bool down = v.fan == Hand::kFanDown;
  const int32_t step = down ? Hand::kFanStepDown : Hand::kFanStepRight;
  // Short hands are centred along the fan.
  const int32_t shortBy = std::max(0, kRowCards - perRow);
  // At a table of four the top hand starts further left than the base's:
  // twelve cards would reach the right-hand seat. Across a two-hand table
  // it starts clear of its character.
  const int32_t topShift = v.side == trick::kTop && Players() > 2 ? -60 : 0;
  int32_t x = v.originX + topShift + (down ? 0 : shortBy * step / 2);
  int32_t y = v.originY + (down ? shortBy * step / 2 : 0);
  const int32_t base = v.side == trick::kBottom ? kBottomHandPriority : 0;
  // Two-Hand Pinochle while the stock lasts: the meld groups first, open.
  if (meldOpen)
    for (int32_t g = 1; g <= s.meldGroupCounter; ++g) {
      const std::vector<int32_t> group = MeldGroupCards(player, g);
      if (group.empty()) continue;
      PlaceMeldGroup(pictures, group, x, y, down,
                     [&](int32_t k, int32_t) { return base + (rankAscending ? k + 1 : n - k); });
      for (int32_t k : group)
        pictures[static_cast<size_t>(k)]->ShowHighlight(faces && meldPhase == kEntering &&
                                                        s.Mark(k).selected);
      (down ? y : x) += down ? kOpenGroupStepDown : kOpenGroupStepAcross;
    }
  int32_t place = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = rankAscending ? i : n - 1 - i;
    if (meldOpen && k < s.HandSize() && s.Mark(k).group > 0) continue;
    const int32_t row = meldOpen ? 0 : place / perRow, along = meldOpen ? place : place % perRow;
    PinochleCard* c = pictures[static_cast<size_t>(k)];
    c->SetPosition(x + (down ? row * kSecondRowStep : along * step),
                   y + (down ? along * step : row * kSecondRowStep));
    c->SetPriority(base + 2 + place * 2);
    if (faces)
      c->ShowFace();
    else
      c->ShowBack();
    c->ShowHighlight(faces && meldPhase == kEntering && k < s.HandSize() && s.Mark(k).selected);
    ++place;
  }
}

void PinochleGame::FlyFrom(PinochleCard& card, int32_t x, int32_t y, kivScript* caller) {
  const int32_t toX = card.GetX(), toY = card.GetY();
  card.SetMotion(nullptr);
  card.SetPosition(x, y);
  card.SetPriority(kFlightPriority);
  card.MoveCardTo(toX, toY, caller, Speed(3));
}

void PinochleGame::ArmAfterFlights(int32_t next, int32_t longest) {
  Arm(next, (longest / kFlightStep + 2) * Speed(3));
}
