// Background saves of the key-value store: the value is the store's at once, the disk gets it when the handed
// work runs, writes land in the order they were handed over, a plain save or the store's end writes what no
// worker has written yet, and work that runs after the store is gone does nothing; a value made on the worker
// is the store's as soon as it is asked for and is written in order with the rest.
#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"

#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stands in for a worker thread with a plain list: the store hands its work over, and the test
// decides when, or whether, it runs. That makes each order of events repeatable on one thread.
class KeyValueStoreBackgroundTest : public ::testing::Test {
public:
    TempFolder folder;
    // Built from folder, so it must stay declared after it; members are initialised in the order
    // they are declared.
    std::string path = folder.File("prefs.sqlite");
    // The handed-over work, run when the test says so.
    std::vector<std::function<void()>> work;

    std::unique_ptr<platform::KeyValueStore> Store() {
        auto store = std::make_unique<platform::KeyValueStore>(path);
        // The runner keeps a pointer to the fixture, so a store made here must not outlive the
        // test.
        store->SetBackgroundRunner([this](std::function<void()> w) { work.push_back(std::move(w)); });
        return store;
    }
    // Opens a second store on the same file, so it sees only what was really written and not what
    // the store under test holds in memory. A key that is not there reads as "-".
    std::string OnDisk(const std::string& key) const { return platform::KeyValueStore(path).GetString(key, "-"); }
    void RunWork() {
        // Takes the list out before running it, so work that hands over more work does not disturb
        // the loop; the new work waits for the next call.
        auto pending = std::move(work);
        work.clear();
        for (auto& w : pending)
            w();
    }
};

} // namespace

TEST_F(KeyValueStoreBackgroundTest, TheValueIsTheStoresAtOnceAndTheDisksWhenTheWorkRuns) {
    auto store = Store();
    store->SetString("StoredData", "one");
    store->SaveInBackground();
    EXPECT_EQ(store->GetString("StoredData"), "one");
    // The save has only been handed over, so the file does not have the key yet.
    EXPECT_EQ(OnDisk("StoredData"), "-");
    RunWork();
    EXPECT_EQ(OnDisk("StoredData"), "one");
}

TEST_F(KeyValueStoreBackgroundTest, WritesLandInTheOrderTheyWereHandedOver) {
    struct Case {
        const char* what;
        std::function<void(platform::KeyValueStore&, KeyValueStoreBackgroundTest&)> finish;
    };
    const Case cases[] = {
        {"the worker writes them", [](platform::KeyValueStore&, KeyValueStoreBackgroundTest& t) { t.RunWork(); }},
        {"a plain save writes them first", [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest&) { s.Save(); }},
        {"a plain save, then the late work",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             s.Save();
             // The handed-over saves run after the plain save already wrote everything, and must
             // not put "old" or the deleted key back.
             t.RunWork();
         }},
    };
    for (const Case& c : cases) {
        auto store = Store();
        store->SetString("StoredData", "old");
        store->SetInt("sessions", 1);
        store->SaveInBackground();
        // The second save contradicts the first on both keys. Written in the wrong order, the disk
        // would end with "old" and sessions at 1.
        store->SetString("StoredData", "new");
        store->DeleteKey("sessions");
        store->SaveInBackground();
        c.finish(*store, *this);
        EXPECT_EQ(OnDisk("StoredData"), "new") << c.what;
        EXPECT_EQ(OnDisk("sessions"), "-") << c.what;
        // The store goes before the file is emptied, because its end writes whatever is still
        // waiting and could bring values back into the next case.
        store.reset();
        work.clear();
        platform::KeyValueStore(path).DeleteAll();
    }
}

TEST_F(KeyValueStoreBackgroundTest, TheStoresEndWritesWhatNoWorkerWroteAndLateWorkDoesNothing) {
    auto store = Store();
    store->SetString("StoredData", "kept");
    store->SaveInBackground();
    // The work is still in the list, but its store ends first and has to write the value itself.
    store.reset();
    EXPECT_EQ(OnDisk("StoredData"), "kept");
    RunWork(); // the store is gone: nothing happens, nothing breaks
    EXPECT_EQ(OnDisk("StoredData"), "kept");
}

TEST_F(KeyValueStoreBackgroundTest, WithoutARunnerABackgroundSaveSavesAtOnce) {
    // Made directly and not through Store(), so no runner is set and the save has to reach the
    // disk before the call returns.
    platform::KeyValueStore store(path);
    store.SetString("StoredData", "now");
    store.SaveInBackground();
    EXPECT_EQ(OnDisk("StoredData"), "now");
}

