// The splitter's effect over an item it cuts in two: its particle systems, played together. An item view
// makes it from its template the first time the splitter cuts its item and keeps it, hidden, for the next.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleSystem.h"

#include <vector>

namespace Items::Refs {

class SplitterEffectRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::particles::ParticleSystem>> pss;

    // Shows the effect and plays every system from its start.
    void Play() {
        GetGameObject().SetActive(true);
        for (const auto& system : pss)
            if (system) {
                system->Stop(true);
                system->Play();
            }
    }
};

} // namespace Items::Refs
