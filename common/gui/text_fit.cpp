/*
 * Steps down one size at a time until the text fits or smallest is reached.
 */
#include "common/gui/text_fit.h"

int gui::FittingTextSize(int size, int smallest, const std::function<bool(int)>& fits_at) {
  int chosen = size;
  while (chosen > smallest && !fits_at(chosen)) --chosen;
  return chosen;
}
