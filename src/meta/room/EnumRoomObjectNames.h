// The member names of the room objects, for log lines.
#pragma once

#include "meta/room/EnumRoomObject.h"

#include "common/EnumNames.h"

// Gives Extensions::EnumName the member names of EnumRoomObject. ExternalRoomObjects puts them in
// its error lines through KeyName, which prints the number instead when the name comes back empty.
// As an explicit specialization it must be declared before anything instantiates EnumNames for
// this enum, so a source file that looks up these names has to include this header first.
template <> struct Extensions::EnumNames<Room::Data::EnumRoomObject> {
    using E = Room::Data::EnumRoomObject;
    // The array takes its length from the list, so a new room object needs one more line here and
    // no count to update. A static constexpr member is implicitly inline since C++17, so several
    // source files can include the header without a separate definition.
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),
        MERGE_ENUM_NAME(E, BrokenWindowLeft),
        MERGE_ENUM_NAME(E, BrokenWindowRight),
        MERGE_ENUM_NAME(E, OldTable),
        MERGE_ENUM_NAME(E, NewTable),
        MERGE_ENUM_NAME(E, BrokenCupboard),
        MERGE_ENUM_NAME(E, Bags),
        MERGE_ENUM_NAME(E, BagsInBoxes),
        MERGE_ENUM_NAME(E, Broom),
        MERGE_ENUM_NAME(E, BroomInBoxes),
        MERGE_ENUM_NAME(E, Dust),
        MERGE_ENUM_NAME(E, BrokenFloor),
        MERGE_ENUM_NAME(E, Paintings),
        MERGE_ENUM_NAME(E, OldWall),
        MERGE_ENUM_NAME(E, BrokenDoor),
        MERGE_ENUM_NAME(E, Rack),
        MERGE_ENUM_NAME(E, BrokenChimneyDown),
        MERGE_ENUM_NAME(E, BrokenChimneyUp),
        MERGE_ENUM_NAME(E, Plant),
        MERGE_ENUM_NAME(E, OpenedDoor),
        MERGE_ENUM_NAME(E, GirlAtDoor),
        MERGE_ENUM_NAME(E, CatAtDoor),
        MERGE_ENUM_NAME(E, CupboardItems),
        MERGE_ENUM_NAME(E, Web),
        MERGE_ENUM_NAME(E, BackGrave1),
        MERGE_ENUM_NAME(E, BackGrave2),
        MERGE_ENUM_NAME(E, BackGrave3),
        MERGE_ENUM_NAME(E, BackGrave4),
        MERGE_ENUM_NAME(E, CatHatGrave),
        MERGE_ENUM_NAME(E, LanternCover),
        MERGE_ENUM_NAME(E, LeafCover),
        MERGE_ENUM_NAME(E, TreeCover),
        MERGE_ENUM_NAME(E, WitchHatGrave),
        MERGE_ENUM_NAME(E, CoverColdCat),
        MERGE_ENUM_NAME(E, CoverColdWitch),
        MERGE_ENUM_NAME(E, CoverLeafGrave2),
        MERGE_ENUM_NAME(E, CoverTreeGrave2),
        MERGE_ENUM_NAME(E, CoverWarmCoatGrave2),
        MERGE_ENUM_NAME(E, CoverLightGrave3),
        MERGE_ENUM_NAME(E, Graveyard),
        MERGE_ENUM_NAME(E, Pond),
        MERGE_ENUM_NAME(E, PondTree),
        MERGE_ENUM_NAME(E, DarkForest),
        MERGE_ENUM_NAME(E, Main),
        MERGE_ENUM_NAME(E, Stables),
        MERGE_ENUM_NAME(E, Garden),
        MERGE_ENUM_NAME(E, LightForest),
    };
};
