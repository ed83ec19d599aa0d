// Saving and loading a late-game save of about 200 KB in the running save system: a game scene with the
// save objects, thirty save handlers standing in for the features (each copies its member record into the
// root on OnSave, and out of it on OnLoad), the save JSON layer with its fixers and the device's key-value
// store on disk.
//
//   BM_Save          a forced save written at once: stamps, the thirty copies in, the save text, the store
//                    write and its transaction; a second of play passes between saves (every item's time
//                    moves), so every text differs from the last all through and reaches the disk
//   BM_SaveJsonForm  the save text of the root alone
//   BM_StoreWrite    the store write of the text alone, two texts that differ in turn
//   BM_DurableWrite  the whole save text made durable, side by side: /0 the store's transaction (SQLite, WAL,
//                    full sync), /1 a file written aside, synced and renamed over the old one, at about 200 KB
//                    (/1) and 2 MB (/157); two texts in turn that differ all through their items
//   BM_Load          the device copy read back: the text from the store, the save JSON layer's read with the
//                    fixers, and the thirty copies out
#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "game/save/StoredDataForm.h"
#include "game/save/StoredDataRecords.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include "platform/storage/TempFolder.h"

#include "GameScene.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using SaveAndLoadData::Data::StoredData;
namespace ItemsData = Items::Data;

using benchgame::LateGameRoot;

// --- the features' copies in and out -----------------------------------------------------------------------

template <class T> struct SharedRecord : std::false_type {};
template <class T> struct SharedRecord<std::shared_ptr<T>> : std::true_type { using Element = T; };

// Copies member number `index` of one root into another, as its feature's save handler would.
struct MemberCopy {
    const std::vector<const void*>& from;
    size_t index;
    size_t next = 0;
    template <class F> void operator()(std::string_view, F& field) {
        if (next++ != index)
            return;
        if constexpr (SharedRecord<F>::value) {
            const F& source = *static_cast<const F*>(from[index]);
            field = source ? std::make_shared<typename SharedRecord<F>::Element>(*source) : nullptr;
        }
    }
};

struct AddressCollector {
    std::vector<const void*>& out;
    template <class F> void operator()(std::string_view, F& field) { out.push_back(&field); }
};

std::vector<const void*> Addresses(StoredData& root) {
    std::vector<const void*> out;
    AddressCollector collector{out};
    root.Fields(collector);
    return out;
}

constexpr size_t MemberRecords = 30;

// --- the running save system ---------------------------------------------------------------------------

class SaveSystem {
public:
    SaveSystem() : state(LateGameRoot()) {
        lategame::OwnTimedRecords(state);
        platform::Log::SetEnabled(false);
        engine.MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) { SaveAndLoadData::BuildSaveObjects(scene); });
        engine.LoadScene("Game");
        for (int i = 0; i < 2; ++i) {
            engine.Tick(1.0 / 60.0);
            engine.Pool().WaitIdle();
        }
        facade = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
        layer = engine.FindObjectOfType<FixSaveData::FixSaveDataFeature>(true);
        stateFields = Addresses(state);
        for (size_t i = 0; i < MemberRecords; ++i) {
            connections.push_back(facade->OnSave.Subscribe([this, i] {
                MemberCopy copy{stateFields, i};
                facade->data->Fields(copy);
            }));
            connections.push_back(facade->OnLoad.Subscribe([this, i](bool) {
                std::vector<const void*> live = Addresses(*facade->data);
                MemberCopy copy{live, i};
                loadedState.Fields(copy);
            }));
        }
    }
    ~SaveSystem() { platform::Log::SetEnabled(true); }

    TempFolder folder;
    platform::Engine engine;
    StoredData state;
    StoredData loadedState;
    std::vector<const void*> stateFields;
    SaveAndLoadData::SaveAndLoadDataFeature* facade = nullptr;
    FixSaveData::FixSaveDataFeature* layer = nullptr;
    std::vector<framework::Connection> connections;
};

void BM_Save(benchmark::State& bench) {
    SaveSystem system;
    for (auto _ : bench) {
        // A second of play between saves: the text changes all through its items, as a real save's does.
        lategame::PassTime(system.state, 10'000'000);
        ++system.facade->data->sessionsCount;
        system.facade->SaveData(true);
        system.layer->HandOverPreparedJson();
    }
    bench.counters["text_bytes"] = static_cast<double>(system.facade->json.size());
}

void BM_SaveJsonForm(benchmark::State& bench) {
    StoredData root = LateGameRoot();
    std::string text;
    for (auto _ : bench) {
        text = platform::json::ToSaveJson(root);
        benchmark::DoNotOptimize(text.data());
    }
    bench.counters["text_bytes"] = static_cast<double>(text.size());
}

// The late-game save text (its boards' items `times` over) twice, a minute of play apart: the two differ
// all through their items.
std::array<std::string, 2> TwoSaveTexts(int times = 1) {
    StoredData root = times == 1 ? LateGameRoot() : lategame::LargerRoot(LateGameRoot(), times);
    lategame::OwnTimedRecords(root);
    std::array<std::string, 2> texts;
    texts[0] = platform::json::ToSaveJson(root);
    lategame::PassTime(root, 600'000'000);
    ++root.sessionsCount;
    texts[1] = platform::json::ToSaveJson(root);
    return texts;
}

void BM_StoreWrite(benchmark::State& bench) {
    SaveSystem system;
    const auto texts = TwoSaveTexts();
    platform::KeyValueStore& prefs = system.engine.Prefs();
    size_t turn = 0;
    for (auto _ : bench) {
        prefs.SetString("StoredData", texts[turn++ % 2]);
        benchmark::DoNotOptimize(prefs.Save());
    }
}

void BM_DurableWrite(benchmark::State& bench) {
    TempFolder folder;
    const auto texts = TwoSaveTexts(static_cast<int>(bench.range(1)));
    platform::KeyValueStore store(folder.File("prefs.sqlite"));
    platform::FileSystem files(folder.Path());
    const bool aside = bench.range(0) == 1;
    size_t turn = 0;
    for (auto _ : bench) {
        const std::string& text = texts[turn++ % 2];
        if (aside) {
            benchmark::DoNotOptimize(files.WriteAllText("StoredData.json", text));
        } else {
            store.SetString("StoredData", text);
            benchmark::DoNotOptimize(store.Save());
        }
    }
    bench.SetLabel(aside ? "file aside, synced, renamed" : "key-value store");
    bench.counters["text_bytes"] = static_cast<double>(texts[0].size());
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * texts[0].size()));
}

void BM_Load(benchmark::State& bench) {
    SaveSystem system;
    system.facade->SaveData(true);
    system.layer->HandOverPreparedJson();
    for (auto _ : bench) {
        const std::string text = system.engine.Prefs().GetString("StoredData", "");
        system.facade->data = system.layer->GetFixedData(text);
        system.facade->OnLoad.Invoke(true);
    }
    // The features' records came back as they were saved (the root's own fields are not theirs).
    StoredData saved = system.state;
    saved.sessionsCount = 0;
    saved.buildVersion.clear();
    if (!system.facade->data || !SaveAndLoadData::StoredDataForm().Equal(system.loadedState, saved))
        bench.SkipWithError("the loaded records differ from the saved ones");
}

} // namespace

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveJsonForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond);
// /0 the store, /1 the file; the late-game text (about 200 KB) and with 157 times its main board's items (2 MB).
BENCHMARK(BM_DurableWrite)->ArgsProduct({{0, 1}, {1, 157}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
