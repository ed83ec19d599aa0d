// The device's copy buffer (the player id, exported saves), through the running engine's device.
#pragma once

#include <string>

namespace Common {

class Clipboard {
public:
    static void CopyToClipboard(const std::string& text);
    // The same as CopyToClipboard.
    static void Copy(const std::string& text);
    // The text in the copy buffer; empty without a running engine.
    static std::string Get();
};

} // namespace Common
