#include "app/program_handlers.h"

#include "app/main_window.h"
#include "app/navigation.h"
#include "app/shutdown.h"
#include "app/site_links.h"
#include "app/system_info_labels.h"
#include "app/tools_page.h"
#include "app/tray_menu.h"
#include "catalogue/catalogue_handlers.h"
#include "common/gui/bind.h"
#include "common/gui/runtime.h"
#include "deploy/deploy_handlers.h"
#include "deploy/deploy_sequence.h"
#include "layout_names/MainWindow.h"
#include "userdata/userdata_handlers.h"

namespace {

void OnClick(const char* control, void (*handler)()) {
  Bind(main_window::kWindow, control, Event::kClicked, handler);
}

void BindMainWindowEvents() {
  Bind(main_window::kWindow, "", Event::kCreated, OnMainWindowCreated);
  BindCloseRequest(main_window::kWindow, OnMainWindowCloseRequested);
  Bind(main_window::kWindow, "", Event::kDestroyed, OnMainWindowDestroyed);
  Bind(main_window::kWindow, "", Event::kSessionEndRefused, ReportRefusedRestart);
  BindEvent(main_window::kWindow, "", Event::kTray, [](const EventArgs& args) { OnTrayEvent(args.code); });
  BindEvent(main_window::kWindow, main_window::kSkinFrame, Event::kCaptionButton,
            [](const EventArgs& args) { OnSkinWindowEvent(args.code); });
}

void BindFrameControls() {
  OnClick(main_window::kReinstallNavButton, OnReinstallNavClicked);
  OnClick(main_window::kToolsNavButton, OnToolsNavClicked);
  for (const char* link :
       {main_window::kSiteNavButton, main_window::kOnlineNavButton, main_window::kSiteIconButton,
        main_window::kShareLink, main_window::kTutorialLink}) {
    OnClick(link, OnSiteLinkClicked);
  }
  OnClick(main_window::kTrayShowItem, OnTrayShowSelected);
  OnClick(main_window::kTrayExitItem, OnTrayExitSelected);
}

void BindPageControls() {
  OnClick(main_window::kStartButton, OnStartCheckClicked);
  OnClick(main_window::kReinstallDataFolderLabel, OnDataFolderLabelClicked);
  OnClick(main_window::kToolsNextButton, OnToolsCheckNextClicked);
  OnClick(main_window::kDataBackupTile, OnDataBackupTileClicked);
}

}  // namespace

void BindProgramHandlers() {
  BindMainWindowEvents();
  BindFrameControls();
  BindPageControls();
  BindDeployHandlers();
  BindCatalogueHandlers();
  BindUserDataHandlers();
}
