// The save JSON layer: both directions with their hooks, the handover in the next update, unreadable texts,
// the fixers' view of the read text and the two fixers.

#include "core/save/FixSaveDataFeature.h"
#include "core/save/FixSaveDataLogic.h"
#include "core/save/SaveTestSupport.h"
#include "game/save/StoredDataForm.h"
#include "game/save/fixes/FixExp.h"
#include "game/save/fixes/FixRiveron.h"

#include "platform/json/Fields.h"
#include "platform/json/Tape.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using FixSaveData::DeserializationResult;
using FixSaveData::FixSaveDataFeature;
using FixSaveData::FixSaveDataLogic;
using platform::LogLevel;
using Room::Data::EnumCharacter;
using SaveAndLoadData::Data::StoredData;

namespace {

class FixSaveDataTest : public savetest::SaveSceneTest {
protected:
    void SetUp() override {
        StartScene();
        layer = engine.FindObjectOfType<FixSaveDataFeature>(true);
        logic = engine.FindObjectOfType<FixSaveDataLogic>(true);
        // Checked before the next line uses the layer; a failure here also keeps the test body
        // from running on null pointers.
        ASSERT_TRUE(layer && logic);
        // Each handover appends its text, so the size of the list counts the handovers and its
        // order is their order.
        handedOver = layer->OnFixedJsonPrepared.Subscribe([this](const std::string& json) { texts.push_back(json); });
    }

    FixSaveDataFeature* layer = nullptr;
    FixSaveDataLogic* logic = nullptr;
    framework::Connection handedOver;
    std::vector<std::string> texts;
};

TEST_F(FixSaveDataTest, WritesTheSaveFormAndHandsItOverInTheNextUpdateOnly) {
    StoredData root;
    root.sessionsCount = 3;

    layer->PrepareFixedJson(root);
    EXPECT_TRUE(texts.empty());
    Frame();

    // Only the field that was set appears, together with the format version, which the writer adds
    // by itself.
    EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":3,\"saveFormatVersion\":1}"});
    EXPECT_EQ(Facade().json, "{\"sessionsCount\":3,\"saveFormatVersion\":1}");
    // A second update hands nothing over, so a prepared text is used up by its handover.
    Frame();
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(FixSaveDataTest, TwoWritesInOneFrameHandOverOnlyTheSecondOnce) {
    StoredData first;
    first.sessionsCount = 1;
    StoredData second;
    second.sessionsCount = 2;

    layer->PrepareFixedJson(first);
    layer->PrepareFixedJson(second);
    // The second frame would bring out the first text if it had been queued rather than replaced.
    Frames(2);

    EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":2,\"saveFormatVersion\":1}"});
}

TEST_F(FixSaveDataTest, HandsAWrittenTextOverAtOnceWhenAsked) {
    StoredData root;
    root.sessionsCount = 5;
    layer->PrepareFixedJson(root);

    layer->HandOverPreparedJson();

    EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":5,\"saveFormatVersion\":1}"});
    // The update after a direct handover must not repeat it, or the savers would get the same text
    // twice.
    Frame();
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(FixSaveDataTest, ATextWrittenOnTheWorkerHoldsTheValuesWhenAskedAndComesBeforeAnyLaterOne) {
    StoredData root;
    root.sessionsCount = 4;
    layer->PrepareFixedJsonInBackground(root);
    // What the game does after the request is not in the text.
    root.sessionsCount = 5;
    // True from the moment of the request, whether or not the worker has finished, so a caller can
    // tell that a text is on its way.
    EXPECT_TRUE(layer->HasPreparedJson());
    engine.Pool().WaitIdle();
    EXPECT_TRUE(texts.empty()) << "handed over in an update, not by the worker";
    Frame();

    EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":4,\"saveFormatVersion\":1}"});
    EXPECT_EQ(Facade().json, "{\"sessionsCount\":4,\"saveFormatVersion\":1}");
    EXPECT_FALSE(layer->HasPreparedJson());

    // A later write replaces one not yet handed over, whichever way either is written.
    struct Case {
        const char* name;
        bool firstOnWorker;
        bool secondOnWorker;
    };
    // The fourth combination, both written at once, is covered by the test of two writes in one
    // frame.
    for (const Case& c : {Case{"worker, then at once", true, false}, Case{"at once, then worker", false, true},
                          Case{"worker, then worker", true, true}}) {
        SCOPED_TRACE(c.name);
        texts.clear();
        StoredData first;
        first.sessionsCount = 1;
        StoredData second;
        second.sessionsCount = 2;
        c.firstOnWorker ? layer->PrepareFixedJsonInBackground(first) : layer->PrepareFixedJson(first);
        c.secondOnWorker ? layer->PrepareFixedJsonInBackground(second) : layer->PrepareFixedJson(second);
        // With the worker idle, a first text finishing late has had its chance to replace the
        // second, and two frames are enough to show a wrong extra handover.
        engine.Pool().WaitIdle();
        Frames(2);
        EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":2,\"saveFormatVersion\":1}"});
    }

    // Asked to hand over at once (the app pausing), the text being written is waited for.
    texts.clear();
    root.sessionsCount = 6;
    layer->PrepareFixedJsonInBackground(root);
    // There is no WaitIdle before this call, so the layer itself has to wait for the worker;
    // without that the list would still be empty on the next line.
    layer->HandOverPreparedJson();
    EXPECT_EQ(texts, std::vector<std::string>{"{\"sessionsCount\":6,\"saveFormatVersion\":1}"});
}

