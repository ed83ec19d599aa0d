// Creates the screen manager's objects in the game scene: the facade with its packaged settings and its
// logics, the canvas "Popups" over the rest of the interface, and the two shared windows on it, the dialog
// pop-up (DialogPopUp) and the message box (InfoBox), with their facades.
#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace Views {

void BuildViews(platform::Scene& scene);

// The canvas of the pop-ups, created on first use; other features place their pop-up windows under it.
platform::GameObject& PopupsCanvas(platform::Scene& scene);

} // namespace Views
