// Item collections over the real board and wallet: readiness follows the board's known level of the type,
// a claim pays only a ready, unclaimed collection (a double tap pays once), the field reward only once every
// collection of its field is claimed, out-of-range rewards are refused at creation, and the collections
// survive a restart in the save's own field names.
#include "resources/ResourcesTestSupport.h"

#include "events/collections/CollectionsBuilder.h"
#include "events/collections/CollectionsFeature.h"

#include "game/save/StoredDataRecords.h"
#include "items/data/EnumItemType.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Collections::CollectionsFeature;
using Collections::Data::CollectionFieldReward;
using Collections::Data::ShortCollectionData;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Shop::Data::EnumCurrencyType;

// Runs the collections feature on the shared resources fixture, so discoveries come from items
// really placed on the board and payments show in the real wallet.
class CollectionsTest : public resourcestest::ResourcesTest {
protected:
    void StartCollections() {
        Start([](platform::Scene& scene) { Collections::BuildCollections(scene); });
    }
    // Looked up on each call, so tests can go on using it after Restart has built a new scene.
    CollectionsFeature& Feature() { return Get<CollectionsFeature>(); }
    // Read from the board's settings, so the tests hold whatever the highest level of a type is.
    int32_t MaxLevel(EnumItemType type) { return Board().GetSettings(type)->maxLevel; }
    // The player discovers the type's highest level on the main board.
    void Discover(EnumItemType type) { Place(type, MaxLevel(type)); }
    // Three astronomy collections and the field's reward.
    void CreateAstronomy() {
        // The order of creation matters: the restart test expects Herb at index 1. A failed ASSERT
        // in this helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(Feature().CreateCollection(EnumItemType::Apple, EnumField::Astronomy, EnumCurrencyType::Coins, 30));
        ASSERT_TRUE(
            Feature().CreateCollection(EnumItemType::Herb, EnumField::Astronomy, EnumCurrencyType::Emeralds, 5));
        ASSERT_TRUE(Feature().CreateCollection(EnumItemType::Gnome, EnumField::Astronomy, EnumCurrencyType::Coins, 40));
        // The 25 emeralds differ from Herb's 5, so a test can tell the field's payment from a
        // collection's.
        ASSERT_TRUE(Feature().CreateCollectionsFieldReward(
            CollectionFieldReward(EnumField::Astronomy, 25, EnumCurrencyType::Emeralds, "astronomy_collections")));
    }
};

TEST_F(CollectionsTest, ACollectionIsReadyOnceItsTypesHighestLevelIsKnownWhereverItWasReached) {
    StartCollections();
    CreateAstronomy();
    int advanced = 0;
    auto onAdvance = Feature().OnCollectionAdvance.Subscribe([&](const ShortCollectionData&, int32_t) { ++advanced; });
    // Collections exist but no level is known yet, so having a record is not enough to be ready.
    EXPECT_FALSE(Feature().TryGetReadyToCollectCollectionsOnField(EnumField::Astronomy).first);
    Discover(EnumItemType::Herb);
    // Reached on the main board: an astronomy collection does not advance, but it is ready all the same.
    EXPECT_EQ(advanced, 0);
    const auto [any, ready] = Feature().TryGetReadyToCollectCollectionsOnField(EnumField::Astronomy);
    ASSERT_TRUE(any);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].collectionType, EnumItemType::Herb);
    EXPECT_TRUE(Feature().IsAnyCollectionReadyToCollectOnField(EnumField::Astronomy));
    // Readiness is asked for the collection's own field, not for the board where the item was
    // found: Herb was placed on the main board, yet Main has no collection to claim.
    EXPECT_FALSE(Feature().IsAnyCollectionReadyToCollectOnField(EnumField::Main));
}

TEST_F(CollectionsTest, AClaimPaysOnlyAReadyUnclaimedCollectionSoADoubleTapPaysOnce) {
    StartCollections();
    CreateAstronomy();
    const int32_t coins = Shop().money;
    // A collection is identified by item type and field together; the same Apple under Main, tried
    // at the end, is another key.
    const ShortCollectionData apple(EnumItemType::Apple, EnumField::Astronomy);
    // Not ready: nothing is paid or marked.
    EXPECT_FALSE(Feature().CompleteCollection(apple).first);
    EXPECT_EQ(Shop().money, coins);
    Discover(EnumItemType::Apple);
    int completed = 0;
    auto onComplete = Feature().OnCollectionComplete.Subscribe([&](const auto&) { ++completed; });
    EXPECT_TRUE(Feature().CompleteCollection(apple).first);
    // No frame runs between the two claims, so the first call itself must mark the collection as
    // claimed before it returns.
    EXPECT_FALSE(Feature().CompleteCollection(apple).first);
    // Paid 30 once; a second payment would show as 60.
    EXPECT_EQ(Shop().money, coins + 30);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Feature().GetCollectionData(apple).second.isCompleted);
    // A key without a record pays nothing and names the item.
    platform::LogCapture log;
    EXPECT_FALSE(Feature().CompleteCollection(ShortCollectionData(EnumItemType::Apple, EnumField::Main)).first);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Cant Find Item"));
}

