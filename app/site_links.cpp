#include "app/site_links.h"

#include "app/state/program_state.h"
#include "common/platform/shell.h"

namespace {

void OpenSite() {
  OpenUrl(State().site_url);
}

}  // namespace

void OnSiteButtonClicked() {
  OpenSite();
}

void OnOnlineInstallClicked() {
  OpenSite();
}

void OnSiteIconClicked() {
  OpenSite();
}

void OnShareLabelClicked() {
  OpenSite();
}

void OnTutorialLabelClicked() {
  OpenSite();
}

void OnSkinButtonClicked() {}
