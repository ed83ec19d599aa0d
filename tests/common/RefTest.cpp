/*
 * Checks Common::Ref, which stores an engine object and offers it as an interface that is not
 * itself an engine type. SetObj picks the stored object, and a store and restore then produce the
 * typed view that Value returns. The tests follow both sides through that cycle, including targets
 * that do not fit or have been destroyed.
 */
#include "common/Ref.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

class IRewardsContainer {
public:
    virtual ~IRewardsContainer() = default;
    virtual int Count() const = 0;
};

class Rewards : public platform::Component, public IRewardsContainer {
public:
    int Count() const override { return 3; }
};

class Unrelated : public platform::Component {};

class RefTest : public ::testing::Test {
protected:
    // What a store and a restore of the record do to the reference.
    static void StoreAndRestore(Common::Ref<IRewardsContainer>& ref) {
        ref.OnBeforeSerialize();
        ref.OnAfterDeserialize();
    }

    platform::Engine engine;
    platform::GameObject* holder = engine.CreateGameObject("Holder");
};

} // namespace

TEST_F(RefTest, ASceneObjectStandsForItsFirstComponentImplementingTheInterface) {
    // The unrelated component comes first and must be skipped; the second Rewards, added last,
    // must not be chosen over the first.
    holder->AddComponent<Unrelated>();
    auto* rewards = holder->AddComponent<Rewards>();
    holder->AddComponent<Rewards>();
    Common::Ref<IRewardsContainer> ref;
    ref.SetObj(holder);
    EXPECT_EQ(ref.StoredObject(), rewards);
    StoreAndRestore(ref);
    ASSERT_EQ(ref.Value(), rewards);
    EXPECT_EQ(ref.Value()->Count(), 3);
}

TEST_F(RefTest, WhatDoesNotImplementTheInterfaceReadsAsNone) {
    auto* unrelated = holder->AddComponent<Unrelated>();
    // Three inputs lead to none: an object without a fitting component, a component of the wrong
    // type, and null.
    for (platform::Object* given : {static_cast<platform::Object*>(holder), static_cast<platform::Object*>(unrelated),
                                    static_cast<platform::Object*>(nullptr)}) {
        Common::Ref<IRewardsContainer> ref;
        ref.SetObj(given);
        StoreAndRestore(ref);
        EXPECT_EQ(ref.StoredObject(), nullptr);
        EXPECT_EQ(ref.Value(), nullptr);
    }
}

TEST_F(RefTest, AComponentGivenDirectlyReadsBackAsItself) {
    auto* rewards = holder->AddComponent<Rewards>();
    Common::Ref<IRewardsContainer> ref;
    ref.SetObj(rewards);
    EXPECT_EQ(ref.Value(), nullptr) << "the typed view comes with the restore";
    StoreAndRestore(ref);
    EXPECT_EQ(ref.Value(), rewards);
}

TEST_F(RefTest, ADestroyedTargetReadsAsNone) {
    auto* rewards = holder->AddComponent<Rewards>();
    Common::Ref<IRewardsContainer> ref;
    ref.SetObj(rewards);
    StoreAndRestore(ref);
    // The reference does not own its target, so after the destruction both views must read as null
    // and not as a dangling pointer.
    engine.DestroyImmediate(rewards);
    EXPECT_EQ(ref.Value(), nullptr);
    EXPECT_EQ(ref.StoredObject(), nullptr);

    // A new target set after a restore does not revive the old typed view.
    auto* other = engine.CreateGameObject("Other")->AddComponent<Rewards>();
    Common::Ref<IRewardsContainer> second;
    second.SetObj(holder->AddComponent<Rewards>());
    StoreAndRestore(second);
    // Destroying the holder takes its Rewards with it, and with that the target of the typed view.
    engine.DestroyImmediate(holder);
    // The new target is alive, but Value stays null until the next restore builds the view again.
    second.SetObj(other);
    EXPECT_EQ(second.Value(), nullptr);
    StoreAndRestore(second);
    EXPECT_EQ(second.Value(), other);
}
