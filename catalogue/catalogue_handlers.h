// Binds the handlers of the image list page, the download page, the poll timer and the balloon
// tip of MainWindow.
#pragma once

void BindCatalogueHandlers();
