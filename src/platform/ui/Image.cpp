/*
 * Looks up an image's sprite for its size and its pointer test, and cuts sliced or tiled sprites
 * into pieces. Slices treats the two axes alike: Segments divides each into low border, middle and
 * high border, and every row segment is then paired with every column segment.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Vector2 Image::NativeSize() const {
    const auto* def = render::SpriteTable::Default().Find(sprite);
    return def ? def->nativeSize : Vector2{};
}

void Image::SetNativeSize() {
    const Vector2 size = NativeSize();
    // An unknown sprite has size zero; the rectangle then keeps the size it has.
    if (size.x <= 0 || size.y <= 0)
        return;
    RectTransform::SetSizeWithCurrentAnchors(GetGameObject(), Axis::Horizontal, size.x);
    RectTransform::SetSizeWithCurrentAnchors(GetGameObject(), Axis::Vertical, size.y);
}

bool Image::IsRaycastLocationValid(Vector2 localPoint, const Rect& localRect) const {
    if (alphaHitTestMinimumThreshold <= 0)
        return true;
    const auto* def = render::SpriteTable::Default().Find(sprite);
    // Without a known sprite there is no alpha to read, so the whole rectangle takes the pointer.
    if (!def)
        return true;
    return render::SpritePictures::Shared().AlphaAt(*def, localPoint, localRect) >= alphaHitTestMinimumThreshold;
}

namespace {

struct Segment {
    float sourceStart, sourceLength, targetStart, targetLength;
};

// Along one axis: the low border, the middle (stretched, or repeated and the last repeat cut), the high one.
void Segments(bool tiled, float native, float low, float high, float start, float length, std::vector<Segment>& out) {
    out.clear();
    if (length <= 0 || native <= 0)
        return;
    const float borders = low + high;
    // Borders of 30 and 30 in a length of 40 shrink by 40 / 60 to 20 each, which leaves no middle.
    const float shrink = borders > length ? length / borders : 1.0f;
    const float targetLow = low * shrink, targetHigh = high * shrink;
    const float middle = native - low - high;
    const float targetMiddle = length - targetLow - targetHigh;
    if (targetLow > 0)
        out.push_back({0, low, start, targetLow});
    // A sprite whose borders use up its whole native length has no middle to draw, so the target
    // between them stays empty; the test also keeps the division below off zero.
    if (targetMiddle > 0 && middle > 0) {
        // A middle too small to repeat sensibly is stretched instead.
        constexpr float MaxRepeats = 256;
        if (!tiled || targetMiddle / middle > MaxRepeats) {
            out.push_back({low, middle, start + targetLow, targetMiddle});
        } else {
            // A middle of 10 over 25 gives pieces of 10, 10 and 5. The last takes only 5 from the
            // source too, so it is cut and not squeezed.
            for (float at = 0; at < targetMiddle; at += middle) {
                const float piece = std::min(middle, targetMiddle - at);
                out.push_back({low, piece, start + targetLow + at, piece});
            }
        }
    }
    // Measured back from both far ends, so this border meets the rectangle's edge exactly whatever
    // the middle did.
    if (targetHigh > 0)
        out.push_back({native - high, high, start + length - targetHigh, targetHigh});
}

} // namespace

std::vector<ImageSlice> Image::Slices(bool tiled, Vector2 nativeSize, const render::SpriteBorder& border,
                                      const Rect& rect) {
    std::vector<Segment> columns, rows;
    Segments(tiled, nativeSize.x, border.left, border.right, rect.x, rect.width, columns);
    Segments(tiled, nativeSize.y, border.top, border.bottom, rect.y, rect.height, rows);
    std::vector<ImageSlice> slices;
    slices.reserve(columns.size() * rows.size());
    // An axis without segments, as for an empty rectangle, leaves the whole list empty.
    for (const Segment& row : rows)
        for (const Segment& column : columns)
            slices.push_back({{column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength},
                              {column.targetStart, row.targetStart, column.targetLength, row.targetLength}});
    return slices;
}

} // namespace platform::ui
