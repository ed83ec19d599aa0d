// Hands the answers of the local stand-in services (cloud account, consent, ads) back to the main thread
// through the engine's main-thread queue: never inside the call that asked, at the earliest at the start
// of the next frame, and later still when a delay in frames or in seconds of the engine clock is set.
// Replies still waiting when the scheduler is destroyed are dropped, so a service may go away while its
// answers are on their way. Main thread only, but for PostReserved: a service that makes its answers on a
// worker reserves the delay when the call is made and posts the answer from the worker once it is made.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class IClock;
class MainThreadQueue;

struct ReplyDelay {
    int frames = 0;     // frames later than an undelayed answer (which comes at the next frame)
    double seconds = 0; // at least this long on the engine clock's real-time counter
};

class ReplyScheduler {
public:
    ReplyScheduler(MainThreadQueue& queue, const IClock& clock);
    ~ReplyScheduler();
    ReplyScheduler(const ReplyScheduler&) = delete;
    ReplyScheduler& operator=(const ReplyScheduler&) = delete;

    void SetDelay(const ReplyDelay& delay);
    const ReplyDelay& Delay() const { return _delay; }
    // Runs the reply on the main thread after the delay set with SetDelay.
    void Post(std::function<void()> reply);
    // Runs the reply on the main thread after the given delay (the set one is not added).
    void PostAfter(const ReplyDelay& delay, std::function<void()> reply);

    // The set delay, fixed now: its seconds count from this moment, its frames from the frame after the reply
    // is posted.
    struct Reservation {
        int frames = 0;
        double dueSeconds = 0; // on the engine clock's real-time counter
    };
    Reservation Reserve() const;
    // Runs the reply on the main thread once the reservation is due; may be called from any thread while the
    // scheduler lives.
    void PostReserved(const Reservation& reservation, std::function<void()> reply) const;

private:
    struct Shared;
    static void Wait(std::shared_ptr<Shared> shared, int framesLeft, double dueSeconds, std::function<void()> reply);

    std::shared_ptr<Shared> _shared;
    ReplyDelay _delay;
};

} // namespace platform
