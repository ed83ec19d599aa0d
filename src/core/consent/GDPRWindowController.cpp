/*
 * Fills the consent window, shows it and removes it after accept. The accept button relies on the
 * order of its listeners: Initialize adds the accept action, callers may add confirmations, and
 * OnAwake adds the closing last. Initialize must therefore come before the framework wakes the
 * component.
 */
#include "core/consent/GDPRWindowController.h"

#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Consent {

namespace {

void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

} // namespace

// Call it once for a window: it adds listeners and removes none, so a second call would run the
// accept action twice and open each link twice.
void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& mainText,
                                      const std::string& termsButton, const std::string& privacyButton,
                                      const std::string& linkTerms, const std::string& linkPrivacy,
                                      const std::string& accept) {
    SetText(gdprMainLabel, mainText);
    SetText(termsLabel, termsButton);
    SetText(privacyLabel, privacyButton);
    SetText(acceptLabel, accept);
    AddOnClickListener(std::move(onAccept));
    // The link handlers hold the engine and copies of the links, not this controller.
    platform::Engine* engine = &GetEngine();
    if (privacyLinkButton)
        privacyLinkButton->onClick.AddListener([engine, linkPrivacy] { engine->GetDevice().OpenUrl(linkPrivacy); });
    if (termsLinkButton)
        termsLinkButton->onClick.AddListener([engine, linkTerms] { engine->GetDevice().OpenUrl(linkTerms); });
    _isInitialized = true;
}

void GDPRWindowController::SetHeader(const std::string& header) {
    SetText(headerLabel, header);
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    if (acceptLinkButton && onConfirmed)
        acceptLinkButton->onClick.AddListener(std::move(onConfirmed));
}

void GDPRWindowController::OnAwake() {
    if (_isInitialized && view)
        for (Views::View* panel : view->Panels())
            panel->Show();
    if (acceptLinkButton)
        acceptLinkButton->onClick.AddListener([this] { HideAndDestroy(); });
}

void GDPRWindowController::HideAndDestroy() {
    if (_closing)
        return;
    // Set before anything else, so that a repeated call adds no second listener and no second
    // destroy.
    _closing = true;
    // A second tap while the window fades out must not accept twice.
    if (acceptLinkButton)
        acceptLinkButton->SetInteractable(false);
    platform::Ref<platform::GameObject> window = &GetGameObject();
    const auto destroy = [window] {
        if (window)
            window->GetEngine().Destroy(window.Get());
    };
    // Without an active panel there is no fade to wait for, so the object goes at once.
    Views::View* first = view ? view->FirstPanel() : nullptr;
    if (!first || !first->IsActive()) {
        destroy();
        return;
    }
    // Added before Hide is called, so that a panel which hides at once is not missed.
    first->OnVisibilityChanged.AddListener([destroy](Views::EnumViewVisibilityState state) {
        if (state == Views::EnumViewVisibilityState::Hidden)
            destroy();
    });
    for (Views::View* panel : view->Panels())
        panel->Hide();
}

} // namespace Consent
