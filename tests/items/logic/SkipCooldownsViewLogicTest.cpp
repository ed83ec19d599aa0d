// The wait's pop-up: the emerald price by thresholds, when selecting an item opens it, which skip buttons
// it shows (the free one once little is left, a countdown while the next advert must wait), and what each
// skip takes off the wait.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/logic/SkipCooldownsViewLogic.h"
#include "items/refs/SkipCooldownsViewRefs.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "core/localization/LocalizedText.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/TimeText.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include <string>
#include <utility>
#include <vector>

using namespace boardtest;
using Ads::Data::EnumAdPlacementType;
using Items::Logic::SkipCooldownsViewLogic;
using Items::Refs::SkipCooldownsViewRefs;

namespace {

class SkipCooldowns : public BoardFeaturesTest {
protected:
    ~SkipCooldowns() override {
        // The ads facade lets go of the service before the service goes.
        if (platform::GameObject* ads = engine.FindByPath("Ads"))
            engine.DestroyImmediate(ads);
    }
    void Start(bool subscribed = false) {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        settings.skipGeneratorCooldownForFreeSeconds = 30;
        settings.minutesSkippedOfCooldown = 30;
        settings.generatorTimeLeftForSkipCooldownCost = {60, 300};
        settings.generatorSkipCooldownCostInEmeralds = {1, 3, 5};
        StartFeatures(settings, {.board = {},
                                 .withAudioQueue = true,
                                 .withEnergy = false,
                                 .withShop = true,
                                 .withSubscription = true,
                                 .adService = &ads});
        engine.FindObjectOfType<Subscription::SubscriptionFeature>(true)->isActive = subscribed;
        Frames(2);
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Frame();
        caldron = ViewAt({1, 1});
        caldron->record->metaData->openedTimes = 1; // its rest is the regular 60 minutes
    }
    // Empties the caldron as if its rest began `minutesAgo` ago and it gave its last item `emptiedSecondsAgo`.
    void Resting(double minutesAgo, double emptiedSecondsAgo = 600) {
        const int64_t now = engine.Clock().UtcNowTicks();
        caldron->record->data->storedCreditItemsCountLeft = 0;
        caldron->record->data->storedBalanceItemsCountLeft = 0;
        caldron->record->data->lastUseTicks = now - static_cast<int64_t>(minutesAgo * platform::TicksPerMinute);
        caldron->record->data->lastEmptyfiedTicks =
            now - static_cast<int64_t>(emptiedSecondsAgo * platform::TicksPerSecond);
        Frame();
    }
    SkipCooldownsViewRefs& Popup() const { return *Items().skipCooldownsView; }
    bool Open() const { return Popup().view->isActive; }
    bool Shown(const platform::Ref<platform::ui::Button>& button) const { return button->GetGameObject().ActiveSelf(); }
    // Which of the pop-up's buttons show, by name.
    std::vector<std::string> ShownButtons() const {
        const SkipCooldownsViewRefs& popup = Popup();
        const std::pair<const char*, const platform::Ref<platform::ui::Button>*> buttons[] = {
            {"emeralds", &popup.skipByEmeraldsBtn},
            {"fullByAd", &popup.skipFullByAdBtn},
            {"partByAd", &popup.skipPartByAdBtn},
            {"fullBySubscription", &popup.skipFullBySubscriptionBtn},
            {"partBySubscription", &popup.skipPartBySubscriptionBtn},
            {"onCooldown", &popup.skipOnCooldownBtn},
            {"forSubscriptionOnCooldown", &popup.skipForSubscriptionOnCooldownBtn},
            {"free", &popup.skipForFreeBtn},
        };
        std::vector<std::string> shown;
        for (const auto& [name, button] : buttons)
            if (Shown(*button))
                shown.emplace_back(name);
        return shown;
    }
    // The advert's wait as the countdown on that button shows it.
    std::string AdWaitText(const platform::Ref<platform::ui::Button>& button) const {
        auto* countdown = button->GetGameObject().GetComponentInChildren<Common::TimeText>(true);
        auto* text = countdown ? countdown->GetGameObject().GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->text : "no countdown";
    }
    float Left() const { return caldron->record->data->cooldownTimeLeftInMinutes; }
    void Select() {
        Tap({1, 1});
        Frame();
    }
    void WatchAd(EnumAdPlacementType placement) {
        ads.SetShowOutcome(platform::AdType::Rewarded, platform::AdShowOutcome::Watched);
        engine.FindObjectOfType<Ads::AdsFeature>(true)->TryShowAd(Ads::Data::EnumAdType::Rewarded, placement, false);
        Frames(4);
    }

