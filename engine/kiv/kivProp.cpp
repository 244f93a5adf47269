/*
 * Steps a prop's script and then its cycle, in DoFrame for the regular pass and in DoDueNow for
 * whichever of them has become due since. Either step may delete the prop, so both methods point
 * destroyedWatch at a local flag that the destructor sets, and touch no member once it is true.
 * SetScript and SetCycle empty the field before destroying the old object, then start the new one
 * with Init.
 */
#include "engine/kiv/kivProp.h"

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"

kivProp::kivProp() = default;

kivProp::~kivProp() {
  if (destroyedWatch) *destroyedWatch = true;
  if (plane) plane->RemoveFromCast(this);
  // The fields are empty while the script and cycle are destroyed, so
  // nothing they wake finds them through this prop.
  std::unique_ptr<kivScript> oldScript = std::move(script);
  oldScript.reset();
  std::unique_ptr<kivCycle> oldCycle = std::move(cycle);
  oldCycle.reset();
}

void kivProp::Init() {
  kivView::Init();
  if (plane && onPlane) plane->AddToCast(this);
}

void kivProp::DoFrame() {
  bool gone = false;
  // These calls can nest, and the destructor reaches only the innermost flag. The outer one is
  // therefore restored on a normal end, or set by hand after a deletion.
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  if (script) script->DoFrame();
  if (!gone && cycle) cycle->DoFrame();
  if (gone) {
    if (outer) *outer = true;
    return;
  }
  destroyedWatch = outer;
}

bool kivProp::IsDueNow() const {
  return (script && script->IsDueNow()) || (cycle && cycle->IsDueNow());
}

void kivProp::DoDueNow() {
  bool gone = false;
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  if (script && script->IsDueNow()) script->DoFrame();
  if (!gone && cycle && cycle->IsDueNow()) cycle->DoFrame();
  if (gone) {
    if (outer) *outer = true;
    return;
  }
  destroyedWatch = outer;
}

void kivProp::NoteDue(kivDue& due) const {
  if (script) script->NoteDue(due);
  if (cycle) cycle->NoteDue(due);
}

void kivProp::SetScript(kivScript* newScript) {
  if (newScript == script.get()) return;
  std::unique_ptr<kivScript> old = std::move(script);
  old.reset();
  script.reset(newScript);
  if (newScript) newScript->Init(this);
}

void kivProp::SetCycle(kivCycle* newCycle) {
  if (newCycle == cycle.get()) return;
  std::unique_ptr<kivCycle> old = std::move(cycle);
  old.reset();
  // A cycle still owned by another prop leaves it first: one owner only.
  if (newCycle) {
    kivProp* other = newCycle->GetProp();
    // release() gives the cycle up without deleting it; otherwise two props would delete the same
    // object.
    if (other && other != this && other->cycle.get() == newCycle) (void)other->cycle.release();
  }
  cycle.reset(newCycle);
  if (newCycle) newCycle->Init(this);
}
