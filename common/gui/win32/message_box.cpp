// The system's task-modal message box.
#include <windows.h>

#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/window_thread.h"
#include "common/text/encoding.h"

int gui::ShowMessageBox(const std::string& text, int buttons, const std::string& caption) {
  return ResultOnWindowThread([&] {
    // An empty caption is replaced by a fixed GBK text.
    const std::string shown_caption = caption.empty() ? Gbk("信息：") : caption;
    gui::NestedLoop nested;
    // Only kButtonsOkCancel gives OK and Cancel; any other value shows OK alone.
    const UINT type = MB_TASKMODAL | (buttons == gui::kButtonsOkCancel ? MB_OKCANCEL : MB_OK);
    // Any result other than IDOK, such as closing the box, counts as kAnswerCancel.
    return MessageBoxA(nullptr, text.c_str(), shown_caption.c_str(), type) == IDOK ? gui::kAnswerOk
                                                                                   : gui::kAnswerCancel;
  });
}
