#include "platform/window/WindowFrontEnd.h"

#include "platform/core/Engine.h"
#include "platform/render/UiRenderer.h"
#include "platform/tween/TweenSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {
constexpr int ReferenceWidth = 1080;
constexpr int ReferenceHeight = 1920;
constexpr int64_t RedrawEveryFrames = 60;
// The steps a second of a window whose picture holds still.
constexpr int RestingFrameRate = 10;
// The steps a second of a window where, for a second, only small parts changed (an idle hint or the tutorial's
// hand pulsing over a board at rest): each step draws the picture whole, and a pulse is smooth enough at this.
constexpr int PulsingFrameRate = 20;
// What counts as a small part: at most this share of the picture changed in a step.
constexpr int64_t SmallChangeShareDivisor = 8;
// The longest a window whose last step drew nothing sleeps before the next step when no tween is due sooner:
// the game's per-frame logic (a countdown's label, a timer's check, a routine's wait, work handed back by a
// worker) is not scheduled where the loop can see it, so it runs at least this often; its timers read the
// clock, so none of them runs late by more.
constexpr double LongestRestSeconds = 0.2;

std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_MINUS:
        return KeyCode::Minus;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_q:
        return KeyCode::Q;
    default:
        return std::nullopt;
    }
}
} // namespace

WindowSize PortraitWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0)
        return {ReferenceWidth / 2, ReferenceHeight / 2};
    int height = usableHeight * 9 / 10;
    int width = height * 9 / 16;
    if (width > usableWidth * 9 / 10) {
        width = usableWidth * 9 / 10;
        height = width * 16 / 9;
    }
    return {std::max(width, 1), std::max(height, 1)};
}

WindowFrontEnd::WindowFrontEnd(Engine& engine) : _engine(engine) {}

WindowFrontEnd::~WindowFrontEnd() {
    if (_drawHook)
        _engine.RemoveFrameHook(_drawHook);
    _ui.reset();
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_window || _renderer)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowFrontEnd::Open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {0, 0, 0, 0};
    const WindowSize size = PortraitWindowSize(usable.w, usable.h);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // SDL's software renderer by default: it draws into the window's own surface, which keeps the picture
    // between frames, so a change is shown again only where it is (a pulsing item, a countdown), where an
    // accelerated renderer presents every changed frame whole (and, without a GPU, burns cores doing it).
    // SDL_RENDER_DRIVER chooses another.
    // The window's surface is the X server's own image of it (shared memory), not a texture of an
    // accelerated renderer shown whole at each update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && *driver)
        _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    _keepsPicture = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetWindowMinimumSize(_window, ReferenceWidth / 8, ReferenceHeight / 8);
    _ui = std::make_unique<render::UiRenderer>(_renderer);
    FitViewport();
    // The still bottom of the picture (background, board frame, empty cells) is drawn once into a texture
    // where the renderer can draw into textures.
    _ui->cacheStillLayers = SDL_RenderTargetSupported(_renderer) == SDL_TRUE;
    _ui->findChangedAreas = _keepsPicture;
    // A frame is drawn and presented only when the picture changed (a tween, input, a countdown that shows),
    // so an idle board costs little. Where the window does not keep its picture, it is drawn whole once a
    // second anyway, which also repairs a window that was covered or resized without the picture changing;
    // one that keeps it shows it again when uncovered.
    _drawHook = _engine.AddFrameHook(FrameStage::Render, [this] {
        if (++_framesSinceShown >= RedrawEveryFrames && (!_keepsPicture || _wholeDue)) {
            _wholeDue = false;
            _ui->Clear();
            _ui->Draw(_engine);
            _drawn = true;
        } else {
            _drawn = _ui->DrawIfChanged(_engine);
        }
        if (_drawn)
            _framesSinceShown = 0;
    });
    _engine.GetDevice().clipboardWriter = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    _engine.GetDevice().clipboardReader = [] {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    };
    return true;
}

void WindowFrontEnd::FitViewport() {
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    if (SDL_GetRendererOutputSize(_renderer, &drawableW, &drawableH) != 0) {
        drawableW = windowW;
        drawableH = windowH;
    }
    // The renderer's own logical size is left unset: SDL would then move pointer positions itself, and
    // the picture and the pointer must go through the one fit below.
    _viewport =
        input::ReferenceViewport::Fit({static_cast<float>(windowW), static_cast<float>(windowH)},
                                      {static_cast<float>(drawableW), static_cast<float>(drawableH)},
                                      {static_cast<float>(ReferenceWidth), static_cast<float>(ReferenceHeight)});
    const SDL_Rect picture{_viewport.offsetX, _viewport.offsetY, ReferenceWidth, ReferenceHeight};
    if (_ui) {
        _ui->SetFit(picture, _viewport.scale);
    } else {
        SDL_RenderSetViewport(_renderer, nullptr);
        SDL_RenderSetScale(_renderer, _viewport.scale, _viewport.scale);
        SDL_RenderSetViewport(_renderer, &picture);
    }
    // A new size is a new picture: the next frame draws it whole, bars included.
    _framesSinceShown = RedrawEveryFrames;
    _wholeDue = true;
}

