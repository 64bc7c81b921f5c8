// What the copy workers show before copying the i-th of n files of a category.
#pragma once

#include <cstdint>
#include <string>

struct CopyDisplays {
  std::string status;    // caption + i + "/" + n, such as 当前我的文档备份12/340 (GBK)
  std::int64_t bar = 0;  // i / n x 100, cut toward zero
  std::string percent;   // the same product rounded half up to two decimals, with "%"
};

// caption is GBK; 1 <= i <= n.
CopyDisplays DisplaysFor(const std::string& caption, std::int64_t i, std::int64_t n);
