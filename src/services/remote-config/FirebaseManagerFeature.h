// The remote configuration's facade: the settings (the store pages the forced-update screen opens), the
// forced-update screen's references, the values of the last successful fetch, and OnStartParse, raised on
// the main thread once fetched values are active, for the readers of the ad tuning, the forced update and the
// A/B group. In developer mode every key but "group" is read with "_dev" appended.
//
//     const std::string regions = remote->Value("interstitial_regions");
#pragma once

#include "framework/GuardedEvent.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <map>
#include <string>

namespace Views {
class ViewRefs;
}
namespace platform::ui {
class Button;
}

namespace RemoteConfig {

struct FirebaseManagerSettings {
    static constexpr const char* Path = "settings/FirebaseManagerSettings.json";

    std::string googlePlayGameUrl;
    std::string appStoreGameUrl;

    template <class V> void Fields(V& v) {
        v("googlePlayGameUrl", googlePlayGameUrl);
        v("appStoreGameUrl", appStoreGameUrl);
    }
};

class ForceUpdateViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> btn;
};

class FirebaseManagerFeature : public framework::SingleBehaviour {
public:
    static constexpr const char* GroupKey = "group";
    static constexpr const char* DevSuffix = "_dev";

    FirebaseManagerSettings settings;
    platform::Ref<ForceUpdateViewRefs> forceUpdateView;
    framework::GuardedEvent<> OnStartParse{"the remote configuration's OnStartParse"};

    // The key read for this name: "_dev" appended in developer mode, except for "group".
    static std::string KeyFor(const std::string& key, bool developerMode);
    std::string KeyFor(const std::string& key) const;
    // The active value of the key as named (empty text when it has none) and of the name in this mode.
    std::string GetValue(const std::string& key) const;
    std::string Value(const std::string& name) const { return GetValue(KeyFor(name)); }

    // Makes fetched values the active ones (main thread).
    void Activate(std::map<std::string, std::string> values);
    bool IsActivated() const { return _activated; }

private:
    framework::Inject<framework::DevFeature> _dev{this};
    std::map<std::string, std::string> _values;
    bool _activated = false;
};

} // namespace RemoteConfig
