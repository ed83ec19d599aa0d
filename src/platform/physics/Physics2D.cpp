/*
 * Turns overlapping rectangles into enter and exit calls by comparing the pairs of this step with
 * those kept from the last. Simulate lists the active colliders, measures them, pairs them up,
 * stores the result in _contacts and then has Announce tell both sides of each change, endings
 * before beginnings. OnFrame runs it only while the setting is on; a direct call works either way.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EngineService.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform::physics {

namespace {

// Strict comparisons keep neighbours apart: with a at x 0, width 10, and b at x 10, the test 10 <
// 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

Physics2D& Physics2D::Of(Engine& engine) {
    return ui::EngineService<Physics2D>::Of(engine);
}

void Physics2D::OnFrame() {
    if (_engine.Settings().physicsAutoSimulation)
        Simulate();
}

void Physics2D::Simulate() {
    std::vector<Collider2D*> colliders = _engine.FindObjectsOfType<Collider2D>();
    // A collider dropped here forms no pair below, so its earlier contacts are announced as ended.
    std::erase_if(colliders, [](const Collider2D* c) { return !c->IsActiveAndEnabled(); });
    // Runs parallel to colliders: bounds[i] belongs to colliders[i].
    std::vector<Rect> bounds;
    bounds.reserve(colliders.size());
    for (const Collider2D* collider : colliders)
        bounds.push_back(ui::RectTransform::WorldRect(collider->GetGameObject()));

    std::vector<Contact> now;
    // Starting j after i gives each pair once (of three: 0-1, 0-2, 1-2). Colliders on one object
    // never meet each other.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            if (&colliders[i]->GetGameObject() != &colliders[j]->GetGameObject() && Overlap(bounds[i], bounds[j]))
                now.push_back({Ref<Collider2D>(colliders[i]), Ref<Collider2D>(colliders[j]),
                               colliders[i]->isTrigger || colliders[j]->isTrigger});

    // Order does not matter, so a pair found the other way round in a later step does not end and
    // begin again.
    const auto same = [](const Contact& x, const Contact& y) {
        return (x.a.Get() == y.a.Get() && x.b.Get() == y.b.Get()) || (x.a.Get() == y.b.Get() && x.b.Get() == y.a.Get());
    };
    // The contact list is replaced before anyone hears of the changes, so a handler that moves or destroys
    // colliders is only seen in the next step.
    std::vector<Contact> previous = std::move(_contacts);
    _contacts = now;
    // The trigger flag counts too: switching isTrigger during an overlap ends the contact as its
    // old kind and begins it as the new one.
    for (const Contact& old : previous)
        if (std::none_of(now.begin(), now.end(), [&](const Contact& c) { return same(c, old) && c.trigger == old.trigger; })) {
            Collider2D* a = old.a.Get();
            Collider2D* b = old.b.Get();
            if (a && b) {
                Announce(*a, *b, old.trigger, false);
                Announce(*b, *a, old.trigger, false);
            }
        }
    for (const Contact& contact : now)
        if (std::none_of(previous.begin(), previous.end(),
                         [&](const Contact& c) { return same(c, contact) && c.trigger == contact.trigger; })) {
            Collider2D* a = contact.a.Get();
            Collider2D* b = contact.b.Get();
            if (a && b) {
                Announce(*a, *b, contact.trigger, true);
                Announce(*b, *a, contact.trigger, true);
            }
        }
}

void Physics2D::Announce(Collider2D& self, Collider2D& other, bool trigger, bool begins) {
    // Collected before the first call, so the component list is not being walked while handlers
    // run.
    std::vector<ICollisionHandler2D*> handlers;
    for (const auto& component : self.GetGameObject().Components())
        if (auto* handler = dynamic_cast<ICollisionHandler2D*>(component.get()))
            handlers.push_back(handler);
    const Collision2D collision{&self, &other};
    for (ICollisionHandler2D* handler : handlers) {
        if (trigger && begins)
            handler->OnTriggerEnter2D(other);
        else if (trigger)
            handler->OnTriggerExit2D(other);
        else if (begins)
            handler->OnCollisionEnter2D(collision);
        else
            handler->OnCollisionExit2D(collision);
    }
}

} // namespace platform::physics
