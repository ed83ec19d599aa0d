// Asset operations of the authoring tool, which the settings parsers and configs call after they change an
// authored asset. The game has no asset store of its own to change, so in the game every query answers
// nothing and every change does nothing: the callers stay the same in both places.
#pragma once

#include "framework/TypeKey.h"

#include <string>

namespace platform {
class Object;
}

namespace framework {

class SafeEditorUtility {
public:
    static platform::Object* CreateAssetOfType(const TypeKey&, const std::string&) { return nullptr; }
    template <typename T>
    static T* CreateAssetOfType(const std::string&) {
        return nullptr;
    }
    template <typename T>
    static T* CreateAssetOfTypeNextToAnotherAsset(const platform::Object*, const std::string&) {
        return nullptr;
    }
    static std::string GetAssetPath(const platform::Object*) { return {}; }
    static std::string GetAssetName(const platform::Object*) { return {}; }
    static std::string GetAssetNameWithoutExtension(const platform::Object*) { return {}; }
    static void RemoveAssetsAtPath(const std::string&) {}
    static void RemoveAsset(const platform::Object*) {}
    template <typename T>
    static void SetAssetDirty(const T&) {}
};

} // namespace framework
