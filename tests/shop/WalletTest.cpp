// The wallet as the game builds it: every transaction goes through a logged command, the events reach their
// listeners in a fixed order, prices taken are announced to every listener even when one fails, spends show
// at once on the counter, emeralds spent are counted and undone, and coin items turn into coins.
#include "resources/ResourcesTestSupport.h"

#include "resources/experience/ExperienceFeature.h"
#include "shop/commands/CurrencyTransactionCommand.h"
#include "shop/logic/ServerCurrencyRecords.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/commands/Command.h"
#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/CommandsFeature.h"
#include "items/data/EnumItemType.h"
#include "support/FakeCloudUserData.h"

#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Text.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using resourcestest::ResourcesTest;
using Shop::Data::CurrencyTransaction;
using Shop::Data::CurrencyTransactionPtr;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

// A transaction built with `success` false stands for a spend its creator refused. It still goes
// through CreateTransaction, but the tests below expect it to leave the balances and the spent
// counter alone.
CurrencyTransactionPtr Make(EnumCurrencyType type, int32_t delta, bool success = true) {
    return std::make_shared<CurrencyTransaction>("test", EnumCurrencyChangeCategory::DebugConsole, type, delta, success,
                                                 true);
}

// A command that stays open, as a cloud write waiting for its answer does: what follows it stays in the log.
class OpenCommand final : public ::Commands::Command {
public:
    // The command has no state to store, so a copy read back from the log needs nothing restored.
    template <class V> void Fields(V&) {}

protected:
    // Nothing here reports an end, and that keeps the command open at the head of the log. The
    // transactions made after it stay logged behind it, where a test can undo them or carry them
    // over a restart.
    void OnExecute() override {}
    void OnUndo() override {}
};

class Wallet : public ResourcesTest {};

// Pins the order of the three kinds of listener for both outcomes. The shop's event comes first,
// so listeners there have heard of the change before the code that asked for it continues.
TEST_F(Wallet, AnnouncesEachTransactionToTheShopThenItsOwnCallbackThenItsCreator) {
    Start();
    std::vector<std::string> heard;
    auto complete = Shop().OnTransactionComplete.Subscribe(
        [&](const CurrencyTransactionPtr&) { heard.push_back("shop complete"); });
    auto failed =
        Shop().OnTransactionFailed.Subscribe([&](const CurrencyTransactionPtr&) { heard.push_back("shop failed"); });
    // Both outcomes run in one scene with the same listeners, so the record of calls is emptied at
    // the start of each round.
    for (const bool success : {true, false}) {
        heard.clear();
        auto transaction = Make(EnumCurrencyType::Coins, -10, success);
        transaction->TransactionComplete = [&](CurrencyTransaction&) { heard.push_back("own complete"); };
        transaction->TransactionFailed = [&](CurrencyTransaction&) { heard.push_back("own failed"); };
        transaction->TransactionCreated = [&](CurrencyTransaction&) { heard.push_back("created"); };
        Shop().CreateTransaction(transaction);
        // Whole lists are compared, so a missing, repeated or swapped call fails. The created
        // callback closes the list for a refused transaction too: it tells that the transaction
        // was handled, not that it was granted.
        const std::vector<std::string> expected =
            success ? std::vector<std::string>{"shop complete", "own complete", "created"}
                    : std::vector<std::string>{"shop failed", "own failed", "created"};
        EXPECT_EQ(heard, expected) << "success " << success;
    }
}

TEST_F(Wallet, AppliesOnlyWhatTheCreatorAllowedAndLetsAllowedSpendsGoBelowZero) {
    Start();
    const int32_t coins = Shop().money;
    // The price is 50 more than the wallet holds. With 100 coins the delta is -150: refused, the
    // balance stays at 100; allowed, it becomes 100 - 150 = -50, because the command does not
    // check the funds again.
    Shop().CreateTransaction(Make(EnumCurrencyType::Coins, -(coins + 50), false));
    EXPECT_EQ(Shop().money, coins) << "a refused spend changes nothing";
    Shop().CreateTransaction(Make(EnumCurrencyType::Coins, -(coins + 50), true));
    EXPECT_EQ(Shop().money, -50) << "the affordability test is the creator's";
}

