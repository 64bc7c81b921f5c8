/*
 * Writes the state of one check line into MainWindow's controls: its status picture, its caption's
 * text and colour, and its progress bar. Each helper writes one property of one control of the
 * line. ShowFailure and ShowPassed combine them so that the picture changes before the caption.
 */
#include "app/checks/check_line.h"

#include "common/embedded.h"
#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

std::string_view StatusPicture(CheckStatus status) {
  switch (status) {
    // Each status maps to one embedded file, and only the running status uses a .gif. The empty
    // view after the switch is reached only by a value outside the four enumerators.
    case CheckStatus::kPending: return EmbeddedFile("pictures/status_pending.png");
    case CheckStatus::kRunning: return EmbeddedFile("pictures/status_running.gif");
    case CheckStatus::kFailed: return EmbeddedFile("pictures/status_failed.png");
    case CheckStatus::kPassed: return EmbeddedFile("pictures/status_passed.png");
  }
  return {};
}

void ShowStatus(const CheckLine& line, CheckStatus status) {
  // The picture property takes a std::string, so the embedded view is copied into one here.
  gui::WriteControlProperty(main_window::kWindow, line.picture, gui::Prop::kPicture,
                            std::string(StatusPicture(status)));
}

void SetCaption(const CheckLine& line, const std::string& text) {
  gui::WriteControlProperty(main_window::kWindow, line.caption, gui::Prop::kCaption, text);
}

void SetCaptionColor(const CheckLine& line, std::uint32_t color) {
  // The colour is widened to a 64-bit integer for the property writer. kCheckRed, 255, is pure red
  // in the 0x00BBGGRR layout.
  gui::WriteControlProperty(main_window::kWindow, line.caption, gui::Prop::kTextColor, std::int64_t{color});
}

void SetProgress(const CheckLine& line, int position) {
  gui::WriteControlProperty(main_window::kWindow, line.progress, gui::Prop::kProgress,
                            std::int64_t{position});
}

void ShowFailure(const CheckLine& line, const std::string& text) {
  ShowStatus(line, CheckStatus::kFailed);
  SetCaptionColor(line, kCheckRed);
  SetCaption(line, text);
}

void ShowPassed(const CheckLine& line, const std::string& text) {
  ShowStatus(line, CheckStatus::kPassed);
  SetCaption(line, text);
}
