// The item info pages: the chain's known and unknown levels, the chest content's chances as percentages
// and its separators, the generator content, the where-to-get sources and walking to one, the how-to-use
// texts, the dragon recipes' menus and the recipes page's order and fading; and the small rules they share.
#include "resources/item-info/ItemInfoTestSupport.h"

#include "resources/item-info/ItemInfoHowToUseLogic.h"
#include "resources/item-info/ItemInfoPageRefs.h"
#include "resources/item-info/ItemInfoPagesHelper.h"
#include "resources/item-info/ItemInfoWhereToGetLogic.h"

#include "events/bakery/BakeryFeature.h"
#include "items/logic/IRecipeSearch.h"

#include "framework/SingleBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using namespace iteminfotest;
using namespace ItemInfo::ItemInfoPagesHelper;
using E = EnumItemType;
using P = EnumItemInfoPage;

// Opens the item info panel for chosen items and checks what its pages show, mostly by changing
// the board's settings or the player's progress first and reading the cells afterwards. The usual
// path is to start the game, adjust the data, open an item, let frames run where a page is
// switched by hand, then compare. Settings, progress records and the panel are shared within a
// test, so data has to be changed before the item is opened or the page is drawn. The logic for
// sources and hints is also called directly, and the helper rules at the end need no engine.
class ItemInfoPages : public ItemInfoTest {
protected:
    // Gives the board's own record and not a copy, so a change made through it is what the pages
    // read. The type must have settings, as the pointer is used unchecked.
    Items::Settings::ItemSettings& Settings(E type) {
        return *const_cast<Items::Settings::ItemSettings*>(Board().GetSettings(type));
    }
    // A chain cell as "picture", "?", "inf" or "-" (hidden), with ">" when its arrow shows.
    std::string Cell(const ItemInfo::ItemAtInfoRefs& cell) {
        std::string text;
        // Visibility of the whole cell comes first, since the parts of a hidden cell do not
        // matter. The picture wins over the question mark, and that over the infinity mark.
        if (!Shown(&cell.GetGameObject()))
            return "-";
        if (Shown(&cell.spriteImage->GetGameObject()))
            text = "pic";
        else if (Shown(cell.questionObj.Get()))
            text = "?";
        else if (Shown(cell.infinityObj.Get()))
            text = "inf";
        return text + (Shown(cell.arrowObj.Get()) ? ">" : "");
    }
};

