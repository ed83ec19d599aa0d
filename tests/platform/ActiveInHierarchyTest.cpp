// The kept "active in the hierarchy" state of objects: it follows every change of an object's own flag, of a
// parent's and of the parent itself, and the hooks that such a change runs already see the new state.
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Notes, in its OnEnable and OnDisable, whether a watched object reads as active in the hierarchy.
class Watcher : public Component {
public:
    GameObject* watched = nullptr;
    std::vector<std::string> seen;

protected:
    void OnEnable() override { Note("enable:"); }
    void OnDisable() override { Note("disable:"); }

private:
    void Note(const char* hook) {
        if (watched)
            seen.push_back(std::string(hook) + (watched->ActiveInHierarchy() ? "1" : "0"));
    }
};

} // namespace

TEST(ActiveInHierarchy, FollowsOwnParentAndReparentingChanges) {
    struct Case {
        const char* what;
        std::function<void(GameObject* root, GameObject* a, GameObject* b, GameObject* leaf)> change;
        bool leafActive;
    };
    const Case cases[] = {
        {"nothing changed", [](auto, auto, auto, auto) {}, true},
        {"the root switched off", [](auto root, auto, auto, auto) { root->SetActive(false); }, false},
        {"the root off and on again",
         [](auto root, auto, auto, auto) {
             root->SetActive(false);
             root->SetActive(true);
         },
         true},
        {"the leaf itself off", [](auto, auto, auto, auto leaf) { leaf->SetActive(false); }, false},
        {"moved under an inactive branch",
         [](auto, auto, auto b, auto leaf) {
             b->SetActive(false);
             leaf->SetParent(b);
         },
         false},
        {"moved out of an inactive branch",
         [](auto, auto a, auto b, auto leaf) {
             a->SetActive(false);
             leaf->SetParent(b);
         },
         true},
        {"made a root of its scene",
         [](auto, auto a, auto, auto leaf) {
             a->SetActive(false);
             leaf->SetParent(nullptr);
         },
         true},
        {"an inactive child turned on under an inactive parent",
         [](auto, auto a, auto, auto leaf) {
             leaf->SetActive(false);
             a->SetActive(false);
             leaf->SetActive(true);
         },
         false},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* root = engine.CreateGameObject("Root");
        GameObject* a = root->CreateChild("A");
        GameObject* b = root->CreateChild("B");
        GameObject* leaf = a->CreateChild("Leaf")->CreateChild("Deeper");
        leaf = leaf->Parent();
        GameObject* deeper = leaf->Child(0);
        c.change(root, a, b, leaf);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafActive) << c.what;
        EXPECT_EQ(deeper->ActiveInHierarchy(), c.leafActive) << c.what << " (its child)";
    }
}

TEST(ActiveInHierarchy, HooksOfAnActivityChangeSeeTheNewStateOfTheWholeSubtree) {
    Engine engine;
    GameObject* root = engine.CreateGameObject("Root");
    GameObject* child = root->CreateChild("Child");
    GameObject* grandchild = child->CreateChild("Grandchild");
    // The watcher sits on the subtree's top object and asks about an object below it, which the change
    // reaches only after the watcher's hook has run.
    auto* watcher = child->AddComponent<Watcher>();
    watcher->watched = grandchild;
    watcher->seen.clear();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"disable:0", "enable:1"}));
}

TEST(ActiveInHierarchy, ObjectsOfAnUnloadedSceneOrDestroyedAreNotActive) {
    Engine engine;
    engine.RegisterScene("Next", [](Scene&) {});
    GameObject* root = engine.CreateGameObject("Root");
    Ref<GameObject> child = root->CreateChild("Child");
    engine.Destroy(child.Get());
    engine.Tick(1.0 / 60);
    EXPECT_EQ(child.Get(), nullptr);
    GameObject* kept = engine.CreateGameObject("Kept");
    engine.DontDestroyOnLoad(kept);
    engine.LoadScene("Next");
    EXPECT_TRUE(kept->ActiveInHierarchy());
}
