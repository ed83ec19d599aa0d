// Products bought through the local store: each outcome the store can give, a purchase left pending and
// approved in a later run, the payer statistics, the failures before the store is asked, and receipts that do
// not verify. A purchase is granted once per store transaction and confirmed only once the save holds it on
// the disk (a full disk keeps it unconfirmed until a save gets through); one purchase is in flight at a time;
// a product nothing in the game pays out is refused before the charge; and the player is told of every
// purchase that did not simply go through.
#include "shop/ShopTestSupport.h"

#include "shop/logic/EmeraldsOffersLogic.h"
#include "shop/purchases/EnumProduct.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "core/time/TimeFeature.h"
#include "game/save/StoredDataForm.h"
#include "game/save/StoredDataRecords.h"
#include "shop/purchases/PurchasesStoredData.h"

#include "platform/core/Log.h"
#include "platform/json/RecordCopy.h"
#include "platform/storage/KeyValueStore.h"

#include "platform/ui/Button.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/FullDisk.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::LocalPurchaseOutcome;
using Purchases::Data::EnumProduct;

// Buys products in a running shop and checks what reached the player, the save and the local
// store. A test starts the shop, subscribes with Listen, sets how the store will answer, buys,
// runs frames and then compares emeralds, counters, held and confirmed purchases, toasts and log
// lines. Listen has to follow StartShop, because it subscribes to the running Purchases feature.
// What the events report gathers in heard, which the tests clear between cases. The base members
// are made public here so that the case lambdas can reach them through a PurchasesFlow reference.
class PurchasesFlow : public shoptest::ShopTest {
public:
    using ShopTest::engine;
    using ShopTest::Frame;
    using ShopTest::Get;
    using ShopTest::Purchases;
    using ShopTest::Store;

protected:
    // What the two purchase events reported since the last reset, in order of arrival. Tests that
    // loop over cases assign an empty one, so each case sees its own events alone.
    struct Heard {
        std::vector<EnumProduct> bought;
        std::vector<std::string> failures;
    };
    // Both handlers write into heard. A test that expects silence, such as an empty bought list,
    // has to call this first, or the check would pass without proving anything.
    void Listen() {
        _bought = Purchases().OnProductBought.Subscribe(
            [this](EnumProduct type, const Purchases::Data::Product&) { heard.bought.push_back(type); });
        _failed = Purchases().OnPurchaseFailed.Subscribe(
            [this](EnumProduct, const std::string& reason) { heard.failures.push_back(reason); });
    }
    // The store answers after the call, not within it, so ten frames are run for the reply, the
    // grant, the save and the confirmation. Tests that need the moment between the charge and the
    // confirmation call BuyProduct themselves.
    void Buy(EnumProduct product) {
        Purchases().BuyProduct(product);
        Frames(10);
    }
    // The raw text under the save's key, so a test can look for a transaction id without loading
    // the save.
    std::string SavedText() const { return engine->Prefs().GetString("StoredData"); }
    // Searches all toasts the device holds for the notice's exact text, so the order and number of
    // toasts do not matter.
    bool Told(Purchases::Logic::PurchaseNotice notice) const {
        const auto& toasts = engine->GetDevice().Toasts();
        return std::find(toasts.begin(), toasts.end(), Purchases::Logic::PurchasesLogic::NoticeText(notice)) !=
               toasts.end();
    }

    Heard heard;
    // The connections are declared after heard and so destroyed before it, which keeps the lists
    // alive for as long as the handlers' connections.
    framework::Connection _bought;
    framework::Connection _failed;
};

