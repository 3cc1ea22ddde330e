/*
 * Starts engine tweens that share one set of settings. Each helper that starts one first checks
 * the ease, then creates the tween for its own property and passes the handle to Configure, which
 * applies ease, delay, play count, ping-pong and completion callback. DORotate also sends its goal
 * through GetShortestRotation first, so the engine is given an angle on the near side of the
 * current one. Nothing is kept here between calls.
 */
#include "domino/controller/TweenExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace VornTemplates::Domino::Controller {

namespace {

using Engine::Ease;
using Engine::TweenHandle;

// Facings closer than this (squared, in degrees) count as the same.
constexpr float kSameRotationSqr = 1e-10f;

// Called before a tween is created, so a bad ease leaves nothing half configured or running.
bool CheckEase(Ease ease) {
    if (Engine::IsValidEase(ease)) {
        return true;
    }
    Engine::Log::Error("TweenExtensions: unknown ease type " +
                       std::to_string(static_cast<std::int32_t>(ease)));
    return false;
}

// The settings every helper shares.
TweenHandle Configure(TweenHandle handle, Ease ease, float delay, std::function<void()> onComplete,
                      std::int32_t loopTime, bool pingPong) {
    // The default loopTime of -1, like 0, becomes one play; 3 stays three plays.
    handle.SetEase(ease).SetDelay(delay).SetPlays(loopTime > 0 ? loopTime : 1).SetPingPong(pingPong);
    if (onComplete) {
        handle.OnComplete(std::move(onComplete));
    }
    return handle;
}

}  // namespace

TweenHandle TweenExtensions::DoFloat(Engine::Node* target, float from, float to, float duration, Ease ease,
                                     float delay, std::function<void()> onComplete,
                                     std::function<void(float)> onUpdate) {
    if (!CheckEase(ease)) {
        return {};
    }
    return Configure(Engine::Tween::Float(target, from, to, duration, std::move(onUpdate)), ease, delay,
                     std::move(onComplete), -1, false);
}

TweenHandle TweenExtensions::DOScale(Engine::Node* transform, Engine::Vector3 target, float duration,
                                     Ease ease, float delay, std::function<void()> onComplete,
                                     std::int32_t loopTime, bool pingPong,
                                     const Engine::AnimationCurve* curve) {
    if (!CheckEase(ease)) {
        return {};
    }
    TweenHandle handle = Configure(Engine::Tween::Scale(transform, target, duration), ease, delay,
                                   std::move(onComplete), loopTime, pingPong);
    // Set after Configure, because the curve has to come after the ease it replaces.
    if (curve != nullptr) {
        handle.SetCurve(*curve);
    }
    return handle;
}

TweenHandle TweenExtensions::DOMove(Engine::Node* transform, Engine::Vector3 target, float duration,
                                    Ease ease, float delay, std::function<void()> onComplete,
                                    std::int32_t loopTime, bool pingPong) {
    if (!CheckEase(ease)) {
        return {};
    }
    return Configure(Engine::Tween::Move(transform, target, duration), ease, delay, std::move(onComplete),
                     loopTime, pingPong);
}

TweenHandle TweenExtensions::DOLocalMove(Engine::Node* transform, Engine::Vector3 target, float duration,
                                         Ease ease, float delay, std::function<void()> onComplete,
                                         std::int32_t loopTime, bool pingPong) {
    if (!CheckEase(ease)) {
        return {};
    }
    return Configure(Engine::Tween::LocalMove(transform, target, duration), ease, delay,
                     std::move(onComplete), loopTime, pingPong);
}

std::optional<TweenHandle> TweenExtensions::DORotate(Engine::Node* transform, Engine::Vector3 target,
                                                     float duration, Ease ease, float delay,
                                                     std::function<void()> onComplete) {
    // The null test comes first, so a missing node returns quietly without the ease being checked
    // or logged.
    if (transform == nullptr || !CheckEase(ease)) {
        return std::nullopt;
    }
    const Engine::Vector3 current = transform->EulerAngles();
    // The goal may lie outside 0..360: a node at 350 degrees asked to face 10 gets 370 and turns
    // 20 degrees forward, not 340 back.
    const Engine::Vector3 goal = GetShortestRotation(current, target);
    // The limit equals a turn of about 0.00001 degrees. When the turn is skipped, onComplete is
    // not called either, so a caller that waits for it must look at the empty result.
    if ((goal - current).SqrMagnitude() < kSameRotationSqr) {
        return std::nullopt;
    }
    return Configure(Engine::Tween::Rotate(transform, goal, duration), ease, delay, std::move(onComplete), -1,
                     false);
}

Engine::Vector3 TweenExtensions::GetShortestRotation(Engine::Vector3 current, Engine::Vector3 target) {
    return {GetShortestAngle(current.x, target.x), GetShortestAngle(current.y, target.y),
            GetShortestAngle(current.z, target.z)};
}

float TweenExtensions::GetShortestAngle(float current, float target) {
    // The half turn added here is taken off again below, so the wrap into 0..360 yields a
    // difference from -180 to 180. For 350 to 10, d is -160, wraps to 200 and gives 350 + 20 =
    // 370. An exact half turn goes backwards: 0 to 180 gives -180.
    float d = target - current + 180.0f;
    // floor rounds down for negative d too, which a plain remainder would not; the clamp catches
    // float rounding at the edges.
    d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
    return current + (d - 180.0f);
}

}  // namespace VornTemplates::Domino::Controller
