#include "catalogue/image_catalogue.h"

// replaced by the catalogue loader
void LoadCatalogue() {}
