#include "views/AddressableLoadHelper.h"

#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Views {

void AddressableLoadHelper::LoadPrefab(const AddressableData& data, const OnComplete& onComplete) {
    platform::GameObject* parent = data.ParentForSpawn.Get();
    platform::GameObject* instance = nullptr;
    if (!parent)
        platform::Log::Error("A screen template has no parent to be created under", this);
    else if (!data.Prefab)
        platform::Log::Error("A screen entry has no template", this);
    else
        instance = data.Prefab(*parent);

    if (instance) {
        if (instance->Parent() != parent)
            instance->SetParent(parent);
        instance->SetSiblingIndex(data.SiblingIndex);
        instance->GetTransform().localPosition = {0, 0};
        if (auto* record = instance->GetComponentInChildren<ViewRefs>(true); record && _views)
            _views->AddNewView(*record);
    }
    if (onComplete)
        onComplete(instance);
}

} // namespace Views
