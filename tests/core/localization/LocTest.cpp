// Term lookup: the current language, the English fallback, the key itself, composite formats, broken tables
// and the packaged tables.
#include "core/localization/Loc.h"
#include "core/localization/LanguageSource.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Localization::Loc;

// Installs a source with an English and a German table, German being current. The tables differ on
// purpose: "pair" and "broken" exist only in English, and "only_english" is empty in German, so
// those lookups have to pass through the fallback.
class LocTest : public ::testing::Test {
protected:
    LocTest() {
        source->AddTable("English", R"({"accept": "Accept", "level": "Level {0}", "pair": "{0} and {1}",
                                        "broken": "Level {0", "only_english": "Only in English"})",
                         "English.json");
        source->AddTable("German", R"({"accept": "Akzeptieren", "level": "Stufe {0}", "only_english": ""})",
                         "German.json");
        source->SetCurrentLanguage("German");
        Loc::SetSource(source);
    }
    // Loc keeps its source in static state, which would otherwise carry over into later tests,
    // such as the one that expects no tables at all.
    ~LocTest() override { Loc::SetSource(nullptr); }

    platform::LogCapture log;
    std::shared_ptr<Localization::LanguageSource> source = std::make_shared<Localization::LanguageSource>();
};

// The lookups go down the chain step by step: a German text, an empty German text, a term absent
// from German but formatted from English, and finally keys that neither table has.
TEST_F(LocTest, MissingTermShowsTheEnglishTextThenTheKey) {
    EXPECT_EQ(Loc::Localize("accept"), "Akzeptieren");
    EXPECT_EQ(Loc::Localize("only_english"), "Only in English") << "an empty text counts as missing";
    EXPECT_EQ(Loc::Localize("pair", std::vector<std::string>{"a", "b"}), "a and b");
    EXPECT_EQ(Loc::Localize("no_such_key"), "no_such_key");
    EXPECT_EQ(Loc::Localize("no_such_{0}", "x"), "no_such_{0}") << "a key is shown unformatted";
}

TEST_F(LocTest, ParametersFillThePlaceholdersOfTheCurrentLanguage) {
    EXPECT_EQ(Loc::Localize("level", "7"), "Stufe 7");
    // The parameter must be put into the fallback text as well, not just into a text of the
    // current language.
    source->SetCurrentLanguage("Korean");
    EXPECT_EQ(Loc::Localize("level", "7"), "Level 7") << "a language without a table falls back to English";
}

TEST_F(LocTest, AKeptTextFollowsEveryChangeOfTheTextsAndOfItsInputs) {
    // Each change, made between two reads of the kept text, must show in the second as a fresh Localize does.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string key, parameter, expected;
    };
    // This second source has its own "level" text, so a kept text that misses a change of source
    // shows the wrong wording.
    auto replaced = std::make_shared<Localization::LanguageSource>();
    replaced->AddTable("English", R"({"level": "Lvl {0}"})", "English.json");
    // The cases run in order and build on each other. The language case leaves English current, so
    // the next one replaces the table in use. When the first source comes back, it still has
    // English and the replaced table, hence "Level: 8" and not "Stufe 8".
    const Case cases[] = {
        {"nothing", [] {}, "level", "7", "Stufe 7"},
        {"the parameter", [] {}, "level", "8", "Stufe 8"},
        {"the key", [] {}, "accept", "8", "Akzeptieren"},
        {"the language", [&] { source->SetCurrentLanguage("English"); }, "level", "8", "Level 8"},
        {"the current language's table replaced",
         [&] { source->AddTable("English", R"({"level": "Level: {0}"})", "English.json"); }, "level", "8",
         "Level: 8"},
        {"another source installed", [&] { Loc::SetSource(replaced); }, "level", "8", "Lvl 8"},
        {"the first source back", [&] { Loc::SetSource(source); }, "level", "8", "Level: 8"},
        {"no source", [] { Loc::SetSource(nullptr); }, "level", "8", "level"},
        {"a source again", [&] { Loc::SetSource(replaced); }, "level", "8", "Lvl 8"},
    };
    // One object is kept through all the cases, so each read starts from the text cached for the
    // case before. The first read fills it with "Stufe 7".
    Localization::KeptLocalizedText kept;
    EXPECT_EQ(kept.Get("level", "7"), "Stufe 7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the change so that the "nothing" case can show that reading a kept text
        // does not raise the version by itself.
        const uint64_t before = Loc::Version();
        c.change();
        EXPECT_EQ(kept.Get(c.key, c.parameter), c.expected);
        // The second read has unchanged inputs and must still agree with a lookup made from
        // scratch.
        EXPECT_EQ(kept.Get(c.key, c.parameter), Loc::Localize(c.key, c.parameter));
        if (std::string(c.what) == "nothing")
            EXPECT_EQ(Loc::Version(), before);
    }
}

