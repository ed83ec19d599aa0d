// Writing and reading both JSON forms of a save-sized record (about 200 KB of text, a few thousand items):
// the direct paths the game uses (ToSaveJson, ToPlainJson, FromJson), and the tree paths (ToSaveTree and
// Dump, Parse and FromTree) for comparison.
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

    // Each member is passed by name and by reference, so this one list serves both writing and
    // reading.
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

// A default record holds two null boards, so reading into one must create the boards as well as
// fill them.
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

// All values come from the index alone, so each run measures the same text. With salt 0, item 15
// gets level 10 (105 % 12 is 9, plus 1), kind generator_15, the locked flag and links 15 and 16.
// The salt shifts only the ids: storage takes 100000 to 100499, clear of the board's 0 to 1399.
std::shared_ptr<BenchBoard> MakeBoard(int count, int salt) {
    auto board = std::make_shared<BenchBoard>();
    for (int i = 0; i < count; ++i) {
        BenchItem item;
        item.id = i + salt;
        // 7 and 12 share no factor, so any twelve items in a row cover levels 1 to 12 once each:
        // 1, 8, 3, 10 and so on.
        item.level = 1 + (i * 7) % 12;
        // The cast must come before the multiplication: in 32-bit int the product would overflow
        // from item 215 on.
        item.createdTicks = 638'000'000'000'000'000 + static_cast<int64_t>(i) * 9'999'991;
        // Sevenths have no finite decimal form unless they come out whole, so most items make the
        // float code handle long fractions.
        item.progress = static_cast<float>(i % 100) / 7.0f;
        item.kind = "generator_" + std::to_string(i % 40);
        item.locked = i % 5 == 0;
        // Two items in three keep an empty list, so the text holds both empty and filled arrays.
        if (i % 3 == 0)
            item.links = {i, i + 1};
        board->items.push_back(std::move(item));
    }
    // The map sorts its keys as text, so counter_10 comes before counter_2.
    for (int i = 0; i < 200; ++i)
        board->counters["counter_" + std::to_string(i)] = i * 3;
    return board;
}

// The record is built at the first call and is const from then on, so all the benchmarks work on
// the same data.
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

// Creating and freeing the string is part of the measured time. The record doesn't change between
// passes, so the size left by the last pass stands for all of them when the byte rate is worked
// out.
template <class Write> void WriteForm(benchmark::State& state, Write write) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = write(Root());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

template <class Read> void ReadForm(benchmark::State& state, const std::string& text, Read read) {
    for (auto _ : state) {
        // A new record each pass means that no board or string storage is reused from the pass
        // before; freeing the record is timed too.
        BenchRoot record;
        const bool ok = read(text, record);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

bool ReadDirect(const std::string& text, BenchRoot& record) {
    return platform::json::FromJson(text, record);
}

bool ReadByTree(const std::string& text, BenchRoot& record) {
    platform::json::Tree tree;
    // Stripping, parsing and filling the record are all timed here, while ReadDirect gets the text
    // as it stands. A failed parse ends the chain before FromTree sees the tree.
    return platform::json::Parse(platform::json::StripWhitespace(text), tree) && platform::json::FromTree(tree, record);
}

// Made by the direct writer and kept, so the direct and the tree readers are given identical text.
const std::string& SaveText() {
    static const std::string text = platform::json::ToSaveJson(Root());
    return text;
}

const std::string& PlainText() {
    static const std::string text = platform::json::ToPlainJson(Root());
    return text;
}

// The save text as a person would lay it out: a member a line, indented.
const std::string& SpreadOutSaveText() {
    static const std::string text = [] {
        platform::json::Tree tree;
        platform::json::Parse(SaveText(), tree);
        return tree.dump(2);
    }();
    return text;
}

void BM_WriteSaveForm(benchmark::State& state) {
    WriteForm(state, [](const BenchRoot& r) { return platform::json::ToSaveJson(r); });
}
void BM_WritePlainForm(benchmark::State& state) {
    WriteForm(state, [](const BenchRoot& r) { return platform::json::ToPlainJson(r); });
}
void BM_ReadSaveForm(benchmark::State& state) {
    ReadForm(state, SaveText(), ReadDirect);
}
void BM_ReadPlainForm(benchmark::State& state) {
    ReadForm(state, PlainText(), ReadDirect);
}
// The values are those of BM_ReadSaveForm and only the layout differs, so the gap in time is the
// price of the extra whitespace. Compare times rather than byte rates, since this text is longer.
void BM_ReadSpreadOutSaveForm(benchmark::State& state) {
    ReadForm(state, SpreadOutSaveText(), ReadDirect);
}

// Covers both steps, building the tree from the record and turning it into text.
void BM_WriteSaveFormByTree(benchmark::State& state) {
    WriteForm(state, [](const BenchRoot& r) { return platform::json::Dump(platform::json::ToSaveTree(r)); });
}
void BM_WritePlainFormByTree(benchmark::State& state) {
    WriteForm(state, [](const BenchRoot& r) { return platform::json::Dump(platform::json::ToPlainTree(r)); });
}
void BM_ReadSaveFormByTree(benchmark::State& state) {
    ReadForm(state, SaveText(), ReadByTree);
}
void BM_ReadPlainFormByTree(benchmark::State& state) {
    ReadForm(state, PlainText(), ReadByTree);
}

// Parsing alone, with no stripping and no record to fill; set against BM_ReadSaveFormByTree it
// shows what those two steps add.
void BM_ParseSaveForm(benchmark::State& state) {
    for (auto _ : state) {
        platform::json::Tree tree;
        const bool ok = platform::json::Parse(SaveText(), tree);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveText().size()));
}

} // namespace

BENCHMARK(BM_WriteSaveForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlainForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSpreadOutSaveForm)->Unit(benchmark::kMillisecond);
// The four tree runs share the ending ByTree, so a benchmark filter on that word picks out just
// them.
BENCHMARK(BM_WriteSaveFormByTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainFormByTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveFormByTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlainFormByTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSaveForm)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
