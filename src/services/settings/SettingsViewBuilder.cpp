/*
 * Builds the settings window, the languages window and the top bar button, and ties them to a
 * SettingsViewFeature on its own root object. Both windows start from Screen, which makes the
 * common frame and returns the inner panel; Row, Toggle, WideButton and Label then fill it. The
 * controls are collected in refs components, through which the feature reaches them, and no tap
 * handlers are attached here. The top bar and the "Vibrations" root are looked up by name, so they
 * must be in the scene before BuildSettingsView runs.
 */
#include "services/settings/SettingsViewBuilder.h"

#include "services/settings/SettingsViewFeature.h"
#include "services/settings/SettingsViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "items/haptics/VibrationsFeature.h"
#include "items/views/BoardWidgets.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewSoundsComponent.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SettingsView {

using namespace ::Views::ScreenWidgets;
using ::Views::Data::EnumView;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Shared by both windows, and below the 95 of the forced-update screen.
constexpr float SettingsPriority = 40;
// The number of button slots, not tied here to the languages on offer. Two columns make six rows
// of them.
constexpr int LanguageButtons = 12;

// With a key the text is localized through a LocalizedText component. Without one it stays a bare
// text, as for the player id and the version, whose content is not set in this builder.
platform::ui::Text* Label(platform::GameObject& parent, const char* name, platform::Vector2 size,
                          platform::Vector2 offset, float fontSize, const char* key = nullptr,
                          platform::ui::TextAnchor anchor = platform::ui::TextAnchor::MiddleCenter) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, Ink, anchor);
    if (key)
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// Returns the inner panel, to which callers add their content, and hands the view record back
// through the reference, since it sits on the outer full-screen object. The callers store that
// record in their refs.
platform::GameObject& Screen(platform::GameObject& canvas, const char* name, EnumView type, platform::Vector2 window,
                             Views::ViewRefs*& record) {
    platform::GameObject* object = Stretched(canvas, name, false);
    record = object->AddComponent<::Views::ViewRefs>();
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, SettingsPriority, {}};
    record->views.emplace_back(AddFadingPanel(*object));
    object->AddComponent<Audio::ViewSoundsComponent>();
    // The shade is both the dimming picture and a close button, so the window has two ways out: a
    // tap on the shade and the corner button.
    platform::GameObject* shade = Stretched(*object, "Shade");
    AddImage(*shade, "shade");
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    platform::GameObject* panel = Centered(*object, "Window", window);
    AddImage(*panel, "panel");
    // Places the button's centre 70 units in from the top right corner. For the 900 x 1360 window
    // that is {380, -610}, which leaves a 20 unit margin around a button 100 units wide.
    platform::GameObject* close = Centered(*panel, "Close", {100, 100}, {window.x / 2 - 70, -window.y / 2 + 70});
    record->closeBtns.emplace_back(AddButton(*close, "close"));
    return *panel;
}

// A row of the window: a picture and a caption on the left, its control on the right.
platform::GameObject& Row(platform::GameObject& window, const char* name, float y, const char* icon, const char* key) {
    // Offsets count from the row's centre, whose half width is 390. The icon starts at -380 and
    // the caption runs from -280 to 100, which leaves the right side for the control that the
    // caller adds.
    platform::GameObject* row = Centered(window, name, {780, 110}, {0, y});
    AddImage(*Centered(*row, "Icon", {80, 80}, {-340, 0}), icon);
    Label(*row, "Caption", {380, 90}, {-90, 0}, 42, key, platform::ui::TextAnchor::MiddleLeft);
    return *row;
}