// "broken" is missing from the German table, so the English "Level {0" is used. Its brace is not
// closed, and the text comes back unchanged, without the 7.
TEST_F(LocTest, TextThatIsNotAValidFormatIsShownAsWrittenWithAnError) {
    EXPECT_EQ(Loc::Localize("broken", "7"), "Level {0");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"broken\""));
}

// The two French tables fail for different reasons: the first is valid JSON but an array, the
// second is cut off. The Italian table is accepted although "accept" is a number; only that term
// is dropped, so its lookup falls back to the English text.
TEST_F(LocTest, BrokenTablesAreRefusedAndTermsThatAreNoTextAreLeftOut) {
    EXPECT_FALSE(source->AddTable("French", "[1, 2]", "French.json"));
    EXPECT_FALSE(source->AddTable("French", "{\"accept\": ", "French.json"));
    EXPECT_TRUE(source->AddTable("Italian", R"({"accept": 5, "level": "Livello {0}"})", "Italian.json"));
    source->SetCurrentLanguage("Italian");
    EXPECT_EQ(Loc::Localize("accept"), "Accept");
    EXPECT_EQ(Loc::Localize("level", "2"), "Livello 2");
    // One error for each refused table.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "French.json"), 2);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"accept\" of \"Italian.json\""));
}

// Each table text beside what the JSON library's tree makes of it: the terms read are the same.
TEST(LanguageSourceTable, ReadsTermsAsTheJsonLibraryReadsThem) {
    // The texts cover odd white space, escapes with a surrogate pair, repeated keys, values of
    // other types, a nested object whose key also exists outside it, a leading byte order mark and
    // an empty object.
    const char* texts[] = {
        R"({"a": "A", "b": "B"})",
        "{\n  \"a\" : \"A  a\",\r\n\t\"b\":\"\"\n}\n",
        R"({"a": "caf\u00e9 \"x\"\n\/", "b": "\ud83c\udf3b"})",
        R"({"a": "first", "b": "B", "a": "last"})",
        R"({"a": "text", "a": 5, "b": "B"})",
        R"({"a": 5, "a": "text"})",
        R"({"a": null, "b": ["B"], "c": {"d": "D"}, "d": "D"})",
        "\xEF\xBB\xBF{\"a\": \"A\"}",
        "{}",
    };
    for (const char* text : texts) {
        // A new log and a new source for each text keep the counts and terms of one text out of
        // the next.
        platform::LogCapture log;
        Localization::LanguageSource source;
        ASSERT_TRUE(source.AddTable("English", text, "English.json")) << text;
        const nlohmann::json tree = nlohmann::json::parse(text);
        size_t notTexts = 0;
        for (const char* key : {"a", "b", "c", "d"}) {
            // Stays empty when the key is absent, is not a string or holds an empty string, the
            // cases in which Translate must return nothing.
            std::optional<std::string> expected;
            if (tree.contains(key) && tree[key].is_string() && !tree[key].get<std::string>().empty())
                expected = tree[key].get<std::string>();
            // Counted from the finished tree, in which the last of several equal keys wins. For
            // {"a": "text", "a": 5} one error is expected and no text; for {"a": 5, "a": "text"}
            // the text and no error.
            notTexts += tree.contains(key) && !tree[key].is_string();
            EXPECT_EQ(source.Translate(key), expected) << text << " key " << key;
        }
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "is not a text"), static_cast<int>(notTexts)) << text;
    }
}

// Installs no source itself, so it relies on the LocTest destructor having cleared the one used
// before.
TEST(LocWithoutTables, EveryKeyShowsItself) {
    EXPECT_EQ(Loc::Localize("accept"), "accept");
}

TEST(LocalizationPackage, EnglishHoldsEveryTermOfTheOtherTables) {
    platform::LogCapture log;
    const platform::PackagedData package;
    auto packaged = Localization::LanguageSource::FromPackage(package);
    ASSERT_TRUE(packaged->HasLanguage("English"));
    EXPECT_TRUE(packaged->HasLanguage("German"));
    EXPECT_TRUE(packaged->HasLanguage("French"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // The German file is also read as plain text, because its list of keys is needed and the
    // source is used here only to look up single terms.
    const std::string text = [&] {
        std::string out;
        package.ReadText("localization/German.json", out);
        return out;
    }();
    const auto german = nlohmann::json::parse(text);
    // Moving away from German keeps Translate from answering out of the very table whose keys are
    // being checked.
    packaged->SetCurrentLanguage("Spanish");
    for (const auto& [key, value] : german.items())
        EXPECT_NE(packaged->Translate(key), std::nullopt) << key << " has no English text";
}

} // namespace
