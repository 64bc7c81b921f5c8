/*
 * Builds the three displays for file i of n from one percentage.
 */
#include "userdata/copy_progress.h"

#include "common/text/gbk_text.h"

CopyDisplays DisplaysFor(const std::string& caption, std::int64_t i, std::int64_t n) {
  // For i = 1 and n = 3 the product is 33.33…: the bar gets 33 by truncation and the text gets
  // "33.33%". n must not be zero.
  const double product = static_cast<double>(i) / static_cast<double>(n) * 100.0;
  return {caption + ToText(i) + "/" + ToText(n), static_cast<std::int64_t>(product),
          FormatNumber(product, 2) + "%"};
}