    platform::LocalAdService ads{engine, platform::LocalAdOptions{0, 0, 1}};
    ItemRefs* caldron = nullptr;
};

} // namespace

TEST(SkipCooldownPrice, TheFirstThresholdNotExceededPicksThePriceAndLongerWaitsTheLast) {
    const std::vector<int32_t> thresholds{60, 300};
    const std::vector<int32_t> prices{1, 3, 5};
    struct Case {
        float seconds;
        int32_t price;
    };
    const Case cases[] = {{45, 1}, {60, 1}, {61, 3}, {300, 3}, {301, 5}, {100000, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(SkipCooldownsViewLogic::SkipPriceInEmeralds(c.seconds, thresholds, prices), c.price) << c.seconds;
}

TEST(SkipCooldownPrice, BrokenPriceListsAreLoggedAndNeverMakeASkipFree) {
    platform::LogCapture log;
    EXPECT_EQ(SkipCooldownsViewLogic::SkipPriceInEmeralds(500, {60, 300}, {}), -1);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "no emerald prices"));
    EXPECT_EQ(SkipCooldownsViewLogic::SkipPriceInEmeralds(500, {60, 300}, {1, 3}), 3);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "no emerald price for threshold 2"));
}

TEST_F(SkipCooldowns, SelectingAWaitingItemOpensItUnlessTheWaitIsShortOrTheTapEmptiedIt) {
    Start();
    struct Case {
        const char* what;
        double restStartedMinutesAgo, emptiedSecondsAgo;
        bool opens;
    };
    const Case cases[] = {
        {"30 minutes left", 30, 600, true},
        {"20 seconds left: skipped for free by the tap", 59.67, 600, false},
        {"emptied half a second ago", 30, 0.5, false},
    };
    for (const Case& c : cases) {
        Resting(c.restStartedMinutesAgo, c.emptiedSecondsAgo);
        ASSERT_GT(Left(), 0.0f) << c.what;
        Select();
        EXPECT_EQ(Open(), c.opens) << c.what;
        Tap({0, 0});
        Frame();
        EXPECT_FALSE(Open()) << c.what << ": closed once nothing waiting is selected";
    }
}

TEST_F(SkipCooldowns, AnAdvertTakesOffItsMinutesAndTheWholeWaitWhenLittleIsLeft) {
    Start();
    Resting(20); // 40 minutes left
    Select();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown(Popup().skipPartByAdBtn));
    EXPECT_FALSE(Shown(Popup().skipFullByAdBtn));
    EXPECT_TRUE(Shown(Popup().skipByEmeraldsBtn));
    EXPECT_EQ(Popup().skipPartTimeText->text, "-30 min");
    EXPECT_EQ(Popup().costInEmeraldsText->text, "5");

    Popup().skipPartByAdBtn->onClick.Invoke();
    Frames(4);
    EXPECT_NEAR(Left(), 10.0f, 0.1f);
    EXPECT_TRUE(caldron->record->data->cooldownSkipped);
    Frames(10);
    EXPECT_TRUE(Open()) << "ten minutes are still left";
    EXPECT_TRUE(Shown(Popup().skipFullByAdBtn));
    EXPECT_EQ(Sounds().back().type, Audio::Data::EnumSound::TimeSkip);

    WatchAd(EnumAdPlacementType::GetMoreEnergy);
    EXPECT_NEAR(Left(), 10.0f, 0.1f) << "an advert of another placement changes no wait";

    Popup().skipFullByAdBtn->onClick.Invoke();
    Frames(12);
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_FALSE(Open());
}