void WindowFrontEnd::PumpEvents() {
    Input& input = _engine.GetInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            _engine.Quit();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat)
                if (auto key = MapKey(e.key.keysym.sym))
                    input.QueueKeyDown(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.QueuePointer(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                     _viewport.ToReference({static_cast<float>(e.button.x), static_cast<float>(e.button.y)})});
            break;
        case SDL_MOUSEMOTION:
            input.QueuePointer({PointerEvent::Type::Move, _viewport.ToReference({static_cast<float>(e.motion.x),
                                                                                 static_cast<float>(e.motion.y)})});
            break;
        case SDL_RENDER_TARGETS_RESET:
            // The cached still layers went with the renderer's target textures: the next frame draws whole.
            if (_ui)
                _ui->ForgetStillLayers();
            _framesSinceShown = RedrawEveryFrames;
            _wholeDue = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                FitViewport();
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                _showWhole = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                _engine.SendFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                _engine.SendFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimised) {
                _minimised = true;
                _engine.SendPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && _minimised) {
                _minimised = false;
                _engine.SendPause(false);
            }
            break;
        default:
            break;
        }
    }
}

void WindowFrontEnd::Step(double dt) {
    PumpEvents();
    if (_engine.QuitRequested())
        return;
    _engine.Tick(dt);
    const bool drawn = std::exchange(_drawn, false);
    _stillSteps = drawn ? 0 : _stillSteps + 1;
    if (!_keepsPicture) {
        if (drawn)
            SDL_RenderPresent(_renderer);
        return;
    }
    // The window's surface holds the picture: only what changed is shown again, all of it when the window
    // was uncovered.
    const std::vector<SDL_Rect>& areas = _ui->LastChangedAreas();
    _smallSteps = !drawn || IsSmall(areas) ? _smallSteps + 1 : 0;
    if (std::exchange(_showWhole, false) || (drawn && areas.size() == 1 && IsWhole(areas.front()))) {
        SDL_RenderPresent(_renderer);
    } else if (drawn && !areas.empty()) {
        SDL_RenderFlush(_renderer);
        SDL_UpdateWindowSurfaceRects(_window, areas.data(), static_cast<int>(areas.size()));
    }
}

bool WindowFrontEnd::IsSmall(const std::vector<SDL_Rect>& areas) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    int64_t changed = 0;
    for (const SDL_Rect& area : areas)
        changed += static_cast<int64_t>(area.w) * area.h;
    return !areas.empty() && changed * SmallChangeShareDivisor <= static_cast<int64_t>(width) * height;
}

bool WindowFrontEnd::IsWhole(const SDL_Rect& area) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return area.x <= 0 && area.y <= 0 && area.w >= width && area.h >= height;
}

double WindowFrontEnd::SecondsUntilDue() const {
    return tween::TweenSystem::Of(_engine).SecondsUntilChange();
}

double WindowFrontEnd::StepRate() const {
    const int target = _engine.Settings().targetFrameRate > 0 ? _engine.Settings().targetFrameRate : 60;
    // A picture that has held still for half a second steps at a few frames a second (its countdowns
    // and timers still run); any event wakes the loop at once and the next change runs at full rate.
    // Where only small parts have changed for a second, it steps at a lower rate too.
    return _stillSteps >= target / 2 ? std::min(target, RestingFrameRate)
           : _smallSteps >= target   ? std::min(target, PulsingFrameRate)
                                     : target;
}

void WindowFrontEnd::Run(int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int64_t frame = 0; (maxFrames < 0 || frame < maxFrames) && !_engine.QuitRequested(); ++frame) {
        const auto now = clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Step(dt);
        // After a step that drew nothing, the loop sleeps until the next tween is due (the tutorial hand's
        // next move after a pause), or an event comes, instead of stepping an unchanged picture.
        double length = 1.0 / StepRate();
        if (_stillSteps > 0)
            length = std::max(length, std::min(SecondsUntilDue(), LongestRestSeconds));
        const auto frameLength = std::chrono::duration<double>(length);
        // Waits for the next step or an event, whichever comes first.
        for (auto spent = clock::now() - now; spent < frameLength; spent = clock::now() - now) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(frameLength - spent).count();
            if (left <= 0) {
                std::this_thread::sleep_for(frameLength - spent);
                break;
            }
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1) {
                _stillSteps = 0;
                _smallSteps = 0;
                break;
            }
        }
    }
}

} // namespace platform
