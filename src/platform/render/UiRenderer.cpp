#include "platform/render/UiRenderer.h"

#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SoftwareCopy.h"
#include "platform/render/SoftwareFill.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Material.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WireShape.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform::render {

namespace {

constexpr int64_t EvictEveryFrames = 60;
constexpr int64_t KeepUnusedFrames = 180;
// A picture whose size changed twice within this many frames is taken to be animating.
constexpr int64_t ResizeQuietFrames = 3;
// How many frames the same elements hold still before the cache holds those above a change too.
constexpr int64_t SettleFrames = 30;
constexpr Color Placeholder{1, 0, 1, 1};

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Appends the colour as eight hex digits.
void AppendHex(std::string& out, Color c) {
    static constexpr char digits[] = "0123456789abcdef";
    for (Uint8 b : {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

void AppendNumber(std::string& out, int64_t n) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, end);
}

// Where a local rectangle lands on the target: an unrotated box, or a centre, size and angle.
// Where an edge at `at` in our units falls in the output's pixels: the pixel it starts in, as SDL places a
// copy's corner.
int PixelEdge(float at, float scale) {
    return static_cast<int>(std::clamp(std::floor(at * scale), -1e9f, 1e9f));
}

struct Placement {
    SDL_FRect box{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool Plain() const { return angle == 0 && flip == SDL_FLIP_NONE; }
};

Placement Place(const ui::Matrix2D& m, const Rect& r) {
    Placement p;
    if (!m.HasRotation()) {
        const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.width, r.y + r.height});
        p.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        p.flip = static_cast<SDL_RendererFlip>((m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0));
        return p;
    }
    const Vector2 centre = m.Apply(r.Center());
    const Vector2 scale = m.AxisScale();
    p.box = {centre.x - r.width * scale.x / 2, centre.y - r.height * scale.y / 2, r.width * scale.x,
             r.height * scale.y};
    p.angle = m.RotationDegrees();
    return p;
}

SDL_Vertex Vertex(Vector2 at, Vector2 uv, Uint8 alpha) {
    return {{at.x, at.y}, {255, 255, 255, alpha}, {uv.x, uv.y}};
}

} // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    // Room for the entries the cache holds, and spare ones with room for a long key, so that the new pictures of
    // a steady frame (a size an animation stopped at) allocate nothing.
    _textures.reserve(4 * SpareTextureEntries);
    _spareTextures.reserve(SpareTextureEntries);
    for (size_t i = 0; i < SpareTextureEntries; ++i) {
        std::string key(SpareKeyLength, '\0');
        AppendNumber(key, static_cast<int64_t>(i));
        _spareTextures.push_back(_textures.extract(_textures.emplace(std::move(key), CachedTexture{}).first));
    }
}

UiRenderer::~UiRenderer() {
    for (auto& [key, t] : _textures) {
        if (t.texture)
            SDL_DestroyTexture(t.texture);
        if (t.pixels)
            SDL_FreeSurface(t.pixels);
    }
    if (_still)
        SDL_DestroyTexture(_still);
    if (_aside)
        SDL_DestroyTexture(_aside);
    if (_stillPixels)
        SDL_FreeSurface(_stillPixels);
}

void UiRenderer::Clear() {
    if (cacheStillLayers) {
        _clearPending = true;
        return;
    }
    ClearNow();
}

void UiRenderer::ForgetStillLayers() {
    if (_still)
        SDL_DestroyTexture(_still);
    if (_stillPixels)
        SDL_FreeSurface(_stillPixels);
    _still = nullptr;
    if (_aside)
        SDL_DestroyTexture(_aside);
    _aside = nullptr;
    _stillPixels = nullptr;
    _cachedCount = 0;
    _stillFrames = 0;
    _restorable = false;
    _inCache.clear();
    _lastStillSet.clear();
    _lastSignatures.clear();
    _shownSignatures.clear();
}

void UiRenderer::ClearNow() {
    _clearPending = false;
    _restorable = false;
    FillBackground();
}

void UiRenderer::FillBackground() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipOn = false;
    SDL_SetRenderDrawColor(_renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(_renderer);
}

void UiRenderer::SetFit(const SDL_Rect& picture, float scale) {
    _fitSet = true;
    _fitPicture = picture;
    _fitScale = scale;
    ApplyFit();
}

void UiRenderer::ApplyFit() {
    if (!_fitSet) {
        SDL_RenderSetScale(_renderer, 1, 1);
        SDL_RenderSetViewport(_renderer, nullptr);
        return;
    }
    // The same calls in the same order each time, so SDL's viewport lands on the same pixels.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, _fitScale, _fitScale);
    SDL_RenderSetViewport(_renderer, &_fitPicture);
}

bool UiRenderer::CanCacheStillLayers() const {
    if (_fitSet)
        return true;
    // Without a fit, only where our units are the target's pixels (the headless renderer).
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    return scaleX == 1 && scaleY == 1 && view.x == 0 && view.y == 0;
}

