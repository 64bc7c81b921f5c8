// The page MainWindow's tab control shows: every part of the program turns pages through here,
// with the page names of layout_names/MainWindow.h (main_window::kStartPage and the rest).
#pragma once

void ShowPage(int page);
