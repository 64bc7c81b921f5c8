#include "app/tools_page.h"

#include "common/gui/runtime.h"
#include "userdata/copy_instances.h"

void OnDataBackupTileClicked() {
  LoadWindow(kDataBackupWindow, kModal);
}
