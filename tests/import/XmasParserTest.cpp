/*
 * Feeds small JSON tables to the three Xmas parsers and checks the config each one leaves in the
 * store. A successful parse is read back through Read; a failed one must log where the fault is
 * and leave the stored text as it was. Task and shop rows depend on the ones before them: a stage
 * cell opens a pack, and later rows belong to it until a separator or another stage comes.
 */
#include "import/parsers/story/XmasParsers.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Room::Data::EnumCharacter;
using Shop::Data::EnumCurrencyType;
using namespace Xmas::Data;

class XmasParserTest : public Testing::ImportFixture {
protected:
    // The path comes from the record type itself, so a test names only the config it wants.
    template <class T> T Read() {
        T record;
        store.Read(T::PackagedPath, record, log);
        return record;
    }
};

TEST_F(XmasParserTest, TasksAreGroupedIntoStagesBySeparatorRows) {
    XmasTasksParser parser;
    // Rows 1 and 2 form the pack bridge, row 3 is blank and closes it, row 4 opens house, and the
    // blank row 5 leaves one more pack behind. That gives 2, 1 and 0 tasks.
    ASSERT_TRUE(Parse(parser, "XmasTasks", R"([
        {"stage_id": "bridge", "id": "1", "stages": "2-Flake", "placement": "santa", "x_points": 10, "exp": 5, "extra_reward": "coin", "amount": 50},
        {"stage_id": "", "id": "2", "stages": "2-Toy", "placement": "Room", "x_points": "9", "exp": 5, "extra_reward": "1-Flake", "amount": 3},
        {"stage_id": "", "id": "", "stages": "", "placement": "", "x_points": "", "exp": "", "extra_reward": "", "amount": ""},
        {"stage_id": "house", "id": "3", "stages": "1-Toy", "placement": "Santa", "x_points": 1, "exp": 1, "extra_reward": "emerald", "amount": 2},
        {"stage_id": "", "id": "", "stages": "", "placement": "", "x_points": "", "exp": "", "extra_reward": "", "amount": ""}])"))
        << LogText();
    const auto config = Read<XmasTasksConfig>();
    // A table that ends with a separator ends with an empty pack.
    ASSERT_EQ(config.packs.size(), 3u);
    EXPECT_EQ(config.packs[0]->id, "bridge");
    ASSERT_EQ(config.packs[0]->tasks.size(), 2u);
    const XmasTaskData& first = *config.packs[0]->tasks[0];
    EXPECT_EQ(first.item, ItemTypeAndLevel(EnumItemType::Flake, 2));
    EXPECT_EQ(first.character, EnumCharacter::Santa);
    EXPECT_EQ(first.currencyReward.type, EnumCurrencyType::Coins);
    EXPECT_EQ(first.currencyReward.amount, 50);
    // extra_reward is either a currency or an item. Here coin fills the currency reward and leaves
    // the item empty; in the next row 1-Flake does the opposite.
    EXPECT_TRUE(first.itemReward.IsEmpty());
    const XmasTaskData& second = *config.packs[0]->tasks[1];
    // The stage cell of this row is blank, so the id comes from the pack that is open.
    EXPECT_EQ(second.packId, "bridge");
    EXPECT_EQ(second.character, EnumCharacter::Room);
    EXPECT_EQ(second.itemReward, ItemTypeAndLevel(EnumItemType::Flake, 1));
    EXPECT_EQ(second.currencyReward.type, EnumCurrencyType::None);
    EXPECT_EQ(config.packs[1]->id, "house");
    EXPECT_EQ(config.packs[1]->tasks[0]->currencyReward.type, EnumCurrencyType::Emeralds);
    EXPECT_TRUE(config.packs[2]->tasks.empty());
}

