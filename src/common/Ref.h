// A reference that an authored field keeps to any engine object (a component, or a scene object standing for
// the first of its components) that implements the interface T, for settings and tables that must name "the
// thing that provides T" without knowing its class. Not to be confused with platform::Ref<T>, the engine's
// lifetime-safe handle that every component uses to keep another object across frames: this one is the
// authored, stored form, normalised to a component implementing T before it is written and turned into the
// typed view Value() after it is read. It keeps its target through a platform::Ref, so a destroyed target
// reads as none instead of dangling.
//
//     Common::Ref<IRewardsContainer> rewards;
//     rewards.SetObj(sceneObject);   // the authored value
//     rewards.OnAfterDeserialize();  // what a restore does: Value() is now the container, or nullptr
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Common {

template <class T> class Ref {
public:
    // Stores `object` normalised: a scene object stands for its first component implementing T (none when it
    // has no such component); any other object is kept when it implements T, else nothing is.
    void SetObj(platform::Object* object) { _value = Normalise(object); }
    // What is stored; none once the target was destroyed.
    platform::Object* StoredObject() const { return _value.Get(); }
    // The typed view found by the last restore; nullptr when nothing implementing T was stored or it is gone.
    T* Value() const { return _typedFrom ? _typed : nullptr; }

    // Before the record is written: a stored scene object is replaced by its component that implements T.
    void OnBeforeSerialize() {
        if (platform::Object* stored = _value.Get())
            SetObj(stored);
    }
    // After the record is read: the typed view is refreshed from what is stored.
    void OnAfterDeserialize() {
        _typedFrom = _value;
        _typed = _value ? dynamic_cast<T*>(_value.Get()) : nullptr;
    }

private:
    static platform::Ref<platform::Object> Normalise(platform::Object* object) {
        if (!object)
            return nullptr;
        if (auto* go = dynamic_cast<platform::GameObject*>(object)) {
            for (const auto& component : go->Components())
                if (!component->IsDestroyed() && dynamic_cast<T*>(component.get()))
                    return platform::Ref<platform::Object>(component.get());
            return nullptr;
        }
        if (dynamic_cast<T*>(object))
            return platform::Ref<platform::Object>(object);
        return nullptr;
    }

    platform::Ref<platform::Object> _value;
    // The object the typed view was taken from; it guards the view once that object is gone.
    platform::Ref<platform::Object> _typedFrom;
    T* _typed = nullptr;
};

} // namespace Common
