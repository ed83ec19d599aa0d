/*
 * Drives one material value with a tween that an endless routine restarts. Enabling starts the
 * routine, and the tween it launches runs beside the routine's next wait.
 */
#include "views/components/ShineComponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace Common {

using platform::ui::Material;

void ShineComponent::Awake() {
    _image = GetComponent<platform::ui::Image>();
    if (!_image) {
        platform::Log::Error("ShineComponent on " + GetGameObject().Name() + " has no image to shine on", this);
        return;
    }
    if (!_image->material)
        _image->material = std::make_shared<Material>("Shine");
}

void ShineComponent::OnEnable() {
    StopAllRoutines();
    if (_image)
        StartRoutine(Shine());
}

platform::Routine ShineComponent::Shine() {
    for (;;) {
        co_yield platform::WaitForSeconds(PauseSeconds);
        // Returns once the tween is started, so sweeps begin 5 seconds apart: 3 seconds of motion,
        // then 2 of rest.
        Sweep();
    }
}

void ShineComponent::Sweep() {
    const std::shared_ptr<Material> material = _image->GetMaterialForRendering();
    if (!material)
        return;
    platform::tween::Tweens::Kill(*material);
    // A finished sweep leaves the value at 1 and the tween starts from what its getter reads, so
    // without this reset it would run from 1 to 1.
    material->SetFloat("_ShineLocation", 0);
    const platform::Ref<Material> ref(material.get());
    platform::tween::Tweens::To(
        GetEngine(), [ref] { return ref ? ref->GetFloat("_ShineLocation") : 0.0f; },
        [ref](float location) {
            if (Material* shining = ref.Get())
                shining->SetFloat("_ShineLocation", location);
        },
        1.0f, SweepSeconds)
        .SetTarget(material.get());
}

} // namespace Common
