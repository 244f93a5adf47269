// Sliders: a draggable thumb with a value between two pixel positions,
// an optional track picture and label (the game-speed setting uses one).
// The value changes only when a drag ends (or through SetValue); DoSlide
// reports every step of a drag.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivActor.h"

class kivText;
class kivView;

class kivSlider : public kivActor {
 public:
  // tag is kept for the owner and not read here.
  kivSlider(int32_t horizontal, int32_t tag);
  // Deletes the track and the label.
  ~kivSlider() override;

  int32_t HandleEvent(kivEvent& event) override;
  // The thumb, the label and the track; the thumb goes to its value.
  void Show() override;
  void Hide() override;
  // Each step of a drag: the thumb's offset from minPos and its coordinate.
  virtual void DoSlide(int32_t offset, int32_t position);

  // A new track picture on the slider's plane.
  void SetTrack(int32_t view, int32_t x, int32_t y, int32_t priority);
  // Thumb positions (x or y) of the two ends.
  void SetRange(int32_t low, int32_t high);
  // A new label with that text on the slider's plane (shown with it).
  void SetLabel(const char* text);
  // 0 below 0, at most the range's length. The thumb moves at the next Show.
  void SetValue(int32_t v);
  int32_t GetValue() const { return value; }
  void SetEnabled(int32_t on) { enabled = on; }
  int32_t IsEnabled() const { return enabled; }
  int32_t IsDragging() const { return dragging; }
  int32_t GetTag() const { return tag; }
  kivText* GetLabel() const { return label; }
  kivView* GetTrack() const { return track; }
  int32_t GetMinPos() const { return minPos; }
  int32_t GetMaxPos() const { return maxPos; }

 private:
  int32_t Span() const;
  int32_t Axis();
  void MoveAlongAxis(int32_t c);

  kivText* label = nullptr;  // owned
  kivView* track = nullptr;  // owned
  int32_t horizontal = 0;
  int32_t tag = 0;
  int32_t dragging = 0;
  int32_t grabX = 0, grabY = 0;
  int32_t minPos = 0, maxPos = 0;
  int32_t value = 0;
  int32_t enabled = 1;
};