SDL_Rect UiRenderer::ToPixels(const Rect& box) const {
    float scale = _fitScale;
    int originX = 0, originY = 0;
    if (_fitSet) {
        // Where SDL puts the viewport's corner: its box in our units times the scale, cut to whole pixels.
        originX = static_cast<int>(std::floor(static_cast<double>(_fitPicture.x) * _fitScale));
        originY = static_cast<int>(std::floor(static_cast<double>(_fitPicture.y) * _fitScale));
    } else {
        float scaleY = 1;
        SDL_RenderGetScale(_renderer, &scale, &scaleY);
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const int x0 = std::max(originX + static_cast<int>(std::floor(box.x * scale)) - 1, 0);
    const int y0 = std::max(originY + static_cast<int>(std::floor(box.y * scale)) - 1, 0);
    const int x1 = std::min(originX + static_cast<int>(std::ceil((box.x + box.width) * scale)) + 1, width);
    const int y1 = std::min(originY + static_cast<int>(std::ceil((box.y + box.height) * scale)) + 1, height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

void UiRenderer::Draw(Engine& engine) {
    Collect(engine);
    DrawCollected();
}

void UiRenderer::Collect(Engine& engine) {
    ui::Canvas::ForceUpdateCanvases(engine);
    _drawList.Build(engine);
    _signatures.clear();
    for (const ui::UiElement& e : _drawList.Elements())
        _signatures.push_back(Signature(e));
    _bounds.clear();
    if (findChangedAreas || cacheStillLayers)
        for (const ui::UiElement& e : _drawList.Elements())
            _bounds.push_back(Bounds(e));
}

Rect UiRenderer::Bounds(const ui::UiElement& e, float margin) {
    constexpr Rect Unknown{0, 0, -1, -1};
    if (e.kind == ui::UiElement::Kind::Particles || dynamic_cast<const ui::WireShape*>(e.AsGraphic()))
        return Unknown;
    Rect box = e.world.Bounds(e.localRect);
    // A see-through element (a faded bubble, a tap catcher) puts no pixel anywhere.
    if (!e.drawn || ShowsNothing(e))
        return {box.x, box.y, 0, 0};
    // A text's glyphs may reach past its box by about a line.
    const float reach = (e.AsText() ? e.AsText()->fontSize * e.world.AxisScale().y : 0.0f) + margin;
    box = {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
    if (e.clipped) {
        const float left = std::max(box.x, e.clip.x), top = std::max(box.y, e.clip.y);
        const float right = std::min(box.x + box.width, e.clip.x + e.clip.width);
        const float bottom = std::min(box.y + box.height, e.clip.y + e.clip.height);
        box = {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
    }
    return box;
}

bool UiRenderer::ShowsNothing(const ui::UiElement& e) {
    // The drawing skips what would be less than half a step of alpha.
    constexpr float Unseen = 0.5f / 255;
    if (const ui::Graphic* graphic = e.AsGraphic())
        return graphic->DrawColor().a * e.alpha < Unseen;
    if (const ui::SpriteRenderer* sprite = e.AsSprite())
        return sprite->color.a * e.alpha < Unseen;
    return false;
}

std::optional<std::vector<SDL_Rect>> UiRenderer::ChangedAreas() const {
    if (_signatures.size() != _shownSignatures.size() || _bounds.size() != _signatures.size() ||
        _shownBounds.size() != _signatures.size())
        return std::nullopt;
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    // Each changed element's box, where it was and where it is, joined with the boxes it touches; a few
    // separate boxes stay apart (the items a hint pulses on opposite sides of the board).
    constexpr size_t MostAreas = 8;
    std::vector<SDL_Rect> areas;
    // Boxes that touch or nearly do are joined too: one update instead of two that share their edge.
    constexpr int Apart = 8;
    const auto add = [&](SDL_Rect box) {
        for (bool joined = true; joined;) {
            joined = false;
            const SDL_Rect reach{box.x - Apart, box.y - Apart, box.w + 2 * Apart, box.h + 2 * Apart};
            for (size_t j = 0; j < areas.size(); ++j)
                if (SDL_HasIntersection(&areas[j], &reach)) {
                    SDL_UnionRect(&areas[j], &box, &box);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
        }
        areas.push_back(box);
    };
    for (size_t i = 0; i < _signatures.size(); ++i) {
        if (_signatures[i] == _shownSignatures[i])
            continue;
        for (const Rect& box : {_bounds[i], _shownBounds[i]}) {
            if (box.width < 0)
                return std::nullopt;
            const int x0 = std::max(static_cast<int>(std::floor(box.x)), 0);
            const int y0 = std::max(static_cast<int>(std::floor(box.y)), 0);
            const int x1 = std::min(static_cast<int>(std::ceil(box.x + box.width)), view.w);
            const int y1 = std::min(static_cast<int>(std::ceil(box.y + box.height)), view.h);
            if (x1 > x0 && y1 > y0)
                add({x0, y0, x1 - x0, y1 - y0});
        }
        if (areas.size() > MostAreas)
            return std::nullopt;
    }
    // Most of the picture: showing it whole costs no more.
    int64_t covered = 0;
    for (const SDL_Rect& area : areas)
        covered += static_cast<int64_t>(area.w) * area.h;
    if (covered * 2 > static_cast<int64_t>(view.w) * view.h)
        return std::nullopt;
    return areas;
}

void UiRenderer::DrawCollected() {
    ++_frame;
    DrawElements();
    if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
    if (_frame % EvictEveryFrames == 0)
        Evict();
}

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001b3ULL;
}
uint64_t Mix(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Mix(h, static_cast<uint64_t>(bits));
}
uint64_t Mix(uint64_t h, const std::string& text) {
    return Mix(h, static_cast<uint64_t>(std::hash<std::string>{}(text)));
}
uint64_t Mix(uint64_t h, Color c) {
    return Mix(Mix(Mix(Mix(h, c.r), c.g), c.b), c.a);
}
} // namespace

uint64_t UiRenderer::Signature(const ui::UiElement& e) {
    uint64_t h = 0xcbf29ce484222325ULL;
    h = Mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(e.component)));
    h = Mix(h, static_cast<uint64_t>(e.kind));
    for (float v : {e.world.a, e.world.b, e.world.c, e.world.d, e.world.tx, e.world.ty, e.localRect.x, e.localRect.y,
                    e.localRect.width, e.localRect.height, e.alpha})
        h = Mix(h, v);
    h = Mix(h, static_cast<uint64_t>(e.clipped));
    if (e.clipped)
        for (float v : {e.clip.x, e.clip.y, e.clip.width, e.clip.height})
            h = Mix(h, v);
    h = Mix(Mix(h, static_cast<uint64_t>(e.cutout)), static_cast<uint64_t>(e.drawn));
    if (e.cutout)
        for (float v : {e.hole.x, e.hole.y, e.hole.width, e.hole.height})
            h = Mix(h, v);
    if (const ui::Graphic* graphic = e.AsGraphic())
        if (const ui::Material* material = graphic->material.get())
            h = Mix(Mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(material))), material->Version());
    if (const ui::Image* image = e.AsImage()) {
        h = Mix(Mix(h, image->sprite), image->DrawColor());
        h = Mix(h, static_cast<uint64_t>(image->type));
        if (image->type == ui::ImageType::Filled)
            h = Mix(Mix(Mix(Mix(h, static_cast<uint64_t>(image->fillMethod)), static_cast<uint64_t>(image->fillOrigin)),
                        static_cast<uint64_t>(image->fillClockwise)),
                    image->fillAmount);
    } else if (const ui::Text* text = e.AsText()) {
        h = Mix(Mix(Mix(h, text->text), text->DrawColor()), text->fontSize);
        h = Mix(h, static_cast<uint64_t>(text->alignment));
        h = Mix(Mix(Mix(Mix(h, text->margins.left), text->margins.top), text->margins.right), text->margins.bottom);
        h = Mix(Mix(h, static_cast<uint64_t>(text->richText)), static_cast<uint64_t>(text->wordWrap));
    } else if (const ui::SpriteRenderer* sprite = e.AsSprite()) {
        h = Mix(Mix(h, sprite->sprite), sprite->color);
    } else if (const particles::ParticleSystem* system = e.AsParticles()) {
        h = Mix(Mix(h, system->Version()), static_cast<uint64_t>(system->ParticleCount()));
    } else if (const auto* wire = dynamic_cast<const ui::WireShape*>(e.AsGraphic())) {
        h = Mix(h, wire->DrawColor());
        for (const ui::WireLine& line : wire->lines) {
            h = Mix(h, static_cast<uint64_t>(line.closed));
            for (const Vector2 p : line.points)
                h = Mix(Mix(h, p.x), p.y);
        }
    }
    return h;
}

void UiRenderer::DrawElements() {
    DrawElementsFrom(cacheStillLayers ? PrepareStillLayers() : 0);
}

void UiRenderer::DrawElementsFrom(size_t from) {
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    if (from > 0) {
        // The cache holds the whole target, the cleared background and the bars beside the picture included.
        _clearPending = false;
        if (targetKeepsPicture && _restorable) {
            // The target holds the last frame, drawn over this same cache: the cache is copied back only where
            // that frame drew over it.
            for (const SDL_Rect& box : _drawnOver)
                CopyStillLayers(&box);
        } else {
            CopyStillLayers(nullptr);
        }
    } else if (_clearPending) {
        ClearNow();
    }
    _drawnOver.clear();
    _restorable = from > 0;
    for (size_t i = from; i < elements.size(); ++i) {
        if (from > 0 && InCache(i))
            continue;
        DrawElement(elements[i]);
        if (!_restorable || DrawsNothing(elements[i]))
            continue;
        const Rect reach = Reach(i);
        if (reach.width < 0)
            _restorable = false;
        else if (const SDL_Rect box = ToPixels(reach); box.w > 0 && box.h > 0)
            _drawnOver.push_back(box);
    }
}

