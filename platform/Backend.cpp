// The installed backend and the choice of the default one.
#include "platform/Backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {

std::unique_ptr<Backend>& Installed() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

}  // namespace

Backend& Get() {
  std::unique_ptr<Backend>& backend = Installed();
  if (!backend) {
    // A call before Install is a programming error: there is nothing sane
    // to return, so stop with a clear line instead of a null dereference.
    std::fputs("vardek: the platform backend was used before it was installed\n", stderr);
    std::abort();
  }
  return *backend;
}

bool HasBackend() { return Installed() != nullptr; }

void Install(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

std::unique_ptr<Backend> Uninstall() { return std::move(Installed()); }

std::unique_ptr<Backend> MakeDefaultBackend() {
  const char* choice = std::getenv("VARDEK_BACKEND");
  if (choice && std::strcmp(choice, "headless") == 0) return MakeHeadlessBackend();
  return MakeDesktopBackend();
}

}  // namespace plat
