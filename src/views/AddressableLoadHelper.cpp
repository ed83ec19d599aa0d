/*
 * Turns a screen entry into a placed and registered instance by two routes that meet in Place.
 * LoadPrefab runs the entry's builder and finishes within the call, while LoadAddresablesData
 * starts a load and does the rest in its completion handler. In both, Place runs before
 * onComplete, so the caller receives an instance that is already positioned and handed to the
 * screen manager.
 */
#include "views/AddressableLoadHelper.h"

#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"

#include "platform/assets/TemplateLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Views {

// Unlike the background load, this reports failure to the caller: onComplete runs with nullptr
// after the error is logged.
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
        // A builder may leave its instance elsewhere; it is moved first because the child position
        // set by Place counts within the parent.
        if (instance->Parent() != parent)
            instance->SetParent(parent);
        Place(*instance, data.SiblingIndex);
    }
    if (onComplete)
        onComplete(instance);
}

void AddressableLoadHelper::LoadAddresablesData(const AddressableData& data, const OnComplete& onComplete) {
    if (data.AssetReference.empty()) {
        platform::Log::Error("A screen entry has no template address to load", this);
        return;
    }
    // The handler may run after `data` is gone, so it captures copies. The helper and the parent
    // are held as Refs and looked up again on completion, since either may have been destroyed
    // meanwhile.
    const platform::Ref<AddressableLoadHelper> self(this);
    const platform::Ref<platform::GameObject> parent = data.ParentForSpawn;
    const int siblingIndex = data.SiblingIndex;
    GetEngine()
        .Templates()
        .LoadAsync(data.AssetReference)
        ->Completed([self, parent, siblingIndex, onComplete](platform::TemplateLoadHandle& handle) {
            AddressableLoadHelper* helper = self.Get();
            if (!helper)
                return;
            const platform::ObjectTemplate* loaded = handle.Result();
            if (!loaded) {
                platform::Log::Error(
                    fmt::format("The screen template \"{0}\" failed to load: nothing to create", handle.Address()),
                    helper);
                return;
            }
            platform::GameObject* under = parent.Get();
            if (!under) {
                platform::Log::Error(
                    fmt::format("The screen template \"{0}\" loaded after its parent was gone", handle.Address()),
                    helper);
                return;
            }
            platform::GameObject* instance = under->Instantiate(*loaded);
            if (!instance) {
                platform::Log::Error(fmt::format("The screen template \"{0}\" made no object", handle.Address()),
                                     helper);
                return;
            }
            helper->Place(*instance, siblingIndex);
            if (onComplete)
                onComplete(instance);
        });
}

// Overrides the position the template came with. An instance without a screen record is still
// placed, just not registered.
void AddressableLoadHelper::Place(platform::GameObject& instance, int siblingIndex) {
    instance.SetSiblingIndex(siblingIndex);
    instance.GetTransform().localPosition = {0, 0};
    if (auto* record = instance.GetComponentInChildren<ViewRefs>(true); record && _views)
        _views->AddNewView(*record);
}

} // namespace Views
