// The activation passes, run in this order for every batch of newly injected components, and the pass
// marks of injected methods. `Update` also labels the per-frame update in hook events.
#pragma once

#include <array>
#include <string_view>

namespace framework {

enum class ExecuteType {
    BeforeAwake = 0,
    Awake = 1,
    AfterAwake = 2,
    Start = 3,
    AfterStart = 4,
    Update = 5,
};

inline constexpr int ExecuteTypeCount = 6;

inline constexpr std::array<ExecuteType, ExecuteTypeCount> AllExecuteTypes = {
    ExecuteType::BeforeAwake, ExecuteType::Awake,      ExecuteType::AfterAwake,
    ExecuteType::Start,       ExecuteType::AfterStart, ExecuteType::Update,
};

// The pass in which an injected method runs. The numbers differ from ExecuteType's; a method runs in the
// pass of the same name.
enum class Execute {
    BeforeAwake = 0,
    AfterAwake = 1,
    AfterStart = 2,
};

constexpr std::string_view ExecuteTypeName(ExecuteType type) {
    switch (type) {
    case ExecuteType::BeforeAwake:
        return "BeforeAwake";
    case ExecuteType::Awake:
        return "Awake";
    case ExecuteType::AfterAwake:
        return "AfterAwake";
    case ExecuteType::Start:
        return "Start";
    case ExecuteType::AfterStart:
        return "AfterStart";
    case ExecuteType::Update:
        return "Update";
    }
    return "";
}

// The pass of the same name as the method's mark.
constexpr ExecuteType PassOf(Execute order) {
    switch (order) {
    case Execute::BeforeAwake:
        return ExecuteType::BeforeAwake;
    case Execute::AfterAwake:
        return ExecuteType::AfterAwake;
    case Execute::AfterStart:
        return ExecuteType::AfterStart;
    }
    return ExecuteType::BeforeAwake;
}

} // namespace framework
