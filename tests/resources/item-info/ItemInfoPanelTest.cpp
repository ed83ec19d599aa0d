// The item info panel's frame: which tabs each kind of item gets and which page it opens on, the tab bars
// and their labels, the board cell's info button, selling (at once or after the question) and turning a
// resource item into its resource; a sale or a consumption pays only for an item that really left its
// place, and every energy grant reaches the meter.
#include "resources/item-info/ItemInfoTestSupport.h"

#include "resources/item-info/IQuestCardItems.h"

#include "wallet/energy/EnergyFeature.h"
#include "shop/logic/ShopFeature.h"

#include "items/inventory/StorageFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace iteminfotest;
using E = EnumItemType;
using P = EnumItemInfoPage;

class ItemInfoPanel : public ItemInfoTest {
protected:
    int32_t Coins() const { return Shop().money; }
    std::vector<std::string> Labels(const ItemInfo::Refs<platform::ui::Text>& texts, size_t count) const {
        std::vector<std::string> labels;
        for (size_t i = 0; i < count && i < texts.size(); ++i)
            labels.push_back(texts[i]->text);
        return labels;
    }
};

TEST_F(ItemInfoPanel, GivesEachKindOfTheDefaultContentTheTabsItsSettingsAskForAndOpensOnTheClaimedPage) {
    StartGame();
    // The caldron has handed out none of its three fixed first items; the witch closet has none to hand out.
    Meta(E::Caldron).storedItemGivenTimes = 0;
    Meta(E::Hut).storedItemGivenTimes = 0;
    Meta(E::WitchCloset).storedItemGivenTimes = 0;
    struct Case {
        ItemTypeAndLevel item;
        std::vector<P> tabs;
        P page;
    };
    const std::vector<Case> cases = {
        {{E::Accelerator, 1}, {P::HowToUse}, P::HowToUse},
        {{E::Gnome, 2}, {P::HowToUse}, P::HowToUse},
        {{E::Apple, 1}, {P::HowToUse, P::ItemsChain, P::WhereToGet}, P::HowToUse},
        {{E::Broom, 3}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::Caldron, 1}, {P::ItemsChain}, P::ItemsChain},
        {{E::WitchCloset, 2}, {P::ItemsChain, P::Content}, P::Content},
        {{E::EnergyChest, 1}, {P::ItemsChain, P::ChestContent}, P::ChestContent},
        {{E::Energy3, 1}, {P::HowToUse, P::WhereToGet}, P::HowToUse},
        // It asks for its block on the recipes page, but has no recipes while nothing cooks.
        {{E::Mortar, 6}, {P::HowToUse, P::ItemsChain}, P::HowToUse},
        {{E::Elixir, 4}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::Bean, 1}, {P::HowToUse, P::ItemsChain, P::WhereToGet}, P::HowToUse},
        {{E::Emerald, 2}, {P::HowToUse, P::ItemsChain, P::WhereToGet}, P::HowToUse},
        {{E::MetalCoin, 5}, {P::HowToUse, P::ItemsChain, P::WhereToGet}, P::HowToUse},
        {{E::Booster, 1}, {P::HowToUse}, P::HowToUse},
        {{E::Clock, 3}, {P::HowToUse}, P::HowToUse},
        {{E::Splitter, 1}, {P::HowToUse}, P::HowToUse},
        {{E::InfiniteEnergy, 1}, {P::HowToUse}, P::HowToUse},
        {{E::InfiniteEnergy5Minutes, 1}, {P::HowToUse}, P::HowToUse},
        {{E::Energy5, 1}, {P::HowToUse, P::WhereToGet}, P::HowToUse},
        {{E::Cloak, 2}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::Herb, 7}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::MagicMushroom, 1}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::WitchHat, 6}, {P::ItemsChain, P::WhereToGet}, P::ItemsChain},
        {{E::Hut, 4}, {P::ItemsChain}, P::ItemsChain},
        {{E::RedChest, 3}, {P::ItemsChain, P::ChestContent}, P::ChestContent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item.type));
        Open(c.item);
        EXPECT_EQ(Tabs(), c.tabs);
        EXPECT_EQ(Panel().page, c.page);
        Close();
        EXPECT_EQ(Panel().itemTypeAndLevel.type, E::None);
    }
    // A kind the settings do not know leaves the panel closed.
    log.Clear();
    Open({static_cast<E>(69), 1}, EnumSource::StorageTool);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the panel stays closed"));
    // Once the caldron has handed out its first items, its next opening offers its content.
    Meta(E::Caldron).storedItemGivenTimes = 3;
    Open({E::Caldron, 1});
    EXPECT_EQ(Tabs(), (std::vector<P>{P::ItemsChain, P::Content}));
    EXPECT_EQ(Panel().page, P::Content);
}

