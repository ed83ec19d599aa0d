/*
 * Tells whether anything a screen place depends on has changed, by walking each start object up to
 * its root and comparing with a flat record of the last walk. The record is corrected during the
 * same walk, so one call both answers and prepares the next.
 */
#include "platform/ui/TransformChainWatch.h"

#include <cstring>

namespace platform::ui {

// Compared byte for byte: equal bytes give the very same place.
static_assert(sizeof(Transform) == 13 * sizeof(float), "a transform is its floats, with no padding to compare");

bool TransformChainWatch::Changed(std::initializer_list<const GameObject*> starts, Vector2 screen) {
    // Finding a change does not end the walk early: the rest must still be recorded, or the next
    // call would report it again.
    bool changed = false;
    size_t at = 0, chain = 0;
    for (const GameObject* start : starts) {
        const size_t first = at;
        for (const GameObject* object = start; object; object = object->Parent(), ++at) {
            const Transform& t = object->GetTransform();
            if (at == _chains.size()) {
                _chains.push_back(t);
                changed = true;
            } else if (std::memcmp(&_chains[at], &t, sizeof(Transform)) != 0) {
                _chains[at] = t;
                changed = true;
            }
        }
        const size_t length = at - first;
        // Lengths are compared too, since chains of 2 and 1 transforms could hold the same bytes
        // in a row as chains of 1 and 2. A null start counts as a chain of length 0.
        if (chain == _lengths.size()) {
            _lengths.push_back(length);
            changed = true;
        } else if (_lengths[chain] != length) {
            _lengths[chain] = length;
            changed = true;
        }
        ++chain;
    }
    // Drops what a longer earlier walk left behind: 5 transforms recorded and 3 walked leaves at =
    // 3, and the last two go.
    if (at != _chains.size() || chain != _lengths.size()) {
        _chains.resize(at);
        _lengths.resize(chain);
        changed = true;
    }
    if (screen.x != _screen.x || screen.y != _screen.y) {
        _screen = screen;
        changed = true;
    }
    return changed;
}

} // namespace platform::ui
