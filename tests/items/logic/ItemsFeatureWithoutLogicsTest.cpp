// The board facade on a scene without the logics that implement its operations: every operation answers its
// safe value and logs one error naming the operation and the interface nothing implements.
#include "items/BoardTestSupport.h"

#include "items/data/ItemSpawnData.h"

#include "platform/core/GameObject.h"

#include <functional>

using namespace boardtest;

namespace {

// The scene is built here with the facade as its only component, and Start is not called, so
// nothing answers the facade's calls. The first test walks a table of operations and checks both
// the fallback answer and the logged error; the second covers the questions the facade answers
// from its own data.
class FacadeAlone : public BoardTest {
protected:
    void SetUp() override {
        // The settings are assigned while the scene is being built, so the component has them
        // before the first frame runs.
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            auto* items = scene.CreateRoot("Items")->AddComponent<ItemsFeature>();
            items->settings = SmallSettings(3, 3);
        });
        engine.LoadScene("Game");
        Frames(2);
    }
};

// One row of the table: the two names go into the expected message, and the function makes the
// call.
struct Case {
    const char* operation;
    // Used word for word in the message, so it can also be a description, as in the last row.
    const char* interface;
    // Calls the operation and tells whether it answered its safe value.
    std::function<bool(ItemsFeature&)> answersSafeValue;
};

} // namespace