void UiRenderer::FindStillSet(std::vector<uint8_t>& set) const {
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    const size_t count = _signatures.size();
    set.assign(count, 0);
    if (_lastSignatures.size() != count || _bounds.size() != count) {
        // Elements came or went: only the unchanged bottom lines up with the last frame's.
        for (size_t i = 0; i < count && i < _lastSignatures.size() && _signatures[i] == _lastSignatures[i]; ++i)
            set[i] = 1;
        return;
    }
    // An unchanged element may be cached unless an element drawn over the cache below it reaches into it: that
    // one would then land above it. Past a few such elements (a board whose every item moves), or one whose reach
    // is not known (particles, wire shapes), the rest is drawn.
    constexpr size_t MostLeftOut = 64;
    std::vector<Rect>& leftOut = _leftOutBoxes;
    leftOut.clear();
    for (size_t i = 0; i < count; ++i) {
        const ui::UiElement& e = elements[i];
        const Rect box = Reach(i);
        bool keep = _signatures[i] == _lastSignatures[i];
        // A margin round what changes, so that it may move or pulse a little and the cache stay valid.
        constexpr float Guard = 12;
        if (keep && !DrawsNothing(e))
            for (const Rect& below : leftOut)
                if (box.width < 0 || (box.x < below.x + below.width + Guard && below.x - Guard < box.x + box.width &&
                                      box.y < below.y + below.height + Guard && below.y - Guard < box.y + box.height)) {
                    keep = false;
                    break;
                }
        if (keep) {
            set[i] = 1;
            continue;
        }
        if (DrawsNothing(e))
            continue; // over nothing
        if (box.width < 0 || leftOut.size() == MostLeftOut)
            return;
        leftOut.push_back(box);
    }
}

bool UiRenderer::CacheStillHolds(const std::vector<uint8_t>& set) const {
    if (_inCache.size() != _signatures.size() || _bounds.size() != _signatures.size())
        return false;
    for (size_t i = 0; i < set.size(); ++i)
        if (_inCache[i] && (!set[i] || _signatures[i] != _cachedSignatures[i]))
            return false;
    // What is drawn over the cache now must not reach into an element the cache holds above it.
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    std::vector<Rect>& drawn = _leftOutBoxes;
    drawn.clear();
    for (size_t i = 0; i < _inCache.size(); ++i) {
        const Rect box = Reach(i);
        if (DrawsNothing(elements[i]))
            continue;
        if (!_inCache[i]) {
            drawn.push_back(box);
            continue;
        }
        for (const Rect& below : drawn)
            if (below.width < 0 || box.width < 0 ||
                (box.x < below.x + below.width && below.x < box.x + box.width && box.y < below.y + below.height &&
                 below.y < box.y + box.height))
                return false;
    }
    return true;
}

size_t UiRenderer::PrepareStillLayers() {
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    // What of the picture is the same as in the last frame and could be cached.
    FindStillSet(_stillSet);
    size_t same = static_cast<size_t>(std::count(_stillSet.begin(), _stillSet.end(), 1));
    _stillFrames = same > 0 && _stillSet == _lastStillSet ? _stillFrames + 1 : 0;
    _lastStillSet.assign(_stillSet.begin(), _stillSet.end());
    // Until the same elements have held still for a while, the cache holds only the unchanged bottom, as what
    // changes may keep reaching into other elements (an item dragged over its neighbours, the tutorial's hand):
    // a cache of the elements apart from it would be made again every few frames.
    if (static_cast<int64_t>(_stillFrames) < SettleFrames) {
        std::fill(std::find(_stillSet.begin(), _stillSet.end(), 0), _stillSet.end(), 0);
        same = static_cast<size_t>(std::count(_stillSet.begin(), _stillSet.end(), 1));
    }
    // Copied, not swapped: drawing what one Collect found twice compares it with itself.
    _lastSignatures.assign(_signatures.begin(), _signatures.end());
    if (!CanCacheStillLayers()) {
        _cachedCount = 0;
        _inCache.clear();
        return 0;
    }
    // The cache holds the target's own pixels, drawn at the fit the target is drawn at, so a copy of it, whole
    // or in part, lands pixel for pixel where drawing the layers would.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const bool sameSize = width == _stillWidth && height == _stillHeight;
    const bool valid = _still && _cachedCount > 0 && sameSize && CacheStillHolds(_stillSet);
    // The cache is used only with the bottom element in it (the picture is drawn over it from there).
    const bool sized = same >= 2 && !_stillSet.empty() && _stillSet[0] && width > 0 && height > 0;
    // The still part held for two frames: draw it once into the cache. Where more of it came to hold still
    // (what changes now is less: the tutorial's hand over its shade, once the board under it settled), it
    // is drawn again once a picture that stopped changing size has its own texture back.
    const bool grows = valid && same > _cachedCount && static_cast<int64_t>(_stillFrames) > ResizeQuietFrames + 1;
    // Where an element the cache held changed (the board's hint pulsing again under the tutorial's shade), the
    // rest, which the cache held, is cached again at once: the frames in between would otherwise be drawn whole.
    const bool shrank = _still && _cachedCount > 0 && sameSize && !valid;

    if (valid && !grows)
        return FirstDrawn();
    const bool rebuild = sized && (valid || shrank || _stillFrames >= 2);
    _cachedCount = 0;
    _inCache.clear();
    if (!rebuild)
        return 0;
    if (!_still || width != _stillWidth || height != _stillHeight) {
        if (_still)
            SDL_DestroyTexture(_still);
        _still = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        _stillWidth = width;
        _stillHeight = height;
    }
    if (!_still || SDL_SetRenderTarget(_renderer, _still) != 0) {
        if (_still)
            SDL_SetRenderTarget(_renderer, nullptr);
        return 0;
    }
    _restorable = false; // a new cache: copied whole
    ApplyFit();
    FillBackground();
    for (size_t i = 0; i < elements.size(); ++i)
        if (_stillSet[i])
            DrawElement(elements[i]);
    if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
    KeepStillPixels(width, height);
    // Back to the target, with its viewport, scale and clip as they were.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetTextureBlendMode(_still, SDL_BLENDMODE_NONE);
    _inCache.assign(_stillSet.begin(), _stillSet.end());
    _cachedSignatures.assign(_signatures.begin(), _signatures.end());
    _cachedCount = same;
    return FirstDrawn();
}

Rect UiRenderer::Reach(size_t i) const {
    const ui::UiElement& e = _drawList.Elements()[i];
    if (e.AsText())
        if (const auto it = _textReach.find(e.component);
            it != _textReach.end() && it->second.signature == _signatures[i])
            return it->second.box;
    return _bounds[i];
}

bool UiRenderer::DrawsNothing(const ui::UiElement& e) {
    constexpr float Unseen = 0.5f / 255;
    if (!e.drawn || e.alpha < Unseen)
        return true;
    if (const particles::ParticleSystem* system = e.AsParticles())
        return system->ParticleCount() == 0;
    if (const ui::Text* text = e.AsText())
        return text->text.empty() || text->DrawColor().a * e.alpha < Unseen;
    if (const ui::Image* image = e.AsImage())
        return image->DrawColor().a * e.alpha < Unseen;
    return false;
}

size_t UiRenderer::FirstDrawn() const {
    size_t first = 0;
    while (first < _inCache.size() && _inCache[first])
        ++first;
    return first;
}

bool UiRenderer::InCache(size_t i) const {
    return i < _inCache.size() && _inCache[i] && _cachedCount > 0;
}

