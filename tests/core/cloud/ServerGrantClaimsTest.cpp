// The id a confirmed server take gets: one above everything kept and the saved game's last id, never 0 (the
// mark of a take still waiting for the server) and never past the top of the range, whatever a damaged save
// or kept list holds.
#include "core/cloud/ServerGrantClaims.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using PlayFab::PendingServerGrant;
using PlayFab::ServerGrantClaims;

constexpr int32_t Top = std::numeric_limits<int32_t>::max();

struct NextIdCase {
    const char* name;
    std::vector<int32_t> keptIds;
    int32_t lastApplied;
    int32_t expected;
};

TEST(ServerGrantClaims, AConfirmedTakeGetsTheNextIdAboveEverythingKnownWithinTheRange) {
    const NextIdCase cases[] = {
        {"nothing known yet", {}, 0, 1},
        {"the saved game's id is the highest", {0, 2}, 5, 6},
        {"a kept take is ahead of the save", {3, 7, 0}, 5, 8},
        {"a damaged negative counter", {}, -40, 1},
        {"the counter at the top of the range stays there", {}, Top, Top},
        {"a kept take at the top of the range", {Top}, 3, Top},
    };
    for (const NextIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PendingServerGrant> kept;
        for (int32_t id : c.keptIds)
            kept.push_back({id, "Coins_5", "claim"});
        EXPECT_EQ(ServerGrantClaims::NextId(kept, c.lastApplied), c.expected);
    }
}

} // namespace
