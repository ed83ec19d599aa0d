// Records that use every supported field type, filled from a seeded random source, and a maker of JSON text
// around them: the writers' and the reader's direct paths are checked against the tree paths on these.
#pragma once

#include "platform/core/Random.h"
#include "platform/json/Fields.h"

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Numbers are saved; they never change.
enum class EnumKind : int8_t { None = 0, Seed = 1, Tree = 2, Rock = -3 };
// Numbers are saved; they never change.
enum class EnumWide : uint64_t { Zero = 0, Far = 18'000'000'000'000'000'000u };

struct Leaf {
    int id = 0;
    std::string name;
    float scale = 1.0f;
    double weight = 0.0;
    bool on = true;
    EnumKind kind = EnumKind::None;
    EnumWide wide = EnumWide::Zero;
    uint8_t small = 7;
    int16_t shortNumber = 0;
    uint64_t big = 0;
    int64_t ticks = 0;
    std::optional<int> maybe;
    std::vector<int> numbers{1, 2};

    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("scale", scale);
        v("weight", weight);
        v("on", on);
        v("kind", kind);
        v("wide", wide);
        v("small", small);
        v("shortNumber", shortNumber);
        v("big", big);
        v("ticks", ticks);
        v("maybe", maybe);
        v("numbers", numbers);
    }
};

// A record that holds records of its own type.
struct Node {
    int value = 0;
    std::vector<Node> children;

    template <class V> void Fields(V& v) {
        v("value", value);
        v("children", children);
    }
};

// A record with more fields than the direct paths keep on the stack.
struct Wide {
    static constexpr int Count = 60;
    static const std::vector<std::string>& Names();
    int values[Count] = {};

    template <class V> void Fields(V& v) {
        for (int i = 0; i < Count; ++i)
            v(Names()[static_cast<size_t>(i)], values[i]);
    }
};

struct Middle {
    Leaf main;
    std::vector<Leaf> leaves;
    std::map<std::string, Leaf> byName;
    std::map<int64_t, std::string> byTicks;
    std::map<EnumKind, int> byKind;
    std::map<uint16_t, float> byShort;
    std::shared_ptr<Leaf> shared;
    std::unique_ptr<Leaf> unique;
    std::shared_ptr<Leaf> startsSet = std::make_shared<Leaf>();
    std::optional<Leaf> optionalLeaf;
    std::optional<std::string> note = "n";
    std::vector<std::optional<int>> holes;
    std::vector<std::vector<int>> grid;
    std::vector<bool> flags;
    std::vector<std::shared_ptr<Leaf>> pointers;
    Node tree;

    template <class V> void Fields(V& v) {
        v("main", main);
        v("leaves", leaves);
        v("byName", byName);
        v("byTicks", byTicks);
        v("byKind", byKind);
        v("byShort", byShort);
        v("shared", shared);
        v("unique", unique);
        v("startsSet", startsSet);
        v("optionalLeaf", optionalLeaf);
        v("note", note);
        v("holes", holes);
        v("grid", grid);
        v("flags", flags);
        v("pointers", pointers);
        v("tree", tree);
    }
};

struct Root {
    int count = 0;
    Middle middle;
    std::unique_ptr<Middle> extra;
    std::vector<Middle> list;
    std::map<std::string, std::vector<Leaf>> groups;
    double ratio = 0.5;
    std::string title = "t";
    std::vector<std::string> words;
    int aliasTarget = 0;
    int alias = 0;  // listed under the name of aliasTarget too
    int quoted = 0; // a name with characters the printer escapes
    int accented = 0;
    Wide wide;
    int unlisted = 0;

    template <class V> void Fields(V& v) {
        v("count", count);
        v("middle", middle);
        v("extra", extra);
        v("list", list);
        v("groups", groups);
        v("ratio", ratio);
        v("title", title);
        v("words", words);
        v("aliasTarget", aliasTarget);
        v("aliasTarget", alias);
        v("quo\"ted\\", quoted);
        v("akzent\xC3\xA9", accented);
        v("wide", wide);
    }
};

// Draws of every kind the records hold, from one seeded source.
class Draw {
public:
    explicit Draw(uint64_t seed) : _random(seed) {}

    int Below(int n) { return _random.Range(0, n); }
    bool Chance(int percent) { return Below(100) < percent; }
    uint64_t Bits64();
    uint32_t Bits32() { return static_cast<uint32_t>(Bits64()); }
    int64_t Integer64();
    uint64_t Unsigned64();
    float AnyFloat();
    double AnyDouble();
    std::string Text();

    void Fill(Leaf& leaf);
    void Fill(Node& node, int depth);
    void Fill(Middle& middle, int depth);
    void Fill(Root& root);

private:
    platform::Random _random;
};

// JSON text of a tree, written with the liberties a hand or another program may take: members shuffled,
// repeated, dropped or added, keys and strings with escapes, numbers in other spellings, values swapped for
// values of another type, blanks between tokens, and sometimes damage to the text itself.
std::string Rewrite(const platform::json::Tree& tree, Draw& draw);
std::string Damage(std::string text, Draw& draw);

} // namespace jsontest
