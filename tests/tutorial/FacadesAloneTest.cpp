// Facades on a scene without the logics that answer them: every call answers its safe value and logs one
// error naming the call and the interface nothing implements, however often it is made.
#include "core/cloud/PlayFabTransactionsFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "items/inventory/StorageFeature.h"
#include "meta/events/EventsFeature.h"
#include "mini-games/solitaire/SolitaireCellRefs.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "tutorial/TutorialFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using PlayFab::EnumPlayFabRequestResult;
using Tutorial::Data::EnumTutorialStep;

// Calls features that pass their work on to an interface, on a scene where nothing implements it,
// and checks both the answer and the log. Each call is a row of a table: its function makes the
// call on the shared Facades and tells whether the answer was the safe one, and a loop runs every
// row twice under a fresh log capture. All rows use one engine and one set of features, so a row
// has to leave their state as it found it. A second test covers what the tutorial's facade answers
// by itself, where no error may be logged. Probe adds nothing to its base and only gives the pool
// calls a type and an object to work on.
class Probe : public framework::DefaultBehaviour {};

// Plain pointers to components that live on the engine's objects: they own nothing, are filled in
// before the first case runs and are valid only while the engine lives.
struct Facades {
    framework::ObjectPoolFeature* pools = nullptr;
    Tutorial::TutorialFeature* tutorial = nullptr;
    Events::EventsFeature* events = nullptr;
    Storage::StorageFeature* storage = nullptr;
    ItemInfo::ItemInfoFeature* itemInfo = nullptr;
    Solitaire::SolitaireFeature* solitaire = nullptr;
    Solitaire::Refs::SolitaireCellRefs* tile = nullptr;
    PlayFab::PlayFabUserDataFeature* userData = nullptr;
    PlayFab::PlayFabTransactionsFeature* currencies = nullptr;
    InternetConnection::InternetConnectionFeature* connection = nullptr;
};

// The three names are joined into the expected error, so they must be spelled as the facade logs
// them: StorageFeature, AddItem and IStorageLists give "StorageFeature.AddItem: nothing on the
// scene implements IStorageLists".
struct Case {
    const char* facade;
    const char* operation;
    const char* interface;
    // Makes the call and tells whether it answered its safe value.
    std::function<bool(Facades&)> answersSafeValue;
};

// Runs a call that answers through a callback and returns what the callback heard. The callback
// writes to a local variable, so it has to come before the call returns.
EnumPlayFabRequestResult Answer(const std::function<void(PlayFab::PlayFabResultCallback)>& call) {
    // Starts at a value no case expects, so a callback that never comes is not taken for Failed.
    EnumPlayFabRequestResult heard = EnumPlayFabRequestResult::CompletedWithoutResult;
    call([&heard](EnumPlayFabRequestResult result) { heard = result; });
    return heard;
}

