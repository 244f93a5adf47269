// The etched frame with a caption that groups controls in the dialogs: a
// light outline with a shadow outline one pixel down and to the right, the
// inside filled with the face grey, and the caption interrupting the top
// edge on a face-grey background.
//
// The outlines and the title are laid out by Init, so a group box is
// positioned and sized before Init. The box owns its two rectangles and its
// title text and deletes them with itself (a plane that deletes them first
// leaves the box without them).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivFeature.h"

class kivRect;
class kivText;

class kivGroupBox : public kivFeature {
 public:
  // The standard face, light and shadow greys; no caption; default font.
  kivGroupBox();
  ~kivGroupBox() override;

  void Init() override;
  // The box and the shadow outline p, the light outline p + 1, the title
  // p + 2.
  void SetPriority(int32_t p) override;
  void Hide() override;
  void Show() override;
  // Only the box's own rectangle changes (see Init).
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;

  // Stores a copy of the caption (null: none, the title keeps what it
  // shows) and sizes the title to it.
  void SetTitle(const char* caption);
  const char* GetTitle() const { return hasTitle ? title.c_str() : nullptr; }
  void SetTitleFont(int32_t font);
  void SetHighlightColor(uint8_t r, uint8_t g, uint8_t b);
  void SetShadowColor(uint8_t r, uint8_t g, uint8_t b);

  kivRect* GetHighlightRect() const { return highlightRect; }
  kivRect* GetShadowRect() const { return shadowRect; }
  kivText* GetTitleText() const { return titleText; }

 private:
  void SizeTitle();

  uint32_t faceColor;
  uint32_t highlightColor;
  uint32_t shadowColor;
  kivRect* highlightRect = nullptr;
  kivRect* shadowRect = nullptr;
  kivText* titleText = nullptr;
  std::string title;
  bool hasTitle = false;
  int32_t titleFont = -1;
};