// Each operation is asked twice, because the error is meant to come once per operation and not
// once per call.
TEST_F(FacadeAlone, EveryOperationWithoutItsImplementationLogsOnceAndAnswersTheSafeValue) {
    auto apple = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), EnumField::Main,
                                            Common::Vec2Int{0, 0}, EnumItemAccessState::Opened);
    // Typed as a view pointer, because a bare nullptr would fit both the view and the record forms
    // of the merge rule.
    Items::Refs::ItemRefs* const noView = nullptr;
    Items::Data::BoardItem record;
    record.data = apple;
    const std::vector<Case> cases = {
        {"GetFreeCell", "IBoardQueries", [](ItemsFeature& f) { return f.GetFreeCell(EnumField::Main) == nullptr; }},
        {"GetFreeCellsCount", "IBoardQueries",
         [](ItemsFeature& f) { return f.GetFreeCellsCount(EnumField::Main) == 0; }},
        {"GetClosestEmptyCell", "IBoardQueries",
         [](ItemsFeature& f) {
             return f.GetClosestEmptyCell(EnumField::Main, {1, 1}, {1, 1}) == nullptr;
         }},
        {"GetCellPosition", "IBoardQueries",
         [](ItemsFeature& f) {
             return f.GetCellPosition(EnumField::Main, {0, 0}) == platform::Vector2{};
         }},
        {"ToRefs", "IBoardQueries", [&](ItemsFeature& f) { return f.ToRefs(apple.get()) == nullptr; }},
        {"ChangeField", "IBoardQueries",
         [](ItemsFeature& f) {
             // The call returns nothing, so the fallback shows in the state: the shown board stays
             // Main.
             f.ChangeField(EnumField::Bakery);
             return f.field == EnumField::Main;
         }},
        {"ReplaceItem", "IBoardQueries",
         [](ItemsFeature& f) {
             // Nothing can be read back from this call, so the row always passes here and only the
             // logged error is tested.
             f.ReplaceItem(nullptr, {EnumItemType::Herb, 1});
             return true;
         }},
        {"AddItemInSpawnOrder", "ISpawnQueue",
         [&](ItemsFeature& f) {
             f.AddItemInSpawnOrder(
                 std::make_shared<Items::Data::ItemSpawnData>(apple, EnumItemSpawnReason::Generator, 0.0f));
             // The spawn is dropped and not kept waiting for an implementation.
             return f.itemsToSpawn.empty();
         }},
        {"DestroyItem", "ISpawnQueue",
         [&](ItemsFeature& f) {
             f.DestroyItem(apple, 0.0f);
             return true;
         }},
        // The view forms and the record forms of the merge rule ask the same rule.
        {"ItemsCanBeMatched", "IMergeRule",
         [&](ItemsFeature& f) {
             // Both forms share one error: two forms asked twice make four calls, and still a
             // single message is expected.
             return f.ItemsCanBeMatched(false, noView, noView) == nullptr &&
                    f.ItemsCanBeMatched(false, &record, &record) == nullptr;
         }},
        {"ItemsCanBeMatchedWithoutBooster", "IMergeRule",
         [&](ItemsFeature& f) {
             return f.ItemsCanBeMatchedWithoutBooster(false, noView, noView) == nullptr &&
                    f.ItemsCanBeMatchedWithoutBooster(false, &record, &record) == nullptr;
         }},
        {"GetItemSprite", "IItemPresentation",
         [](ItemsFeature& f) {
             return f.GetItemSprite({EnumItemType::Apple, 1}, false).empty();
         }},
        {"GetItemName", "IItemPresentation",
         [](ItemsFeature& f) { return f.GetItemName(EnumItemType::Apple).empty(); }},
        {"ItemToString", "IItemPresentation", [&](ItemsFeature& f) { return f.ItemToString(*apple).empty(); }},
        {"GetItemSellCost", "IItemPresentation",
         [](ItemsFeature& f) {
             return f.GetItemSellCost({EnumItemType::Apple, 2}) == 0;
         }},
        {"GetStoredSettings", "IItemPresentation",
         [](ItemsFeature& f) {
             return f.GetStoredSettings({EnumItemType::Caldron, 1}) == nullptr;
         }},
        {"GetConsumeItemResultAmount", "IItemPresentation",
         [](ItemsFeature& f) {
             return f.GetConsumeItemResultAmount({EnumItemType::Apple, 1}) == 0;
         }},
        {"IsItemCanBeTransformed", "IItemPresentation",
         [](ItemsFeature& f) { return !f.IsItemCanBeTransformed(nullptr); }},
        {"GetPossibleRecipes", "IRecipeSearch",
         [](ItemsFeature& f) { return !f.GetPossibleRecipes(EnumItemType::Juice, {}).has_value(); }},
        {"GetSettings", "the item settings index",
         [](ItemsFeature& f) { return f.GetSettings(EnumItemType::Apple) == nullptr; }},
    };
    ItemsFeature& items = Items();
    for (const Case& c : cases) {
        // A fresh capture for each row, so the count below does not include errors of earlier
        // rows.
        platform::LogCapture log;
        EXPECT_TRUE(c.answersSafeValue(items)) << c.operation;
        EXPECT_TRUE(c.answersSafeValue(items)) << c.operation << ", asked again";
        // For the first row this gives "ItemsFeature.GetFreeCell: nothing on the scene implements
        // IBoardQueries".
        const std::string message =
            std::string("ItemsFeature.") + c.operation + ": nothing on the scene implements " + c.interface;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, message), 1) << "one error, at the first call: " << message;
    }
}

// These answers come from the facade itself, so they must log no error even on the bare scene.
TEST_F(FacadeAlone, WhatTheFacadeAnswersItselfNeedsNoImplementation) {
    platform::LogCapture log;
    ItemsFeature& items = Items();
    EXPECT_TRUE(items.GetItems(EnumField::Main).empty());
    EXPECT_EQ(items.GetItem(EnumField::Main, {0, 0}), nullptr);
    EXPECT_TRUE(items.GetCells(EnumField::Main).empty());
    // No level of the type is known yet, which is told as -1 and not as 0.
    EXPECT_EQ(items.GetItemMaxKnownLevel(EnumItemType::Apple), -1);
    // 125 seconds are 2 times 60 plus 5, each part padded to two digits.
    EXPECT_EQ(items.SecondsToString(125.0f, false, false), "02:05");
    EXPECT_TRUE(items.AdditionalMatchValidate(nullptr, nullptr, false)) << "no veto";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}
