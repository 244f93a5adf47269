// Permission tests that mean what they say when the tests run as root (as
// they do here and in CI, where every file is readable and every folder
// writable): the body runs in a child process that first gives `folder`
// (everything in it, and the test's temporary folder right above it) to
// the unprivileged user "nobody" and then drops to that user. Run as any other user, the body runs in this process.
//
// GoogleTest's assertions do not cross a process boundary, so the body
// reports instead: it returns "" when all went well, else what went wrong
// (Expect() below collects the lines).
#pragma once
#include <functional>
#include <string>

namespace testsupport {

// What the body returned, or why it could not run.
std::string RunUnprivileged(const std::string& folder, const std::function<std::string()>& body);

// Appends `what` to `failures` unless `ok`; returns `ok`.
bool Expect(bool ok, const std::string& what, std::string& failures);

}  // namespace testsupport
