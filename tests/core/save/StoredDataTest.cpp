// The saved game's root in its two text forms: what a new game writes, the order and spelling of its keys,
// and that a late-game root with every member record filled comes back unchanged from either form.

#include "core/save/LocalStoredData.h"
#include "game/save/StoredDataRecords.h"
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace SaveAndLoadData::Data;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemSpawnReason;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

namespace {

// A tick count beyond 2^53, where a detour through double would lose the last digits.
constexpr int64_t kTicks = 638400000000000123;

// Members of the pair other than the type and the level keep their start values.
ItemTypeAndLevel Item(EnumItemType type, int32_t level) {
    ItemTypeAndLevel item;
    item.type = type;
    item.level = level;
    return item;
}

// Makes a new record at each call, so a filler can change one item, as the fog below does with its
// access state, without touching another. Fields set here are the common ones; whatever is special
// to an item is set by the caller afterwards.
std::shared_ptr<Items::Data::ItemData> BoardItem(EnumItemType type, int32_t level, int32_t x, int32_t y) {
    auto item = std::make_shared<Items::Data::ItemData>();
    item->typeAndLevel = Item(type, level);
    item->field = EnumField::Main;
    item->position = Common::Vec2Int(x, y);
    item->accessState = EnumItemAccessState::Opened;
    item->spawnReason = EnumItemSpawnReason::Match;
    item->spawnTimeTicks = kTicks;
    return item;
}

// One step of a reward ladder. It carries two different rewards, so a swap of their order in the
// text would show. The id is a float, and FillEvents uses 3.5 for one step, which a detour through
// an integer would cut to 3.
std::shared_ptr<GameEvents::Data::EventRewardData> LadderStep(float id, int32_t stars) {
    auto step = std::make_shared<GameEvents::Data::EventRewardData>();
    step->id = id;
    step->rewards = {Item(EnumItemType::RedChest, 1), Item(EnumItemType::Emerald, 2)};
    step->count = 1;
    step->starsRequired = stars;
    return step;
}

// Fills the board and the storage. The three board items share the work: the generator carries the
// counters and cooldowns, the mortar the recipe, the fog the closed state. A new item member
// should be set on one of them to something other than its start value, or the round trip proves
// little about it.
void FillBoard(StoredData& root) {
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    auto generator = BoardItem(EnumItemType::Caldron, 4, 2, 3);
    generator->storedCreditItemsCountLeft = 3;
    generator->storedBalanceItemsCountLeft = -1;
    // One tick apart from the next line on purpose of comparison: doubles of this size lie 128
    // apart, so kTicks - 1 and kTicks would both turn into 638400000000000128 and the two members
    // could no longer be told apart.
    generator->lastEmptyfiedTicks = kTicks - 1;
    generator->lastUseTicks = kTicks;
    generator->cooldownTimeTotalInMinutes = 60.5f;
    // Unlike 60.5 above, 0.1 has no exact binary form, so it comes back as the same float only if
    // the text holds enough digits to single it out.
    generator->cooldownTimeLeftInMinutes = 0.1f;
    generator->openedAtPlayerLevel = 7;
    // The zero stands in the middle of the list. A list must write it even though a record may
    // leave out a member at its start value; dropped, it would move the 5 from the third place to
    // the second.
    generator->givenItemsCount = {2, 0, 5};
    generator->direction = Common::Vec2Int(-1, 0);
    auto mortar = BoardItem(EnumItemType::Mortar, 6, 0, 0);
    mortar->innerItemsForRecipe = {Item(EnumItemType::Herb, 1)};
    mortar->startCookRecipeTicks = kTicks;
    mortar->cookingRecipe = std::make_shared<Items::Settings::RecipeSettings>();
    mortar->cookingRecipe->ingredients = {Item(EnumItemType::Herb, 1), Item(EnumItemType::Water, 2)};
    mortar->cookingRecipe->result = Item(EnumItemType::JamVigor, 1);
    mortar->cookingRecipe->cookTimeInSeconds = 90.25f;
    // The quotes inside the name have to be escaped in the text, otherwise the string would end
    // after "jam " and the rest would not parse.
    mortar->cookingRecipe->name = "jam \"vigor\"";
    auto fog = BoardItem(EnumItemType::Stone, 1, 6, 8);
    // Replaces the Opened state that BoardItem has just set, so the list holds items in two
    // different access states.
    fog->accessState = EnumItemAccessState::Closed;
    fog->closedSpriteId = 2;
    root.items->items = {generator, mortar, fog};
    auto meta = std::make_shared<Items::Data::ItemMetaData>();
    meta->type = EnumItemType::Caldron;
    meta->openedTimes = 12;
    meta->maxSpawnedLevel = 4;
    meta->maxKnownLevel = 5;
    meta->spawnedTimesByLevels = {{1, 30}, {2, 14}};
    root.items->itemsMetaDatas = {meta};
    // Two entries with different fields, so a field that was lost or taken from the neighbouring
    // entry would show.
    root.items->itemsInChests = {{Item(EnumItemType::PigChest, 1), EnumField::Main},
                                 {Item(EnumItemType::Flour, 2), EnumField::Bakery}};

    root.storage = std::make_shared<Storage::Data::StorageStoredData>();
    auto stored = BoardItem(EnumItemType::Elixir, 3, 1, 1);
    // Set on the stored item but not on the bonus item below, so the two storage lists differ in
    // members as well as in item types.
    stored->moveToStorageTicks = kTicks;
    root.storage->items = {stored};
    root.storage->bonusItems = {BoardItem(EnumItemType::Cake, 2, 4, 4)};
    root.storage->openedCellsCount = 9;
    root.storage->purchasedAdditionalCells = 3;
}

// Fills experience, energy, pending rewards and golden tools. Some records here are held by
// pointer and the pending reward by value, so both ways of nesting a record in a list pass through
// the text.
void FillResources(StoredData& root) {
    root.experience = std::make_shared<Experience::Data::ExperienceStoredData>();
    root.experience->playerLevel = 31;
    root.experience->experience = 1250;

    root.energy = std::make_shared<Energy::Data::EnergyStoredData>();
    root.energy->energy = 87;
    root.energy->lastEnergyGainTicks = kTicks;
    root.energy->lotteryPlayedOnce = true;
    root.energy->infiniteEnergyEnabled = true;
    root.energy->infiniteEnergyLeftTicks = kTicks + 36000000000;

    root.rewards = std::make_shared<Rewards::Data::RewardsStoredData>();
    Rewards::Data::RewardsData pending;
    pending.source = Rewards::Data::EnumRewardSource::DungeonGrandPrizes;
    pending.sourceField = EnumField::Main;
    pending.field = EnumField::Main;
    pending.items = {Item(EnumItemType::BlueChest, 2)};
    root.rewards->rewards = {pending};

    root.goldenTools = std::make_shared<GoldenTools::Data::GoldenToolsStoredData>();
    auto axes = std::make_shared<GoldenTools::Data::ToolData>();
    axes->tool = GoldenTools::Data::EnumTool::Axe;
    axes->amount = 4;
    // The second tool is left wholly at its start values. It must still take its place in the
    // list: the plain texts of the original and the reloaded root are compared, and a list one
    // entry shorter would differ.
    root.goldenTools->tools = {axes, std::make_shared<GoldenTools::Data::ToolData>()};
}

// Fills quests, dialogs, event packs, the room and the tutorial. The id "q_017" is used by a
// quest, a balloon entry and an event condition, but these are plain strings to the text; nothing
// here resolves one into another.
void FillStory(StoredData& root) {
    root.quests = std::make_shared<Quests::Data::QuestsStoredData>();
    root.quests->quests = {{"q_017", Quests::Data::EnumQuestState::Complete},
                           {"daily_d004_2", Quests::Data::EnumQuestState::InProgress}};
    root.quests->lastRefreshDailyQuestsTicks = kTicks;
    root.quests->currentDailyPackId = "d004";
    root.quests->dailiesCanBeGenerated = true;
    auto balloon = std::make_shared<Balloons::Data::BalloonData>();
    balloon->type = Balloons::Data::EnumBalloonType::Item;
    balloon->heightPercent = 42.5f;
    balloon->resultItem = Item(EnumItemType::Booster, 1);
    balloon->price = 20;
    balloon->discountPrice = 15;
    // The empty first slot is deliberate input: a null must be written and read as a list entry.
    // The round-trip test looks for it at index 0, with the list still two long, so keep it first
    // when adding balloons.
    root.quests->baloons = {nullptr, balloon};
    root.quests->showEnergyBaloonTicks = kTicks;
    root.quests->boosterBaloonsQuests = {{"q_017", Item(EnumItemType::Booster, 1)}};
    // Keys and amounts sit in two separate lists, so Task goes with 17 and Order with 40 by
    // position alone. An entry added to one list needs its partner in the other.
    root.quests->completeQuestTypesAmountsKeys = {Quests::Data::EnumQuestType::Task,
                                                  Quests::Data::EnumQuestType::Order};
    root.quests->completeQuestTypesAmountsValues = {17, 40};

    root.dialogs = std::make_shared<Dialogs::Data::DialogsStoredData>();
    root.dialogs->dialogsIdsToShow = {"012-03"};
    root.dialogs->currentDialogId = "012-02";
    root.dialogs->completeDialogs = {"000-01", "001-09"};

    root.events = std::make_shared<Events::Data::EventsStoredData>();
    auto pack = std::make_shared<Events::Data::EventsPackData>();
    pack->id = "d012-m";
    pack->activeTicks = kTicks;
    auto event = std::make_shared<Events::Settings::EventSettings>();
    event->id = "e1";
    event->conditions.tasks = {"q_017"};
    event->conditions.time = Room::Data::EnumTime::Evening;
    // The braces nest three deep: the outer pair is the list, the next one its single entry, and
    // the inner one that entry's two pack ids, with 30 as the entry's number.
    event->conditions.packs = {{{"d011-m", "chimney"}, 30}};
    event->results.appearCharacters = {Room::Data::EnumCharacter::Riveron};
    event->results.appearObjects = {Room::Data::EnumRoomObject::Pond};
    event->results.finishPack = true;
    pack->events = {event};
    pack->parameters = {"parallel-world"};
    auto done = std::make_shared<Events::Data::EventsPackData>();
    done->id = "chimney";
    done->activeTicks = kTicks - 10;
    // The finished pack has both times, ten ticks apart and so equal once rounded to a double; the
    // running pack below leaves its completion time at the start value. The list thus holds a pack
    // of either kind.
    done->completeTicks = kTicks;
    root.events->packs = {done, pack};

    root.room = std::make_shared<Room::Data::RoomStoredData>();
    root.room->currentTime = Room::Data::EnumTime::Night;
    root.room->activeObjects = {Room::Data::EnumRoomObject::NewTable, Room::Data::EnumRoomObject::DarkForest};
    root.room->activeCharacters = {Room::Data::EnumCharacter::Girl, Room::Data::EnumCharacter::Cat};
    root.room->worldsStoreData.currentWorld = Worlds::Data::EnumWorld::DarkForest;

    root.tutorial = std::make_shared<Tutorial::Data::TutorialStoredData>();
    root.tutorial->completeSteps = {Tutorial::Data::EnumTutorialStep::MatchCaldron1,
                                    Tutorial::Data::EnumTutorialStep::MonthlyEventCollectItem};
}

// Fills the shop, purchases, subscription and ads. The special offer is the part with the most
// numbers at the edge of their type or below zero.
void FillShop(StoredData& root) {
    root.shop = std::make_shared<Shop::Data::ShopStoredData>();
    root.shop->money = 15420;
    root.shop->emeralds = 73;
    Shop::Data::FlashSaleOfferData sale;
    sale.item = Item(EnumItemType::Owl, 3);
    sale.costInCoins = 900;
    sale.itemsCount = 2;
    sale.packId = "p1";
    root.shop->flashSaleOffers = {sale};
    auto offer = std::make_shared<Shop::Data::SpecialOfferSettings>();
    offer->id = "starter_1";
    offer->priority = 2.5f;
    // The second bound is 2 to the power 31, one more than the largest signed 32-bit integer. A
    // float holds it exactly, but it would overflow if the value passed through an int32_t on its
    // way to or from the text.
    offer->payTotal = Common::Vec2(5.0f, 2147483648.0f);
    offer->maxEnergy = -1;
    offer->items = {{2, 3, EnumItemType::Apple}};
    offer->countries = {"DE", "FR"};
    root.shop->specialOffersConfig = {offer};
    auto running = std::make_shared<Shop::Data::SpecialOfferData>();
    // The same offer object is reached from the configuration list, and through this running offer
    // from both the active list and the waiting slot. The tests compare text, so they check the
    // contents at each of these places, not whether the reloaded records still share one object.
    running->settings = offer;
    running->startTicks = kTicks;
    running->secondsLeft = -1.0f;
    root.shop->activeSpecialOffers = {running};
    root.shop->waitingForOfferBought = running;
    root.shop->completeSpecialOffersDatas = {{"bonus_2", kTicks}};
    root.shop->placementDatas = {{Shop::Data::EnumSpecialOfferPlacement::GetMoreEnergy, kTicks, 120.0f}};
    root.shop->specialOffersGroup = "b";
    root.shop->nextFlashSalesRefreshDate = kTicks;

    root.purchases = std::make_shared<Purchases::Data::PurchasesStoredData>();
    root.purchases->products = {{true, Purchases::Data::EnumProduct::NoAds},
                                {false, Purchases::Data::EnumProduct::SeasonPass}};
    root.purchases->purchasesCount = 2;
    root.purchases->paidTotal = 12.0f;
    root.purchases->paidMax = 10.0f;

    root.subscription = std::make_shared<Subscription::Data::SubscriptionStoredData>();
    root.subscription->isUnlocked = true;

    root.ads = std::make_shared<Ads::Data::AdsStoredData>();
    auto ad = std::make_shared<Ads::Data::AdData>();
    ad->type = Ads::Data::EnumAdType::Rewarded;
    ad->placement = Ads::Data::EnumAdPlacementType::GetMoreEnergy;
    ad->lastShowTicks = kTicks;
    ad->showCount = 11;
    root.ads->datas = {ad};
}

// Fills the timed events: bakery, astronomy, collections, xmas, adventures and the monthly event.
// Several of them use the same ladder steps, both inside a list and as a single next reward.
void FillEvents(StoredData& root) {
    root.bakery = std::make_shared<Bakery::Data::BakeryStoredData>();
    root.bakery->state = Bakery::Data::EnumBakeryState::Finished;
    // The values are matched to the task's members by position. A member inserted or moved among
    // the integers could still compile and quietly shift the numbers, so check this list, and the
    // similar one for astronomy, when the task type changes.
    root.bakery->tasks = {{5, 2, Item(EnumItemType::Bun, 3), Room::Data::EnumCharacter::Baker,
                           Bakery::Data::EnumTaskState::InProgress, 3, 10, 25}};
    root.bakery->itemsLevelsData = {{EnumItemType::Stove, 2}};
    root.bakery->completeRewards = {LadderStep(1.0f, 10)};
    root.bakery->nextReward = LadderStep(2.0f, 25);
    root.bakery->eventFinishDate = kTicks;

    root.astronomy = std::make_shared<Astronomy::Data::AstronomyStoredData>();
    root.astronomy->eventState = GameEvents::Data::EnumEventState::InProgress;
    auto upgrade = std::make_shared<Astronomy::Data::AstronomyUpgradeData>();
    upgrade->generatorGoal = Item(EnumItemType::Telescope, 3);
    upgrade->progressList = {{Item(EnumItemType::Sky, 2), 4}};
    upgrade->current = Item(EnumItemType::Telescope, 2);
    root.astronomy->upgradesData = {upgrade};
    root.astronomy->tasksInProgress = {{Item(EnumItemType::Telescope, 2), Item(EnumItemType::Planet, 4),
                                        Bakery::Data::EnumTaskState::InProgress, 2, 15, 0}};
    root.astronomy->generatorsForTasks = {Item(EnumItemType::Telescope, 2)};
    root.astronomy->generatorsTasksCount = {6};
    root.astronomy->nextReward = LadderStep(3.5f, 40);
    root.astronomy->eventStartTicks = kTicks;

    root.collections = std::make_shared<Collections::Data::CollectionsStoredData>();
    // The collection and the field reward below are built through constructors. Complete() is
    // called on the temporary collection, and what it returns is what goes into the list.
    root.collections->collections = {Collections::Data::CollectionData(EnumItemType::Zodiac, 65535,
                                                                       Shop::Data::EnumCurrencyType::Emeralds,
                                                                       EnumField::Astronomy)
                                         .Complete()};
    root.collections->fieldsRewards = {Collections::Data::CollectionFieldReward(
        EnumField::Astronomy, 50, Shop::Data::EnumCurrencyType::Coins, "astronomy_collections")};

    root.xmas = std::make_shared<Xmas::Data::XmasStoredData>();
    // The ids in this record are strings even where they look like numbers: "89" here and "1" and
    // "2" below have to stay in quotes in the text to be read back into string members.
    root.xmas->activeTasks = {{"house", "89", Item(EnumItemType::Toy, 2), Room::Data::EnumCharacter::Santa, 5, 20,
                               Shop::Data::EnumCurrencyType::Coins, 100, Item(EnumItemType::Sledge, 1)}};
    root.xmas->completeTasksIds = {"1", "2"};
    root.xmas->completedRewards = {LadderStep(1.0f, 5)};
    root.xmas->eventState = GameEvents::Data::EnumEventState::Completed;
    root.xmas->flashSalesOffersPurchasedToday = {
        {Item(EnumItemType::Flake, 2), Shop::Data::EnumCurrencyType::Emeralds, 12}};
    // Flags and amounts line up by position with those of the next line: true with 1 and 3, false
    // with 0. The false and the 0 at the end must be written too, or four entries would come back
    // as three.
    root.xmas->dailyDealsOffersPurchasedToday = {true, false, true, false};
    root.xmas->dailyDealsOffersPurchasedAmountToday = {1, 0, 3, 0};

    root.adventures = std::make_shared<Dungeons::Data::AdventuresStoredData>();
    root.adventures->isFirstTutorialPassed = true;
    auto dungeon = std::make_shared<Dungeons::Data::DungeonData>();
    dungeon->state = Dungeons::Data::EnumDungeonEventState::InProgress;
    dungeon->eventsPassed = 3;
    dungeon->dungeonId = "crypt";
    dungeon->dungeonEventSecondsLeft = 3600.75f;
    dungeon->easyRoadsPassed = {1, 4};
    auto road = std::make_shared<Dungeons::Data::DungeonRoadData>();
    road->dungeonId = "crypt";
    road->roadType = Dungeons::Data::EnumRoadType::Hard;
    road->obstacle = Dungeons::Data::EnumObstacle::Lock;
    road->taskToolsAmount = {2, GoldenTools::Data::EnumTool::Key};
    road->dailyRewardChance = 0.35f;
    // Here the null comes last, while the balloon list has it first, so a reader or writer that
    // trims empty entries from the end would be caught as well.
    dungeon->roads = {road, nullptr};
    // The selected road is the very object in the list's first slot. In the text its contents
    // appear under both members.
    dungeon->selectedRoad = road;
    dungeon->grandPrizes = {Item(EnumItemType::BlackChest, 1)};
    dungeon->roomRewards.energy = 10;
    dungeon->roomRewards.items = {Item(EnumItemType::Emerald, 1)};
    dungeon->roomRewards.needToCollect = true;
    root.adventures->dungeon = dungeon;

    root.monthlyEvent = std::make_shared<MonthlyEvent::Data::MonthlyEventStoredData>();
    root.monthlyEvent->idEvent = "march";
    root.monthlyEvent->progress = 340;
    root.monthlyEvent->numberDailyRewardReceived = -1;
    root.monthlyEvent->isActiveSeasonPass = true;
}

// Fills solitaire and alchemy, then the small service records such as time, audio and analytics.
void FillMiniGamesAndServices(StoredData& root) {
    root.solitaire = std::make_shared<Solitaire::Data::SolitaireStoredData>();
    root.solitaire->currentFieldItems = {{Item(EnumItemType::Clover, 1), false, true},
                                         {Item(EnumItemType::Honey, 2), true, false}};
    root.solitaire->currentField = std::make_shared<Solitaire::Data::SolitaireFieldData>();
    // Each cell pairs a list of four numbers with one more number; in the second cell that number
    // is 0, so both a zero and a non-zero value are carried.
    root.solitaire->currentField->cells = {{{1, 2, 3, 4}, 3}, {{5, 6, 7, 8}, 0}};
    root.solitaire->currentField->actualCells = {2, 7};
    root.solitaire->currentRotations = {1, 0};
    root.solitaire->nextAvailableTime = kTicks;
    root.solitaire->isGameInProgress = true;

    root.alchemy = std::make_shared<Alchemy::Data::AlchemyStoredData>();
    root.alchemy->currentAlchemyEventPartId = "part2";
    root.alchemy->obstaclesInstalled = {Alchemy::Data::EnumAlchemyObstacleType::Volt};
    root.alchemy->dailyReward = Item(EnumItemType::Orange, 2);
    root.alchemy->eventEndTime = kTicks;

    root.time = std::make_shared<Time::Data::TimeStoredData>();
    // Negative and far outside the 32-bit range, so both the sign and the full width of the member
    // have to survive.
    root.time->timeShiftTicks = -36000000000;
    root.time->gamePausedTimeUtc = kTicks;
    // The literal is rounded when compiled: floats of this size lie 1/8192 apart, and the nearest
    // is about 1234.56775. The text has to lead back to that same float.
    root.time->realtimeSinceStartup = 1234.5678f;

    root.audio = std::make_shared<Audio::Data::AudioStoredData>();
    root.audio->trackVolumeInPercent = 100.0f;
    root.localization = std::make_shared<Localization::Data::LocalizationStoredData>();
    root.localization->language = Localization::Data::EnumLanguage::Russian;
    // Created but left without any member set. The record must come back as present and empty, not
    // as null, for the plain texts to match.
    root.config = std::make_shared<Tools::Data::ConfigStoredData>();
    root.rateUs = std::make_shared<RateUs::Data::RateUsStoredData>();
    root.rateUs->shownCount = 1;
    root.pushes = std::make_shared<Pushes::Data::PushesStoredData>();
    root.pushes->hasPermission = true;
    root.pushes->starterPackShown = true;

    root.analytics = std::make_shared<Analytics::Data::AnalyticsStoredData>();
    root.analytics->launchTicks = kTicks;
    root.analytics->viewsDatas = {{Views::Data::EnumView::DialogPopUp, kTicks, kTicks + 1}};
    // Letters outside ASCII, which must come back the same however the writer puts them into the
    // text. The group name appears again in the list below, beside a plain one.
    root.analytics->abGroup = "группа-B";
    root.analytics->allUsedAbGroups = {"a", "группа-B"};
}

// Builds a new root at each call. The fillers can run in any order, since each sets its own member
// records and reads none of another's. Between them they create every record that the plain form
// of a new root shows as null, so a record added to the root needs a filler here; left null, its
// members would go through no round trip.
StoredData LateGameRoot() {
    StoredData root;
    FillBoard(root);
    FillResources(root);
    FillStory(root);
    FillShop(root);
    FillEvents(root);
    FillMiniGamesAndServices(root);
    root.sessionsCount = 412;
    root.isVibrationsActive = true;
    root.saveTime = kTicks;
    root.buildVersion = "1.42.0";
    return root;
}

} // namespace

