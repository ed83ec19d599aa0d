// Draws the interface and scene pictures of every loaded scene with an SDL renderer, in the order of
// platform/ui/DrawList.h: images and sprites from the sprite table (a magenta box, logged once per name,
// for a name the table lacks), texts with their rich-text colours and inline sprites, canvas-group alpha,
// fills, scroll-view clips and stencil masks (a widget cut out of them drawn around them), and the steps
// of a widget's material over its picture: its added light (emission, glow) and its shine band. Pictures and text runs
// become textures once per size and colour and are drawn unscaled, their transparent margin left out and their
// opaque middle copied straight (platform/render/TextureCover.h); textures unused for a few seconds of frames are
// dropped. Translucent boxes drawn straight into a software surface are blended by our own loop
// (platform/render/SoftwareFill.h). Used by the window (each frame) and by the headless renderer (screenshots).
// Main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCover.h"
#include "platform/ui/DrawList.h"

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_FRect;

namespace platform {
class Engine;
}

namespace platform::ui {
class Image;
class Text;
class WireShape;
} // namespace platform::ui

namespace platform::particles {
class ParticleSystem;
}

namespace platform::render {

class UiRenderer {
public:
    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    Color background{40 / 255.0f, 44 / 255.0f, 52 / 255.0f, 1};
    // Keeps what of the picture stayed the same (the background, the board's frame and its empty cells, and
    // above them, once the same elements held still for a while, every unchanged element that nothing drawn over
    // the cache below it reaches into) in one texture
    // of the target's size, made once that part held still for two frames and drawn as one copy while it does
    // not change; the other elements are drawn over it. Needs a renderer that draws into textures; the headless
    // renderer and the window turn it on where it can.
    bool cacheStillLayers = false;
    // The target keeps what was drawn into it until the next frame, nothing else drawing there (the headless
    // renderer's surface): a frame drawn over the cached still layers then copies them back only where the last
    // frame drew over them.
    bool targetKeepsPicture = false;
    // Drops the cached still layers (the renderer lost its target textures): the next frame draws whole.
    void ForgetStillLayers();
    // Where the picture lies in the target, as a window fits it: its box in our units at that scale (given
    // to SDL as the viewport and scale, here, so that the renderer can set them again). The cached still
    // layers are then kept in the target's own pixels, copied without scaling, and a part of them exactly.
    // Without it the renderer draws at SDL's viewport and scale as they are, and caches only at scale 1.
    void SetFit(const SDL_Rect& picture, float scale);

    // The surface the renderer draws into when no texture is its target, when that is a software surface we
    // may write (the headless renderer's): translucent boxes are then blended into it by our own loop, with
    // the pixels SDL would give them, instead of SDL's far slower generic one. nullptr: SDL draws them all.
    void SetSoftwareTarget(SDL_Surface* surface) { _softwareTarget = surface; }

