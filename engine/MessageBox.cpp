#include "engine/MessageBox.h"

#include "engine/Application.h"
#include "engine/Window.h"
#include "platform/Backend.h"

int32_t ShowSystemMessageBox(const char* text, const char* caption, uint32_t flags) {
  if (!plat::HasBackend()) return plat::IDCANCEL;
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  return plat::Get().MessageBox(text ? text : "", caption ? caption : "", flags);
}

int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags) {
  return ShowSystemMessageBox(text, caption, flags);
}