TEST_F(Wallet, CountsEmeraldsSpentAndUndoingASpendGivesThemBack) {
    Start();
    const int32_t emeralds = Shop().emeralds;
    // The open command has to run before the transactions. It keeps them in the log, and it is the
    // mark back to which UndoUntil works below.
    auto open = std::make_shared<OpenCommand>();
    ::Commands::CommandExtensions::Execute(open);
    Shop().CreateTransaction(Make(EnumCurrencyType::Emeralds, 40));
    EXPECT_EQ(Shop().emeraldsSpent, 0) << "a gain is not spending";
    Shop().CreateTransaction(Make(EnumCurrencyType::Emeralds, -30));
    // The refused spend of 5 must count in neither number: spent stays at 30, and the balance is
    // 40 - 30 = 10 above the start.
    Shop().CreateTransaction(Make(EnumCurrencyType::Emeralds, -5, false));
    EXPECT_EQ(Shop().emeraldsSpent, 30);
    EXPECT_EQ(Shop().emeralds, emeralds + 10);

    // A refused cloud write undoes everything logged after it, newest first.
    ::Commands::CommandExtensions::UndoUntil(*open);
    // Undoing the spend of 30 returns the emeralds and takes 30 off the counter; undoing the gain
    // of 40 takes those emeralds away again. Both numbers are then back at their starting values.
    EXPECT_EQ(Shop().emeraldsSpent, 0);
    EXPECT_EQ(Shop().emeralds, emeralds);
}

TEST_F(Wallet, EveryListenerAndTheBuyerHearOfATakenPriceWhenAListenerFails) {
    Start();
    const int32_t coins = Shop().money;
    std::vector<std::string> heard;
    // The name is recorded before the throw, so the list shows that this listener was reached. Its
    // exception must stop neither the second listener nor the buyer's own callback, since the
    // price has been taken by then.
    auto first = Shop().OnTransactionComplete.Subscribe([&](const CurrencyTransactionPtr&) {
        heard.push_back("first");
        throw std::runtime_error("analytics is down");
    });
    auto second =
        Shop().OnTransactionComplete.Subscribe([&](const CurrencyTransactionPtr&) { heard.push_back("second"); });
    auto transaction = Make(EnumCurrencyType::Coins, -20);
    transaction->TransactionComplete = [&](CurrencyTransaction&) { heard.push_back("buyer"); };
    // The exception must not come out of this call either: it would end the test here, before the
    // checks below.
    Shop().CreateTransaction(transaction);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "buyer"}));
    EXPECT_EQ(Shop().money, coins - 20) << "charged once";
    // The failure is swallowed but not silent: the text of the exception has to appear in the log
    // as an error.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "analytics is down"));
}

