// A late-game save loaded by the game with out-of-range counts, and damaged one field at a time.
//
// Counts: every saved count a feature uses as an index, a size, a loop bound or counts on from is brought
// into its sound range at load, with a log line naming the field (the inventory's own counts have their
// table in StorageFeatureTest).
//
// Times: a moment that has passed but lies far ahead of the clock is taken as now.
//
// The session counter: a counter at zero, missing, null, of another type or negative is no new game.
//
// Mutants: the save is damaged one field at a time: the save the benchmarks measure (a full main board saved by
// the game itself, with the records of a long game around it, about 200 KB), each mutant a copy with one
// value replaced by a wrong type, a negative or huge number, an empty string, invalid UTF-8, or left out. The
// game starts on every mutant in this process, as `merge-game --headless` starts: the start must reach the
// loaded save and keep running, and a text that did not load whole must be kept aside unchanged before
// anything overwrites it. The paths are drawn with a fixed seed, so every run tries the same mutants; the
// sanitizer build runs this too (make test-asan).
#include "../bench/GameScene.h"

#include "meta/quests/QuestsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/save/SavedValueRange.h"
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using platform::json::Tree;
using Path = std::vector<std::variant<std::string, size_t>>;

// Every path to a value in the save, objects and the first three elements of arrays alike.
void Walk(const Tree& node, Path& path, std::vector<Path>& out) {
    if (!path.empty())
        out.push_back(path);
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            path.emplace_back(it.key());
            Walk(*it, path, out);
            path.pop_back();
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size() && i < 3; ++i) {
            path.emplace_back(i);
            Walk(node[i], path, out);
            path.pop_back();
        }
    }
}

std::string PathText(const Path& path) {
    std::string text;
    for (const auto& step : path)
        text += "/" + (std::holds_alternative<size_t>(step) ? std::to_string(std::get<size_t>(step))
                                                            : std::get<std::string>(step));
    return text;
}

constexpr const char* InvalidUtf8Mark = "@@invalid-utf8@@";

// The save text with the value at the path changed by the kind of damage given.
std::string Mutate(const std::string& original, const Path& path, const std::string& kind) {
    Tree root = Tree::parse(original);
    Tree* parent = &root;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        parent = std::holds_alternative<size_t>(path[i]) ? &(*parent)[std::get<size_t>(path[i])]
                                                         : &(*parent)[std::get<std::string>(path[i])];
    const auto& last = path.back();
    if (kind == "missing") {
        if (std::holds_alternative<size_t>(last))
            parent->erase(std::get<size_t>(last));
        else
            parent->erase(std::get<std::string>(last));
        return platform::json::Dump(root);
    }
    Tree& value = std::holds_alternative<size_t>(last) ? (*parent)[std::get<size_t>(last)]
                                                       : (*parent)[std::get<std::string>(last)];
    if (kind == "string")
        value = "oops";
    else if (kind == "negative")
        value = -1;
    else if (kind == "huge")
        value = int64_t{2147483647};
    else if (kind == "empty")
        value = "";
    else if (kind == "array")
        value = Tree::array({1, "x"});
    else if (kind == "object")
        value = Tree::object({{"x", 1}});
    else if (kind == "float")
        value = 1e308;
    else if (kind == "utf8")
        value = InvalidUtf8Mark;
    std::string text = platform::json::Dump(root);
    if (kind == "utf8") {
        const std::string mark = std::string("\"") + InvalidUtf8Mark + "\"";
        text.replace(text.find(mark), mark.size(), "\"\xff\xfe\"");
    }
    return text;
}

// "energy.lotteryPlayedCount" for "/energy/lotteryPlayedCount", "items.givenItemsCount" for
// "/items/items/0/givenItemsCount/0": the record and the field, as the load's log line names them.
std::string FieldName(const std::string& pointer) {
    std::vector<std::string> segments;
    for (size_t start = 1; start <= pointer.size();) {
        const size_t end = std::min(pointer.find('/', start), pointer.size());
        const std::string segment = pointer.substr(start, end - start);
        if (!segment.empty() && !std::isdigit(static_cast<unsigned char>(segment[0])))
            segments.push_back(segment);
        start = end + 1;
    }
    return segments.front() + "." + segments.back();
}

// Starts the game on the save text; false when the start never reached the loaded save.
bool StartOn(benchgame::GameScene& game) {
    game.Boot();
    for (int frame = 0; frame < 300; ++frame) {
        game.Frames(1);
        if (game.Save() && game.Save()->dataLoaded) {
            game.Frames(30);
            return true;
        }
    }
    return false;
}

