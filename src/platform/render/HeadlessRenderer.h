// Draws the interface without a display: into an SDL software surface the size of the engine's screen
// (1080 x 1920 unless set otherwise), which can be saved as PNG or probed pixel by pixel. Needs no video
// or audio device. The surface is made again when the screen size changes.
#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {
class Engine;
}

namespace platform::render {

class UiRenderer;

class HeadlessRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // Clears to the background and draws the engine's scenes. False with a message when no surface can
    // be made.
    bool Draw(Engine& engine, std::string& error);
    // Draw in its two steps: the surface made and what is to be drawn collected (the canvases laid out, the
    // draw list walked), then the drawing itself.
    bool Collect(Engine& engine, std::string& error);
    void DrawCollected();
    bool SavePng(const std::string& path, std::string& error) const;
    // Draw, then SavePng.
    bool Screenshot(Engine& engine, const std::string& path, std::string& error);
    // The pixel of the last drawing; transparent black outside it or before the first drawing.
    Color PixelAt(int x, int y) const;
    int Width() const;
    int Height() const;
    UiRenderer* Renderer() const { return _ui.get(); }

private:
    bool Prepare(int width, int height, std::string& error);
    void Release();

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<UiRenderer> _ui;
};

} // namespace platform::render
