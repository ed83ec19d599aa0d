// A pooled component that can put itself back: bound to the pool facade when a pool creates or prefills it,
// Put() returns it to its pool and then calls OnPut, in which it resets itself.
#pragma once

#include "framework/DefaultBehaviour.h"

#include "platform/core/Object.h"

namespace framework {

class ObjectPoolFeature;

class PoolObject : public DefaultBehaviour {
public:
    bool IsInitialized() const { return _isInitialized; }
    void Initialize(ObjectPoolFeature* objectPool);
    void Put();

protected:
    // Called after the instance went back to its pool.
    virtual void OnPut() = 0;

private:
    platform::Ref<ObjectPoolFeature> _objectPool;
    bool _isInitialized = false;
};

} // namespace framework
