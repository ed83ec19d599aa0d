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
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end())
        _systems.push_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    // Cleared in place: a step may be walking the list.
    for (auto& entry : _systems)
        if (entry == &system) {
            entry = nullptr;
            _cleared = true;
        }
}

uint64_t ParticleSimulation::NextSeed() {
    // splitmix64 over the engine's seed: distinct, well-spread streams in the order asked.
    uint64_t z = _engine.Seed() + 0x9e3779b97f4a7c15ULL * ++_seeds;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int ParticleSimulation::Count() const {
    return static_cast<int>(std::count_if(_systems.begin(), _systems.end(), [](auto* s) { return s != nullptr; }));
}

void ParticleSimulation::DropCleared() {
    if (!_cleared)
        return;
    std::erase(_systems, nullptr);
    _cleared = false;
}

void ParticleSimulation::OnFrame() {
    DropCleared();
    const float seconds = static_cast<float>(_engine.GetTime().deltaTime);
    // Emitters enabled by a step join from the next frame; one removed during it is skipped.
    const size_t count = _systems.size();
    for (size_t i = 0; i < count; ++i)
        if (ParticleSystem* system = _systems[i]; system && system->IsAlive())
            system->Simulate(seconds);
    DropCleared();
}

} // namespace platform::particles
