// The system message box of the desktop backend: a modal dialog with the
// buttons and icon the flags ask for (MB_OK, MB_OKCANCEL, MB_YESNO,
// MB_YESNOCANCEL; MB_ICON*), over the main window when there is one.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <string>

namespace plat::desktop {

// Shows the box and waits for the answer: IDOK, IDCANCEL, IDYES or IDNO.
// parent may be null (before the window exists).
int RunMessageBox(GtkWindow* parent, const std::string& text, const std::string& caption,
                  uint32_t flags);

// Answers the box that is up, if any, as Escape would (Cancel, No for a
// Yes/No box, OK for an OK box): used when the program is told to end.
void DismissMessageBox();

}  // namespace plat::desktop
