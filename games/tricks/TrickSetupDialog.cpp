/*
 * Lets the creator of a network game arrange four seats and pick an option, then turns the result
 * into the 13-byte set-up data. Build lays out boxes and names; each name passes its mouse events
 * to the dialog, which holds the one drag in progress and swaps entries of seatOrder on a drop.
 * Start reads the option, hides the dialog and gives MakeSetUpData's result to the handler. The
 * functions in the trick namespace build and check that data without needing a dialog.
 */
#include "games/tricks/TrickSetupDialog.h"

#include <algorithm>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/Random.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/cards/RectanglesOverlap.h"
#include "shell/players/CharacterSpeech.h"

namespace {

constexpr int32_t kTextPriority = 1000;
constexpr int32_t kBoxPriority = 1002;
constexpr int32_t kNamePriority = 1003;
constexpr int32_t kCentred = 48;
constexpr uint8_t kEnter = 13;

struct SeatPlace {
  const char* label;
  int32_t labelX, labelY, boxX, boxY;
};
constexpr SeatPlace kPlaces[4] = {
    {"South", 225, 268, 200, 230},
    {"West", 25, 170, 85, 165},
    {"North", 225, 75, 200, 100},
    {"East", 425, 170, 315, 165},
};

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return RectanglesOverlap(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom);
}

}  // namespace

namespace trick {

std::array<uint8_t, 4> DrawDifferentCharacters(Random& random) {
  std::array<uint8_t, 4> drawn{};
  for (size_t k = 0; k < drawn.size(); ++k) {
    auto c = static_cast<uint8_t>(random.Next(kComputerCharacters));
    // Only the first k entries are searched, since the unfilled ones are zero and would make
    // character 0 look taken. With 3 already drawn, a second 3 becomes 4; a repeated 9 wraps to 0.
    // At most three characters are taken, so a free one is always found.
    for (int32_t tries = 0;
         tries < kComputerCharacters && std::count(drawn.begin(), drawn.begin() + k, c) > 0; ++tries)
      c = static_cast<uint8_t>((c + 1) % kComputerCharacters);
    drawn[k] = c;
  }
  return drawn;
}

SetUpData MakeSetUpData(const std::array<bool, 4>& people,
                        const std::array<int16_t, 4>& seatOrder, int32_t skill, Random& random) {
  const std::array<uint8_t, 4> drawn = DrawDifferentCharacters(random);
  SetUpData data{};
  int32_t next = 0;
  for (int32_t j = 0; j < 4; ++j) {
    const bool person = people[static_cast<size_t>(j)];
    // Computer seats use up the draws in order, and the first unused draw becomes the replacement
    // in byte 12. With people in seats 0 and 3, seats 1 and 2 get drawn[0] and drawn[1], and byte
    // 12 gets drawn[2]. The clamp keeps the index in range when all four seats are computers.
    data[static_cast<size_t>(j)] =
        static_cast<uint8_t>(person ? kPersonCharacter : drawn[std::min(next++, 3)]);
    // A skill of -1 is stored as 255, which IsSeatKind accepts as a computer.
    data[static_cast<size_t>(4 + j)] = static_cast<uint8_t>(person ? 0 : skill);
    data[static_cast<size_t>(8 + j)] = static_cast<uint8_t>(seatOrder[static_cast<size_t>(j)]);
  }
  data[12] = static_cast<uint8_t>(drawn[std::min(next, 3)]);
  return data;
}

bool SetUpPositionsValid(const SetUpData& data) {
  bool taken[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t position = data[8 + i];
    // The range test must come first because position indexes taken. Four values below 4 without a
    // repeat are necessarily a permutation.
    if (position >= 4 || taken[position]) return false;
    taken[position] = true;
  }
  return true;
}

bool IsSeatKind(uint8_t kind) { return kind <= 3 || kind == 255; }

// The caller must supply 13 readable bytes, as no length is passed.
bool IsSetUpData(const uint8_t* data) {
  bool taken[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    const int32_t character = data[i], position = data[8 + i];
    if (character >= kComputerCharacters && character != kPersonCharacter) return false;
    if (!IsSeatKind(data[4 + i]) || position >= 4 || taken[position]) return false;
    taken[position] = true;
  }
  return data[12] < kComputerCharacters;
}

SetUpData DefaultSetUp(const std::array<bool, 4>& people) {
  constexpr uint8_t kComputerKind = 3, kFirstReplacement = 5;
  SetUpData data{};
  for (size_t i = 0; i < people.size(); ++i) {
    // Computer seats use their own number, 0 to 3, so the replacement 5 differs from all of them.
    // Nothing is drawn at random: the same people give the same data.
    data[i] = static_cast<uint8_t>(people[i] ? kPersonCharacter : i);
    data[4 + i] = people[i] ? 0 : kComputerKind;
    data[8 + i] = static_cast<uint8_t>(i);
  }
  data[12] = kFirstReplacement;
  return data;
}

}  // namespace trick

