/*
 * Runs queued work on a fixed set of threads that take items from the front of one locked queue,
 * and passes work to the main thread through a second queue. Items run outside the locks, so they
 * may queue or post more work.
 */
#include "platform/core/ThreadPool.h"

#include "platform/core/Log.h"

namespace platform {

ThreadPool::ThreadPool(int workers) {
    for (int i = 0; i < workers; ++i)
        _threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        // Changed under the lock, so a worker between testing its condition and going to sleep
        // can't miss the wake-up.
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads)
        t.join();
}

void ThreadPool::Queue(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    // An item being run counts as busy, so calling this from a work item would wait for itself.
    _idle.wait(lock, [this] { return _work.empty() && _busy == 0; });
}

void ThreadPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
            // Reached with an empty queue only when stopping, so work still queued at destruction
            // is run before the threads exit.
            if (_work.empty())
                return;
            work = std::move(_work.front());
            _work.pop_front();
            // Counted under the same lock as the removal, or WaitIdle could see an empty queue and
            // no busy worker before the item ran.
            ++_busy;
        }
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a worker");
        }
        {
            std::lock_guard lock(_mutex);
            --_busy;
            if (_work.empty() && _busy == 0)
                _idle.notify_all();
        }
    }
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _work.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Takes the whole batch at once; work posted while it runs waits for the next Drain.
        batch.swap(_work);
    }
    for (auto& w : batch) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace platform
