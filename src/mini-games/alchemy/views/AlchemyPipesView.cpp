/*
 * Draws the installed obstacles into the pipe slots and tears the machine down when a stage ends.
 * Load and TaskComplete both go through AddObstacles, which places them from _cursor on.
 * AlchemyStageCompleted sets _tearingDown and starts Teardown, which bursts the obstacles, shakes
 * the machine and sends the pipes flying; PipeLanded counts the flights and raises
 * AllPipesDestroyed after the last. _alchemy->obstaclesInstalled is the list of types that gets
 * saved, while _obstaclesInstalled holds the drawn objects.
 */
#include "mini-games/alchemy/views/AlchemyPipesView.h"

#include "common/RandomHelper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Alchemy::Views {

namespace {

using platform::GameObject;
using platform::tween::Tweens;

constexpr float ShakeSeconds = 3.0f;
constexpr int ShakeVibrations = 10;
constexpr float FlightSeconds = 3.0f;
constexpr float FlightDistance = 900.0f;

// The shake's strength at a fraction of its time from the sampled curve (constant without samples).
float CurveAt(const std::vector<float>& samples, float t) {
    if (samples.empty())
        return 1.0f;
    if (samples.size() == 1)
        return samples.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(samples.size() - 1);
    // Capped at the last but one sample so that i + 1 exists. For samples 0, 1, 0.5 and t = 0.75,
    // at is 1.5, i is 1 and f is 0.5, giving 0.75; at t = 1, i stays 1 and f becomes 1, which
    // gives the last sample.
    const size_t i = std::min(static_cast<size_t>(at), samples.size() - 2);
    const float f = at - static_cast<float>(i);
    return samples[i] + (samples[i + 1] - samples[i]) * f;
}

void SetAlpha(platform::ui::Image* image, float alpha) {
    if (image)
        image->color = platform::Color{1, 1, 1, alpha};
}

} // namespace

void AlchemyPipesView::OnAwake() {
    if (!_alchemy)
        return;
    _onTaskComplete = _alchemy->TaskComplete.Subscribe(
        [this](const Settings::AlchemyTaskSettings& task) { AddObstacles(task.obstacles, true); });
    _onLoaded = _alchemy->OnAlchemyDataLoaded.Subscribe([this] { Load(); });
    _onStageCompleted = _alchemy->AlchemyStageCompleted.Subscribe([this](const Settings::AlchemyPartSettings&) {
        // Set here because the finishing task's TaskComplete follows in the same call:
        // AddObstacles then draws its obstacles but leaves them out of the saved list, which now
        // belongs to the next stage.
        _tearingDown = true;
        _alchemy->obstaclesInstalled.clear();
        StartRoutine(Teardown());
    });
    if (Refs::AlchemyMachineRefs* machine = Machine())
        for (const auto& pipe : machine->pipesRefs)
            if (pipe) {
                // Remembered before any flight, since a landed pipe is put back to exactly these
                // values.
                pipe->startLocalPosition = pipe->GetGameObject().GetTransform().localPosition;
                pipe->startRotation = pipe->GetGameObject().GetTransform().localRotation;
            }
}

void AlchemyPipesView::OnDestroyed() {
    _onTaskComplete.Disconnect();
    _onLoaded.Disconnect();
    _onStageCompleted.Disconnect();
}

Refs::AlchemyMachineRefs* AlchemyPipesView::Machine() const {
    return _alchemy && _alchemy->blueprintRefs ? _alchemy->blueprintRefs->machineRefs.Get() : nullptr;
}

void AlchemyPipesView::Load() {
    // The list passed is the saved list itself, so addInList must be false: appending would double
    // it and change the vector while it is being read.
    if (!_alchemy->obstaclesInstalled.empty())
        AddObstacles(_alchemy->obstaclesInstalled, false);
}