TEST(LateGameSaveLoad, SavedCountsOutOfRangeAreBroughtIntoTheirSoundRangeWithALogLine) {
    using benchgame::GameScene;
    using Read = std::function<int64_t(GameScene&)>;
    const auto energy = [](GameScene& g) -> Energy::EnergyFeature& {
        return *g.engine->FindObjectOfType<Energy::EnergyFeature>();
    };
    const auto quests = [](GameScene& g) -> Quests::QuestsFeature& {
        return *g.engine->FindObjectOfType<Quests::QuestsFeature>();
    };
    const auto firstItem = [](GameScene& g) -> Items::Data::ItemData& { return *g.Save()->data->items->items[0]; };
    const Read lottery = [&](GameScene& g) { return energy(g).lotteryPlayedCount; };
    const Read balance = [&](GameScene& g) { return energy(g).energy; };
    const Read adWatches = [&](GameScene& g) { return energy(g).rewardedForEnergyWatchCount; };
    const Read refreshes = [&](GameScene& g) { return quests(g).dailiesRefreshesCount; };
    const Read orders = [&](GameScene& g) { return quests(g).allOrdersCompleteCount; };
    const Read collected = [&](GameScene& g) { return quests(g).collectedOrdersRewardsCount; };
    const Read purchases = [](GameScene& g) {
        return g.engine->FindObjectOfType<Purchases::PurchasesFeature>()->purchasesCount;
    };
    const Read credit = [&](GameScene& g) { return firstItem(g).storedCreditItemsCountLeft; };
    const Read stockBalance = [&](GameScene& g) { return firstItem(g).storedBalanceItemsCountLeft; };
    const Read given = [&](GameScene& g) { return firstItem(g).givenItemsCount.at(0); };
    constexpr int64_t Max = SaveAndLoadData::MaxSavedCount;
    const struct {
        const char* pointer;
        int64_t saved;
        Read read;
        int64_t loaded;
    } cases[] = {
        {"/energy/lotteryPlayedCount", -1, lottery, 0},
        {"/energy/lotteryPlayedCount", INT32_MAX, lottery, Max},
        {"/energy/rewardedForEnergyWatchCount", INT32_MIN, adWatches, 0},
        {"/quests/dailiesRefreshesCount", -7, refreshes, 0},
        {"/quests/allOrdersCompleteCount", INT32_MAX, orders, Max},
        {"/quests/collectedOrdersRewardsCount", -1, collected, 0},
        {"/purchases/purchasesCount", INT32_MAX, purchases, Max},
        {"/items/items/0/storedCreditItemsCountLeft", INT32_MAX, credit, Max},
        {"/items/items/0/storedBalanceItemsCountLeft", INT32_MIN, stockBalance, -Max},
        {"/energy/energy", INT32_MIN, balance, 0},
        {"/energy/energy", INT32_MAX, balance, Max},
        {"/items/items/0/givenItemsCount/0", -3, given, 0},
        // In range: loaded as saved, nothing logged.
        {"/energy/lotteryPlayedCount", 12, lottery, 12},
        {"/quests/allOrdersCompleteCount", 41, orders, 41},
    };
    const Tree original = Tree::parse(benchgame::LateGameSaveText());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + std::to_string(c.saved));
        Tree root = original;
        root[Tree::json_pointer(c.pointer)] = c.saved;
        GameScene game(platform::json::Dump(root), true);
        platform::Log::SetEnabled(true);
        platform::LogCapture log;
        ASSERT_TRUE(StartOn(game));

        EXPECT_EQ(c.read(game), c.loaded);
        EXPECT_EQ(log.Has(platform::LogLevel::Error, "\"" + FieldName(c.pointer) + "\" is"), c.saved != c.loaded);
    }
}

