/*
 * Checks which ingredients the arrow on a juice or a mortar shows while a quest asks for something
 * it can make. The fixture sets up known recipes and a scene with quests, special items and a stub
 * that answers recipe searches from the settings. A test queues items, calls Asks() to put a quest
 * in progress, runs frames so that the arrows catch up, and compares the text from Arrow(). That
 * text holds sprite names only, so it cannot tell the levels of an ingredient apart.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/IRecipeSearch.h"
#include "items/logic/SpecialItemsBuilder.h"
#include "items/refs/ArrowWithIngredientsRefs.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsSearchDictionaries.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace specialstest;
using Items::Settings::RecipeSettings;
using Quests::Data::EnumQuestState;
using Quests::Data::EnumQuestType;

const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
const ItemTypeAndLevel Herb2{EnumItemType::Herb, 2};
const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};

RecipeSettings Recipe(std::vector<ItemTypeAndLevel> ingredients, ItemTypeAndLevel result) {
    RecipeSettings recipe;
    recipe.ingredients = std::move(ingredients);
    recipe.result = result;
    return recipe;
}

// The mortar logic's recipe search, as it answers for juices and mortars at any player level.
class RecipeSearchStub : public framework::SingleBehaviour, public Items::Logic::IRecipeSearch {
public:
    // Every type other than Juice gets the mortar recipes. The two unnamed arguments are ignored,
    // so the answer is never narrowed by them.
    std::vector<RecipeSettings> GetPossibleRecipes(EnumItemType type, const std::vector<ItemTypeAndLevel>&,
                                                   bool) const override {
        return type == EnumItemType::Juice ? _items->settings.mandrake.recipes : _items->settings.mortar.recipes;
    }

private:
    framework::Inject<ItemsFeature> _items{this};
};

class ArrowsOnItemsTest : public SpecialsTest {
protected:
    void SetUp() override {
        ItemsSettings settings = SpecialSettings();
        // Each recipe in the two lists has its own result, so a quest asking for one result points
        // at exactly one recipe.
        settings.mandrake.recipes = {Recipe({Herb1, Apple1}, {EnumItemType::Apple, 4}),
                                     Recipe({Herb1, Herb1, Apple1, Apple2}, {EnumItemType::Apple, 5})};
        settings.mortar.recipes = {Recipe({Herb2, Apple2}, {EnumItemType::Herb, 4}),
                                   Recipe({Herb1, Apple1}, {EnumItemType::Herb, 5})};
        StartWith(settings, [](platform::Scene& scene) {
            scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            Items::BuildSpecialItems(scene);
            scene.CreateRoot("Mortar")->AddComponent<RecipeSearchStub>();
        });
    }

    Quests::QuestsFeature& Quests() { return *engine.FindObjectOfType<Quests::QuestsFeature>(true); }
    void Asks(std::vector<ItemTypeAndLevel> body) {
        Quests::Settings::QuestSettings row;
        // The id comes from the count before the row is added: "q0", then "q1", so ids stay unique
        // as long as no row is removed.
        row.questId = "q" + std::to_string(Quests().settings.quests.size());
        row.type = EnumQuestType::Task;
        row.body = std::move(body);
        Quests().settings.quests.push_back(row);
        Quests().quests.push_back({row.questId, EnumQuestState::InProgress});
        // The dictionaries are filled before the event is raised, so that its listeners already
        // find the new quest in them.
        Quests::Logic::QuestsSearchDictionaries::Fill(Quests());
        Quests().OnQuestChanged.Invoke(Quests().quests.back());
    }
    // The ingredients the item's arrow shows, or "hidden".
    std::string Arrow(Common::Vec2Int cell) {
        // A missing view, a missing arrow and an inactive arrow all read as "hidden". An active
        // arrow without active slots gives an empty string instead.
        ItemRefs* view = ViewAt(cell);
        if (!view || !view->arrowWithIngredient || !view->arrowWithIngredient->GetGameObject().ActiveSelf())
            return "hidden";
        std::string shown;
        for (const auto& slot : view->arrowWithIngredient->ingredientsImages)
            if (slot->GetGameObject().ActiveSelf())
                shown += (shown.empty() ? "" : " ") + slot->sprite;
        return shown;
    }
};

TEST_F(ArrowsOnItemsTest, TwoJuicesAndOneRequiredRecipeGiveOneArrow) {
    Queue(EnumItemType::Juice, 1, {0, 0});
    Queue(EnumItemType::Juice, 1, {1, 0});
    Frames(2);
    EXPECT_EQ(Arrow({0, 0}), "hidden") << "no quest in progress";
    Asks({{EnumItemType::Apple, 4}});
    Frame();
    EXPECT_EQ(Arrow({0, 0}), "item_herb item_apple");
    EXPECT_EQ(Arrow({1, 0}), "hidden");
}

TEST_F(ArrowsOnItemsTest, ARecipeWithMoreIngredientsThanSlotsShowsTheFirstOnes) {
    Queue(EnumItemType::Juice, 1, {0, 0});
    Asks({{EnumItemType::Apple, 5}});
    Frames(2);
    // The recipe lists Herb 1, Herb 1, Apple 1 and Apple 2; three slots are filled in that order
    // and the last apple is left out.
    EXPECT_EQ(Arrow({0, 0}), "item_herb item_herb item_apple");
}

TEST_F(ArrowsOnItemsTest, DraggingAJuiceHidesItsArrow) {
    Queue(EnumItemType::Juice, 1, {0, 0});
    Asks({{EnumItemType::Apple, 4}});
    Frames(2);
    // Makes sure the arrow was there first; otherwise the final check would pass without the drag
    // doing anything.
    ASSERT_NE(Arrow({0, 0}), "hidden");
    // The drag is set up by hand, with the dragged view in place before the event is raised.
    Items().draggingItem = ViewAt({0, 0});
    Items().OnBeginDrag.Invoke(*ViewAt({0, 0})->record);
    Frame();
    EXPECT_EQ(Arrow({0, 0}), "hidden");
}

TEST_F(ArrowsOnItemsTest, AMortarHoldingAnIngredientARecipeLacksLeavesThatRecipeToTheNextMortar) {
    auto holding = Queue(EnumItemType::Mortar, 6, {0, 0});
    // The held Herb 1 is no part of the Herb 4 recipe (Herb 2, Apple 2), but fits Herb 5 (Herb 1,
    // Apple 1), which then lacks only the apple. Herb 4 is left to the empty mortar at (1, 0).
    holding->innerItemsForRecipe = {Herb1};
    Queue(EnumItemType::Mortar, 6, {1, 0});
    auto cooking = Queue(EnumItemType::Mortar, 6, {2, 0});
    cooking->cookingRecipe = std::make_shared<RecipeSettings>(Recipe({Herb1}, {EnumItemType::Herb, 3}));
    Asks({{EnumItemType::Herb, 4}, {EnumItemType::Herb, 5}});
    Frames(2);
    EXPECT_EQ(Arrow({0, 0}), "item_apple") << "the fuller mortar chooses first and shows what it still lacks";
    EXPECT_EQ(Arrow({1, 0}), "item_herb item_apple") << "the recipe the first could not take";
    EXPECT_EQ(Arrow({2, 0}), "hidden") << "a mortar that holds a cooking recipe";
}

} // namespace
