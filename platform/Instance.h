// One running instance per user folder: a lock file in the user folder.
#pragma once

namespace plat {

enum class InstanceLock {
  kHeld,         // this process holds the lock
  kRunning,      // another live process holds it
  kUnavailable,  // no lock could be taken anywhere: nothing can tell
};

// Takes the lock of the user folder: "vardek.lock" in the folder (opened
// read-only when it exists in a folder that cannot be written); when the
// folder holds none and none can be made, a lock named after the folder's
// identity in the user's runtime folder (XDG_RUNTIME_DIR, else /tmp), so
// that two copies on one read-only folder still meet there. kHeld also
// when this process already held it. A forked child never counts as the
// holder.
InstanceLock TakeInstanceLock();
// TakeInstanceLock() == kHeld.
bool AcquireInstanceLock();
void ReleaseInstanceLock();

}  // namespace plat