TEST_F(CollectionsTest, TheFieldRewardIsClaimableOnceEveryCollectionOfItsFieldIsClaimedAndPaysOnce) {
    StartCollections();
    CreateAstronomy();
    for (EnumItemType type : {EnumItemType::Apple, EnumItemType::Herb})
        Discover(type);
    for (EnumItemType type : {EnumItemType::Apple, EnumItemType::Herb})
        ASSERT_TRUE(Feature().CompleteCollection(ShortCollectionData(type, EnumField::Astronomy)).first);
    // Two of the three collections are claimed and Gnome is not, which is enough to hold the field
    // reward back.
    EXPECT_FALSE(Feature().IsFieldCollectionCanBeCollected(EnumField::Astronomy));
    // Read after Herb has paid its 5 emeralds, so the difference checked below is the field reward
    // alone.
    const int32_t emeralds = Shop().emeralds;
    // The claim checks the condition itself and refuses, so it does not rely on the caller having
    // asked first.
    EXPECT_FALSE(Feature().CompleteField(EnumField::Astronomy));
    EXPECT_EQ(Shop().emeralds, emeralds);
    Discover(EnumItemType::Gnome);
    ASSERT_TRUE(Feature().CompleteCollection(ShortCollectionData(EnumItemType::Gnome, EnumField::Astronomy)).first);
    EXPECT_TRUE(Feature().IsFieldCollectionCanBeCollected(EnumField::Astronomy));
    EXPECT_TRUE(Feature().CompleteField(EnumField::Astronomy));
    EXPECT_FALSE(Feature().CompleteField(EnumField::Astronomy));
    EXPECT_EQ(Shop().emeralds, emeralds + 25);
    // Means "can be claimed now": it is false before the last collection is claimed and false
    // again once the reward is paid.
    EXPECT_FALSE(Feature().IsFieldCollectionCanBeCollected(EnumField::Astronomy));
}

TEST_F(CollectionsTest, AFieldRewardWithoutCollectionsIsClaimableThoughNoCollectionIsReady) {
    StartCollections();
    ASSERT_TRUE(Feature().CreateCollectionsFieldReward(
        CollectionFieldReward(EnumField::Xmas, 10, EnumCurrencyType::Coins, "")));
    // With no collections in the field none is left unclaimed, so the condition holds at once.
    EXPECT_TRUE(Feature().IsFieldCollectionCanBeCollected(EnumField::Xmas));
    // The two questions are independent, so a caller interested in the field reward has to ask for
    // it separately.
    EXPECT_FALSE(Feature().IsAnyCollectionReadyToCollectOnField(EnumField::Xmas));
}

TEST_F(CollectionsTest, RewardAmountsOutsideSixteenBitsAndRepeatedKeysAreRefusedWithAnError) {
    StartCollections();
    platform::LogCapture log;
    struct Case {
        int32_t amount;
        bool created;
    };
    // The largest accepted amount is 65535, the top of an unsigned 16-bit number. Cut down to 16
    // bits instead of being refused, 70000 would turn into 4464 and -1 into 65535.
    for (const Case& c : {Case{70000, false}, Case{-1, false}, Case{65536, false}, Case{65535, true}}) {
        // Clears the key before each row, otherwise a row could be refused as a repeat and not for
        // its amount. The last row's collection stays for the checks after the loop.
        Feature().ResetFieldCollections(EnumField::Astronomy);
        EXPECT_EQ(
            Feature().CreateCollection(EnumItemType::Apple, EnumField::Astronomy, EnumCurrencyType::Coins, c.amount),
            c.created)
            << c.amount;
        // A refused amount must leave no record behind, not even one without a reward.
        EXPECT_EQ(Feature().HasCollection(ShortCollectionData(EnumItemType::Apple, EnumField::Astronomy)), c.created);
    }
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "cannot pay 70000"));
    EXPECT_EQ(Feature().GetCollectionData(ShortCollectionData(EnumItemType::Apple, EnumField::Astronomy)).second.reward,
              65535);
    // The amount 3 is valid, so only the existing key can be the reason for refusal. The first
    // reward stays as it was.
    EXPECT_FALSE(Feature().CreateCollection(EnumItemType::Apple, EnumField::Astronomy, EnumCurrencyType::Coins, 3));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "You are trying to add an existing collection!"));
    EXPECT_EQ(Feature().GetCollectionData(ShortCollectionData(EnumItemType::Apple, EnumField::Astronomy)).second.reward,
              65535);
}

TEST_F(CollectionsTest, CollectionsAndFieldRewardsSurviveARestartAndAResetFieldSavesNoneOfIt) {
    StartCollections();
    CreateAstronomy();
    // A second Apple collection under another field. It must survive when the astronomy field is
    // reset later.
    Feature().CreateCollection(EnumItemType::Apple, EnumField::Main, EnumCurrencyType::Coins, 7);
    Discover(EnumItemType::Herb);
    Feature().CompleteCollection(ShortCollectionData(EnumItemType::Herb, EnumField::Astronomy));
    Restart(60, [](platform::Scene& scene) { Collections::BuildCollections(scene); });
    ASSERT_EQ(Feature().Collections[EnumField::Astronomy].size(), 3u);
    // Index 1 is Herb's place at creation, so the save keeps the order as well as the claimed
    // mark.
    EXPECT_EQ(Feature().Collections[EnumField::Astronomy][1].collectionType, EnumItemType::Herb);
    EXPECT_TRUE(Feature().Collections[EnumField::Astronomy][1].isCompleted);
    EXPECT_EQ(Feature().Collections[EnumField::Main].size(), 1u);
    EXPECT_EQ(Feature().FieldRewards.at(EnumField::Astronomy).collectionId, "astronomy_collections");

    Feature().ResetFieldCollections(EnumField::Astronomy);
    // Raises the save event directly, so the record can be read without another restart.
    Save().OnSave.Invoke();
    const auto& record = *Save().data->collections;
    // Of four collections only Apple under Main is left: the reset dropped the three astronomy
    // ones, including the claimed Herb, together with the field's reward.
    ASSERT_EQ(record.collections.size(), 1u);
    EXPECT_EQ(record.collections[0].field, EnumField::Main);
    EXPECT_TRUE(record.fieldsRewards.empty());
    EXPECT_FALSE(Feature().HasCollection(ShortCollectionData(EnumItemType::Apple, EnumField::Astronomy)));
}

} // namespace
