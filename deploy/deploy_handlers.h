// Connects the events of the restart countdown, system backup and system restore windows, and
// the two system tiles of MainWindow's tools page, to their handlers.
#pragma once

void BindDeployHandlers();
