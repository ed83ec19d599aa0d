// A logic of the lighter feature pattern (see Feature.h). `Logic<>` is the untyped base a feature lists;
// `Logic<HapticsFeature>` keeps its feature typed:
//
//     class VibrationsLogic : public framework::Logic<HapticsFeature> { ... Feature()->... };
//
// Initialize with a feature of another class is a conversion error (std::bad_cast).
#pragma once

#include "framework/core/Feature.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <typeinfo>

namespace framework {

template <> class Logic<void> : public platform::Component {
public:
    virtual void Initialize(framework::Feature& feature) = 0;
};

template <class T = void> class Logic : public Logic<void> {
public:
    // The feature that last initialized this logic; none once it is destroyed.
    T* Feature() const { return _feature.Get(); }
    void SetFeature(T* feature) { _feature = feature; }

    void Initialize(framework::Feature& feature) override {
        T* typed = dynamic_cast<T*>(&feature);
        if (!typed)
            throw std::bad_cast();
        _feature = typed;
    }

private:
    platform::Ref<T> _feature;
};

} // namespace framework