// Both faces exist from the start, "On" and "Off" stacked in the same place; the refs give out the
// two objects so that one can be shown in place of the other. The returned struct holds plain
// pointers to objects of the scene.
ToggleRefs Toggle(platform::GameObject& row) {
    platform::GameObject* object = Centered(row, "Toggle", {220, 96}, {270, 0});
    ToggleRefs toggle;
    toggle.btn = object->AddComponent<platform::ui::Button>();
    // A fully transparent picture that gives the button an area to be tapped without drawing
    // anything.
    AddImage(*object, "white", platform::Color{0, 0, 0, 0});
    // The faces are pictures only; the toggle's own button takes the tap.
    platform::GameObject* on = Stretched(*object, "On");
    AddImage(*on, "button");
    AddText(*Stretched(*on, "Label"), 38, platform::Color::White())
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = "settings_on";
    platform::GameObject* off = Stretched(*object, "Off", false);
    AddImage(*off, "button_gray");
    AddText(*Stretched(*off, "Label"), 38, platform::Color::White())
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = "settings_off";
    toggle.onObj = on;
    toggle.offObj = off;
    return toggle;
}

// At the default width of 370, two buttons at x -200 and 200 form a pair with a gap of 30 between
// them. A null key leaves the caption without localization.
platform::ui::Button* WideButton(platform::GameObject& window, const char* name, platform::Vector2 offset,
                                 const char* sprite, const char* key, float width = 370) {
    platform::GameObject* object = Centered(window, name, {width, 100}, offset);
    Common::MyButton* button = AddButton(*object, sprite, 36);
    if (key)
        Caption(*object)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

SettingsViewRefs* BuildSettingsScreen(platform::GameObject& canvas) {
    Views::ViewRefs* record = nullptr;
    platform::GameObject& window = Screen(canvas, "SettingsWindow", EnumView::SettingsView, {900, 1360}, record);
    auto* refs = window.AddComponent<SettingsViewRefs>();
    refs->view = record;
    Label(window, "Title", {700, 100}, {0, -590}, 58, "settings_title");
    // The rows are 110 high and 120 apart, from -450 down to 30 for the language row, so a new row
    // means moving everything below it.
    refs->musicToggle = Toggle(Row(window, "Music", -450, "icon_music", "settings_music"));
    refs->soundToggle = Toggle(Row(window, "Sounds", -330, "icon_sound", "settings_sounds"));
    refs->hapticToggle = Toggle(Row(window, "Haptics", -210, "icon_haptics", "settings_haptics"));
    refs->pushesToggle = Toggle(Row(window, "Notifications", -90, "icon_pushes", "settings_pushes"));
    platform::GameObject& language = Row(window, "Language", 30, "icon_language", "settings_language");
    // Wider than a toggle but placed so that both end at the same right edge: 230 + 150 and 270 +
    // 110 are each 380.
    platform::GameObject* languageButton = Centered(language, "Choose", {300, 96}, {230, 0});
    refs->languageBtn = AddButton(*languageButton, "button_blue", 36);
    // The caption gets no localization key; it goes out through the refs for its text to be set
    // elsewhere.
    refs->languageText = Caption(*languageButton);
    refs->privacyPolicyBtn = WideButton(window, "Privacy", {-200, 170}, "button_blue", "privacy_policy");
    refs->cmpButton = WideButton(window, "Consent", {200, 170}, "button_blue", "settings_consent");
    refs->facebookBtn = WideButton(window, "Social", {-200, 290}, "button_blue", "settings_social");
    refs->manageSubscriptionsBtn =
        WideButton(window, "Subscription", {200, 290}, "button_blue", "settings_subscriptions");
    platform::GameObject* external = Centered(window, "ExternalSaves", {700, 50}, {0, 380});
    Label(*external, "Text", {700, 50}, {0, 0}, 30, "settings_external_saves");
    // Starts hidden, as do the config object and the copy icon below; whoever holds the refs
    // decides when they show.
    external->SetActive(false);
    refs->externalSavesOnObj = external;
    platform::GameObject* config = Centered(window, "Config", {10, 10}, {0, 400});
    config->SetActive(false);
    refs->configOnObj = config;
    platform::GameObject* id = Centered(window, "PlayerId", {760, 90}, {0, 470});
    refs->playerIDButton = id->AddComponent<platform::ui::Button>();
    // Invisible again, so that the whole id row is the tap area and not just the letters.
    AddImage(*id, "white", platform::Color{0, 0, 0, 0});
    // Shifted 40 to the left to make room for the copy icon: the label ends at 280 and the icon
    // begins at 305.
    refs->playerIDLabel = Label(*id, "Label", {640, 80}, {-40, 0}, 34);
    platform::GameObject* copy = Centered(*id, "Copy", {70, 70}, {340, 0});
    AddImage(*copy, "copy");
    copy->SetActive(false);
    refs->copyIcon = copy;
    refs->versionText = Label(window, "Version", {600, 60}, {0, 580}, 30);
    return refs;
}

LanguagesViewRefs* BuildLanguagesScreen(platform::GameObject& canvas) {
    Views::ViewRefs* record = nullptr;
    platform::GameObject& window = Screen(canvas, "LanguagesWindow", EnumView::Languages, {900, 1200}, record);
    auto* refs = window.AddComponent<LanguagesViewRefs>();
    refs->view = record;
    Label(window, "Title", {700, 100}, {0, -510}, 58, "settings_language");
    for (int i = 0; i < LanguageButtons; ++i) {
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        // i / 2 is an integer division, so each pair shares a row: button 5 lands at {200, -120},
        // and the last one, 11, at {200, 270}. The 1200 high window would hold two more rows at
        // this spacing.
        const float y = -380.0f + 130.0f * static_cast<float>(i / 2);
        platform::GameObject* object = Centered(window, ("Language" + std::to_string(i)).c_str(), {370, 110}, {x, y});
        auto* button = object->AddComponent<LanguageBtnRefs>();
        button->btn = AddButton(*object, "button_blue", 38);
        // Looked up after AddButton, which is given the sprite to show. Together with the two
        // sprite names below it lets the active language's button be drawn differently.
        button->img = object->GetComponent<platform::ui::Image>();
        button->text = Caption(*object);
        button->activeSprite = "button";
        button->normalSprite = "button_blue";
        refs->buttons.emplace_back(button);
    }
    return refs;
}

// Returns null, after logging an error, when the top bar is absent; the windows are still built
// and openBtn is then null.
platform::ui::Button* BuildOpenButton(platform::Scene& scene) {
    platform::GameObject* topBar = scene.Find("Board/TopBar");
    if (!topBar) {
        platform::Log::Error("The settings window found no top bar for its button");
        return nullptr;
    }
    // Left of the shop button, under the coin counter: the left end under the bar is the events' (the alchemy's
    // flask, the monthly event's panel).
    platform::GameObject* object = Items::Widgets::Box(*topBar, "SettingsButton", {764, 122, 90, 90});
    Items::Widgets::Picture(*object, "topbar_panel", true);
    // The icon is inset by 8 on every side: 8 + 74 + 8 makes the button's 90.
    Items::Widgets::Picture(*Items::Widgets::Box(*object, "Icon", {8, 8, 74, 74}), "settings");
    return object->AddComponent<platform::ui::Button>();
}

} // namespace

void BuildSettingsView(platform::Scene& scene) {
    platform::GameObject& canvas = ::Views::PopupsCanvas(scene);
    platform::GameObject* object = scene.CreateRoot("SettingsView");
    auto* feature = object->AddComponent<SettingsViewFeature>();
    feature->settings = platform::json::ReadPackagedSettings<SettingsViewSettings>(scene.GetEngine().Packaged(),
                                                                                   SettingsViewSettings::Path);
    feature->view = BuildSettingsScreen(canvas);
    feature->langView = BuildLanguagesScreen(canvas);
    feature->openBtn = BuildOpenButton(scene);
    // Both steps may come up empty, the root not found or the component not on it. Either way
    // vibrations is null and the rest of the settings is built as usual.
    platform::GameObject* haptics = scene.Find("Vibrations");
    feature->vibrations = haptics ? haptics->GetComponent<Vibrations::VibrationsFeature>() : nullptr;
    if (!feature->vibrations)
        platform::Log::Warning("The settings window found no haptics (the root \"Vibrations\", built before it); "
                               "its haptics switch shows off and does nothing");
}

} // namespace SettingsView
