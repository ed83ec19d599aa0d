// A particle emitter: small quads or discs born at the emitter, each living its lifetime while it moves
// with its start velocity (a speed in a direction, spread randomly within a cone), pulled by gravity, its
// colour and size following their curves over its life. Particles are born by bursts (a count at a time
// of the emitter's cycle) and by a rate per second, never more than maxParticles alive at once.
//
// Simulation space: Local particles move with the emitter; World particles stay where they were born in
// screen space; Custom particles live in the space of another object (a board's layer), so that a moving
// emitter leaves a trail inside that layer. The engine steps every enabled emitter once a frame in its
// Tweens stage, after the tweens have moved the emitters (see ParticleSimulation). Each emitter draws
// from its own seeded random stream, so particles never change what the game itself draws at random.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/ui/Matrix2D.h"
#include "platform/ui/TransformChainWatch.h"

#include <cstdint>
#include <vector>

namespace platform::particles {

enum class SimulationSpace { Local, World, Custom };
enum class ParticleShape { Quad, Disc };

// A colour along a particle's life: keys at times 0..1, linear between them, held past the ends. No key
// reads white, so the start colour shows as it is.
struct ColorOverLifetime {
    struct Key {
        float time = 0;
        Color color = Color::White();
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const;
};

// A factor along a particle's life: keys at times 0..1, linear between them, held past the ends; 1 without
// keys.
struct SizeOverLifetime {
    struct Key {
        float time = 0;
        float value = 1;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
};

struct Burst {
    float time = 0; // seconds into the cycle
    int count = 1;
};

struct Particle {
    Vector2 position; // in the simulation space
    Vector2 velocity; // per second, in the simulation space
    float age = 0;
    float lifetime = 1;
    Color startColor = Color::White();
    float startSize = 1;

    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSystem : public Component {
public:
    // --- the emitter's cycle ---
    float duration = 1; // seconds of one cycle
    bool looping = false;
    bool playOnAwake = false;
    float rateOverTime = 0;     // particles per second while playing
    float rateOverDistance = 0; // particles per unit the emitter moves in the simulation space (trails)
    std::vector<Burst> bursts;
    int maxParticles = 100;

    // --- a particle's start ---
    float startLifetime = 1;
    float startSpeed = 100;
    Vector2 direction{0, -1};  // y down: up the screen
    float spreadDegrees = 360; // the whole cone's angle around the direction
    float shapeRadius = 0;     // born at a random point of this disc around the emitter
    float startSize = 10;
    Color startColor = Color::White();

    // --- over its life ---
    Vector2 gravity{0, 0}; // per second squared, in the simulation space
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;

    SimulationSpace simulationSpace = SimulationSpace::Local;
    Ref<GameObject> customSimulationSpace; // the space of Custom; World without it
    ParticleShape shape = ParticleShape::Disc;

    // Starts a cycle from its beginning; a playing emitter goes on as it is.
    void Play();
    // Stops emitting; the particles alive live on unless cleared too.
    void Stop(bool clear = false);
    // Removes every particle alive.
    void Clear();
    bool IsPlaying() const { return _playing; }
    // A trail at rest: it goes on playing, but no longer follows its place (nothing is born along the way and
    // its place is not compared each step, so a board of resting trails costs nothing); the particles alive
    // live on. Wake() follows again from where the emitter stands then, keeping the part of a particle owed
    // for the way so far. A Play() that starts the emitter wakes it too.
    void Rest() { _resting = true; }
    void Wake();
    bool IsResting() const { return _resting; }
    // Playing or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    // Restarts the random stream from this seed (tests and replays).
    void Seed(uint64_t seed);

    // One step of that many seconds: the particles age, move and die, then new ones are born.
    void Simulate(float seconds);

    // A particle's colour and size now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // The matrix from the simulation space to the world (the screen's reference space), the emitter's own
    // for Local.
    ui::Matrix2D SimulationToWorld() const;
    // Changes with every step that moved, bore or removed particles: what the drawing depends on.
    uint64_t Version() const { return _version; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Born along the way from `from` to `to` (the emitter's position in the simulation space).
    void Emit(int count, Vector2 from, Vector2 to);
    void Emit(int count);
    Vector2 EmitterPosition() const;
    // Whether anything the emitter's position is worked out from changed since the last call: the transforms
    // of the emitter's chain up to its root and of its simulation space's, and the screen's size.
    bool PlaceChanged();
    void EnsureSeeded();

    std::vector<Particle> _particles;
    Random _random;
    bool _seeded = false;
    bool _playing = false;
    bool _resting = false;
    float _time = 0;
    float _rateDebt = 0;     // the part of a particle the rate owes since the last birth
    float _distanceDebt = 0; // the same for the distance rate
    Vector2 _lastPosition;   // the emitter's, at the last step
    // What _lastPosition was worked out from: the emitter's chain and its space's, and the screen.
    ui::TransformChainWatch _place;
    uint64_t _version = 0;
    // Kept by the engine's step: enabled (counted there), and in its list of awake emitters.
    friend class ParticleSimulation;
    bool _enabledInSimulation = false;
    bool _awake = false;
};

} // namespace platform::particles
