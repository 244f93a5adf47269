// One running instance per user folder: a lock file in the user folder.
#pragma once

namespace plat {

// True when this process now holds the lock (or already did); false when
// another live process holds it. Also true when no lock file can be made
// (an unwritable folder): then nothing can tell, and the game may run.
// A forked child never counts as the holder.
bool AcquireInstanceLock();
void ReleaseInstanceLock();

}  // namespace plat
