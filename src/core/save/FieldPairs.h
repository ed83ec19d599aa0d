// Copying between a feature's facade and its save record through one list of field pairs, so that a field
// that is saved is loaded back by the same line. A save-and-load logic lists the pairs once, generic over
// constness, and calls SaveFields on the save and LoadFields on the load:
//
//     struct EnergyFieldPairs {
//         template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& e, Record& r) const {
//             pair(e.energy, r.energy);
//             pair(e.lotteryPlayedCount, r.lotteryPlayedCount);
//         }
//     };
//     SaveAndLoadData::SaveFields(EnergyFieldPairs{}, *_energy, *record);
//
// The names may differ between the two sides. What is more than a copy (a field derived on load, a legacy
// field carried over, a field only one way) stays written out beside the call.
#pragma once

namespace SaveAndLoadData {

// record.x = facade.x for every pair.
template <class Pairs, class Facade, class Record> void SaveFields(Pairs pairs, const Facade& facade, Record& record) {
    auto pair = [](const auto& from, auto& to) { to = from; };
    pairs(pair, facade, record);
}

// facade.x = record.x for every pair.
template <class Pairs, class Facade, class Record> void LoadFields(Pairs pairs, Facade& facade, const Record& record) {
    auto pair = [](auto& to, const auto& from) { to = from; };
    pairs(pair, facade, record);
}

} // namespace SaveAndLoadData