TEST_F(Wallet, SaturatesBalancesInsteadOfWrappingAround) {
    using Shop::Commands::CurrencyTransactionCommand;
    // The first sum would be 2'148'483'000, above the int32_t maximum, so it stops at
    // 2'147'483'647; the second mirrors it at the lower end. The third, 5 - 7 = -2, shows that
    // ordinary sums below zero are not clamped. The minimum is written as -2'147'483'647 - 1
    // because 2'147'483'648 does not fit into an int32_t.
    const struct {
        int32_t value;
        int64_t delta;
        int32_t expected;
    } cases[] = {
        {2'147'483'000, 1'000'000, 2'147'483'647}, {-2'147'483'000, -1'000'000, -2'147'483'647 - 1}, {5, -7, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyTransactionCommand::SaturatingAdd(c.value, c.delta), c.expected);
}

TEST_F(Wallet, ShowsASpendOnTheCounterAtOnceAndAGainWithoutEffectOnlyLater) {
    Start();
    Frames(2);
    // The view may be absent, so the pointer is taken conditionally and the assertion below ends
    // the test before the counter is read.
    platform::ui::Text* counter = Shop().moneyView ? Shop().moneyView->moneyText.Get() : nullptr;
    ASSERT_NE(counter, nullptr);
    const int32_t coins = Shop().money;
    // The counter has to agree with the balance at the start, or the later differences would prove
    // nothing.
    ASSERT_EQ(counter->text, std::to_string(coins));
    Shop().CreateTransaction(Make(EnumCurrencyType::Coins, -30));
    Frames(2);
    EXPECT_EQ(counter->text, std::to_string(coins - 30));
    // From here the balance and the counter part. Starting at 100 coins, the spend brings both to
    // 70; the gain of 50 raises the balance to 120, while the counter still reads 70.
    Shop().CreateTransaction(Make(EnumCurrencyType::Coins, 50));
    Frames(2);
    EXPECT_EQ(Shop().money, coins + 20);
    EXPECT_EQ(counter->text, std::to_string(coins - 30)) << "a gain shown without pieces waits for a later effect";
}

TEST_F(Wallet, OpensTheShopAtTheCoinOrEmeraldPacksWhenACounterIsTapped) {
    Start();
    ASSERT_TRUE(Shop().moneyView && Shop().emeraldsView);
    // The two taps ask for different parts of the shop, so the second check cannot pass on the
    // value the first tap left behind.
    Shop().emeraldsView->btn->onClick.Invoke();
    EXPECT_EQ(Shop().shopPartToOpen, Shop::Data::EnumShopPart::EmeraldsPacks);
    Shop().moneyView->btn->onClick.Invoke();
    EXPECT_EQ(Shop().shopPartToOpen, Shop::Data::EnumShopPart::MoneyPacks);
}

TEST_F(Wallet, GivesEnergyAndShowsItAtOnceEvenAboveTheMaximum) {
    Start();
    const int32_t maximum = EnergyMeter().MaxEnergy();
    // The meter must be full to begin with; otherwise a gain of 5 could stay within the maximum
    // and the test would not show that the gain goes uncapped.
    ASSERT_EQ(EnergyMeter().energy, maximum);
    Shop().CreateTransaction(Make(EnumCurrencyType::Energy, 5));
    EXPECT_EQ(EnergyMeter().energy, maximum + 5);
    // The visible amount is compared without running a frame, so it has to change inside
    // CreateTransaction itself.
    EXPECT_EQ(EnergyMeter().energyVisible, maximum + 5);
}

TEST_F(Wallet, GivesExperienceAndShowsItAtOnceWithoutAnExperienceEvent) {
    Start();
    auto& experience = Get<Experience::ExperienceFeature>();
    const int32_t before = experience.experience;
    int heard = 0;
    // The listener is there to hear nothing. Experience given through the wallet changes the
    // stored and the visible amount directly, and the counter proves that OnExperienceChanged was
    // not raised on the way.
    auto changed =
        experience.OnExperienceChanged.Subscribe([&](const Experience::Data::ExperienceTransaction&) { ++heard; });
    Shop().CreateTransaction(Make(EnumCurrencyType::Experience, 6));
    EXPECT_EQ(experience.experience, before + 6);
    EXPECT_EQ(experience.experienceVisible, before + 6);
    EXPECT_EQ(heard, 0);
}

TEST_F(Wallet, TurnsADoubleTappedCoinOrEmeraldItemIntoItsTableValue) {
    Start();
    // The id expected for the transaction is made of the item's level and its type, as in
    // "2-MetalCoin".
    const struct {
        Items::Data::EnumItemType type;
        int32_t level;
        const char* id;
    } cases[] = {{Items::Data::EnumItemType::MetalCoin, 2, "2-MetalCoin"},
                 {Items::Data::EnumItemType::Emerald, 3, "3-Emerald"}};
    for (const auto& c : cases) {
        Items::Refs::ItemRefs* item = Place(c.type, c.level);
        ASSERT_NE(item, nullptr);
        // The cell is copied before the tap. The item leaves the board when it is turned into
        // currency, so its record should not be asked for the position afterwards.
        const Common::Vec2Int cell = item->record->data->position;
        const bool coins = c.type == Items::Data::EnumItemType::MetalCoin;
        // Both cases share one scene, so the gain is measured against the balance just before each
        // tap.
        const int32_t before = coins ? Shop().money : Shop().emeralds;
        // Levels count from 1 and the tables from 0: a coin of level 2 is worth entry 1, an
        // emerald of level 3 entry 2.
        const int32_t expected = coins ? Shop().settings.moneyForCoinsDoubleTapped[c.level - 1]
                                       : Shop().settings.emeraldsForDoubleTapped[c.level - 1];
        std::string id;
        auto heard = Shop().OnTransactionComplete.Subscribe([&](const CurrencyTransactionPtr& t) { id = t->id; });
        Board().OnItemDoubleTapped.Invoke(*item->record);
        Frames(2);
        EXPECT_EQ((coins ? Shop().money : Shop().emeralds) - before, expected);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(Board().GetItem(Items::Data::EnumField::Main, cell), nullptr) << "the item left the board";
    }
}

TEST_F(Wallet, LeavesACoinItemWithoutATableEntryOnTheBoard) {
    Start();
    // The table is cut to one entry, which covers level 1. The level 2 coin placed next needs
    // entry 1, past the end, so the tap must leave both the balance and the item as they were and
    // log an error.
    Shop().settings.moneyForCoinsDoubleTapped = {5};
    Items::Refs::ItemRefs* item = Place(Items::Data::EnumItemType::MetalCoin, 2);
    ASSERT_NE(item, nullptr);
    const int32_t coins = Shop().money;
    Board().OnItemDoubleTapped.Invoke(*item->record);
    Frames(2);
    EXPECT_EQ(Shop().money, coins);
    // The same item must still stand on its cell; an equal one put there in its place would not
    // pass.
    EXPECT_EQ(Board().GetItem(Items::Data::EnumField::Main, item->record->data->position), item);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "No coin amount"));
}