TEST_F(FixSaveDataTest, ReadsBothFormsAndLayoutsAlikeAndEmptyTextsAsNoRoot) {
    StoredData root;
    root.sessionsCount = 3;
    root.buildVersion = "1.0 beta";
    const std::string compact = platform::json::ToSaveJson(root);
    const std::string plain = platform::json::ToPlainJson(root);
    // Line breaks, a tab and spaces around the colons: the reader must not depend on the writer's
    // own layout.
    const std::string spaced = "{\n  \"sessionsCount\" : 3,\t\"buildVersion\": \"1.0 beta\"\n}";

    for (const std::string& text : {compact, plain, spaced}) {
        SCOPED_TRACE(text);
        const std::shared_ptr<StoredData> read = layer->GetFixedData(text);
        ASSERT_TRUE(read);
        // The form compares the whole root, so a field that wrongly picked up a value would fail
        // here as well as a lost one.
        EXPECT_TRUE(SaveAndLoadData::StoredDataForm().Equal(*read, root));
    }
    // No root together with an empty error means that there is nothing saved. The next test has
    // the other case, no root with a reason, and a caller can tell them apart only by the error.
    for (const char* empty : {"", "   ", "{}"}) {
        std::string error;
        EXPECT_EQ(layer->GetFixedData(empty, &error), nullptr);
        EXPECT_EQ(error, "");
    }
}

