// Object pools refuse an instance that is already idle: putting it back twice would hand it out twice. Debug
// builds stop at an assertion; other builds log the error and keep the pool as it was.
#include "FrameworkTestSupport.h"

#include "framework/ObjectPoolFeature.h"
#include "framework/ObjectPoolLogic.h"
#include "framework/PoolObject.h"
#include "framework/StaticContainer.h"

using namespace framework;

namespace {

class Drop : public PoolObject {
protected:
    void OnPut() override {}
};

Drop* CopyDrop(const Drop&, platform::GameObject& object) {
    return object.AddComponent<Drop>();
}

class ObjectPoolMisuse : public frameworktest::FrameworkTest {
protected:
    ObjectPoolMisuse() {
        ObjectPoolLogic::Initialize(engine);
        pools = StaticContainer::GetObjectOfType<ObjectPoolFeature>();
        Frames(2);
        pools->InitializeObjectPool<Drop>(Create<Drop>("drop", false), CopyDrop);
    }

    ObjectPoolFeature* pools = nullptr;
};

} // namespace

TEST_F(ObjectPoolMisuse, PuttingAnIdleInstanceAgainIsCaughtAndItIsHandedOutOnlyOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Drop* drop = pools->GetObject<Drop>(false);
    ASSERT_NE(drop, nullptr);
    pools->PutObject(drop);

    EXPECT_DEBUG_DEATH(pools->PutObject(drop), "idle instance was put into its pool again");

    // In a build without assertions the second put was refused; either way one Get empties the pool.
    EXPECT_EQ(pools->GetObject<Drop>(false), drop);
    EXPECT_TRUE(pools->IsEmpty<Drop>());
}

TEST_F(ObjectPoolMisuse, AnInstanceTakenOutAgainMayBePutBackAgain) {
    Drop* drop = pools->GetObject<Drop>(false);
    pools->PutObject(drop);
    ASSERT_EQ(pools->GetObject<Drop>(false), drop);
    pools->PutObject(drop);

    EXPECT_FALSE(log.Has(platform::LogLevel::Error, "put into its pool again"));
    EXPECT_EQ(pools->GetObject<Drop>(false), drop);
}
