// Shared by the story, dialog and room tests: the game's scene as far as the story needs it (developer
// tools, save, entry point, clock, the main board, the room, the dialogs with their window, the story) on a
// headless engine with a manual clock and a data folder that survives a restart, a screen manager that
// opens a queued screen at once, small authored tables put in before anything wakes, and frame helpers.
// Header only.
#pragma once

#include "meta/dialogs/DialogsBuilder.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsBuilder.h"
#include "meta/events/EventsFeature.h"
#include "meta/room/RoomBuilder.h"
#include "meta/room/RoomFeature.h"

#include "core/EntryPoint.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeBuilder.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"
#include "framework/dev/DevToolsBuilder.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "items/BoardBuilder.h"
#include "items/logic/ItemsFeature.h"
#include "views/View.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/TempFolder.h"

#include "support/FakeViews.h"
#include "support/HeadlessEngine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace storytest {

using Room::Data::EnumCharacter;

// The screen manager of the tests: a queued screen opens at once; the dialog window's panel is shown when
// the dialog screen opens.
class OpeningViews : public testsupport::FakeViews {
public:
    Views::View* dialogPanel = nullptr;

    void AddWaiting(Views::Data::EnumView view) override { SetActive(view, true); }
    void SetActive(Views::Data::EnumView view, bool isActive) override {
        if (view == Views::Data::EnumView::Dialog && isActive && dialogPanel)
            dialogPanel->Show();
        FakeViews::SetActive(view, isActive);
    }
};

// A dialog row of the tables the tests write.
inline Dialogs::Settings::DialogPartSettings Row(const std::string& id, std::vector<EnumCharacter> characters,
                                                 const std::string& text,
                                                 std::vector<Dialogs::Data::EnumDialogState> states = {}) {
    Dialogs::Settings::DialogPartSettings row;
    row.id = id;
    row.characters = std::move(characters);
    row.states = std::move(states);
    row.texts = {{Localization::Data::EnumLanguage::English, text}};
    row.world = Worlds::Data::EnumWorld::Main;
    if (!row.characters.empty())
        row.initiator = row.characters.front();
    return row;
}

class StoryTest : public testsupport::SceneTest {
protected:
    using SceneTweak = std::function<void(platform::Scene&)>;

    StoryTest() { MakeEngine(testsupport::TestStartTicks()); }
    ~StoryTest() override { Stop(); }

    // Builds the scene (then `tweak`, before anything wakes), loads it and runs the first frames.
    void Start(const SceneTweak& tweak = {}, bool developerMode = false) {
        engine->RegisterScene("Game", [tweak, developerMode](platform::Scene& scene) {
            framework::BuildDevObjects(scene);
            if (platform::GameObject* root = scene.Find("Dev"))
                if (auto* dev = root->GetComponent<framework::DevFeature>())
                    dev->settings.disabled = !developerMode;
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
            Items::BuildBoard(scene);
            scene.CreateRoot("Views")->AddComponent<OpeningViews>();
            Room::BuildRoom(scene);
            Dialogs::BuildDialogs(scene);
            Events::BuildEvents(scene);
            if (tweak)
                tweak(scene);
        });
        engine->LoadScene("Game");
        auto* dialogs = engine->FindObjectOfType<Dialogs::DialogsFeature>(true);
        if (dialogs && dialogs->dialogView.Get() && dialogs->dialogView->view.Get())
            engine->FindObjectOfType<OpeningViews>(true)->dialogPanel = dialogs->dialogView->view->FirstPanel();
        Frames(3);
    }

    void Restart(const SceneTweak& tweak = {}, bool developerMode = false) {
        const int64_t next = engine->Clock().UtcNowTicks() + 60 * platform::TicksPerSecond;
        Stop();
        MakeEngine(next);
        Start(tweak, developerMode);
    }

    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0)
            Frame();
    }

    Dialogs::DialogsFeature& DialogsF() const { return Get<Dialogs::DialogsFeature>(); }
    Events::EventsFeature& Story() const { return Get<Events::EventsFeature>(); }
    Room::RoomFeature& RoomF() const { return Get<Room::RoomFeature>(); }
    std::string Console(const std::string& line) {
        std::string reply;
        engine->Console().Run(line, reply);
        return reply;
    }
    // Taps the dialog window's tap-to-continue area, as its button would.
    void TapToContinue() {
        Dialogs::Refs::DialogViewRefs& view = *DialogsF().dialogView;
        ASSERT_TRUE(view.bubbleBtn.Get() && view.bubbleBtn->GetGameObject().ActiveInHierarchy())
            << "the tap-to-continue area is not shown";
        view.bubbleBtn->OnClick.Invoke();
        Seconds(0.5);
    }
};

} // namespace storytest