TEST_F(FixSaveDataTest, AnUnreadableTextIsNoRootWithAReasonAndAnErrorLogged) {
    // A text cut off in the middle, an array and a number as the root, and single quotes: only a
    // complete JSON object counts as a save.
    for (const char* bad : {"{\"sessionsCount\":", "[{}]", "42", "{'single':1}"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_EQ(layer->GetFixedData(bad, &error), nullptr);
        EXPECT_NE(error, "");
    }
    // Four texts give four entries, so each failed read is logged and none is logged twice.
    EXPECT_EQ(log.Count(LogLevel::Error, "Save text could not be read"), 4);
}

TEST_F(FixSaveDataTest, ReadWithoutAReaderGivesNoRoot) {
    // Built outside the scene, so there is no logic behind it to do the work.
    FixSaveDataFeature alone;
    EXPECT_EQ(alone.GetFixedData("{\"sessionsCount\":1}"), nullptr);
    // The root passed in is the scene's real one, so the empty text comes from the missing logic
    // and not from missing data.
    EXPECT_EQ(alone.GetFixedJson(*Facade().data), "");
}

// A fixer that notes what its hooks see.
class RecordingFixer : public FixSaveData::FixSaveDataFixerBaseLogic {
public:
    std::vector<std::string> calls;
    bool throwAfterRead = false;

    void OnBeforeDeserialize(const DeserializationResult& text) override {
        // Null when the text held nothing, which is why the hook checks before it dumps the tree.
        const platform::json::Tree* tree = text.DeserializedObject();
        calls.push_back("before read " + (tree ? platform::json::Dump(*tree) : std::string("none")));
    }
    void AfterDeserialized(StoredData* data, const DeserializationResult&) override {
        // Compares the root passed to the hook with the one the base class gives through Data(); a
        // fixer may use either, so they must be the same object. With no root both are null, which
        // also counts as the same.
        calls.push_back("after read " + (data ? std::to_string(data->sessionsCount) : std::string("none")) +
                        (data == Data() ? " same" : " other"));
        if (throwAfterRead)
            throw std::runtime_error("fixer failed");
    }
    void AfterSerialized(const std::string& json) override { calls.push_back("after write " + json); }
};

class FixerHooksTest : public savetest::SaveSceneTest {
protected:
    void SetUp() override {
        // The fixer is put into the scene while it is built, so that it is in place when the layer
        // starts to work.
        StartScene(
            [this](platform::Scene& scene) { fixer = scene.CreateRoot("Fixer")->AddComponent<RecordingFixer>(); });
        layer = engine.FindObjectOfType<FixSaveDataFeature>(true);
    }
    RecordingFixer* fixer = nullptr;
    FixSaveDataFeature* layer = nullptr;
};

TEST_F(FixerHooksTest, AFixerSeesTheTreeBeforeAndTheCallersRootAfterARead) {
    // Drops what the hooks may have noted during the scene's start, so that the list holds only
    // the reads below.
    fixer->calls.clear();

    const std::shared_ptr<StoredData> read = layer->GetFixedData("{ \"sessionsCount\": 2 }");
    layer->GetFixedData("");

    ASSERT_TRUE(read);
    // The spaces of the text are gone because the hook sees the parsed tree, not the characters.
    // Both hooks run for the empty text too, so a fixer must be ready for no tree and no root.
    EXPECT_EQ(fixer->calls, (std::vector<std::string>{"before read {\"sessionsCount\":2}", "after read 2 same",
                                                      "before read none", "after read none same"}));
}

TEST_F(FixerHooksTest, AFixerSeesTheWrittenText) {
    StoredData root;
    root.sessionsCount = 4;
    fixer->calls.clear();

    layer->PrepareFixedJson(root);

    // No frame has run, so the hook is called when the text is written and not when it is handed
    // over.
    EXPECT_EQ(fixer->calls, std::vector<std::string>{"after write {\"sessionsCount\":4,\"saveFormatVersion\":1}"});
}

TEST_F(FixerHooksTest, AFailingFixerIsLoggedAndTheRootAsReadIsKept) {
    fixer->throwAfterRead = true;

    // The exception stays inside the layer: the caller still gets its root, with the 6 from the
    // text, and the failure goes to the log.
    const std::shared_ptr<StoredData> read = layer->GetFixedData("{\"sessionsCount\":6}");

    ASSERT_TRUE(read);
    EXPECT_EQ(read->sessionsCount, 6);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "fixer failed"));
}

// --- the read text as fixers see it -----------------------------------------------------------------------

