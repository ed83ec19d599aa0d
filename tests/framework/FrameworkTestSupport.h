// Shared by the framework tests: an engine with the framework started, frame helpers that wait for the
// injection pass a frame queued (so the frame cadence is exact and no test sleeps), and a journal of the
// hooks that the framework calls, tagged by the owning object's name.
#pragma once

#include "framework/BehavioursHandler.h"
#include "framework/DefaultBehaviour.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/SingleBehaviour.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace frameworktest {

// The calls recorded by Traced components, as "Object.Hook".
std::vector<std::string>& Journal();
void Note(const platform::Component& component, const std::string& what);

// A framework component that writes its hooks to the journal.
template <class Base> class Traced : public Base {
public:
    bool throwInAwake = false;
    bool throwInUpdate = false;

protected:
    void OnAwake() override {
        Note(*this, "OnAwake");
        if (throwInAwake)
            throw std::runtime_error("awake failed");
    }
    void OnStart() override { Note(*this, "OnStart"); }
    void OnDestroyed() override { Note(*this, "OnDestroyed"); }
};

template <class Base> class TracedSystem : public Traced<Base> {
protected:
    void OnUpdate() override {
        Note(*this, "OnUpdate");
        if (this->throwInUpdate)
            throw std::runtime_error("update failed");
    }
};

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    // One frame; then waits until an injection pass that the frame queued has ended.
    void Frame();
    void Frames(int count);

    template <class T> T* Create(const std::string& name, bool active = true) {
        return engine.CreateGameObject(name, active)->AddComponent<T>();
    }
    std::vector<std::string>& Calls() { return Journal(); }

    platform::Engine engine;
    platform::LogCapture log;
};

} // namespace frameworktest