// --- The names ---------------------------------------------------------------------

int32_t TrickSetupText::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  // Once a drag has begun, only the name that started it reacts, without a further hit test, so a
  // fast pointer can leave the name and still drag it. Moves are left unclaimed.
  const bool mine = dialog.DraggedSeat() == seat;
  switch (event.type) {
    case kivEvent::kMouseDown:
      if ((event.modifiers & kivEvent::kLeftButton) && dialog.DraggedSeat() < 0 &&
          HitTestEvent(event)) {
        event.claimed = 1;
        dialog.BeginDrag(seat, event);
      }
      break;
    case kivEvent::kMouseMove:
      if (mine) dialog.FollowDrag(event);
      break;
    case kivEvent::kMouseUp:
      if (mine && (event.modifiers & kivEvent::kLeftButton)) {
        event.claimed = 1;
        dialog.EndDrag();
      }
      break;
    default:
      break;
  }
  return event.claimed;
}

void TrickSetupButton::DoClick(int32_t) {
  if (auto* dialog = dynamic_cast<TrickSetupDialog*>(GetPlane())) dialog->Start();
}

// --- The dialog --------------------------------------------------------------------

TrickSetupDialog::TrickSetupDialog(const std::array<Seat, 4>& seats, int32_t selected,
                                   Random& random, StartHandler start, const Look& look,
                                   Choice choice)
    : kivDialogBox(0, 1),
      seats(seats),
      skill(selected),
      look(look),
      random(random),
      start(std::move(start)),
      choice(std::move(choice)) {}

void TrickSetupDialog::Build() {
  SetPicture(look.picture);
  SetTitle("Network Game Setup", 2);
  kivText* hint = dialogs::MakeText(this, "Drag players to change positions.", 2, 100, 40, 300, 15,
                                    kTextPriority);
  hint->SetJustify(kCentred);
  if (look.offersSkill) BuildSkillChoice();
  startButton = new TrickSetupButton();
  dialogs::PlaceButton(startButton, this, kStartView, "Start", 2, 3, -1, 410, 320, kTextPriority);
  startButton->SetHotKey(kEnter);
  startButton->Enable();
  for (int32_t i = 0; i < 4; ++i) {
    const SeatPlace& p = kPlaces[i];
    dialogs::MakeText(this, p.label, 2, p.labelX, p.labelY, 50, 15, kTextPriority)
        ->SetJustify(kCentred);
    boxes[i] = dialogs::MakeView(this, kBoxView, 0, p.boxX, p.boxY, kBoxPriority);
    auto* name = names[i] = new TrickSetupText(*this, i);
    name->SetPlane(this);
    name->SetFont(4);
    // The name takes its size from the box, so the box must exist first; both share one position,
    // which MoveSeat preserves.
    name->SetWidth(boxes[i]->GetWidth());
    name->SetHeight(boxes[i]->GetHeight());
    name->SetJustify(kCentred);
    name->SetPosition(p.boxX, p.boxY);
    name->SetText(seats[static_cast<size_t>(i)].computer
                      ? "Computer"
                      : seats[static_cast<size_t>(i)].name.c_str());
    name->Init();
    name->SetPriority(kNamePriority);
  }
  if (look.centred)
    Center();
  else
    MoveTo(look.x, look.y);
}

