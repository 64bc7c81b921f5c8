// MainWindow's creation: the fixed values, the data folder, system information, the tray icon,
// the image list's columns, the engine-file thread and the desktop shortcut.
#pragma once

void OnMainWindowCreated();

// The selected state of one of MainWindow's picture buttons.
void SetSelected(const char* button, bool on);
