// A small pool of worker threads and the main-thread queue through which workers hand results back.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class ThreadPool {
public:
    explicit ThreadPool(int workers = 2);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Queue(std::function<void()> work);
    // Destroys `owned` on a worker, after the work queued before it. For a large buffer that a worker made
    // and the main thread is done with: freed on the main thread, it goes back to the worker's heap there,
    // and the allocator may hand that heap's free top back to the system in the same call (a megabyte at a
    // save with ten times the board's items, at every save); a worker pays for that instead.
    template <class Owned> void Drop(Owned owned) {
        Queue([held = std::make_shared<Owned>(std::move(owned))]() mutable { held.reset(); });
    }
    // Blocks until every queued work item has finished (tests and shutdown).
    void WaitIdle();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _work;
    std::vector<std::thread> _threads;
    int _busy = 0;
    bool _stopping = false;
};

// Work posted from any thread, run on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void Drain();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _work;
};

} // namespace platform