void UiRenderer::KeepStillPixels(int width, int height) {
    if (!_softwareTarget) {
        return;
    }
    if (_stillPixels && (_stillPixels->w != width || _stillPixels->h != height)) {
        SDL_FreeSurface(_stillPixels);
        _stillPixels = nullptr;
    }
    if (!_stillPixels)
        _stillPixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    if (_stillPixels && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _stillPixels->pixels,
                                             _stillPixels->pitch) != 0) {
        SDL_FreeSurface(_stillPixels);
        _stillPixels = nullptr;
    }
    ApplyFit();
}

void UiRenderer::CopyStillLayers(const SDL_Rect* pixels) {
    if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    const SDL_Rect whole{0, 0, _stillWidth, _stillHeight};
    const SDL_Rect* box = pixels ? pixels : &whole;
    SDL_Surface* target = _stillPixels ? SoftwareTargetNow() : nullptr;
    SDL_Rect rows{};
    if (target && target->w == _stillPixels->w && target->h == _stillPixels->h &&
        target->format->format == _stillPixels->format->format) {
        // Row by row, in plain stores: SDL's copy streams a large one past the processor's caches, and the
        // drawing over it then reads every line back from memory.
        if (SDL_IntersectRect(box, &whole, &rows))
            for (int y = rows.y; y < rows.y + rows.h; ++y)
                std::memcpy(static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(y) * target->pitch +
                                static_cast<ptrdiff_t>(rows.x) * 4,
                            static_cast<const uint8_t*>(_stillPixels->pixels) +
                                static_cast<ptrdiff_t>(y) * _stillPixels->pitch + static_cast<ptrdiff_t>(rows.x) * 4,
                            static_cast<size_t>(rows.w) * 4);
    } else {
        SDL_RenderCopy(_renderer, _still, box, box);
    }
    ApplyFit();
}

bool UiRenderer::CutsExactly(const ui::UiElement& e) {
    // A box of one colour: its pixels inside a clip are the same whether it is cut there or not (a picture
    // scaled from a texture samples it from where its cut edge lies).
    const ui::Image* image = e.AsImage();
    if (!image || e.cutout || e.world.HasRotation() || image->type == ui::ImageType::Filled ||
        image->GetMaterialForRendering())
        return false;
    if (image->sprite.empty())
        return true;
    const SpriteDefinition* def = SpriteTable::Default().Find(image->sprite);
    return def && def->shape == SpriteShape::Rect;
}

bool UiRenderer::DrawInside(const std::vector<SDL_Rect>& areas) {
    const size_t from = cacheStillLayers ? PrepareStillLayers() : 0;
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    // Every element above the cached layers in the target's pixels (empty: it draws nothing).
    _pixelBoxes.resize(elements.size());
    _cutsExactly.resize(elements.size());
    bool exact = from > 0;
    for (size_t i = from; i < elements.size() && exact; ++i) {
        const ui::UiElement& e = elements[i];
        const Rect& box = _bounds[i];
        if (!e.drawn || InCache(i) || (e.AsParticles() && e.AsParticles()->ParticleCount() == 0)) {
            _pixelBoxes[i] = {};
            continue;
        }
        if (box.width < 0) // where it reaches is not known (live particles, wire shapes)
            exact = false;
        else if (box.width <= 0 || box.height <= 0) // nothing shows (see-through, or clipped away)
            _pixelBoxes[i] = {};
        else // where SDL may put its pixels: the box itself, cut to whole pixels
            _pixelBoxes[i] = ToPixels(Bounds(e, 0));
        _cutsExactly[i] = CutsExactly(e);
    }
    if (exact) {
        // Each box's reach: the box and every element that reaches into it and may not be cut to it. Redrawn
        // inside a box, such an element is drawn whole, as a whole frame draws it (a scaled picture cut by a
        // box would land a texel apart), aside in the target's own size where it reaches out of the box, and
        // only the box is taken from there: what lies round the box stays as it is.
        _reaches.assign(areas.begin(), areas.end());
        for (size_t j = 0; j < areas.size(); ++j)
            _reaches[j] = ReachOf(areas[j], from);
        int64_t covered = 0;
        for (const SDL_Rect& reach : _reaches)
            covered += static_cast<int64_t>(reach.w) * reach.h;
        exact = covered * 2 <= static_cast<int64_t>(_stillWidth) * _stillHeight;
    }
    if (!exact) {
        DrawElementsFrom(from);
        return false;
    }
    _restorable = false;
    for (size_t j = 0; j < areas.size(); ++j) {
        const SDL_Rect& area = areas[j];
        const SDL_Rect& reach = _reaches[j];
        const bool aside = !SDL_RectEquals(&reach, &area);
        if (aside && !DrawAside(area, reach, from)) {
            // Nowhere to draw aside: the box grows over what reaches into it, drawn straight into the target.
            DrawElementsFrom(from);
            return false;
        }
        if (!aside)
            DrawInArea(area, area, from);
    }
    return true;
}

SDL_Rect UiRenderer::ReachOf(const SDL_Rect& area, size_t from) const {
    SDL_Rect reach = area;
    for (size_t i = from; i < _pixelBoxes.size(); ++i) {
        const SDL_Rect& box = _pixelBoxes[i];
        if (box.w > 0 && box.h > 0 && !_cutsExactly[i] && SDL_HasIntersection(&box, &area))
            SDL_UnionRect(&reach, &box, &reach);
    }
    return reach;
}

void UiRenderer::DrawInArea(const SDL_Rect& area, const SDL_Rect& reach, size_t from) {
    const std::vector<ui::UiElement>& elements = _drawList.Elements();
    const int originX = _fitSet ? static_cast<int>(std::floor(static_cast<double>(_fitPicture.x) * _fitScale)) : 0;
    const int originY = _fitSet ? static_cast<int>(std::floor(static_cast<double>(_fitPicture.y) * _fitScale)) : 0;
    CopyStillLayers(&reach);
    // Clips are given from the viewport's corner.
    _area = {reach.x - originX, reach.y - originY, reach.w, reach.h};
    _insideArea = true;
    for (size_t i = from; i < elements.size(); ++i)
        if (SDL_HasIntersection(&_pixelBoxes[i], &area))
            DrawElement(elements[i]);
    _insideArea = false;
    if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
}

bool UiRenderer::DrawAside(const SDL_Rect& area, const SDL_Rect& reach, size_t from) {
    if (!_aside || _asideWidth != _stillWidth || _asideHeight != _stillHeight) {
        if (_aside)
            SDL_DestroyTexture(_aside);
        _aside =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _stillWidth, _stillHeight);
        _asideWidth = _stillWidth;
        _asideHeight = _stillHeight;
        if (_aside)
            SDL_SetTextureBlendMode(_aside, SDL_BLENDMODE_NONE);
    }
    if (!_aside || SDL_SetRenderTarget(_renderer, _aside) != 0) {
        if (_aside)
            SDL_SetRenderTarget(_renderer, nullptr);
        return false;
    }
    ApplyFit();
    DrawInArea(area, reach, from);
    // Back to the target, with its viewport, scale and clip as they were; the box alone taken over.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _aside, &area, &area);
    ApplyFit();
    return true;
}