TEST(LateGameSaveLoad, MomentsFarAheadOfTheClockAreTakenAsNowWithALogLine) {
    // A clock set forward by mistake (five months) and then corrected: the refill, the lottery and the
    // generators go on from now instead of waiting for the error to pass.
    using benchgame::GameScene;
    const int64_t start = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
    const int64_t day = int64_t{86400} * platform::TicksPerSecond;
    const auto energy = [](GameScene& g) -> Energy::EnergyFeature& {
        return *g.engine->FindObjectOfType<Energy::EnergyFeature>();
    };
    const std::function<int64_t(GameScene&)> gain = [&](GameScene& g) { return energy(g).lastEnergyGainTicks; };
    const std::function<int64_t(GameScene&)> lottery = [&](GameScene& g) { return energy(g).lotteryReadyTicks; };
    const std::function<int64_t(GameScene&)> used = [](GameScene& g) {
        return g.Save()->data->items->items[0]->lastUseTicks;
    };
    const struct {
        const char* pointer;
        std::function<int64_t(GameScene&)> read;
        int64_t ahead;
    } cases[] = {
        {"/energy/lastEnergyGainTicks", gain, 150 * day},
        {"/energy/lotteryReadyTicks", lottery, 150 * day},
        {"/items/items/0/lastUseTicks", used, 150 * day},
    };
    const Tree original = Tree::parse(benchgame::LateGameSaveText());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " ahead by " + std::to_string(c.ahead / platform::TicksPerSecond) + " s");
        Tree root = original;
        root[Tree::json_pointer(c.pointer)] = start + c.ahead;
        GameScene game(platform::json::Dump(root), true);
        platform::Log::SetEnabled(true);
        platform::LogCapture log;
        ASSERT_TRUE(StartOn(game));

        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"" + FieldName(c.pointer) + "\" lies"));
        EXPECT_LT(c.read(game), start + day) << "still waits for the clock's error to pass";
    }
}

TEST(LateGameSaveMutation, ADamagedSessionCounterKeepsTheSavedBoardAndEnergy) {
    // A new game is a save without a board: whatever the counter holds, the saved board is placed as it was
    // and the saved energy is kept, with no start layout laid over it and no refill.
    const Tree original = Tree::parse(benchgame::LateGameSaveText());
    const int64_t savedEnergy = original["energy"].value("energy", int64_t{0});
    const struct {
        const char* name;
        std::function<void(Tree&)> damage;
    } cases[] = {
        {"zero", [](Tree& root) { root["sessionsCount"] = 0; }},
        {"missing", [](Tree& root) { root.erase("sessionsCount"); }},
        {"null", [](Tree& root) { root["sessionsCount"] = nullptr; }},
        {"text", [](Tree& root) { root["sessionsCount"] = "two"; }},
        {"minus one", [](Tree& root) { root["sessionsCount"] = -1; }},
        {"lowest", [](Tree& root) { root["sessionsCount"] = INT32_MIN; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree root = original;
        c.damage(root);
        benchgame::GameScene game(platform::json::Dump(root), true);
        ASSERT_TRUE(StartOn(game));
        EXPECT_FALSE(game.Save()->isNewGame);
        EXPECT_EQ(game.MainItems(), static_cast<size_t>(benchgame::BoardCells)) << "the saved full board";
        EXPECT_EQ(game.engine->FindObjectOfType<Energy::EnergyFeature>()->energy, savedEnergy);
        EXPECT_GE(game.Save()->data->sessionsCount, 1);
    }
}

TEST(LateGameSaveMutation, EveryMutantStartsAndATextThatDidNotLoadWholeIsKeptAsideUnchanged) {
    const std::string& original = benchgame::LateGameSaveText();
    ASSERT_GT(original.size(), 100'000u) << "the late-game save could not be made";
    std::vector<Path> paths;
    Path path;
    Walk(Tree::parse(original), path, paths);
    ASSERT_GT(paths.size(), 200u);

    const std::vector<std::string> kinds = {"string", "negative", "huge",  "missing", "empty",
                                            "array",  "object",   "float", "utf8"};
    // Enough mutants to reach every record of the save while the sanitizer run stays short.
    constexpr int Mutants = 45;
    std::mt19937 random(16);
    int keptAside = 0;
    for (int n = 0; n < Mutants; ++n) {
        const Path& chosen = paths[std::uniform_int_distribution<size_t>(0, paths.size() - 1)(random)];
        const std::string& kind = kinds[static_cast<size_t>(n) % kinds.size()];
        const std::string mutant = Mutate(original, chosen, kind);
        SCOPED_TRACE(PathText(chosen) + " " + kind);

        benchgame::GameScene game(mutant, true);
        platform::Log::SetEnabled(true);
        platform::LogCapture log;
        ASSERT_TRUE(StartOn(game)) << "the start never reached the loaded save";
        game.Frames(30);
        EXPECT_NE(game.Board(), nullptr);

        if (log.Has(platform::LogLevel::Error, "did not load whole") ||
            log.Has(platform::LogLevel::Error, "is not readable")) {
            EXPECT_EQ(game.engine->Prefs().GetString("StoredData_corrupt"), mutant)
                << "the original text was not kept aside";
            ++keptAside;
        }
    }
    // The mutants reach records that start over, so some texts are kept aside; all of them would be a sign
    // that the save itself no longer reads.
    EXPECT_GT(keptAside, 0);
    EXPECT_LT(keptAside, Mutants);
}

} // namespace
