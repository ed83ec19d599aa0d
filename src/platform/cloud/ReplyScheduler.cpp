#include "platform/cloud/ReplyScheduler.h"

#include "platform/core/Clock.h"
#include "platform/core/ThreadPool.h"

#include <algorithm>

namespace platform {

struct ReplyScheduler::Shared {
    MainThreadQueue& queue;
    const IClock& clock;
    bool alive = true;
};

ReplyScheduler::ReplyScheduler(MainThreadQueue& queue, const IClock& clock)
    : _shared(std::make_shared<Shared>(Shared{queue, clock})) {}

ReplyScheduler::~ReplyScheduler() {
    _shared->alive = false;
}

void ReplyScheduler::SetDelay(const ReplyDelay& delay) {
    _delay.frames = std::max(0, delay.frames);
    _delay.seconds = std::max(0.0, delay.seconds);
}

void ReplyScheduler::Post(std::function<void()> reply) {
    PostAfter(_delay, std::move(reply));
}

void ReplyScheduler::PostAfter(const ReplyDelay& delay, std::function<void()> reply) {
    const double due = _shared->clock.RealtimeSeconds() + std::max(0.0, delay.seconds);
    Wait(_shared, std::max(0, delay.frames), due, std::move(reply));
}

ReplyScheduler::Reservation ReplyScheduler::Reserve() const {
    return {_delay.frames, _shared->clock.RealtimeSeconds() + _delay.seconds};
}

void ReplyScheduler::PostReserved(const Reservation& reservation, std::function<void()> reply) const {
    // Only the queue is touched here; the clock and the alive flag are read on the main thread.
    Wait(_shared, std::max(0, reservation.frames), reservation.dueSeconds, std::move(reply));
}

void ReplyScheduler::Wait(std::shared_ptr<Shared> shared, int framesLeft, double dueSeconds,
                          std::function<void()> reply) {
    // Each drain of the queue is one frame: a reply that is not due yet goes back into the queue, which
    // the engine only runs again at the start of the next frame.
    MainThreadQueue& queue = shared->queue;
    queue.Post([shared = std::move(shared), framesLeft, dueSeconds, reply = std::move(reply)]() mutable {
        if (!shared->alive)
            return;
        if (framesLeft > 0 || shared->clock.RealtimeSeconds() < dueSeconds) {
            Wait(std::move(shared), std::max(0, framesLeft - 1), dueSeconds, std::move(reply));
            return;
        }
        reply();
    });
}

} // namespace platform
