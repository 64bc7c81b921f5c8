// The image catalogue: fetched from the site and shown in the image list.
#pragma once

// Fetches the catalogue and fills the image list.
void LoadCatalogue();
