#include "engine/remaining_time.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/text/encoding.h"

namespace {

struct RemainingCase {
  std::int64_t total_size;
  std::int64_t downloaded;
  std::int32_t speed;
  const char* utf8_text;
};

TEST(RemainingTime, HoursMinutesAndSecondsJoinedByFullWidthColons) {
  const RemainingCase cases[] = {
      {3725, 0, 1, "1：2：5"},
      {59, 0, 1, "0：0：59"},
      {360000, 0, 1, "100：0：0"},          // hours have no upper bound
      {7450, 0, 2, "1：2：5"},              // bytes left over speed
      {10, 0, 3, "0：0：3"},                // seconds cut toward zero
      {0, 3725, 1, "-1：-2：-5"},           // more downloaded than the total
      {1000, 10, 0, "0：0：0"},             // no speed yet
      {5, 5, 0, "0：0：0"},                 // nothing left and no speed
      {4294967296LL + 5, 0, 1, "0：0：5"},  // seconds keep their low 32 bits
      {4294967295LL, 0, 1, "0：0：-1"},
  };
  for (const RemainingCase& c : cases) {
    EXPECT_EQ(engine::RemainingTimeText(c.total_size, c.downloaded, c.speed), Gbk(c.utf8_text))
        << c.total_size << " " << c.downloaded << " " << c.speed;
  }
}

TEST(RemainingTime, ColonIsTheFullWidthGbkCharacter) {
  EXPECT_EQ(engine::RemainingTimeText(3725, 0, 1),
            "1\xA3\xBA"
            "2\xA3\xBA"
            "5");
}

}  // namespace
