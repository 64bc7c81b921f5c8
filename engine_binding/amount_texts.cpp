#include "engine_binding/amount_texts.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

struct Unit {
  double size;
  const char* word;
};

// The largest unit that the amount exceeds (KB for anything up to and including 1 MB).
Unit UnitFor(double amount) {
  constexpr double kMargin = 0.0000001;
  if (amount - 1073741824.0 > kMargin) return {1073741824.0, "GB"};
  if (amount - 1048576.0 > kMargin) return {1048576.0, "MB"};
  return {1024.0, "KB"};
}

// Two decimals, halves away from zero; the tiny bias keeps halves that binary reals hold a hair
// short of .5 going up.
double RoundToHundredths(double value) {
  const double scaled = std::fabs(value) * 100.0 + 1e-12;
  double whole = std::floor(scaled);
  if (scaled - whole >= 0.5) whole += 1.0;
  if (whole == 0.0) return 0.0;
  return std::copysign(whole / 100.0, value);
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string SizeText(std::int64_t bytes) {
  const auto amount = static_cast<double>(bytes);
  const Unit unit = UnitFor(amount);
  return Format("%.13g", RoundToHundredths(amount / unit.size)) + unit.word;
}

std::string SpeedText(std::int32_t bytes_per_second) {
  const auto amount = static_cast<double>(bytes_per_second);
  const Unit unit = UnitFor(amount);
  return Format("%.2f", amount / unit.size) + unit.word + "/S";
}

}  // namespace engine
