// Each test starts from a forgotten run time whose window thread is the test's thread.
#pragma once

#include <gtest/gtest.h>

#include "common/gui/headless.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { headless::Reset(); }
};
