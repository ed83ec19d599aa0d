// The engine of a headless test run: a manual clock that starts at the given UTC moment, by default the
// moment every scripted scenario starts at (2026-12-26 08:00:00 UTC).
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

#include <cstdint>

namespace testsupport {

inline int64_t TestStartTicks() {
    return platform::DateToTicks(2026, 12, 26, 8, 0, 0);
}

inline platform::EngineOptions HeadlessEngineOptions(int64_t startUtcTicks = TestStartTicks()) {
    platform::EngineOptions options;
    options.headless = true;
    options.startUtcTicks = startUtcTicks;
    return options;
}

} // namespace testsupport
