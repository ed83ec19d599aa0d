// Runs one engine call into a component, logging whatever it throws with the component as source, so
// one faulty component never stops the others.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

template <class F>
void GuardedCall(Component& component, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e, &component);
    } catch (...) {
        Log::Exception("unknown exception", &component);
    }
}

} // namespace platform
