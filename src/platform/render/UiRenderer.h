// Draws the interface and scene pictures of every loaded scene with an SDL renderer, in the order of
// platform/ui/DrawList.h: images and sprites from the sprite table (a magenta box, logged once per name,
// for a name the table lacks), texts with their rich-text colours and inline sprites, canvas-group alpha,
// fills and scroll-view clips. Pictures and text runs become textures once per size and colour and are
// drawn unscaled; textures unused for a few seconds of frames are dropped. Used by the window (each
// frame) and by the headless renderer (screenshots). Main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {
class Engine;
}

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace platform::render {

class UiRenderer {
public:
    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    Color background{40 / 255.0f, 44 / 255.0f, 52 / 255.0f, 1};

    // Fills the whole target with the background colour.
    void Clear();
    // Lays out the canvases, then draws back to front over what is there.
    void Draw(Engine& engine);
    size_t TextureCount() const { return _textures.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    struct CachedLayout {
        TextLayoutResult layout;
        int64_t lastUsed = 0;
    };

    void DrawElement(const ui::UiElement& e);
    // A sprite by name in a local rectangle; `fill` is the image whose fill settings apply, if any.
    void DrawSprite(const std::string& name, const ui::Matrix2D& world, const Rect& local, Color color, float alpha,
                    const ui::Image* fill);
    void DrawText(const ui::UiElement& e, const ui::Text& text);
    void DrawSolid(const ui::Matrix2D& world, const Rect& local, Color color, float alpha);
    void DrawRadial(SDL_Texture* texture, const ui::Matrix2D& world, const Rect& local, const ui::Image& image,
                    float alpha);
    // The cached texture of the key, made by `make` on a miss (nullptr: nothing to draw).
    CachedTexture* Texture(const std::string& key, const std::function<SDL_Surface*()>& make);
    void SetClip(const ui::UiElement& e);
    void Evict();

    SDL_Renderer* _renderer;
    ui::DrawList _drawList;
    std::unordered_map<std::string, CachedTexture> _textures;
    std::unordered_map<std::string, CachedLayout> _layouts;
    std::unordered_set<std::string> _missingLogged;
    int64_t _frame = 0;
    bool _clipOn = false;
};

} // namespace platform::render
