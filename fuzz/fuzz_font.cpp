// FONT resources: any bytes read as a font (every glyph it keeps checked
// against glyph sprites of several sizes), then through the resource
// manager as the font of a text on the room's plane, with the program's
// built glyph sprites: a text of every character code, blanks and line
// ends, wrapped in boxes of several widths and justifications, measured,
// cut to its box and drawn. A wrapped text never has fewer than one line,
// and drawing stays inside the back buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/controls/Font.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "fuzz/FuzzApp.h"

namespace {

// The font number the input is loaded as: none of the built fonts.
constexpr int32_t kFuzzFont = 999;

// A game whose room is a plain room with plane 0 and stays so.
class FontGame : public kivGame {
 public:
  FontGame() {
    auto* room = new kivRoom();
    SetRoom(room);
    room->Init();
  }
  void StartRoom(int32_t) override {}
};

std::string SampleText() {
  std::string text = "The quick brown fox\njumps over  the lazy dog.   \n\n";
  for (int32_t c = 1; c < 256; ++c) text.push_back(static_cast<char>(c));
  text += "  a   b  Wide-Awake\n";
  return text;
}

void CheckReader(const uint8_t* data, size_t size) {
  FontData font;
  if (!ReadFont(data, size, font)) return;
  int32_t count = font.GlyphCount();
  if (count < 0 || count > kFontMaxGlyphs) __builtin_trap();
  const int32_t sizes[][2] = {{0, 0}, {1, 1}, {256, 102}, {65535, 65535}};
  for (int32_t i = 0; i < count; ++i)
    for (const auto& s : sizes)
      (void)GlyphInsideCel(font.glyphs[i], font.ExtraRight(), font.ExtraBottom(), s[0], s[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzApp fuzz(
      false, [] { return new FontGame(); }, FuzzApp::Data::kBuilt);
  static const std::string sample = SampleText();
  CheckReader(data, size);
  if (fuzz.app == nullptr || gGame == nullptr || gGame->GetRoom() == nullptr) return 0;

  fuzz.WriteResource(std::to_string(kFuzzFont) + ".FNT", data, size);
  fuzz.app->resourceManager->Purge(0);
  kivPlane* plane = gGame->GetRoom()->GetPlane(0);
  const plat::Rect screen{0, 0, 640, 480};
  const int32_t justifications[] = {kJustifyLeft | kJustifyTop, kJustifyCenter | kJustifyMiddle,
                                    kJustifyRight | kJustifyBottom};
  const int32_t widths[] = {0, 1, 37, 640};
  for (size_t i = 0; i < std::size(widths); ++i) {
    auto* text = new kivText();
    text->SetPlane(plane);
    text->SetFont(kFuzzFont);
    text->SetWidth(widths[i]);
    text->SetHeight(widths[i] / 2 + 1);
    text->SetJustify(justifications[i % std::size(justifications)]);
    text->SetText(sample.c_str());
    text->Init();
    text->Show();
    if (text->GetLineCount() < 1) __builtin_trap();
    (void)text->GetWrappedWidth();
    (void)text->GetWrappedHeight();
    text->Draw(screen);
    text->SetTextClipped("Clipped to its box, letter by letter");
    text->Draw(screen);
    delete text;
  }
  return 0;
}