TEST_F(Wallet, AppliesATransactionCreatedBeforeTheWalletWasReadyOnceTheBalancesAreLoaded) {
    // The hook works on the scene while it is being set up, so the shop is fetched from the scene
    // itself.
    Start([](platform::Scene& scene) {
        auto* shop = scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>();
        shop->CreateTransaction(Make(EnumCurrencyType::Coins, 7));
    });
    // The early change must be added to the loaded balance and not be overwritten by it: with a
    // starting balance of 100 the wallet ends at 107.
    EXPECT_EQ(Shop().money, Shop().settings.moneyAtStart + 7);
}

TEST_F(Wallet, KeepsTheBalancesAcrossARestartAndDoesNotReplayALoggedChange) {
    ::Commands::CommandRegistry::Register<OpenCommand>("WalletTestOpen");
    Start();
    auto open = std::make_shared<OpenCommand>();
    ::Commands::CommandExtensions::Execute(open);
    Shop().CreateTransaction(Make(EnumCurrencyType::Coins, 25));
    Shop().CreateTransaction(Make(EnumCurrencyType::Emeralds, -4));
    const int32_t coins = Shop().money;
    const int32_t emeralds = Shop().emeralds;
    const size_t logged = ::Commands::CommandsActivatorLogic::Feature()->GetCommands()->size();
    // The three entries are the open command and the two changes. Without the open command in
    // front, the log would hold nothing that could be replayed by mistake.
    ASSERT_EQ(logged, 3u) << "the changes wait behind the open command";
    engine->SendFocus(false);
    Restart(60);
    // A log that came back empty would make the checks below pass without testing anything.
    ASSERT_FALSE(::Commands::CommandsActivatorLogic::Feature()->GetCommands()->empty()) << "the log was read back";
    // The saved balances already contain both changes. Running them again from the log would give
    // 25 coins too many, 4 emeralds too few and 8 emeralds spent instead of 4.
    EXPECT_EQ(Shop().money, coins);
    EXPECT_EQ(Shop().emeralds, emeralds);
    EXPECT_EQ(Shop().emeraldsSpent, 4);
}

TEST_F(Wallet, AppliesTheServerGrantsKeptOnTheDeviceThatTheSavedWalletLacksOnce) {
    const auto keep = [](const std::string& text) {
        // The text is captured by value because the returned hook outlives the parameter, which is
        // a reference to a temporary string.
        return [text](platform::Scene& scene) {
            scene.GetEngine().Prefs().SetString(Shop::Logic::ServerCurrencyRecords::PendingGrantKey, text);
        };
    };
    // A record names a currency and an amount, so the first grant adds 10 coins and the second 3
    // emeralds to the starting balances. Neither grant carries a claim, and both are applied
    // without asking a server.
    Start(keep(R"({"grants":[{"id":1,"records":"Coins_10"},{"id":2,"records":"Emeralds_3"}]})"));
    const int32_t coins = Shop().settings.moneyAtStart + 10;
    const int32_t emeralds = Shop().settings.emeraldsAtStart + 3;
    EXPECT_EQ(Shop().money, coins);
    EXPECT_EQ(Shop().emeralds, emeralds);
    EXPECT_EQ(Shop().currencyGrantsApplied, 2);

    // No hook is passed this time, so nothing new is put on the device and the second start works
    // with what the first one left.
    Restart(60);
    EXPECT_EQ(Shop().money, coins) << "the saved wallet holds them: not again";
    EXPECT_EQ(Shop().emeralds, emeralds);

    // An unreadable record is set aside, not lost, and nothing is applied from it.
    Restart(60, keep("{not json"));
    EXPECT_EQ(Shop().money, coins);
    // The unreadable text must be found unchanged under the same key with "_corrupt" added.
    EXPECT_EQ(engine->Prefs().GetString(std::string(Shop::Logic::ServerCurrencyRecords::PendingGrantKey) + "_corrupt"),
              "{not json");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "set aside"));
}

