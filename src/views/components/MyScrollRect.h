// The scroll list of the game's windows: the engine's scroll view plus scrolling a child to the centre or the
// top of the view, events at the start and end of a drag, and, with a MyScrollRectSettings beside it, a
// vertical snap. Snap points are the vertical normalised positions that centre each active child of the
// content. After each drag the list snaps once, when it has slowed down (or left its bounds): to the nearest
// point, or after a fast flick to its neighbour in the flick's direction. Vertical scrolling is switched off
// while there are fewer than two points.
#pragma once

#include "views/components/EnumScrollPosition.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <vector>

namespace Common {

class MyScrollRectSettings;

class MyScrollRect : public platform::ui::ScrollRect {
public:
    platform::ui::UiEvent<> OnBeginDragging;
    platform::ui::UiEvent<> OnEndDragging;
    bool isDragging = false;

    // Brings `target` to the centre (or its top edge to the top) of the view along the axis, over
    // transitionTime seconds or at once when it is 0 or less. Stops the list's velocity and running scrolls.
    void ScrollToRectCenter(platform::GameObject& target, platform::ui::Axis axis, float transitionTime,
                            EnumScrollPosition scrollPosition = EnumScrollPosition::Center);
    // Stops the scrolls of the list and its content and puts the content at (0, 0) with no velocity.
    void ResetScroll();
    // Recomputes the snap points when the number of active children changed since the last time.
    void GetAnchorPointsOnChildCountChanged();
    // The glide to the point tweenToContentId of the settings (an authoring aid).
    void TestTween();

    const std::optional<std::vector<float>>& AnchoredPoints() const { return _anchoredPoints; }
    MyScrollRectSettings* Settings() const { return _settings.Get(); }
    // The snap glide started since the last drag began; empty before.
    const std::optional<platform::tween::Tween>& SnapTween() const { return _tween; }

    // The normalised position along the axis at which `target` is centred in the view, within [0, 1].
    static float ScrollToCenter(const platform::ui::ScrollRect& scrollView, const platform::GameObject& target,
                                platform::ui::Axis axis);
    // The box around the four corners of `source` in the local space of `target`; an empty box at the origin
    // without a source.
    static platform::Rect TransformBoundsTo(const platform::GameObject* source, const platform::GameObject& target);
    // `distance` as a share of the hidden length along the axis (content size less view size, in the view's
    // space); 0 when nothing is hidden.
    static float NormalizeScrollDistance(const platform::ui::ScrollRect& scrollView, platform::ui::Axis axis,
                                         float distance);

    void OnBeginDrag(platform::input::PointerEventData& data) override;
    void OnEndDrag(platform::input::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The new normalised position that brings `target` to the centre or the top; the first half of
    // ScrollToRectCenter.
    static float TargetPosition(const platform::ui::ScrollRect& scrollView, const platform::GameObject& target,
                                platform::ui::Axis axis, EnumScrollPosition scrollPosition);
    void ComputeAnchoredPoints();
    void SnapStep();
    void GlideTo(float point);
    int ActiveChildCount() const;

    platform::Ref<MyScrollRectSettings> _settings;
    std::optional<platform::tween::Tween> _tween;
    std::optional<std::vector<float>> _anchoredPoints;
    int _childCount = 0;
};

} // namespace Common