// The save form leaves out members that hold their start values, null records included, so a new
// root has nothing left to write but the braces.
TEST(StoredData, NewRootWritesAnEmptySaveText) {
    EXPECT_EQ(platform::json::ToSaveJson(StoredData{}), "{}");
    EXPECT_EQ(platform::json::ToSaveJson(LocalStoredData{}), "{}");
}

// The whole text is compared, so this also fails if another member starts to be written at its
// start value, for example as a null or a 0.
TEST(StoredData, RootWhoseOnlyNonDefaultMemberIsSessionsCountWritesThatOneMember) {
    StoredData root;
    root.sessionsCount = 3;
    EXPECT_EQ(platform::json::ToSaveJson(root), R"({"sessionsCount":3})");
}

// The plain form leaves nothing out: missing records appear as null, numbers as 0 and texts as "".
// Because the whole string is compared, a member that is added, renamed or moved fails here, and
// the expected text has to be changed along with it.
TEST(StoredData, PlainFormWritesEveryMemberUnderItsSavedNameInTheSavedOrder) {
    EXPECT_EQ(platform::json::ToPlainJson(StoredData{}),
              R"({"astronomy":null,"purchases":null,"items":null,"experience":null,"quests":null,"dialogs":null,)"
              R"("events":null,"room":null,"time":null,"storage":null,"shop":null,"energy":null,"ads":null,)"
              R"("tutorial":null,"rateUs":null,"audio":null,"pushes":null,"adventures":null,"analytics":null,)"
              R"("localization":null,"config":null,"bakery":null,"alchemy":null,"rewards":null,)"
              R"("goldenTools":null,"collections":null,"solitaire":null,"subscription":null,"xmas":null,)"
              R"("monthlyEvent":null,"overrideData":false,"externalOn":false,"sessionsCount":0,)"
              R"("completeLevelsCount":0,"isVibrationsActive":false,"saveTime":0,"buildVersion":"",)"
              R"("saveInstallId":"","saveCount":0})");
    EXPECT_EQ(platform::json::ToPlainJson(LocalStoredData{true, "install-2", 7}),
              R"({"saveConflictResolved":true,"knownCloudInstallId":"install-2","knownCloudSaveCount":7})");
    // An older record, with the settled flag only, still reads.
    LocalStoredData older;
    // Members that the text does not name keep the values they had before reading, here those of a
    // new record, so the count checked below is 0.
    ASSERT_TRUE(platform::json::FromJson(R"({"saveConflictResolved":true})", older));
    EXPECT_TRUE(older.saveConflictResolved);
    EXPECT_EQ(older.knownCloudSaveCount, 0);
}

