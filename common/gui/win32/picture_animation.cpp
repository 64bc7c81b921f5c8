/*
 * Decodes picture bytes into frames, each a PictureBitmap with a delay of at least
 * kMinFrameDelayMs. Start arms a window timer for the current frame. The owner calls Advance on
 * each tick, which moves to the next frame and re-arms the timer with that frame's delay. Stop and
 * the destructor kill the timer.
 */
#include "common/gui/win32/picture_animation.h"

#include <algorithm>
#include <utility>

#include "common/picture/picture.h"

std::unique_ptr<PictureAnimation> PictureAnimation::FromBytes(std::string_view bytes) {
  std::vector<PictureFrame> decoded;
  if (!DecodePictureFrames(bytes, decoded)) return nullptr;
  std::vector<Frame> frames;
  for (const PictureFrame& frame : decoded) {
    std::unique_ptr<PictureBitmap> bitmap = PictureBitmap::FromPicture(frame.picture);
    // If any one frame fails to become a bitmap, there is no animation at all.
    if (bitmap == nullptr) return nullptr;
    // A delay of 0 becomes 20 ms.
    frames.push_back({std::move(bitmap), std::max(static_cast<UINT>(frame.delay_ms), kMinFrameDelayMs)});
  }
  return std::unique_ptr<PictureAnimation>(new PictureAnimation(std::move(frames)));
}

PictureAnimation::PictureAnimation(std::vector<Frame> frames) : frames_(std::move(frames)) {}

PictureAnimation::~PictureAnimation() {
  Stop();
}

void PictureAnimation::Start(HWND hwnd) {
  // Stopping first kills any timer still running on an earlier window.
  Stop();
  // With one frame, hwnd_ stays null, so Advance does nothing.
  if (frames_.size() < 2 || hwnd == nullptr) return;
  hwnd_ = hwnd;
  SetTimerForCurrent();
}

void PictureAnimation::Stop() {
  if (hwnd_ != nullptr) KillTimer(hwnd_, kTimerId);
  hwnd_ = nullptr;
}

void PictureAnimation::Advance() {
  if (hwnd_ == nullptr) return;
  // After the last frame comes frame 0; Start does not reset current_, so a restart continues from
  // the frame already showing.
  current_ = (current_ + 1) % frames_.size();
  SetTimerForCurrent();
}

void PictureAnimation::SetTimerForCurrent() const {
  // SetTimer with the same id replaces the running timer, so the next tick waits this frame's
  // delay.
  SetTimer(hwnd_, kTimerId, frames_[current_].delay_ms, nullptr);
}
