// The story's characters, shared by quests, dialogs, the room and the story script. Room, Window, Chimney
// and Door are parts of the room that act as characters (they carry bubbles and quests).
#pragma once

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
