#include "views/components/SpriteTapCatcher.h"
#include "views/components/ObjectTapCatcher.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Common;
using platform::LogLevel;
using platform::Vector2;
using Type = platform::PointerEvent::Type;

namespace {

constexpr Vector2 On{200, 200};
constexpr Vector2 Away{900, 900};

class SpriteTapCatcherTest : public viewstest::ViewsTest {
protected:
    SpriteTapCatcherTest() {
        image = platform::test::MakeImage(canvas, "Cell", {100, 100, 200, 200}, {0.2f, 0.4f, 0.6f, 1});
        catcher = image->GetGameObject().AddComponent<SpriteTapCatcher>();
    }

    void Listen() {
        const std::pair<const char*, platform::ui::UiEvent<>*> events[] = {
            {"Enter", &catcher->OnEnter}, {"Exit", &catcher->OnExit},       {"Down", &catcher->OnDown},
            {"Up", &catcher->OnUp},       {"Click", &catcher->OnClick},     {"BeginDrag", &catcher->OnBeginDrag},
            {"Drag", &catcher->OnDrag},   {"EndDrag", &catcher->OnEndDrag},
        };
        for (const auto& [name, event] : events)
            event->AddListener([this, name = std::string(name)] { calls.push_back(name); });
        catcher->OnBeginDragWithData.AddListener([this](const platform::input::PointerEventData& data) {
            calls.push_back("BeginDragWithData");
            dragStart = data.pressPosition;
        });
    }

    void Pointer(Type type, Vector2 at) { platform::test::Pointer(engine, type, at); }

    platform::ui::Image* image = nullptr;
    SpriteTapCatcher* catcher = nullptr;
    std::vector<std::string> calls;
    Vector2 dragStart;
};

} // namespace

TEST_F(SpriteTapCatcherTest, RelaysHoverPressAndClickThroughThePointerRouter) {
    Listen();
    Pointer(Type::Move, On);
    Pointer(Type::Down, On);
    Pointer(Type::Up, On);
    Pointer(Type::Move, Away);
    EXPECT_EQ(calls, (std::vector<std::string>{"Enter", "Down", "Up", "Click", "Exit"}));
}

TEST_F(SpriteTapCatcherTest, ADragStartRaisesThePlainEventBeforeTheOneWithData) {
    Listen();
    Pointer(Type::Down, On);
    Pointer(Type::Move, On + Vector2{40, 0});
    Pointer(Type::Move, On + Vector2{60, 0});
    Pointer(Type::Up, On + Vector2{60, 0});
    const std::vector<std::string> expected{"Enter", "Down",  "BeginDrag", "BeginDragWithData", "Drag", "Drag",
                                            "Up",    "Click", "EndDrag"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(dragStart, On);
}

TEST_F(SpriteTapCatcherTest, WithoutSubscribersEveryCallbackIsTakenAndNothingIsRaised) {
    Pointer(Type::Down, On);
    Pointer(Type::Move, On + Vector2{40, 0});
    Pointer(Type::Up, On + Vector2{40, 0});
    Pointer(Type::Move, Away);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(LogLevel::Info), 0);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 0);
}

TEST_F(SpriteTapCatcherTest, ShowLogWritesEachCallbackWithTheObjectsName) {
    for (const bool showLog : {true, false}) {
        log.Clear();
        catcher->showLog = showLog;
        Pointer(Type::Move, On);
        Pointer(Type::Down, On);
        Pointer(Type::Move, On + Vector2{40, 0});
        Pointer(Type::Up, On + Vector2{40, 0});
        Pointer(Type::Move, Away);
        const char* texts[] = {"Enter Cell", "Down Cell",  "Begin drag Cell", "Drag Cell",
                               "Up Cell",    "Click Cell", "End drag Cell",   "Exit Cell"};
        for (const char* text : texts)
            EXPECT_EQ(log.Count(LogLevel::Info, text), showLog ? 1 : 0) << text;
    }
}

TEST_F(SpriteTapCatcherTest, HidingKeepsTheCatcherClickable) {
    Listen();
    catcher->SetVisible(false);
    EXPECT_FALSE(catcher->Visible());
    viewstest::ExpectColor(image->color, {0.2f, 0.4f, 0.6f, 0.01f});
    platform::test::Tap(engine, On);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Click"), 1);

    catcher->SetVisible(true);
    EXPECT_TRUE(catcher->Visible());
    viewstest::ExpectColor(image->color, {0.2f, 0.4f, 0.6f, 0.5f});
}

TEST_F(SpriteTapCatcherTest, ActiveReadsAndSwitchesTheObject) {
    EXPECT_TRUE(catcher->Active());
    catcher->SetActive(false);
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    EXPECT_FALSE(catcher->Active());
}

TEST_F(SpriteTapCatcherTest, AWorldPieceRelaysPressReleaseAndClick) {
    platform::GameObject* board = engine.CreateGameObject("Board");
    board->GetTransform().anchorMin = board->GetTransform().anchorMax = board->GetTransform().pivot = {0, 0};
    board->GetTransform().size = {1080, 1920};
    platform::GameObject* piece = platform::test::MakeBox(board, "Piece", {600, 600, 100, 100});
    piece->AddComponent<platform::ui::SpriteRenderer>();
    auto* relay = piece->AddComponent<ObjectTapCatcher>();
    const std::pair<const char*, platform::ui::UiEvent<>*> events[] = {
        {"Enter", &relay->OnEnter}, {"Exit", &relay->OnExit},   {"Down", &relay->OnDown},
        {"Up", &relay->OnUp},       {"Click", &relay->OnClick},
    };
    for (const auto& [name, event] : events)
        event->AddListener([this, name = std::string(name)] { calls.push_back(name); });

    Pointer(Type::Down, {650, 650});
    Pointer(Type::Up, {650, 650});
    Pointer(Type::Down, {650, 650});
    Pointer(Type::Up, Away);
    EXPECT_EQ(calls, (std::vector<std::string>{"Enter", "Down", "Up", "Click", "Down", "Up", "Exit"}));
}
