// The balloon pool: shows a balloon at a random point of the flight zone's top edge (fading in), lets it fall
// and drift sideways along a curve drawn at show time while the board is visible, lets the player drag it,
// hides it (fading out, popping in sparks when an offer was used, its object switched off four seconds
// later) when it lands or when an offer logic uses it. A shown balloon is on show in its slot until it is
// hidden and its slot is free again. Balloons are lifted above the board while only a board screen is open
// and sink behind any window over it. Positions are in the flight zone's own coordinates (x from its left
// edge, y down from its top), so a zone scaled on screen keeps its balloons inside it.
#pragma once

#include "shop/balloons/BalloonsFeature.h"

#include "core/audio/AudioFeature.h"
#include "items/logic/ItemsFeature.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Random.h"

#include <functional>
#include <memory>
#include <vector>

namespace Balloons {

class BalloonsCommonLogic : public framework::UpdateSystem {
public:
    static constexpr double HideDelay = 4.0;
    static constexpr float FadeInTime = 1.0f;
    static constexpr float FadeOutTime = 0.4f;

    // Puts the balloon into the first slot not on show that holds this same balloon, none or a free one, and
    // shows it; nullptr when every slot is taken.
    BalloonRefs* ShowBalloon(const std::shared_ptr<Data::BalloonData>& data);
    // Shows a slot that already holds its balloon (one restored from the save); false without one.
    bool ShowBalloon(BalloonRefs& refs);
    // False when the balloon is not on show; withEffect pops it in sparks.
    bool HideBalloon(BalloonRefs& refs, bool withEffect);

    // The sprite's alpha (0..1) at a whole pixel of its texture, y counted up from the texture's bottom.
    using AlphaAt = std::function<float(int x, int y)>;
    // Where the sprite's topmost opaque pixel near its middle column lies, from the middle of its rectangle
    // (y up): searched in 40 rows from the top and, in each, 24 columns from the middle outwards; (0, half
    // the height) when none has an alpha of 0.8 or more. An item hangs from its balloon by that pixel.
    static platform::Vector2 GetItemImageOffset(const AlphaAt& alpha, platform::Rect rect);
    // Whether balloons are lifted above the board now: a board screen alone, or no screen, is open.
    bool IsOnlyFieldActive() const;

    framework::Event<BalloonRefs&> OnBalloonShown;
    framework::Event<BalloonRefs&> OnBalloonDragged;
    framework::Event<BalloonRefs&> OnBalloonHidden;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    platform::Vector2 ZoneSize() const;
    void Place(BalloonRefs& refs, platform::Vector2 position);
    platform::Vector2 Position(const BalloonRefs& refs) const;
    void SetAlpha(BalloonRefs& refs, float alpha);
    void HangItem(BalloonRefs& refs);
    void BeginDrag(BalloonRefs& refs, platform::Vector2 pointer);
    void Drag(BalloonRefs& refs, platform::Vector2 pointer);
    void EndDrag(BalloonRefs& refs);
    platform::Vector2 ToZone(platform::Vector2 screen) const;

    framework::Inject<BalloonsFeature> _balloons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::ViewsFeature> _views{this};
    framework::Inject<Audio::AudioFeature> _audio{this};

    struct Fade {
        float from = 0, to = 0, time = 0, length = 0;
    };
    std::vector<Fade> _fades;
    // The flight's draws (start point, curve) have their own stream: they decide only a picture's motion and
    // leave the game's draws alone.
    platform::Random _flightDraws{0xba11};
    std::vector<platform::Vector2> _dragPointer;
    std::vector<std::pair<BalloonRefs*, std::vector<int>>> _listeners;
};

} // namespace Balloons
