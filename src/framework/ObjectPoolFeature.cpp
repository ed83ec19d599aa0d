#include "framework/ObjectPoolFeature.h"

namespace framework {

void ObjectPoolFeature::PutObject(DefaultBehaviour* instance) {
    if (OnPutObjectCallback && instance)
        OnPutObjectCallback(*instance);
}

bool ObjectPoolFeature::IsPoolInitialized(const DefaultBehaviour* instance) const {
    return OnIsPoolInitializedCallback && OnIsPoolInitializedCallback(instance);
}

} // namespace framework
