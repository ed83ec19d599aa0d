// The settings window's scene references: its switches (each with an on face, an off face and a button), the
// language, privacy, consent, social page and subscription buttons, the version, and the player's id with its
// copy button; and the language screen with one button per offered language.
#pragma once

#include "core/localization/EnumLanguage.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace Views {
class ViewRefs;
}
namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

namespace SettingsView {

struct ToggleRefs {
    platform::Ref<platform::GameObject> onObj;
    platform::Ref<platform::GameObject> offObj;
    platform::Ref<platform::ui::Button> btn;
};

class SettingsViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    ToggleRefs soundToggle;
    ToggleRefs musicToggle;
    ToggleRefs hapticToggle;
    ToggleRefs pushesToggle;
    platform::Ref<platform::ui::Button> facebookBtn;
    platform::Ref<platform::ui::Text> versionText;
    platform::Ref<platform::ui::Button> privacyPolicyBtn;
    platform::Ref<platform::ui::Button> cmpButton;
    platform::Ref<platform::GameObject> externalSavesOnObj;
    platform::Ref<platform::GameObject> configOnObj;
    platform::Ref<platform::ui::Button> manageSubscriptionsBtn;
    platform::Ref<platform::ui::Button> languageBtn;
    platform::Ref<platform::ui::Text> languageText;
    platform::Ref<platform::ui::Text> playerIDLabel;
    platform::Ref<platform::ui::Button> playerIDButton;
    platform::Ref<platform::GameObject> copyIcon;
};

class LanguageBtnRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::ui::Image> img;
    platform::Ref<platform::ui::Text> text;
    std::string activeSprite;
    std::string normalSprite;
    Localization::Data::EnumLanguage language = Localization::Data::EnumLanguage::None;
};

class LanguagesViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    std::vector<platform::Ref<LanguageBtnRefs>> buttons;
};

// The addresses the window opens; authored, never a secret.
struct SettingsViewSettings {
    static constexpr const char* Path = "settings/SettingsViewSettings.json";

    std::string socialPageUrl;
    std::string subscriptionsUrl;

    template <class V> void Fields(V& v) {
        v("socialPageUrl", socialPageUrl);
        v("subscriptionsUrl", subscriptionsUrl);
    }
};

} // namespace SettingsView
