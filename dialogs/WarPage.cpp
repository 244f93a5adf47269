// The War page of the Settings dialog: the player's tank markings, the
// helicopter reports, the terrain and the game length (three, six or nine
// lost wars), read from and written to War's game block (8) of the
// profile, 32-bit fields at 4, 8, 12 and 16. Only the game length is
// locked once a game is under way.
#include <cstdint>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/WarPage.h"
#include "engine/ByteReader.h"
#include "engine/Startup.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Both the length asked of the profile and the limit of SetField's writer. The last field used
// here starts at 16 and ends at byte 20, inside it.
constexpr int32_t kWarBytes = 28;
constexpr size_t kMarkingsField = 4, kTerrainField = 8, kHelicopterField = 12, kLengthField = 16;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kRadioView = 25004;
constexpr int32_t kFont = 4, kGreyFont = 7;
constexpr int32_t kPriority = 3;

const char* const kGameLock = "This setting can only be changed at the start of a new game.";
const char* const kNoHelicopter = "The helicopter is not available without the game CD.";
const char* const kNoRocks = "The rocky terrain is not available without the game CD.";

// Indexed by radio button id, which is also the number kept in the block: 0 jungle, 1 desert. This
// order, the labels in BuildWarPage and the saved numbers have to change together.
const char* const kMarkingsHelp[2] = {
    "When this button is selected, your tanks wear the green and brown jungle colours and your "
    "opponent's the desert colours.",
    "When this button is selected, your tanks wear the sand and brown desert colours and your "
    "opponent's the jungle colours.",
};
const char* const kHelicopterHelp = "Check this box to enable helicopter reports.";
// By terrain id: 0 desert, 1 rocky, 2 normal. WarHelpFor picks out the rocky entry by its index 1.
const char* const kTerrainHelp[3] = {
    "When this button is selected, the battle is fought on the sands of the desert.",
    "When this button is selected, the battle is fought on rocky, stony ground.",
    "When this button is selected, the battle is fought on the normal background picture chosen "
    "in the Controls dialog's Backgrounds page.",
};
const char* const kLengthHelp[3] = {
    "A lost war costs a tank. When this button is selected, a player who has lost three wars "
    "has lost the game.",
    "A lost war costs a tank. When this button is selected, reinforcements replace the lost "
    "tanks until a player has lost six wars and with them the game.",
    "A lost war costs a tank. When this button is selected, reinforcements replace the lost "
    "tanks until a player has lost nine wars and with them the game.",
};

