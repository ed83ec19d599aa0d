// The engine's particle step: every enabled emitter of the engine that is alive (playing or with particles
// left), simulated once a frame with the frame's scaled time on FrameStage::Tweens (registered after the
// tweens on first use, so the emitters have moved when their particles are born). An emitter that is not
// alive has nothing to step: it leaves the list of awake emitters after the step that ended it and joins it
// again when it plays, so a board of finished effects costs nothing. It also hands each emitter the seed of
// its own random stream, made from the engine's seed and the order the emitters asked in, so a run repeats
// exactly for a seed and a script.
#pragma once

#include "platform/core/Engine.h"

#include <cstdint>
#include <vector>

namespace platform::particles {

class ParticleSystem;

class ParticleSimulation {
public:
    static constexpr FrameStage HookStage = FrameStage::Tweens;

    explicit ParticleSimulation(Engine& engine);
    static ParticleSimulation& Of(Engine& engine);

    // An emitter enabled, disabled or destroyed.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    // An enabled emitter that started playing: stepped from the next step on (at once when none is running).
    void Wake(ParticleSystem& system);
    uint64_t NextSeed();
    // Enabled emitters.
    int Count() const { return _enabled; }
    // Emitters the next step visits: the enabled ones that were alive at their last step or played since.
    int AwakeCount() const;
    void OnFrame();

private:
    Engine& _engine;
    // Drops the entries Remove cleared, when there are any.
    void DropCleared();

    std::vector<ParticleSystem*> _awake; // nullptr: removed during a step, dropped after it
    bool _cleared = false;               // some entry is nullptr
    int _enabled = 0;
    uint64_t _seeds = 0;
};

} // namespace platform::particles
