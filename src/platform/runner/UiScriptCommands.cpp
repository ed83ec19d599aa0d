/*
 * Adds pointer and screenshot commands to a ScriptRunner, plus a describer that fills in UI,
 * particle and audio facts for its tree dump. Object paths are resolved to screen points, the
 * points become queued pointer events, and the runner plays a frame after each event. The
 * registered callbacks capture this object, so it must stay alive for as long as the runner can
 * call them.
 */
#include "platform/runner/UiScriptCommands.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/PointerRouter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Negative values are allowed here, but trailing text, "inf" and "nan" are refused.
bool ParseCoordinate(const std::string& text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

bool ParsePoint(const std::vector<std::string>& args, const char* usage, Vector2& out, std::string& error) {
    if (args.size() != 2) {
        error = std::string("usage: ") + usage;
        return false;
    }
    if (!ParseCoordinate(args[0], out.x) || !ParseCoordinate(args[1], out.y)) {
        error = "coordinates are numbers, not '" + args[0] + " " + args[1] + "'";
        return false;
    }
    return true;
}

// Rounds to hundredths, with halves going away from zero: 0.125 becomes 12.5, then 13, then 0.13.
float Round2(float v) {
    return std::round(v * 100) / 100;
}

} // namespace

UiScriptCommands::UiScriptCommands(Engine& engine, ScriptRunner& runner) : _engine(engine), _runner(runner) {
    // The centre of an active object's rectangle on screen, laid out as it will be drawn.
    auto centreOf = [this](const std::string& path, Vector2& out, std::string& error) {
        GameObject* go = _engine.FindByPath(path);
        if (!go) {
            error = "no object at '" + path + "'";
            return false;
        }
        if (!go->ActiveInHierarchy()) {
            error = "object '" + path + "' is not active";
            return false;
        }
        // Must come before WorldRect: changes made since the last layout would otherwise leave the
        // centre at an old position.
        ui::Canvas::ForceUpdateCanvases(_engine);
        out = ui::RectTransform::WorldRect(*go).Center();
        return true;
    };
    auto pointer = [this](PointerEvent::Type type, Vector2 at) {
        input::PointerRouter::Of(_engine);
        // One event per frame, so the engine gets a press and its release in separate frames.
        // While the runner is paused, that frame does not tick the engine.
        _engine.GetInput().QueuePointer({type, at});
        _runner.RunFrames(1);
    };

    runner.RegisterCommand("click", [centreOf, pointer](const auto& args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: click PATH";
            return false;
        }
        Vector2 at;
        if (!centreOf(args[0], at, error))
            return false;
        // The point is found once, before the press. If the press moves or hides the object, the
        // release still lands on the original spot.
        pointer(PointerEvent::Type::Down, at);
        pointer(PointerEvent::Type::Up, at);
        return true;
    });
    runner.RegisterCommand("drag", [centreOf, pointer](const auto& args, std::string& error) {
        if (args.size() != 2) {
            error = "usage: drag PATH PATH";
            return false;
        }
        Vector2 from, to;
        if (!centreOf(args[0], from, error) || !centreOf(args[1], to, error))
            return false;
        pointer(PointerEvent::Type::Down, from);
        // Starts at 1 because the press already happened at `from`, and ends at fraction 1, which
        // is `to`. With 4 steps the fractions would be 0.25, 0.5, 0.75 and 1. The cast avoids
        // integer division. The whole drag takes DragSteps + 2 frames.
        for (int i = 1; i <= DragSteps; ++i)
            pointer(PointerEvent::Type::Move, Vector2::Lerp(from, to, static_cast<float>(i) / DragSteps));
        pointer(PointerEvent::Type::Up, to);
        return true;
    });
    const std::pair<const char*, PointerEvent::Type> pointerCommands[] = {
        {"down", PointerEvent::Type::Down}, {"move", PointerEvent::Type::Move}, {"up", PointerEvent::Type::Up}};
    for (const auto& [name, type] : pointerCommands) {
        const std::string usage = std::string(name) + " X Y";
        // The usage text is captured by value because the handler outlives this loop. These
        // commands take raw coordinates with no object lookup, and a press can be held across
        // other commands, such as a wait, until `up`.
        runner.RegisterCommand(name, [pointer, type, usage](const auto& args, std::string& error) {
            Vector2 at;
            if (!ParsePoint(args, usage.c_str(), at, error))
                return false;
            pointer(type, at);
            return true;
        });
    }
    runner.RegisterCommand("screenshot", [this](const auto& args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: screenshot FILE.png";
            return false;
        }
        // Created on the first screenshot and reused afterwards, so scripts that take none never
        // build a renderer.
        if (!_renderer)
            _renderer = std::make_unique<render::HeadlessRenderer>();
        return _renderer->Screenshot(_engine, args[0], error);
    });

    runner.AddDescriber([this](const GameObject& go, nlohmann::json& out) {
        // Roots come first in a dump: lay the canvases out once per tree.
        if (!go.Parent())
            ui::Canvas::ForceUpdateCanvases(_engine);
        const Rect r = ui::RectTransform::WorldRect(go);
        // Replaces the zero rectangle that DescribeObject wrote before calling the describers.
        out["rect"] = nlohmann::json::array({Round2(r.x), Round2(r.y), Round2(r.width), Round2(r.height)});
        if (const auto* text = go.GetComponent<ui::Text>())
            out["text"] = text->text;
        // Image and SpriteRenderer share the "sprite" key, and Image wins when an object has both.
        // "fill" appears only for filled images.
        if (const auto* image = go.GetComponent<ui::Image>()) {
            out["sprite"] = image->sprite;
            if (image->type == ui::ImageType::Filled)
                out["fill"] = Round2(image->fillAmount);
        } else if (const auto* sprite = go.GetComponent<ui::SpriteRenderer>())
            out["sprite"] = sprite->sprite;
        if (const auto* system = go.GetComponent<particles::ParticleSystem>())
            out["particles"] = system->ParticleCount();
        // The clips its audio sources are playing at the moment of the dump, so a script can hear a sound.
        nlohmann::json playing = nlohmann::json::array();
        for (const auto* source : go.GetComponents<audio::AudioSource>())
            if (source->IsPlaying() && source->Clip())
                playing.push_back(source->Clip()->Name());
        // The key is left out when nothing plays, so its absence means silence rather than an
        // empty list.
        if (!playing.empty())
            out["playing"] = std::move(playing);
    });
}

// Defined here, where HeadlessRenderer is a complete type, as destroying a std::unique_ptr to it
// requires.
UiScriptCommands::~UiScriptCommands() = default;

} // namespace platform
