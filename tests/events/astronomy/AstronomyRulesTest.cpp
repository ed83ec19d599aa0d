// The astronomy event's pure rules: the start gate (bakery, other events, the December rule, the gap), the
// opening tasks then the two-stage weighted draw on a seeded source, and the board's progress gates and task
// cap over tables of cases.
#include "events/astronomy/AstronomyProgressRules.h"
#include "events/astronomy/AstronomyStartGate.h"
#include "events/astronomy/AstronomyTaskDraw.h"

#include "common/RandomHelper.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Astronomy::AstronomyStartGateInput;
using Astronomy::AstronomyStartGateResult;
using Astronomy::AstronomyTutorialStep;
using Astronomy::Settings::AstronomyTaskSettings;
using GameEvents::Data::EnumEventState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// Times are in ticks of 100 nanoseconds, ten million to the second.
constexpr int64_t Second = 10'000'000LL;

// A seeded source for the shared random helper, put back when the test ends.
class SeededRandom {
public:
    // The helper is given the address of the member, so this object has to live as long as the
    // draws that should be repeatable.
    explicit SeededRandom(uint64_t seed) : _random(seed) { Helpers::RandomHelper::SetSource(&_random); }
    ~SeededRandom() { Helpers::RandomHelper::SetSource(nullptr); }

private:
    platform::Random _random;
};

TEST(AstronomyStartGate, OpensOnlyWhenEveryConditionHoldsInOrder) {
    const int64_t finish = 639'350'820'000'000'000LL;
    // The base input passes every condition. Fields not set here, such as the event states, keep
    // their initial values, which the gate reads as idle.
    AstronomyStartGateInput open;
    open.bakeryFinished = true;
    open.localMonth = 1;
    open.lastCompletedEventFinish = finish;
    open.lastEventDelayInSeconds = 3600;
    // Exactly 3600 seconds after the last finish, the first moment the gap counts as over; one
    // second less is refused in the second case.
    open.nowUtc = finish + 3600 * Second;
    struct Case {
        std::string name;
        void (*change)(AstronomyStartGateInput&);
        AstronomyStartGateResult expected;
    };
    const Case cases[] = {
        {"every condition holds, exactly the gap", [](AstronomyStartGateInput&) {}, AstronomyStartGateResult::Open},
        {"one second short of the gap", [](AstronomyStartGateInput& in) { in.nowUtc -= Second; },
         AstronomyStartGateResult::LastEventTooRecent},
        {"already running", [](AstronomyStartGateInput& in) { in.eventState = EnumEventState::InProgress; },
         AstronomyStartGateResult::NotIdle},
        {"run once and finished", [](AstronomyStartGateInput& in) { in.eventState = EnumEventState::Completed; },
         AstronomyStartGateResult::NotIdle},
        {"another event runs", [](AstronomyStartGateInput& in) { in.anyEventActiveOrPending = true; },
         AstronomyStartGateResult::OtherEventRunning},
        {"the bakery has not finished", [](AstronomyStartGateInput& in) { in.bakeryFinished = false; },
         AstronomyStartGateResult::BakeryNotFinished},
        {"December before Christmas ran", [](AstronomyStartGateInput& in) { in.localMonth = 12; },
         AstronomyStartGateResult::ChristmasFirst},
        {"December with Christmas switched off",
         [](AstronomyStartGateInput& in) {
             // The month alone would give ChristmasFirst, as the case before shows; switching
             // Christmas off lifts the December rule.
             in.localMonth = 12;
             in.xmasDisabled = true;
         },
         AstronomyStartGateResult::Open},
        {"December after Christmas, its finish a gap ago",
         [](AstronomyStartGateInput& in) {
             // Only a completed Christmas satisfies the December rule. The last finish stays an
             // hour back, so the gap holds as well and the gate opens.
             in.localMonth = 12;
             in.xmasState = EnumEventState::Completed;
         },
         AstronomyStartGateResult::Open},
        {"December with Christmas running",
         [](AstronomyStartGateInput& in) {
             // A Christmas that has started but not completed still blocks, with the same result
             // as one that has not run.
             in.localMonth = 12;
             in.xmasState = EnumEventState::InProgress;
         },
         AstronomyStartGateResult::ChristmasFirst},
    };
    for (const Case& c : cases) {
        // The copy keeps the base input open for the following cases.
        AstronomyStartGateInput in = open;
        c.change(in);
        EXPECT_EQ(Astronomy::CheckAstronomyStartGate(in), c.expected) << c.name;
    }
}