// --- a value made on the worker -----------------------------------------------------------------------------

TEST_F(KeyValueStoreBackgroundTest, AValueMadeOnTheWorkerIsTheStoresWhenAskedForAndReachesTheDiskInOrder) {
    struct Case {
        const char* what;
        // What happens once the value was handed over; what the store and the disk then hold.
        std::function<void(platform::KeyValueStore&, KeyValueStoreBackgroundTest&)> then;
        // Both are read with "-" as the default, so "-" means the key is gone.
        const char* inStore;
        const char* onDisk;
    };
    const Case cases[] = {
        {"the worker makes and writes it", [](platform::KeyValueStore&, KeyValueStoreBackgroundTest& t) { t.RunWork(); },
         "made", "made"},
        {"it is read before the worker ran",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             // The read makes the value there and then; the work that runs later must not make it
             // a second time.
             EXPECT_EQ(s.GetString("StoredData"), "made");
             t.RunWork();
         },
         "made", "made"},
        {"it is compared before the worker ran",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             EXPECT_TRUE(s.HoldsString("StoredData", "made"));
             // The disk still holds "old" at this point, so the comparison has to go by the value
             // handed over and not by the last one saved.
             EXPECT_FALSE(s.HoldsString("StoredData", "old"));
             t.RunWork();
         },
         "made", "made"},
        {"a plain save writes it first",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             s.Save();
             t.RunWork();
         },
         "made", "made"},
        {"a later value replaces it",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             // Set while the first value is still waiting. The older work comes first in the list,
             // and "later" must still be what remains.
             s.SetString("StoredData", "later");
             s.SaveInBackground();
             t.RunWork();
         },
         "later", "later"},
        {"a later value replaces it before the worker ran",
         [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             s.SetString("StoredData", "later");
             s.Save();
             t.RunWork();
         },
         "later", "later"},
        {"the key is deleted", [](platform::KeyValueStore& s, KeyValueStoreBackgroundTest& t) {
             // The deletion comes after the value was handed over, so the late work must not bring
             // the key back.
             s.DeleteKey("StoredData");
             s.SaveInBackground();
             t.RunWork();
         },
         "-", "-"},
    };
    for (const Case& c : cases) {
        auto store = Store();
        store->SetString("StoredData", "old");
        // Puts "old" on the disk first, so a value that was never written shows up as "old" and
        // not as a missing key.
        store->Save();
        int made = 0;
        // Gets no save of its own: in the first case only the background value is handed over, and
        // this change must reach the disk along with it.
        store->SetInt("sessions", 3);
        store->SetStringInBackground("StoredData", [&made] {
            ++made;
            return std::string("made");
        });
        EXPECT_EQ(made, 0) << c.what << ": made on the worker, not on the caller's thread";
        c.then(*store, *this);
        // Exactly once in every case, even where a later value or a deletion means that the result
        // is not kept.
        EXPECT_EQ(made, 1) << c.what;
        EXPECT_EQ(store->GetString("StoredData", "-"), c.inStore) << c.what;
        EXPECT_EQ(OnDisk("StoredData"), c.onDisk) << c.what;
        EXPECT_EQ(platform::KeyValueStore(path).GetInt("sessions"), 3) << c.what << ": the other changes went with it";
        store.reset();
        // The store's end must not write an older value over the final one.
        EXPECT_EQ(OnDisk("StoredData"), c.onDisk) << c.what << ": after the store's end";
        work.clear();
        platform::KeyValueStore(path).DeleteAll();
    }
}

TEST_F(KeyValueStoreBackgroundTest, AValueThatCannotBeMadeIsLoggedAndTheOldOneKept) {
    platform::LogCapture log;
    auto store = Store();
    store->SetString("StoredData", "old");
    store->Save();
    // The return type is spelled out because a lambda that only throws would otherwise return void
    // and not fit as a maker of strings.
    store->SetStringInBackground("StoredData", []() -> std::string { throw std::runtime_error("no text"); });
    // The exception has to be caught inside the handed-over work; otherwise it would leave through
    // RunWork and fail the test here.
    RunWork();
    EXPECT_EQ(store->GetString("StoredData"), "old");
    EXPECT_EQ(OnDisk("StoredData"), "old");
    // The logged line carries the exception's own text in brackets.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "could not be made (no text)"));
    // The store goes on: the next value is written.
    store->SetStringInBackground("StoredData", [] { return std::string("next"); });
    RunWork();
    EXPECT_EQ(OnDisk("StoredData"), "next");
}
