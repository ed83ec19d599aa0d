/*
 * Keeps a surface, a software renderer on it and a UiRenderer on that, built together by Prepare
 * and dropped together by Release. Draw runs Collect, which prepares them at the screen's size,
 * then DrawCollected; SavePng and PixelAt read the surface afterwards.
 */
#include "platform/render/HeadlessRenderer.h"

#include "platform/render/UiRenderer.h"
#include "platform/ui/Screen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

namespace platform::render {

HeadlessRenderer::HeadlessRenderer() = default;

HeadlessRenderer::~HeadlessRenderer() {
    Release();
}

// Taken down in reverse order of building, since each part uses the one made before it. The null
// pointers let Prepare build anew and make a second call harmless.
void HeadlessRenderer::Release() {
    _ui.reset();
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
}

bool HeadlessRenderer::Prepare(int width, int height, std::string& error) {
    if (_surface && _surface->w == width && _surface->h == height)
        return true;
    Release();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    // Catches both failures, as without a surface no renderer was attempted.
    if (!_renderer) {
        error = std::string("cannot draw without a display: ") + SDL_GetError();
        // A surface left behind would pass the size check at the next call and report success
        // without a renderer.
        Release();
        return false;
    }
    _ui = std::make_unique<UiRenderer>(_renderer);
    _ui->cacheStillLayers = true;
    _ui->targetKeepsPicture = true;
    _ui->SetSoftwareTarget(_surface);
    return true;
}

bool HeadlessRenderer::Draw(Engine& engine, std::string& error) {
    if (!Collect(engine, error))
        return false;
    DrawCollected();
    return true;
}

bool HeadlessRenderer::Collect(Engine& engine, std::string& error) {
    // Rounded to the nearest pixel: 1079.6 gives 1080, where a plain cast would give 1079.
    const Vector2 size = ui::Screen::Of(engine).Size();
    if (!Prepare(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)), error))
        return false;
    _ui->Collect(engine);
    return true;
}

void HeadlessRenderer::DrawCollected() {
    if (!_ui)
        return;
    _ui->Clear();
    _ui->DrawCollected();
    // SDL may hold drawing commands back in a batch; flushing carries them out, so the surface has
    // the finished picture when it is read directly.
    SDL_RenderFlush(_renderer);
}

bool HeadlessRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!_surface) {
        error = "nothing has been drawn yet";
        return false;
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

bool HeadlessRenderer::Screenshot(Engine& engine, const std::string& path, std::string& error) {
    // A failed drawing stops here, so no file is written.
    return Draw(engine, error) && SavePng(path, error);
}

Color HeadlessRenderer::PixelAt(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
        return Color::Clear();
    // The pitch is a row's length in bytes and may include padding, so the row is found in bytes
    // and only then x counts in 32-bit pixels.
    const Uint32 p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, _surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

int HeadlessRenderer::Width() const {
    return _surface ? _surface->w : 0;
}
int HeadlessRenderer::Height() const {
    return _surface ? _surface->h : 0;
}

} // namespace platform::render
