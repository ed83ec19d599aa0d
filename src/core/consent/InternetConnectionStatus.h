// What the consent flow's connection check last found.
#pragma once

namespace Consent {

enum class InternetConnectionStatus { Unknown = 0, Connected = 1, NotConnected = 2 };

} // namespace Consent
