// The merge rule as the facade hands it on (implemented by ItemsMatchLogic, found by injection): what
// dropping one item on another gives, with or without the boosters. It reads the two items' records (their
// saved data, settings and stock) and never their views.
#pragma once

#include <memory>

namespace Items::Data {
struct BoardItem;
struct MatchResult;
} // namespace Items::Data

namespace Items::Logic {

class IMergeRule {
public:
    // A result naming neither item when either is none or shows no item.
    virtual std::shared_ptr<Data::MatchResult> ItemsCanBeMatched(const Data::BoardItem* item1,
                                                                 const Data::BoardItem* item2, bool withBooster,
                                                                 bool isShakeCheck) = 0;

protected:
    ~IMergeRule() = default;
};

} // namespace Items::Logic
