#include "app/program_handlers.h"

#include "app/main_window.h"
#include "catalogue/catalogue_handlers.h"
#include "common/gui/runtime.h"
#include "deploy/deploy_handlers.h"

void BindProgramHandlers() {
  BindEvent(kMainWindow, "", Event::kCreated, [](const EventArgs&) { OnMainWindowCreated(); });
  BindDeployHandlers();
  BindCatalogueHandlers();
}
