#include "GameBoot.h"

#include "core/EntryPoint.h"
#include "core/audio/AudioBuilder.h"
#include "core/cloud/CloudServiceLocator.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/connectivity/InternetConnectionBuilder.h"
#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/GdprBuilder.h"
#include "core/loading/LoaderBuilder.h"
#include "core/localization/LocalizationBuilder.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SaveScriptCommands.h"
#include "core/time/TimeBuilder.h"
#include "events/alchemy/AlchemyEventBuilder.h"
#include "events/astronomy/AstronomyAnalyticsLogic.h"
#include "events/astronomy/AstronomyBuilder.h"
#include "events/bakery/BakeryAnalyticsLogic.h"
#include "events/bakery/BakeryBuilder.h"
#include "events/collections/CollectionsAnalyticsLogic.h"
#include "events/collections/CollectionsBuilder.h"
#include "events/dungeons/DungeonAnalyticsLogic.h"
#include "events/dungeons/DungeonsBuilder.h"
#include "events/game-events/GameEventsBuilder.h"
#include "events/game-events/sample/SampleGameEvent.h"
#include "events/monthly-event/MonthlyEventAnalyticsLogic.h"
#include "events/monthly-event/MonthlyEventBuilder.h"
#include "events/xmas/XmasBuilder.h"
#include "events/xmas/views/XmasRoomBuilder.h"
#include "events/xmas/views/XmasShopBuilder.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "game/save/conflict/SaveConflictBuilder.h"
#include "items/BoardBuilder.h"
#include "items/commands/ItemToChestTransactionCommand.h"
#include "items/haptics/VibrationsBuilder.h"
#include "items/inventory/StorageBuilder.h"
#include "items/logic/SpecialItemsBuilder.h"
#include "items/views/BoardFeaturesBuilder.h"
#include "meta/dialogs/DialogsBuilder.h"
#include "meta/events/EventsBuilder.h"
#include "meta/quests/QuestsBuilder.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsScriptCommands.h"
#include "meta/quests/views/QuestsViewBuilder.h"
#include "meta/room/RoomBuilder.h"
#include "meta/room/views/RoomScreenBuilder.h"
#include "mini-games/alchemy/AlchemyBuilder.h"
#include "mini-games/solitaire/SolitaireBuilder.h"
#include "resources/ResourcesBuilder.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"
#include "resources/experience/ExperienceBuilder.h"
#include "resources/experience/PlayerLevelUpViewBuilder.h"
#include "resources/grid-items-info/GridItemsInfoBuilder.h"
#include "resources/item-info/ItemInfoBuilder.h"
#include "resources/lottery/LotteryBuilder.h"
#include "resources/rewards/RewardsBuilder.h"
#include "services/analytics/AnalyticsBuilder.h"
#include "services/analytics/AnalyticsServiceLocator.h"
#include "services/pushes/PushesBuilder.h"
#include "services/rate-us/RateUsBuilder.h"
#include "services/remote-config/RemoteConfigBuilder.h"
#include "services/settings/SettingsViewBuilder.h"
#include "shop/ShopBuilder.h"
#include "shop/ads/AdsBuilder.h"
#include "shop/balloons/BalloonsBuilder.h"
#include "start-up/StartUpBuilder.h"
#include "start-up/worlds/WorldsBuilder.h"
#include "tutorial/TutorialBuilder.h"
#include "views/ViewsBuilder.h"
#include "views/showcase/ComponentsShowcase.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolLogic.h"
#include "framework/StaticContainer.h"
#include "framework/dev/DevToolsBuilder.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/runner/ScriptRunner.h"