bool UiRenderer::DrawIfChanged(Engine& engine) {
    Collect(engine);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const bool sameSize = width == _shownWidth && height == _shownHeight;
    if (sameSize && _signatures == _shownSignatures)
        return false;
    std::optional<std::vector<SDL_Rect>> areas = findChangedAreas && sameSize ? ChangedAreas() : std::nullopt;
    _shownSignatures = _signatures;
    _shownBounds = _bounds;
    _shownWidth = width;
    _shownHeight = height;
    _drawnAreas.clear();
    _drawnInPart = false;
    if (!areas) {
        Clear();
        DrawCollected();
        _drawnAreas.push_back({0, 0, width, height});
        return true;
    }
    if (areas->empty())
        return false; // changed where nothing shows (an element outside the picture, or without size)
    // The boxes in the target's pixels.
    for (SDL_Rect& area : *areas)
        area = ToPixels(Rect{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                             static_cast<float>(area.h)});
    std::erase_if(*areas, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    ++_frame;
    // Inside the boxes alone where that draws what a whole frame would; else whole, and the boxes shown.
    Clear();
    _drawnInPart = DrawInside(*areas);
    if (_drawnInPart)
        _clearPending = false;
    if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
    if (_frame % EvictEveryFrames == 0)
        Evict();
    // Drawn whole or in part, only the changed boxes need be shown again.
    _drawnAreas.assign(areas->begin(), areas->end());
    return true;
}

void UiRenderer::DrawElement(const ui::UiElement& e) {
    if (!e.drawn)
        return;
    if (!e.cutout) {
        SetClip(e.clipped, e.clip);
        DrawBody(e);
        return;
    }
    // Cut out of the masks above: drawn in each piece of its clip around them.
    constexpr float Far = 1e5f;
    const Rect area = e.clipped ? e.clip : Rect{-Far, -Far, 2 * Far, 2 * Far};
    for (const Rect& piece : ui::Mask::Outside(area, e.hole)) {
        SetClip(true, piece);
        DrawBody(e);
    }
}

void UiRenderer::DrawBody(const ui::UiElement& e) {
    if (const ui::Image* image = e.AsImage()) {
        const std::shared_ptr<ui::Material> material = image->GetMaterialForRendering();
        _grayscale = material && material->Grayscale();
        DrawImage(e, *image, e.alpha);
        _grayscale = false;
        if (!material)
            return;
        // The material's effect steps over the picture: its added light, then the shine band.
        if (const float light = material->AddedLight(); light > 0) {
            _additive = true;
            DrawImage(e, *image, e.alpha * std::min(light, 1.0f));
            _additive = false;
        }
        if (const float location = material->ShineLocation(); location >= 0)
            DrawShine(e.world, e.localRect, location, e.alpha * image->DrawColor().a);
    } else if (const ui::Text* text = e.AsText())
        DrawText(e, *text);
    else if (const ui::SpriteRenderer* sprite = e.AsSprite())
        DrawSprite(sprite->sprite, e.world, e.localRect, sprite->color, e.alpha, nullptr, e.component);
    else if (const particles::ParticleSystem* system = e.AsParticles())
        DrawParticles(e, *system);
    else if (const auto* wire = dynamic_cast<const ui::WireShape*>(e.AsGraphic()))
        DrawWire(e, *wire);
}

void UiRenderer::DrawWire(const ui::UiElement& e, const ui::WireShape& wire) {
    const Color color = wire.DrawColor();
    const Uint8 a = Byte(color.a * e.alpha);
    if (a == 0)
        return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), a);
    for (const ui::WireLine& line : wire.lines) {
        if (line.points.size() < 2)
            continue;
        _wirePoints.clear();
        for (const Vector2 p : line.points) {
            const Vector2 at = e.world.Apply(p);
            _wirePoints.push_back({at.x, at.y});
        }
        if (line.closed)
            _wirePoints.push_back(_wirePoints.front());
        SDL_RenderDrawLinesF(_renderer, _wirePoints.data(), static_cast<int>(_wirePoints.size()));
    }
}

SDL_Surface* UiRenderer::Gray(SDL_Surface* surface) const {
    if (!_grayscale || !surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return surface;
    // Each pixel's light by the eye's weights, its alpha kept.
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 light = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (light << 16) | (light << 8) | light;
        }
    }
    return surface;
}

void UiRenderer::DrawImage(const ui::UiElement& e, const ui::Image& image, float alpha) {
    if ((image.type == ui::ImageType::Sliced || image.type == ui::ImageType::Tiled) && DrawSliced(e, image, alpha))
        return;
    DrawSprite(image.sprite, e.world, e.localRect, image.DrawColor(), alpha,
               image.type == ui::ImageType::Filled ? &image : nullptr, e.component);
}

