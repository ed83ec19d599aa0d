// The window front end: a resizable SDL window in portrait, sized from the screen's usable area, that shows
// the engine's scenes drawn by the interface renderer each frame (FrameStage::Render) with bars where the
// window is wider or taller than 9:16, mouse as the single pointer (turned into reference units through
// the same fit the picture is drawn with), Escape as the back key, focus and minimise as the app's focus
// and pause events, and the engine ticked in real time at its target frame rate.
#pragma once

#include "platform/input/ReferenceViewport.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

class Engine;

namespace render {
class UiRenderer;
}

struct WindowSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowSize&) const = default;
};

// The first size of the window on a screen whose usable area (without task bars) is given: portrait 9:16,
// 90 % of the usable height, narrowed to 90 % of the usable width where the screen is narrow. An unknown
// area (zero or less) gets half the reference resolution.
WindowSize PortraitWindowSize(int usableWidth, int usableHeight);

class WindowFrontEnd {
public:
    explicit WindowFrontEnd(Engine& engine);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    bool Open(const std::string& title, std::string& error);
    // Runs frames until the window closes or the game quits; the close button takes the quit path.
    void Run(int64_t maxFrames = -1);
    // One frame of `dt` seconds without pacing: events, the engine's frame (which draws), then it is shown.
    void Step(double dt);
    // The steps a second the loop runs at now: full, lower while only small parts change, resting while
    // nothing does.
    double StepRate() const;
    // Seconds until a tween next changes something (0: now; infinity: none).
    double SecondsUntilDue() const;
    SDL_Renderer* Renderer() const { return _renderer; }
    render::UiRenderer* Ui() const { return _ui.get(); }
    // Where the reference resolution lies in the window now.
    const input::ReferenceViewport& Viewport() const { return _viewport; }

private:
    void PumpEvents();
    // Whether the changed areas of a step cover only a small share of the picture.
    bool IsSmall(const std::vector<SDL_Rect>& areas) const;
    bool IsWhole(const SDL_Rect& area) const;
    // Fits the picture to the window's current size and points the renderer at it.
    void FitViewport();

    Engine& _engine;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<render::UiRenderer> _ui;
    input::ReferenceViewport _viewport;
    int _drawHook = 0;
    bool _drawn = false; // the engine's frame drew a new picture, to be presented
    int64_t _framesSinceShown = 0;
    bool _minimised = false;
    bool _keepsPicture = false; // the window's surface keeps the picture: changes are drawn and shown alone
    bool _wholeDue = true;      // the next draw is to be whole (a new size, lost textures)
    bool _showWhole = false;    // the window was uncovered: its whole surface is shown again
    int64_t _stillSteps = 0;    // steps in a row that drew nothing
    int64_t _smallSteps = 0;    // steps in a row that changed only small parts of the picture, or nothing
};

} // namespace platform