// Each outcome gets a fresh shop, because the purchase count and the confirmed count are compared
// as totals and not as differences.
TEST_F(PurchasesFlow, EachStoreOutcomeGrantsOnlyACompletedPurchaseAndOnlyOnce) {
    // A gain above zero also stands for "granted": it makes the test expect one bought event, a
    // purchase count of 1 and one confirmation. A null failure means that no failure event may
    // arrive, and a null heldState means there is no held purchase to look at.
    struct Case {
        LocalPurchaseOutcome outcome;
        int32_t emeraldsGained;
        const char* failure;
        size_t held;
        const char* heldState;
    };
    // Pending is the odd row: it is neither bought nor failed, so both lists stay empty while the
    // store goes on holding the purchase as deferred.
    const Case cases[] = {
        {LocalPurchaseOutcome::Success, 20, nullptr, 0, nullptr},
        {LocalPurchaseOutcome::Fail, 0, "PaymentDeclined", 0, nullptr},
        {LocalPurchaseOutcome::Cancel, 0, "UserCancelled", 0, nullptr},
        {LocalPurchaseOutcome::Pending, 0, nullptr, 1, "Deferred"},
    };
    for (const Case& c : cases) {
        StartOver();
        StartShop();
        Listen();
        // The fixture object lives through the whole loop, so the events of the case before would
        // otherwise be counted again.
        heard = {};
        Store().SetOutcome(c.outcome);
        // Read after the start, so the check is on the gain and does not depend on the balance a
        // new game begins with.
        const int32_t before = Shop().emeralds;
        Buy(EnumProduct::EmeraldsPack1);
        const std::string name = platform::LocalStoreService::ToText(c.outcome);
        EXPECT_EQ(Shop().emeralds, before + c.emeraldsGained) << name;
        EXPECT_EQ(heard.bought.size(), c.emeraldsGained > 0 ? 1u : 0u) << name;
        EXPECT_EQ(Purchases().purchasesCount, c.emeraldsGained > 0 ? 1 : 0) << name;
        // The whole list is compared, so a failure that is reported twice breaks the test just as
        // a missing one does.
        EXPECT_EQ(heard.failures, c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{}) << name;
        // This has to be an ASSERT: the next check reads the first held purchase, which must
        // exist.
        ASSERT_EQ(Store().HeldPurchases().size(), c.held) << name << ": a granted purchase is confirmed";
        if (c.heldState) {
            EXPECT_EQ(Store().HeldPurchases()[0].state, c.heldState) << name;
        }
        EXPECT_EQ(Store().ConfirmedCount(), c.emeraldsGained > 0 ? 1 : 0) << name;
    }
}

// Covers three runs: the first leaves the purchase pending, the second approves and grants it, and
// the third shows that nothing is left to grant.
TEST_F(PurchasesFlow, APurchaseLeftPendingAndApprovedAfterARestartIsGrantedOnce) {
    StartShop();
    Store().SetOutcome(LocalPurchaseOutcome::Pending);
    const int32_t before = Shop().emeralds;
    Buy(EnumProduct::EmeraldsPack5);
    ASSERT_EQ(Store().HeldPurchases().size(), 1u);
    // Copied as a string, since the id has to outlive the restart to name the purchase for
    // approval in the next run.
    const std::string transaction = Store().HeldPurchases()[0].transactionId;
    EXPECT_EQ(Shop().emeralds, before);

    RestartShop(60);
    EXPECT_EQ(Shop().emeralds, before) << "still waiting for approval";
    Store().ApproveDeferred(transaction);
    Frames(10);
    // EmeraldsPack5 pays the amount in slot 1 of the settings, so the expected gain follows the
    // settings and is no fixed number.
    const int32_t pack = Shop().settings.emeraldsAtPacks[1];
    EXPECT_EQ(Shop().emeralds, before + pack);
    EXPECT_TRUE(Store().HeldPurchases().empty());
    // The id has to be in the save by the time the store has let go of the purchase. A save
    // without it could not recognise a repeated report.
    EXPECT_NE(SavedText().find(transaction), std::string::npos) << "confirmed only once the save holds it";

    // The approval is over by now, so a balance of before plus two packs would mean that this run
    // had granted the purchase again.
    RestartShop(60);
    Frames(10);
    EXPECT_EQ(Shop().emeralds, before + pack) << "a confirmed purchase is not granted again";
}

