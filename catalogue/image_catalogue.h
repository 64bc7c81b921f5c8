// The image catalogue: fetched from the site as config.txt, kept in data_dir as configbak.ini
// (the last answer) and config.ini (the catalogue in use), shown in the image list of page 4.
#pragma once

// Probes, fetches, stores, promotes or falls back, and fills image_keys and the list; shows the
// error line when no catalogue is to be had. A load asked for while one runs (from either
// thread) is run by the running load once it has finished.
void LoadCatalogue();

// 按钮EX1 of page 4.
void OnRefreshListClicked();