void UiRenderer::DrawShine(const ui::Matrix2D& world, const Rect& local, float location, float alpha) {
    const Uint8 a = Byte(ShineStrength * alpha);
    if (a == 0 || local.width <= 0 || local.height <= 0)
        return;
    // A slanted band, its edge along y0 ahead of its edge along y1 by the slant, entirely left of the
    // picture at 0 and entirely right of it at 1; each edge is cut to the picture.
    const float band = ShineBandWidth * local.width, slant = ShineSlant * local.width;
    const float x1 = local.x - slant - band + location * (local.width + slant + band);
    const float x0 = x1 + slant;
    const float left = local.x, right = local.x + local.width;
    const auto cut = [&](float x) { return std::clamp(x, left, right); };
    const float top0 = cut(x0), top1 = cut(x0 + band), bottom0 = cut(x1), bottom1 = cut(x1 + band);
    if (top0 >= top1 && bottom0 >= bottom1)
        return;
    const Vector2 corners[] = {world.Apply({top0, local.y}), world.Apply({top1, local.y}),
                               world.Apply({bottom1, local.y + local.height}),
                               world.Apply({bottom0, local.y + local.height})};
    const SDL_Color c{255, 255, 255, a};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

bool UiRenderer::DrawSliced(const ui::UiElement& e, const ui::Image& image, float alpha) {
    const SpriteDefinition* def = SpriteTable::Default().Find(image.sprite);
    // Without a border to keep, or turned, the image draws as a simple one.
    if (!def || def->shape == SpriteShape::Rect || (!def->border.Any() && image.type == ui::ImageType::Sliced) ||
        e.world.HasRotation())
        return false;
    const Color color = image.DrawColor();
    const float shown = color.a * alpha;
    if (shown < 0.5f / 255)
        return true;
    // The sprite once at its native size on screen, cut into the pieces.
    const Vector2 axes = e.world.AxisScale();
    const int w = std::max(1, static_cast<int>(std::lround(def->nativeSize.x * axes.x)));
    const int h = std::max(1, static_cast<int>(std::lround(def->nativeSize.y * axes.y)));
    const Color tint{color.r, color.g, color.b, 1};
    _key.clear();
    _key += "s:";
    _key += image.sprite;
    _key += ':';
    AppendNumber(_key, w);
    _key += 'x';
    AppendNumber(_key, h);
    _key += ':';
    AppendHex(_key, tint);
    if (_grayscale)
        _key += ":g";
    auto& pictures = SpritePictures::Shared();
    CachedTexture* t = Texture(_key, [&] { return Gray(pictures.Render(*def, w, h, tint, def->radius * axes.x)); });
    if (!t)
        return false;
    SDL_SetTextureAlphaMod(t->texture, Byte(shown));
    const float toTextureX = static_cast<float>(t->width) / def->nativeSize.x;
    const float toTextureY = static_cast<float>(t->height) / def->nativeSize.y;
    for (const ui::ImageSlice& slice :
         ui::Image::Slices(image.type == ui::ImageType::Tiled, def->nativeSize, def->border, e.localRect)) {
        const SDL_Rect src{static_cast<int>(std::lround(slice.source.x * toTextureX)),
                           static_cast<int>(std::lround(slice.source.y * toTextureY)),
                           std::max(1, static_cast<int>(std::lround(slice.source.width * toTextureX))),
                           std::max(1, static_cast<int>(std::lround(slice.source.height * toTextureY)))};
        // A mirrored image mirrors each piece too.
        const Placement q = Place(e.world, slice.target);
        CopyPiece(t->texture, src, q.box, q.flip);
    }
    return true;
}

void UiRenderer::DrawParticles(const ui::UiElement& e, const particles::ParticleSystem& system) {
    if (system.ParticleCount() == 0)
        return;
    // Local particles follow the element's own matrix (its clips and canvas scale included); the others
    // live in their space's matrix.
    const ui::Matrix2D toWorld =
        system.simulationSpace == particles::SimulationSpace::Local ? e.world : system.SimulationToWorld();
    const Vector2 axes = toWorld.AxisScale();
    const float scale = (axes.x + axes.y) * 0.5f;
    const bool disc = system.shape == particles::ParticleShape::Disc;
    // A disc is an octagon: its centre and eight rim points; a quad its four corners.
    constexpr int rim = 8;
    static const std::array<Vector2, rim> unit = [] {
        std::array<Vector2, rim> points{};
        for (int i = 0; i < rim; ++i)
            points[i] = {std::cos(i * 6.2831853f / rim), std::sin(i * 6.2831853f / rim)};
        return points;
    }();
    _particleVertices.clear();
    _particleIndices.clear();
    // On the software target each is filled by our own loop, the pixels inside its shape: one geometry call of
    // SDL's blends each of its triangles through a surface of its own.
    SDL_Surface* target = SoftwareTargetNow();
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const SDL_Rect* cut = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE ? &clip : nullptr;
    for (const particles::Particle& p : system.Particles()) {
        const Color color = system.ColorOf(p);
        const Uint8 a = Byte(color.a * e.alpha);
        const float half = system.SizeOf(p) * scale * 0.5f;
        if (a == 0 || half <= 0)
            continue;
        const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), a};
        const Vector2 centre = toWorld.Apply(p.position);
        if (target) {
            (disc ? FillSoftwareOctagon : FillSoftwareSquare)(target, centre.x, centre.y, half, cut, c.r, c.g, c.b, a,
                                                              SoftwareBlend::Blend);
            continue;
        }
        const int first = static_cast<int>(_particleVertices.size());
        if (disc) {
            _particleVertices.push_back({{centre.x, centre.y}, c, {0, 0}});
            for (int i = 0; i < rim; ++i) {
                _particleVertices.push_back({{centre.x + unit[i].x * half, centre.y + unit[i].y * half}, c, {0, 0}});
                _particleIndices.insert(_particleIndices.end(), {first, first + 1 + i, first + 1 + (i + 1) % rim});
            }
        } else {
            for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
                _particleVertices.push_back({{centre.x + corner.x * half, centre.y + corner.y * half}, c, {0, 0}});
            _particleIndices.insert(_particleIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    if (_particleIndices.empty())
        return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, _particleVertices.data(), static_cast<int>(_particleVertices.size()),
                       _particleIndices.data(), static_cast<int>(_particleIndices.size()));
}

void UiRenderer::CopyPiece(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& box, int mirror) {
    const auto flip = static_cast<SDL_RendererFlip>(mirror);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    if (scaleX == 1 && scaleY == 1) {
        SDL_RenderCopyExF(_renderer, texture, &src, &box, 0, nullptr, flip);
        return;
    }
    // Pieces that meet at an edge meet at the same pixel: each edge rounded once in the output's pixels (SDL
    // would cut a scaled box's corner and size to whole pixels apart), the copy then made at scale 1.
    const int x0 = PixelEdge(box.x, scaleX), x1 = PixelEdge(box.x + box.w, scaleX);
    const int y0 = PixelEdge(box.y, scaleY), y1 = PixelEdge(box.y + box.h, scaleY);
    if (x1 <= x0 || y1 <= y0)
        return;
    const SDL_Rect pixels{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderCopyEx(_renderer, texture, &src, &pixels, 0, nullptr, flip);
    SDL_RenderSetScale(_renderer, scaleX, scaleY);
}

void UiRenderer::SetClip(bool clipped, const Rect& clip) {
    if (_insideArea) {
        // Drawing inside a box: every clip is cut to it.
        SDL_Rect r = _area;
        if (clipped) {
            float scaleX = 1, scaleY = 1;
            SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
            const int x0 = PixelEdge(clip.x, scaleX), x1 = PixelEdge(clip.x + clip.width, scaleX);
            const int y0 = PixelEdge(clip.y, scaleY), y1 = PixelEdge(clip.y + clip.height, scaleY);
            const SDL_Rect own{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
            if (!SDL_IntersectRect(&own, &_area, &r))
                r = {0, 0, 0, 0};
        }
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
        SDL_RenderSetScale(_renderer, 1, 1);
        SDL_RenderSetClipRect(_renderer, &r);
        SDL_RenderSetScale(_renderer, scaleX, scaleY);
        _clipOn = true;
        return;
    }
    if (clipped) {
        // The box in the output's pixels, each edge rounded once, as a copy's corner is: boxes that meet at an
        // edge (the pieces cut around a hole) then meet at the same pixel at any window scale. SDL would scale
        // a box given in our units corner and size apart, each cut to whole pixels, so such pieces would
        // overlap or leave a gap of a pixel; it is given at scale 1 instead, and SDL keeps a clip box in
        // pixels once it is set.
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
        const int x0 = PixelEdge(clip.x, scaleX), x1 = PixelEdge(clip.x + clip.width, scaleX);
        const int y0 = PixelEdge(clip.y, scaleY), y1 = PixelEdge(clip.y + clip.height, scaleY);
        const SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
        if (scaleX != 1 || scaleY != 1) {
            SDL_RenderSetScale(_renderer, 1, 1);
            SDL_RenderSetClipRect(_renderer, &r);
            SDL_RenderSetScale(_renderer, scaleX, scaleY);
        } else {
            SDL_RenderSetClipRect(_renderer, &r);
        }
        _clipOn = true;
    } else if (_clipOn) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipOn = false;
    }
}

template <class Make> UiRenderer::CachedTexture* UiRenderer::Texture(const std::string& key, const Make& make) {
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        if (_spareTextures.empty()) {
            it = _textures.emplace(key, CachedTexture{}).first;
        } else {
            // An entry of a dropped texture, its key's characters reused.
            auto node = std::move(_spareTextures.back());
            _spareTextures.pop_back();
            node.key() = key;
            node.mapped() = CachedTexture{};
            it = _textures.insert(std::move(node)).position;
        }
        CachedTexture entry;
        if (SDL_Surface* surface = make()) {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            entry.cover = FindCover(surface);
            if (_softwareTarget && entry.texture)
                entry.pixels = surface;
            else
                SDL_FreeSurface(surface);
            if (entry.texture)
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        it->second = entry;
    }
    it->second.lastUsed = _frame;
    if (it->second.texture && it->second.additive != _additive) {
        SDL_SetTextureBlendMode(it->second.texture, _additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        it->second.additive = _additive;
    }
    return it->second.texture ? &it->second : nullptr;
}

void UiRenderer::Evict() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > KeepUnusedFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            if (it->second.pixels)
                SDL_FreeSurface(it->second.pixels);
            it->second.texture = nullptr;
            it->second.pixels = nullptr;
            const auto next = std::next(it);
            if (_spareTextures.size() < SpareTextureEntries)
                _spareTextures.push_back(_textures.extract(it));
            else
                _textures.erase(it);
            it = next;
        } else {
            ++it;
        }
    }
    std::erase_if(_layouts, [this](const auto& entry) { return _frame - entry.second.lastUsed > KeepUnusedFrames; });
    std::erase_if(_drawnSizes,
                  [this](const auto& entry) { return _frame - entry.second.lastDrawn > KeepUnusedFrames; });
    std::erase_if(_textReach,
                  [this](const auto& entry) { return _frame - entry.second.lastDrawn > KeepUnusedFrames; });
}