// Replays a confirmation that got lost: the store's file is copied while the purchase is held, the
// purchase is granted and confirmed, and the old file is put back for the next run. The save then
// knows the transaction while the store still reports it.
TEST_F(PurchasesFlow, APurchaseTheStoreReportsAgainAfterItsGrantWasSavedIsOnlyConfirmed) {
    StartShop();
    const int32_t before = Shop().emeralds;
    const auto stateFile = folder.Path() / "data" / "LocalStore" / platform::LocalStoreService::StateFileName;
    // BuyProduct is called without frames on purpose. Buy would run ten of them, and the purchase
    // would be confirmed and gone before its file could be copied.
    Purchases().BuyProduct(EnumProduct::EmeraldsPack1);
    // The store holds the completed purchase: its file as a confirmation that never reached it would leave it.
    ASSERT_EQ(Store().HeldPurchases().size(), 1u);
    const std::string transaction = Store().HeldPurchases()[0].transactionId;
    // The copy must be taken before the frames below, which confirm the purchase and so change the
    // store's state.
    std::filesystem::copy_file(stateFile, folder.File("unconfirmed.json"));
    Frames(10);
    ASSERT_TRUE(Store().HeldPurchases().empty());
    EXPECT_EQ(Shop().emeralds, before + 20);

    // The hook puts the old file back as part of the restart, so the new run's store begins with
    // the purchase still held. Without overwrite_existing the copy would fail, because the
    // confirmed run has left its own file there.
    RestartShop(60, [&](platform::Scene&) {
        std::filesystem::copy_file(folder.File("unconfirmed.json"), stateFile,
                                   std::filesystem::copy_options::overwrite_existing);
    });
    Frames(10);
    EXPECT_EQ(Shop().emeralds, before + 20) << "the saved grant is not repeated";
    // The repeated report must not raise the payer's count either, only lead to a confirmation.
    EXPECT_EQ(Purchases().purchasesCount, 1);
    EXPECT_TRUE(Store().HeldPurchases().empty()) << "it is confirmed now";
    // Proves that the report really came in again. The unchanged balance alone would also fit a
    // store that had reported nothing.
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Purchase " + transaction + " was granted before"));
}

// Three payments for two products: buying the same pack twice counts as two payments, so the count
// follows transactions and not distinct products.
TEST_F(PurchasesFlow, PurchasesCountEveryPaymentForThePayerStatistics) {
    StartShop();
    Listen();
    int32_t countWhenHeard = 0;
    int64_t nowWhenHeard = 0;
    // Samples the values at the moment of the announcement, when other listeners would read them
    // too. The count must already include the purchase being announced.
    auto first = Purchases().OnProductBought.Subscribe([&](EnumProduct, const Purchases::Data::Product&) {
        countWhenHeard = Purchases().purchasesCount;
        nowWhenHeard = Get<Time::TimeFeature>().nowUtc;
    });
    EXPECT_FALSE(Purchases().IsPayer());
    Buy(EnumProduct::EmeraldsPack5);
    EXPECT_EQ(countWhenHeard, 1) << "counted before the announcement";
    // Disconnected after the first buy, so that nowWhenHeard keeps the time of the first purchase
    // for the last check.
    first.Disconnect();
    Buy(EnumProduct::EmeraldsPack5);
    Buy(EnumProduct::EmeraldsPack15);
    EXPECT_EQ(Purchases().purchasesCount, 3);
    // The packs cost 5, 5 and 15, so the total is 25 while the largest single payment is 15.
    EXPECT_FLOAT_EQ(Purchases().paidTotal, 25.0f);
    EXPECT_FLOAT_EQ(Purchases().paidMax, 15.0f);
    EXPECT_TRUE(Purchases().IsPayer());
    EXPECT_TRUE(Purchases().IsProductBought(EnumProduct::EmeraldsPack5));
    EXPECT_FALSE(Purchases().IsProductBought(EnumProduct::EmeraldsPack10));
    // The frames of the two later buys have moved the time on, so a stored time that stayed at the
    // first purchase would not be greater.
    EXPECT_GT(Purchases().lastPurchaseTicks, nowWhenHeard) << "the last purchase's time, not the first's";
}

