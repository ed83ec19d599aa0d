// A game scene with the quests on two small boards, the save, the clock, experience, the wallet and the
// golden tools, a stand-in story facade whose packs the test completes by hand, and developer mode as the
// test asks; plus short ways to author quest rows, queue requests and read quest state.
#pragma once

#include "items/ChestBatchesSent.h"
#include "resources/ResourcesTestSupport.h"

#include "framework/SingleBehaviour.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/OrdersRewardsLogic.h"
#include "meta/quests/QuestsConsoleLogic.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsLogic.h"
#include "meta/quests/QuestsSaveAndLoadDataLogic.h"
#include "meta/room/RoomFeature.h"

#include "items/refs/CellRefs.h"
#include "items/settings/ItemsSettings.h"
#include "resources/experience/ExperienceFeature.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace queststest {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Quests::Data::EnumQuestState;
using Quests::Data::EnumQuestType;
using Quests::Data::QuestData;
using Quests::Settings::QuestSettings;
using Quests::Settings::QuestsSettings;

// A Task row asked for by the girl. The fields not set here, such as the pack id, the player
// levels and the world, keep the row's own defaults, so a test that needs another world sets it on
// the returned row.
inline QuestSettings Task(const std::string& questId, std::vector<ItemTypeAndLevel> body = {}, int32_t experience = 0,
                          std::vector<ItemTypeAndLevel> rewards = {}) {
    QuestSettings row;
    row.questId = questId;
    row.type = EnumQuestType::Task;
    row.character = Room::Data::EnumCharacter::Girl;
    row.body = std::move(body);
    row.experience = experience;
    row.rewards = std::move(rewards);
    return row;
}

// Order n of a daily pack, for the player levels from..to.
inline QuestSettings Daily(const std::string& pack, int n,
                           std::vector<ItemTypeAndLevel> body = {{EnumItemType::Owl, 3}},
                           Common::Vec2Int levels = {1, 99}) {
    QuestSettings row;
    row.id = pack;
    // The number is part of the quest id: Daily("p", 1) gives "daily_p_1", the form the packaged
    // rows are checked against. The caller must pass a different n for each order of one pack, or
    // two rows share an id.
    row.questId = "daily_" + pack + "_" + std::to_string(n);
    row.type = EnumQuestType::Order;
    row.character = Room::Data::EnumCharacter::Chimney;
    row.isDaily = true;
    row.pack = pack + "_label";
    row.playerLevelsRange = levels;
    row.body = std::move(body);
    return row;
}

// Declared ahead because StoryPacks keeps a pointer to the fixture, while the fixture's scene code
// in turn creates a StoryPacks.
class QuestsTest;

// Stands in for the story's pack logic: answers from the test's completePacks and packData.
class StoryPacks : public framework::SingleBehaviour, public Events::IStoryPacks {
public:
    // StartQuests sets this right after adding the component. The two lookups below dereference it
    // without a check, so it must be set before anything asks about a pack.
    const QuestsTest* test = nullptr;

    bool IsPackActive(const std::string&) const override { return false; }
    bool IsPackComplete(const std::string& packId) const override;
    std::shared_ptr<const Events::Data::EventsPackData> GetPackData(const std::string& packId) const override;
};

// The fixture's fields describe the scene and StartQuests builds it from them, so a test fills
// them first. They belong to the fixture and not to the engine, which is how RestartQuests can
// build the same scene again.
class QuestsTest : public resourcestest::ResourcesTest {
protected:
    friend class StoryPacks;

    // The scene's objects point back at this fixture and its lambdas capture it, so the run has to
    // end before the fields below are destroyed.
    ~QuestsTest() override { Stop(); }

