/*
 * Asks the platform to show the help and turns its two failure results into notices; success ends
 * silently.
 */
#include "engine/HelpViewer.h"

#include <string>

#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/Window.h"

namespace {

constexpr const char* kCaption = "Help";
constexpr uint32_t kNotice = plat::MB_OK | plat::MB_ICONINFORMATION | plat::MB_TASKMODAL;

}  // namespace

void ShowHelpDocument(Window* window, plat::HelpRequest request, int32_t context) {
  if (window && window->IsFillScreen()) window->LeaveFillScreen();
  // Without a backend the call ends here with no notice, though fill-screen mode has already been
  // left.
  if (!plat::HasBackend()) return;
  std::string page;
  switch (plat::Get().ShowHelp(Startup().helpPath, request, context, page)) {
    case plat::HelpResult::Shown:
      return;
    // ShowHelp receives page as an output argument, which lets this notice name the place to open
    // by hand.
    case plat::HelpResult::NoViewer: {
      std::string text = "No web browser is set up to show the help.\n\nThe help is in\n" + page;
      ShowSystemMessageBox(text.c_str(), kCaption, kNotice);
      return;
    }
    case plat::HelpResult::NoDocument: {
      std::string text = std::string("Cannot locate the help. Please re-install ") +
                         kProductTitle + ".";
      ShowSystemMessageBox(text.c_str(), kCaption, kNotice);
      return;
    }
  }
}
