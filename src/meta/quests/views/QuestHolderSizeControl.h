// Sizes the holder of the quests window's lists by the player level: a windowed panel for a new player, the
// full-screen one from `_minPlayerLevelForFullscreen` on. It sets only the holder's top and bottom insets
// (its horizontal extent stays as built), and only when the level crosses the mark.
#pragma once

#include "resources/experience/ExperienceFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace Quests::Views {

class QuestHolderSizeControl : public framework::UpdateSystem {
public:
    // Stretched vertically over its parent.
    platform::Ref<platform::GameObject> _holder;
    int32_t _minPlayerLevelForFullscreen = 1;
    // The insets applied now are the full-screen ones (as the holder is built).
    bool _isFullScreenActive = true;
    float _topPaddingFullScreen = 0.0f;
    float _bottomPaddingFullScreen = 0.0f;
    float _topPaddingWindow = 0.0f;
    float _bottomPaddingWindow = 0.0f;

    // Puts the holder's top edge `top` below its parent's and its bottom edge `bottom` above.
    static void SetVerticalInsets(platform::GameObject& holder, float top, float bottom);

protected:
    void OnUpdate() override;

private:
    framework::Inject<Experience::ExperienceFeature> _experienceFeature{this};
};

} // namespace Quests::Views
