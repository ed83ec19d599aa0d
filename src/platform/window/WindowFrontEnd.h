// The window front end: an SDL window in portrait (540 x 960, half the reference resolution) that shows
// the engine's scenes drawn by the interface renderer each frame (FrameStage::Render), mouse as the single
// pointer, Escape as the back key, focus and minimise as the app's focus and pause events, and the engine
// ticked in real time at its target frame rate.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class Engine;

namespace render {
class UiRenderer;
}

class WindowFrontEnd {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    explicit WindowFrontEnd(Engine& engine);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    bool Open(const std::string& title, std::string& error);
    // Runs frames until the window closes or the game quits; the close button takes the quit path.
    void Run(int64_t maxFrames = -1);
    // One frame of `dt` seconds without pacing: events, the engine's frame (which draws), then it is shown.
    void Step(double dt);
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void PumpEvents();

    Engine& _engine;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<render::UiRenderer> _ui;
    int _drawHook = 0;
    bool _drawn = false;         // the engine's frame drew a new picture, to be presented
    int64_t _framesSinceShown = 0;
    bool _minimised = false;
};

} // namespace platform
