/*
 * Sends a message to the in-game dialog when a room, a window and a backend are all there, and
 * otherwise to the system box.
 */
#include "engine/MessageBox.h"

#include <memory>

#include "engine/Application.h"
#include "engine/Window.h"
#include "engine/controls/MBDialog.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"

namespace {

constexpr int32_t kIntroRoom = 9002;

bool InGameBoxPossible() {
  // The game pointer is tested first, since the later tests call through it.
  if (!gGame || !gGame->GetRoom() || gGame->GetRoomNumber() == kIntroRoom) return false;
  return gApplication && gApplication->window && plat::HasBackend();
}

}  // namespace

int32_t ShowSystemMessageBox(const char* text, const char* caption, uint32_t flags) {
  // With no backend nothing is shown and the caller gets a cancel.
  if (!plat::HasBackend()) return plat::IDCANCEL;
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  return plat::Get().MessageBox(text ? text : "", caption ? caption : "", flags);
}

int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags) {
  if (!InGameBoxPossible()) return ShowSystemMessageBox(text, caption, flags);
  auto dialog = std::make_unique<MBDialog>();
  return dialog->Run(caption, text, flags);
}