void TrickSetupDialog::BuildSkillChoice() {
  dialogs::MakeText(this, choice.caption.c_str(), 2, 20, 260, 150, 15, kNamePriority)
      ->SetJustify(17);
  skills = new kivButtonGroup();
  skills->SetPlane(this);
  skills->Init();
  skills->SetPriority(kNamePriority);
  const auto options = static_cast<int32_t>(choice.labels.size());
  for (int32_t i = 0; i < options; ++i) {
    auto* radio = new kivRadioButton(i + 1, 0);
    dialogs::PlaceCheck(radio, this, kRadioView, choice.labels[static_cast<size_t>(i)].c_str(), 4,
                        -1, 20, 20, 280 + 20 * i, kNamePriority);
    skills->AddButton(radio);
  }
  // Ids start at 1, so three labels accept 1 to 3; another value, such as -1, leaves no button
  // selected here.
  if (skill >= 1 && skill <= options) skills->SelectId(skill);
}

void TrickSetupDialog::ShowAll() {
  Show();
  const kivList& features = Features();
  for (int32_t i = 0; i < features.Size(); ++i)
    if (auto* f = dynamic_cast<kivFeature*>(features.At(i))) f->Show();
  if (skills) skills->Show();
}

void TrickSetupDialog::Start() {
  if (startButton) startButton->SetState(kivButton::kNormal);
  chosen = skills ? skills->GetSelectedId() : trick::kNoSkill;
  Hide();
  std::array<bool, 4> people{};
  for (size_t j = 0; j < people.size(); ++j) people[j] = !seats[j].computer;
  // A fixed computerKind overrides the selected id, which stays readable through ChosenId. Without
  // a button group, chosen is -1. It is set before the handler runs, so the handler can read it.
  const int32_t kind = choice.computerKind == trick::kChosenKind ? chosen : choice.computerKind;
  const trick::SetUpData data = trick::MakeSetUpData(people, seatOrder, kind, random);
  if (start) start(data);
}

void TrickSetupDialog::MoveSeat(int32_t seat, int32_t x, int32_t y) {
  if (names[seat]) names[seat]->SetPosition(x, y);
  if (boxes[seat]) boxes[seat]->SetPosition(x, y);
}

void TrickSetupDialog::BeginDrag(int32_t seat, const kivEvent& event) {
  dragged = seat;
  startX = names[seat]->GetX();
  startY = names[seat]->GetY();
  // The grip keeps the name from jumping to the pointer: pressed at 210,240 on a name at 200,230,
  // it is 10,10, and a pointer at 100,180 later puts the name at 90,170.
  gripX = event.x - startX;
  gripY = event.y - startY;
  target = -1;
}

void TrickSetupDialog::FollowDrag(const kivEvent& event) {
  if (dragged < 0) return;
  MoveSeat(dragged, event.x - gripX, event.y - gripY);
  const plat::Rect me = names[dragged]->GetRect();
  // The first seat touched moves into the dragged seat's start place, as a preview of the swap.
  // While it is displaced, other seats are ignored, so at most one is out of place.
  if (target < 0) {
    for (int32_t t = 0; t < 4; ++t) {
      if (t == dragged || !names[t] || !Overlap(me, names[t]->GetRect())) continue;
      target = t;
      targetX = names[t]->GetX();
      targetY = names[t]->GetY();
      MoveSeat(t, startX, startY);
      return;
    }
    return;
  }
  // The displaced name no longer stands here, so its former rectangle is rebuilt from the saved
  // corner and the dragged name's size. Leaving it undoes the preview, and the next move can find
  // another target.
  const plat::Rect old{targetX, targetY, targetX + me.right - me.left,
                       targetY + me.bottom - me.top};
  if (!Overlap(me, old)) {
    MoveSeat(target, targetX, targetY);
    target = -1;
  }
}

void TrickSetupDialog::EndDrag() {
  if (dragged < 0) return;
  if (target < 0) {
    MoveSeat(dragged, startX, startY);
  } else {
    MoveSeat(dragged, targetX, targetY);
    // Indices stay with the session's players; only their table positions are exchanged. Dropping
    // seat 0 on seat 1 turns 0,1,2,3 into 1,0,2,3, and then seat 0 on seat 2 gives 2,0,1,3. A drop
    // without a target leaves the order unchanged.
    std::swap(seatOrder[static_cast<size_t>(dragged)], seatOrder[static_cast<size_t>(target)]);
  }
  dragged = -1;
  target = -1;
}
