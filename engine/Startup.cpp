/*
 * Keeps the start-up values in one object, built on first use.
 */
#include "engine/Startup.h"

const char* const kProductTitle = "Vardek";
const char* const kProductDisplayTitle = "Vardek\xC2\xAE";

StartupValues& Startup() {
  static StartupValues values;
  return values;
}