void UiRenderer::DrawSolid(const ui::Matrix2D& world, const Rect& local, Color color, float alpha) {
    const Uint8 a = Byte(color.a * alpha);
    if (a == 0)
        return;
    const Placement p = Place(world, local);
    SDL_SetRenderDrawBlendMode(_renderer, _additive  ? SDL_BLENDMODE_ADD
                                          : a == 255 ? SDL_BLENDMODE_NONE
                                                     : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), a);
    if (p.angle == 0) {
        if ((_additive || a < 255) && FillOnSoftwareTarget(p.box, color, a))
            return;
        SDL_RenderFillRectF(_renderer, &p.box);
        return;
    }
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), a};
    const Vector2 corners[] = {world.Apply({local.x, local.y}), world.Apply({local.x + local.width, local.y}),
                               world.Apply({local.x + local.width, local.y + local.height}),
                               world.Apply({local.x, local.y + local.height})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

SDL_Surface* UiRenderer::SoftwareTargetNow() {
    if (!_softwareTarget || SDL_GetRenderTarget(_renderer))
        return nullptr;
    // Only where the renderer's units are the surface's pixels, as they are in the headless renderer.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(_renderer, &view);
    if (scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0)
        return nullptr;
    // What SDL has queued lands first.
    SDL_RenderFlush(_renderer);
    return _softwareTarget;
}

bool UiRenderer::CopyOnSoftwareTarget(const CachedTexture& t, const SDL_Rect& src, const ui::Matrix2D& world,
                                      const Rect& local, Uint8 alpha) {
    if (!t.pixels || src.w <= 0 || src.h <= 0)
        return false;
    // A texture sampled smoothly (the window's hint) is left to SDL, which filters it.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(t.texture, &mode) != 0 || mode != SDL_ScaleModeNearest)
        return false;
    SDL_Surface* target = SoftwareTargetNow();
    if (!target)
        return false;
    // The texture's pixels onto the local rectangle, then through the world matrix.
    ui::Matrix2D toLocal;
    toLocal.a = local.width / static_cast<float>(src.w);
    toLocal.d = local.height / static_cast<float>(src.h);
    toLocal.tx = local.x - static_cast<float>(src.x) * toLocal.a;
    toLocal.ty = local.y - static_cast<float>(src.y) * toLocal.d;
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&src, &t.cover.visible, &shown))
        return true;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    return CopySoftwareSurface(target, t.pixels, shown, world * toLocal, clipped ? &clip : nullptr, alpha,
                               t.additive ? SoftwareBlend::Add : SoftwareBlend::Blend);
}

bool UiRenderer::FillOnSoftwareTarget(const SDL_FRect& box, Color color, Uint8 alpha) {
    if (!SoftwareTargetNow())
        return false;
    // The whole pixels SDL's software renderer fills for this box: its corner and size cut toward zero, at
    // least one pixel each way.
    const SDL_Rect pixels{static_cast<int>(box.x), static_cast<int>(box.y), std::max(static_cast<int>(box.w), 1),
                          std::max(static_cast<int>(box.h), 1)};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    return FillSoftwareSurface(_softwareTarget, pixels, clipped ? &clip : nullptr, Byte(color.r), Byte(color.g),
                               Byte(color.b), alpha, _additive ? SoftwareBlend::Add : SoftwareBlend::Blend);
}

void UiRenderer::FollowSize(const void* owner, const std::string& what, int width, int height, int& useWidth,
                            int& useHeight) {
    DrawnSize& size = _drawnSizes[owner];
    size.lastDrawn = _frame;
    if (size.name != what) {
        size = DrawnSize{};
        size.name = what;
        size.lastDrawn = _frame;
    }
    if (size.width != width || size.height != height) {
        size.resizes = _frame - size.lastResize <= ResizeQuietFrames ? size.resizes + 1 : 1;
        size.lastResize = _frame;
    } else if (_frame - size.lastResize > ResizeQuietFrames) {
        size.resizes = 0;
    }
    size.width = width;
    size.height = height;
    if (size.resizes >= 2 && size.textureWidth > 0) {
        useWidth = size.textureWidth;
        useHeight = size.textureHeight;
    } else {
        size.textureWidth = useWidth = width;
        size.textureHeight = useHeight = height;
    }
}

void UiRenderer::DrawSprite(const std::string& name, const ui::Matrix2D& world, const Rect& local, Color color,
                            float alpha, const ui::Image* fill, const void* owner) {
    const float shown = color.a * alpha;
    if (shown < 0.5f / 255)
        return;
    if (name.empty()) {
        DrawSolid(world, local, color, alpha);
        return;
    }
    const SpriteDefinition* def = SpriteTable::Default().Find(name);
    if (!def) {
        if (_missingLogged.insert(name).second)
            Log::Warning("Sprite '" + name + "' is not in the sprite table; a placeholder is drawn");
        DrawSolid(world, local, Placeholder, alpha);
        return;
    }
    if (def->shape == SpriteShape::Rect && !fill) {
        DrawSolid(world, local,
                  {def->color.r * color.r, def->color.g * color.g, def->color.b * color.b, def->color.a * color.a},
                  alpha);
        return;
    }
    auto& pictures = SpritePictures::Shared();
    const Rect fit = pictures.FitRect(*def, local);
    const Placement p = Place(world, fit);
    const int w = std::max(1, static_cast<int>(std::lround(p.box.w)));
    const int h = std::max(1, static_cast<int>(std::lround(p.box.h)));
    const float pixelsPerUnit = fit.width > 0 ? p.box.w / fit.width : 1;
    const Color tint{color.r, color.g, color.b, 1};
    // A picture whose size keeps changing (a scale tween) is drawn scaled from the texture of the size it had
    // when the changes began, instead of a new texture every frame; once its size has held for a few frames
    // it gets the texture of that size again.
    int textureW = w, textureH = h;
    if (owner)
        FollowSize(owner, name, w, h, textureW, textureH);
    const float radius = def->radius * pixelsPerUnit * static_cast<float>(textureW) / static_cast<float>(w);
    _key.clear();
    _key += "s:";
    _key += name;
    _key += ':';
    AppendNumber(_key, textureW);
    _key += 'x';
    AppendNumber(_key, textureH);
    _key += ':';
    AppendHex(_key, tint);
    if (_grayscale)
        _key += ":g";
    CachedTexture* t = Texture(_key, [&] { return Gray(pictures.Render(*def, textureW, textureH, tint, radius)); });
    if (!t) {
        DrawSolid(world, local, Placeholder, alpha);
        return;
    }
    const Uint8 a = Byte(shown);
    SDL_SetTextureAlphaMod(t->texture, a);

    if (fill && fill->fillMethod == ui::FillMethod::Radial360) {
        DrawRadial(t->texture, world, fit, *fill, shown);
        return;
    }
    SDL_Rect src{0, 0, t->width, t->height};
    Rect part = fit;
    if (fill) {
        const float amount = std::clamp(fill->fillAmount, 0.0f, 1.0f);
        if (amount <= 0)
            return;
        if (fill->fillMethod == ui::FillMethod::Horizontal) {
            src.w = std::max(1, static_cast<int>(std::lround(t->width * amount)));
            part.width = fit.width * amount;
            if (fill->fillOrigin == 1) {
                src.x = t->width - src.w;
                part.x = fit.x + fit.width - part.width;
            }
        } else {
            src.h = std::max(1, static_cast<int>(std::lround(t->height * amount)));
            part.height = fit.height * amount;
            if (fill->fillOrigin == 0) { // from the bottom
                src.y = t->height - src.h;
                part.y = fit.y + fit.height - part.height;
            }
        }
    }
    const Placement q = fill ? Place(world, part) : p;
    if (q.Plain() && textureW == w && textureH == h) {
        // Whole pixels at the texture's own size: the software renderer then copies without scaling.
        const SDL_Rect dst{static_cast<int>(std::lround(q.box.x)), static_cast<int>(std::lround(q.box.y)), src.w,
                           src.h};
        CopyCovered(_renderer, t->texture, t->cover, src, dst, a == 255 && !_additive);
    } else if (!CopyOnSoftwareTarget(*t, src, world, fill ? part : fit, a)) {
        SDL_RenderCopyExF(_renderer, t->texture, &src, &q.box, q.angle, nullptr, q.flip);
    }
}

