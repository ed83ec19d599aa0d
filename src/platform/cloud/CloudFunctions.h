// The server functions that ExecuteCloudScript may run on the local cloud: a closed set, each registered
// here by name in C++. No function takes an amount or an item from the client; a name that is not listed
// is refused by the caller.
//
//   "ConsumeGrant" {"Key": "Currency" | "Box", "Value": text the client read, "Claim": text (optional)}
//       The client's way to say it has taken the gifts it read from a server-owned key. When the key's
//       text begins with Value (up to a record boundary ","), those records are removed and gifts the back
//       office added since stay. Answers {"Consumed": bool, "Left": text now held, "Taken": the records
//       removed, when consumed}.
//       With a Claim (an id the client made for this one take, at most MaxGrantClaimLength characters) the
//       take is recorded under it in the same store transaction, and a repeat of that claim is answered as
//       consumed again with the records it took, removing nothing more: a client that never heard the
//       answer asks again and gets the same one. An unknown claim is answered as without one.
#pragma once

#include "platform/cloud/CloudTypes.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class CloudStore;

inline constexpr size_t MaxGrantClaimLength = 128;

struct CloudFunctionContext {
    CloudStore& store;
    const std::string& playerId;
    int64_t nowTicks = 0;
};

using CloudFunction = CloudResult<nlohmann::json> (*)(CloudFunctionContext& context, const nlohmann::json& parameter);

// The function of that name, or nullptr.
CloudFunction FindCloudFunction(std::string_view name);

} // namespace platform