    // Registers a builder for the scene "Game" and loads it. The builder reads the fixture's
    // fields when the scene is loaded, while developerMode is captured by value at the call.
    void StartQuests(bool developerMode = false) {
        engine->RegisterScene("Game", [this, developerMode](platform::Scene& scene) {
            scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = !developerMode;
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
            Experience::BuildExperience(scene);
            Items::BuildBoard(scene, TwoBoards());
            Resources::BuildResources(scene);
            auto* events = scene.CreateRoot("Events")->AddComponent<Events::EventsFeature>();
            if (withPackLogic)
                scene.CreateRoot("Packs")->AddComponent<Events::Logic::PacksActivationAndCompletionLogic>();
            else
                scene.CreateRoot("Packs")->AddComponent<StoryPacks>()->test = this;
            platform::GameObject* object = scene.CreateRoot("Quests");
            auto* feature = object->AddComponent<Quests::QuestsFeature>();
            // A copy: rows a test adds to its own settings after this point do not reach the
            // running quests.
            feature->settings = settings;
            if (withRewardView) {
                platform::GameObject* popUp = scene.CreateRoot("OrdersReward");
                feature->ordersRewardView = popUp->AddComponent<Quests::Refs::OrdersRewardViewRefs>();
            }
            events->settings.packs = authoredPacks;
            for (const std::string& id : storyPacks)
                events->packs.push_back(std::make_shared<Events::Data::EventsPackData>(id, std::vector<std::string>()));
            auto* room = scene.CreateRoot("Room")->AddComponent<Room::RoomFeature>();
            room->currentTime = roomTime;
            // The set gives the room its characters without duplicates and in enum order. The
            // subscription below writes each granted character to both the set and the room's
            // list, so a later run starts with the characters granted in an earlier one.
            room->characters.assign(roomCharacters.begin(), roomCharacters.end());
            // Without the room's rules every request is granted; the test keeps the room's list itself.
            _onCharacterSetActive =
                room->OnCharacterSetActive.Subscribe([this, room](Room::Data::EnumCharacter c, bool) {
                    roomCharacters.insert(c);
                    room->characters.push_back(c);
                });
            // The settings, the packs and the room's characters are already filled in here, so
            // logic that reads them as it starts finds them in place.
            object->AddComponent<Quests::Logic::QuestsSaveAndLoadDataLogic>();
            object->AddComponent<Quests::Logic::QuestsLogic>();
            object->AddComponent<Quests::Logic::OrdersRewardsLogic>();
            object->AddComponent<Quests::Logic::QuestsConsoleLogic>();
            // Runs last, so it can build on everything above. The check matters because calling an
            // empty std::function throws.
            if (moreScene)
                moreScene(scene);
        });
        engine->LoadScene("Game");
        ::Commands::CommandsActivatorLogic::Initialize(*engine);
        framework::ObjectPoolLogic::Initialize(*engine);
        // Gives the new scene a few frames to start before the test acts on it.
        Frames(3);
    }

    // Ends the run and begins another with the clock moved on, 60 seconds by default. StartQuests
    // is called without an argument, so the new run is not in developer mode even if the old one
    // was.
    void RestartQuests(double secondsLater = 60.0) {
        // Read before Stop, while the old engine and its clock are still there. Seconds are turned
        // into ticks, so the default adds 60 times TicksPerSecond to the current time.
        const int64_t next = engine->Clock().UtcNowTicks() +
                             static_cast<int64_t>(secondsLater * static_cast<double>(platform::TicksPerSecond));
        Stop();
        MakeEngine(next);
        StartQuests();
    }

    // Two 3 x 3 boards, Main and Bakery, empty.
    static Items::Settings::ItemsSettings TwoBoards() {
        Items::Settings::ItemsSettings board;
        board.gridSize = {3, 3};
        // Apple, Herb and Owl are the kinds these boards know, with levels up to 5. A quest row or
        // a placed item in a test has to stay within them.
        for (auto [type, id] : {std::pair{EnumItemType::Apple, "apple"}, std::pair{EnumItemType::Herb, "herb"},
                                std::pair{EnumItemType::Owl, "owl"}}) {
            Items::Settings::ItemSettings item;
            item.type = type;
            item.id = id;
            item.maxLevel = 5;
            // One sprite name for each of the five levels, so this count goes together with
            // maxLevel.
            item.sprites.assign(5, "item_" + std::string(id));
            board.items.push_back(item);
        }
        board.activeFields = {EnumField::Main, EnumField::Bakery};
        board.fields[EnumField::Main].field = EnumField::Main;
        board.fields[EnumField::Bakery].field = EnumField::Bakery;
        return board;
    }

    Quests::QuestsFeature& QuestsFacade() const { return Get<Quests::QuestsFeature>(); }
    Quests::Logic::QuestsLogic& Logic() const { return Get<Quests::Logic::QuestsLogic>(); }
    Experience::ExperienceFeature& Exp() const { return Get<Experience::ExperienceFeature>(); }

