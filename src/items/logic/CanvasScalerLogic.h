// Adapts the board's canvases to the screen's shape once a frame: when the aspect ratio (width / height)
// changes, every canvas scaler of the board matches the height when the screen is wider than 0.59375 (19 by
// 32), and the width otherwise.
#pragma once

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"

namespace Items::Logic {

class CanvasScalerLogic : public framework::UpdateSystem {
public:
    static constexpr float WideAspectRatio = 0.59375f;

protected:
    void OnUpdate() override;

private:
    framework::Inject<ItemsFeature> _items{this};
    float _lastAspectRatio = 0.0f;
};

} // namespace Items::Logic