TEST(FacadesAlone, EveryCallWithoutItsImplementationLogsOnceAndAnswersTheSafeValue) {
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    Facades f;
    f.pools = engine.CreateGameObject("Pools")->AddComponent<framework::ObjectPoolFeature>();
    f.tutorial = engine.CreateGameObject("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
    f.events = engine.CreateGameObject("Events")->AddComponent<Events::EventsFeature>();
    f.storage = engine.CreateGameObject("Storage")->AddComponent<Storage::StorageFeature>();
    f.itemInfo = engine.CreateGameObject("ItemInfo")->AddComponent<ItemInfo::ItemInfoFeature>();
    f.solitaire = engine.CreateGameObject("Solitaire")->AddComponent<Solitaire::SolitaireFeature>();
    f.tile = engine.CreateGameObject("Tile")->AddComponent<Solitaire::Refs::SolitaireCellRefs>();
    f.userData = engine.CreateGameObject("UserData")->AddComponent<PlayFab::PlayFabUserDataFeature>();
    f.currencies = engine.CreateGameObject("Currencies")->AddComponent<PlayFab::PlayFabTransactionsFeature>();
    f.connection = engine.CreateGameObject("Connection")->AddComponent<InternetConnection::InternetConnectionFeature>();
    auto* probe = engine.CreateGameObject("Probe")->AddComponent<Probe>();
    // Lets the new components start and their background work finish before a case captures the
    // log, so nothing logged at the start counts against a case.
    for (int frame = 0; frame < 2; ++frame) {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
    }
    // The storage and item info rows capture this pointer by reference, so it is declared before
    // the table and outlives it.
    const auto apple =
        std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), Items::Data::EnumField::Main,
                                                Common::Vec2Int{0, 0}, Items::Data::EnumItemAccessState::Opened);
    const ItemTypeAndLevel clock(EnumItemType::Clock, 3);

    // An operation may have only one row: its error is logged once, at the first call, so a second
    // row for it would count no error and fail.
    const std::vector<Case> cases = {
        {"ObjectPoolFeature", "InitializeObjectPool", "IObjectPool",
         [probe](Facades& f) {
             // The call returns nothing to check, so coming back from it counts as the safe answer
             // and the log count in the loop does the rest. The factory returns null because there
             // is no pool to fill.
             f.pools->InitializeObjectPool<Probe>(
                 probe, [](const Probe&, platform::GameObject&) -> Probe* { return nullptr; });
             return true;
         }},
        {"ObjectPoolFeature", "IsPoolInitialized", "IObjectPool",
         [probe](Facades& f) { return !f.pools->IsPoolInitialized(probe); }},
        {"ObjectPoolFeature", "GetObject", "IObjectPool",
         [](Facades& f) { return f.pools->GetObject<Probe>(false) == nullptr; }},
        {"ObjectPoolFeature", "PutObject", "IObjectPool",
         [probe](Facades& f) {
             // With no pool to take it, the object must stay active; switched off, it would vanish
             // from the scene without being kept anywhere.
             f.pools->PutObject(probe);
             return probe->GetGameObject().ActiveSelf();
         }},
        {"ObjectPoolFeature", "IsEmpty", "IObjectPool", [](Facades& f) { return f.pools->IsEmpty<Probe>(); }},
        {"TutorialFeature", "CompleteStep", "ITutorialSteps",
         [](Facades& f) {
             // CompleteStep returns nothing, so its effect is read through IsComplete: a step that
             // no engine completed must not count as done. IsComplete may not log an error of its
             // own, as the loop allows only one in all.
             f.tutorial->CompleteStep(EnumTutorialStep::Xmas4OpenQuests);
             return !f.tutorial->IsComplete(EnumTutorialStep::Xmas4OpenQuests);
         }},
        {"TutorialFeature", "CancelStep", "ITutorialSteps",
         [](Facades& f) {
             // Gives CancelStep a step to cancel, so that a facade which cleared the field by
             // itself would be noticed.
             f.tutorial->currentStep = EnumTutorialStep::Xmas4OpenQuests;
             f.tutorial->CancelStep();
             const bool kept = f.tutorial->currentStep == EnumTutorialStep::Xmas4OpenQuests;
             // Put back to None because the row runs twice and later rows use the same tutorial
             // feature.
             f.tutorial->currentStep = EnumTutorialStep::None;
             return kept;
         }},
        {"EventsFeature", "IsPackActive", "IStoryPacks", [](Facades& f) { return !f.events->IsPackActive("d001"); }},
        {"EventsFeature", "IsPackComplete", "IStoryPacks",
         [](Facades& f) { return !f.events->IsPackComplete("d001"); }},
        {"EventsFeature", "GetPackData", "IStoryPacks",
         [](Facades& f) { return f.events->GetPackData("d001") == nullptr; }},
        {"StorageFeature", "AddItem", "IStorageLists",
         [&apple](Facades& f) {
             // Counts the announcements made during the call; the answer is safe only if the item
             // is refused and the count is still 0.
             int announced = 0;
             auto added = f.storage->OnItemsChanged.Subscribe([&announced](const auto&) { ++announced; });
             // Refused: announcing a store nobody made would take the item off the board for nothing.
             return !f.storage->AddItem(apple) && announced == 0;
         }},
        {"StorageFeature", "RemoveItem", "IStorageLists",
         [&apple](Facades& f) { return !f.storage->RemoveItem(apple); }},
        {"StorageFeature", "Items", "IStorageLists", [](Facades& f) { return f.storage->Items().empty(); }},
        {"ItemInfoFeature", "ShowItemInfo", "IItemInfoPanel",
         [&apple, clock](Facades& f) {
             // The two overloads, by type and level and by item, share one operation name. With
             // the row run twice that makes four calls, and still just one error is expected.
             f.itemInfo->ShowItemInfo(clock, ItemInfo::Data::EnumSource{}, ItemInfo::Data::EnumItemInfoPage::None,
                                      nullptr);
             f.itemInfo->ShowItemInfo(apple, ItemInfo::Data::EnumSource{}, ItemInfo::Data::EnumItemInfoPage::None,
                                      nullptr);
             return true;
         }},
        {"SolitaireFeature", "GetMatchingCells", "ISolitaireTiles",
         [clock](Facades& f) { return f.solitaire->GetMatchingCells(clock).empty(); }},
        {"SolitaireFeature", "IsCellRotationCorrect", "ISolitaireTiles",
         [clock](Facades& f) { return !f.solitaire->IsCellRotationCorrect(*f.tile, clock); }},
        {"PlayFabUserDataFeature", "GetUserDataFromServer", "IPlayFabUserData",
         [](Facades& f) { return f.userData->GetUserDataFromServer() == nullptr; }},
        {"PlayFabUserDataFeature", "ModifyUserDataOnServer", "IPlayFabUserData",
         [](Facades& f) {
             // Answer supplies the callback, and the row passes only if that callback hears
             // Failed; a request dropped in silence would leave the caller waiting.
             return Answer([&f](PlayFab::PlayFabResultCallback callback) {
                        f.userData->ModifyUserDataOnServer("UserData", "{}", std::move(callback));
                    }) == EnumPlayFabRequestResult::Failed;
         }},
        {"PlayFabUserDataFeature", "ConsumeServerGrant", "IPlayFabUserData",
         [](Facades& f) {
             return Answer([&f](PlayFab::PlayFabResultCallback callback) {
                        f.userData->ConsumeServerGrant("Currency", "Coins_10", "claim-1", std::move(callback));
                    }) == EnumPlayFabRequestResult::Failed;
         }},
        {"PlayFabTransactionsFeature", "RegisterCurrencyTransactionRequest", "IPlayFabTransactions",
         [](Facades& f) {
             return Answer([&f](PlayFab::PlayFabResultCallback callback) {
                        f.currencies->RegisterCurrencyTransactionRequest("GL", 5, std::move(callback));
                    }) == EnumPlayFabRequestResult::Failed;
         }},
        {"PlayFabTransactionsFeature", "GetCurrencyAmountRequest", "IPlayFabTransactions",
         [](Facades& f) {
             // Both halves start at values other than the expected ones, Completed and -1 against
             // Failed and 0, so a callback that never comes or one that leaves the amount unset
             // cannot pass.
             std::pair<EnumPlayFabRequestResult, int32_t> heard{EnumPlayFabRequestResult::Completed, -1};
             f.currencies->GetCurrencyAmountRequest(
                 "GL", [&heard](EnumPlayFabRequestResult result, int32_t amount) { heard = {result, amount}; });
             return heard == std::make_pair(EnumPlayFabRequestResult::Failed, 0);
         }},
        {"InternetConnectionFeature", "AddReconnectListener", "IReconnectListeners",
         [](Facades& f) {
             // The listener is empty and the call has no answer, so this row checks only that the
             // call returns and logs its error.
             f.connection->AddReconnectListener([] {});
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.facade) + "." + c.operation);
        // A new capture for each case keeps the counts below to this row's calls.
        platform::LogCapture log;
        EXPECT_TRUE(c.answersSafeValue(f));
        // The second call must give the safe value again, while the count below stays at 1 for
        // both calls together.
        EXPECT_TRUE(c.answersSafeValue(f)) << "asked again";
        const std::string message =
            std::string(c.facade) + "." + c.operation + ": nothing on the scene implements " + c.interface;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, message), 1) << "one error, at the first call: " << message;
        // Counts errors of any text: one extra error from another call inside the row would make
        // this 2 even though the expected message was logged once.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << "and no other";
    }
}

