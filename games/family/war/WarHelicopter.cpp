/*
 * Explodes the banner's letters into place and animates the flying helicopter. A letter's script
 * steps from the hidden start through the explosion to the finished glyph, while the motion turns
 * the rotor, pans the engine sound and has the field drop letters on its way.
 */
#include "games/family/war/WarHelicopter.h"

#include "engine/kivSound.h"
#include "games/family/war/WarBattlefield.h"

namespace {
constexpr int32_t kBombRise = 70, kBombLeft = 50;
constexpr int32_t kBombFrameTicks = 3;
constexpr int32_t kLeftPan = 10922, kMiddlePan = 32768, kRightPan = 54612;
}  // namespace

int32_t BannerGlyph(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (c >= 'a' && c <= 'z') return c - 'a';
  // Digits follow the 26 letters, with 0 after 9: '5' gives 30 and '0' gives 35.
  if (c >= '1' && c <= '9') return 26 + (c - '1');
  switch (c) {
    case '0': return 35;
    case '-': return 36;
    case '!': return 37;
    case '?': return 38;
    case '\'': return 39;
    case '.': return 40;
    default: return -1;
  }
}

void WarLetterBombScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0: {
      frame = 0;
      letter.homeX = static_cast<int16_t>(letter.GetX());
      letter.homeY = static_cast<int16_t>(letter.GetY());
      letter.SetCel(0);
      letter.Show();
      letter.SetPosition(letter.homeX - kBombLeft, letter.homeY - kBombRise);
      // The first channel with a negative position is free; with all three busy this letter
      // explodes silently.
      for (int32_t i = 0; i < 3; ++i) {
        kivSound& channel = field.ExplosionChannel(i);
        if (channel.GetPosition() >= 0) continue;
        channel.Play(field.ExplosionSound());
        break;
      }
      SetNextState(1);
      SetTicks(0);
      return;
    }
    case 1:
      letter.SetCel(frame++);
      SetNextState(frame < WarBattlefield::kExplosionFrames ? 1 : 2);
      SetTicks(kBombFrameTicks);
      return;
    case 2:
      letter.SetPosition(letter.homeX, letter.homeY);
      letter.SetView(WarBattlefield::kGlyphView);
      letter.SetCel(letter.glyph);
      letter.Show();
      // Must stay last, as removing the script may delete this object.
      letter.SetScript(nullptr);
      return;
    default:
      return;
  }
}

void HelicopterMotion::DoFrame() {
  kivActor* a = actor;
  if (a && active) {
    // The rotor turns every frame.
    const int32_t base = field.HelicopterBaseCel();
    a->SetCel(a->GetCel() == base ? base + 1 : base);
    const int32_t x = a->GetX();
    // The middle zone is 50 to either side of x 320.
    field.SoundB().SetPan(x < 270 ? kLeftPan : x <= 370 ? kMiddlePan : kRightPan);
    if (dropLetters) field.DropLetterAt(x);
  }
  // May arrive and delete this motion: nothing of it is used afterwards.
  kivMotion::DoFrame();
}
