// The registry of worlds: the default world before any change, changes with and without the announcement,
// lookups by type and by id with their fallbacks, loading and saving the current world, and an invalid
// registry.

#include "core/worlds/WorldsCaretaker.h"
#include "core/worlds/DefaultWorld.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Worlds::WorldsCaretaker;
using Worlds::Data::EnumWorld;
using Worlds::Data::World;

class WorldsCaretakerTest : public ::testing::Test {
protected:
    // The default world is also in the list, as the same object; a default that isn't listed makes
    // the registry invalid, as a later test shows.
    std::unique_ptr<WorldsCaretaker> Registry() {
        auto main = std::make_shared<Worlds::Data::DefaultWorld>("main", EnumWorld::Main, "tree", "world_main");
        auto dark = std::make_shared<World>("dark_forest", EnumWorld::DarkForest, "seed", "world_dark_forest");
        auto light = std::make_shared<World>("light_forest", EnumWorld::LightForest, "flower", "world_light_forest");
        auto registry =
            std::make_unique<WorldsCaretaker>("Worlds", main, std::vector<std::shared_ptr<World>>{main, dark, light});
        // Assigning the connection replaces the one to an earlier registry. The list of changes is
        // not emptied here, so a test that builds several registries clears it itself.
        onChanged = registry->OnWorldChanged.Subscribe([this](World& world) { changes.push_back(world.Id()); });
        return registry;
    }

    // Captures what is logged during the test, so that expected errors can be looked up
    // afterwards.
    platform::LogCapture log;
    std::vector<std::string> changes;
    framework::Connection onChanged;
};

TEST_F(WorldsCaretakerTest, ReadingTheCurrentWorldBeforeAnyChangeOrLoadGivesTheDefaultWorld) {
    auto registry = Registry();
    EXPECT_EQ(registry->Current()->Id(), "main");
    // The data to be saved must agree with Current even when nothing has been changed or loaded
    // yet.
    EXPECT_EQ(registry->GetStoredData().currentWorld, EnumWorld::Main);
}

TEST_F(WorldsCaretakerTest, AChangeToAnotherWorldIsAnnouncedOnceAndToTheCurrentOneNever) {
    const struct {
        const char* name;
        // Each entry goes through a different overload of ChangeWorld; all three have to end in
        // the same single announcement.
        void (*change)(WorldsCaretaker&);
    } ways[] = {
        {"by type", [](WorldsCaretaker& r) { r.ChangeWorld(EnumWorld::DarkForest); }},
        {"by id", [](WorldsCaretaker& r) { r.ChangeWorld(std::string("dark_forest")); }},
        {"by world", [](WorldsCaretaker& r) { r.ChangeWorld(r.GetWorld(EnumWorld::DarkForest)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        changes.clear();
        // A new registry for each way starts in the main world again. With a shared one, the
        // second way would find the dark forest already current and announce nothing.
        auto registry = Registry();
        // Main is current by default though nobody has set it, so this change must count as no
        // change.
        registry->ChangeWorld(EnumWorld::Main);
        EXPECT_TRUE(changes.empty());

        // The first call changes the world and announces it; the second finds it current and stays
        // silent, which leaves exactly one entry.
        way.change(*registry);
        way.change(*registry);

        EXPECT_EQ(changes, std::vector<std::string>{"dark_forest"});
        EXPECT_EQ(registry->Current()->Type(), EnumWorld::DarkForest);
    }
}

TEST_F(WorldsCaretakerTest, AChangeByIdWorksInANewGameBeforeAnyLookupByType) {
    auto registry = Registry();
    // This is the first call on the registry, so the lookup by id can't lean on anything an
    // earlier lookup by type would have prepared.
    registry->ChangeWorld(std::string("light_forest"));
    EXPECT_EQ(registry->Current()->Id(), "light_forest");
    EXPECT_FALSE(log.Has(platform::LogLevel::Error, "not found"));
}

TEST_F(WorldsCaretakerTest, LoadingSetsTheSavedWorldWithoutAnnouncingItAndFallsBackForUnknownOnes) {
    auto registry = Registry();
    registry->Load({EnumWorld::LightForest});
    EXPECT_EQ(registry->Current()->Id(), "light_forest");
    // None stands for no saved world and selects the default, unlike the unknown number below,
    // which leaves the current world alone.
    registry->Load({EnumWorld::None});
    EXPECT_EQ(registry->Current()->Id(), "main");

    // Moves away from the default first: if the unknown number 9 fell back to main, the next check
    // would see it, whereas starting from main would hide the difference.
    registry->Load({EnumWorld::LightForest});
    registry->Load({static_cast<EnumWorld>(9)});
    EXPECT_EQ(registry->Current()->Id(), "light_forest") << "the current world stays";
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "World with id "));
    registry->ResetToDefault();
    EXPECT_EQ(registry->Current()->Id(), "main");
    // Covers every load above and the reset as well: none of them may raise OnWorldChanged.
    EXPECT_TRUE(changes.empty());
}

TEST_F(WorldsCaretakerTest, UnknownIdsAndMissingWorldsChangeNothingAndAreLogged) {
    auto registry = Registry();
    EXPECT_EQ(registry->GetWorld(std::string("desert")), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "World with id desert not found!"));
    registry->ChangeWorld(std::string("desert"));
    // The cast picks the overload that takes a world pointer, since a bare nullptr names no
    // particular one.
    registry->ChangeWorld(static_cast<World*>(nullptr));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "World can't be null!"));
    EXPECT_EQ(registry->Current()->Id(), "main");
    EXPECT_TRUE(changes.empty());
}

TEST_F(WorldsCaretakerTest, ARegistryWhoseDefaultWorldIsNotListedLogsItsErrorOnLookups) {
    auto stray = std::make_shared<Worlds::Data::DefaultWorld>("main", EnumWorld::Main, "tree", "world_main");
    auto dark = std::make_shared<World>("dark_forest", EnumWorld::DarkForest, "seed", "world_dark_forest");
    // The list holds only the dark forest, so the default world is missing from it and the
    // registry can't be set up.
    WorldsCaretaker registry("Broken", stray, {dark});

    // Even the dark forest, which is listed, is not found: one bad parameter leaves the whole map
    // empty, and the lookup by type answers with the default instead of null.
    EXPECT_EQ(registry.GetWorld(EnumWorld::DarkForest), stray.get()) << "nothing is mapped: the default stands in";
    EXPECT_TRUE(log.Has(platform::LogLevel::Error,
                        "Can't initialize Worlds caretaker Broken because input parameters are invalid!"));
}

TEST_F(WorldsCaretakerTest, ThePackagedFormNamesTheDefaultWorldById) {
    auto registry = WorldsCaretaker::FromText(
        R"({"defaultWorld":"main","worlds":[{"id":"main","type":1},{"id":"dark_forest","type":2}]})", "test");
    ASSERT_NE(registry->DefaultWorld(), nullptr);
    // The entry named by defaultWorld has to be built as a DefaultWorld and not as a plain World,
    // which the cast tells apart.
    EXPECT_NE(dynamic_cast<Worlds::Data::DefaultWorld*>(registry->DefaultWorld().get()), nullptr);
    EXPECT_EQ(registry->GetWorld(EnumWorld::DarkForest)->Id(), "dark_forest");

    // An unknown default still yields a registry object, with a null default world and an error in
    // the log, so callers have to check DefaultWorld and not only the registry.
    auto broken = WorldsCaretaker::FromText(R"({"defaultWorld":"nowhere","worlds":[]})", "test");
    EXPECT_EQ(broken->DefaultWorld(), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the default world \"nowhere\" is not among the worlds"));
}

} // namespace
