// The message boxes of the sign-in, Players and Too-many-logins dialogs go
// through one function, so that what the dialogs say can be followed (and
// answered) from outside: by default it is the program's message box.
//
// Main thread only.
#pragma once
#include <cstdint>

using LoginMessageFunction = int32_t (*)(const char* text, const char* caption, uint32_t flags);

int32_t LoginMessage(const char* text, const char* caption, uint32_t flags);
// Null restores the program's message box.
void SetLoginMessageFunction(LoginMessageFunction function);