TEST_F(ItemInfoPages, ChainShowsKnownLevelsWithPicturesAndHidesTheRestExceptTheOpenedLevel) {
    StartGame();
    Items::Settings::ItemSettings& elixir = Settings(E::Elixir);
    // The expected list below is written for exactly eight levels, so the test stops here if the
    // packaged settings differ.
    ASSERT_EQ(elixir.maxLevel, 8);
    // A generator-like entry for level 7 that refills itself: unknown, it shows the infinity mark.
    Items::Settings::StoredItemsSettings refill;
    refill.level = 7;
    refill.refillIfEmpty = true;
    elixir.storedItems = {refill};
    elixir.availableOnLevel = 12;
    Meta(E::Elixir).maxKnownLevel = 2;
    Open({E::Elixir, 5});
    ASSERT_EQ(Panel().page, P::ItemsChain);
    const auto& cells = Panel().itemsChainPage->chainItems;
    std::vector<std::string> shown;
    for (const auto& cell : cells)
        shown.push_back(Cell(*cell));
    // Levels 1 and 2 are known. Level 5 is above the known maximum of 2 but has its picture
    // because it is the one opened. Level 7 shows the infinity mark through its refill entry, and
    // 3, 4, 6 and 8 stay question marks. Cells 4 and 8 have no arrow, and cells 9 to 16 are hidden
    // because the chain ends at 8.
    const std::vector<std::string> expected = {"pic>", "pic>", "?>", "?", "pic>", "?>", "inf>", "?",
                                               "-",    "-",    "-",  "-", "-",    "-",  "-",    "-"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(cells[0]->spriteImage->sprite, Board().GetItemSprite({E::Elixir, 1}, true));
    EXPECT_EQ(cells[4]->spriteImage->sprite, Board().GetItemSprite({E::Elixir, 5}, true));
    // An unknown level hides its picture but still tells its number.
    EXPECT_EQ(cells[3]->levelText->text, "4");
    // The player (level 1) is below the item's level: the note shows; at level 12 it is gone.
    EXPECT_TRUE(Shown(&Panel().itemsChainPage->availableOnLevelText->GetGameObject()));
    // The panel is closed and opened again so that the page is filled with the new player level.
    // The item asks for level 12, and a player of exactly 12 already counts as high enough.
    Close();
    Get<Experience::ExperienceFeature>().playerLevel = 12;
    Open({E::Elixir, 5});
    EXPECT_FALSE(Shown(&Panel().itemsChainPage->availableOnLevelText->GetGameObject()));
}

TEST_F(ItemInfoPages, ChainOfAResourceShowsWhatEachKnownLevelPays) {
    StartGame();
    Meta(E::Bean).maxKnownLevel = 3;
    Open({E::Bean, 1});
    // The page is switched by hand, and the frames after it let the panel draw the chain.
    Panel().page = P::ItemsChain;
    Frames(2);
    const auto& cells = Panel().itemsChainPage->chainItems;
    for (int32_t level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const auto& cell = *cells[static_cast<size_t>(level - 1)];
        EXPECT_TRUE(Shown(cell.cooldownObj.Get()));
        EXPECT_TRUE(Shown(cell.energyImageObj.Get()));
        EXPECT_FALSE(Shown(cell.coinsImageObj.Get()));
        // The amount is written into the cell's cooldown text, next to the energy picture. The
        // expected number is asked from the board, so changed settings do not break the test.
        EXPECT_EQ(cell.cooldownText->text, std::to_string(Board().GetConsumeItemResultAmount({E::Bean, level})));
    }
    // Index 3 is level 4, one above the known maximum of 3, so it shows no amount.
    EXPECT_FALSE(Shown(cells[3]->cooldownObj.Get()));
}

TEST_F(ItemInfoPages, ChestContentShowsEachGroupWithItsChancesAsPercentagesAndItsSeparators) {
    StartGame();
    Items::Settings::ItemSettings& chest = Settings(E::EnergyChest);
    Items::Settings::StoredItemsSettings& entry = chest.storedItems.at(0);
    entry.quantities = {2, 3};
    // The counts 3 + 2 + 4 = 9 must cover the nine items and nine weights set below. The first
    // three items fill the generator section, and the other two groups together give the six
    // resource cells.
    entry.itemsCountAtQuantityGroup = {3, 2, 4};
    entry.items.assign(9, ItemTypeAndLevel(E::Bean, 1));
    // Items 0 and 3 differ from the beans around them because they are the first of the two
    // sections. Their names, checked below, show where each section starts.
    entry.items[0] = {E::Apple, 2};
    entry.items[3] = {E::MetalCoin, 1};
    // The weights of each section add up to 100: 12.5 + 10 + 77.5 for the first, and 20 + 20 + 4 x
    // 15 for the second.
    entry.itemWeights = {12.5f, 10, 77.5f, 20, 20, 15, 15, 15, 15};
    Open({E::EnergyChest, 1}, EnumSource::Quests);
    ASSERT_EQ(Panel().page, P::ChestContent);
    const auto& page = *Panel().chestContentPage;
    // Hidden cells are listed as "-", so the comparison also checks how many cells are in use.
    auto chances = [&](const ItemInfo::Refs<ItemInfo::ItemAtChestContentRefs>& cells) {
        std::vector<std::string> texts;
        for (const auto& cell : cells)
            texts.push_back(Shown(&cell->GetGameObject()) ? cell->chanceText->text : "-");
        return texts;
    };
    auto shownCount = [&](const ItemInfo::Refs<platform::GameObject>& lines) {
        int count = 0;
        for (const auto& line : lines)
            count += Shown(line.Get()) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(chances(page.generatorItems),
              (std::vector<std::string>{"12.5%", "10%", "77.5%", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(chances(page.resourcesItems),
              (std::vector<std::string>{"20%", "20%", "15%", "15%", "15%", "15%", "-", "-", "-"}));
    EXPECT_EQ(page.generatorItems[0]->nameText->text, Board().GetItemName({E::Apple, 2}, false));
    EXPECT_EQ(page.resourcesItems[0]->nameText->text, Board().GetItemName({E::MetalCoin, 1}, false));
    // Three items fill two rows of two, which gives 2 vertical lines and 1 horizontal line between
    // the rows. Six items fill three rows, hence 3 and 2.
    EXPECT_EQ(shownCount(page.generatorVerticalLines), 2);
    EXPECT_EQ(shownCount(page.generatorHorizontalLines), 1);
    EXPECT_EQ(shownCount(page.resourcesVerticalLines), 3);
    EXPECT_EQ(shownCount(page.resourcesHorizontalLines), 2);
    EXPECT_EQ(page.generatorText->text, "you_get_generator");
    EXPECT_TRUE(Shown(&page.resourcesText->GetGameObject()));
}

TEST_F(ItemInfoPages, GeneratorContentListsWhatTheGeneratorOfThatLevelMakes) {
    StartGame();
    Meta(E::WitchCloset).storedItemGivenTimes = 0;
    Open({E::WitchCloset, 1});
    ASSERT_EQ(Panel().page, P::Content);
    const auto* entry = Board().GetStoredSettings(ItemTypeAndLevel(E::WitchCloset, 1));
    // The entry is read in the loop below, so a missing one has to end the test here.
    ASSERT_NE(entry, nullptr);
    const auto& cells = Panel().contentPage->itemsAtContent;
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The page has a fixed set of cells, and those past the end of the generator's list must
        // be hidden. The condition below keeps the index within the list.
        EXPECT_EQ(Shown(&cells[i]->GetGameObject()), i < entry->items.size());
        if (i < entry->items.size()) {
            EXPECT_EQ(cells[i]->item, entry->items[i]);
        }
    }
}

TEST_F(ItemInfoPages, WhereToGetListsExtraSourcesThenGeneratorLevelsThenTheMortarAndWalksToASource) {
    StartGame();
    Settings(E::Broom).additionalWhereToGetItems = {{E::Hut, 2}, {E::WitchCloset, 2}};
    // A level above the closet's top level is never a source.
    Items::Settings::StoredItemsSettings beyond = Settings(E::WitchCloset).storedItems.at(0);
    beyond.level = 9;
    // The entry was copied by value before this call, because adding to the vector may move its
    // elements.
    Settings(E::WitchCloset).storedItems.push_back(beyond);
    Board().settings.mortar.recipes.push_back({});
    Board().settings.mortar.recipes.back().result = {E::Broom, 2};
    auto& logic = Get<ItemInfo::ItemInfoWhereToGetLogic>();
    // The extra sources come first in their own order. The closet's levels follow without level 2,
    // which is already listed, and without level 9. The mortar is last because one of its recipes
    // results in Broom 2.
    EXPECT_EQ(logic.GetWhereToGetItems({E::Broom, 2}),
              (std::vector<ItemTypeAndLevel>{
                  {E::Hut, 2}, {E::WitchCloset, 2}, {E::WitchCloset, 1}, {E::WitchCloset, 3}, {E::Mortar, 6}}));
    // The recipe's level has to match as well: for Broom 3 there is no mortar, and closet 3 is the
    // last entry.
    EXPECT_EQ(logic.GetWhereToGetItems({E::Broom, 3}).back(), (ItemTypeAndLevel{E::WitchCloset, 3}));

    Meta(E::WitchCloset).maxKnownLevel = 2;
    Open({E::Broom, 3});
    Panel().page = P::WhereToGet;
    Frames(2);
    const auto& slots = Panel().whereToGetPage->whereToGetItems;
    // Slots 1 to 3 hold closet levels 2, 1 and 3, as in the list above without the mortar. With a
    // known maximum of 2, the first two are known and the third is not.
    auto known = [&](size_t i) { return Shown(slots[i]->knownObj.Get()); };
    EXPECT_TRUE(known(1));  // closet 2
    EXPECT_TRUE(known(2));  // closet 1
    EXPECT_FALSE(known(3)); // closet 3
    // Slot 3 is the last one in use and has no border, while slot 2 before it has one.
    EXPECT_TRUE(Shown(slots[2]->border.Get()));
    EXPECT_FALSE(Shown(slots[3]->border.Get()));
    EXPECT_FALSE(Shown(&slots[4]->GetGameObject()));
    // Tapping a source shows it in the panel.
    slots[2]->btn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Panel().itemTypeAndLevel, (ItemTypeAndLevel{E::WitchCloset, 1}));
    // The source changes as well, so the panel records that this item was reached from the page
    // and not from the board.
    EXPECT_EQ(Panel().source, EnumSource::WhereToGetInfoPage);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ItemInfoPages, HowToUseWritesTheHintOfEachKindWithALaterRuleWinning) {
    StartGame();
    auto& logic = Get<ItemInfo::ItemInfoHowToUseLogic>();
    // The two lists of tabs differ in the recipes page alone, which decides the mortar's hint
    // below.
    const auto withRecipes = With(std::make_shared<const std::vector<P>>(), P::Recipes);
    const auto none = std::make_shared<const std::vector<P>>();
    // This is a copy, so marking it golden leaves the board's Apple as it is for the first two
    // cases.
    Items::Settings::ItemSettings golden = Settings(E::Apple);
    golden.isGoldenTool = true;
    struct Case {
        ItemTypeAndLevel item;
        const Items::Settings::ItemSettings* settings;
        ItemInfo::PagesList tabs;
        std::string text;
    };
    const std::string apple = "double_click_gives\nmerge_for_more";
    const std::string appleTop = "double_click_gives\nthis_item_at_max_level";
    // Apple 5 is at its top level, so the merge line gives way to the maximum line. The golden
    // apple shows its own hint in place of both lines. The mortar has a hint when there is a
    // recipes tab and an empty text otherwise, and so has Elixir, to which no rule applies.
    const std::vector<Case> cases = {
        {{E::Apple, 1}, &Settings(E::Apple), none, apple},
        {{E::Apple, 5}, &Settings(E::Apple), none, appleTop},
        {{E::Apple, 1}, &golden, none, "golden_tools_hint"},
        {{E::Mortar, 6}, &Settings(E::Mortar), withRecipes, "drop_to_reduce_timer"},
        {{E::Mortar, 6}, &Settings(E::Mortar), none, ""},
        {{E::InfiniteEnergy, 1}, &Settings(E::InfiniteEnergy), none, "infinite_energy_info"},
        {{E::Elixir, 1}, &Settings(E::Elixir), none, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item.type));
        EXPECT_EQ(logic.SimpleText(c.item, *c.settings, c.tabs), c.text);
    }
    // A gnome of level 2 shows the second boost of the table.
    Open({E::Gnome, 2});
    const auto& block = *Panel().howToUsePage;
    EXPECT_TRUE(Shown(block.gnomeObj.Get()));
    EXPECT_FALSE(Shown(block.catapultObj.Get()));
    EXPECT_EQ(
        block.gnomeDurationText->text,
        Board().SecondsToString(static_cast<float>(Board().settings.gnomeCooldownBoosters.at(1)) * 60, true, false));
}

TEST_F(ItemInfoPages, DragonRecipesShowTheGoodsTheCurrentMenuAllowsAndNameTheMenuOfTheOthers) {
    Start([](platform::Scene& scene) {
        // A fridge whose goods are herbs, and its dragon.
        auto* items = scene.Find("Items")->GetComponent<Items::Logic::ItemsFeature>();
        Items::Settings::ItemSettings fridge;
        fridge.type = E::Fridge;
        fridge.id = "Fridge";
        fridge.maxLevel = 1;
        Items::Settings::StoredItemsSettings entry;
        entry.level = 1;
        entry.items = {{E::Herb, 1}, {E::Herb, 2}};
        fridge.storedItems = {entry};
        Items::Settings::ItemSettings dragon;
        dragon.type = E::DragonIce;
        dragon.id = "DragonIce";
        dragon.maxLevel = 1;
        // In place of the packaged fridge, whose goods are the bakery's, and of the packaged dragon.
        std::erase_if(items->settings.items,
                      [](const auto& item) { return item.type == E::Fridge || item.type == E::DragonIce; });
        items->settings.items.push_back(fridge);
        items->settings.items.push_back(dragon);
        scene.CreateRoot("Bakery")->AddComponent<Bakery::BakeryFeature>();
        Scene(scene);
    });
    auto& bakery = Get<Bakery::BakeryFeature>();
    // Menu 1 goes up to Herb 3 and menu 2 up to Herb 7. The current menu is 1.
    bakery.settings.menus = {{1, {{{E::Herb, 3}}}}, {2, {{{E::Herb, 7}}}}};
    bakery.menuLevel = 1;
    Open({E::DragonIce, 1});
    ASSERT_EQ(Panel().page, P::DragonRecipes);
    const auto& row = *Panel().dragonRecipesPage->recipes[0];
    // The fridge stores a single kind of goods, so one row is enough and the second is hidden.
    EXPECT_FALSE(Shown(&Panel().dragonRecipesPage->recipes[1]->GetGameObject()));
    std::vector<std::string> cells;
    for (const auto& cell : row.items)
        cells.push_back(!Shown(&cell->GetGameObject())               ? "-"
                        : Shown(&cell->spriteImage->GetGameObject()) ? "pic"
                                                                     : cell->innerText->text);
    // Herbs 1 to 3 are within the current menu and show pictures. Herbs 4 to 7 need the second
    // menu and name it with a Roman numeral. No menu reaches level 8, so that cell is hidden.
    EXPECT_EQ(cells, (std::vector<std::string>{"pic", "pic", "pic", "menu II", "menu II", "menu II", "menu II", "-"}));
}

// Stands in for the mortar's cooking logic: two recipes for the mortar, one of which fits one herb.
class TwoRecipes : public framework::SingleBehaviour, public Items::Logic::IRecipeSearch {
public:
    // Without ingredients both recipes are returned. Otherwise the first ingredient alone is
    // looked for, which is enough here because the mortar holds one herb. Types other than the
    // mortar get an empty list.
    std::vector<Items::Settings::RecipeSettings>
    GetPossibleRecipes(EnumItemType type, const std::vector<ItemTypeAndLevel>& ingredients, bool) const override {
        if (type != E::Mortar)
            return {};
        Items::Settings::RecipeSettings first({{E::Elixir, 1}, {E::Elixir, 1}}, {}, 60, 0, "first");
        // This recipe has an empty list of results and gives its product through the single result
        // field, whereas the second one lists two. The page has to name both forms.
        first.result = {E::Apple, 1};
        Items::Settings::RecipeSettings second({{E::Herb, 1}, {E::Elixir, 1}}, {{E::Bean, 1}, {E::Apple, 1}}, 30, 0,
                                               "second");
        if (ingredients.empty())
            return {first, second};
        std::vector<Items::Settings::RecipeSettings> fitting;
        for (const auto& recipe : {first, second})
            if (std::find(recipe.ingredients.begin(), recipe.ingredients.end(), ingredients[0]) !=
                recipe.ingredients.end())
                fitting.push_back(recipe);
        return fitting;
    }
};

TEST_F(ItemInfoPages, RecipesPutTheFittingRecipesFirstAndFadeTheIngredientsNotInside) {
    Start([](platform::Scene& scene) {
        scene.CreateRoot("Mortar")->AddComponent<TwoRecipes>();
        Scene(scene);
    });
    Items::Refs::ItemRefs* mortar = Place(E::Mortar, 6);
    // The herb is put into the mortar's record before the panel opens, since the order and the
    // fading depend on it.
    mortar->record->data->innerItemsForRecipe = {{E::Herb, 1}};
    Open(mortar);
    ASSERT_EQ(Panel().page, P::Recipes);
    const auto& rows = Panel().recipePage->recipes;
    // The rows are indexed below, so fewer than two would read past the end.
    ASSERT_GE(rows.size(), 2u);
    // The recipe the herb fits comes first, at full strength; the other is faded.
    EXPECT_EQ(rows[0]->nameText->text,
              Board().GetItemName({E::Bean, 1}, false) + ", " + Board().GetItemName({E::Apple, 1}, false));
    // Fading works on two levels. A recipe that does not fit is drawn at 0.5 as a whole, and an
    // ingredient that is not in the mortar has its picture at 0.3. In the fitting recipe the herb
    // is therefore at 1 and the missing elixir at 0.3.
    EXPECT_FLOAT_EQ(rows[0]->canvasToFade->alpha, 1.0f);
    EXPECT_FLOAT_EQ(rows[1]->canvasToFade->alpha, 0.5f);
    // A recipe with two results moves its items to a position of their own.
    EXPECT_EQ(rows[0]->itemsHolder->GetTransform().localPosition, rows[0]->twoResultsPos);
    EXPECT_FLOAT_EQ(rows[0]->ingredientsItems[0]->itemImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(rows[0]->ingredientsItems[1]->itemImage->color.a, 0.3f);
    EXPECT_FLOAT_EQ(rows[1]->ingredientsItems[0]->itemImage->color.a, 0.3f);
    EXPECT_EQ(rows[1]->nameText->text, Board().GetItemName({E::Apple, 1}, false));
    // Two ingredients need one plus sign between them, so the second sign is hidden.
    EXPECT_TRUE(Shown(rows[0]->pluses[0].Get()));
    EXPECT_FALSE(Shown(rows[0]->pluses[1].Get()));
    // The same mortar shown from a list outside the board fades nothing.
    Close();
    // Opened by type and level there is no placed mortar behind the page, so no ingredient can
    // count as missing. The rows are the same objects as before, so the earlier fading has to be
    // undone.
    Open({E::Mortar, 6});
    EXPECT_FLOAT_EQ(rows[0]->canvasToFade->alpha, 1.0f);
    EXPECT_FLOAT_EQ(rows[0]->ingredientsItems[0]->itemImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(rows[0]->ingredientsItems[1]->itemImage->color.a, 1.0f);
}

TEST(ItemInfoPagesHelper, OrdersAndNamesThePagesAndAppliesTheSeparatorAndNumberRules) {
    // The pages are given in a mixed order, and the result must not depend on it.
    EXPECT_EQ(SortedPages({P::Recipes, P::DragonRecipes, P::ChestContent, P::Content, P::WhereToGet, P::ItemsChain,
                           P::HowToUse}),
              (std::vector<P>{P::HowToUse, P::ItemsChain, P::WhereToGet, P::Content, P::ChestContent, P::Recipes,
                              P::DragonRecipes}));
    struct Name {
        P page;
        int count;
        std::string label;
    };
    // The number of pages chooses the length of the label: the chain has its long name with 2
    // pages and the short one with 3. None, and the value 42 that matches no page, both give
    // "Error".
    for (const Name& n : std::vector<Name>{{P::ItemsChain, 2, "items_chain"},
                                           {P::ItemsChain, 3, "chain"},
                                           {P::WhereToGet, 1, "where_to_get"},
                                           {P::WhereToGet, 4, "get"},
                                           {P::ChestContent, 2, "content"},
                                           {P::DragonRecipes, 3, "recipes"},
                                           {P::None, 1, "Error"},
                                           {static_cast<P>(42), 2, "Error"}})
        EXPECT_EQ(GetPageName(n.page, n.count), n.label) << static_cast<int>(n.page) << " of " << n.count;
    struct Lines {
        int count, vertical, horizontal;
    };
    // The numbers follow rows of two: one vertical line for each row begun, and one horizontal
    // line fewer than there are rows. For 9 items that is 5 rows, so 5 vertical and 4 horizontal
    // lines, and for 0 items there are none.
    for (const Lines& l : std::vector<Lines>{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 2, 1}, {6, 3, 2}, {9, 5, 4}}) {
        int vertical = 0, horizontal = 0;
        // Ten slots are asked whatever the count is, so slots beyond the last item must answer no.
        for (int i = 0; i < 10; ++i) {
            vertical += VerticalSeparatorShown(i, l.count) ? 1 : 0;
            horizontal += HorizontalSeparatorShown(i, l.count) ? 1 : 0;
        }
        EXPECT_EQ(vertical, l.vertical) << l.count;
        EXPECT_EQ(horizontal, l.horizontal) << l.count;
    }
    // Numerals are checked from 1 to 9. The values 0, 10 and -3 lie outside and give the text
    // "error" instead of a numeral.
    for (const auto& [number, roman] : std::vector<std::pair<int, std::string>>{
             {1, "I"}, {4, "IV"}, {9, "IX"}, {0, "error"}, {10, "error"}, {-3, "error"}})
        EXPECT_EQ(ToRomanianNumber(number), roman);
    // A fraction is kept, while a whole number is written without a decimal part.
    EXPECT_EQ(ChanceText(12.5f), "12.5%");
    EXPECT_EQ(ChanceText(10), "10%");
}

} // namespace
