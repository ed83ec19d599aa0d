// The physics relay: a collider's trigger and collision notifications become events with the engine's
// argument passed on unchanged. Nothing in the game listens to it today (the game runs without physics);
// it exists for scene pieces with a collider that need it.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UiEvent.h"

namespace Common {

class CollisionCatcher : public platform::Component, public platform::physics::ICollisionHandler2D {
public:
    platform::ui::UiEvent<platform::physics::Collider2D&> OnTriggerEnter, OnTriggerExit;
    platform::ui::UiEvent<const platform::physics::Collision2D&> OnCollisionEnter, OnCollisionExit;

    void OnTriggerEnter2D(platform::physics::Collider2D& other) override { OnTriggerEnter.Invoke(other); }
    void OnTriggerExit2D(platform::physics::Collider2D& other) override { OnTriggerExit.Invoke(other); }
    void OnCollisionEnter2D(const platform::physics::Collision2D& collision) override {
        OnCollisionEnter.Invoke(collision);
    }
    void OnCollisionExit2D(const platform::physics::Collision2D& collision) override {
        OnCollisionExit.Invoke(collision);
    }
};

} // namespace Common
