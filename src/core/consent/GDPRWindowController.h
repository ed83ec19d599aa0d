// The consent window: its header, the consent text naming the publisher, a terms button and a privacy button that open
// their pages in the device's browser, and the accept button. Initialize sets the texts and the accept
// action when the window is created; once the framework has woken the window its panels are shown. Accept
// runs the accept action, then any confirmation added after it, then hides the panels and destroys the
// window's object once they are hidden, so no hidden window is left behind.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui
namespace Views {
class ViewRefs;
}

namespace Consent {

class GDPRWindowController : public framework::DefaultBehaviour {
public:
    platform::Ref<platform::ui::Text> headerLabel;
    platform::Ref<platform::ui::Text> gdprMainLabel;
    platform::Ref<platform::ui::Text> termsLabel;
    platform::Ref<platform::ui::Text> privacyLabel;
    platform::Ref<platform::ui::Text> acceptLabel;
    platform::Ref<platform::ui::Button> acceptLinkButton;
    platform::Ref<platform::ui::Button> termsLinkButton;
    platform::Ref<platform::ui::Button> privacyLinkButton;
    platform::Ref<Views::ViewRefs> view;

    void Initialize(std::function<void()> onAccept, const std::string& mainText, const std::string& termsButton,
                    const std::string& privacyButton, const std::string& linkTerms, const std::string& linkPrivacy,
                    const std::string& accept);
    // The window's header, set with the other texts when the window is created.
    void SetHeader(const std::string& header);
    // One more action on the accept button, after those added before.
    void AddOnClickListener(std::function<void()> onConfirmed);
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnAwake() override;

private:
    void HideAndDestroy();

    bool _isInitialized = false;
    bool _closing = false;
};

} // namespace Consent
