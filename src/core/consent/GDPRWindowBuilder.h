// The consent window's objects, laid out in code on a canvas of their own above every other screen: a
// shade, the window with the consent text, the terms and privacy buttons and the accept button
// ("GdprWindow/Screen/Window/Accept").
#pragma once

namespace platform {
class Scene;
}

namespace Consent {

class GDPRWindowController;

GDPRWindowController* BuildGdprWindow(platform::Scene& scene);

} // namespace Consent