    // Fills the whole target with the background colour (left to the cached still layers when they cover it).
    void Clear();
    // Collect, then DrawCollected.
    void Draw(Engine& engine);
    // Lays out the canvases and collects what is to be drawn, with what decides each element's pixels; draws
    // nothing.
    void Collect(Engine& engine);
    // Draws back to front, over what is there, what the last Collect found.
    void DrawCollected();
    // Clears and draws only when the picture differs from the one this call drew last (or the target's size
    // changed); false when nothing was drawn, so the window need not present a frame.
    bool DrawIfChanged(Engine& engine);
    // The target keeps its picture from one DrawIfChanged to the next (a software renderer drawing into the
    // window's own surface): DrawIfChanged then also finds the few boxes around the elements that changed,
    // as they were and as they are, and draws only inside them where it can (the still layers' part copied
    // from their cache, every element above them that reaches in drawn whole), so only those need be shown
    // again.
    bool findChangedAreas = false;
    // Whether the last DrawIfChanged drew only inside its boxes (false: it drew the whole picture).
    bool LastDrawnInPart() const { return _drawnInPart; }
    // The parts of the target, in its pixels, that changed in the last DrawIfChanged (one, all of it, where
    // the boxes are not known or cover most of it; none when it drew nothing).
    const std::vector<SDL_Rect>& LastChangedAreas() const { return _drawnAreas; }
    size_t TextureCount() const { return _textures.size(); }
    // How many elements at the bottom of the last frame came from the cached still layers (0: none).
    size_t CachedStillElements() const { return _cachedCount; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
        bool additive = false; // the blend mode it was last set to
        TextureCover cover;    // where its picture shows, and where it is opaque
        // Its picture, kept while there is a software target: scaled and turned copies are then made from it by
        // our own loop.
        SDL_Surface* pixels = nullptr;
    };
    // The size an element's picture was last drawn at, its changes (how many came close after each other,
    // the frame of the last), and the size of the texture it is drawn from.
    struct DrawnSize {
        std::string name;
        int width = 0, height = 0;
        int resizes = 0;
        int64_t lastResize = -100;
        int64_t lastDrawn = 0;
        int textureWidth = 0, textureHeight = 0;
    };
    // Where a text's runs landed when it was last drawn (the world box round them), and its signature then.
    struct TextReach {
        uint64_t signature = 0;
        Rect box{};
        int64_t lastDrawn = 0;
    };
    struct CachedLayout {
        TextLayoutResult layout;
        int64_t lastUsed = 0;
    };

    // How bright the shine band is at its full strength, and its width and slant in the picture's widths.
    static constexpr float ShineStrength = 0.55f;
    static constexpr float ShineBandWidth = 0.3f;
    static constexpr float ShineSlant = 0.25f;