TEST(DeserializationResult, ReadsAKeyInsideTheMemberOfTheGivenRecordType) {
    platform::json::Tree tree;
    ASSERT_TRUE(platform::json::Parse(
        R"({"quests":{"playerLevel":7,"name":"old"},"experience":{"experience":9},"buildVersion":"1.2"})", tree));
    // A lookup names a record type and a key: the type picks the member of the root and the key is
    // read inside it. For the quests type, "playerLevel" is found as 7.
    const DeserializationResult result(&tree);

    int level = -1;
    EXPECT_TRUE((result.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", level)));
    EXPECT_EQ(level, 7);
    int missing = -1;
    // The key exists elsewhere in the text, at the root and inside its own record, but not in the
    // quests member, so it is not found.
    EXPECT_FALSE((result.TryGetValue<int, Quests::Data::QuestsStoredData>("experience", missing)));
    // The key is there, but its value "old" is not a number; a value that cannot be converted
    // counts as not found.
    EXPECT_FALSE((result.TryGetValue<int, Quests::Data::QuestsStoredData>("name", missing)));
    EXPECT_FALSE((result.TryGetValue<int, Energy::Data::EnergyStoredData>("energy", missing)));
    EXPECT_FALSE((result.TryGetValue<int, StoredData>("sessionsCount", missing)));
    // Failed lookups leave the variable untouched, so a fixer can set its default beforehand.
    EXPECT_EQ(missing, -1);
    EXPECT_FALSE(
        (DeserializationResult(nullptr).TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", level)));
    // The name is found by the member's type, and for a record that is the type of the shared
    // pointer that holds it.
    EXPECT_EQ(DeserializationResult::StoredDataFieldName(typeid(std::string)), "buildVersion");
    EXPECT_EQ(DeserializationResult::StoredDataFieldName(typeid(std::shared_ptr<Time::Data::TimeStoredData>)), "time");
}

// The load reads the text once, as a token tape; a fixer's lookups on it answer as they would on the tree.
TEST(DeserializationResult, AnswersOnTheReadTextAsOnItsTree) {
    struct Case {
        const char* text;
        bool found;
        int level;
    };
    // Where the lookup fails the expected level is -1, the value both variables start with, so the
    // table also checks that a miss writes nothing.
    const Case cases[] = {
        {R"({"quests":{"playerLevel":7}})", true, 7},
        {R"({"quests":{"playerLevel":7,"playerLevel":9}})", true, 9},         // of repeated keys the last
        {R"({"quests":{"playerLevel":7},"quests":{"name":"x"}})", false, -1}, // the last record counts whole
        {R"({"quests":{"playerLevel":"7"}})", false, -1},                     // not convertible
        {R"({"quests":{"playerLevel":7.0}})", true, 7},                       // converted as the tree converts
        {R"({"quests":{"pl\u0061yerLevel":3}})", true, 3},                    // escaped key
        {R"({"quests":[{"playerLevel":7}]})", false, -1},                     // the record is not an object
        {R"({"experience":{"playerLevel":7}})", false, -1},
        {R"({})", false, -1},
        {R"(null)", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::json::detail::Tape tape;
        ASSERT_TRUE(tape.Build(c.text));
        platform::json::Tree tree;
        // The tree is made from the same tape, so both lookups start from one reading of the text
        // and can differ only in how they search it.
        tape.ToTree(tree);
        const DeserializationResult onTape(tape);
        const DeserializationResult onTree(&tree);

        int fromTape = -1;
        int fromTree = -1;
        EXPECT_EQ((onTape.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", fromTape)), c.found);
        EXPECT_EQ((onTree.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", fromTree)), c.found);
        EXPECT_EQ(fromTape, c.level);
        EXPECT_EQ(fromTree, c.level);
        // The whole tree, built only when asked for, is the one the tree reader makes.
        const platform::json::Tree* built = onTape.DeserializedObject();
        // The text null gives no tree at all, whereas {} gives an empty one; a fixer therefore
        // sees null only when there is no content to look at.
        if (tree.is_null()) {
            EXPECT_EQ(built, nullptr);
        } else {
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(*built, tree);
        }
    }
}

// --- the fixers ---------------------------------------------------------------------------------------------

TEST_F(FixSaveDataTest, FixExpMovesLevelAndExperienceOutOfAnOldQuestsRecord) {
    // The old text has no experience member, so the record checked below was created by the fixer
    // from the two quests values, 7 and 120.
    const auto old = layer->GetFixedData(R"({"quests":{"playerLevel":7,"experience":120}})");
    ASSERT_TRUE(old && old->experience);
    EXPECT_EQ(old->experience->playerLevel, 7);
    EXPECT_EQ(old->experience->experience, 120);

    // A level of 0 in the quests record does not replace the 31 that is already in its new place.
    const auto zeros = layer->GetFixedData(R"({"quests":{"playerLevel":0},"experience":{"playerLevel":31}})");
    ASSERT_TRUE(zeros && zeros->experience);
    EXPECT_EQ(zeros->experience->playerLevel, 31);

    const auto current = layer->GetFixedData(R"({"sessionsCount":2})");
    ASSERT_TRUE(current);
    // With no old values to move, no empty record is created either, so a current save is not
    // changed by being read.
    EXPECT_EQ(current->experience, nullptr);
}

TEST_F(FixSaveDataTest, FixRiveronRenamesTheOldCharacterInTheOpeningPackAndTheRoom) {
    // In the text 26 is the old character, and the opening pack is the one with the id "d001-m".
    // It stands second on purpose of the check: taking the first pack of the list would change the
    // wrong one.
    const std::string text = R"({
        "events":{"packs":[
            {"id":"d002-m","events":[{"results":{"bubbles":[26]}}]},
            {"id":"d001-m","events":[
                {"conditions":{"bubble":26},"results":{"bubbles":[26,3],"appearCharacters":[26],"disappearCharacters":[1,26]}},
                {"results":{"bubbles":[2]}}]}]},
        "room":{"activeBubbles":[26,4],"activeCharacters":[26]}})";

    const auto read = layer->GetFixedData(text);

    ASSERT_TRUE(read && read->events && read->room);
    const auto& packs = read->events->packs;
    const auto& fixed = packs[1]->events[0];
    // [26,3] becomes the new character followed by 3, so only the old number is replaced and the
    // order of the list is kept.
    const std::vector<EnumCharacter> expected = {EnumCharacter::MainWorldRiveron, static_cast<EnumCharacter>(3)};
    EXPECT_EQ(fixed->results.bubbles, expected);
    EXPECT_EQ(fixed->results.appearCharacters, std::vector<EnumCharacter>{EnumCharacter::MainWorldRiveron});
    EXPECT_EQ(fixed->results.disappearCharacters,
              (std::vector<EnumCharacter>{static_cast<EnumCharacter>(1), EnumCharacter::MainWorldRiveron}));
    EXPECT_EQ(fixed->conditions.bubble, EnumCharacter::MainWorldRiveron);
    // The same number in the other pack stays as it was: the renaming covers the opening pack and
    // the room, not the whole save.
    EXPECT_EQ(packs[0]->events[0]->results.bubbles, std::vector<EnumCharacter>{EnumCharacter::Riveron});
    EXPECT_EQ(read->room->activeBubbles,
              (std::vector<EnumCharacter>{EnumCharacter::MainWorldRiveron, static_cast<EnumCharacter>(4)}));
    EXPECT_EQ(read->room->activeCharacters, std::vector<EnumCharacter>{EnumCharacter::MainWorldRiveron});
}

TEST_F(FixSaveDataTest, FixRiveronLeavesASaveWithoutTheOpeningPackAlone) {
    const auto read = layer->GetFixedData(R"({"room":{"activeCharacters":[26]}})");

    ASSERT_TRUE(read && read->room);
    // The room alone does not start the renaming: without the opening pack the 26 is still read as
    // the old character.
    EXPECT_EQ(read->room->activeCharacters, std::vector<EnumCharacter>{EnumCharacter::Riveron});
}

} // namespace

// The save JSON layer with a part missing: without the root's form, or without the logic that does its work,
// nothing is read and no text is written or handed over, and each operation says so once in the log.
TEST_F(FixSaveDataTest, WithoutTheRootsFormNothingIsReadOrWrittenAndTheLogSaysSoOnce) {
    // Taken away after the scene's start, so the scene's own load still had the form and only the
    // calls below go without it.
    layer->form = nullptr;
    StoredData root;
    root.sessionsCount = 3;

    std::string error;
    EXPECT_EQ(layer->GetFixedData("{\"sessionsCount\":2}", &error), nullptr);
    // Unlike an empty save, this read gives a reason, so the caller does not take a missing form
    // for a new game.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(layer->GetFixedJson(root), "");
    EXPECT_FALSE(static_cast<bool>(layer->JsonMaker(root)))
        << "no maker: the saver would store the empty text it made over the player's save";
    layer->PrepareFixedJson(root);
    layer->PrepareFixedJsonInBackground(root);
    // Several updates and then a direct request give a pending text both ways out; neither may
    // bring one.
    Frames(3);
    layer->HandOverPreparedJson();

    EXPECT_TRUE(texts.empty()) << "an empty text is never handed to the savers";
    EXPECT_FALSE(layer->HasPreparedJson());
    // Reading, writing, the maker and both prepare calls all lack the form, yet the log holds one
    // entry for all of them together.
    EXPECT_EQ(log.Count(LogLevel::Error, "no form for the save root"), 1);
}

TEST_F(FixSaveDataTest, WithoutTheLayersLogicEachOperationAnswersNoneAndLogsOnce) {
    engine.Destroy(logic);
    // Gives the destruction a frame to take effect before the layer looks for its logic.
    Frame();
    StoredData root;
    root.sessionsCount = 3;

    // Every operation is called in two rounds, while the log is checked for one entry each; a
    // single round could not show that repeats stay silent.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(layer->GetFixedData("{\"sessionsCount\":2}"), nullptr);
        EXPECT_EQ(layer->GetFixedJson(root), "");
        EXPECT_FALSE(static_cast<bool>(layer->JsonMaker(root)));
        EXPECT_FALSE(layer->HasPreparedJson());
        layer->PrepareFixedJsonInBackground(root);
        layer->HandOverPreparedJson();
    }
    Frame();

    EXPECT_TRUE(texts.empty());
    for (const char* operation : {"GetFixedData", "GetFixedJson", "JsonMaker", "HasPreparedJson",
                                  "PrepareFixedJsonInBackground", "HandOverPreparedJson"}) {
        SCOPED_TRACE(operation);
        // The operation's name is part of the searched text, so the entries are counted per
        // operation: one that logged first does not silence the others.
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("FixSaveDataFeature.") + operation +
                                                 ": nothing on the scene implements FixSaveData::ISaveJsonLayer"),
                  1);
    }
}