TEST_F(ItemInfoPanel, ShowsTheBarOfTheTabCountWithShortLabelsForThreeAndNoBarForFour) {
    Start([](platform::Scene& scene) {
        auto* items = scene.Find("Items")->GetComponent<Items::Logic::ItemsFeature>();
        for (auto& settings : items->settings.items)
            if (settings.type == E::Elixir) {
                settings.showHowToUse = true;
                settings.showContent = true;
                settings.showHowToUseAtWhereToGet = true;
            }
        Scene(scene);
    });
    Meta(E::Elixir);
    struct Case {
        ItemTypeAndLevel item;
        int bar; // 1, 2, 3, or 0 for none
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {{E::Accelerator, 1}, 1, {"how_to_use"}},
        {{E::Broom, 1}, 2, {"items_chain", "where_to_get"}},
        {{E::Apple, 2}, 3, {"how_to_use", "chain", "get"}},
        {{E::Elixir, 1}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        Open(c.item);
        EXPECT_EQ(Shown(Panel().tabsSingleObj.Get()), c.bar == 1);
        EXPECT_EQ(Shown(Panel().tabsDoubleObj.Get()), c.bar == 2);
        EXPECT_EQ(Shown(Panel().tabsTripleObj.Get()), c.bar == 3);
        if (c.bar == 1) {
            EXPECT_EQ(Panel().tabsSingleText->text, c.labels[0]);
        } else if (c.bar == 2) {
            EXPECT_EQ(Labels(Panel().tabsDoubleTexts, 2), c.labels);
        } else if (c.bar == 3) {
            EXPECT_EQ(Labels(Panel().tabsTripleTexts, 3), c.labels);
        }
        Close();
    }
    // Four tabs: the item asks for its block on the where-to-get page, so it opens there.
    Open({E::Elixir, 1});
    EXPECT_EQ(Tabs(), (std::vector<P>{P::HowToUse, P::ItemsChain, P::WhereToGet, P::Content}));
    EXPECT_EQ(Panel().page, P::WhereToGet);
    // A tab button shows its page, and its label is drawn in the active colour.
    Close();
    Open({E::Apple, 2});
    Panel().tabsTripleBtns[1]->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Panel().page, P::ItemsChain);
    EXPECT_TRUE(Shown(&Panel().itemsChainPage->GetGameObject()));
    EXPECT_TRUE(Shown(Panel().tabsTripleTabs[1].Get()));
    EXPECT_FALSE(Shown(Panel().tabsTripleTabs[0].Get()));
}

// A quests window with one card slot: its button and the item it shows, which may change or go.
class FakeQuestCards : public framework::SingleBehaviour, public Quests::IQuestCardItems {
public:
    framework::Event<> spawned;
    bool cardsMade = false;
    platform::Ref<platform::ui::Button> button;
    std::optional<ItemTypeAndLevel> shown;

    framework::Connection SubscribeQuestViewSpawned(std::function<void()> handler) override {
        return spawned.Subscribe(std::move(handler));
    }
    std::optional<std::vector<Quests::QuestCardItemSlot>> QuestCardItemSlots() const override {
        if (!cardsMade)
            return std::nullopt;
        return std::vector<Quests::QuestCardItemSlot>{{button, [this] { return shown; }}};
    }
};