// Each case breaks one condition in an otherwise working shop, and the reason text must name that
// condition.
TEST_F(PurchasesFlow, ABuyFailsBeforeTheStoreWhenOfflineUninitialisedOrTheProductCannotBeSold) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the table can be built once and used on whichever
        // shop the loop has just started.
        std::function<void(PurchasesFlow&)> setUp;
        const char* failure;
    };
    const Case cases[] = {
        {"offline",
         [](PurchasesFlow& t) {
             // The frame after this change is needed: the game reads the connection once a frame
             // and would still think itself online without it.
             t.engine->GetDevice().reachability = platform::NetworkReachability::NotReachable;
             t.Frame();
         },
         "no_internet"},
        {"not initialised", [](PurchasesFlow& t) { t.Purchases().StoreController = nullptr; }, "not_initialized"},
        {"not available", [](PurchasesFlow& t) { t.Store().SetAvailable("emeralds_pack_1", false); },
         "not_found_not_available"},
    };
    for (const Case& c : cases) {
        StartOver();
        StartShop();
        Listen();
        heard = {};
        // The connection is read every frame; the case's change holds for the buy that follows at once.
        c.setUp(*this);
        const int32_t before = Shop().emeralds;
        // Called directly because the refusal has to be reported within the call, before a single
        // frame has run.
        Purchases().BuyProduct(EnumProduct::EmeraldsPack1);
        ASSERT_FALSE(heard.failures.empty()) << c.name;
        // Only the first reason is compared; the ASSERT above makes sure there is one.
        EXPECT_EQ(heard.failures[0], c.failure) << c.name;
        // Gives a late grant or a late charge the chance to show before the balance and the held
        // list are checked.
        Frames(5);
        EXPECT_EQ(Shop().emeralds, before) << c.name;
        EXPECT_TRUE(Store().HeldPurchases().empty()) << c.name << ": the store was not asked";
    }
}

// The charge itself succeeds at the store; the purchase stops at the game's check of the receipt.
TEST_F(PurchasesFlow, AReceiptThatDoesNotVerifyIsRefusedAndLoggedAndNeitherGrantedNorConfirmed) {
    StartShop();
    Listen();
    // Changed once the shop is running, so the store signs this receipt with a key other than the
    // one the game verifies with.
    Store().SetSigningKey("a key that is not the game's");
    const int32_t before = Shop().emeralds;
    Buy(EnumProduct::EmeraldsPack1);
    EXPECT_EQ(Shop().emeralds, before);
    EXPECT_TRUE(heard.bought.empty());
    // The refusal is reported once, with the signature as its reason, and no bought event goes
    // with it.
    EXPECT_EQ(heard.failures, std::vector<std::string>{"SignatureInvalid"});
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "was refused: the signature does not match"));
    EXPECT_FALSE(log.Has(platform::LogLevel::Error, "local-store-receipts")) << "the key is never logged";
    EXPECT_EQ(Store().HeldPurchases().size(), 1u) << "the store keeps what was not confirmed";
}

