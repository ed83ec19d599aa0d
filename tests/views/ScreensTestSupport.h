// Shared by the screen tests: a headless engine with the framework started and a scene holding the screen
// manager as the game builds it (facade, logic, template loader), records made to order with their
// settings and a panel without effects (it shows and hides at once), frame helpers that wait for the injection pass a
// frame queued, and a recorder of the manager's OnSetActive events.
#pragma once

#include "views/View.h"
#include "views/ViewRefs.h"
#include "views/ViewsBaseLogic.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace screenstest {

using Views::Data::EnumView;
using Views::Data::EnumViewProperty;

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest();
    ~ScreensTest() override;

    // Builds the scene with the screen manager and then `extra`, loads it and runs the two frames after which
    // its components have woken.
    void Start(const std::function<void(platform::Scene&)>& extra = {});
    void Frame();
    void Frames(int count);
    // Runs frames until the condition holds; the number of frames it took, or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& condition, int limit = 30);

    // A screen record under the scene root "Screens", inactive, with its own settings and, unless
    // withPanel is false, one panel on its object.
    Views::ViewRefs& AddScreen(platform::Scene& scene, EnumView type, float priority,
                               std::vector<EnumViewProperty> properties = {}, bool withPanel = true);

    Views::ViewsFeature& Feature();
    Views::Logic::ViewsBaseLogic& Logic();
    // The OnSetActive events so far, as "Shop+" (entered the active list) and "Shop-" (left it).
    const std::vector<std::string>& Events() const { return _events; }

    platform::Engine engine;
    platform::LogCapture log;

private:
    std::vector<std::string> _events;
    framework::Connection _onSetActive;
};

class GameScreensTest : public ::testing::Test {
protected:
    GameScreensTest();
    ~GameScreensTest() override;

    // Builds the screens' scene with the game's builder and then `extra`, and runs the frames after which its
    // components have woken.
    void Start(const std::function<void(platform::Scene&)>& extra = {});
    void Frames(int count);

    template <class T> T& Find() { return *engine.FindObjectOfType<T>(true); }
    platform::GameObject& At(const char* path);
    std::string TextAt(const char* path);
    // Clicks the button at that path as the pointer would.
    void Click(const char* path);
    // A debug-console line and its reply.
    std::string Console(const std::string& line);

    platform::LogCapture log;
    platform::Engine engine;
};

} // namespace screenstest
