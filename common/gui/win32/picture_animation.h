// The frames of a picture box's picture: one for a still picture, one per frame for an animated
// GIF, which cycles through them on a window timer of the control, each frame staying for its
// delay (at least kMinFrameDelayMs).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "common/gui/win32/picture_bitmap.h"

class PictureAnimation {
 public:
  static constexpr UINT kMinFrameDelayMs = 20;
  static constexpr UINT_PTR kTimerId = 0x414E;

  // Nothing when the bytes are not a picture the decoder reads.
  static std::unique_ptr<PictureAnimation> FromBytes(std::string_view bytes);
  // Stops the timer.
  ~PictureAnimation();
  PictureAnimation(const PictureAnimation&) = delete;
  PictureAnimation& operator=(const PictureAnimation&) = delete;

  const PictureBitmap& Current() const { return *frames_[current_].bitmap; }
  // Runs the frames on the window's timer kTimerId; a single frame needs no timer.
  void Start(HWND hwnd);
  void Stop();
  // The timer ticked: shows the next frame for its delay.
  void Advance();

 private:
  struct Frame {
    std::unique_ptr<PictureBitmap> bitmap;
    UINT delay_ms;
  };
  explicit PictureAnimation(std::vector<Frame> frames);
  void SetTimerForCurrent() const;

  std::vector<Frame> frames_;
  std::size_t current_ = 0;
  HWND hwnd_ = nullptr;
};
