/*
 * Arranges tabs in rows, where a row is the set of tabs with the same y. AddTab links a tab back
 * to the group, which lets the tab read its fonts here and ask for its row to be moved.
 */
#include "engine/controls/kivTabGroup.h"

#include <algorithm>

#include "engine/controls/kivTab.h"

kivTabGroup::kivTabGroup() = default;

kivTabGroup::~kivTabGroup() {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivTab* t = Tab(i)) t->tabGroup = nullptr;
}

// Null for a member that is not a kivTab; the loops skip those.
kivTab* kivTabGroup::Tab(int32_t i) const { return dynamic_cast<kivTab*>(GetMember(i)); }

int32_t kivTabGroup::AddTab(kivTab* tab) {
  if (!tab) return 0;
  AddButton(tab);
  tab->tabGroup = this;
  return 0;
}

void kivTabGroup::SetTabFonts(int32_t u, int32_t ua, int32_t s, int32_t sa) {
  unselected = u;
  unselectedActive = ua;
  selected = s;
  selectedActive = sa;
}

void kivTabGroup::BringRowToFront(kivTab* tab) {
  if (!tab) return;
  int32_t frontY = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivTab* t = Tab(i)) frontY = std::max(frontY, t->GetY());
  int32_t tabY = tab->GetY();
  if (tabY != frontY) {
    for (int32_t i = 0; i < GetCount(); ++i) {
      kivTab* t = Tab(i);
      if (!t) continue;
      int32_t y = t->GetY();
      // With rows at 20 and 40, choosing a tab at 20 exchanges the two; rows at any other y stay
      // put.
      if (y == tabY)
        t->SetPosition(t->GetX(), frontY);
      else if (y == frontY)
        t->SetPosition(t->GetX(), tabY);
    }
  }
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivTab* t = Tab(i)) t->SetPriority(t->GetY() + t->GetPriorityBias());
}
