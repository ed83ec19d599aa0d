// Outlines that help a level's author place things: a block's box (`LevelBlockGismos`) and a marked point
// (`Point3dGismos`). They are drawn only in developer mode, as thin lines over the object, and never in a
// release build. Sizes and offsets are in scene units of PixelsPerUnit reference pixels; the depth axis is
// not seen in our flat scene. They are framework components: developer mode reaches them by injection, and
// until it has (or in a release build, where there is none) nothing is drawn.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "framework/Inject.h"
#include "framework/dev/DevFeature.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform::ui {
class WireShape;
}

namespace Common {

class DeveloperGismo : public framework::DefaultBehaviour {
public:
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr platform::Color LineColor{0.2f, 1.0f, 0.4f, 0.9f};

    // The outline, shown only while developer mode is on; none before the first frame.
    platform::ui::WireShape* Shape() const { return _shape.Get(); }

protected:
    void OnStart() override;
    void Update() override;
    virtual void Outline(platform::ui::WireShape& shape) const = 0;

private:
    void Refresh();

    platform::Ref<platform::ui::WireShape> _shape;
    framework::Inject<framework::DevFeature> _dev{this};
};

// A wire box of blockSize centred at the object's position plus centerOffset.
class LevelBlockGismos : public DeveloperGismo {
public:
    platform::Vector3 blockSize;
    platform::Vector3 centerOffset;

protected:
    void Outline(platform::ui::WireShape& shape) const override;
};

// A wire sphere of radius Radius at the object's position, seen as a circle.
class Point3dGismos : public DeveloperGismo {
public:
    static constexpr float Radius = 0.2f;

protected:
    void Outline(platform::ui::WireShape& shape) const override;
};

} // namespace Common