    // Posts the change to the queue and returns. State and List show the result after frames have
    // run, so let some pass between a request and its check.
    void Request(const std::string& id, EnumQuestState state) { QuestsFacade().PostQuestChange({id, state}); }
    EnumQuestState State(const std::string& id) const { return QuestsFacade().GetQuestState(id); }
    // The quest list as "id:state" entries.
    std::vector<std::string> List() const {
        // Entries come in the facade's own order, and the state is written as the enum's number,
        // so expected values have to be built from the same cast.
        std::vector<std::string> out;
        for (const QuestData& q : QuestsFacade().quests)
            out.push_back(q.id + ":" + std::to_string(static_cast<int>(q.state)));
        return out;
    }

    // An Opened item in the first free cell of that board, with that much cooldown left.
    Items::Refs::ItemRefs* PlaceOn(EnumField field, ItemTypeAndLevel kind, float cooldown = 0.0f,
                                   EnumItemAccessState access = EnumItemAccessState::Opened) {
        Items::Logic::ItemsFeature& board = Board();
        Items::Refs::CellRefs* cell = board.GetFreeCell(field);
        // Each board has nine cells, so a tenth item on one board ends the test with this
        // exception instead of a null dereference below.
        if (!cell)
            throw std::runtime_error("the board is full");
        auto data = std::make_shared<Items::Data::ItemData>(kind, field, cell->position, access);
        data->cooldownTimeLeftInMinutes = cooldown;
        board.AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
        // The item is only handed over for spawning above. After these frames its view is looked
        // up by the cell chosen before.
        Frames(2);
        return board.GetItem(field, cell->position);
    }
    // The items of that kind left on every board, as "board:cooldown".
    std::vector<std::string> Left(ItemTypeAndLevel kind) const {
        std::vector<std::string> out;
        // Entries without a view, a record or data are skipped. The cooldown is cut to whole
        // minutes, so 2.9 minutes left reads as 2.
        for (Items::Refs::ItemRefs* view : *Board().items)
            if (view && view->record->data && view->record->data->typeAndLevel == kind)
                out.push_back(std::to_string(static_cast<int>(view->record->data->field)) + ":" +
                              std::to_string(static_cast<int>(view->record->data->cooldownTimeLeftInMinutes)));
        return out;
    }
    // Every item sent to the main board's chest so far.
    std::vector<ItemTypeAndLevel> Chest() const {
        // Flattens the batches into one list in sending order, so a test cannot tell from it which
        // items were sent together.
        std::vector<ItemTypeAndLevel> out;
        for (const auto& batch : chesttest::SentChestBatches(Board()))
            for (const auto& entry : batch.items)
                out.push_back(entry.item);
        return out;
    }
    std::string Console(const std::string& line) {
        std::string reply;
        // What Run returns is dropped; a test judges the command by its reply text.
        engine->Console().Run(line, reply);
        return reply;
    }

    QuestsSettings settings;
    // Looked up at each question, so a pack inserted in the middle of a run counts as complete
    // from the next question on.
    std::set<std::string> completePacks;
    // Ids put into the events' pack list when the scene is built. Being listed here does not make
    // a pack complete; that takes completePacks.
    std::set<std::string> storyPacks;
    std::set<Room::Data::EnumCharacter> roomCharacters;
    Room::Data::EnumTime roomTime = Room::Data::EnumTime::Day;
    framework::Connection _onCharacterSetActive;
    bool withRewardView = false;
    // With the story's pack logic in the scene (it answers the pack questions itself then).
    bool withPackLogic = false;
    std::map<std::string, std::shared_ptr<Events::Data::EventsPackData>> packData;
    // The story's packs as authored (the story's settings).
    std::vector<std::shared_ptr<Events::Settings::EventsPackSettings>> authoredPacks;
    // Builds more of the scene after the quests (the quests window's tests add the window).
    std::function<void(platform::Scene&)> moreScene;
};

// Defined down here because the body needs the whole QuestsTest, and inline because several test
// files may include this header.
inline bool StoryPacks::IsPackComplete(const std::string& packId) const {
    return test->completePacks.count(packId) > 0;
}

inline std::shared_ptr<const Events::Data::EventsPackData> StoryPacks::GetPackData(const std::string& packId) const {
    // An id the test did not author gives a null pointer, which callers have to expect.
    auto found = test->packData.find(packId);
    return found == test->packData.end() ? nullptr : found->second;
}

} // namespace queststest
