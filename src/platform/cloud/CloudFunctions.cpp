#include "platform/cloud/CloudFunctions.h"

#include "platform/cloud/CloudStore.h"

namespace platform {

namespace {

CloudResult<nlohmann::json> Fail(CloudErrorCode code, std::string message) {
    CloudResult<nlohmann::json> out;
    out.error = CloudError{code, std::move(message)};
    return out;
}

CloudResult<nlohmann::json> ConsumeGrant(CloudFunctionContext& context, const nlohmann::json& parameter) {
    if (!parameter.is_object() || !parameter.contains("Key") || !parameter["Key"].is_string() ||
        !parameter.contains("Value") || !parameter["Value"].is_string())
        return Fail(CloudErrorCode::InvalidArguments, "ConsumeGrant takes {\"Key\": text, \"Value\": text}");
    const std::string key = parameter["Key"].get<std::string>();
    const std::string taken = parameter["Value"].get<std::string>();
    if (!IsServerOwnedUserDataKey(key))
        return Fail(CloudErrorCode::InvalidArguments, "ConsumeGrant only takes the keys \"Currency\" and \"Box\"");

    bool consumed = false;
    std::string left;
    const bool ok = context.store.Transaction([&] {
        const auto record = context.store.ReadUserDataKey(context.playerId, key);
        const std::string held = record ? record->value : std::string();
        const bool atBoundary =
            held.size() == taken.size() || (held.size() > taken.size() && held[taken.size()] == ',');
        if (held.compare(0, taken.size(), taken) != 0 || !atBoundary) {
            left = held;
            return true;
        }
        consumed = true;
        left = held.substr(taken.size());
        if (!left.empty() && left.front() == ',')
            left.erase(0, 1);
        if (taken.empty())
            return true;
        return context.store.WriteUserDataKey(context.playerId, key, left, context.nowTicks);
    });
    if (!ok)
        return Fail(CloudErrorCode::ServiceUnavailable, "The cloud store could not be written");
    CloudResult<nlohmann::json> out;
    out.value = {{"Consumed", consumed}, {"Left", left}};
    return out;
}

struct NamedFunction {
    std::string_view name;
    CloudFunction function;
};

constexpr NamedFunction Functions[] = {
    {"ConsumeGrant", &ConsumeGrant},
};

} // namespace

CloudFunction FindCloudFunction(std::string_view name) {
    for (const auto& f : Functions)
        if (f.name == name)
            return f.function;
    return nullptr;
}

} // namespace platform
