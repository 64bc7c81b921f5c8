#include "app/site_links.h"

#include "app/state/program_state.h"
#include "common/platform/shell.h"

void OnSiteLinkClicked() {
  // Opens the site URL stored in the program state, with no busy test.
  platform::OpenUrl(State().site_url);
}
