// The lighter feature pattern, beside the component framework: a plain engine component that hands itself
// to a fixed list of logics when the engine creates it, with no registration, injection or activation (the
// framework's lookups never find it). A logic therefore finds its feature set from its own creation on,
// provided the feature is created first: build the feature's objects inactive, add the Feature before its
// logics (on the same object or an ancestor), fill featureLogics, then activate.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace framework {

template <class T> class Logic;

class Feature : public platform::Component {
public:
    // The feature's logics, in authored order.
    std::vector<platform::Ref<Logic<void>>> featureLogics;

    const std::vector<platform::Ref<Logic<void>>>& Logics() const { return featureLogics; }
    // Authoring helper: every Logic on this object and its children, inactive ones included.
    void ReFillLogics();

protected:
    // Initializes every listed logic in order; an exception from one stops the loop and reaches the engine.
    // A subclass that overrides it calls it first.
    void Awake() override;
};

} // namespace framework
