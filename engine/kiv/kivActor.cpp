/*
 * Runs the prop's frame before the motion's and copes with the actor being deleted during either.
 */
#include "engine/kiv/kivActor.h"

#include "engine/kiv/kivMotion.h"

kivActor::kivActor() = default;

kivActor::~kivActor() {
  if (destroyedWatch) *destroyedWatch = true;
  std::unique_ptr<kivMotion> old = std::move(motion);
  old.reset();
}

void kivActor::DoFrame() {
  bool gone = false;
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  kivProp::DoFrame();
  if (!gone && motion) motion->DoFrame();
  // Once this flag is set no member may be touched; a DoFrame further out is told through its own
  // flag.
  if (gone) {
    if (outer) *outer = true;
    return;
  }
  destroyedWatch = outer;
}

void kivActor::NoteDue(kivDue& due) const {
  kivProp::NoteDue(due);
  if (motion) motion->NoteDue(due);
}

void kivActor::SetMotion(kivMotion* newMotion) {
  if (newMotion == motion.get()) return;
  std::unique_ptr<kivMotion> old = std::move(motion);
  old.reset();
  if (newMotion) {
    kivActor* other = newMotion->GetActor();
    // The former owner lets go without deleting, or two actors would delete the same motion.
    if (other && other != this && other->motion.get() == newMotion) (void)other->motion.release();
  }
  motion.reset(newMotion);
  if (newMotion) newMotion->Init(this);
}
