/*
 * Logs a missing facade part once per operation name.
 */
#include "framework/MissingImplementation.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace framework {

void MissingImplementation::Report(const char* operation, const char* interface,
                                   const platform::Object* context) const {
    // insert tells whether the name is new, so a second PutObject report stays silent even with
    // another context.
    if (_reported.insert(operation).second)
        platform::Log::Error(
            fmt::format("{0}.{1}: nothing on the scene implements {2}", _facade, operation, interface), context);
}

} // namespace framework