// Developer mode must not be a shortcut: with no store there is no transaction, and so no grant.
TEST_F(PurchasesFlow, NoPurchaseIsGrantedWithoutTheStoreEvenInDeveloperMode) {
    StartShop();
    SetDeveloperMode(true);
    Listen();
    // Set before the controller is dropped, so a new attempt to initialise cannot bring the store
    // back during the test.
    Store().SetInitializationFails(true);
    Purchases().StoreController = nullptr;
    const int32_t before = Shop().emeralds;
    Buy(EnumProduct::EmeraldsPack1);
    // More frames than a normal purchase needs, to catch a grant that would come late.
    Frames(60);
    EXPECT_EQ(Shop().emeralds, before);
    EXPECT_TRUE(heard.bought.empty());
}

TEST_F(PurchasesFlow, EachOutcomeThatIsNotASimpleSuccessIsToldToThePlayer) {
    using Purchases::Logic::PurchaseNotice;
    // Success is left out, since it is the one outcome without a notice to expect here.
    const std::pair<LocalPurchaseOutcome, PurchaseNotice> cases[] = {
        {LocalPurchaseOutcome::Fail, PurchaseNotice::Declined},
        {LocalPurchaseOutcome::Cancel, PurchaseNotice::Cancelled},
        {LocalPurchaseOutcome::Pending, PurchaseNotice::Pending},
    };
    for (const auto& [outcome, notice] : cases) {
        StartOver();
        StartShop();
        Store().SetOutcome(outcome);
        Buy(EnumProduct::EmeraldsPack1);
        EXPECT_TRUE(Told(notice)) << platform::LocalStoreService::ToText(outcome);
        // An answer of any of these kinds has to end the purchase in flight. Otherwise the
        // one-at-a-time rule would block every later buy.
        EXPECT_FALSE(Purchases().IsPurchaseInFlight()) << "the buttons are free again";
    }
}

// The inner block sets how long the disk is full: leaving it destroys the FullDisk object, and the
// same game goes on with room to save.
TEST_F(PurchasesFlow, AGrantWhoseSaveCannotReachTheDiskIsNotConfirmedUntilASaveDoes) {
    StartShop();
    const int32_t before = Shop().emeralds;
    {
        // The store's small file still fits; the device save's pages do not.
        testsupport::FullDisk full(2048);
        Buy(EnumProduct::EmeraldsPack1);
        // Long enough for the save to be tried and to fail while the block lasts.
        Frames(90);
        EXPECT_EQ(Shop().emeralds, before + 20) << "granted in the running game";
        EXPECT_EQ(Store().ConfirmedCount(), 0) << "the store is not told while the grant is only in memory";
        EXPECT_EQ(Store().HeldPurchases().size(), 1u) << "the store keeps it for the next start";
        // Checks the save itself as well as the missing confirmation, so the two are shown to go
        // together.
        EXPECT_FALSE(engine->Prefs().IsSaved("StoredData"));
        EXPECT_TRUE(Told(Purchases::Logic::PurchaseNotice::NotSaved));
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "its save could not be written"));
    }
    // The disk has room again: the next try saves it, and only then is it confirmed.
    Frames(90);
    // The test starts no purchase and asks for no save after the block, so the game must have
    // tried again by itself.
    EXPECT_EQ(Store().ConfirmedCount(), 1);
    EXPECT_TRUE(Store().HeldPurchases().empty());
    EXPECT_TRUE(engine->Prefs().IsSaved("StoredData"));
    // The retry repeats the save and not the grant: the gain stays 20 and does not become 40.
    EXPECT_EQ(Shop().emeralds, before + 20);
}

