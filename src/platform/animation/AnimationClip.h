// Keyframe animation: a clip is a set of property tracks over time (position, scale, rotation, alpha,
// colour, picture, activity) for the animated object or a child of it named by path, and events at times.
// Between two keys a value moves in a straight line; before the first key it holds the first, after the
// last the last. A picture track shows the picture of the last key reached.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::animation {

enum class Property { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, ColorR, ColorG, ColorB, Sprite, Active };

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

struct Track {
    // "" is the animated object; otherwise a child path as GameObject::Find reads it.
    std::string path;
    Property property = Property::PositionX;
    std::vector<Keyframe> keys;     // in time order
    std::vector<SpriteKey> sprites; // for Property::Sprite, in time order
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1; // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; // in time order

    // The track's value at that time.
    static float Evaluate(const Track& track, float time);
    // Puts every track's value at that time (in seconds, within the clip) on the object and its children.
    // Tracks whose object or widget is missing are skipped.
    void Sample(GameObject& root, float time) const;
};

// Builders for clips written in code.
Track Keys(const std::string& path, Property property, std::vector<Keyframe> keys);
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, std::vector<Track> tracks = {},
                                    std::vector<ClipEvent> events = {});

} // namespace platform::animation
