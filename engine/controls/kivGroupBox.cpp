/*
 * Builds the group box from two rectangles and a title text, which Init creates once and lays out
 * from the box's current position and size. Colours, caption and title font are kept in fields, so
 * a setter called before Init just stores its value for Init to apply; called later, it updates
 * the part as well. Priority, Show and Hide are passed on to the parts that exist.
 */
#include "engine/controls/kivGroupBox.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivText.h"

namespace {

// Room left and right of the caption inside the title, and the title's
// widest size relative to the box.
constexpr int32_t kTitlePadding = 8;
constexpr int32_t kTitleBoxMargin = 15;

}  // namespace

kivGroupBox::kivGroupBox()
    : faceColor(kDialogFaceGrey),
      highlightColor(kDialogLightGrey),
      shadowColor(kDialogShadowGrey) {}

kivGroupBox::~kivGroupBox() {
  DeleteOwned(titleText);
  DeleteOwned(shadowRect);
  DeleteOwned(highlightRect);
}

void kivGroupBox::SizeTitle() {
  if (!titleText) return;
  titleText->SetText(title.c_str());
  // In a box 200 wide, a caption of 60 pixels gives a title of 68, while one of 190 would give 198
  // and is cut to 185.
  int32_t width = titleText->GetTextWidth() + kTitlePadding;
  if (width >= GetWidth() - kTitleBoxMargin) width = GetWidth() - kTitleBoxMargin;
  titleText->SetWidth(width);
  titleText->SetHeight(titleText->GetLineHeight() + 1);
}

void kivGroupBox::Init() {
  kivFeature::Init();
  int32_t x = left, y = top, w = GetWidth(), h = GetHeight();
  // The null checks let Init run again to lay the box out anew without making a second set of
  // parts.
  if (!highlightRect) MakeOwned(highlightRect)->SetPlane(plane);
  if (!shadowRect) MakeOwned(shadowRect)->SetPlane(plane);
  if (!titleText) MakeOwned(titleText)->SetPlane(plane);

  // Each outline is one pixel smaller than the box, so the pair, offset by one, just fills it: at
  // width 100 the light one covers x to x + 98, the shadow x + 1 to x + 99.
  highlightRect->SetSize(w - 1, h - 1);
  highlightRect->SetPosition(x, y);
  highlightRect->Init();
  highlightRect->SetFrameColorRGB(highlightColor);
  // Zero turns the fill off. This rectangle lies above the shadow one, so a fill would cover the
  // face and the shadow outline.
  highlightRect->SetFillColorRGB(0);

  shadowRect->SetSize(w - 1, h - 1);
  shadowRect->SetPosition(x + 1, y + 1);
  shadowRect->Init();
  shadowRect->SetFrameColorRGB(shadowColor);
  shadowRect->SetFillColorRGB(faceColor);

  titleText->SetPosition(x + 10, y - 5);
  // The font first, so the title is sized in the font it shows.
  if (titleFont != -1) titleText->SetFont(titleFont);
  if (hasTitle) SizeTitle();
  titleText->SetBackColorRGB(faceColor);
  titleText->SetJustify(kJustifyCenter | kJustifyTop);
  titleText->Init();

  // Repeated here because the parts may not have existed when the priority was set.
  SetPriority(priority);
  if (!hidden) Show();
}

void kivGroupBox::SetPriority(int32_t p) {
  kivFeature::SetPriority(p);
  if (shadowRect) shadowRect->SetPriority(p);
  if (highlightRect) highlightRect->SetPriority(p + 1);
  if (titleText) titleText->SetPriority(p + 2);
}

void kivGroupBox::Show() {
  kivFeature::Show();
  if (highlightRect) highlightRect->Show();
  if (shadowRect) shadowRect->Show();
  if (titleText && hasTitle) titleText->Show();
}

void kivGroupBox::Hide() {
  kivFeature::Hide();
  if (highlightRect) highlightRect->Hide();
  if (shadowRect) shadowRect->Hide();
  if (titleText) titleText->Hide();
}

void kivGroupBox::SetPosition(int32_t x, int32_t y) { kivFeature::SetPosition(x, y); }

void kivGroupBox::SetSize(int32_t width, int32_t height) { kivFeature::SetSize(width, height); }

void kivGroupBox::SetTitle(const char* caption) {
  title.clear();
  hasTitle = false;
  if (!caption) return;
  title = caption;
  hasTitle = true;
  SizeTitle();
}

void kivGroupBox::SetTitleFont(int32_t font) {
  titleFont = font;
  if (titleText) titleText->SetFont(font);
}

void kivGroupBox::SetHighlightColor(uint8_t r, uint8_t g, uint8_t b) {
  highlightColor = PackRgb(r, g, b);
  if (!highlightRect) return;
  highlightRect->SetFrameColorRGB(highlightColor);
  highlightRect->SetFillColorRGB(0);
}

void kivGroupBox::SetShadowColor(uint8_t r, uint8_t g, uint8_t b) {
  shadowColor = PackRgb(r, g, b);
  if (!shadowRect) return;
  shadowRect->SetFrameColorRGB(shadowColor);
  shadowRect->SetFillColorRGB(faceColor);
}