// All the buys are made before a frame runs, which is the tightest form of a double tap.
TEST_F(PurchasesFlow, ASecondTapWhileAPurchaseWaitsForTheStoreBuysNothingAndTheButtonsWaitWithIt) {
    StartShop();
    Store().SetReplyDelay({30, 0});
    auto& emeralds = Get<Shop::Logic::EmeraldsOffersLogic>();
    const auto& tiles = Shop().shopView->emeraldsOffers;
    ASSERT_GE(tiles.size(), 2u);
    const int32_t before = Shop().emeralds;
    const int32_t firstPack = tiles[0]->goodsAmount;
    // The two amounts must differ, or the checks below could not tell which tap had been paid out.
    ASSERT_GT(tiles[1]->goodsAmount, firstPack) << "the second tile is the dearer pack";
    emeralds.BuyPack(*tiles[0]);
    emeralds.BuyPack(*tiles[1]);
    Purchases().BuyProduct(EnumProduct::EmeraldsPack20);
    // The tile's logic remembers the amount of the pack being bought. A refused tap must not
    // overwrite it while the first purchase is waiting.
    EXPECT_EQ(Shop().lastEmeraldsOfferGoodsAmount, firstPack) << "the second tap changes nothing";
    // Two frames let the buttons follow the purchase's state, and are far fewer than the 30 the
    // reply takes.
    Frames(2);
    EXPECT_TRUE(Purchases().IsPurchaseInFlight());
    for (const auto& tile : tiles)
        EXPECT_FALSE(tile->getBtn->Interactable());
    // Answered after 30 frames: the buttons rest a moment longer, so a tap meant for the first pack never
    // buys the next one, and then take taps again.
    Frames(40);
    // 42 frames have passed since the tap, so the answer of frame 30 is in, yet the buttons still
    // rest. After 60 more, at frame 102, they must be free.
    EXPECT_FALSE(Purchases().IsPurchaseInFlight());
    EXPECT_FALSE(tiles[0]->getBtn->Interactable());
    Frames(60);
    for (const auto& tile : tiles)
        EXPECT_TRUE(tile->getBtn->Interactable());
    // Only the first tile's amount was paid, with one purchase counted and one confirmed.
    EXPECT_EQ(Shop().emeralds, before + firstPack);
    EXPECT_EQ(Purchases().purchasesCount, 1);
    EXPECT_EQ(Store().ConfirmedCount(), 1);
}

// All cases share one shop: a refused buy must leave no trace, so the next case can start from the
// same state, and a confirmed count of 0 covers every case so far.
TEST_F(PurchasesFlow, AProductNothingPaysOutIsRefusedBeforeTheStoreIsAsked) {
    struct Case {
        const char* name;
        EnumProduct product;
    };
    const Case cases[] = {
        {"an emerald pack without a slot", EnumProduct::EmeraldsPack2},
        {"an emerald pack whose slot has no amount", EnumProduct::EmeraldsPack20},
        {"a coin pack without a tile", EnumProduct::CoinsPack2},
        {"a product no seller has", EnumProduct::SeasonPass},
        {"an offer's product while no offer waits for it", EnumProduct::SpecialOffer_10_04},
        {"a starter pack while no offer waits for it", EnumProduct::StarterPack},
    };
    StartShop();
    Listen();
    // Logged by the start alone, before anything is bought, so a product without a payout is
    // visible without a player trying it.
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "emeralds_pack_2"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "season_pass"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "emeralds_pack_20"));
    for (const Case& c : cases) {
        heard = {};
        const int32_t before = Shop().emeralds;
        Buy(c.product);
        // One exact reason for all of these products, however different the cause in the table.
        EXPECT_EQ(heard.failures, std::vector<std::string>{"not_grantable"}) << c.name;
        EXPECT_TRUE(Store().HeldPurchases().empty()) << c.name << ": nothing charged";
        EXPECT_EQ(Store().ConfirmedCount(), 0) << c.name;
        EXPECT_EQ(Shop().emeralds, before) << c.name;
        EXPECT_FALSE(Purchases().IsPurchaseInFlight()) << c.name;
    }
    EXPECT_TRUE(Told(Purchases::Logic::PurchaseNotice::Refused));
    // A product that is paid out is still sold.
    Buy(EnumProduct::EmeraldsPack1);
    EXPECT_EQ(Store().ConfirmedCount(), 1);
}