// For each form the root is written, read into a new root and written again. Equal texts show that
// reading lost nothing the writer had put down; the plain comparison and the checks after it cover
// what equal texts alone could hide.
TEST(StoredData, LateGameRootComesBackUnchangedFromEitherTextForm) {
    using Writer = std::function<std::string(const StoredData&)>;
    // Both writers are wrapped in one callable type so that the same loop can drive them. The name
    // serves only to tell the forms apart in failure messages.
    const struct {
        const char* form;
        Writer write;
    } forms[] = {
        {"save", [](const StoredData& root) { return platform::json::ToSaveJson(root); }},
        {"plain", [](const StoredData& root) { return platform::json::ToPlainJson(root); }},
    };
    const StoredData original = LateGameRoot();
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const std::string text = form.write(original);
        StoredData read;
        std::string error;
        // Ends the test at a failed read, since a half-filled root would only produce misleading
        // differences below. The form that comes after is then not tried.
        ASSERT_TRUE(platform::json::FromJson(text, read, &error)) << error;
        EXPECT_EQ(form.write(read), text);
        // Needed besides the line above: a member that the save writer wrongly left out would be
        // missing from both save texts, and these would still match. The plain form names every
        // member, so the lost value shows up here.
        EXPECT_EQ(platform::json::ToPlainJson(read), platform::json::ToPlainJson(original));
        // 64-bit ticks are written digit for digit.
        EXPECT_NE(text.find(R"("saveTime":638400000000000123)"), std::string::npos);
        ASSERT_NE(read.quests, nullptr);
        // The size is asserted before the index is used; a list that had dropped its null would
        // hold one entry, the balloon, at index 0.
        ASSERT_EQ(read.quests->baloons.size(), 2u);
        EXPECT_EQ(read.quests->baloons[0], nullptr);
    }
}

