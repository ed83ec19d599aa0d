/*
 * Fetches an icon's picture when the icon is enabled without one, and shows it when the load
 * completes. OnEnable either starts a load, waits for one already running or applies the picture
 * it holds; OnLoadedSprite and SetSprite finish the work. The load handle in sprite owns the
 * result until OnDestroy drops it.
 */
#include "views/components/LoadSpriteOnEnableObject.h"

#include "platform/assets/TemplateLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace Common {

const std::string* AssetReference::LoadedPicture() const {
    return operationHandle ? operationHandle->Picture() : nullptr;
}

void LoadSpriteOnEnableObject::OnEnable() {
    platform::ui::Image* image = icon.Get();
    if (!image) {
        platform::Log::Error("An icon loaded by address has no image to show it", this);
        return;
    }
    // After a failed load the handle is done but holds no picture, so the next enabling comes
    // through here and loads again.
    if (image->sprite.empty() && !sprite.LoadedPicture()) {
        image->SetEnabled(false);
        // A load still running from an earlier showing completes this one too.
        if (sprite.operationHandle && !sprite.operationHandle->IsDone())
            return;
        sprite.operationHandle = GetEngine().Templates().LoadAsync(sprite.address);
        // The handler holds a Ref, not this, because the component may be destroyed before the
        // load ends. The handle is stored before the handler is attached, since SetSprite reads
        // the picture through it.
        const platform::Ref<LoadSpriteOnEnableObject> self(this);
        sprite.operationHandle->Completed([self](platform::TemplateLoadHandle& handle) {
            if (LoadSpriteOnEnableObject* owner = self.Get())
                owner->OnLoadedSprite(handle);
        });
        return;
    }
    if (sprite.LoadedPicture())
        SetSprite();
}

void LoadSpriteOnEnableObject::OnLoadedSprite(platform::TemplateLoadHandle& handle) {
    // The handle runs each handler once, so nothing is left attached after this.
    if (handle.Picture())
        SetSprite();
    else
        platform::Log::Error("Load addressable failed for game object " + GetGameObject().Name(), this);
}

void LoadSpriteOnEnableObject::SetSprite() {
    platform::ui::Image* image = icon.Get();
    const std::string* picture = sprite.LoadedPicture();
    // Checked again because the image may have gone while the picture was loading.
    if (!image || !picture)
        return;
    image->sprite = *picture;
    image->SetEnabled(true);
    image->SetNativeSize();
}

void LoadSpriteOnEnableObject::OnDestroy() {
    sprite.ReleaseAsset();
}

} // namespace Common
