/*
 * Answers a tool gain by building pieces with the tool's picture and handing them to the core
 * logic, which flies and destroys them. It keeps no state between gains beyond its subscription,
 * and it does not listen for landings.
 */
#include "resources/collectables/CollectToolsLogic.h"

#include "resources/collectables/CollectableRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

namespace Collectables {

CollectToolsLogic::CollectToolsLogic() = default;
CollectToolsLogic::~CollectToolsLogic() = default;

void CollectToolsLogic::OnAwake() {
    if (_toolsCore)
        _onAnimate = _toolsCore->OnToolAmountAnimate.Subscribe(
            [this](GoldenTools::Data::EnumTool tool, int32_t delta, GoldenTools::Data::EnumToolsChangeReason) {
                OnToolAmountAnimate(tool, delta);
            });
}

void CollectToolsLogic::OnDestroyed() {
    _onAnimate.Disconnect();
}

void CollectToolsLogic::OnToolAmountAnimate(GoldenTools::Data::EnumTool tool, int32_t delta) {
    if (delta < 1 || !_collectables || !_core)
        return;
    CollectableRefs* entry = nullptr;
    // The canvas and parent come from the first entry that names the main board explicitly; an
    // entry with an empty board list does not match here.
    for (const auto& candidate : _collectables->items) {
        CollectableRefs* refs = candidate.Get();
        if (refs &&
            std::find(refs->fields.begin(), refs->fields.end(), Items::Data::EnumField::Main) != refs->fields.end()) {
            entry = refs;
            break;
        }
    }
    if (!entry || !entry->parent) {
        platform::Log::Error("No collect destination serves the main board; the tools are shown without an effect",
                             this);
        return;
    }
    const GoldenTools::Settings::ToolSettings* settings = _toolsCore->GetSettings(tool);
    // A gain of 120 makes 50 pieces and a gain of 3 makes 3. Each carries 1, as no amounts are
    // passed below.
    const int32_t count = std::min(delta, CollectablesCoreLogic::MaxPieces);
    std::vector<platform::GameObject*> pieces;
    for (int32_t i = 0; i < count; ++i) {
        platform::GameObject* piece = entry->parent->Instantiate(_collectables->settings.itemPiece);
        // Without settings for the tool, the piece keeps the template's picture and still flies.
        if (auto* image = piece->GetComponentInChildren<platform::ui::Image>(true); image && settings)
            image->sprite = settings->sprite;
        pieces.push_back(piece);
    }
    // An empty zone makes the core logic start the pieces from the feature's default zone.
    const platform::Ref<platform::GameObject> zone = _tools ? _tools->spawnZone : platform::Ref<platform::GameObject>();
    _core->ShowEffect(EnumCollectable::Tool, Items::Data::EnumField::Main, pieces, entry->canvasToOverrideSorting.Get(),
                      {zone});
}

} // namespace Collectables
