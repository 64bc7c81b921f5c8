/*
 * Resets the lines of a check page to their starting look, and switches a page's next button
 * between enabled and disabled.
 */
#include "app/checks/check_pages.h"

#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

void ResetCheckPage(std::initializer_list<CheckLine> lines, const char* next_button) {
  // The reset makes three passes over the lines: every caption turns grey first, then every bar is
  // set to 0, then every picture is set to pending.
  for (const CheckLine& line : lines) SetCaptionColor(line, kCheckGrey);
  for (const CheckLine& line : lines) SetProgress(line, 0);
  for (const CheckLine& line : lines) ShowStatus(line, CheckStatus::kPending);
  SetNextButtonEnabled(next_button, false);
}

void SetNextButtonEnabled(const char* next_button, bool enabled) {
  // The property is a disabled flag, so enabled writes 0 and disabled writes 1.
  gui::WriteControlProperty(main_window::kWindow, next_button, gui::Prop::kDisabled,
                            std::int64_t{enabled ? 0 : 1});
}
