// A test fixture that puts a seeded random source behind RandomHelper for the length of a test, and a twin
// with the same seed from which a test can read the draws the helpers are about to make.
#pragma once

#include "common/RandomHelper.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace TestSupport {

class SeededRandom : public ::testing::Test {
protected:
    static constexpr uint64_t Seed = 20261226;

    void SetUp() override { Helpers::RandomHelper::SetSource(&random); }
    void TearDown() override { Helpers::RandomHelper::SetSource(nullptr); }

    platform::Random random{Seed};
    platform::Random twin{Seed};
};

} // namespace TestSupport