TEST_F(ItemInfoPanel, AQuestCardsItemSlotOpensThePanelForTheItemItShowsOnceTheWindowHasMadeItsCards) {
    FakeQuestCards* cards = nullptr;
    Start([&cards](platform::Scene& scene) {
        Scene(scene);
        platform::GameObject* root = scene.CreateRoot("QuestCards");
        cards = root->AddComponent<FakeQuestCards>();
        cards->button = scene.CreateRoot("SlotButton")->AddComponent<platform::ui::Button>();
    });
    ASSERT_NE(cards, nullptr);
    cards->shown = ItemTypeAndLevel(E::Herb, 2);
    // Cards made but not yet announced: the slot opens nothing.
    cards->cardsMade = true;
    Frames(2);
    cards->button->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(IsOpen());
    cards->spawned.Invoke();
    Frames(2);
    cards->button->onClick.Invoke();
    Frames(3);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Panel().itemTypeAndLevel, ItemTypeAndLevel(E::Herb, 2));
    EXPECT_EQ(Panel().source, EnumSource::Quests);
    Close();
    // The slot is read when clicked; a slot that is gone opens nothing.
    cards->shown = ItemTypeAndLevel(E::Apple, 1);
    cards->button->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Panel().itemTypeAndLevel, ItemTypeAndLevel(E::Apple, 1));
    Close();
    cards->shown.reset();
    cards->button->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ItemInfoPanel, SelectedCellShowsItsInfoButtonWhichOpensThePanelForItsItem) {
    StartGame();
    Items::Refs::ItemRefs* elixir = Place(E::Elixir, 2);
    Items::Refs::CellRefs* cell = Board().GetCell(Items::Data::EnumField::Main, elixir->record->data->position);
    EXPECT_FALSE(Shown(cell->infoBtn.Get()));
    Items::Logic::SelectionLogic& selection = Get<Items::Logic::SelectionLogic>();
    selection.SelectCell(cell);
    Frames(2);
    ASSERT_TRUE(Shown(cell->infoBtn.Get()));
    cell->infoBtn->GetComponent<platform::ui::Button>()->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Panel().itemData, elixir->record->data);
    EXPECT_EQ(Panel().source, EnumSource::Field);
    EXPECT_EQ(Panel().itemNameText->text, Board().GetItemName({E::Elixir, 2}, false));
    EXPECT_EQ(Panel().itemLevelText->text, "level");
    EXPECT_TRUE(Shown(Panel().sellObj.Get()));
    EXPECT_FALSE(Shown(Panel().getObj.Get()));
    Close();

    // Picked up and let go within one frame: two deselections, and the cell they left shows no button.
    selection.SelectCell(cell);
    Frames(2);
    ASSERT_TRUE(Shown(cell->infoBtn.Get()));
    Board().OnBeginDrag.Invoke(*elixir->record);
    Board().OnEndDrag.Invoke(*elixir->record);
    Frames(2);
    EXPECT_EQ(Board().selectedCell, nullptr);
    EXPECT_FALSE(Shown(cell->infoBtn.Get()));

    // A closed item's cell shows no info button.
    elixir->record->data->accessState = Items::Data::EnumItemAccessState::Closed;
    selection.SelectCell(cell);
    Frames(2);
    EXPECT_FALSE(Shown(cell->infoBtn.Get()));
}

TEST_F(ItemInfoPanel, OffersSellingOnlyWhenTheSettingsThePlayerLevelAndTheTopLevelRuleAllowIt) {
    StartGame();
    auto& elixir = *const_cast<Items::Settings::ItemSettings*>(Board().GetSettings(E::Elixir));
    Meta(E::Elixir).maxSpawnedLevel = 3;
    Items::Refs::ItemRefs* first = Place(E::Elixir, 3);
    struct Case {
        const char* name;
        bool sellDisabled;
        int32_t minPlayerLevel;
        bool topLevelRule;
        bool twin; // a second opened elixir of level 3 on the board
        bool sellable;
    };
    const std::vector<Case> cases = {
        {"plain", false, 0, false, false, true},
        {"sell disabled", true, 0, false, false, false},
        {"player level too low", false, 5, false, false, false},
        {"only one at the top level", false, 0, true, false, false},
        {"two at the top level", false, 0, true, true, true},
    };
    Items::Refs::ItemRefs* twin = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        elixir.sellDisabled = c.sellDisabled;
        elixir.minPlayerLevelForSellingItem = c.minPlayerLevel;
        elixir.topLevelItemSellDisabled = c.topLevelRule;
        if (c.twin && !twin)
            twin = Place(E::Elixir, 3);
        Open(first);
        EXPECT_EQ(Shown(Panel().sellObj.Get()), c.sellable);
        Close();
    }
}