// The block needs four bytes from `at` on. The bits are taken as signed, so 0xFFFFFFFF comes back
// as -1.
int32_t Field(const uint8_t* block, size_t at) {
  ByteReader r(block + at, 4);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

// The writer spans the block from its start, so `at` is an offset from there and the caller's
// block must hold at least kWarBytes bytes.
void SetField(uint8_t* block, size_t at, int32_t value) {
  BlockWriter w(block, kWarBytes);
  w.Seek(at);
  w.WriteI32(value);
}

// A column of radio buttons from `y`, 22 pixels apart.
void Radios(kivPlane* plane, kivButtonGroup* group, kivRadioButton** out,
            const char* const* labels, int32_t count, int32_t x, int32_t y) {
  for (int32_t i = 0; i < count; ++i) {
    // The id is the position in the column, so the group's selected id can go to and from the
    // block without a translation.
    out[i] = new kivRadioButton(i, 0);
    // Three terrain buttons starting at y 192 stand at 192, 214 and 236.
    dialogs::PlaceCheck(out[i], plane, kRadioView, labels[i], kFont, kGreyFont, 20, x, y + 22 * i,
                        kPriority);
    group->AddButton(out[i]);
  }
}

// Accepts null, so the help lookup can pass controls that were not made.
bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace

// Without a game it returns before DeleteWarPage, so a page built earlier stays as it was.
void RulesDialog::BuildWarPage() {
  Game* game = TheGame();
  if (!game) return;
  // Zeroed first: a field the profile read leaves unwritten selects id 0, or an unchecked
  // helicopter box.
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(kRoomWar, game->profile, block, kWarBytes);
  DeleteWarPage();
  warPage = new WarPage();
  WarPage& p = *warPage;
  // The boxes in a column lie 13 pixels apart: Tanks ends at 51 + 64 = 115 and Options starts at
  // 128. Their buttons start 14 pixels right of and 13 below the box corner.
  p.boxes[0] = dialogs::MakeShownGroupBox(this, "Tanks", 28, 51, 212, 64, kPriority);
  p.boxes[1] = dialogs::MakeShownGroupBox(this, "Options", 28, 128, 212, 38, kPriority);
  p.boxes[2] = dialogs::MakeShownGroupBox(this, "Background", 28, 179, 212, 121, kPriority);
  p.boxes[3] = dialogs::MakeShownGroupBox(this, "Winning", 262, 51, 213, 115, kPriority);
  p.markingsGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.terrainGroup = dialogs::MakeButtonGroup(this, kPriority);
  p.lengthGroup = dialogs::MakeButtonGroup(this, kPriority);
  static const char* const kMarkings[2] = {"Jungle markings", "Desert markings"};
  static const char* const kTerrain[3] = {"Desert terrain", "Rocky terrain", "Normal"};
  static const char* const kLength[3] = {"3-war game", "6-war game", "9-war game"};
  Radios(this, p.markingsGroup, p.markings, kMarkings, 2, 42, 64);
  Radios(this, p.terrainGroup, p.terrain, kTerrain, 3, 42, 192);
  Radios(this, p.lengthGroup, p.length, kLength, 3, 276, 64);
  p.markingsGroup->SelectId(Field(block, kMarkingsField));
  p.terrainGroup->SelectId(Field(block, kTerrainField));
  p.lengthGroup->SelectId(Field(block, kLengthField));
  // Any nonzero field checks the box; StoreWarPage writes it back as 1 or 0.
  p.helicopter = new kivCheckBox(Field(block, kHelicopterField) != 0 ? 1 : 0);
  dialogs::PlaceCheck(p.helicopter, this, kCheckView, "Helicopter", kFont, kGreyFont, 20, 42, 141,
                      kPriority);
  p.markingsGroup->Show();
  p.terrainGroup->Show();
  p.lengthGroup->Show();
  p.helicopter->Show();
  // WarHelpFor asks IsPreGame too, so a locked length button explains the lock instead of its
  // choice.
  if (!IsPreGame()) p.lengthGroup->DisableAll();
}

// Changes only the four War fields and leaves the other bytes of the caller's block alone; without
// a page it changes nothing.
void RulesDialog::StoreWarPage(uint8_t* block) const {
  if (!warPage) return;
  const WarPage& p = *warPage;
  const std::pair<kivButtonGroup*, size_t> groups[] = {
      {p.markingsGroup, kMarkingsField}, {p.terrainGroup, kTerrainField}, {p.lengthGroup, kLengthField}};
  // A missing group keeps the field's old value. The length is written even when its buttons are
  // locked.
  for (const auto& [group, field] : groups)
    if (group) SetField(block, field, group->GetSelectedId());
  // Unlike the groups, a missing check box is stored as 0.
  SetField(block, kHelicopterField, p.helicopter && p.helicopter->IsChecked() ? 1 : 0);
}

// Returns the text of the first shown control under the event, or null when there is none or no
// page is built. The texts are constants, so the caller must not free them.
const char* RulesDialog::WarHelpFor(const kivEvent& event) const {
  if (!warPage) return nullptr;
  const WarPage& p = *warPage;
  const bool noDisc = Startup().reducedResources;
  for (int32_t i = 0; i < 2; ++i)
    if (Hit(p.markings[i], event)) return kMarkingsHelp[i];
  if (Hit(p.helicopter, event)) return noDisc ? kNoHelicopter : kHelicopterHelp;
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.terrain[i], event)) return i == 1 && noDisc ? kNoRocks : kTerrainHelp[i];
  for (int32_t i = 0; i < 3; ++i)
    if (Hit(p.length[i], event)) return IsPreGame() ? kLengthHelp[i] : kGameLock;
  return nullptr;
}

// The member is null before the destructor runs, so a repeated call deletes nothing and
// StoreWarPage and WarHelpFor return early. Deleting the page deletes its controls.
void RulesDialog::DeleteWarPage() { delete std::exchange(warPage, nullptr); }
