// The rows of the image list (超级列表框EX1 of page 4), one per image key, filled one by one
// while the user watches, and the picture group their first cells show.
#pragma once

#include <string>
#include <vector>

#include "common/gui/super_list.h"

// Gives the group its 56 x 53 cells and the row picture, which every row shows.
void PrepareRowIcons(gui::ImageGroup& icons);

// Appends one row per key to the emptied list, with the row picture, the name and reference,
// the date and volume read from the catalogue file and the "安装此系统" button.
void FillImageList(const std::vector<std::string>& keys, const std::string& catalogue_file);
