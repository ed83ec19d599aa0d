// The one rule for a facade operation whose work lives in a component found by injection, asked while no
// such component is on the scene: the first ask of each operation logs
// "{facade}.{operation}: nothing on the scene implements {interface}", and the operation answers its safe value.
#pragma once

#include "framework/Inject.h"

#include <string>
#include <unordered_set>

namespace platform {
class Object;
}

namespace framework {

class MissingImplementation {
public:
    explicit MissingImplementation(const char* facade) : _facade(facade) {}

    // The implementation `part` holds; none (reported once per operation) when there is none.
    template <class T>
    T* Find(const Inject<T>& part, const char* operation, const char* interface,
            const platform::Object* context = nullptr) const {
        T* found = part.Get();
        if (!found)
            Report(operation, interface, context);
        return found;
    }

    void Report(const char* operation, const char* interface, const platform::Object* context = nullptr) const;

private:
    const char* _facade;
    mutable std::unordered_set<std::string> _reported;
};

} // namespace framework