TEST_F(ItemInfoPanel, SellsAPlainItemAtOnceAndAGeneratorOrAHighLevelItemAfterTheQuestion) {
    StartGame();
    Items::Logic::ItemsFeature& board = Board();
    auto settingsOf = [&](E type) { return const_cast<Items::Settings::ItemSettings*>(board.GetSettings(type)); };
    settingsOf(E::Elixir)->minLevelForAcceptToSell = 3;
    settingsOf(E::Hut)->sellDisabled = false;
    struct Case {
        E type;
        int32_t level;
        const char* question; // none: sold at once
    };
    const std::vector<Case> cases = {
        {E::Elixir, 2, nullptr},
        {E::Elixir, 3, "sure_sell_object"},
        {E::Hut, 1, "sure_sell_generator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Items::Refs::ItemRefs* item = Place(c.type, c.level);
        const auto data = item->record->data;
        const int32_t price = board.GetItemSellCost(*data);
        const int32_t coins = Coins();
        Open(item);
        Panel().sellBtn->onClick.Invoke();
        Frames(2);
        if (c.question) {
            EXPECT_EQ(Coins(), coins);
            EXPECT_TRUE(Info().sureToSellView->view->isActive);
            EXPECT_EQ(Info().sureToSellView->text->text, c.question);
            Info().sureToSellView->yesBtn->onClick.Invoke();
            Frames(2);
        }
        EXPECT_EQ(Coins(), coins + price);
        EXPECT_EQ(board.ToRefs(data.get()), nullptr);
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(Info().sureToSellView->view->isActive);
        // Selling again what is gone pays nothing.
        Info().SellItem(data, EnumSource::Field);
        Frames(2);
        EXPECT_EQ(Coins(), coins + price);
    }
}

TEST_F(ItemInfoPanel, RefusesASaleAndLogsItWhenTheItemCannotBeTakenFromItsPlace) {
    StartGame();
    const int32_t coins = Coins();
    // A record that lies on no board and in no inventory, sold from the board, from the inventory and from
    // a list.
    auto stray =
        std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(E::Elixir, 2), Items::Data::EnumField::Main,
                                                Common::Vec2Int{6, 8}, Items::Data::EnumItemAccessState::Opened);
    for (EnumSource source : {EnumSource::Field, EnumSource::Storage, EnumSource::Quests}) {
        log.Clear();
        Info().SellItem(stray, source);
        Frames(2);
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the sale is refused")) << static_cast<int>(source);
    }
    // An item already on its way off the board is not sold a second time.
    Items::Refs::ItemRefs* item = Place(E::Elixir, 1);
    const auto data = item->record->data;
    Board().DestroyItem(item, 5.0f);
    log.Clear();
    Info().SellItem(data, EnumSource::Field);
    Frames(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the sale is refused"));
}

TEST_F(ItemInfoPanel, SellsAnInventoryItemByTakingItOutOfTheInventory) {
    StartGame();
    auto& storage = Get<Storage::StorageFeature>();
    auto data = std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(E::Herb, 2), Items::Data::EnumField::Main,
                                                        Common::Vec2Int{}, Items::Data::EnumItemAccessState::Opened);
    ASSERT_TRUE(storage.AddItem(data));
    const int32_t coins = Coins();
    const int32_t price = Board().GetItemSellCost(*data);
    // Opened for the kind, as the inventory's info button does: the panel finds the stored item.
    Open({E::Herb, 2}, EnumSource::Storage);
    EXPECT_EQ(Frame_().ResolvedItem(), data);
    EXPECT_TRUE(Shown(Panel().sellObj.Get()));
    Info().SellItem(Frame_().ResolvedItem(), EnumSource::Storage);
    Frames(2);
    EXPECT_EQ(Coins(), coins + price);
    EXPECT_TRUE(std::find(storage.Items().begin(), storage.Items().end(), data) == storage.Items().end());
}

TEST_F(ItemInfoPanel, GetButtonTurnsResourceItemsIntoTheirResourceAndEveryEnergyGrantArrives) {
    StartGame();
    Energy::EnergyFeature& meter = EnergyMeter();
    meter.energy = 10;
    const int32_t coins = Coins();
    // Two energy items consumed in one frame: both grants reach the meter.
    Items::Refs::ItemRefs* bean = Place(E::Bean, 2);
    Items::Refs::ItemRefs* five = Place(E::Energy5, 1);
    Items::Refs::ItemRefs* coin = Place(E::MetalCoin, 1);
    const int32_t beanAmount = Board().GetConsumeItemResultAmount({E::Bean, 2});
    const int32_t coinAmount = Board().GetConsumeItemResultAmount({E::MetalCoin, 1});
    const std::vector<std::shared_ptr<Items::Data::ItemData>> records = {bean->record->data, five->record->data,
                                                                         coin->record->data};
    Open(bean);
    EXPECT_TRUE(Shown(Panel().getObj.Get()));
    EXPECT_TRUE(Shown(Panel().getBtn->energyObj.Get()));
    EXPECT_EQ(Panel().getBtn->amountText->text, std::to_string(beanAmount));
    Frame_().GetBtnClicked();
    Info().ShowItemInfo(five->record->data, EnumSource::Field, P::None, nullptr);
    Frame_().GetBtnClicked();
    Frames(3);
    EXPECT_EQ(meter.energy, 10 + beanAmount + 5);
    Open(coin);
    Frame_().GetBtnClicked();
    Frames(2);
    EXPECT_EQ(Coins(), coins + coinAmount);
    EXPECT_FALSE(IsOpen());
    for (const auto& record : records)
        EXPECT_EQ(Board().ToRefs(record.get()), nullptr);
}

} // namespace
