/*
 * Lets a pooled component return itself through its facade, which is held by reference and checked
 * on each Put because it may be gone by then.
 */
#include "framework/PoolObject.h"

#include "framework/ObjectPoolFeature.h"

#include "platform/core/Log.h"

namespace framework {

void PoolObject::Initialize(ObjectPoolFeature* objectPool) {
    _objectPool = objectPool;
    _isInitialized = true;
}

void PoolObject::Put() {
    ObjectPoolFeature* pool = _objectPool.Get();
    if (!_isInitialized || !pool) {
        platform::Log::Error("Pool Object Not Initialized yet!", this);
        return;
    }
    pool->PutObject(this);
    // Not reached when PutObject throws.
    OnPut();
}

} // namespace framework