Astronomy::Settings::AstronomyTasksSettings DrawSettings() {
    Astronomy::Settings::AstronomyTasksSettings settings;
    const ItemTypeAndLevel weather{EnumItemType::Weather, 1}, maps{EnumItemType::Maps, 1},
        tools{EnumItemType::Tools, 1};
    const ItemTypeAndLevel a{EnumItemType::Wind, 2}, b{EnumItemType::Wind, 3}, c{EnumItemType::Telescope, 2};
    // In each row the generator comes first, then the item asked for, three reward figures, of
    // which the first is the stars and the third the coins, and last the weight for the draw.
    settings.task = {{weather, a, 1, 1, 1, 1.0f}, {weather, b, 7, 5, 9, 3.0f}, {tools, c, 2, 2, 2, 2.0f}};
    // The weights of the first stage add up to 6. Maps has weight 0 and no line in the generators'
    // map below, so it must never be chosen.
    settings.weight = {{weather, 4.0f}, {maps, 0.0f}, {tools, 2.0f}};
    // Wind 3 stands before Wind 2 here, the reverse of the task list above, so a test can tell
    // which of the two lists the possible tasks are taken from.
    settings.generatorsMap = {{"table",
                               {{weather, {{weather, b, 7, 5, 9, 3.0f}, {weather, a, 1, 1, 1, 1.0f}}, {}},
                                {tools, {{tools, c, 2, 2, 2, 2.0f}}, {}}}}};
    // The opening tasks ask for items that can also be drawn but pay 10 and 20 stars instead of 1
    // and 2, so the reward shows where a task came from. They are taken by position, which is why
    // their weight can be 0.
    settings.firstTasks = {{weather, a, 10, 11, 12, 0.0f}, {tools, c, 20, 21, 22, 0.0f}};
    return settings;
}

// Puts every generator at level 1, the level of all the lines in DrawSettings.
const Astronomy::GeneratorLevel LevelOne = [](EnumItemType) { return 1; };

TEST(AstronomyTaskDraw, TheTwoStageDrawTakesEachLineByItsWeightThenEachItemByItsQuantity) {
    // Weather {A: 1, B: 3} with weight 4, Maps empty with weight 0, Tools {C: 2} with weight 2: B comes with
    // 3/4 x 4/6 = 1/2, A with 1/6, C with 1/3, and the empty maps line never.
    const SeededRandom seeded(20270110);
    const auto settings = DrawSettings();
    std::map<std::string, int> counts;
    // With 6000 draws the standard deviation of a share of one half is about 0.0065, so the
    // tolerance of 0.03 is more than four times the expected spread.
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i) {
        const Astronomy::AstronomyTaskChoice choice = Astronomy::DrawAstronomyTask(settings, LevelOne);
        // The key joins generator and item, each written as level and type, for example "1-Weather
        // 3-Wind".
        ++counts[choice.generator.ToString() + " " + choice.item.ToString()];
    }
    EXPECT_NEAR(counts["1-Weather 3-Wind"] / double(Draws), 0.5, 0.03);
    EXPECT_NEAR(counts["1-Weather 2-Wind"] / double(Draws), 1.0 / 6.0, 0.03);
    EXPECT_NEAR(counts["1-Tools 2-Telescope"] / double(Draws), 1.0 / 3.0, 0.03);
    // The lookup uses count because the index operator would insert the missing key with a zero.
    EXPECT_EQ(counts.count("1-Maps 0-None"), 0u);
}

TEST(AstronomyTaskDraw, OpeningTasksComeInOrderThenRandomOnesArePaidAsTheirGeneratorEntry) {
    const SeededRandom seeded(7);
    const auto settings = DrawSettings();
    // The second argument is the number of tasks made so far: 0 and 1 pick the two opening tasks,
    // and from 2 on the task is drawn.
    const auto first = Astronomy::MakeAstronomyTask(settings, 0, LevelOne);
    EXPECT_EQ(first.task, (ItemTypeAndLevel{EnumItemType::Wind, 2}));
    EXPECT_EQ(first.stars, 10);
    EXPECT_EQ(first.state, Bakery::Data::EnumTaskState::InProgress);
    const auto second = Astronomy::MakeAstronomyTask(settings, 1, LevelOne);
    EXPECT_EQ(second.task, (ItemTypeAndLevel{EnumItemType::Telescope, 2}));
    // 22 comes from the opening row; the generator's own entry for Telescope 2 would pay 2 coins.
    EXPECT_EQ(second.coins, 22);
    // Past the opening: a drawn task pays what its generator entry says for that item.
    for (int i = 0; i < 50; ++i) {
        // The draw decides which item comes, so the loop checks the pay that belongs to it: 7
        // stars for Wind 3, 1 for Wind 2 and 2 for the telescope.
        const auto task = Astronomy::MakeAstronomyTask(settings, 2 + i, LevelOne);
        if (task.task == ItemTypeAndLevel{EnumItemType::Wind, 3})
            EXPECT_EQ(task.stars, 7);
        else if (task.task == ItemTypeAndLevel{EnumItemType::Wind, 2})
            EXPECT_EQ(task.stars, 1);
        else
            EXPECT_EQ(task.stars, 2);
    }
}