    void DrawElement(const ui::UiElement& e);
    // The element in the clip set, with its material's steps.
    void DrawBody(const ui::UiElement& e);
    void DrawImage(const ui::UiElement& e, const ui::Image& image, float alpha);
    // The shine band at `location` (0..1) across a local rectangle, added over what is there.
    void DrawShine(const ui::Matrix2D& world, const Rect& local, float location, float alpha);
    // A sprite by name in a local rectangle; `fill` is the image whose fill settings apply, if any; `owner`
    // the component it is drawn for (none for pictures inside texts), whose size is followed from frame to
    // frame.
    void DrawSprite(const std::string& name, const ui::Matrix2D& world, const Rect& local, Color color, float alpha,
                    const ui::Image* fill, const void* owner);
    void DrawText(const ui::UiElement& e, const ui::Text& text);
    // Follows the size an element is drawn at (its picture `what`): the size to draw its texture at, which
    // is the one the changes began at while the size keeps changing.
    void FollowSize(const void* owner, const std::string& what, int width, int height, int& useWidth, int& useHeight);
    // A sliced or tiled image by its sprite's border; false when it is to be drawn as a simple one.
    bool DrawSliced(const ui::UiElement& e, const ui::Image& image, float alpha);
    // Every live particle of the emitter as a quad or disc of its colour and size, in one geometry call.
    void DrawParticles(const ui::UiElement& e, const particles::ParticleSystem& system);
    // The outlines of a wire shape, one line strip each.
    void DrawWire(const ui::UiElement& e, const ui::WireShape& wire);
    void DrawSolid(const ui::Matrix2D& world, const Rect& local, Color color, float alpha);
    // An unturned box blended by our own loop into the software target; false when SDL is to draw it.
    bool FillOnSoftwareTarget(const SDL_FRect& box, Color color, uint8_t alpha);
    // The software target where the renderer draws into it now in its own pixels (no texture its target, scale
    // 1, the viewport at its corner), what SDL has queued drawn first; nullptr: SDL is to draw.
    SDL_Surface* SoftwareTargetNow();
    // The part `src` of a cached texture shown over `local` through the world matrix (scaled, turned, mirrored),
    // copied by our own loop onto the software target at the texture's alpha and blend mode; false, having drawn
    // nothing, when SDL is to copy it (no software target, a texture without its picture or one sampled smoothly).
    bool CopyOnSoftwareTarget(const CachedTexture& t, const SDL_Rect& src, const ui::Matrix2D& world,
                              const Rect& local, uint8_t alpha);
    void DrawRadial(SDL_Texture* texture, const ui::Matrix2D& world, const Rect& local, const ui::Image& image,
                    float alpha);
    // The cached texture of the key, made by `make` (returning an SDL_Surface*) on a miss (nullptr: nothing
    // to draw).
    template <class Make> CachedTexture* Texture(const std::string& key, const Make& make);
    // The surface without its colour while a grayscale material draws; as it is otherwise.
    SDL_Surface* Gray(SDL_Surface* surface) const;
    // Copies `src` of a texture to `box` in our units (a piece of a sliced picture), at a window scale with
    // its edges rounded to whole pixels once each; `mirror` is an SDL_RendererFlip.
    void CopyPiece(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& box, int mirror);
    void SetClip(bool clipped, const Rect& clip);
    void Evict();
    void ClearNow();
    // Draws the elements of the draw list, through the still-layer cache when it is on.
    void DrawElements();
    // Makes the cached still layers ready for this frame's draw list (made again when they changed) and
    // tells the first element they do not hold (0: no cache, all are drawn). Above it, the elements the cache
    // holds are left out of the drawing (InCache).
    size_t PrepareStillLayers();
    // The elements unchanged since the last frame that a cache may hold: the unchanged bottom, and above it every
    // unchanged element that nothing drawn over the cache below it reaches into.
    void FindStillSet(std::vector<uint8_t>& set) const;
    // Whether the cache still holds a part of this frame's picture: its elements unchanged and among `set`, and
    // nothing drawn over it reaching into one it holds above that.
    bool CacheStillHolds(const std::vector<uint8_t>& set) const;
    size_t FirstDrawn() const;
    // The box an element's pixels stay inside: a text's runs as last drawn while it is unchanged, else Bounds.
    Rect Reach(size_t i) const;
    // Hidden, or particles with none alive: its signature tells when that ends.
    static bool DrawsNothing(const ui::UiElement& e);
    // Whether the cache holds the element of this frame's draw list.
    bool InCache(size_t i) const;
    // Keeps the cached still layers' pixels, read back from the texture just drawn, where our own loop can copy
    // them onto the software target.
    void KeepStillPixels(int width, int height);
    // Copies the cached still layers to the target, whole or inside a box of its pixels.
    void CopyStillLayers(const SDL_Rect* pixels);
    // SDL's viewport and scale for the picture: the fit, where one was given.
    void ApplyFit();
    // Whether the still layers can be cached in the target's pixels.
    bool CanCacheStillLayers() const;
    // Draws only inside the boxes (in the target's pixels) what a whole drawing puts there: false where that
    // cannot be done exactly (no cache, an element of unknown reach, most of the picture), having drawn the
    // whole picture instead.
    bool DrawInside(const std::vector<SDL_Rect>& areas);
    // A box in the target's pixels grown over every element above the cache from `from` that reaches into it
    // and may not be cut to it (drawn inside the box, those are drawn whole).
    SDL_Rect ReachOf(const SDL_Rect& area, size_t from) const;
    // The still layers' part inside `reach`, then every element from `from` that reaches into `area`, each
    // clip cut to `reach`.
    void DrawInArea(const SDL_Rect& area, const SDL_Rect& reach, size_t from);
    // DrawInArea into a texture of the target's size, then only `area` of it copied to the target: false,
    // having drawn nothing, where there is no such texture.
    bool DrawAside(const SDL_Rect& area, const SDL_Rect& reach, size_t from);
    // Whether the element's pixels inside a box are the same when it is drawn cut to the box.
    static bool CutsExactly(const ui::UiElement& e);
    // The box in the target's pixels of a box in our units, a pixel wider each way for the filtering of a
    // scaled picture.
    SDL_Rect ToPixels(const Rect& box) const;
    // Draws from the element `from` up, over the cached still layers below it (0: no cache).
    void DrawElementsFrom(size_t from);
    // Fills the whole target with the background colour.
    void FillBackground();
    // Whether the element is too faint to draw a pixel (its drawing skips it).
    static bool ShowsNothing(const ui::UiElement& e);
    // What decides an element's pixels, folded into one number.
    static uint64_t Signature(const ui::UiElement& e);
    // The box, in the renderer's units, an element's pixels stay inside, with a margin around it (a change's
    // box takes one for the filtering of where it was and is); width below zero where that is not known
    // (particles, wire shapes), and no size where it shows nothing.
    static Rect Bounds(const ui::UiElement& e, float margin = 2.0f);
    // The boxes around what changed since the picture shown last (a few, apart from each other; none when
    // nothing that shows changed), or nothing when the whole is to be drawn.
    std::optional<std::vector<SDL_Rect>> ChangedAreas() const;

