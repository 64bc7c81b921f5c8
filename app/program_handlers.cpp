#include "app/program_handlers.h"

#include "app/main_window.h"
#include "app/navigation.h"
#include "app/shutdown.h"
#include "app/site_links.h"
#include "app/system_info_labels.h"
#include "app/tools_page.h"
#include "app/tray_menu.h"
#include "catalogue/catalogue_handlers.h"
#include "common/gui/runtime.h"
#include "deploy/deploy_handlers.h"
#include "deploy/deploy_sequence.h"
#include "userdata/userdata_handlers.h"

namespace {

void OnClick(const char* control, void (*handler)()) {
  BindEvent(kMainWindow, control, Event::kClicked, [handler](const EventArgs&) { handler(); });
}

void BindMainWindowEvents() {
  BindEvent(kMainWindow, "", Event::kCreated, [](const EventArgs&) { OnMainWindowCreated(); });
  BindCloseRequest(kMainWindow, OnMainWindowCloseRequested);
  BindEvent(kMainWindow, "", Event::kDestroyed, [](const EventArgs&) { OnMainWindowDestroyed(); });
  BindEvent(kMainWindow, "", Event::kSessionEndRefused, [](const EventArgs&) { ReportRefusedRestart(); });
  BindEvent(kMainWindow, "", Event::kTray, [](const EventArgs& args) { OnTrayEvent(args.code); });
  BindEvent(kMainWindow, "窗口EX1", Event::kCaptionButton,
            [](const EventArgs& args) { OnSkinWindowEvent(args.code); });
}

void BindFrameControls() {
  OnClick("图片按钮EX3", OnReinstallNavClicked);
  OnClick("图片按钮EX4", OnToolsNavClicked);
  for (const char* link : {"图片按钮EX2", "图片按钮EX5", "图片按钮EX13", "标签EX37", "标签EX38"}) {
    OnClick(link, OnSiteLinkClicked);
  }
  OnClick("显示主界面", OnTrayShowSelected);
  OnClick("退出程序", OnTrayExitSelected);
}

void BindPageControls() {
  OnClick("图片按钮EX1", OnStartCheckClicked);
  OnClick("标签EX8", OnDataFolderLabelClicked);
  OnClick("图片按钮EX8", OnToolsCheckNextClicked);
  OnClick("图片按钮EX9", OnDataBackupTileClicked);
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
