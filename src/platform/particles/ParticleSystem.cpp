#include "platform/particles/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform::particles {

namespace {

template <class Key, class Value, class Lerp>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value none, Value Key::*field, const Lerp& lerp) {
    if (keys.empty())
        return none;
    if (t <= keys.front().time)
        return keys.front().*field;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return lerp(a.*field, b.*field, span > 0 ? (t - a.time) / span : 1.0f);
        }
    return keys.back().*field;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

} // namespace

Color ColorOverLifetime::Evaluate(float t) const {
    return EvaluateKeys(keys, t, Color::White(), &Key::color, [](Color a, Color b, float f) {
        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    });
}

float SizeOverLifetime::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.0f, &Key::value, [](float a, float b, float f) { return a + (b - a) * f; });
}

void ParticleSystem::Awake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    ParticleSimulation::Of(GetEngine()).Add(*this);
}

void ParticleSystem::OnDisable() {
    ParticleSimulation::Of(GetEngine()).Remove(*this);
}

void ParticleSystem::OnDestroy() {
    ParticleSimulation::Of(GetEngine()).Remove(*this);
}

void ParticleSystem::Seed(uint64_t seed) {
    _random.Seed(seed);
    _seeded = true;
}

void ParticleSystem::EnsureSeeded() {
    if (!_seeded)
        Seed(ParticleSimulation::Of(GetEngine()).NextSeed());
}

void ParticleSystem::Play() {
    if (_playing)
        return;
    EnsureSeeded();
    ParticleSimulation::Of(GetEngine()).Wake(*this);
    _playing = true;
    _resting = false;
    _time = 0;
    _rateDebt = 0;
    _distanceDebt = 0;
    _lastPosition = EmitterPosition();
    _place.Forget(); // the next step compares with this position's inputs, not older ones
    // Bursts at the cycle's very start come out at once, so a merge shows its particles in its first frame.
    for (const Burst& burst : bursts)
        if (burst.time <= 0)
            Emit(burst.count);
}

void ParticleSystem::Wake() {
    if (!_resting)
        return;
    _resting = false;
    _lastPosition = EmitterPosition();
    _place.Forget(); // the next step compares with this position's inputs
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    if (!_particles.empty())
        ++_version;
    _particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0)
        seconds = 0;
    // Nothing alive and nothing to be born (no rate over time, no bursts, a trail at rest or none): the
    // step only moves the cycle's clock on, as the whole step below would (a board of resting trails).
    if (_particles.empty() && _playing && rateOverTime == 0 && bursts.empty() && (_resting || rateOverDistance <= 0)) {
        const float to = _time + seconds;
        const float cycle = std::max(duration, 1e-4f);
        if (to < cycle) {
            _time = to;
        } else if (!looping) {
            _time = cycle;
            _playing = false;
        } else {
            _time = std::fmod(to - cycle, cycle);
        }
        return;
    }
    if (!_particles.empty()) {
        ++_version;
        for (Particle& p : _particles) {
            p.age += seconds;
            p.velocity = p.velocity + gravity * seconds;
            p.position = p.position + p.velocity * seconds;
        }
        std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    if (!_playing)
        return;

    const float from = _time;
    float to = _time + seconds;
    const float cycle = std::max(duration, 1e-4f);
    // Bursts whose time falls in (from, to]; those at 0 came out when the cycle started.
    const auto burstsBetween = [&](float a, float b) {
        for (const Burst& burst : bursts)
            if (burst.time > a && burst.time <= b)
                Emit(burst.count);
    };
    _rateDebt += rateOverTime * seconds;
    const int owed = static_cast<int>(std::floor(_rateDebt));
    _rateDebt -= static_cast<float>(owed);
    Emit(owed);
    // A trail that stood still owes nothing for the way (its debt stays below one particle), so its position is
    // not worked out again: a board of items each with a trail mostly stands still.
    if (rateOverDistance > 0 && !_resting && PlaceChanged()) {
        const Vector2 position = EmitterPosition();
        _distanceDebt += rateOverDistance * Vector2::Distance(_lastPosition, position);
        const int along = static_cast<int>(std::floor(_distanceDebt));
        _distanceDebt -= static_cast<float>(along);
        Emit(along, _lastPosition, position);
        _lastPosition = position;
    }

    if (to < cycle) {
        burstsBetween(from, to);
        _time = to;
        return;
    }
    burstsBetween(from, cycle);
    if (!looping) {
        _time = cycle;
        _playing = false;
        return;
    }
    // Each new cycle starts with its bursts at 0.
    to = std::fmod(to - cycle, cycle);
    for (const Burst& burst : bursts)
        if (burst.time <= 0)
            Emit(burst.count);
    burstsBetween(0, to);
    _time = to;
}

Vector2 ParticleSystem::EmitterPosition() const {
    if (simulationSpace == SimulationSpace::Local)
        return {};
    const Vector2 world = ui::RectTransform::WorldPosition(GetGameObject());
    return SimulationToWorld().Inverse().Apply(world);
}

bool ParticleSystem::PlaceChanged() {
    if (simulationSpace == SimulationSpace::Local)
        return false; // the position is the space's origin
    return _place.Changed(
        {&GetGameObject(), simulationSpace == SimulationSpace::Custom ? customSimulationSpace.Get() : nullptr},
        ui::Screen::Of(GetEngine()).Size());
}

void ParticleSystem::Emit(int count) {
    // Nothing to place: the emitter's position is not worked out (most frames of a steady rate owe nothing).
    if (std::min(count, maxParticles - ParticleCount()) <= 0)
        return;
    const Vector2 origin = EmitterPosition();
    Emit(count, origin, origin);
}

void ParticleSystem::Emit(int count, Vector2 from, Vector2 to) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0)
        return;
    EnsureSeeded();
    ++_version;
    const float baseAngle = std::atan2(direction.y, direction.x);
    const float halfSpread = std::clamp(spreadDegrees, 0.0f, 360.0f) * 0.5f * DegreesToRadians;
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = startLifetime;
        p.startColor = startColor;
        p.startSize = startSize;
        p.position = Vector2::Lerp(from, to, static_cast<float>(i + 1) / static_cast<float>(count));
        if (shapeRadius > 0) {
            const float angle = _random.Range(0.0f, 2 * 3.14159265358979f);
            const float radius = shapeRadius * std::sqrt(_random.Value());
            p.position = p.position + Vector2{std::cos(angle), std::sin(angle)} * radius;
        }
        const float angle = baseAngle + _random.Range(-halfSpread, halfSpread);
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * startSpeed;
        _particles.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Multiply(p.startColor, colorOverLifetime.Evaluate(p.NormalizedAge()));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.startSize * sizeOverLifetime.Evaluate(p.NormalizedAge());
}

ui::Matrix2D ParticleSystem::SimulationToWorld() const {
    switch (simulationSpace) {
    case SimulationSpace::Local:
        return ui::RectTransform::LocalToWorld(GetGameObject());
    case SimulationSpace::Custom:
        if (const GameObject* space = customSimulationSpace.Get())
            return ui::RectTransform::LocalToWorld(*space);
        return {};
    case SimulationSpace::World:
        break;
    }
    return {};
}

} // namespace platform::particles
