// The collections window drawn over the real board and wallet: a row's cells open for the discovered levels
// and closed with a question mark above them, arrows between the cells of a line of four, the claim button
// only while the collection is ready (a double tap pays once), the field reward row at the top with its own
// currency's picture, and a redraw before the first show refused with a message.
#include "resources/ResourcesTestSupport.h"

#include "events/collections/CollectionsBuilder.h"
#include "events/collections/CollectionsFeature.h"
#include "events/collections/views/CollectionsViewLogic.h"
#include "events/collections/views/CollectionsViewRefs.h"

#include "items/data/EnumItemType.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Collections::CollectionsFeature;
using Collections::Data::CollectionFieldReward;
using Collections::Views::CollectionsViewLogic;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Shop::Data::EnumCurrencyType;

class CollectionsWindowTest : public resourcestest::ResourcesTest {
protected:
    void SetUp() override {
        Start([](platform::Scene& scene) {
            Collections::BuildCollections(scene);
            scene.CreateRoot("Host");
        });
    }
    CollectionsFeature& Feature() { return Get<CollectionsFeature>(); }
    CollectionsViewLogic& Window() { return Get<CollectionsViewLogic>(); }
    platform::GameObject& Host() { return *Window().GetGameObject().GetScene().Find("Host"); }
    bool Shown(const platform::GameObject* object) { return object && object->ActiveSelf(); }
};

TEST_F(CollectionsWindowTest, CellsOpenForDiscoveredLevelsWithArrowsBetweenTheCellsOfALineOfFour) {
    Place(EnumItemType::Herb, 4);
    ASSERT_EQ(Board().GetItemMaxKnownLevel(EnumItemType::Herb), 4);
    ASSERT_EQ(Board().GetSettings(EnumItemType::Herb)->maxLevel, 7);
    Feature().CreateCollection(EnumItemType::Herb, EnumField::Astronomy, EnumCurrencyType::Coins, 20);
    Feature().Show(Host(), EnumField::Astronomy);
    ASSERT_EQ(Window().View()->uiElements.size(), 1u);
    const auto& row = *Window().View()->uiElements[0];
    ASSERT_EQ(row.cells.size(), 7u);
    const std::vector<bool> open = {true, true, true, true, false, false, false};
    const std::vector<bool> arrows = {true, true, true, false, true, true, false};
    for (size_t i = 0; i < 7; ++i) {
        const auto& cell = *row.cells[i];
        EXPECT_EQ(Shown(&cell.itemIcon->GetGameObject()), open[i]) << i;
        EXPECT_EQ(Shown(cell.questionMark.Get()), !open[i]) << i;
        EXPECT_EQ(Shown(cell.arrow.Get()), arrows[i]) << i;
        EXPECT_EQ(cell.itemIconClosed->sprite, cell.itemIcon->sprite);
    }
    // Not ready: the disabled claim button.
    EXPECT_FALSE(Shown(&row.claimButton->GetGameObject()));
    EXPECT_TRUE(Shown(row.disabledClaimButton.Get()));
}

TEST_F(CollectionsWindowTest, TheClaimButtonPaysAReadyCollectionOnceAndTheFieldRewardRowHeadsTheList) {
    Feature().CreateCollection(EnumItemType::Gnome, EnumField::Astronomy, EnumCurrencyType::Coins, 40);
    Feature().CreateCollectionsFieldReward(
        CollectionFieldReward(EnumField::Astronomy, 15, EnumCurrencyType::Coins, "astronomy_collections"));
    Place(EnumItemType::Gnome, Board().GetSettings(EnumItemType::Gnome)->maxLevel);
    Feature().Show(Host(), EnumField::Astronomy);
    auto& row = *Window().View()->uiElements[0];
    auto& fieldRow = *Window().View()->fieldRewardElement;
    EXPECT_EQ(fieldRow.GetGameObject().SiblingIndex(), 0);
    // The field reward pays coins, and its row shows the coins' picture.
    EXPECT_EQ(fieldRow.currencyIcon->sprite, Shop().GetCurrencySprite(EnumCurrencyType::Coins));
    EXPECT_NE(fieldRow.currencyIcon->sprite, Shop().GetCurrencySprite(EnumCurrencyType::Emeralds));
    EXPECT_FALSE(Shown(&fieldRow.claimButton->GetGameObject()));
    ASSERT_TRUE(Shown(&row.claimButton->GetGameObject()));

    const int32_t coins = Shop().money;
    row.claimButton->onClick.Invoke();
    row.claimButton->onClick.Invoke();
    EXPECT_EQ(Shop().money, coins + 40);
    EXPECT_TRUE(Shown(row.completedLabel.Get()));
    EXPECT_FALSE(Shown(row.rewardGroup.Get()));
    // Every collection claimed: the field reward can be claimed now, once.
    EXPECT_TRUE(Shown(&fieldRow.claimButton->GetGameObject()));
    fieldRow.claimButton->onClick.Invoke();
    fieldRow.claimButton->onClick.Invoke();
    EXPECT_EQ(Shop().money, coins + 55);
    EXPECT_TRUE(Shown(fieldRow.completedLabel.Get()));
}

TEST_F(CollectionsWindowTest, ARedrawBeforeTheFirstShowIsRefusedWithAMessage) {
    platform::LogCapture log;
    Window().Refresh(EnumField::Astronomy);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "View was not shown yet!"));
    EXPECT_EQ(Window().View(), nullptr);
}

} // namespace
