#include "platform/core/Device.h"

#include "platform/core/Log.h"

namespace platform {

void Device::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (clipboardWriter)
        clipboardWriter(text);
}

std::string Device::GetClipboard() const {
    return clipboardReader ? clipboardReader() : _clipboard;
}

// No browser is started here: the page is recorded and named in a toast, as the phone would show it opening.
void Device::OpenUrl(const std::string& url) {
    _openedUrls.push_back(url);
    Log::Info("open url: " + url);
    ShowToast("Opening " + url);
}

void Device::ShowToast(const std::string& text) {
    _toasts.push_back(text);
    Log::Info("toast: " + text);
}

} // namespace platform
