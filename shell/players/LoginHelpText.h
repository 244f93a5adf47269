// The help line of the sign-in dialog's "Help / Info" box: it tells what
// the part under the pointer is for, and empties itself when the pointer
// moves elsewhere. It never takes an event.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivText.h"

class LoginHelpText : public kivText {
 public:
  static constexpr const char* kEditBoxHelp = "To create a new player, type a new name here.";
  static constexpr const char* kListHelp =
      "To select a player, click on the player's name in the list. To create a new player, "
      "type a new name in the edit box.";
  static constexpr const char* kPictureHelp = "Choose a picture to represent yourself in a game.";

  // The dialog's parts the line explains; the dialog owns them and the
  // line, and deletes them together.
  struct Links {
    kivFeature* editBox = nullptr;
    kivFeature* listFrame = nullptr;     // the names list's frame view
    kivFeature* pictureFrame = nullptr;  // the picture scroller's frame view
  };

  LoginHelpText() = default;
  ~LoginHelpText() override = default;

  int32_t HandleEvent(kivEvent& event) override;
  void SetLinks(const Links& links) { this->links = links; }

 private:
  Links links;
};
