// The builder's own checks (resgen --selftest): the byte writer, archives,
// palettes and sprites are written and read back with readers made from the
// format descriptions, and the whole build is run twice to prove it gives
// the same bytes. Returns the number of failed checks; each failure is
// printed to standard error.
#pragma once

namespace resgen {

int RunSelfTest();

}  // namespace resgen
