// The Christmas event's authored settings: the off switch and the ids of its story (dialogs, the tasks the
// story names and the six task packs, in story order). Read once from the packaged data and never changed;
// the event's run-time state lives in XmasFeature and its tasks' caretaker.
#pragma once

#include <string>
#include <vector>

namespace Xmas {

class XmasCaretaker {
public:
    static constexpr const char* PackagedPath = "events/xmas/XmasCaretaker.json";

    // No start while set; the bakery and astronomy start rules stop waiting for the event too.
    bool isDisabled = false;
    std::string dialog01 = "xmas-000-01";
    std::string dialog02 = "xmas-02";
    std::string dialog03 = "xmas-03";
    std::string dialog04 = "xmas-04";
    std::string dialog06 = "xmas-06";
    std::string dialog07 = "xmas-07";
    std::string dialog08 = "xmas-08";
    std::string dialog10 = "xmas-10";
    std::string dialog11 = "xmas-11";
    std::string dialog12 = "xmas-12";
    std::string dialog13 = "xmas-13";
    std::string dialog14 = "xmas-14";
    std::string dialog15 = "xmas-15";
    std::string dialog16 = "xmas-16";
    std::string dialog17 = "xmas-17";
    std::string dialog18 = "xmas-18";
    std::string dialog19 = "xmas-19";
    std::string dialog20 = "xmas-20";
    std::string dialog21 = "xmas-21";
    std::string task01 = "1";
    std::string taskBridge1 = "7";
    std::string taskBridge2 = "17";
    std::string taskSnowman1 = "18";
    std::string taskSnowman2 = "19";
    std::string taskHouse01 = "20";
    std::string taskSledge = "89";
    std::string taskCatapult1 = "131";
    std::string taskCatapult2 = "132";
    std::string taskCatapult3 = "133";
    std::string taskCarrot01 = "180";
    std::vector<std::string> tasksCarrots;
    std::string taskFinal01 = "272";
    std::string TasksPackBridge = "bridge";
    std::string TasksPackHouse = "house";
    std::string TasksPackSledge = "sledge";
    std::string TasksPackCatapult = "catapult";
    std::string TasksPackCarrot = "carrot";
    std::string TasksPackFinal = "final";

    bool IsDisabled() const { return isDisabled; }

    // The 19 dialog ids, "xmas-000-01" first and "xmas-21" last (there is no 05 or 09).
    std::vector<std::string> GetXmasDialogsId() const {
        return {dialog01, dialog02, dialog03, dialog04, dialog06, dialog07, dialog08, dialog10, dialog11, dialog12,
                dialog13, dialog14, dialog15, dialog16, dialog17, dialog18, dialog19, dialog20, dialog21};
    }
    // The six pack ids in story order; the tasks config lists its packs in this order.
    std::vector<std::string> PackIds() const {
        return {TasksPackBridge, TasksPackHouse, TasksPackSledge, TasksPackCatapult, TasksPackCarrot, TasksPackFinal};
    }

    template <class V> void Fields(V& v) {
        v("isDisabled", isDisabled);
        v("dialog01", dialog01);
        v("dialog02", dialog02);
        v("dialog03", dialog03);
        v("dialog04", dialog04);
        v("dialog06", dialog06);
        v("dialog07", dialog07);
        v("dialog08", dialog08);
        v("dialog10", dialog10);
        v("dialog11", dialog11);
        v("dialog12", dialog12);
        v("dialog13", dialog13);
        v("dialog14", dialog14);
        v("dialog15", dialog15);
        v("dialog16", dialog16);
        v("dialog17", dialog17);
        v("dialog18", dialog18);
        v("dialog19", dialog19);
        v("dialog20", dialog20);
        v("dialog21", dialog21);
        v("task01", task01);
        v("taskBridge1", taskBridge1);
        v("taskBridge2", taskBridge2);
        v("taskSnowman1", taskSnowman1);
        v("taskSnowman2", taskSnowman2);
        v("taskHouse01", taskHouse01);
        v("taskSledge", taskSledge);
        v("taskCatapult1", taskCatapult1);
        v("taskCatapult2", taskCatapult2);
        v("taskCatapult3", taskCatapult3);
        v("taskCarrot01", taskCarrot01);
        v("tasksCarrots", tasksCarrots);
        v("taskFinal01", taskFinal01);
        v("TasksPackBridge", TasksPackBridge);
        v("TasksPackHouse", TasksPackHouse);
        v("TasksPackSledge", TasksPackSledge);
        v("TasksPackCatapult", TasksPackCatapult);
        v("TasksPackCarrot", TasksPackCarrot);
        v("TasksPackFinal", TasksPackFinal);
    }
};

} // namespace Xmas