    SDL_Renderer* _renderer;
    SDL_Surface* _softwareTarget = nullptr;
    ui::DrawList _drawList;
    std::unordered_map<std::string, CachedTexture> _textures;
    // Entries of dropped textures, kept to be used again for new ones without allocating.
    static constexpr size_t SpareTextureEntries = 256;
    static constexpr size_t SpareKeyLength = 64;
    std::vector<std::unordered_map<std::string, CachedTexture>::node_type> _spareTextures;
    std::unordered_map<std::string, CachedLayout> _layouts;
    std::unordered_set<std::string> _missingLogged;
    std::unordered_map<const void*, DrawnSize> _drawnSizes;
    std::unordered_map<const void*, TextReach> _textReach;
    std::string _key; // the cache key being built, kept so a steady frame allocates none
    int64_t _frame = 0;
    std::vector<SDL_Vertex> _particleVertices; // kept so a steady frame allocates none
    std::vector<int> _particleIndices;
    std::vector<SDL_FPoint> _wirePoints;
    bool _clipOn = false;
    bool _additive = false;  // pictures and boxes drawn now add their light instead of covering
    bool _grayscale = false; // pictures drawn now lose their colour (a material's _Grayscale)
    bool _clearPending = false;
    std::vector<uint64_t> _signatures;      // this frame's, one per element
    std::vector<uint64_t> _lastSignatures;  // the last frame's
    std::vector<uint64_t> _shownSignatures; // the picture DrawIfChanged drew last
    int _shownWidth = 0, _shownHeight = 0;
    std::vector<Rect> _bounds;      // this frame's, one per element, when changed areas are found
    std::vector<Rect> _shownBounds; // those of the picture DrawIfChanged drew last
    std::vector<SDL_Rect> _drawnAreas;
    size_t _stillFrames = 0;            // frames in a row the same elements stayed the same
    std::vector<uint8_t> _stillSet;     // this frame's elements that stayed the same and could be cached
    std::vector<uint8_t> _lastStillSet; // the last frame's
    mutable std::vector<Rect> _leftOutBoxes;
    SDL_Texture* _still = nullptr; // the cached layers: the background and the _cachedCount elements of _inCache
    SDL_Surface* _stillPixels = nullptr; // their pixels, where there is a software target
    size_t _cachedCount = 0;
    std::vector<uint8_t> _inCache;           // which elements, by their place in the draw list
    std::vector<uint64_t> _cachedSignatures; // and their signatures when it was drawn
    // Where the last frame drew over the cache, in the target's pixels, and whether that is all it changed.
    std::vector<SDL_Rect> _drawnOver;
    bool _restorable = false;
    int _stillWidth = 0, _stillHeight = 0; // the cache's size: the target's, in its pixels
    bool _fitSet = false;
    SDL_Rect _fitPicture{};
    float _fitScale = 1;
    // While drawing inside a box: the box, in pixels from the viewport's corner, that every clip is cut to.
    bool _insideArea = false;
    SDL_Rect _area{};
    bool _drawnInPart = false;
    std::vector<SDL_Rect> _reaches; // each changed box grown over what reaches into it, while drawing in part
    // Where a box is drawn whole round the elements that reach out of it, before the box is taken over.
    SDL_Texture* _aside = nullptr;
    int _asideWidth = 0, _asideHeight = 0;
    std::vector<SDL_Rect> _pixelBoxes; // this frame's elements in the target's pixels, while drawing in part
    std::vector<uint8_t> _cutsExactly; // and whether each may be cut to a box
};

} // namespace platform::render
