/*
 * Passes a component's requests on to its game object and the engine behind it, and turns changes
 * of the enabled flag into the matching handler calls.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cxxabi.h>
#include <typeinfo>

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

Engine& Component::GetEngine() const { return _gameObject->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!_gameObject || IsDestroyed() || _destroying)
        return;
    // On an inactive object only the flag changes, and there is nothing to wake yet.
    if (enabled) {
        if (_gameObject->ActiveInHierarchy())
            _gameObject->AwakeAndEnable(*this);
    } else if (_enabledCalled) {
        // Cleared before the call, so an OnDisable that destroys its own component doesn't get a
        // second OnDisable from the engine.
        _enabledCalled = false;
        try {
            OnDisable();
        } catch (const std::exception& e) {
            Log::Exception(e, this);
        }
    }
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The name is copied before the buffer is freed. A failed demangling gives null, which free
    // accepts, and the mangled name is used instead.
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::string Component::ShortTypeName() const {
    std::string full = TypeName();
    const size_t colon = full.rfind("::");
    // In "game::EnergyFeature" the last "::" is at 4, so the name is taken from 6 on.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string Component::ObjectName() const {
    return (_gameObject ? _gameObject->Name() : std::string("?")) + " (" + ShortTypeName() + ")";
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetEngine().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { GetEngine().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

} // namespace platform
