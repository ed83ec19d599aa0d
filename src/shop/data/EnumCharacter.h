// The story's characters, shared by quests, dialogs, the room and the story script. Room, Window, Chimney
// and Door are parts of the room that act as characters (they carry bubbles and quests).
#pragma once

#include "common/EnumNames.h"

namespace Room::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumCharacter {
    None = 0,
    Girl = 1,
    Cat = 2,
    Woman1 = 3,
    IndianGirl = 4,
    DeliveryGuy = 5,
    Man = 6,
    Phantom = 7,
    Room = 8,
    Window = 9,
    Chimney = 10,
    Door = 11,
    Meg = 12,
    Salazar = 13,
    Baker = 14,
    Npc10 = 15,
    Npc11 = 16,
    Npc12 = 17,
    Npc13 = 18,
    Milana = 19,
    MilanaPsycho = 20,
    Harry = 21,
    Norvin = 22,
    XmasSnowman1 = 23,
    XmasSnowman2 = 24,
    Santa = 25,
    Riveron = 26,
    Oak = 27,
    Marina = 28,
    Lycan = 29,
    Isolda = 30,
    MainWorldRiveron = 31,
    Sylvan = 32,
    Liana = 33,
    Skyler = 34,
    Lily = 35,
    Elladan = 36,
    Beast = 37,
    Luna = 38,
    Andy = 39,
};

} // namespace Room::Data

// Member names, for the tables and remote texts that name a character.
template <> struct Extensions::EnumNames<Room::Data::EnumCharacter> {
    using E = Room::Data::EnumCharacter;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),         MERGE_ENUM_NAME(E, Girl),
        MERGE_ENUM_NAME(E, Cat),          MERGE_ENUM_NAME(E, Woman1),
        MERGE_ENUM_NAME(E, IndianGirl),   MERGE_ENUM_NAME(E, DeliveryGuy),
        MERGE_ENUM_NAME(E, Man),          MERGE_ENUM_NAME(E, Phantom),
        MERGE_ENUM_NAME(E, Room),         MERGE_ENUM_NAME(E, Window),
        MERGE_ENUM_NAME(E, Chimney),      MERGE_ENUM_NAME(E, Door),
        MERGE_ENUM_NAME(E, Meg),          MERGE_ENUM_NAME(E, Salazar),
        MERGE_ENUM_NAME(E, Baker),        MERGE_ENUM_NAME(E, Npc10),
        MERGE_ENUM_NAME(E, Npc11),        MERGE_ENUM_NAME(E, Npc12),
        MERGE_ENUM_NAME(E, Npc13),        MERGE_ENUM_NAME(E, Milana),
        MERGE_ENUM_NAME(E, MilanaPsycho), MERGE_ENUM_NAME(E, Harry),
        MERGE_ENUM_NAME(E, Norvin),       MERGE_ENUM_NAME(E, XmasSnowman1),
        MERGE_ENUM_NAME(E, XmasSnowman2), MERGE_ENUM_NAME(E, Santa),
        MERGE_ENUM_NAME(E, Riveron),      MERGE_ENUM_NAME(E, Oak),
        MERGE_ENUM_NAME(E, Marina),       MERGE_ENUM_NAME(E, Lycan),
        MERGE_ENUM_NAME(E, Isolda),       MERGE_ENUM_NAME(E, MainWorldRiveron),
        MERGE_ENUM_NAME(E, Sylvan),       MERGE_ENUM_NAME(E, Liana),
        MERGE_ENUM_NAME(E, Skyler),       MERGE_ENUM_NAME(E, Lily),
        MERGE_ENUM_NAME(E, Elladan),      MERGE_ENUM_NAME(E, Beast),
        MERGE_ENUM_NAME(E, Luna),         MERGE_ENUM_NAME(E, Andy)};
};