void AlchemyPipesView::AddObstacles(const std::vector<Data::EnumAlchemyObstacleType>& obstacles, bool addInList) {
    Refs::AlchemyMachineRefs* machine = Machine();
    if (!machine)
        return;
    std::vector<int> slots;
    // A missing pipe counts as 0 slots instead of being skipped, so that the pipe indexes in
    // placed match those of pipesRefs.
    for (const auto& pipe : machine->pipesRefs)
        slots.push_back(pipe ? static_cast<int>(pipe->pipeParts.size()) : 0);
    const std::vector<Rules::SlotPosition> placed = Rules::PlaceObstacles(_cursor, slots, obstacles.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        Refs::AlchemyPipeRefs& pipe = *machine->pipesRefs[static_cast<size_t>(placed[i].pipe)];
        SetAlpha(pipe.pipeImage.Get(), 1.0f);
        GameObject* slot = pipe.pipeParts[static_cast<size_t>(placed[i].slot)].Get();
        if (!slot)
            continue;
        const Settings::ObstacleDataSettings* look = _alchemy->settings.Obstacle(obstacles[i]);
        GameObject* object = slot->CreateChild("Obstacle");
        object->GetTransform().size = slot->GetTransform().size;
        auto* image = object->AddComponent<platform::ui::Image>();
        image->sprite = look ? look->obstacleRefsPrefab : std::string{};
        image->raycastTarget = false;
        auto* refs = object->AddComponent<Refs::AlchemyObstacleRefs>();
        refs->rootPipe = &pipe;
        _obstaclesInstalled.emplace_back(refs);
        // The last task of a stage is torn down with the rest; its types belong to no stage any more.
        if (addInList && !_tearingDown)
            _alchemy->obstaclesInstalled.push_back(obstacles[i]);
    }
}

GameObject* AlchemyPipesView::MakePuff(GameObject& parent, float scale) {
    GameObject* puff = parent.CreateChild("Poof");
    puff->GetTransform().size = {120, 120};
    puff->GetTransform().localScale = {scale, scale};
    auto* image = puff->AddComponent<platform::ui::Image>();
    image->sprite = _alchemy->settings.poofRefsPrefab;
    image->raycastTarget = false;
    return puff;
}

// Replaces one obstacle by a puff for half a second. The reference is taken by value and tested
// after the delay, because the object may have gone by then.
platform::Routine AlchemyPipesView::PuffObstacle(platform::Ref<Refs::AlchemyObstacleRefs> obstacle, float delay) {
    co_yield platform::WaitForSeconds(delay);
    if (!obstacle)
        co_return;
    GameObject* slot = obstacle->GetGameObject().Parent();
    // The puff hangs on the slot, not on the obstacle, so it outlives the obstacle destroyed next;
    // the slot has to be read before that.
    GameObject* puff = slot ? MakePuff(*slot, 1.5f) : nullptr;
    GetEngine().Destroy(&obstacle->GetGameObject());
    co_yield platform::WaitForSeconds(0.5f);
    if (puff)
        GetEngine().Destroy(puff);
}

platform::Routine AlchemyPipesView::Teardown() {
    co_yield platform::WaitForFixedUpdate();
    // Reset only after the wait, so that the finishing task's obstacles are still placed with the
    // old cursor; the next stage starts with a fresh one.
    _cursor = {};
    _alchemy->obstaclesInstalled.clear();
    co_yield platform::WaitForSeconds(1.0f);

    float longest = 0;
    for (size_t i = _obstaclesInstalled.size(); i-- > 0;) {
        const float delay = Helpers::RandomHelper::Random(0.5f, 1.0f);
        longest = std::max(longest, delay);
        StartRoutine(PuffObstacle(_obstaclesInstalled[i], delay));
    }
    co_yield platform::WaitForSeconds(longest);

    Refs::AlchemyMachineRefs* machine = Machine();
    if (machine) {
        std::vector<GameObject*> shaken;
        for (const auto& pipe : machine->pipesRefs)
            if (pipe && pipe->pipeRoot)
                shaken.push_back(pipe->pipeRoot.Get());
        if (machine->machineRoot)
            shaken.push_back(machine->machineRoot.Get());
        const float strength = _alchemy->settings.jitterStrength;
        const std::vector<float> curve = _alchemy->settings.pipesJitterCurve;
        auto& tweens = platform::tween::TweenSystem::Of(GetEngine());
        for (GameObject* object : shaken) {
            const float rest = object->GetTransform().localRotation;
            auto progress = std::make_shared<float>(0.0f);
            tweens
                .To([progress] { return *progress; },
                    [object, progress, rest, strength, curve](float t) {
                        *progress = t;
                        // Ten full swings over the 3 seconds: t = 0.025 gives sin(pi / 2) = 1, so
                        // a strength of 4 and a curve value of 1 turn the object to rest + 4.
                        const float swing = std::sin(t * ShakeVibrations * 2.0f * 3.14159265f);
                        object->GetTransform().localRotation = rest + strength * CurveAt(curve, t) * swing;
                    },
                    1.0f, ShakeSeconds, object)
                .SetEase(platform::tween::Ease::Linear)
                .OnComplete([object, rest] { object->GetTransform().localRotation = rest; });
        }
    }
    co_yield platform::WaitForSeconds(2.0f);

    machine = Machine();
    GameObject* machinePuff = machine ? MakePuff(machine->GetGameObject(), 3.0f) : nullptr;
    _pipesInFlight = 0;
    if (machine)
        for (size_t i = machine->pipesRefs.size(); i-- > 0;)
            if (machine->pipesRefs[i])
                TearOffPipe(*machine->pipesRefs[i], i);
    // A machine without pipes to fly has torn down once the pipes that stay are lit.
    if (_pipesInFlight == 0)
        PipeLanded();
    // The flights last 3 seconds, so this routine ends about a second before the last pipe lands
    // and AllPipesDestroyed is raised.
    co_yield platform::WaitForSeconds(2.0f);

    _obstaclesInstalled.clear();
    if (machinePuff)
        GetEngine().Destroy(machinePuff);
}

