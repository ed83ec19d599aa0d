// The merge rule as the facade hands it on (implemented by ItemsMatchLogic, found by injection): what
// dropping one item on another gives, with or without the boosters.
#pragma once

#include <memory>

namespace Items::Data {
struct MatchResult;
}

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Logic {

class IMergeRule {
public:
    virtual std::shared_ptr<Data::MatchResult> ItemsCanBeMatched(Refs::ItemRefs* item1, Refs::ItemRefs* item2,
                                                                 bool withBooster, bool isShakeCheck) = 0;

protected:
    ~IMergeRule() = default;
};

} // namespace Items::Logic
