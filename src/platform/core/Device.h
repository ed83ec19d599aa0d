// What the game asks of the device: app and system facts, network reachability, the copy buffer, the
// browser and toasts. Here these are plain state that the front end (window or headless runner) sets,
// and requests are recorded so that tests can see them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, Editor = 2 };

class Device {
public:
    std::string appVersion = "0.1.0";
    std::string operatingSystem = "Linux";
    std::string systemLanguage = "English";
    // Language and country joined by "-".
    std::string locale = "en-US";
    std::string deviceUniqueId;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isEditor = false;
    bool isDebugBuild = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    void SetClipboard(const std::string& text);
    std::string GetClipboard() const;
    void OpenUrl(const std::string& url);
    void ShowToast(const std::string& text);

    // The window front end may route the copy buffer to the system's.
    std::function<void(const std::string&)> clipboardWriter;
    std::function<std::string()> clipboardReader;

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    const std::vector<std::string>& Toasts() const { return _toasts; }
    // How many of Toasts() a drawn toast view has taken; the next scene's view goes on from there.
    size_t toastsDrawn = 0;

private:
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _toasts;
};

} // namespace platform
