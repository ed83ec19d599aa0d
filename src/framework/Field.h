// Flags of an injected field. Only DontInjectAtRuntime has an effect in the game (the injection pass skips
// the field); the others are marks for the authoring tool and are kept for the tables that carry them.
#pragma once

#include <cstdint>

namespace framework {

enum class Field : uint32_t {
    None = 0,
    Hide = 2,
    InjectInEditor = 4,
    InjectInEditorForce = 8,
    ReadOnly = 16,
    DontInjectAtRuntime = 32,
};

constexpr Field operator|(Field a, Field b) {
    return static_cast<Field>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// True when the two share a bit.
constexpr bool HasFlagFast(Field value, Field flag) {
    return (static_cast<uint32_t>(value) & static_cast<uint32_t>(flag)) != 0;
}

} // namespace framework
