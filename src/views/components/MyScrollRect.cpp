/*
 * Extends the engine's scroll rect with scrolling to a chosen child and with snapping to the
 * children's centres. Both rest on TargetPosition, which turns a child's place in the view into a
 * normalized scroll position from 0 to 1. When the settings ask for snapping, Update refreshes the
 * anchor points and runs SnapStep before the base class moves the content. SnapStep waits for the
 * drag to end and the list to slow down, picks a point and hands it to GlideTo. The running glide
 * is held in _tween, which a new drag kills and clears.
 */
#include "views/components/MyScrollRect.h"

#include "views/components/MyScrollRectSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Matrix2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Common {

using platform::tween::Tweens;
using platform::ui::Axis;
using platform::ui::RectTransform;

namespace {

float NormalizedAlong(const platform::ui::ScrollRect& scrollView, Axis axis) {
    return axis == Axis::Horizontal ? scrollView.HorizontalNormalizedPosition()
                                    : scrollView.VerticalNormalizedPosition();
}

} // namespace

// --- engine callbacks ------------------------------------------------------------------------------

void MyScrollRect::Awake() {
    _settings = GetComponent<MyScrollRectSettings>();
}

void MyScrollRect::Start() {
    // Settings are added after the list they need, so they may not have been there when the list woke.
    if (!_settings)
        _settings = GetComponent<MyScrollRectSettings>();
}

void MyScrollRect::Update() {
    if (MyScrollRectSettings* settings = _settings.Get()) {
        settings->normalizedPos = VerticalNormalizedPosition();
        if (settings->tweenToContentsCenters) {
            GetAnchorPointsOnChildCountChanged();
            SnapStep();
        }
    }
    ScrollRect::Update();
}

void MyScrollRect::OnBeginDrag(platform::input::PointerEventData& data) {
    // The glide would otherwise fight the finger over the position. SnapStep starts nothing while
    // _tween is set, so clearing it lets the list snap again after this drag.
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
    ScrollRect::OnBeginDrag(data);
    isDragging = true;
    OnBeginDragging.Invoke();
}

void MyScrollRect::OnEndDrag(platform::input::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    isDragging = false;
    OnEndDragging.Invoke();
}

// --- scrolling to a child --------------------------------------------------------------------------

platform::Rect MyScrollRect::TransformBoundsTo(const platform::GameObject* source, const platform::GameObject& target) {
    // An empty rectangle makes a list without content count as having nothing to scroll in
    // NormalizeScrollDistance.
    if (!source)
        return {};
    // The corners go from the source's space to the world and from there into the target's, so
    // boxes of differently placed or scaled objects can be compared.
    const platform::ui::Matrix2D toTarget =
        RectTransform::LocalToWorld(target).Inverse() * RectTransform::LocalToWorld(*source);
    return toTarget.Bounds(RectTransform::LocalRect(*source));
}

// Converts a distance in the view's units into a share of the scroll range, which is the part of
// the content that does not fit. Content 1000 high in a view 400 high hides 600, so a distance of
// 150 gives 0.25.
float MyScrollRect::NormalizeScrollDistance(const platform::ui::ScrollRect& scrollView, Axis axis, float distance) {
    const platform::GameObject& view = scrollView.View();
    const platform::Rect viewRect = RectTransform::LocalRect(view);
    const platform::Rect contentBox = TransformBoundsTo(scrollView.content.Get(), view);
    const float hidden =
        axis == Axis::Horizontal ? contentBox.width - viewRect.width : contentBox.height - viewRect.height;
    // Content that fits the view has nothing to scroll; dividing by it would give no position at all.
    if (hidden <= 0)
        return 0;
    return distance / hidden;
}

// Finds the normalized position that would bring the target into place, without moving anything.
// Say the list is at 1, its top, with 600 units hidden, and a child's centre lies 150 below the
// view's centre: the distance 150 becomes 0.25 and the result is 0.75.
float MyScrollRect::TargetPosition(const platform::ui::ScrollRect& scrollView, const platform::GameObject& target,
                                   Axis axis, EnumScrollPosition scrollPosition) {
    const platform::GameObject& view = scrollView.View();
    const platform::Rect viewRect = RectTransform::LocalRect(view);
    const platform::Rect box = TransformBoundsTo(&target, view);
    const bool top = scrollPosition == EnumScrollPosition::Top;
    float distance;
    if (axis == Axis::Horizontal) {
        // On the horizontal axis, Top lines up the right edges.
        distance = top ? (viewRect.x + viewRect.width) - (box.x + box.width) : viewRect.Center().x - box.Center().x;
    } else {
        // Vertical positions grow towards the top of the content while the interface's y grows downwards.
        distance = top ? box.y - viewRect.y : box.Center().y - viewRect.Center().y;
    }
    const float position = NormalizedAlong(scrollView, axis) - NormalizeScrollDistance(scrollView, axis, distance);
    // Children near either end cannot be fully centred; the list then stops at its end.
    return std::clamp(position, 0.0f, 1.0f);
}

float MyScrollRect::ScrollToCenter(const platform::ui::ScrollRect& scrollView, const platform::GameObject& target,
                                   Axis axis) {
    return TargetPosition(scrollView, target, axis, EnumScrollPosition::Center);
}

void MyScrollRect::ScrollToRectCenter(platform::GameObject& target, Axis axis, float transitionTime,
                                      EnumScrollPosition scrollPosition) {
    // Leftover inertia would carry the list away from the position set below.
    velocity = {};
    const float position = TargetPosition(*this, target, axis, scrollPosition);
    // Needed for the immediate move as well: a glide still running would overwrite the new
    // position in its next step.
    Tweens::Kill(*this);
    if (transitionTime > 0) {
        if (axis == Axis::Horizontal)
            Tweens::HorizontalNormalizedPosition(*this, position, transitionTime);
        else
            Tweens::VerticalNormalizedPosition(*this, position, transitionTime);
    } else if (axis == Axis::Horizontal) {
        SetHorizontalNormalizedPosition(position);
    } else {
        SetVerticalNormalizedPosition(position);
    }
}