// The remote configuration leaves the upper payment bounds of an offer at the largest float; every saved
// offer without such a bound carries it.
TEST(StoredData, SpecialOfferWithoutUpperPaymentBoundsKeepsTheLargestFloatThroughSaveAndLoad) {
    StoredData root;
    root.shop = std::make_shared<Shop::Data::ShopStoredData>();
    auto offer = std::make_shared<Shop::Data::SpecialOfferSettings>();
    // This is the edge of the type. Its usual short form, 3.4028235e38, is slightly above the
    // largest float when read as a double, so a range check made before narrowing to float would
    // turn down a value that belongs in the save.
    offer->payTotal.y = std::numeric_limits<float>::max();
    offer->payBill.y = std::numeric_limits<float>::max();
    root.shop->specialOffersConfig = {offer};

    StoredData read;
    std::string error;
    EXPECT_TRUE(platform::json::FromJson(platform::json::ToSaveJson(root), read, &error)) << error;
    ASSERT_NE(read.shop, nullptr);
    ASSERT_EQ(read.shop->specialOffersConfig.size(), 1u);
    // Compared exactly, since a nearby float or infinity would no longer be the mark of a missing
    // bound.
    EXPECT_EQ(read.shop->specialOffersConfig[0]->payTotal.y, std::numeric_limits<float>::max());
    EXPECT_EQ(read.shop->specialOffersConfig[0]->payBill.y, std::numeric_limits<float>::max());
}