TEST_F(XmasParserTest, RecipesEndAtTheFirstRowWithoutAName) {
    XmasRecipesParser parser;
    // The second row has x as its time, which would be an error if it were read; success shows
    // that reading stops at the blank name.
    ASSERT_TRUE(Parse(parser, "XmasRecipes", R"([
        {"name": "a", "ingredient1": "1-Flake", "ingredient2": "", "ingredient3": "2-Toy", "ingredient4": null, "ingredient5": "", "result": "1-Toy,1-Flake", "time": 60},
        {"name": "", "ingredient1": "1-Flake", "ingredient2": "", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "1-Toy", "time": "x"}])"))
        << LogText();
    const auto config = Read<XmasRecipesConfig>();
    ASSERT_EQ(config.recipes.size(), 1u);
    // Empty and null cells are skipped and leave no gap, so ingredient1 and ingredient3 end up
    // side by side.
    EXPECT_EQ(config.recipes[0].ingredients,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Flake, 1}, {EnumItemType::Toy, 2}}));
    EXPECT_EQ(config.recipes[0].results.size(), 2u);
    EXPECT_EQ(config.recipes[0].cookTime, 60);

    // A table whose first row has no name holds no recipe and keeps the recipes there are.
    ASSERT_TRUE(Parse(parser, "XmasRecipes", R"([{"name": "", "ingredient1": "1-Flake", "ingredient2": "", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "1-Toy", "time": 1}])"))
        << LogText();
    // The 1 is the recipe from the first parse; the table without a named row succeeded but
    // replaced nothing.
    EXPECT_EQ(Read<XmasRecipesConfig>().recipes.size(), 1u);
}

TEST_F(XmasParserTest, AStageThatComesBackOpensANewShopPackAndTheDailyDealsAreKept) {
    // The daily deals have no column in the table, so they can only come from a config that is
    // there before the parse.
    CopyFromRepository(XmasShopConfig::PackagedPath);
    XmasShopParser parser;
    // Stages run A, A, B, A. A pack lasts while the stage stays the same, so this makes three
    // packs, and the last A isn't merged into the first. Currency names are accepted in upper,
    // lower and mixed case.
    ASSERT_TRUE(Parse(parser, "XmasShop", R"([
        {"stage": "A", "item_for_purchase": "2-Flake", "purchase_currency": "coins", "price": 40},
        {"stage": "A", "item_for_purchase": "1-Toy", "purchase_currency": "EMERALDS", "price": "65535"},
        {"stage": "B", "item_for_purchase": "1-Toy", "purchase_currency": "Coins", "price": 1},
        {"stage": "A", "item_for_purchase": "", "purchase_currency": "", "price": ""}])"))
        << LogText();
    const auto config = Read<XmasShopConfig>();
    ASSERT_EQ(config.offersPacks.size(), 3u);
    EXPECT_EQ(config.offersPacks[0].stageId, "A");
    ASSERT_EQ(config.offersPacks[0].offers.size(), 2u);
    EXPECT_EQ(config.offersPacks[0].offers[1].priceCurrency, EnumCurrencyType::Emeralds);
    // Given as text, and the highest price a 16-bit unsigned number can hold; 70000 is refused in
    // the test of bad rows.
    EXPECT_EQ(config.offersPacks[0].offers[1].price, 65535);
    EXPECT_EQ(config.offersPacks[1].stageId, "B");
    EXPECT_EQ(config.offersPacks[2].stageId, "A");
    EXPECT_TRUE(config.offersPacks[2].offers.empty());
    EXPECT_FALSE(config.offers.empty());
}

