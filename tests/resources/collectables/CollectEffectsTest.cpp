// The collect effects in the game's scene: how gains are cut into pieces, and how the shown coins, energy
// and tool pieces follow the gains as the pieces land.
#include "resources/ResourcesTestSupport.h"

#include "resources/collectables/CollectableRefs.h"
#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ChestsLogic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace {

using Collectables::CollectablesCoreLogic;
using Collectables::EnumCollectable;
using resourcestest::ResourcesTest;
using Shop::Data::CurrencyTransaction;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

// The piece count is the gain itself up to 50. Above that the gain is divided by 50 and the
// remainder goes into the first piece: 120 / 50 = 2 with 20 left over, so the first piece carries
// 22 and the other 49 carry 2, and 22 + 98 = 120. For 51 the share is 1 with 1 left over, so the
// first carries 2.
TEST(CollectablesCoreLogic, CutsAGainIntoAtMostFiftyPiecesThatAddUpToIt) {
    const struct {
        int32_t count;
        size_t pieces;
        int32_t first;
        int32_t others;
    } cases[] = {{7, 7, 1, 1}, {50, 50, 1, 1}, {51, 50, 2, 1}, {120, 50, 22, 2}, {100000, 50, 2000, 2000}};
    for (const auto& c : cases) {
        const std::vector<int32_t> amounts = CollectablesCoreLogic::SplitAmounts(c.count, c.count);
        ASSERT_EQ(amounts.size(), c.pieces) << c.count;
        EXPECT_EQ(amounts.front(), c.first) << c.count;
        EXPECT_EQ(amounts.back(), c.others) << c.count;
        EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0), c.count);
    }
    // Nothing to hand out, or a negative second argument, must answer an empty list rather than
    // one piece of zero, so that a caller starts no flight.
    EXPECT_TRUE(CollectablesCoreLogic::SplitAmounts(0, 5).empty());
    EXPECT_TRUE(CollectablesCoreLogic::SplitAmounts(5, -3).empty());
}

// Plays gains in the full scene and keeps the amounts of the landed pieces in landing order. A
// test starts the scene, picks the kind to record, makes a gain, and then compares landed with the
// shown counter.
class CollectEffects : public ResourcesTest {
protected:
    // Runs frames until no piece flies (at most ten seconds).
    void Land() {
        // The bound keeps a piece that gets stuck from hanging the test: the loop then simply ends
        // and the expectations after it fail.
        for (int i = 0; i < 600 && Get<Collectables::CollectablesFeature>().activeCollectablesCount > 0; ++i)
            Frame();
        // The extra frame lets whatever follows the last landing catch up. It also runs when
        // nothing was flying, so Land after a gain without pieces still moves the game on by one
        // frame.
        Frame();
    }
    void Gain(EnumCurrencyType type, int32_t amount, bool withoutAnimation) {
        // The gain goes through the wallet's own transaction path, so the balance and the flight
        // come from the same call. With withoutAnimation true the balance grows but no piece
        // starts.
        Shop().CreateTransaction(std::make_shared<CurrencyTransaction>("test", EnumCurrencyChangeCategory::DebugConsole,
                                                                       type, amount, true, withoutAnimation));
    }
    std::vector<int32_t> landed;
    // Declared after landed, so it is destroyed before the vector its callback writes to, and both
    // go before the base destructor stops the engine.
    framework::Connection collected;
    void RecordLanding(EnumCollectable type) {
        // Needs a started scene, because the feature is looked up in it. One signal reports pieces
        // of different kinds, hence the filter on type.
        collected = Get<Collectables::CollectablesFeature>().OnCollected.Subscribe(
            [this, type](EnumCollectable kind, int32_t amount) {
                // A landing of another kind, from some side gain, must not get into the recorded
                // list.
                if (kind == type)
                    landed.push_back(amount);
            });
    }
};

TEST_F(CollectEffects, RaisesTheShownCoinsPieceByPieceUntilTheyReachTheBalance) {
    Start();
    RecordLanding(EnumCollectable::Money);
    // The starting balance comes from the game's settings, so the test measures from it instead of
    // assuming a number.
    const int32_t coins = Shop().money;
    Gain(EnumCurrencyType::Coins, 7, false);
    EXPECT_EQ(Shop().moneyVisible, coins) << "nothing shows before a piece lands";
    // Seven is below the cap of 50, so it flies as seven pieces of 1. They are counted as active
    // within the call that made the gain, before a frame has run.
    EXPECT_EQ(Get<Collectables::CollectablesFeature>().activeCollectablesCount, 7);
    // A point in the middle of the flight: long enough for the first piece to land, too short for
    // the last. A change to the flight time or to the delay between pieces can move this window.
    Frames(45);
    EXPECT_GT(Shop().moneyVisible, coins);
    EXPECT_LT(Shop().moneyVisible, coins + 7) << "the pieces land one after another";
    Land();
    EXPECT_EQ(landed, std::vector<int32_t>(7, 1));
    EXPECT_EQ(Shop().moneyVisible, coins + 7);
    EXPECT_FALSE(Get<Collectables::CollectablesFeature>().isCollecting);
}

