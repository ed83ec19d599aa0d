/*
 * Keeps one journal for the whole test process, emptied before the framework starts on the
 * fixture's own engine and again when the test ends, and steps frames that return only once the
 * pool is idle.
 */
#include "FrameworkTestSupport.h"

namespace frameworktest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    return calls;
}

void Note(const platform::Component& component, const std::string& what) {
    Journal().push_back(component.GetGameObject().Name() + "." + what);
}

FrameworkTest::FrameworkTest() {
    Journal().clear();
    framework::GameFrameworkHandler::Initialize(engine);
}

FrameworkTest::~FrameworkTest() {
    Journal().clear();
}

void FrameworkTest::Frame() {
    engine.Tick(1.0 / 60);
    engine.Pool().WaitIdle();
}

void FrameworkTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

} // namespace frameworktest
