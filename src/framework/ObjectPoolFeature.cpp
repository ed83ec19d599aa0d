/*
 * Forwards the non-template pool calls to the injected pool.
 */
#include "framework/ObjectPoolFeature.h"

namespace framework {

void ObjectPoolFeature::PutObject(DefaultBehaviour* instance) {
    // The pool is looked up first, so its absence is logged even for a null instance.
    if (IObjectPool* pool = Pool("PutObject"); pool && instance)
        pool->PutObject(*instance);
}

bool ObjectPoolFeature::IsPoolInitialized(const DefaultBehaviour* instance) const {
    const IObjectPool* pool = Pool("IsPoolInitialized");
    return pool && pool->IsPoolInitialized(instance);
}

} // namespace framework
