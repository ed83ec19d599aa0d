/*
 * Finds a server function by name in a fixed table and carries out the taking of gifts from a
 * player's key. The caller runs the returned pointer with a context of store, player and time.
 * ConsumeGrant checks its parameter first, then compares, rewrites and records the claim inside
 * one store transaction, and builds its answer after that has committed.
 */
#include "platform/cloud/CloudFunctions.h"

#include "platform/cloud/CloudStore.h"

#include <optional>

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
    const std::string value = parameter["Value"].get<std::string>();
    if (!IsServerOwnedUserDataKey(key))
        return Fail(CloudErrorCode::InvalidArguments, "ConsumeGrant only takes the keys \"Currency\" and \"Box\"");
    std::optional<std::string> claim;
    if (parameter.contains("Claim")) {
        const nlohmann::json& text = parameter["Claim"];
        if (!text.is_string() || text.get_ref<const std::string&>().empty() ||
            text.get_ref<const std::string&>().size() > MaxGrantClaimLength)
            return Fail(CloudErrorCode::InvalidArguments,
                        "ConsumeGrant takes a claim of 1 to " + std::to_string(MaxGrantClaimLength) + " characters");
        claim = text.get<std::string>();
    }

    bool consumed = false;
    std::string left;
    std::string taken;
    // A mismatch and a repeated claim both return true: they are valid answers that write nothing.
    // False is kept for a store failure and rolls everything back.
    const bool ok = context.store.Transaction([&] {
        const auto record = context.store.ReadUserDataKey(context.playerId, key);
        const std::string held = record ? record->value : std::string();
        if (claim) {
            std::optional<std::string> earlier;
            if (!context.store.FindGrantClaim(context.playerId, key, *claim, earlier))
                return false;
            if (earlier) {
                // Taken before under this claim: the same answer again, and nothing more is removed.
                consumed = true;
                taken = *earlier;
                left = held;
                return true;
            }
        }
        // The match must end at the end of the text or at a comma, so no record is cut in half.
        // With "Coins_500" held, "Coins_50" finds '0' at index 8 and is not consumed.
        const bool atBoundary =
            held.size() == value.size() || (held.size() > value.size() && held[value.size()] == ',');
        if (held.compare(0, value.size(), value) != 0 || !atBoundary) {
            left = held;
            return true;
        }
        consumed = true;
        taken = value;
        left = held.substr(value.size());
        // The separator goes too, so the next record begins the text: taking "Coins_500" from
        // "Coins_500,Gems_5" leaves "Gems_5".
        if (!left.empty() && left.front() == ',')
            left.erase(0, 1);
        // An empty value takes nothing, so neither the key nor a claim is written.
        if (value.empty())
            return true;
        if (!context.store.WriteUserDataKey(context.playerId, key, left, context.nowTicks))
            return false;
        return !claim || context.store.AddGrantClaim(context.playerId, key, *claim, taken, context.nowTicks);
    });
    if (!ok)
        return Fail(CloudErrorCode::ServiceUnavailable, "The cloud store could not be written");
    CloudResult<nlohmann::json> out;
    out.value = {{"Consumed", consumed}, {"Left", left}};
    if (consumed)
        out.value["Taken"] = taken;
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