void UiRenderer::DrawRadial(SDL_Texture* texture, const ui::Matrix2D& world, const Rect& local, const ui::Image& image,
                            float alpha) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0)
        return;
    // Start directions for origins bottom, right, top, left (y down); angles grow clockwise on screen.
    static constexpr Vector2 starts[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Vector2 start = starts[std::clamp(image.fillOrigin, 0, 3)];
    const float sweep = amount * 2 * std::numbers::pi_v<float> * (image.fillClockwise ? 1.0f : -1.0f);
    const Vector2 centre = local.Center();
    const float hx = local.width / 2, hy = local.height / 2;
    const Uint8 a = Byte(alpha);
    auto uv = [&](Vector2 p) { return Vector2{(p.x - local.x) / local.width, (p.y - local.y) / local.height}; };

    const int steps = std::max(4, static_cast<int>(std::ceil(amount * 64)));
    std::vector<SDL_Vertex>& v = _particleVertices;
    std::vector<int>& indices = _particleIndices;
    v.clear();
    indices.clear();
    v.push_back(Vertex(world.Apply(centre), uv(centre), a));
    for (int i = 0; i <= steps; ++i) {
        const float angle = sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float cs = std::cos(angle), sn = std::sin(angle);
        const Vector2 d{start.x * cs - start.y * sn, start.x * sn + start.y * cs};
        const float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e9f;
        const float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e9f;
        const Vector2 edge = centre + d * std::min(tx, ty);
        v.push_back(Vertex(world.Apply(edge), uv(edge), a));
        if (i > 0)
            indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(_renderer, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void UiRenderer::DrawText(const ui::UiElement& e, const ui::Text& text) {
    const Color color = text.DrawColor();
    const float alpha = color.a * e.alpha;
    if (alpha < 0.5f / 255 || text.text.empty())
        return;
    const float scale = e.world.AxisScale().y;
    const int px = static_cast<int>(std::lround(text.fontSize * scale));
    if (px < 1)
        return;
    const Rect& r = e.localRect;
    const Rect box{r.x + text.margins.left, r.y + text.margins.top, r.width - text.margins.left - text.margins.right,
                   r.height - text.margins.top - text.margins.bottom};
    const Color base{color.r, color.g, color.b, 1};
    // A text whose size keeps changing (a scale tween) is laid out and drawn at the size it had when the
    // changes began, scaled to where it is now.
    const int pixelBox = static_cast<int>(box.width * scale);
    int usePx = px, useBox = pixelBox;
    FollowSize(e.component, text.text, px, pixelBox, usePx, useBox);
    const bool resized = usePx != px || useBox != pixelBox;
    // Layout pixels per local unit.
    const float unit = resized ? scale * static_cast<float>(usePx) / static_cast<float>(px) : scale;
    const float boxWidth = resized ? static_cast<float>(useBox) : box.width * scale;
    _key.clear();
    AppendNumber(_key, usePx);
    _key += '|';
    AppendNumber(_key, static_cast<int>(boxWidth));
    _key += '|';
    AppendHex(_key, base);
    _key += '|';
    _key += text.wordWrap ? 'w' : '-';
    _key += text.richText ? 'r' : '-';
    _key += '|';
    _key += text.text;
    auto it = _layouts.find(_key);
    if (it == _layouts.end()) {
        const auto spans = ui::RichText::Parse(text.text, base, text.richText);
        it = _layouts.emplace(_key, CachedLayout{TextLayout::Build(spans, usePx, boxWidth, text.wordWrap), 0}).first;
    }
    it->second.lastUsed = _frame;
    const TextLayoutResult& layout = it->second.layout;
    if (layout.lines.empty())
        return;

    const Vector2 align = ui::AnchorFraction(text.alignment);
    const float top = (box.height * unit - layout.Height()) * align.y;
    const Uint8 a = Byte(alpha);
    // Where its runs land, for the still layers' cache: a box tighter than a line of reach round the text's.
    TextReach& reach = _textReach[e.component];
    reach.signature = Signature(e);
    reach.lastDrawn = _frame;
    bool reached = false;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const float left = (boxWidth - line.width) * align.x;
        const float y = top + layout.lineHeight * static_cast<float>(i);
        for (const TextRun& run : line.runs) {
            const Rect runLocal{box.x + (left + run.x) / unit, box.y + y / unit, run.width / unit,
                                layout.lineHeight / unit};
            {
                // A glyph may reach a little past its run's box; the box is clipped as the element is.
                constexpr float Margin = 4;
                const Rect at = e.world.Bounds(runLocal);
                const Rect grown{at.x - Margin, at.y - Margin, at.width + 2 * Margin, at.height + 2 * Margin};
                if (!reached) {
                    reach.box = grown;
                    reached = true;
                } else {
                    const float x0 = std::min(reach.box.x, grown.x), y0 = std::min(reach.box.y, grown.y);
                    const float x1 = std::max(reach.box.x + reach.box.width, grown.x + grown.width);
                    const float y1 = std::max(reach.box.y + reach.box.height, grown.y + grown.height);
                    reach.box = {x0, y0, x1 - x0, y1 - y0};
                }
            }
            if (run.sprite) {
                DrawSprite(run.text, e.world, runLocal, {1, 1, 1, run.color.a}, e.alpha * color.a, nullptr, nullptr);
                continue;
            }
            _key.clear();
            _key += "t:";
            AppendNumber(_key, usePx);
            _key += ':';
            AppendHex(_key, run.color);
            _key += ':';
            _key += run.text;
            CachedTexture* t = Texture(_key, [&]() -> SDL_Surface* {
                TTF_Font* font = FontLibrary::Shared().Text(usePx);
                if (!font)
                    return nullptr;
                const SDL_Color c{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
                return TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
            });
            if (!t)
                continue;
            SDL_SetTextureAlphaMod(t->texture, a);
            const Placement p = Place(e.world, runLocal);
            if (p.Plain() && !resized) {
                const SDL_Rect dst{static_cast<int>(std::lround(p.box.x)), static_cast<int>(std::lround(p.box.y)),
                                   t->width, t->height};
                CopyCovered(_renderer, t->texture, t->cover, {0, 0, t->width, t->height}, dst, a == 255 && !_additive);
            } else if (!CopyOnSoftwareTarget(*t, {0, 0, t->width, t->height}, e.world, runLocal, a)) {
                SDL_RenderCopyExF(_renderer, t->texture, nullptr, &p.box, p.angle, nullptr, p.flip);
            }
        }
    }
}

} // namespace platform::render