// A grant kept on the device while its claim had no answer yet (the game stopped between asking and hearing)
// is asked for again under the same claim once the cloud account is ready, and follows the answer.
TEST_F(Wallet, AsksAgainForAKeptUnansweredGrantAndFollowsTheAnswer) {
    using PlayFab::EnumPlayFabRequestResult;
    using Shop::Logic::PendingCurrencyGrants;
    using Shop::Logic::ServerCurrencyRecords;
    // Completed pays the 10 coins and keeps the grant, now confirmed. CompletedWithoutResult pays
    // nothing and drops the grant. Failed settles nothing, so the grant stays unconfirmed and can
    // be asked for again.
    const struct {
        EnumPlayFabRequestResult answer;
        int32_t coinsAdded;
        bool kept;      // still on the device
        bool confirmed; // as kept
        int32_t grantsApplied;
    } cases[] = {
        {EnumPlayFabRequestResult::CompletedWithoutResult, 0, false, false, 0},
        {EnumPlayFabRequestResult::Completed, 10, true, true, 1},
        {EnumPlayFabRequestResult::Failed, 0, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each answer needs a fresh start, or the coins and the kept grant of the case before
        // would show up in this one.
        StartOver();
        Start([](platform::Scene& scene) {
            // A save conflict settled in an earlier run, with the device save of that run: the grants are looked
            // at without waiting.
            scene.GetEngine().Prefs().SetString("LocalSaveData", R"({"saveConflictResolved":true})");
            scene.GetEngine().Prefs().SetString("StoredData", R"({"sessionsCount":1})");
            scene.GetEngine().Prefs().SetString(ServerCurrencyRecords::PendingGrantKey,
                                                R"({"grants":[{"id":0,"records":"Coins_10","claim":"install-1"}]})");
            platform::GameObject* root = scene.CreateRoot("PlayFab");
            root->AddComponent<PlayFab::PlayFabFeature>();
            root->AddComponent<PlayFab::PlayFabUserDataFeature>();
            root->AddComponent<testsupport::FakeCloudUserData>();
        });
        EXPECT_EQ(Shop().money, Shop().settings.moneyAtStart) << "nothing is applied before the server answers";
        std::vector<std::string> asked;
        auto& playFab = Get<PlayFab::PlayFabFeature>();
        // The handler is set before the account is reported ready below, since the request follows
        // from that. It notes what was asked and answers within the call.
        Get<testsupport::FakeCloudUserData>().onConsume = [&](const std::string& key, const std::string& value,
                                                              const std::string& claim,
                                                              const PlayFab::PlayFabResultCallback& callback) {
            asked.push_back(key + " " + value + " " + claim);
            callback(c.answer);
        };
        playFab.OnInitializationComplete(PlayFab::PlayFabStatus::Initialized);
        playFab.EnableDataEdit();
        Frames(30);

        // One entry means that the grant was asked for once, and under the claim stored with it. A
        // new claim would look like a different request to the server.
        EXPECT_EQ(asked, std::vector<std::string>{"Currency Coins_10 install-1"}) << "the key is not read meanwhile";
        EXPECT_EQ(Shop().money, Shop().settings.moneyAtStart + c.coinsAdded);
        EXPECT_EQ(Shop().currencyGrantsApplied, c.grantsApplied);
        // The grants are read back from the device and not from memory, because the stored text is
        // what the next start will go by.
        PendingCurrencyGrants kept;
        ASSERT_TRUE(platform::json::FromJson(engine->Prefs().GetString(ServerCurrencyRecords::PendingGrantKey), kept));
        ASSERT_EQ(kept.grants.size(), c.kept ? 1u : 0u);
        // With no grant kept there is no element 0 to look at.
        if (c.kept) {
            EXPECT_EQ(kept.grants[0].claim, "install-1");
            EXPECT_EQ(kept.grants[0].Confirmed(), c.confirmed);
        }
        EXPECT_FALSE(log.Has(platform::LogLevel::Error, "set aside"));
    }
}

} // namespace
