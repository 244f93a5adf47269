// The computer character chosen on the sign-in dialog's computer page, as a
// still figure (body, head and accessory views on the dialog's plane). As
// the pointer moves, the dialog's biography text shows the character's
// biography, or the games the character likes while the pointer is on the
// figure or its name plate.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivFeature.h"

class kivText;
class kivView;

class AICharPreview : public kivFeature {
 public:
  static constexpr int32_t kX = 222, kY = 49;

  // The dialog's parts the preview reads and writes; the dialog owns them
  // and the preview, and deletes them together.
  struct Links {
    kivText* biography = nullptr;  // the dialog's text B
    kivText* plateText = nullptr;  // the name plate's text: the character shown
    kivView* plate = nullptr;      // the name plate
    bool firstSignIn = false;
  };

  AICharPreview() = default;
  ~AICharPreview() override;

  // Puts the three views on the preview's plane.
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  // The body at `p`, head and accessory one below.
  void SetPriority(int32_t p) override;
  void Hide() override;
  // The body; head and accessory when they have a view.
  void Show() override;
  // Moves the preview and its body.
  void SetPosition(int32_t x, int32_t y) override;

  // Shows character n (0-9) from its definition, placed at (222, 49).
  void ShowCharacter(int32_t n);
  void SetLinks(const Links& links) { this->links = links; }

  // Character n's biography, or "" for an unknown character.
  static std::string Biography(int32_t n);
  // "<name> especially likes to play <games>.", or "" for an unknown one.
  static std::string FavoriteGames(int32_t n);

  kivView* GetBody() const { return body; }
  kivView* GetHead() const { return head; }
  kivView* GetAccessory() const { return accessory; }

 private:
  void LoadAccessory(int32_t number);

  kivView* body = nullptr;       // owned
  kivView* head = nullptr;       // owned
  kivView* accessory = nullptr;  // owned
  Links links;
};
