/*
 * Registers every MainWindow event and click that the program handles, then lets the deploy,
 * catalogue and user-data parts bind their own. BindProgramHandlers runs before the window is
 * loaded, so the created event reaches OnMainWindowCreated. Window-level events use an empty
 * control name. Events that carry a code are passed through lambdas that hand args.code to their
 * handlers.
 */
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
  // Binds one control's click to a plain handler that takes no arguments.
  gui::Bind(main_window::kWindow, control, gui::Event::kClicked, handler);
}

void BindMainWindowEvents() {
  gui::Bind(main_window::kWindow, "", gui::Event::kCreated, OnMainWindowCreated);
  // The close request has its own binder because its handler returns a bool that decides whether
  // the window may close.
  gui::BindCloseRequest(main_window::kWindow, OnMainWindowCloseRequested);
  gui::Bind(main_window::kWindow, "", gui::Event::kDestroyed, OnMainWindowDestroyed);
  gui::Bind(main_window::kWindow, "", gui::Event::kSessionEndRefused, ReportRefusedRestart);
  // The tray event's code is unpacked here because OnTrayEvent takes the code, not the whole
  // argument block.
  gui::BindEvent(main_window::kWindow, "", gui::Event::kTray,
                 [](const gui::EventArgs& args) { OnTrayEvent(args.code); });
  gui::BindEvent(main_window::kWindow, main_window::kSkinFrame, gui::Event::kCaptionButton,
                 [](const gui::EventArgs& args) { OnSkinWindowEvent(args.code); });
}

void BindFrameControls() {
  OnClick(main_window::kReinstallNavButton, OnReinstallNavClicked);
  OnClick(main_window::kToolsNavButton, OnToolsNavClicked);
  for (const char* link :
       {main_window::kSiteNavButton, main_window::kOnlineNavButton, main_window::kSiteIconButton,
        main_window::kShareLink, main_window::kTutorialLink}) {
    // All five frame links share one handler, so each opens the same site URL.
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
  // The handlers of the other parts are bound after the window's own, all before the window loads.
  BindDeployHandlers();
  BindCatalogueHandlers();
  BindUserDataHandlers();
}
