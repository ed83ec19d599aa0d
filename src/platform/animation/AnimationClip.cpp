/*
 * Computes the values of a clip's tracks at a given time and writes them to the scene objects.
 * Sample finds each track's object and hands it to Apply, which takes a picture from SpriteAt or a
 * number from Evaluate and stores it in the matching transform, widget or activity setting. No
 * playback state is kept here: the caller supplies the time, already wrapped or clamped to the
 * clip. Keys and Clip only assemble the data and don't sort it, so keys must arrive in time order.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

namespace platform::animation {

float AnimationClip::Evaluate(const Track& track, float time) {
    const std::vector<Keyframe>& keys = track.keys;
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    // The comparison is strict, so two keys at one time make a step. With keys at 0, 1, 1 and 2
    // seconds, time 1 falls in the last pair and starts from the second of the twin keys.
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            // Keys (0 s, 10) and (2 s, 20) at 0.5 s give 10 + 10 * 0.5 / 2 = 12.5.
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    return keys.back().value;
}

namespace {

// Starts with the first picture so that a time before its key still shows something, then lets
// each key already reached replace it. Null means the track has no picture keys. The pointer leads
// into the track.
const std::string* SpriteAt(const Track& track, float time) {
    const std::string* shown = track.sprites.empty() ? nullptr : &track.sprites.front().sprite;
    for (const SpriteKey& key : track.sprites)
        if (key.time <= time)
            shown = &key.sprite;
    return shown;
}

void Apply(GameObject& target, const Track& track, float time) {
    Transform& t = target.GetTransform();
    // Pictures leave before Evaluate because their keys are in track.sprites. A numeric track
    // without keys does go on and writes 0, which for a scale means a scale of 0.
    if (track.property == Property::Sprite) {
        const std::string* sprite = SpriteAt(track, time);
        if (!sprite)
            return;
        if (auto* image = target.GetComponent<ui::Image>())
            image->sprite = *sprite;
        else if (auto* renderer = target.GetComponent<ui::SpriteRenderer>())
            renderer->sprite = *sprite;
        return;
    }
    const float value = AnimationClip::Evaluate(track, time);
    switch (track.property) {
    case Property::PositionX:
        t.localPosition.x = value;
        break;
    case Property::PositionY:
        t.localPosition.y = value;
        break;
    case Property::ScaleX:
        t.localScale.x = value;
        break;
    case Property::ScaleY:
        t.localScale.y = value;
        break;
    case Property::Rotation:
        t.localRotation = value;
        break;
    case Property::Active:
        // Evaluate interpolates this value too: between a key of 0 at 0 s and a key of 1 at 1 s,
        // the object turns active just after 0.5 s.
        target.SetActive(value > 0.5f);
        break;
    case Property::Alpha:
        // A CanvasGroup takes precedence, and then the object's own Graphic keeps its alpha.
        if (auto* group = target.GetComponent<ui::CanvasGroup>())
            group->alpha = value;
        else if (auto* graphic = target.GetComponent<ui::Graphic>())
            graphic->color.a = value;
        break;
    case Property::ColorR:
    case Property::ColorG:
    case Property::ColorB:
        if (auto* graphic = target.GetComponent<ui::Graphic>()) {
            float& channel = track.property == Property::ColorR   ? graphic->color.r
                             : track.property == Property::ColorG ? graphic->color.g
                                                                  : graphic->color.b;
            channel = value;
        }
        break;
    case Property::Sprite:
        break;
    }
}

} // namespace

// Tracks are applied in list order, so when two drive the same property of one object the later
// one wins. Paths are looked up again on each call, so children added or removed between samples
// are noticed.
void AnimationClip::Sample(GameObject& root, float time) const {
    for (const Track& track : tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (target)
            Apply(*target, track, time);
    }
}

Track Keys(const std::string& path, Property property, std::vector<Keyframe> keys) {
    Track track;
    track.path = path;
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, std::vector<Track> tracks,
                                    std::vector<ClipEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

} // namespace platform::animation
