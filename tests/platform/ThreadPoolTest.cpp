#include "platform/core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::ThreadPool;

namespace {

struct Destruction {
    std::thread::id thread;
    bool earlierWorkDone = false;
};

// Notes where it is destroyed and whether the earlier work had run by then; a moved-from one notes nothing.
class Noted {
public:
    Noted(std::vector<Destruction>& notes, std::mutex& mutex, const std::atomic<bool>& earlier)
        : _notes(&notes), _mutex(&mutex), _earlier(&earlier) {}
    Noted(Noted&& other) noexcept
        : _notes(std::exchange(other._notes, nullptr)), _mutex(other._mutex), _earlier(other._earlier) {}
    Noted(const Noted&) = delete;
    Noted& operator=(const Noted&) = delete;
    ~Noted() {
        if (!_notes)
            return;
        std::lock_guard lock(*_mutex);
        _notes->push_back({std::this_thread::get_id(), _earlier->load()});
    }

private:
    std::vector<Destruction>* _notes;
    std::mutex* _mutex;
    const std::atomic<bool>* _earlier;
};

} // namespace

// What is dropped is destroyed once, on a worker, never on the thread that dropped it; with one worker, after
// the work queued before it.
TEST(ThreadPool, WhatIsDroppedIsDestroyedOnceOnAWorker) {
    for (const int workers : {1, 3}) {
        ThreadPool pool(workers);
        std::mutex mutex;
        std::vector<Destruction> notes;
        std::atomic<bool> earlier{false};
        pool.Queue([&] { earlier = true; });
        pool.Drop(Noted(notes, mutex, earlier));
        pool.Drop(std::string(300 * 1024, 'x'));
        pool.WaitIdle();
        ASSERT_EQ(notes.size(), 1u) << workers << " workers";
        EXPECT_NE(notes[0].thread, std::this_thread::get_id()) << workers << " workers";
        if (workers == 1)
            EXPECT_TRUE(notes[0].earlierWorkDone);
    }
}