TEST_F(CollectEffects, AGainFliesFromTheRectangleGivenForItOnceAndTheNextFromItsUsualPlace) {
    const struct {
        EnumCurrencyType currency;
        EnumCollectable piece;
    } cases[] = {{EnumCurrencyType::Coins, EnumCollectable::Money}, {EnumCurrencyType::Emeralds, EnumCollectable::Emeralds}};
    Start();
    for (const auto& c : cases) {
        // New pieces become children of the parent kept in the refs of their kind, so watching
        // that object's children shows where they start.
        platform::GameObject* parent = nullptr;
        for (const auto& refs : Get<Collectables::CollectablesFeature>().items)
            if (refs && refs->type == c.piece)
                parent = refs->parent.Get();
        ASSERT_NE(parent, nullptr);
        std::set<platform::GameObject*> known;
        // Where the pieces made by the last gain stand: how many of them inside the rectangle, and how many.
        const auto newPieces = [&](const platform::Rect& zone) {
            std::pair<int, int> inside{0, 0};
            for (int i = 0; i < parent->ChildCount(); ++i) {
                platform::GameObject* piece = parent->Child(i);
                // insert reports false for a child seen by an earlier call, so a call counts just
                // the pieces added since the one before.
                if (!known.insert(piece).second)
                    continue;
                const platform::Vector2 at = platform::ui::RectTransform::WorldPosition(*piece);
                inside.first += at.x >= zone.x && at.x <= zone.x + zone.width && at.y >= zone.y &&
                                at.y <= zone.y + zone.height;
                ++inside.second;
            }
            return inside;
        };
        // Far off to the negative side and only 30 by 20, so a piece leaving from its usual place
        // cannot fall inside by chance.
        const platform::Rect card{-4000, -3000, 30, 20};
        // The result is dropped on purpose: this call marks the children already there as known,
        // so that they don't count as pieces of the first gain.
        newPieces(card);
        Shop().SetSource(c.currency, std::optional<platform::Rect>(card));
        Gain(c.currency, 4, false);
        // Read before a frame runs, while the pieces still stand at their start points. A frame in
        // between would let them move out of the rectangle.
        EXPECT_EQ(newPieces(card), std::make_pair(4, 4)) << static_cast<int>(c.currency);
        Land();
        // No SetSource this time. The first gain used the rectangle up, so none of these three
        // pieces may start in it.
        Gain(c.currency, 3, false);
        EXPECT_EQ(newPieces(card), std::make_pair(0, 3)) << "the rectangle served one gain only";
        Land();
    }
}

TEST_F(CollectEffects, APiecesStartPointsLeaveTheGamesRandomDrawsAsTheyWere) {
    Start();
    Frames(2);
    // A copy in the same state as the scene's source. The game draws from random through the
    // helper, so a draw made by the flight would move random ahead and leave the copy behind.
    platform::Random untouched = random;
    Gain(EnumCurrencyType::Coins, 7, false);
    Frames(2);
    ASSERT_EQ(Get<Collectables::CollectablesFeature>().activeCollectablesCount, 7) << "the pieces fly";
    // One stray draw shifts the sequence, and with a range this wide shifted values are very
    // unlikely to match three times in a row.
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(random.Range(0, 1 << 30), untouched.Range(0, 1 << 30))
            << "a generator's next item is the one it would have been without the flight";
}

TEST_F(CollectEffects, FliesAGainShownWithoutPiecesAlongWithTheNextAnimatedOne) {
    Start();
    RecordLanding(EnumCollectable::Emeralds);
    const int32_t emeralds = Shop().emeralds;
    Gain(EnumCurrencyType::Emeralds, 3, true);
    Land();
    // The balance already holds the 3, but the shown value stays behind, because no piece has
    // landed to raise it.
    EXPECT_EQ(Shop().emeraldsVisible, emeralds);
    Gain(EnumCurrencyType::Emeralds, 120, false);
    Land();
    EXPECT_EQ(landed.size(), 50u);
    // The 3 held back and the 120 of this gain both arrive: 3 + 120 = 123, still within the cap of
    // 50 pieces.
    EXPECT_EQ(Shop().emeraldsVisible, emeralds + 123);
}