// The first buy is a normal one. The second must be refused before the store is asked, so the
// purchase and confirmed counts both stay at 1.
TEST_F(PurchasesFlow, ARunningSubscriptionIsNotSoldAgain) {
    StartShop();
    Listen();
    Buy(EnumProduct::Subscription);
    ASSERT_TRUE(Purchases().IsProductBought(EnumProduct::Subscription));
    heard = {};
    Buy(EnumProduct::Subscription);
    EXPECT_EQ(heard.failures, std::vector<std::string>{"not_grantable"});
    EXPECT_EQ(Purchases().purchasesCount, 1);
    EXPECT_EQ(Store().ConfirmedCount(), 1);
}

// The save copies the purchases' record only when something in it changed (the granted list is thousands of
// ids in a paying player's game). Whatever changed, the save's copy writes the text a full copy of the
// facade's values writes, and a grant is never left out of it.
TEST_F(PurchasesFlow, TheSavesCopyHoldsEveryPurchaseChangeAsAFullCopyOfTheFacadeWould) {
    StartShop();
    auto& save = Get<SaveAndLoadData::SaveAndLoadDataFeature>();
    const SaveAndLoadData::IStoredDataForm& form = SaveAndLoadData::StoredDataForm();
    // The reference to compare with: a new record filled from the facade's own values, with no
    // stamp and no sharing. Only the copied root gets it, so the live save is untouched. A saved
    // field added to the purchases' record needs a line here too, or this text would hold its
    // default.
    const auto fullCopy = [&] {
        const Purchases::PurchasesFeature& p = Purchases();
        SaveAndLoadData::Data::StoredData root = platform::json::CopyRecord(*save.data);
        auto record = std::make_shared<Purchases::Data::PurchasesStoredData>();
        record->products = p.products;
        record->purchasesCount = p.purchasesCount;
        record->paidTotal = p.paidTotal;
        record->paidMax = p.paidMax;
        record->lastPurchaseTicks = p.lastPurchaseTicks;
        record->grantedTransactions = p.GrantedTransactions();
        root.purchases = record;
        return form.ToSaveJson(root);
    };
    std::vector<std::string> ids;
    // Makes 300 distinct ids of equal length; i = 2 gives GPA.3312-0002-7781-00074. The largest
    // last part is 299 * 37 = 11063, which still fits five digits.
    for (int i = 0; i < 300; ++i)
        ids.push_back(fmt::format("GPA.3312-{0:04}-7781-{1:05}", i, i * 37));
    Purchases().SetGrantedTransactions(ids);

    // Whether the save's values of the purchases are the same as at the last copy, which it then shares
    // unless the record was stamped anew: that copy is made once and carries the new stamp, so the next
    // copy shares it by the stamp alone.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool same;
        // Follows same unless a row says otherwise. The two rows with true, false are those whose
        // values end up equal although the record was stamped anew, so the copy is a new object.
        bool shared = same;
    };
    // The rows build on each other, and each is compared with the copy made by the row before, so
    // they cannot be reordered or dropped freely. The row about the oldest grant passes the list's
    // present size as the limit, so one id goes out as one comes in and the length alone gives no
    // hint of the change.
    const Case cases[] = {
        {"nothing changed", [] {}, true},
        {"a purchase bought through the store", [&] { Buy(EnumProduct::EmeraldsPack5); }, false},
        {"nothing changed after it", [] {}, true},
        {"the oldest grant leaves as a new one comes",
         [&] { Purchases().AddGrantedTransaction("GPA.9999-0001", Purchases().GrantedTransactions().size()); },
         false},
        {"the list set again with the same ids",
         [&] { Purchases().SetGrantedTransactions(std::vector<std::string>(Purchases().GrantedTransactions())); },
         true, false},
        {"nothing changed after the list was set again", [] {}, true},
        {"one id of the list changed in place",
         [&] {
             // Changes one character in the middle of the list. Count and id lengths stay as they
             // were, so only a comparison of the ids themselves, or the stamp, can notice.
             std::vector<std::string> changed = Purchases().GrantedTransactions();
             changed[changed.size() / 2].back() = 'x';
             Purchases().SetGrantedTransactions(changed);
         },
         false},
        {"the list emptied", [&] { Purchases().SetGrantedTransactions({}); }, false},
        {"a product marked bought", [&] { Purchases().products.push_back({true, EnumProduct::NoAds, nullptr}); },
         false},
        {"the paid total's zero signed", [&] { Purchases().paidTotal = -0.0f; }, false},
        {"the purchase count", [&] { Purchases().purchasesCount += 2; }, false},
        {"the last purchase's time", [&] { Purchases().lastPurchaseTicks += 1; }, false},
        {"the list back and the root's record replaced by one read elsewhere",
         [&] {
             // PrepareData first brings the list into the root, so the facade has nothing new to
             // write when the record is swapped. The next PrepareData must still notice the
             // foreign record and put the facade's grants back.
             Purchases().SetGrantedTransactions(ids);
             save.PrepareData();
             auto read = std::make_shared<Purchases::Data::PurchasesStoredData>();
             read->grantedTransactions = {"GPA.0000-other-device"};
             save.data->purchases = read;
         },
         false},
        {"the record's values changed by another hand, its stamp forgotten",
         [&] {
             // Writes to the record behind the facade's back and forgets the stamp, which is the
             // sign that its values no longer count as written. The facade's values must then be
             // written again: equal to the last copy, but in a new record.
             save.data->purchases->grantedTransactions.clear();
             save.data->purchases->changeStamp.Forget();
         },
         true, false},
        {"nothing changed after the stamp was given again", [] {}, true},
        {"a second purchase", [&] { Buy(EnumProduct::EmeraldsPack1); }, false},
    };
    // The baseline for the first row, which changes nothing and so must share this copy's record.
    save.PrepareData();
    SaveAndLoadData::Data::StoredData before = form.Copy(*save.data);
    for (const Case& c : cases) {
        c.change();
        // PrepareData has to run between the change and the copy: it carries the facade's values
        // into the root that Copy reads.
        save.PrepareData();
        const SaveAndLoadData::Data::StoredData copy = form.Copy(*save.data);
        // Compares the pointers, so it asks whether both copies hold the very same record. Two
        // null pointers would also be equal, which the next line rules out.
        EXPECT_EQ(copy.purchases == before.purchases, c.shared) << c.what;
        ASSERT_TRUE(copy.purchases && before.purchases) << c.what;
        EXPECT_EQ(platform::json::SameSavedValues(*copy.purchases, *before.purchases), c.same) << c.what;
        // The copy must carry the live record's stamp, or the next unchanged save could not share
        // it.
        EXPECT_TRUE(copy.purchases->changeStamp.SameAs(save.data->purchases->changeStamp)) << c.what;
        // Only now, after the comparisons with the previous copy, does this one become the
        // baseline for the next row.
        before = copy;
        EXPECT_EQ(form.ToSaveJson(copy), fullCopy()) << c.what;
        EXPECT_EQ(form.ToSaveJson(copy), form.ToSaveJson(*save.data)) << c.what;
        ASSERT_TRUE(copy.purchases) << c.what;
        EXPECT_EQ(copy.purchases->grantedTransactions, Purchases().GrantedTransactions()) << c.what;
    }
    // One purchase, then 2 added by hand, then a second purchase: 1 + 2 + 1 = 4.
    EXPECT_EQ(Purchases().purchasesCount, 4);

    // A save of it is what the next run reads.
    save.OnInternalSave.Invoke(true);
    // Taken by value, so it can still be compared after the restart has replaced the feature it
    // came from.
    const std::vector<std::string> granted = Purchases().GrantedTransactions();
    RestartShop(10);
    EXPECT_EQ(Purchases().GrantedTransactions(), granted);
}

} // namespace
