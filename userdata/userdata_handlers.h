// Connects the events of the pre-install backup page and the two data windows to their
// handlers.
#pragma once

void BindUserDataHandlers();