TEST_F(CollectEffects, ShowsEveryEnergyGainOnceAndSpendsNotAtAll) {
    Start();
    RecordLanding(EnumCollectable::Energy);
    Energy::EnergyFeature& meter = EnergyMeter();
    const int32_t energy = meter.energy;
    using Energy::Data::EnergyTransaction;
    using Energy::Data::EnumEnergyChangeCategory;
    // Posted changes wait in a queue until a frame applies them, so all three meet in the same
    // pass. The last argument is withoutAnimation: of the three, the lottery gain alone has it
    // false and flies.
    meter.PostTransaction(
        std::make_shared<const EnergyTransaction>("spend", EnumEnergyChangeCategory::Generator, -4, true));
    meter.PostTransaction(
        std::make_shared<const EnergyTransaction>("lottery", EnumEnergyChangeCategory::Lottery, 3, false));
    meter.PostTransaction(
        std::make_shared<const EnergyTransaction>("ad", EnumEnergyChangeCategory::EnergyForAd, 2, true));
    Frame();
    // The balance has all three changes by now, while the counter still lacks the 3 points in the
    // air: -4 + 2 = -2 against the start.
    EXPECT_EQ(meter.energyVisible, energy - 4 + 2) << "a spend and a gain without pieces show at once";
    Land();
    EXPECT_EQ(landed, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(meter.energyVisible, energy - 4 + 3 + 2);
    EXPECT_EQ(meter.energyVisible, meter.energy);
}

TEST_F(CollectEffects, RaisesTheShownExperienceAsItsPiecesLand) {
    Start();
    RecordLanding(EnumCollectable::Experience);
    auto& experience = Get<Experience::ExperienceFeature>();
    const int32_t shown = experience.experienceVisible;
    // The rectangle is where the pieces start. Four points fly as four pieces of 1, and the shown
    // value is checked before a frame has run.
    experience.AddExperience(Experience::Data::ExperienceTransaction(
        "test", Experience::Data::EnumExperienceChangeCategory::None, 4, platform::Rect{200, 900, 80, 80}));
    EXPECT_EQ(experience.experienceVisible, shown);
    Land();
    EXPECT_EQ(landed, std::vector<int32_t>(4, 1));
    EXPECT_EQ(experience.experienceVisible, shown + 4);
}

TEST_F(CollectEffects, FliesToolGainsCappedAtFiftyPiecesAndToolLossesNotAtAll) {
    Start();
    RecordLanding(EnumCollectable::Tool);
    auto& tools = Get<GoldenTools::ToolsCoreLogic>();
    const struct {
        int32_t delta;
        size_t pieces;
    } cases[] = {{3, 3}, {-2, 0}, {100000, 50}};
    for (const auto& c : cases) {
        // The recorder keeps adding to the same vector, so without this the pieces of earlier
        // cases would be counted again.
        landed.clear();
        // The loss of 2 comes after the gain of 3, so there are tools to take away. It must start
        // no piece, and Land then runs a single frame.
        tools.ChangeToolsAmount(GoldenTools::Data::EnumTool::Axe, c.delta,
                                GoldenTools::Data::EnumToolsChangeReason::DebugConsole);
        EXPECT_EQ(static_cast<size_t>(Get<Collectables::CollectablesFeature>().activeCollectablesCount), c.pieces);
        Land();
        EXPECT_EQ(landed.size(), c.pieces) << c.delta;
    }
}

TEST_F(CollectEffects, AddsSentItemsToTheChestsShownContentsInTheOrderSentAsTheyLand) {
    // The chests take the batches in and tell the fly-in of each.
    Start([](platform::Scene& scene) { scene.Find("Items")->AddComponent<Items::Logic::ChestsLogic>(); });
    using Items::Data::EnumField;
    using Items::Data::EnumItemType;
    using Items::Data::ItemTypeAndLevel;
    const size_t before = Board().itemsInChestsVisible->size();
    // Two items share one start rectangle, so the list of rectangles may be shorter than the list
    // of items.
    Board().PostChestBatch(Items::Data::ItemsToChestTransaction(
        std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 2}}, EnumField::Main,
        std::vector<platform::Rect>{{100, 100, 50, 50}}));
    Board().PostChestBatch(Items::Data::ItemsToChestTransaction(ItemTypeAndLevel{EnumItemType::Apple, 3},
                                                                EnumField::Main, platform::Rect{}, false));
    Frame();
    // The batch without animation is in the chest at once, but after the two sent before it.
    EXPECT_EQ(Board().itemsInChestsVisible->size(), before + 1);
    Land();
    const auto& visible = *Board().itemsInChestsVisible;
    // Appending in order of arrival would put the level 3 apple first, since it got in while the
    // others flew. The shown list must follow the order of sending: apple 1, herb 2, apple 3.
    ASSERT_EQ(visible.size(), before + 3);
    EXPECT_EQ(visible[before].item, (ItemTypeAndLevel{EnumItemType::Apple, 1}));
    EXPECT_EQ(visible[before + 1].item, (ItemTypeAndLevel{EnumItemType::Herb, 2}));
    EXPECT_EQ(visible[before + 2].item, (ItemTypeAndLevel{EnumItemType::Apple, 3}));
}

} // namespace
