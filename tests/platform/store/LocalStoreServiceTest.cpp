// The local store: its price list, the purchases it reports again at every initialisation until they are
// confirmed, deferred purchases kept across runs and approved later, the outcome switch kept in its file, and
// a state file that cannot be read, which is kept aside rather than lost.
#include "platform/store/LocalStoreService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

class LocalStore : public ::testing::Test {
protected:
    LocalStore() {
        EngineOptions options;
        options.headless = true;
        engine = std::make_unique<Engine>(options);
    }
    std::unique_ptr<LocalStoreService> Open() {
        LocalStoreOptions options;
        options.stateDir = folder.Path() / "store";
        options.signingKey = "key";
        options.prices["pack"] = {4.99, "EUR"};
        auto store = std::make_unique<LocalStoreService>(*engine, options);
        StoreConfiguration configuration;
        configuration.AddProduct("pack", StoreProductType::Consumable, {{"GooglePlay", "g.pack"}});
        configuration.AddProduct("unpriced", StoreProductType::Consumable, {});
        StoreListener listener;
        listener.onInitialized = [this](IStoreController&) { heard.push_back("initialised"); };
        listener.onPurchaseCompleted = [this](const StorePurchase& p) {
            heard.push_back("completed " + p.transactionId);
            lastReceipt = p.receipt;
        };
        listener.onPurchaseFailed = [this](const std::string& id, StorePurchaseFailureReason reason) {
            heard.push_back("failed " + id + " " + ToString(reason));
        };
        store->Initialize(configuration, listener);
        Frames(2);
        return store;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Tick(1.0 / 60.0);
    }

    TempFolder folder;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> heard;
    std::string lastReceipt;
};

TEST_F(LocalStore, ListsItsPricesAndSellsOnlyPricedProducts) {
    auto store = Open();
    IStoreController* controller = store->Controller();
    ASSERT_NE(controller, nullptr);
    const auto pack = controller->WithId("pack");
    ASSERT_TRUE(pack);
    EXPECT_DOUBLE_EQ(pack->localizedPrice, 4.99);
    EXPECT_EQ(pack->isoCurrencyCode, "EUR");
    EXPECT_EQ(pack->storeSpecificId, "g.pack");
    EXPECT_TRUE(pack->availableToPurchase);
    EXPECT_FALSE(controller->WithId("unpriced")->availableToPurchase);
    controller->InitiatePurchase("unpriced");
    Frames(2);
    EXPECT_EQ(heard.back(), "failed unpriced ProductUnavailable");
}

TEST_F(LocalStore, ACompletedPurchaseIsReportedAgainAtEveryStartUntilItIsConfirmed) {
    {
        auto store = Open();
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
        EXPECT_EQ(heard.back(), "completed local-1");
        EXPECT_NE(lastReceipt.find("Signature"), std::string::npos);
    }
    heard.clear();
    auto again = Open();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "completed local-1"}));
    again->Controller()->ConfirmPendingPurchase("local-1");
    heard.clear();
    auto third = Open();
    EXPECT_EQ(heard, std::vector<std::string>{"initialised"});
    EXPECT_EQ(third->ConfirmedCount(), 1);
}

TEST_F(LocalStore, ADeferredPurchaseWaitsAcrossRunsUntilItIsApproved) {
    {
        auto store = Open();
        store->SetOutcome(LocalPurchaseOutcome::Pending);
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
        EXPECT_EQ(heard, std::vector<std::string>{"initialised"});
    }
    auto again = Open();
    EXPECT_EQ(again->Outcome(), LocalPurchaseOutcome::Pending) << "the switch is kept in the file";
    ASSERT_EQ(again->HeldPurchases().size(), 1u);
    EXPECT_EQ(again->HeldPurchases()[0].state, "Deferred");
    again->ApproveDeferred("local-1");
    Frames(2);
    EXPECT_EQ(heard.back(), "completed local-1");
}

TEST_F(LocalStore, AnUnreadableStateFileIsLoggedAndKeptAside) {
    std::filesystem::create_directories(folder.Path() / "store");
    std::ofstream(folder.Path() / "store" / LocalStoreService::StateFileName) << "{broken";
    auto store = Open();
    EXPECT_TRUE(store->HeldPurchases().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "The local store's state is unreadable"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "store" / "store.json.corrupt"));
}

} // namespace
