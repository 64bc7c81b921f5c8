// Connects the events of the pre-install backup page and the two data windows to their
// handlers.
#pragma once

// Also lets file copies run, as at every start of the program.
void BindUserDataHandlers();
