// The open-file dialog: the system's dialog with the control's filter ("name|pattern|..."),
// initial folder and proposed file name. OK keeps the chosen path in kFileName; Cancel leaves
// it as it was. It has no window of its own.
#pragma once

#include <string>

#include "common/gui/win32/control.h"

class OpenFileDialog : public Control {
 public:
  OpenFileDialog(TopWindow& window, const gui::ControlLayout& layout);
  void Create(HWND parent) override;
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Open();

 private:
  std::string filter_;
  std::string initial_folder_;
  std::string file_name_;
};
