// A panel's entrance and exit ask for their sounds.
#include "views/ViewSoundsComponent.h"
#include "core/audio/AudioBuilder.h"
#include "core/audio/AudioFeature.h"
#include "core/save/SaveTestSupport.h"

#include "views/View.h"

#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Audio::Data::EnumSound;

class ViewSoundsComponentTest : public savetest::SaveSceneTest {};

TEST_F(ViewSoundsComponentTest, PanelEntranceAndExitAskForTheirSounds) {
    StartScene([](platform::Scene& scene) {
        Audio::BuildAudio(scene);
        platform::GameObject* panel = scene.CreateRoot("Panel");
        panel->AddComponent<Views::View>();
        panel->AddComponent<Audio::ViewSoundsComponent>();
    });
    auto& audio = *engine.FindObjectOfType<Audio::AudioFeature>(true);
    auto& view = *engine.FindObjectOfType<Views::View>(true);
    Frame();
    // Clearing drops whatever was requested up to the end of the first frame, so the exact sizes
    // below count only what Show and Hide add.
    audio.soundsToPlay.clear();

    view.Show();
    ASSERT_EQ(audio.soundsToPlay.size(), 1u);
    EXPECT_EQ(audio.soundsToPlay[0].type, EnumSound::ViewShow);
    view.Hide();
    // No frame runs between Show and Hide, so the list still holds the entrance request at index 0
    // and the exit request lands at index 1.
    ASSERT_EQ(audio.soundsToPlay.size(), 2u);
    EXPECT_EQ(audio.soundsToPlay[1].type, EnumSound::ViewHide);
}

} // namespace
