// Writing and reading both JSON forms of a save-sized record (about 200 KB of text, a few thousand items).
#include "platform/json/Fields.h"

#include <benchmark/benchmark.h>

namespace {

struct BenchItem {
    int id = 0;
    int level = 1;
    int64_t createdTicks = 0;
    float progress = 0.0f;
    std::string kind;
    bool locked = false;
    std::vector<int> links;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("createdTicks", createdTicks);
        v("progress", progress);
        v("kind", kind);
        v("locked", locked);
        v("links", links);
    }
};

struct BenchBoard {
    std::vector<BenchItem> items;
    std::map<std::string, int> counters;

    template <class V> void Fields(V& v) {
        v("items", items);
        v("counters", counters);
    }
};

struct BenchRoot {
    std::shared_ptr<BenchBoard> board;
    std::shared_ptr<BenchBoard> storage;
    int sessionsCount = 0;
    int64_t saveTime = 0;
    std::string buildVersion;

    template <class V> void Fields(V& v) {
        v("board", board);
        v("storage", storage);
        v("sessionsCount", sessionsCount);
        v("saveTime", saveTime);
        v("buildVersion", buildVersion);
    }
};

std::shared_ptr<BenchBoard> MakeBoard(int count, int salt) {
    auto board = std::make_shared<BenchBoard>();
    for (int i = 0; i < count; ++i) {
        BenchItem item;
        item.id = i + salt;
        item.level = 1 + (i * 7) % 12;
        item.createdTicks = 638'000'000'000'000'000 + static_cast<int64_t>(i) * 9'999'991;
        item.progress = static_cast<float>(i % 100) / 7.0f;
        item.kind = "generator_" + std::to_string(i % 40);
        item.locked = i % 5 == 0;
        if (i % 3 == 0)
            item.links = {i, i + 1};
        board->items.push_back(std::move(item));
    }
    for (int i = 0; i < 200; ++i)
        board->counters["counter_" + std::to_string(i)] = i * 3;
    return board;
}

const BenchRoot& Root() {
    static const BenchRoot root = [] {
        BenchRoot r;
        r.board = MakeBoard(1400, 0);
        r.storage = MakeBoard(500, 100000);
        r.sessionsCount = 42;
        r.saveTime = 638'123'456'789'012'345;
        r.buildVersion = "1.4.2";
        return r;
    }();
    return root;
}

void BM_WriteSaveForm(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = platform::json::ToSaveJson(Root());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

void BM_WritePlainForm(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = platform::json::ToPlainJson(Root());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

void ReadForm(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        BenchRoot read;
        const bool ok = platform::json::FromJson(text, read);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void BM_ReadSaveForm(benchmark::State& state) {
    ReadForm(state, platform::json::ToSaveJson(Root()));
}
void BM_ReadPlainForm(benchmark::State& state) {
    ReadForm(state, platform::json::ToPlainJson(Root()));
}

} // namespace

BENCHMARK(BM_WriteSaveForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlainForm)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