// Key names are part of the stored format. Tidying up a spelling such as "baloons" would leave
// that member unread in existing saves, and it would quietly keep its start value. The late-game
// root is used because the save form would leave these keys out of an empty one.
TEST(StoredData, SavedFormatKeepsTheKeySpellingsOfEarlierBuilds) {
    const std::string text = platform::json::ToSaveJson(LateGameRoot());
    for (const char* key : {R"("lastEmptyfiedTicks":)", R"("baloons":)", R"("showEnergyBaloonTicks":)",
                            R"("boosterBaloonsQuests":)", R"("questID":)", R"("worldsStoreData":)",
                            R"("waitingForOfferBought":)", R"("placementDatas":)", R"("dungeon":)"}) {
        // The search text includes both quotes and the colon, so "dungeon" is not satisfied by
        // "dungeonId" or by a string value. A missing key does not stop the loop, and a single run
        // reports all that are gone.
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
}

// A record that exists but holds only start values is different from a null one. The save form
// keeps the difference by writing the first as empty braces and leaving the second out.
TEST(StoredData, MemberRecordsHoldingOnlyStartValuesArePresentAgainAfterSaveAndLoad) {
    StoredData root;
    root.energy = std::make_shared<Energy::Data::EnergyStoredData>();
    root.adventures = std::make_shared<Dungeons::Data::AdventuresStoredData>();
    root.adventures->dungeon = std::make_shared<Dungeons::Data::DungeonData>();
    // The golden room is a record the dungeon's constructor makes; a room waiting with nothing in it stays.
    root.adventures->dungeon->roomRewards.needToCollect = true;

    const std::string text = platform::json::ToSaveJson(root);
    // Energy shows the bare case: present, with nothing inside. In the dungeon, the one flag that
    // was set brings out the chain of records around it, while their other members stay unwritten.
    EXPECT_EQ(text, R"({"energy":{},"adventures":{"dungeon":{"roomRewards":{"needToCollect":true}}}})");

    StoredData read;
    ASSERT_TRUE(platform::json::FromJson(text, read));
    ASSERT_NE(read.energy, nullptr);
    ASSERT_NE(read.adventures, nullptr);
    ASSERT_NE(read.adventures->dungeon, nullptr);
    EXPECT_TRUE(read.adventures->dungeon->roomRewards.needToCollect);
    // The counterpart of the checks above: a record that was never created must not come into
    // being through loading.
    EXPECT_EQ(read.items, nullptr);
    EXPECT_EQ(platform::json::ToPlainJson(read), platform::json::ToPlainJson(root));
}
