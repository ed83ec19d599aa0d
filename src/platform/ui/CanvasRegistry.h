// The canvases and layout groups that have woken in one engine, so the layout pass goes straight to them
// instead of walking every object and asking each component what it is. Canvases and groups join when they
// wake and leave when they are destroyed; the pass skips those that are not active and enabled.
#pragma once

#include "platform/core/Engine.h"

#include <vector>

namespace platform::ui {

class Canvas;
class LayoutGroup;

class CanvasRegistry {
public:
    static constexpr FrameStage HookStage = FrameStage::Render;

    explicit CanvasRegistry(Engine&) {}
    static CanvasRegistry& Of(Engine& engine);
    void OnFrame() {}

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    void Add(LayoutGroup* group);
    void Remove(LayoutGroup* group);

    // Root canvases take the screen's size, then every active group arranges its children, parents before
    // children (a group's own size may come from the group above it).
    void UpdateLayout();

private:
    struct Entry {
        LayoutGroup* group;
        int depth;
    };

    std::vector<Canvas*> _canvases;
    std::vector<Entry> _groups;
};

} // namespace platform::ui
