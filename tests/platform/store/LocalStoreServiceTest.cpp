// The local store: its price list, the purchases it reports again at every initialisation until they are
// confirmed, deferred purchases kept across runs and approved later, the outcome switch kept in its file, and
// a state file that cannot be read, which is kept aside rather than lost; ids that never repeat, even when the
// file is lost; a purchase that cannot be kept in the file fails before anything is charged; and a file with
// wrongly typed fields, which costs only those fields.
#include "platform/store/LocalStoreService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/FullDisk.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The engine and the folder belong to the fixture and outlive each store a test opens, so a second
// Open() stands for a new run over the same state file. What the listener hears piles up in heard
// across runs; a test that wants one run's events clears it first.
class LocalStore : public ::testing::Test {
protected:
    LocalStore() {
        EngineOptions options;
        options.headless = true;
        engine = std::make_unique<Engine>(options);
    }
    // Returns a store that has already been initialised and given two frames, since the tests read
    // heard straight after this call. The callbacks capture the fixture, so a store has to be gone
    // before the fixture is; the tests hold it in a local variable for that reason.
    std::unique_ptr<LocalStoreService> Open() {
        LocalStoreOptions options;
        options.stateDir = folder.Path() / "store";
        options.signingKey = "key";
        options.prices["pack"] = {4.99, "EUR"};
        auto store = std::make_unique<LocalStoreService>(*engine, options);
        StoreConfiguration configuration;
        configuration.AddProduct("pack", StoreProductType::Consumable, {{"GooglePlay", "g.pack"}});
        // This product is in the configuration but has no entry in options.prices, which gives the
        // first test a known product that cannot be bought.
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
        listener.onPurchaseDeferred = [this](const std::string& id) { heard.push_back("deferred " + id); };
        store->Initialize(configuration, listener);
        Frames(2);
        return store;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Tick(1.0 / 60.0);
    }

    // Declared first and so destroyed last: the folder is removed only after the engine and the
    // log capture are gone.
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
    // The lines below read through pack, so the test has to stop here when the product is not
    // found.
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
    std::string id;
    {
        // The inner scope ends this run with the purchase still unconfirmed. The transaction id is
        // copied out because the store is gone when the next run is checked.
        auto store = Open();
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
        ASSERT_EQ(store->HeldPurchases().size(), 1u);
        id = store->HeldPurchases()[0].transactionId;
        EXPECT_EQ(heard.back(), "completed " + id);
        EXPECT_NE(lastReceipt.find("Signature"), std::string::npos);
    }
    heard.clear();
    auto again = Open();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "completed " + id}));
    // This store is still alive when the third one opens, so the confirmation has to reach the
    // file without waiting for the store to be destroyed.
    again->Controller()->ConfirmPendingPurchase(id);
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
        EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "deferred pack"}));
    }
    // The outcome is not set on this second store, so the Pending read below can only come from
    // what the first run left behind.
    auto again = Open();
    EXPECT_EQ(again->Outcome(), LocalPurchaseOutcome::Pending) << "the switch is kept in the file";
    ASSERT_EQ(again->HeldPurchases().size(), 1u);
    EXPECT_EQ(again->HeldPurchases()[0].state, "Deferred");
    const std::string id = again->HeldPurchases()[0].transactionId;
    // Approval leads to the ordinary completion callback, under the id the purchase already had
    // while it was deferred.
    again->ApproveDeferred(id);
    Frames(2);
    EXPECT_EQ(heard.back(), "completed " + id);
}

TEST_F(LocalStore, AnUnreadableStateFileIsLoggedAndKeptAside) {
    // An output stream creates no folders, and no store has run yet, so the folder is made by
    // hand. The temporary stream closes at the end of its statement, which puts the broken text on
    // disk before the store opens.
    std::filesystem::create_directories(folder.Path() / "store");
    std::ofstream(folder.Path() / "store" / LocalStoreService::StateFileName) << "{broken";
    auto store = Open();
    EXPECT_TRUE(store->HeldPurchases().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "The local store's state is unreadable"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "store" / "store.json.corrupt"));
}

