// Builds the analytics dispatcher, its helpers, the global parameters and the profile report.
#pragma once

namespace platform {
class Scene;
}

namespace Analytics {

void BuildAnalytics(platform::Scene& scene);

} // namespace Analytics