// What the tutorial's facade answers itself needs no step engine.
TEST(FacadesAlone, TheTutorialsStepLookupAndHandRequestNeedNoEngine) {
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    auto* tutorial = engine.CreateGameObject("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
    Tutorial::Settings::TutorialStepSettings record;
    record.step = EnumTutorialStep::Xmas4OpenQuests;
    // The records are assigned directly, which does not build the lookup; that takes the separate
    // call to BuildStepLookup.
    tutorial->settings.steps = {record};
    platform::LogCapture log;
    // The record is already in the settings here, so null shows that ToSettings reads only the
    // built lookup and does not search the list.
    EXPECT_EQ(tutorial->ToSettings(EnumTutorialStep::Xmas4OpenQuests), nullptr) << "before the lookup is built";
    tutorial->BuildStepLookup();
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(tutorial->ToSettings(EnumTutorialStep::Xmas4OpenQuests), nullptr);
    EXPECT_EQ(tutorial->ToSettings(EnumTutorialStep::Xmas4OpenQuests)->step, EnumTutorialStep::Xmas4OpenQuests);
    EXPECT_EQ(tutorial->ToSettings(EnumTutorialStep::None), nullptr);
    EXPECT_EQ(tutorial->ToSettings(EnumTutorialStep::Xmas5CompleteQuest), nullptr) << "a step without a record";

    auto* hand = engine.CreateGameObject("Hand")->AddComponent<Tutorial::Refs::HandTutorialRefs>();
    std::vector<platform::Vector2> asked;
    // The facade answers a hand request by raising this event, and the subscriber stands in for
    // the view that would play the animation.
    auto shown = tutorial->OnShowMatchHandAnimation.Subscribe(
        [&asked](Tutorial::Refs::HandTutorialRefs&, platform::Vector2 source, platform::Vector2 destination) {
            asked = {source, destination};
        });
    tutorial->ShowMatchHandAnimation(*hand, {1, 2}, {3, 4});
    // The order matters as well as the values: {1, 2} is the source and {3, 4} the destination.
    // Had the event not been raised, the list would be empty.
    EXPECT_EQ(asked, (std::vector<platform::Vector2>{{1, 2}, {3, 4}}));
    // Covers everything since the capture began, including the lookups that returned null: a step
    // that isn't found is a normal answer and not an error.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

} // namespace