TEST_F(LocalStore, TransactionIdsNeverRepeatEvenWhenTheStateFileIsLostOrUnreadable) {
    const auto stateFile = folder.Path() / "store" / LocalStoreService::StateFileName;
    // Each entry damages the file in its own way: it is gone, it cannot be parsed, or it parses
    // but has its counter set back to 1 and its purchases emptied.
    const std::function<void()> losses[] = {
        [&] { std::filesystem::remove(stateFile); },
        [&] { std::ofstream(stateFile, std::ios::trunc) << "{broken"; },
        [&] { std::ofstream(stateFile, std::ios::trunc) << R"({"nextTransaction": 1, "purchases": []})"; },
    };
    std::vector<std::string> ids;
    for (const auto& lose : losses) {
        auto store = Open();
        store->Controller()->InitiatePurchase("pack");
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
        for (const auto& held : store->HeldPurchases()) {
            store->Controller()->ConfirmPendingPurchase(held.transactionId);
            ids.push_back(held.transactionId);
        }
        // The run has to end before the file is damaged, so that the store being closed has no
        // part in what the next one finds.
        store.reset();
        lose();
        // The next run starts later, as every real run does.
        engine->Manual()->AdvanceSeconds(1);
    }
    // Three passes with two purchases each give six ids. A shorter list would let the pair loop
    // below pass after comparing too little.
    ASSERT_EQ(ids.size(), 6u);
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]) << "purchase " << i << " and " << j;
}

TEST_F(LocalStore, APurchaseThatCannotBeKeptInTheFileFailsAndChargesNothing) {
    auto store = Open();
    {
        // The scope covers the request and also the two frames in which its result is reported;
        // the purchase further down needs it to have ended.
        testsupport::FullDisk full;
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
    }
    EXPECT_EQ(heard.back(), "failed pack PurchasingUnavailable");
    EXPECT_TRUE(store->HeldPurchases().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "nothing is charged"));
    // Closing and opening again shows that the failed purchase is absent from the file too, not
    // just from the list in memory.
    store.reset();
    heard.clear();
    auto again = Open();
    EXPECT_EQ(heard, std::vector<std::string>{"initialised"}) << "nothing was kept, nothing comes back";
    again->Controller()->InitiatePurchase("pack");
    Frames(2);
    ASSERT_EQ(again->HeldPurchases().size(), 1u) << "the disk has room again";
    EXPECT_EQ(heard.back(), "completed " + again->HeldPurchases()[0].transactionId);
}

TEST_F(LocalStore, AWronglyTypedFieldOfTheStateFileCostsOnlyThatField) {
    struct Case {
        const char* name;
        const char* fields; // spliced into a state that holds one completed purchase
        // Null for a case whose field has the right type, where no complaint about it is expected.
        const char* logged;
    };
    // The whole number 9223372036854775807 is the largest a signed 64-bit integer holds, so it is
    // a valid counter, while 1e20 lies beyond that range and has to be reported.
    const Case cases[] = {
        {"counter as text", R"("nextTransaction": "seven")", "\"nextTransaction\""},
        {"counter as a fraction", R"("nextTransaction": 1e20)", "\"nextTransaction\""},
        {"counter at its largest", R"("nextTransaction": 9223372036854775807)", nullptr},
        {"outcome as a number", R"("outcome": 5)", "\"outcome\""},
        {"confirmed as a list", R"("confirmed": [])", "\"confirmed\""},
        {"subscriptions as a list", R"("subscriptions": [])", "\"subscriptions\""},
        {"a subscription's state as a number", R"("subscriptions": {"sub": 1})", "subscription sub"},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(folder.Path() / "store");
        // The fixed part ends in a comma so that the case's field can follow it. With the outcome
        // case the file reads {"purchases": [...], "outcome": 5}. The purchase whose id is the
        // number 7 is there in every case and has to be dropped with an error, while t-1 survives.
        std::ofstream(folder.Path() / "store" / LocalStoreService::StateFileName, std::ios::trunc)
            << R"({"purchases": [{"transactionId": "t-1", "productId": "pack", "state": "Completed"},
                                 {"transactionId": 7, "productId": "pack"}], )"
            << c.fields << "}";
        heard.clear();
        // Cleared for each case, or an error logged by an earlier one would satisfy the checks
        // below.
        log.Clear();
        auto store = Open();
        EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "completed t-1"})) << c.name;
        EXPECT_TRUE(log.Has(LogLevel::Error, "a purchase without its transaction")) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << c.name;
        }
        store->Controller()->InitiatePurchase("pack");
        Frames(2);
        // The two are t-1 and the new purchase; the entry with the numeric id does not count. The
        // new one is read at index 1, after the one loaded from the file.
        ASSERT_EQ(store->HeldPurchases().size(), 2u) << c.name << ": the store still sells";
        EXPECT_NE(store->HeldPurchases()[1].transactionId, "t-1") << c.name;
        store.reset();
        std::filesystem::remove_all(folder.Path() / "store");
    }
}

} // namespace
