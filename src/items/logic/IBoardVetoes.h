// What other features may say about the board's moves before they happen, each through its list on
// ItemsFeature (framework::ListenerList: asked in the order added; a listener stays until its connection is
// dropped). A generator tap and a merge go ahead only when no veto refuses; a released drop has one owner.
#pragma once

#include <memory>

namespace Items::Data {
struct ItemData;
}

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Logic {

// Asked before a generator tap is served, with the generator's view; false refuses the tap.
class IGenerateVeto {
public:
    virtual bool AllowsGenerate(Refs::ItemRefs* generator) = 0;

protected:
    ~IGenerateVeto() = default;
};

// Asked once a merge result says success, with the two items (dropped item first); false turns the result
// into a failure. isShakeCheck: only a question (a hint or a shake), nothing is being merged, say nothing.
class IMatchVeto {
public:
    virtual bool AllowsMatch(const std::shared_ptr<Data::ItemData>& item1, const std::shared_ptr<Data::ItemData>& item2,
                             bool isShakeCheck) = 0;

protected:
    ~IMatchVeto() = default;
};

// Asked before a released drop is judged, with the released view; true takes the drop (it is then neither
// merged, swapped nor slid back). Answering true for a view already taken is fine.
class IDropClaim {
public:
    virtual bool ClaimsDrop(Refs::ItemRefs* released) = 0;

protected:
    ~IDropClaim() = default;
};

} // namespace Items::Logic
