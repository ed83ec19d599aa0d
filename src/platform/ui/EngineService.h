// Per-engine services of the interface layer (screen, pointer router, tweens, audio) without touching the
// engine itself. A service is made on first use and registers one frame hook that keeps it alive, so it
// lives exactly as long as the engine's hook list: a later engine, even at the same address, gets a fresh
// one. A service type T provides `explicit T(Engine&)`, `static constexpr FrameStage HookStage` and
// `void OnFrame()`.
#pragma once

#include "platform/core/Engine.h"

#include <memory>

namespace platform::ui {

template <class T> class EngineService {
public:
    static T& Of(Engine& engine) {
        // Only a cache: the service itself is owned by the engine's frame hook.
        static Engine* owner = nullptr;
        static std::weak_ptr<T> cached;
        static T* raw = nullptr;
        if (owner == &engine && !cached.expired())
            return *raw;
        auto service = std::make_shared<T>(engine);
        engine.AddFrameHook(T::HookStage, [service] { service->OnFrame(); });
        owner = &engine;
        cached = service;
        raw = service.get();
        return *raw;
    }
};

} // namespace platform::ui
