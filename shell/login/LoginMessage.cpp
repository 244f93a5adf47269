/*
 * Keeps one replaceable function pointer and sends each message through it, or to the program's
 * message box while it is null.
 */
#include "shell/login/LoginMessage.h"

#include "engine/MessageBox.h"

namespace {

LoginMessageFunction gMessageFunction = nullptr;

}  // namespace

int32_t LoginMessage(const char* text, const char* caption, uint32_t flags) {
  return gMessageFunction ? gMessageFunction(text, caption, flags)
                          : ShowMessageBox(text, caption, flags);
}

void SetLoginMessageFunction(LoginMessageFunction function) { gMessageFunction = function; }
