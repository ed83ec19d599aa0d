// The board's time stamps are UTC game time, so a wait measured from one is the same in every time zone and
// across a change of daylight saving.
#include "items/BoardTestSupport.h"

#include "core/time/TimeFeature.h"
#include "platform/ui/ScopedEnv.h"

using namespace boardtest;

namespace {

class BoardStamps : public BoardTest {};

} // namespace

TEST_F(BoardStamps, ASpawnedItemIsStampedWithTheUtcGameTimeWhereverTheDeviceIs) {
    platform::test::ScopedEnv zone("TZ", "Europe/Berlin");
    Start(SmallSettings(3, 3), {.withSave = true});
    const auto item = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    const auto* time = engine.FindObjectOfType<Time::TimeFeature>(true);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(time->now, time->nowUtc) << "the local zone is an hour ahead";
    EXPECT_EQ(item->spawnTimeTicks, time->nowUtc);
    EXPECT_EQ(item->lastAutoGenerationTicks, time->nowUtc);
}