TEST(AstronomyTaskDraw, PossibleTasksFollowTheGeneratorsLevels) {
    auto settings = DrawSettings();
    const ItemTypeAndLevel weather2{EnumItemType::Weather, 2};
    // Adds a line for the level 2 weather generator in a second group, so the lookup has to go
    // through all the groups and not just the first.
    settings.generatorsMap.push_back({"more", {{weather2, {{weather2, {EnumItemType::Wind, 4}, 1, 1, 1, 1.0f}}, {}}}});
    const auto atOne = Astronomy::PossibleAstronomyTasks(settings, LevelOne);
    // With everything at level 1 the three original entries remain and the level 2 line is left
    // out. The size is asserted first because the next line indexes into the result.
    ASSERT_EQ(atOne.size(), 3u);
    // Wind 3 comes first, which follows the order of the generators' map and not that of the task
    // list.
    EXPECT_EQ(atOne[0].item, (ItemTypeAndLevel{EnumItemType::Wind, 3}));
    const auto weatherAtTwo = Astronomy::PossibleAstronomyTasks(
        settings, [](EnumItemType type) { return type == EnumItemType::Weather ? 2 : -1; });
    // At weather level 2 the two level 1 lines drop out, so a line needs its exact level and not
    // just a lower one. The level -1 for every other type removes the tools.
    ASSERT_EQ(weatherAtTwo.size(), 1u);
    EXPECT_EQ(weatherAtTwo[0].item, (ItemTypeAndLevel{EnumItemType::Wind, 4}));
}

TEST(AstronomyProgressRules, TheSphereAndTheFinalItemsWaitForTheirTasks) {
    struct Case {
        std::string name;
        Astronomy::AstronomyVeto veto;
        bool allowed;
        std::string message;
    };
    using Astronomy::FirstTasksCheck;
    using Astronomy::GenerateItemCheck;
    using Astronomy::SecondTasksCheck;
    // The sphere needs 10 finished tasks, but the tutorial's Use step lets it through with 2, and
    // another step blocks it even with 10, without a message. The earth pair needs 4 tasks. Earth
    // with flame needs 10 in either order, while two flames are not this check's concern.
    const Case cases[] = {
        {"sphere, 9 tasks", GenerateItemCheck(true, 9, AstronomyTutorialStep::None), false,
         "astronomy_finish_first_tasks"},
        {"sphere, 10 tasks", GenerateItemCheck(true, 10, AstronomyTutorialStep::None), true, ""},
        {"sphere, 10 tasks, another tutorial step", GenerateItemCheck(true, 10, AstronomyTutorialStep::Other), false,
         ""},
        {"sphere, 2 tasks, the tutorial asks for a use", GenerateItemCheck(true, 2, AstronomyTutorialStep::Use), true,
         ""},
        {"another generator, 0 tasks", GenerateItemCheck(false, 0, AstronomyTutorialStep::Other), true, ""},
        {"final earth, 3 tasks", FirstTasksCheck(EnumItemType::EarthFinal, EnumItemType::EarthFinal, 3), false,
         "astronomy_first_tasks_merge_condition"},
        {"final earth, 4 tasks", FirstTasksCheck(EnumItemType::EarthFinal, EnumItemType::EarthFinal, 4), true, ""},
        {"flame on earth, 9 tasks", SecondTasksCheck(EnumItemType::FlameFinal, EnumItemType::EarthFinal, 9), false,
         "astronomy_second_tasks_merge_condition"},
        {"earth on flame, 9 tasks", SecondTasksCheck(EnumItemType::EarthFinal, EnumItemType::FlameFinal, 9), false,
         "astronomy_second_tasks_merge_condition"},
        {"flame on earth, 10 tasks", SecondTasksCheck(EnumItemType::FlameFinal, EnumItemType::EarthFinal, 10), true,
         ""},
        {"flame on flame, 0 tasks", SecondTasksCheck(EnumItemType::FlameFinal, EnumItemType::FlameFinal, 0), true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.veto.allowed, c.allowed) << c.name;
        // The key is compared for allowed cases too, so a permission that carries a message would
        // fail.
        EXPECT_EQ(c.veto.messageKey, c.message) << c.name;
    }
}

