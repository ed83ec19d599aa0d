// The engine's end finishes what was left to do, whether it frees its objects one by one (tests, tools) or
// its end is the process's (EngineOptions::endsWithProcess, as the game's main runs it): each kind of work
// still pending at the end is found by an engine started again on the same folder.
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& what) {
    if (journal)
        journal->push_back(what);
}

// Writes a value in its handlers; its destructor only frees memory.
class HandlerWriter : public Component {
protected:
    void OnDisable() override {
        Note("OnDisable");
        GetEngine().Prefs().SetString("disabled", "yes");
    }
    void OnDestroy() override {
        Note("OnDestroy");
        GetEngine().Prefs().SetString("destroyed", "yes");
    }

public:
    ~HandlerWriter() override { Note("~HandlerWriter"); }
};

// Owns a cloud service whose calls nothing has run yet: its destructor does them.
class CloudOwner : public Component {
public:
    CloudOwner() { NeedsDestructorAtExit(); }
    ~CloudOwner() override {
        cloud.reset();
        Note("~CloudOwner");
    }
    std::unique_ptr<LocalCloudService> cloud;
};

struct Folders {
    std::string data;
    std::string cloud;
};

std::string PlayerOf(LocalCloudService& cloud, Engine& engine) {
    std::string player;
    cloud.LoginWithCustomId({"install-1", "secret", true}, [&](const CloudResult<CloudLoginResult>& r) {
        if (r.Ok())
            player = r.value.playerId;
    });
    cloud.WaitForCalls();
    engine.Tick(1.0 / 60);
    return player;
}

// One kind of pending work: `leave` runs on the first engine just before its end, `found` on the folder
// afterwards (a new engine mounted on it, the cloud store opened).
struct Pending {
    const char* name;
    std::function<void(Engine&, const Folders&)> leave;
    std::function<void(Engine&, const Folders&)> found;
};

std::string player;

std::vector<Pending> PendingWork() {
    return {
        {"a value set and never saved",
         [](Engine& engine, const Folders&) { engine.Prefs().SetString("unsaved", "kept"); },
         [](Engine& again, const Folders&) { EXPECT_EQ(again.Prefs().GetString("unsaved"), "kept"); }},
        {"a store write handed to the workers",
         [](Engine& engine, const Folders&) {
             engine.Prefs().SetStringInBackground("StoredData", [] { return std::string(70 * 1024, 's'); });
         },
         [](Engine& again, const Folders&) {
             EXPECT_EQ(again.Prefs().GetString("StoredData"), std::string(70 * 1024, 's'));
         }},
        {"a job queued on the workers",
         [](Engine& engine, const Folders& run) {
             engine.Pool().Queue([file = run.data + "/job.txt"] { std::ofstream(file) << "done"; });
         },
         [](Engine&, const Folders& run) {
             std::ifstream in(run.data + "/job.txt");
             std::string text;
             in >> text;
             EXPECT_EQ(text, "done");
         }},
        {"values the destroy handlers write",
         [](Engine& engine, const Folders&) { engine.CreateGameObject("Writer")->AddComponent<HandlerWriter>(); },
         [](Engine& again, const Folders&) {
             EXPECT_EQ(again.Prefs().GetString("disabled"), "yes");
             EXPECT_EQ(again.Prefs().GetString("destroyed"), "yes");
         }},
        {"a cloud write no worker has taken",
         [](Engine& engine, const Folders& run) {
             auto* owner = engine.CreateGameObject("PlayFab")->AddComponent<CloudOwner>();
             owner->cloud = std::make_unique<LocalCloudService>(engine, LocalCloudOptions{run.cloud});
             player = PlayerOf(*owner->cloud, engine);
             ASSERT_FALSE(player.empty());
             // Nothing runs the calls from here on but the service's own end.
             engine.Pool().WaitIdle();
             owner->cloud->SetCallRunner([](std::function<void()>) {});
             owner->cloud->UpdateUserData({{"UserData", "progress"}}, [](const CloudResult<CloudNothing>&) {});
         },
         [](Engine&, const Folders& run) {
             CloudStore store(run.cloud);
             const auto record = store.ReadUserDataKey(player, "UserData");
             ASSERT_TRUE(record.has_value());
             EXPECT_EQ(record->value, "progress");
         }},
    };
}

TEST(EngineEnd, EveryKindOfPendingWorkIsFoundAfterARestartWhicheverWayTheEngineEnds) {
    for (const bool endsWithProcess : {false, true}) {
        for (const Pending& pending : PendingWork()) {
            SCOPED_TRACE(std::string(pending.name) + (endsWithProcess ? ", the process's end" : ", freed"));
            TempFolder folder;
            const Folders run{folder.File("data"), folder.File("cloud")};
            std::filesystem::create_directories(run.data);
            std::filesystem::create_directories(run.cloud);
            {
                EngineOptions options;
                options.endsWithProcess = endsWithProcess;
                Engine engine(options);
                engine.MountDataFolder(run.data);
                pending.leave(engine, run);
            }
            Engine again;
            again.MountDataFolder(run.data);
            pending.found(again, run);
        }
    }
}

TEST(EngineEnd, AtTheProcesssEndEveryHandlerRunsButOnlyTheDestructorsThatFinishWork) {
    struct Case {
        bool endsWithProcess;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, {"OnDisable", "OnDestroy", "~CloudOwner", "~HandlerWriter"}},
        {true, {"OnDisable", "OnDestroy", "~CloudOwner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endsWithProcess ? "the process's end" : "freed");
        std::vector<std::string> calls;
        journal = &calls;
        TempFolder folder;
        Ref<HandlerWriter> writer;
        Ref<GameObject> writerObject;
        {
            EngineOptions options;
            options.endsWithProcess = c.endsWithProcess;
            Engine engine(options);
            engine.MountDataFolder(folder.File("data"));
            // The writer lies under the owner: an object's components go before its children's.
            GameObject* root = engine.CreateGameObject("Root");
            writer = root->CreateChild("Writer")->AddComponent<HandlerWriter>();
            writerObject = &writer.Get()->GetGameObject();
            root->AddComponent<CloudOwner>();
            engine.Tick(1.0 / 60);
        }
        journal = nullptr;
        EXPECT_EQ(calls, c.calls);
        // A Ref kept past the engine (a static one) reads as none, freed or not.
        EXPECT_EQ(writer.Get(), nullptr);
        EXPECT_EQ(writerObject.Get(), nullptr);
    }
}

} // namespace
