/*
 * Narrows a streamed WAVE file to its samples: 1,046 bytes leave 1,000, starting 44 bytes in.
 */
#include "engine/kivSong.h"

kivSong::kivSong(int32_t number, ResourceManager* manager)
    : Resource(kResourceWave, number, manager, false) {
  if (!streamFile) return;
  if (streamLength <= kTrimmedBytes) {
    streamLength = 0;  // nothing but (part of) a header
    return;
  }
  streamOffset += kHeaderBytes;
  streamLength -= kTrimmedBytes;
}