TEST_F(XmasParserTest, ABadRowIsNamedAndTheConfigStaysAsItWas) {
    enum Which { Tasks, Recipes, Shop };
    struct Case {
        Which which;
        const char* message;
    };
    const char* task = R"("stage_id": "s", "id": "7", "placement": "Santa", "x_points": 1, "exp": 1, "amount": "")";
    const std::string t = task;
    // The expected text starts with the table name X, then the row. Tasks are named by id and
    // recipes by name, while shop rows are numbered with the titles as row 1, so the first offer
    // is X-2 and the second X-3. A missing column belongs to no row, so only X is given.
    const std::vector<std::pair<Case, std::string>> cases = {
        {{Tasks, "X-7: Error in stages: 2-Wizard"}, "[{" + t + R"(, "stages": "2-Wizard", "extra_reward": ""}])"},
        {{Tasks, "X-7: Error in extra_reward: gold"}, "[{" + t + R"(, "stages": "2-Toy", "extra_reward": "gold"}])"},
        {{Tasks, "X-8: Error in placement: wizard"},
         R"([{"stage_id": "s", "id": "8", "stages": "1-Toy", "placement": "wizard", "x_points": 1, "exp": 1, "extra_reward": "", "amount": ""}])"},
        {{Tasks, "X-8: Error in x_points: 1,000"},
         R"([{"stage_id": "s", "id": "8", "stages": "1-Toy", "placement": "Santa", "x_points": "1,000", "exp": 1, "extra_reward": "", "amount": ""}])"},
        {{Tasks, "X: the column amount is missing"},
         R"([{"stage_id": "s", "id": "8", "stages": "1-Toy", "placement": "Santa", "x_points": 1, "exp": 1, "extra_reward": ""}])"},
        {{Recipes, "X-a: Error in ingredient2: Toy"},
         R"([{"name": "a", "ingredient1": "1-Flake", "ingredient2": "Toy", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "1-Toy", "time": 1}])"},
        {{Recipes, "X-a: Error in ingredient1: a recipe without ingredients"},
         R"([{"name": "a", "ingredient1": "", "ingredient2": "", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "1-Toy", "time": 1}])"},
        {{Recipes, "X-a: Error in result: "},
         R"([{"name": "a", "ingredient1": "1-Flake", "ingredient2": "", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "", "time": 1}])"},
        {{Recipes, "X-a: Error in time: 0.5"},
         R"([{"name": "a", "ingredient1": "1-Flake", "ingredient2": "", "ingredient3": "", "ingredient4": "", "ingredient5": "", "result": "1-Toy", "time": "0.5"}])"},
        {{Shop, "X-2: Error in price: 70000"},
         R"([{"stage": "A", "item_for_purchase": "1-Toy", "purchase_currency": "Coins", "price": 70000}])"},
        {{Shop, "X-3: Error in purchase_currency: gold"},
         R"([{"stage": "A", "item_for_purchase": "1-Toy", "purchase_currency": "Coins", "price": 1}, {"stage": "", "item_for_purchase": "1-Toy", "purchase_currency": "gold", "price": 1}])"},
        {{Shop, "X-2: Error in item_for_purchase: 1-Wizard"},
         R"([{"stage": "A", "item_for_purchase": "1-Wizard", "purchase_currency": "Coins", "price": 1}])"},
        {{Shop, "X-2: Error in stage: offers before the first stage"},
         R"([{"stage": "", "item_for_purchase": "1-Toy", "purchase_currency": "Coins", "price": 1}, {"stage": "A", "item_for_purchase": "1-Toy", "purchase_currency": "Coins", "price": 1}])"},
    };
    for (const auto& [bad, rows] : cases) {
        SCOPED_TRACE(rows);
        const char* path = bad.which == Tasks     ? XmasTasksConfig::PackagedPath
                           : bad.which == Recipes ? XmasRecipesConfig::PackagedPath
                                                  : XmasShopConfig::PackagedPath;
        // Each case starts from the shipped file, so there is real content that a failed parse
        // could damage.
        CopyFromRepository(path);
        const std::string before = Text(path);
        std::unique_ptr<TableParser> parser;
        if (bad.which == Tasks)
            parser = std::make_unique<XmasTasksParser>();
        else if (bad.which == Recipes)
            parser = std::make_unique<XmasRecipesParser>();
        else
            parser = std::make_unique<XmasShopParser>();
        EXPECT_FALSE(Parse(*parser, "X", rows));
        // No two messages in the list are alike, so a line left by an earlier case can't satisfy a
        // later one.
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(path), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
