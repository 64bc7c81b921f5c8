/*
 * Maps each layout kind to its control class, with one case per kind and kButton drawn by
 * SkinButton. The caller gets sole ownership of the new control.
 */
#include "common/gui/win32/control_factory.h"

#include "common/gui/win32/balloon_tip.h"
#include "common/gui/win32/check_box.h"
#include "common/gui/win32/edit_box.h"
#include "common/gui/win32/label.h"
#include "common/gui/win32/open_file_dialog.h"
#include "common/gui/win32/picture_box.h"
#include "common/gui/win32/picture_button.h"
#include "common/gui/win32/progress_bar.h"
#include "common/gui/win32/skin_button.h"
#include "common/gui/win32/skin_frame.h"
#include "common/gui/win32/super_list_box.h"
#include "common/gui/win32/tab_control.h"
#include "common/gui/win32/timer_control.h"

std::unique_ptr<Control> MakeControl(TopWindow& window, const gui::ControlLayout& layout) {
  // Each case builds the control from the same window and layout entry, so the control's name and
  // page come from that entry.
  switch (layout.kind) {
    case gui::ControlKind::kSkinFrame: return std::make_unique<SkinFrame>(window, layout);
    case gui::ControlKind::kTab: return std::make_unique<TabControl>(window, layout);
    case gui::ControlKind::kPictureBox: return std::make_unique<PictureBox>(window, layout);
    case gui::ControlKind::kPictureButton: return std::make_unique<PictureButton>(window, layout);
    case gui::ControlKind::kButton: return std::make_unique<SkinButton>(window, layout);
    case gui::ControlKind::kLabel: return std::make_unique<Label>(window, layout);
    case gui::ControlKind::kProgressBar: return std::make_unique<ProgressBar>(window, layout);
    case gui::ControlKind::kCheckBox: return std::make_unique<CheckBox>(window, layout);
    case gui::ControlKind::kEdit: return std::make_unique<EditBox>(window, layout);
    case gui::ControlKind::kSuperList: return std::make_unique<SuperListBox>(window, layout);
    case gui::ControlKind::kTimer: return std::make_unique<TimerControl>(window, layout);
    case gui::ControlKind::kBalloon: return std::make_unique<BalloonTip>(window, layout);
    case gui::ControlKind::kOpenDialog: return std::make_unique<OpenFileDialog>(window, layout);
  }
  // Reached when layout.kind matches none of the cases, for example a value cast from an unlisted
  // number; such an entry falls back to a Label, so an unknown kind still yields a control rather
  // than null.
  return std::make_unique<Label>(window, layout);
}
