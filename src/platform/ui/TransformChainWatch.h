// What the places of a few objects on screen are worked out from: the transforms of each object's chain up to
// its root, and the screen's size. A caller that works a place out each frame keeps one of these and does
// the work only when Changed says something it depends on moved (a trail that follows its emitter, a hint
// that follows a button).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <initializer_list>
#include <vector>

namespace platform::ui {

class TransformChainWatch {
public:
    // Whether any transform of these objects' chains (in this order, nullptr for none), their lengths or the
    // screen's size differ from the last call's; records them for the next. True at the first call and after
    // Forget.
    bool Changed(std::initializer_list<const GameObject*> starts, Vector2 screen);
    // The next call answers true, whatever it finds.
    void Forget() { _lengths.clear(); }

private:
    std::vector<Transform> _chains; // each chain's transforms, one after the other
    std::vector<size_t> _lengths;   // each chain's length
    Vector2 _screen{-1, -1};
};

} // namespace platform::ui
