// A small physics stand-in: rectangle colliders that tell each other when they start and stop overlapping.
// A collider's shape is its object's rectangle on screen. Two colliders overlap when their rectangles share
// an area (touching edges do not count). When either is a trigger the pair is a trigger contact, otherwise a
// collision; each contact is announced once when it begins and once when it ends, to every component of
// both objects that implements ICollisionHandler2D. A collider that goes inactive or disabled ends its
// contacts (both sides hear it); one that is destroyed leaves its contacts without a word.
//
// The step runs once a frame while AppSettings::physicsAutoSimulation is on (the game turns it off, as it
// needs no physics of its own), or when Simulate() is called.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::physics {

class Collider2D : public Component {
public:
    bool isTrigger = false;
};

// What a collision passes on: the collider whose object hears it and the other one.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

class Physics2D {
public:
    static constexpr FrameStage HookStage = FrameStage::Input;

    explicit Physics2D(Engine& engine) : _engine(engine) {}
    static Physics2D& Of(Engine& engine);

    void OnFrame();
    // One step: finds the contacts that began and ended since the last step and announces them.
    void Simulate();
    size_t ContactCount() const { return _contacts.size(); }

private:
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger = false;
    };

    static void Announce(Collider2D& self, Collider2D& other, bool trigger, bool begins);

    Engine& _engine;
    std::vector<Contact> _contacts;
};

} // namespace platform::physics
