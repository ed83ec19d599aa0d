// Shared by the wallet, energy, golden-tool and collect-effect tests: the game's scene as the game builds it
// (developer tools, save, entry point, clock, the board from the packaged settings, the player's resources) on a
// headless engine with a manual clock and a data folder that survives a restart, the command system and the pools
// started as at boot, a seeded random source, and frame helpers that wait for the injection pass. Header
// only, so that every test folder can use it.
#pragma once

#include "resources/ResourcesBuilder.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceBuilder.h"
#include "shop/logic/ShopFeature.h"

#include "items/BoardBuilder.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "common/RandomHelper.h"
#include "core/EntryPoint.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/commands/CommandsFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeBuilder.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolLogic.h"
#include "framework/dev/DevToolsBuilder.h"
#include "game/save/SaveAndLoadDataBuilder.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/TempFolder.h"

#include "support/HeadlessEngine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace resourcestest {

// 2026-12-26 08:00:00 UTC.
inline int64_t StartTicks() {
    return testsupport::TestStartTicks();
}

class ResourcesTest : public testsupport::SceneTest {
protected:
    using SceneTweak = std::function<void(platform::Scene&)>;

    ResourcesTest() { MakeEngine(StartTicks()); }
    ~ResourcesTest() override { Stop(); }

    // Builds the game scene (then `tweak`, before anything wakes), loads it and runs the first frames.
    void Start(const SceneTweak& tweak = {}) {
        engine->RegisterScene("Game", [tweak](platform::Scene& scene) {
            framework::BuildDevObjects(scene);
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
            Experience::BuildExperience(scene);
            Items::BuildBoard(scene);
            Resources::BuildResources(scene);
            if (tweak)
                tweak(scene);
        });
        engine->LoadScene("Game");
        ::Commands::CommandsActivatorLogic::Initialize(*engine);
        framework::ObjectPoolLogic::Initialize(*engine);
        Frames(3);
    }

    // Saves the game as the quit path does and ends the run.
    void Stop() {
        if (!engine)
            return;
        SceneTest::Stop();
        Helpers::RandomHelper::SetSource(nullptr);
    }

    // Ends the run and starts the game again on the same data folder, `secondsLater` on the device clock.
    void Restart(double secondsLater, const SceneTweak& tweak = {}) {
        const int64_t next = engine->Clock().UtcNowTicks() +
                             static_cast<int64_t>(secondsLater * static_cast<double>(platform::TicksPerSecond));
        Stop();
        MakeEngine(next);
        Start(tweak);
    }

    // Ends the run and throws its data folder away: the next Start is a new game.
    void StartOver() {
        Stop();
        std::filesystem::remove_all(folder.Path() / "data");
        MakeEngine(StartTicks());
    }

    // Moves the device clock in one jump, as when the phone slept, then runs one frame.
    void Advance(double seconds) {
        engine->Manual()->AdvanceSeconds(seconds);
        Frame();
    }

    Shop::Logic::ShopFeature& Shop() const { return Get<Shop::Logic::ShopFeature>(); }
    Energy::EnergyFeature& EnergyMeter() const { return Get<Energy::EnergyFeature>(); }
    Items::Logic::ItemsFeature& Board() const { return Get<Items::Logic::ItemsFeature>(); }

    // Puts an item in the first free cell of the main board and returns its view.
    Items::Refs::ItemRefs* Place(Items::Data::EnumItemType type, int32_t level) {
        Items::Logic::ItemsFeature& board = Board();
        Items::Refs::CellRefs* cell = board.GetFreeCell(Items::Data::EnumField::Main);
        if (!cell)
            throw std::runtime_error("the board is full");
        auto data = std::make_shared<Items::Data::ItemData>(Items::Data::ItemTypeAndLevel(type, level),
                                                            Items::Data::EnumField::Main, cell->position,
                                                            Items::Data::EnumItemAccessState::Opened);
        board.AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
        Frames(2);
        return board.GetItem(Items::Data::EnumField::Main, cell->position);
    }

    platform::Random random{20261226};

    void MakeEngine(int64_t startUtcTicks) {
        SceneTest::MakeEngine(startUtcTicks);
        Helpers::RandomHelper::SetSource(&random);
    }
};

} // namespace resourcestest
