// Makes the control object of a layout entry's kind.
#pragma once

#include <memory>

#include "common/gui/layout.h"

class Control;
class TopWindow;

std::unique_ptr<Control> MakeControl(TopWindow& window, const gui::ControlLayout& layout);
