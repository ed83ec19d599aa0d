// An icon whose picture is packaged apart and fetched by address the first time the icon is shown: the
// image stays hidden while the picture loads and shows it at its native size once it has come. A failed
// load is logged and leaves the image hidden. The loaded picture is kept for later showings and let go
// when the object is destroyed. Loads go through the engine's template loader.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace platform {
class TemplateLoadHandle;
}

namespace platform::ui {
class Image;
}

namespace Common {

// A reference to a packaged asset by its address, with the load it started.
struct AssetReference {
    std::string address;
    std::shared_ptr<platform::TemplateLoadHandle> operationHandle;

    // The loaded picture's sprite name; none before its load succeeded or after its release.
    const std::string* LoadedPicture() const;
    void ReleaseAsset() { operationHandle.reset(); }
};

class LoadSpriteOnEnableObject : public platform::Component {
public:
    AssetReference sprite;
    platform::Ref<platform::ui::Image> icon;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetSprite();
    void OnLoadedSprite(platform::TemplateLoadHandle& handle);
};

} // namespace Common
