// Features: priority order, hit tests at the edges, parking off screen,
// and the pending-features list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRoom.h"
#include "tests/engine/kiv_test_world.h"

namespace {

// A feature that counts its destructions and may own another feature.
class Counted : public kivFeature {
 public:
  // The map belongs to the test and must outlive the feature, because the destructor writes to it.
  explicit Counted(int id, std::map<int, int>* deaths) : id(id), deaths(deaths) {}
  ~Counted() override {
    // Counts before the parts go, so a feature deleted twice would show as 2 and one never deleted
    // would have no entry.
    ++(*deaths)[id];
    delete owned;
    if (ownedSlot) DeleteOwned(*ownedSlot);
  }
  int id;
  std::map<int, int>* deaths;
  kivFeature* owned = nullptr;    // a plain part
  // Points at the variable that holds the part, not at the part itself, so the destructor works on
  // whatever that variable holds by then.
  Counted** ownedSlot = nullptr;  // a part held through Owned
};

class NamedFeature : public kivFeature {
 public:
  explicit NamedFeature(std::string n) : name(std::move(n)) {}
  std::string name;
};

class FeatureTest : public kivtest::World {
 protected:
  // Joins the names in list order. The cast is unchecked, so use this just on planes filled with
  // NamedFeature objects.
  std::string Order(kivPlane* plane) {
    std::string out;
    for (int32_t i = 0; i < plane->Features().Size(); ++i)
      out += static_cast<NamedFeature*>(plane->Features().At(i))->name;
    return out;
  }
};

// In the first case c joins a at 5 and goes ahead of it, and d at 3 falls between a and b, giving
// "cadb". Priority 0 is the exception that keeps Init order. Setting the same value again is no
// change: "ba" stays, where a fresh insert would give "ab".
TEST_F(FeatureTest, PriorityKeepsTheListDescendingWithTheLastSetFirst) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> inits;  // in Init order
    std::vector<std::pair<std::string, int32_t>> later;  // SetPriority after Init
    std::string expected;
  } cases[] = {
      {"mixed priorities", {{"a", 5}, {"b", 1}, {"c", 5}, {"d", 3}}, {}, "cadb"},
      {"priority 0 keeps Init order", {{"e", 0}, {"f", 0}, {"g", 0}}, {}, "efg"},
      {"raised to an equal priority goes first", {{"a", 5}, {"b", 1}, {"c", 5}}, {{"b", 5}}, "bca"},
      {"lowered below all goes last", {{"a", 5}, {"b", 4}}, {{"a", -1}}, "ba"},
      {"same priority again changes nothing", {{"a", 2}, {"b", 2}}, {{"a", 2}}, "ba"},
  };
  for (const Case& c : cases) {
    kivPlane* plane = new kivPlane(0);
    std::map<std::string, NamedFeature*> byName;
    for (const auto& [n, p] : c.inits) {
      auto* f = new NamedFeature(n);
      byName[n] = f;
      // Set before Init, which would otherwise take plane 0 of the current room.
      f->SetPlane(plane);
      f->SetPriority(p);
      f->Init();
    }
    // Each name must also stand in inits; operator[] would add a null pointer for an unknown one.
    for (const auto& [n, p] : c.later) byName[n]->SetPriority(p);
    EXPECT_EQ(Order(plane), c.expected) << c.name;
    delete plane;  // deletes its features
  }
}

