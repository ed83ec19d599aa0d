// Shared by the tutorial tests: a headless engine on a manual clock with a fresh data folder and a seeded
// random source; a game scene holding a small board (Elixir and Herb chains and a cauldron that gives
// Elixirs), a stand-in screen manager, the quests, dialogs and save facades (no logic behind them), an
// energy counter showing 10 and the tutorial as the game
// builds it, with either the authored settings or settings made in the test; and helpers that place items and run
// frames.
#pragma once

#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "tutorial/TutorialFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/TempFolder.h"
#include "support/FakeViews.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tutorialtest {

using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemSpawnReason;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Refs::ItemRefs;
using Tutorial::Data::EnumTutorialStep;
using Tutorial::Data::EnumTutorialStepType;
using Tutorial::Settings::TutorialSettings;
using Tutorial::Settings::TutorialStepSettings;
using Tutorial::Settings::TutorialStepTypeSettings;

struct Placed {
    EnumItemType type;
    int32_t level;
    Common::Vec2Int cell;
    EnumItemAccessState state = EnumItemAccessState::Opened;
    // In a layout: the reason a restored item keeps from its first spawn.
    EnumItemSpawnReason reason = EnumItemSpawnReason::GameStart;
    Items::Data::EnumField field = Items::Data::EnumField::Main;
};

// The state a save would restore before the tutorial starts.
struct Restored {
    std::vector<EnumTutorialStep> completeSteps;
    EnumTutorialStep currentStep = EnumTutorialStep::None;
    EnumTutorialStepType currentStepType = EnumTutorialStepType::None;
};

class TutorialTest : public ::testing::Test {
public:
    TutorialTest();
    ~TutorialTest() override;

    // Builds and loads the scene; the layout is placed by the board's first spawn pass, as a game start does.
    // Without settings the authored ones are used.
    void Start(std::vector<Placed> layout, std::optional<TutorialSettings> settings = std::nullopt,
               Restored restored = {});
    // The same with the game's own screen manager instead of the stand-in, so that screens really show.
    void StartWithScreens(std::vector<Placed> layout);
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count);

    Items::Logic::ItemsFeature& Items() const;
    Tutorial::TutorialFeature& Tutorial() const;
    testsupport::FakeViews& Views() const;
    Quests::QuestsFeature& Quests() const;
    Dialogs::DialogsFeature& Dialogs() const;
    // Spawns an item now, for a reason other than the game start.
    void Spawn(Placed item, EnumItemSpawnReason reason);
    ItemRefs* At(Common::Vec2Int cell) const;
    void Touch();
    // The seconds of the game clock move on (the device's local time with it).
    void Advance(double seconds);

    bool realScreens = false;
    // Builds more of the scene after the tutorial (stand-ins that answer the facades).
    std::function<void(platform::Scene&)> moreScene;
    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
    platform::Random random{20261228};
};

// A step record with only what a test sets; its start group is enabled without conditions.
TutorialStepSettings Step(EnumTutorialStep step, EnumTutorialStepType type);
TutorialStepTypeSettings Type(EnumTutorialStepType type);
// The authored settings asset.
TutorialSettings Authored();

} // namespace tutorialtest
