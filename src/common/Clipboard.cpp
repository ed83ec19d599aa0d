/*
 * Passes text to and from the current engine's device, keeping no copy, and asks HasCurrent()
 * before each use of Current().
 */
#include "common/Clipboard.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Common {

void Clipboard::CopyToClipboard(const std::string& text) {
    if (!platform::Engine::HasCurrent()) {
        platform::Log::Error("Nothing can be copied without a running engine");
        return;
    }
    platform::Engine::Current().GetDevice().SetClipboard(text);
}

void Clipboard::Copy(const std::string& text) {
    CopyToClipboard(text);
}

std::string Clipboard::Get() {
    // Unlike CopyToClipboard, this logs no error.
    if (!platform::Engine::HasCurrent())
        return {};
    return platform::Engine::Current().GetDevice().GetClipboard();
}

} // namespace Common