TEST(AstronomyProgressRules, TwoEqualItemsMergeOnlyWhileAPossibleTaskAsksForMore) {
    const ItemTypeAndLevel weather{EnumItemType::Weather, 2};
    // The highest Wind level any possible task asks for is 4, the limit the cases below are built
    // around.
    const std::vector<AstronomyTaskSettings> possible = {{weather, {EnumItemType::Wind, 2}, 0, 0, 0, 1.0f},
                                                         {weather, {EnumItemType::Wind, 4}, 0, 0, 0, 1.0f}};
    auto record = std::make_shared<Astronomy::Data::AstronomyUpgradeData>();
    record->current = weather;
    // The upgrade record has the weather generator at level 2, and the refusal names that
    // generator as the one to upgrade.
    const std::vector<std::shared_ptr<Astronomy::Data::AstronomyUpgradeData>> upgrades = {record};
    Items::Settings::ItemSettings wind;
    wind.id = "Wind";
    wind.maxLevel = 5;
    Items::Settings::ItemSettings station;
    station.id = "Weather";
    // Types other than Wind and Weather get null, so the check has to reach its answer for Zodiac
    // and Flame without their settings.
    const auto settingsOf = [&](EnumItemType type) -> const Items::Settings::ItemSettings* {
        return type == EnumItemType::Wind ? &wind : type == EnumItemType::Weather ? &station : nullptr;
    };
    struct Case {
        std::string name;
        ItemTypeAndLevel item1, item2;
        bool onAstronomy, shake, monthly;
        bool allowed;
        std::vector<std::string> arguments;
    };
    // Two Wind 3 make a Wind 4, which a task still asks for. Two Wind 4 would make a Wind 5, which
    // none does, so they are refused. Wind 5 is the type's highest level, and this check lets that
    // pair pass.
    const ItemTypeAndLevel wind3{EnumItemType::Wind, 3}, wind4{EnumItemType::Wind, 4}, wind5{EnumItemType::Wind, 5};
    const ItemTypeAndLevel zodiac{EnumItemType::Zodiac, 1}, flame{EnumItemType::Flame, 2};
    const Case cases[] = {
        {"below the highest task", wind3, wind3, true, false, false, true, {}},
        {"at the highest task",
         wind4,
         wind4,
         true,
         false,
         false,
         false,
         {"<sprite=\"2-Weather\" index=0>", "<sprite=\"5-Wind\" index=0>"}},
        {"at the highest task, a hint probe", wind4, wind4, true, true, false, false, {}},
        {"at the type's highest level", wind5, wind5, true, false, false, true, {}},
        {"no task of the type", zodiac, zodiac, true, false, false, false, {}},
        {"an inner type", flame, flame, true, false, false, true, {}},
        {"not on the astronomy board", wind4, wind4, false, false, false, true, {}},
        {"different levels", wind4, wind3, true, false, false, true, {}},
        {"the monthly event's pair", wind4, wind4, true, false, true, true, {}},
    };
    for (const Case& c : cases) {
        Astronomy::AstronomyUpgradeCheckInput in;
        in.item1 = c.item1;
        in.item2 = c.item2;
        in.item1OnAstronomyBoard = c.onAstronomy;
        in.isShakeCheck = c.shake;
        in.monthlyEventPair = c.monthly;
        // The input only points to the tasks and upgrades, so both lists have to outlive the call.
        in.possibleTasks = &possible;
        in.upgrades = &upgrades;
        in.settingsOf = settingsOf;
        const Astronomy::AstronomyVeto veto = Astronomy::UpgradeCheck(in);
        EXPECT_EQ(veto.allowed, c.allowed) << c.name;
        // The expected key follows from the arguments: a refusal without arguments, as for the
        // hint probe or a type no task asks for, must also be silent.
        EXPECT_EQ(veto.messageKey, c.arguments.empty() ? "" : "generator_upgrade_required") << c.name;
        EXPECT_EQ(veto.arguments, c.arguments) << c.name;
    }
    // The silent cap: at or above the highest level a task asks for.
    EXPECT_FALSE(Astronomy::IsMergeAboveTasks(wind3, possible));
    // Level 4 equals the highest level asked for, and that already counts as above, because the
    // merge would produce level 5.
    EXPECT_TRUE(Astronomy::IsMergeAboveTasks(wind4, possible));
    // Without any task of the type there is no highest level to exceed, so the answer is false
    // here, although UpgradeCheck refuses the same pair.
    EXPECT_FALSE(Astronomy::IsMergeAboveTasks(zodiac, possible));
}

} // namespace
