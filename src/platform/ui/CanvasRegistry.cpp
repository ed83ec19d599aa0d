#include "platform/ui/CanvasRegistry.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EngineService.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform::ui {

namespace {
int Depth(const GameObject& go) {
    int depth = 0;
    for (const GameObject* p = go.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}
} // namespace

CanvasRegistry& CanvasRegistry::Of(Engine& engine) {
    return EngineService<CanvasRegistry>::Of(engine);
}

void CanvasRegistry::Add(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
        _canvases.push_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

void CanvasRegistry::Add(LayoutGroup* group) {
    if (std::none_of(_groups.begin(), _groups.end(), [group](const Entry& e) { return e.group == group; }))
        _groups.push_back({group, 0});
}

void CanvasRegistry::Remove(LayoutGroup* group) {
    std::erase_if(_groups, [group](const Entry& e) { return e.group == group; });
}

void CanvasRegistry::UpdateLayout() {
    // Indices: a layout hook never adds canvases, but stay safe should one wake something.
    for (size_t i = 0; i < _canvases.size(); ++i)
        if (Canvas* canvas = _canvases[i]; canvas->IsActiveAndEnabled())
            canvas->FitScreen();
    // Objects move between parents now and then; the depths are taken again each pass and the list, nearly
    // always in order already, is put back in order (a stable insertion sort keeps same-depth groups in the
    // order they woke).
    for (Entry& e : _groups)
        e.depth = Depth(e.group->GetGameObject());
    for (size_t i = 1; i < _groups.size(); ++i)
        for (size_t j = i; j > 0 && _groups[j - 1].depth > _groups[j].depth; --j)
            std::swap(_groups[j - 1], _groups[j]);
    for (size_t i = 0; i < _groups.size(); ++i)
        if (LayoutGroup* group = _groups[i].group; group->IsActiveAndEnabled())
            group->SetLayout();
}

} // namespace platform::ui
