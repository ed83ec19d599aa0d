// The engine's particle step: every enabled emitter of the engine, simulated once a frame with the frame's
// scaled time on FrameStage::Tweens (registered after the tweens on first use, so the emitters have moved
// when their particles are born). It also hands each emitter the seed of its own random stream, made from
// the engine's seed and the order the emitters asked in, so a run repeats exactly for a seed and a script.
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

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    uint64_t NextSeed();
    // Emitters stepped each frame.
    int Count() const;
    void OnFrame();

private:
    Engine& _engine;
    // Drops the entries Remove cleared, when there are any.
    void DropCleared();

    std::vector<ParticleSystem*> _systems; // nullptr: removed during a step, dropped after it
    bool _cleared = false;                 // some entry is nullptr
    uint64_t _seeds = 0;
};

} // namespace platform::particles