void AlchemyPipesView::TearOffPipe(Refs::AlchemyPipeRefs& pipe, size_t index) {
    // Pipe 0 stays in place and is lit for the next stage; it is not counted as a flight.
    if (index == 0) {
        SetAlpha(pipe.pipeImage.Get(), 1.0f);
        return;
    }
    Refs::AlchemyMachineRefs* machine = Machine();
    GameObject& object = pipe.GetGameObject();
    const platform::Vector2 from = platform::ui::RectTransform::WorldPosition(object);
    const platform::Vector2 centre = platform::ui::RectTransform::WorldPosition(machine->GetGameObject());
    platform::Vector2 direction = from - centre;
    const float length = direction.Length();
    // A pipe at (300, 400) with the centre at (0, 0) has length 500 and direction (0.6, 0.8), so
    // it flies to (840, 1120). A pipe on the centre gets a zero direction: it does not move away
    // but still counts as a flight.
    direction = length > 0.00001f ? direction / length : platform::Vector2{};
    if (pipe.fakeBackground)
        pipe.fakeBackground->SetActive(true);
    ++_pipesInFlight;
    platform::Ref<Refs::AlchemyPipeRefs> ref(&pipe);
    const float alpha = _alchemy->settings.pipeDisabledAlpha;
    Tweens::Move(object, from + direction * FlightDistance, FlightSeconds).OnComplete([this, ref, alpha] {
        if (ref) {
            GameObject& o = ref->GetGameObject();
            o.GetTransform().localPosition = ref->startLocalPosition;
            o.GetTransform().localRotation = ref->startRotation;
            SetAlpha(ref->pipeImage.Get(), alpha);
            if (ref->fakeBackground)
                ref->fakeBackground->SetActive(false);
        }
        // Called whether or not the pipe still exists, because the count has to reach zero before
        // the teardown can be announced.
        PipeLanded();
    });
    if (pipe.pipeImage)
        Tweens::Fade(*pipe.pipeImage, 0.0f, 0.5f);
    // The turn takes 1 second and the fade half a second, both shorter than the flight, so neither
    // overwrites the values restored on landing.
    const int turn = 90 + Helpers::RandomHelper::Random(90);
    const float to = pipe.startRotation + static_cast<float>(direction.x > 0 ? turn : -turn);
    platform::tween::TweenSystem::Of(GetEngine())
        .To([&object] { return object.GetTransform().localRotation; },
            [&object](float r) { object.GetTransform().localRotation = r; }, to, 1.0f, &object);
}

void AlchemyPipesView::PipeLanded() {
    // With 3 pipes, two fly: the first landing leaves 1 and returns, the second leaves 0 and goes
    // on. A call with no flights at all goes straight on.
    if (_pipesInFlight > 0 && --_pipesInFlight > 0)
        return;
    if (!_tearingDown)
        return;
    _tearingDown = false;
    _alchemy->AllPipesDestroyed.Invoke();
}

} // namespace Alchemy::Views