namespace game {

namespace {

// The one place outside the framework that reaches a component through the service locator: the boot wires
// the headless runner's commands, which outlive every scene, to the facades of the scene running when each
// command is run.
template <class T> T* Live() {
    return framework::StaticContainer::GetObjectOfType<T>();
}

// Creation order is wake order within a priority, newest first: the entry point's load handler (and the
// command replay in it) runs after the load handlers of the features built behind it.
void BuildGameScene(platform::Scene& scene) {
    scene.CreateRoot("Canvas");
    framework::BuildDevObjects(scene);
    SaveAndLoadData::BuildSaveObjects(scene);
    Core::BuildEntryPointObjects(scene);
    Time::BuildTimeObjects(scene);
    Experience::BuildExperience(scene);
    Items::BuildBoard(scene);
    Items::BuildBoardFeatures(scene);
    Ads::BuildAds(scene);
    Resources::BuildResources(scene);
    Energy::Views::BuildGetMoreEnergy(scene);
    // Under the reward window and the dialogs: the dungeon's prizes and dialogs show over its screen.
    Dungeons::BuildDungeons(scene);
    Rewards::BuildRewards(scene);
    GameEvents::BuildGameEvents(scene);
    Xmas::BuildXmas(scene);
    Lottery::BuildLottery(scene);
    GridItemsInfo::BuildGridItemsInfo(scene);
    Views::BuildViews(scene);
    // Before the shop, whose subscription offer enters it.
    Solitaire::BuildSolitaire(scene);
    Shop::BuildShop(scene);
    Xmas::BuildXmasShop(scene);
    Xmas::BuildXmasRoom(scene);
    Collections::BuildCollections(scene);
    Solitaire::BuildSolitaireScreen(scene);
    Alchemy::BuildAlchemy(scene);
    Alchemy::Events::BuildAlchemyEvent(scene);
    Balloons::BuildBalloons(scene);
    Pushes::BuildPushes(scene);
    Analytics::BuildAnalytics(scene);
    RemoteConfig::BuildRemoteConfig(scene);
    // The haptics before the settings window, whose switch its builder hands them.
    Vibrations::BuildVibrations(scene);
    SettingsView::BuildSettingsView(scene);
    RateUs::BuildRateUs(scene);
    Dungeons::BuildDungeonsAnalytics(scene);
    Collections::BuildCollectionsAnalytics(scene);
    Bakery::BuildBakeryAnalytics(scene);
    Astronomy::BuildAstronomyAnalytics(scene);
    MonthlyEvent::BuildMonthlyEventAnalytics(scene);
    SaveAndLoadData::BuildSaveConflict(scene);
    Worlds::BuildWorlds(scene);
    Localization::BuildLocalization(scene);
    Audio::BuildAudio(scene);
    InternetConnection::BuildInternetConnection(scene);
    Views::BuildStartUpQueue(scene);
    Consent::BuildGdprFeature(scene);
    Items::BuildSpecialItems(scene);
    Storage::BuildStorage(scene);
    Quests::BuildQuests(scene);
    Room::BuildRoom(scene);
    Room::Views::BuildRoomScreen(scene);
    Dialogs::BuildDialogs(scene);
    Events::BuildEvents(scene);
    Experience::BuildPlayerLevelUpView(scene);
    Tutorial::BuildTutorial(scene);
    Quests::Views::BuildQuestsView(scene);
    // After the board, the registry and the quests window, which it reads.
    Bakery::BuildBakery(scene);
    // After the bakery, whose finish starts it, and the collections window it shows.
    Astronomy::BuildAstronomy(scene);
    // After the inventory and the quests window, which show its offer and its card.
    MonthlyEvent::BuildMonthlyEvent(scene);
    // Last on the pop-ups canvas: the windows it opens from (inventory, quests) lie under it.
    ItemInfo::BuildItemInfo(scene);
}

} // namespace

void Boot(platform::Engine& engine, const platform::LaunchOptions& options) {
    engine.AddStartupHook(platform::StartupPhase::BeforeSceneLoad,
                          [&engine] { framework::GameFrameworkHandler::Initialize(engine); });
    // A headless frame takes no time, so the injection pass it queued would end after an unknown number of
    // frames; waiting for it at the end of each frame keeps a scripted run the same on every machine.
    if (engine.IsHeadless())
        engine.AddFrameHook(platform::FrameStage::Render, [&engine] { engine.Pool().WaitIdle(); });
    engine.AddStartupHook(platform::StartupPhase::AfterSceneLoad,
                          [&engine] { framework::ObjectPoolLogic::Initialize(engine); });
    Items::Commands::ItemToChestTransactionCommand::RegisterKind();
    Commands::CommandsActivatorLogic::AddStartupHook(engine);
    Analytics::AppMetricaActivator::Activate(engine, options);
    PlayFab::CloudServiceLocator::Install(engine, options);
    Consent::ConsentServiceLocator::Install(engine, options);
    Loader::RegisterLoadingScene(engine);
    engine.RegisterScene("Game", BuildGameScene);
    // The game scene with the developers' stand-in game event.
    engine.RegisterScene("EventSample", [](platform::Scene& scene) {
        BuildGameScene(scene);
        GameEvents::Sample::BuildSampleGameEvent(scene);
    });
    Views::RegisterComponentsShowcase(engine);
}

SaveAndLoadData::SaveSystem RunningSaveSystem() {
    return {Live<SaveAndLoadData::SaveAndLoadDataFeature>(), Live<FixSaveData::FixSaveDataFeature>()};
}

void RegisterScriptCommands(platform::Engine&, platform::ScriptRunner& runner) {
    SaveAndLoadData::RegisterSaveScriptCommands(runner, RunningSaveSystem);
    Quests::RegisterQuestsScriptCommands(runner, Live<Quests::QuestsFeature>);
}

// The loading scene loads "Game" behind the loading screen once the player has answered the consent window.
std::string FirstScene() {
    return Loader::LoadingSceneName;
}

} // namespace game
