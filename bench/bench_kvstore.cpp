// Saving the key-value store: a save-sized text value rewritten, and one small change among many keys.
#include "platform/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include "platform/storage/TempFolder.h"

namespace {

void BM_SaveLargeValue(benchmark::State& state) {
    TempFolder folder;
    // Locals are destroyed in reverse order, so the store goes before the folder that holds its
    // file.
    platform::KeyValueStore store(folder.File("prefs.sqlite"));
    std::string value(200 * 1024, 'x');
    int generation = 0;
    for (auto _ : state) {
        value[static_cast<size_t>(generation++ % 1000)] = 'y';
        store.SetString("StoredData", value);
        benchmark::DoNotOptimize(store.Save());
    }
    // Counts the value's 204,800 characters once per pass, not what the store writes to disk.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * value.size()));
}

void BM_SaveOneSmallChange(benchmark::State& state) {
    TempFolder folder;
    platform::KeyValueStore store(folder.File("prefs.sqlite"));
    for (int i = 0; i < 100; ++i)
        store.SetString("key" + std::to_string(i), std::string(100, 'k'));
    // Saved before timing starts, so the hundred keys are not pending changes in the first
    // measured save.
    store.Save();
    int generation = 0;
    for (auto _ : state) {
        // The number grows each pass, so the stored value differs every time.
        store.SetInt("session_count", ++generation);
        benchmark::DoNotOptimize(store.Save());
    }
}

} // namespace

BENCHMARK(BM_SaveLargeValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneSmallChange)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
