// Hiding MainWindow to the notification area and bringing it back, and the tray icon's menu.
#pragma once

// OnTrayEvent codes.
inline constexpr int kTrayLeftUp = 1;
inline constexpr int kTrayLeftDoubleClick = 2;
inline constexpr int kTrayRightUp = 3;

// The skin frame's caption buttons: the minimise button hides the window to the tray, or only
// minimises it while the tray holds no icon of it.
void OnSkinWindowEvent(int button);
// Clicks on the tray icon: left up or double click shows the window, right up pops the menu up.
void OnTrayEvent(int code);
// Tray menu "显示主界面": the window restored and centred, on the page it had.
void OnTrayShowSelected();
