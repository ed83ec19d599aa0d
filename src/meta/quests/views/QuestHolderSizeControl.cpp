/*
 * Checks the player level on each update and rewrites the holder's vertical size and position when
 * the level changes sides of the threshold. _isFullScreenActive must agree with the insets the
 * holder really has, because a matching flag means nothing is applied.
 */
#include "meta/quests/views/QuestHolderSizeControl.h"

namespace Quests::Views {

void QuestHolderSizeControl::SetVerticalInsets(platform::GameObject& holder, float top, float bottom) {
    platform::Transform& t = holder.GetTransform();
    // Screen coordinates grow downwards: the rectangle spans the parent less both insets, its pivot between.
    t.size.y = -(top + bottom);
    // With top 100, bottom 40 and pivot 0.5, size.y is -140 and y is 50 - 20 = 30, a shift
    // downwards.
    t.localPosition.y = top * (1.0f - t.pivot.y) - bottom * t.pivot.y;
}

void QuestHolderSizeControl::OnUpdate() {
    platform::GameObject* holder = _holder.Get();
    if (!holder || !_experienceFeature)
        return;
    const bool below = _experienceFeature->playerLevel < _minPlayerLevelForFullscreen;
    if (!below && !_isFullScreenActive) {
        SetVerticalInsets(*holder, _topPaddingFullScreen, _bottomPaddingFullScreen);
        _isFullScreenActive = true;
    } else if (below && _isFullScreenActive) {
        SetVerticalInsets(*holder, _topPaddingWindow, _bottomPaddingWindow);
        _isFullScreenActive = false;
    }
}

} // namespace Quests::Views
