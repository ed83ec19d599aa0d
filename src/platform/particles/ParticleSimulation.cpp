#include "platform/particles/ParticleSimulation.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/EngineService.h"

#include <algorithm>

namespace platform::particles {

ParticleSimulation::ParticleSimulation(Engine& engine) : _engine(engine) {}

ParticleSimulation& ParticleSimulation::Of(Engine& engine) {
    return ui::EngineService<ParticleSimulation>::Of(engine);
}

void ParticleSimulation::Add(ParticleSystem& system) {
    if (system._enabledInSimulation)
        return;
    system._enabledInSimulation = true;
    ++_enabled;
    if (system.IsAlive())
        Wake(system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    if (!system._enabledInSimulation)
        return;
    system._enabledInSimulation = false;
    --_enabled;
    if (!system._awake)
        return;
    system._awake = false;
    // Cleared in place: a step may be walking the list.
    for (auto& entry : _awake)
        if (entry == &system) {
            entry = nullptr;
            _cleared = true;
        }
}

void ParticleSimulation::Wake(ParticleSystem& system) {
    if (system._awake || !system._enabledInSimulation)
        return;
    system._awake = true;
    _awake.push_back(&system);
}

uint64_t ParticleSimulation::NextSeed() {
    // splitmix64 over the engine's seed: distinct, well-spread streams in the order asked.
    uint64_t z = _engine.Seed() + 0x9e3779b97f4a7c15ULL * ++_seeds;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int ParticleSimulation::AwakeCount() const {
    return static_cast<int>(std::count_if(_awake.begin(), _awake.end(), [](auto* s) { return s != nullptr; }));
}

void ParticleSimulation::DropCleared() {
    if (!_cleared)
        return;
    std::erase(_awake, nullptr);
    _cleared = false;
}

void ParticleSimulation::OnFrame() {
    DropCleared();
    const float seconds = static_cast<float>(_engine.GetTime().deltaTime);
    // Emitters woken by a step join from the next frame; one removed during it is skipped. One that is no
    // longer alive after its step (its cycle ended, its last particle died, or it was stopped and empty)
    // sleeps until it plays again: nothing else gives it particles.
    const size_t count = _awake.size();
    for (size_t i = 0; i < count; ++i) {
        ParticleSystem* system = _awake[i];
        if (!system)
            continue;
        if (system->IsAlive())
            system->Simulate(seconds);
        if (!system->IsAlive()) {
            system->_awake = false;
            _awake[i] = nullptr;
            _cleared = true;
        }
    }
    DropCleared();
}

} // namespace platform::particles