TEST_F(FeatureTest, HitTestCountsTheEdges) {
  kivFeature f;
  f.SetPosition(10, 20);
  f.SetSize(20, 20);  // (10, 20)-(30, 40)
  f.Show();
  struct Case {
    int32_t x, y, hit;
  } cases[] = {{10, 20, 1}, {30, 40, 1}, {20, 30, 1}, {31, 40, 0},
               {30, 41, 0}, {9, 20, 0},  {10, 19, 0}};
  // The right and bottom edges belong to the feature: 10 + 20 = 30 still hits and 31 misses.
  for (const Case& c : cases) EXPECT_EQ(f.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
  kivEvent e;
  e.x = 30;
  e.y = 40;
  EXPECT_EQ(f.HitTestEvent(e), 1);
  // Once hidden, even a point well inside misses.
  f.Hide();
  EXPECT_EQ(f.HitTest(20, 30), 0);
}

TEST_F(FeatureTest, ParkingOffscreenMovesOnce) {
  kivFeature f;
  f.SetPosition(5, 7);
  f.MoveOffscreen();
  f.MoveOffscreen();
  // Parking adds 10000 to x once. A second shift would give 20005, and a second return would give
  // -9995.
  EXPECT_EQ(f.GetX(), 10005);
  EXPECT_EQ(f.GetY(), 7);
  f.MoveOnscreen();
  f.MoveOnscreen();
  EXPECT_EQ(f.GetX(), 5);
}

TEST_F(FeatureTest, CenterInPlaneTruncates) {
  auto* f = new kivFeature();
  f->SetSize(101, 51);
  f->Init();
  f->CenterInPlane();
  // The size is halved on its own and truncated: 101 / 2 = 50 gives 270, where (640 - 101) / 2
  // would give 269. The same holds for y, 215 against 214.
  EXPECT_EQ(f->GetX(), 320 - 50);
  EXPECT_EQ(f->GetY(), 240 - 25);
}

TEST_F(FeatureTest, PendingUntilInitThenInThePlaneList) {
  auto* f = new kivFeature();
  EXPECT_EQ(PendingFeatures().At(0), f);
  EXPECT_EQ(f->IsOnPlane(), 0);
  f->Init();  // takes plane 0 of the current room
  EXPECT_EQ(PendingFeatures().Contains(f), 0);
  EXPECT_EQ(f->GetPlane(), Plane0());
  EXPECT_EQ(Plane0()->Features().Contains(f), 1);
  delete f;
  EXPECT_EQ(Plane0()->Features().Contains(f), 0);

  auto* never = new kivFeature();
  // A feature deleted without Init must leave the pending list itself, or the list would keep a
  // dangling pointer.
  delete never;
  EXPECT_EQ(PendingFeatures().Contains(never), 0);
}

TEST_F(FeatureTest, InitWithoutAnyPlaneLeavesTheFeaturePending) {
  kivRoom* empty = new kivRoom();
  // This room has no planes, so Init finds none to take; the feature stays pending and the test
  // has to delete it.
  game->UseRoom(empty);
  auto* f = new kivFeature();
  f->Init();
  EXPECT_EQ(f->IsOnPlane(), 0);
  EXPECT_EQ(PendingFeatures().Contains(f), 1);
  delete f;
  EXPECT_EQ(PendingFeatures().Contains(f), 0);
  // Puts the fixture's room back before the empty one is deleted, so the game is not left with a
  // deleted room as its current one.
  game->UseRoom(room);
  delete empty;
}

TEST_F(FeatureTest, ReplacingTheRoomDeletesEachPendingFeatureOnce) {
  std::map<int, int> deaths;
  auto* lone = new Counted(1, &deaths);
  auto* owner = new Counted(2, &deaths);
  // Deleting feature 2 also removes 3 from the pending list, so whoever clears the list must cope
  // with entries that vanish during a deletion.
  owner->owned = new Counted(3, &deaths);  // pending too, deleted by its owner
  // A part older than its owner, held through Owned: safe in any order.
  Counted* olderPart = nullptr;
  MakeOwned(olderPart, 5, &deaths);
  auto* laterOwner = new Counted(6, &deaths);
  laterOwner->ownedSlot = &olderPart;
  auto* placed = new Counted(4, &deaths);
  // Init takes this one off the pending list, so it has to die with its plane instead.
  placed->Init();
  // A pending prop whose creator gave it a plane that goes with the room.
  auto* dialog = new kivPlane(0);
  auto* prop = new kivProp();
  prop->SetPlane(dialog);
  (void)lone;
  (void)prop;

  game->StartRoom(-1);
  // The old room is gone after StartRoom, so the fixture must not keep its pointer.
  room = nullptr;
  EXPECT_EQ(PendingFeatures().Size(), 0);
  // Comparing whole maps catches both a feature that was missed and one deleted twice.
  EXPECT_EQ(deaths, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(olderPart, nullptr);
}

TEST_F(FeatureTest, PlaneDeletesItsFeatures) {
  std::map<int, int> deaths;
  auto* plane = new kivPlane(0);
  for (int i = 0; i < 3; ++i) {
    auto* f = new Counted(i, &deaths);
    f->SetPlane(plane);
    f->Init();
  }
  delete plane;
  // The loop below sees just the features that died, so the count has to be checked first.
  EXPECT_EQ(deaths.size(), 3u);
  for (const auto& [id, n] : deaths) EXPECT_EQ(n, 1) << id;
}

}  // namespace