TEST_F(SkipCooldowns, WithASubscriptionTheAdvertEndsTheWholeWait) {
    Start(true);
    Resting(5); // 55 minutes left
    Select();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown(Popup().skipFullBySubscriptionBtn));
    EXPECT_FALSE(Shown(Popup().skipPartByAdBtn));
    Popup().skipFullBySubscriptionBtn->onClick.Invoke();
    Frames(12);
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_FALSE(Open());
}

TEST_F(SkipCooldowns, EmeraldsEndTheWaitOnlyWhenTheWalletTakesThem) {
    Start();
    auto& shop = *engine.FindObjectOfType<Shop::Logic::ShopFeature>(true);
    std::vector<Shop::Data::CurrencyTransactionPtr> created;
    // A wallet that applies what it may.
    framework::Connection wallet = shop.OnTransactionCreated.Subscribe([&](const auto& transaction) {
        created.push_back(transaction);
        if (transaction->success) {
            shop.emeralds += transaction->delta;
            shop.CompleteTransaction(transaction);
        } else {
            shop.FailTransaction(transaction);
        }
    });
    shop.TakeWaitingTransactions();
    Resting(58); // 2 minutes left: the middle price
    Select();
    ASSERT_TRUE(Open());

    shop.emeralds = 2;
    Popup().skipByEmeraldsBtn->onClick.Invoke();
    Frame();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_FALSE(created[0]->success);
    EXPECT_GT(Left(), 1.0f);
    EXPECT_TRUE(Open());

    shop.emeralds = 3;
    Popup().skipByEmeraldsBtn->onClick.Invoke();
    Frame();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1]->id, "skip_item_cooldown");
    EXPECT_EQ(created[1]->category, Shop::Data::EnumCurrencyChangeCategory::SkipCooldown);
    EXPECT_EQ(created[1]->currencyType, Shop::Data::EnumCurrencyType::Emeralds);
    EXPECT_EQ(created[1]->delta, -3);
    EXPECT_EQ(shop.emeralds, 0);
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(caldron->record->data->cooldownSkipped) << "a paid skip is not marked";
}

TEST_F(SkipCooldowns, OnceLittleIsLeftOnlyTheFreeButtonShowsAndItEndsTheWait) {
    Start();
    Resting(59); // a minute left
    Select();
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"emeralds", "fullByAd"}));

    Frame(35); // 25 seconds left, under the free 30
    Frame();   // the pop-up reads the time left before the board's timers move on
    ASSERT_TRUE(Open()) << "the pop-up stays open as the wait runs down";
    EXPECT_NEAR(Left() * 60, 25, 0.5);
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"free"}) << "even with an advert ready";

    const int64_t startBefore = caldron->record->data->lastUseTicks;
    const float left = Popup().cooldownTimeLeftInMinutes;
    Sounds().clear();
    Popup().skipForFreeBtn->onClick.Invoke();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(caldron->record->data->cooldownSkipped);
    EXPECT_NEAR(static_cast<double>(startBefore - caldron->record->data->lastUseTicks) / platform::TicksPerSecond,
                left * 60, 0.01)
        << "the start moves back by what was left";
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].type, Audio::Data::EnumSound::TimeSkip);
    Frames(2);
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_TRUE(caldron->record->data->refilled) << "the wait is over";
    EXPECT_FALSE(Open());
}

