// Scroll bars: a track (the rectangle itself), a back and a forward arrow
// button and a draggable thumb. The bar keeps a position within a total
// and a page size, which subclasses supply (GetTotal, GetPageSize) and act
// on (Scroll, ScrollTo). A new bar is inactive (light track, no thumb,
// disabled arrows) until Activate.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivRect.h"

class kivScrollButton;
class kivScroller;

class kivScrollBox : public kivRect {
 public:
  // Default pictures.
  static constexpr int32_t kHorizontalBackView = 25098;
  static constexpr int32_t kHorizontalForwardView = 25099;
  static constexpr int32_t kHorizontalThumbView = 25100;
  static constexpr int32_t kVerticalBackView = 25022;
  static constexpr int32_t kVerticalForwardView = 25019;
  static constexpr int32_t kVerticalThumbView = 25021;
  // Scroll directions.
  enum Direction : int32_t { kForward = 0, kBack = 1 };

  // Creates both arrows and the thumb, owned by the bar.
  explicit kivScrollBox(int32_t horizontal = 0);
  // Deletes both arrows and the thumb.
  ~kivScrollBox() override;

  // Outlines the track in black, places the arrows and the thumb on the
  // bar's plane and leaves the bar inactive.
  void Init() override;
  // Pages on a left press on the track.
  int32_t HandleEvent(kivEvent& event) override;
  // The track p; the arrows and the thumb p + 1.
  void SetPriority(int32_t p) override;
  void Hide() override;
  // The track and the arrows; the thumb only while active.
  void Show() override;
  // Both lay the arrows and the thumb out again along the bar.
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;

  // Number of positions and positions shown at once; 0 in the base.
  virtual int32_t GetTotal();
  virtual int32_t GetPageSize();
  // Direction kBack: position - amount, at least 0; any other: position +
  // amount, at most total - 1. Then ScrollTo.
  virtual void Scroll(int32_t direction, int32_t amount);
  virtual void ScrollTo(int32_t p);

  void Activate();
  void Deactivate();
  // Moves the thumb to stand for position p.
  void PlaceThumb(int32_t p);
  // The position the thumb stands for, after a drag; then ScrollTo.
  void ThumbMoved();

  void SetViews(int32_t back, int32_t forward, int32_t thumbPicture);
  int32_t IsHorizontal() const { return horizontal; }
  int32_t IsActive() const { return active; }
  int32_t GetTravel() const { return travel; }
  int32_t GetPosition() const { return position; }
  int32_t GetMinPos() const;
  int32_t GetMaxPos() const;
  kivScrollButton* GetBackButton() const { return backButton; }
  kivScrollButton* GetForwardButton() const { return forwardButton; }
  kivScroller* GetThumb() const { return thumb; }
  // The thumb's coordinate along the bar's axis.
  int32_t ThumbAxis() const;

 protected:
  void Layout();

  kivScrollButton* backButton = nullptr;     // owned
  kivScrollButton* forwardButton = nullptr;  // owned
  kivScroller* thumb = nullptr;              // owned
  int32_t horizontal = 0;
  int32_t active = 1;
  int32_t travel = 0;
  int32_t position = 0;
  int32_t backView = 0, forwardView = 0, thumbView = 0;
};