void MyScrollRect::ResetScroll() {
    // The list's own glides move the content too, so they stop with the content's animations.
    Tweens::Kill(*this);
    if (platform::GameObject* c = content.Get()) {
        Tweens::Kill(*c);
        c->GetTransform().localPosition = {};
    }
    velocity = {};
}

// --- snapping --------------------------------------------------------------------------------------

int MyScrollRect::ActiveChildCount() const {
    const platform::GameObject* c = content.Get();
    if (!c)
        return 0;
    int count = 0;
    for (int i = 0; i < c->ChildCount(); ++i)
        count += c->Child(i)->ActiveSelf() ? 1 : 0;
    return count;
}

void MyScrollRect::GetAnchorPointsOnChildCountChanged() {
    // Only the number of active children is compared, so swapping one for another goes unnoticed
    // here. SnapStep and TestTween compute the points afresh before choosing one.
    const int count = ActiveChildCount();
    if (count == _childCount)
        return;
    _childCount = count;
    ComputeAnchoredPoints();
}

// Collects the scroll position that centres each active child, in child order. Inactive children
// take no index: if the first child is inactive, point 0 belongs to the second. With no active
// child the optional is emptied, so a non-empty optional holds at least one point.
void MyScrollRect::ComputeAnchoredPoints() {
    std::vector<float> points;
    if (const platform::GameObject* c = content.Get())
        for (int i = 0; i < c->ChildCount(); ++i)
            if (const platform::GameObject* child = c->Child(i); child->ActiveSelf())
                points.push_back(ScrollToCenter(*this, *child, Axis::Vertical));
    if (points.empty()) {
        _anchoredPoints.reset();
        return;
    }
    // The settings get their copy first, because the move below empties the local vector.
    if (MyScrollRectSettings* settings = _settings.Get())
        settings->anchoredPoints = points;
    _anchoredPoints = std::move(points);
}

void MyScrollRect::SnapStep() {
    // Dereferenced unchecked: Update calls this only after finding the settings.
    MyScrollRectSettings& settings = *_settings.Get();
    // A lone child has nowhere to snap to, so dragging is switched off for it.
    vertical = _anchoredPoints && _anchoredPoints->size() != 1;
    if (isDragging)
        return;
    const float speed = velocity.Length();
    const float current = VerticalNormalizedPosition();
    // A fast list is left to run on while it is within its range. Outside 0 to 1 it is caught at
    // any speed.
    if (speed >= settings.maxVelocityForTweenToContentsCenters && current >= 0 && current <= 1)
        return;
    if (_tween)
        return;
    ComputeAnchoredPoints();
    if (!_anchoredPoints)
        return;
    const std::vector<float>& points = *_anchoredPoints;

    // For points 1, 0.5 and 0 and a current position of 0.7 the gaps are 0.3, 0.2 and 0.7, so
    // index 1 wins. The comparison is strict, so of two equally near points the earlier one stays.
    int closestId = 0;
    for (int i = 1; i < static_cast<int>(points.size()); ++i)
        if (std::fabs(points[i] - current) < std::fabs(points[closestId] - current))
            closestId = i;
    // A list that still has some speed goes one child further in its direction instead of settling
    // on the nearest.
    if (settings.tweenToNextPoint && speed >= settings.minVelocityToTweenToNextPoint) {
        // Content moving up the screen brings the later children into view.
        const float upward = -velocity.y;
        // Continuing the example, a velocity.y of -300 gives upward 300 and moves index 1 to 2.
        // The clamp keeps the first and last child from stepping out of the list, and a vertical
        // speed of zero counts as forward.
        closestId = std::clamp(closestId + (upward >= 0 ? 1 : -1), 0, static_cast<int>(points.size()) - 1);
        platform::Log::Info("anchoredPoint changed", this);
    }
    const float closest = points[closestId];
    platform::Log::Info(
        fmt::format("closestPointId:{}/_anchoredPoints.length:{}/closestPoint:{}", closestId, points.size(), closest),
        this);
    GlideTo(closest);
}

void MyScrollRect::GlideTo(float point) {
    const MyScrollRectSettings& settings = *_settings.Get();
    const float height = content ? RectTransform::RectSize(*content.Get()).y : 0;
    // The time grows with the distance, so glides keep one average speed: a gap of 0.25 over
    // content 1200 high at tweenSpeed 600 takes 0.5 seconds. tweenSpeed must be above zero.
    // Without content the height, and so the time, is zero.
    const float duration = std::fabs(point - VerticalNormalizedPosition()) * height / settings.tweenSpeed;
    _tween = Tweens::VerticalNormalizedPosition(*this, point, duration).SetEase(settings.tweenEase);
}

// Glides to the point numbered tweenToContentId, whatever the list's speed, and logs an error when
// there are no settings or no such point.
void MyScrollRect::TestTween() {
    MyScrollRectSettings* settings = _settings.Get();
    if (!settings) {
        platform::Log::Error("There is no MyScrollRectSettings on " + GetGameObject().Name(), this);
        return;
    }
    ComputeAnchoredPoints();
    const int id = settings->tweenToContentId;
    // The id counts active children from 0. The test for no points comes first because size is
    // read through the optional.
    if (!_anchoredPoints || id < 0 || id >= static_cast<int>(_anchoredPoints->size())) {
        platform::Log::Error("Incorrect tweenToContentId!", this);
        return;
    }
    GlideTo((*_anchoredPoints)[id]);
}

} // namespace Common