TEST_F(SkipCooldowns, WhileTheNextAdvertMustWaitACountdownTakesTheAdvertButtonsPlace) {
    Start();
    ads.SetCooldownSeconds(platform::AdType::Rewarded, 120);
    WatchAd(EnumAdPlacementType::GetMoreEnergy); // the adverts' own wait begins
    Resting(20);                                 // 40 minutes left
    Select();
    ASSERT_TRUE(Open());
    // Shown as the screen manager would, so its countdowns are live.
    for (const auto& panel : Popup().view->views)
        panel->Show();
    auto& subscription = *engine.FindObjectOfType<Subscription::SubscriptionFeature>(true);
    struct Case {
        bool subscribed;
        std::vector<std::string> shown;
        double after;
        std::string wait;
    };
    const Case cases[] = {
        {false, {"emeralds", "onCooldown"}, 0, "01:59"},
        {true, {"emeralds", "forSubscriptionOnCooldown"}, 0, "01:59"},
        {false, {"emeralds", "onCooldown"}, 30, "01:29"},
    };
    for (const Case& c : cases) {
        subscription.isActive = c.subscribed;
        Frame(c.after);
        EXPECT_EQ(ShownButtons(), c.shown) << c.subscribed << " " << c.after;
        const auto& waiting = c.subscribed ? Popup().skipForSubscriptionOnCooldownBtn : Popup().skipOnCooldownBtn;
        EXPECT_EQ(AdWaitText(waiting), c.wait) << c.subscribed << " " << c.after;
    }

    Frame(90);
    Frames(2);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"emeralds", "partByAd"})) << "the advert may show again";
}

TEST_F(SkipCooldowns, ThePopUpHasATitleAndTheEmeraldBesideItsPrice) {
    Start();
    Resting(30, 600);
    Select();
    ASSERT_TRUE(Open());
    platform::GameObject& window = *Popup().view->GetGameObject().Find("Window");
    platform::GameObject* title = window.Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->ActiveSelf());
    ASSERT_NE(title->GetComponent<Localization::LocalizedText>(), nullptr);
    EXPECT_EQ(title->GetComponent<Localization::LocalizedText>()->key, "skip_cooldown_title");

    platform::GameObject& button = Popup().skipByEmeraldsBtn->GetGameObject();
    ASSERT_TRUE(button.ActiveSelf());
    platform::GameObject* emerald = button.Find("Emerald");
    ASSERT_NE(emerald, nullptr);
    EXPECT_TRUE(emerald->ActiveSelf());
    EXPECT_EQ(emerald->GetComponent<platform::ui::Image>()->sprite, "gem");
    EXPECT_FALSE(Popup().costInEmeraldsText->text.empty());
}

TEST_F(SkipCooldowns, AMortarsRecipeIsFinishedFromItsBubbleAndPaidAsTheRecipesCompletion) {
    Start();
    auto& shop = *engine.FindObjectOfType<Shop::Logic::ShopFeature>(true);
    std::vector<Shop::Data::CurrencyTransactionPtr> created;
    framework::Connection wallet = shop.OnTransactionCreated.Subscribe([&](const auto& transaction) {
        created.push_back(transaction);
        shop.emeralds += transaction->delta;
        shop.CompleteTransaction(transaction);
    });
    shop.TakeWaitingTransactions();
    shop.emeralds = 10;
    auto mortar = Queue(EnumItemType::Mortar, 6, {2, 2});
    Frame();
    const int64_t start = engine.Clock().UtcNowTicks();
    mortar->startCookRecipeTicks = start;
    mortar->cookingRecipe = std::make_shared<Items::Settings::RecipeSettings>();
    mortar->cookingRecipe->result = {EnumItemType::Apple, 3};
    ItemRefs* view = ViewAt({2, 2});
    view->record->cookRecipeSecondsLeft = 120; // set every frame by the mortar's own logic
    Tap({2, 2});
    Frame();
    EXPECT_FALSE(Open()) << "for a mortar only its bubble's finish button opens the pop-up";

    Items().recipeCompleteBtnClicked = true;
    Frame();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Items().recipeCompleteBtnClicked);
    Popup().skipByEmeraldsBtn->onClick.Invoke();
    Frame();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->id, "complete_recipe");
    EXPECT_EQ(created[0]->category, Shop::Data::EnumCurrencyChangeCategory::SkipCooldown);
    EXPECT_EQ(created[0]->delta, -3);
    EXPECT_EQ(shop.emeralds, 7);
    EXPECT_NEAR(static_cast<double>(start - mortar->startCookRecipeTicks) / platform::TicksPerSecond, 120.0, 0.01)
        << "the cooking start moves back by the time that was left";
}
