// The parallel-world dialog for existing players: shown for a save that has finished the opening pack and
// has no record of the parallel world's pack, and not otherwise.

#include "core/save/SaveTestSupport.h"

#include "start-up/worlds/ActivatorParallelWorldsForOldUser.h"

#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SaveAndLoadData::Logic::ActivatorParallelWorldsForOldUser;

// One row of pack progress for a test save. Zero ticks mean that the pack has been started but not
// finished; any other value used here counts as finished.
struct Pack {
    const char* id;
    int64_t completeTicks;
};

class ActivatorParallelWorldsForOldUserTest : public savetest::SaveSceneTest {};

TEST_F(ActivatorParallelWorldsForOldUserTest, ShowsTheDialogOnlyToAPlayerPastTheOpeningPackWithoutTheParallelOne) {
    // A record of the parallel pack blocks the dialog even with zero ticks, so it is its presence
    // that counts. The third case lists that pack first, so the order of the records must not
    // matter.
    const struct {
        const char* name;
        std::vector<Pack> packs;
        bool shown;
    } cases[] = {
        {"opening pack finished, no parallel pack", {{"chapter_2", 5}}, true},
        {"parallel pack present but not finished", {{"chapter_2", 5}, {"forest_1", 0}}, false},
        {"parallel pack before the opening one", {{"forest_1", 9}, {"chapter_2", 5}}, false},
        {"opening pack not finished", {{"chapter_2", 0}}, false},
        {"no packs", {}, false},
    };
    // Both pointers are filled while the scene is being built and are used only after StartScene
    // has returned.
    ActivatorParallelWorldsForOldUser* activator = nullptr;
    Dialogs::DialogsFeature* dialogs = nullptr;
    StartScene([&](platform::Scene& scene) {
        platform::GameObject* object = scene.CreateRoot("Worlds");
        activator = object->AddComponent<ActivatorParallelWorldsForOldUser>();
        // In order: the parallel world's pack, the opening pack, and the dialog to show.
        activator->_globalParameters = {"forest_1", "chapter_2", "forest_start"};
        dialogs = object->AddComponent<Dialogs::DialogsFeature>();
    });
    std::vector<std::string> asked;
    framework::Connection onDialog =
        dialogs->OnShowDialogCallback.Subscribe([&](const std::string& id, bool) { asked.push_back(id); });

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        // Each case replaces the save's events with a new object, so packs from an earlier case
        // cannot affect it.
        auto events = std::make_shared<Events::Data::EventsStoredData>();
        for (const Pack& pack : c.packs) {
            auto record = std::make_shared<Events::Data::EventsPackData>();
            record->id = pack.id;
            record->completeTicks = pack.completeTicks;
            events->packs.push_back(record);
        }
        Facade().data->events = events;

        EXPECT_EQ(activator->TryShowDialogParallelWorldForOldUser(), c.shown);
        // Comparing the whole list also catches a dialog that is asked for twice, or one that is
        // asked for although the method returned false.
        EXPECT_EQ(asked, c.shown ? std::vector<std::string>{"forest_start"} : std::vector<std::string>{});
    }
    // Checked after the loop, so each message has to appear in at least one of the cases.
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "PARALLEL WORLD show dialog"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "PARALLEL WORLD already completed 0"));
}

} // namespace
