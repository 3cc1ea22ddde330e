#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {

// The game's one-call animations and the shortest-turn arithmetic for turning tiles.
// Shared rules: `delay` always applies; `loopTime` above 0 is the number of plays, anything else plays
// once; with `pingPong` each play goes to the target and back; `onComplete` runs once at the natural
// end and never on a cancel; the animation ends with the node that owns it. An ease number outside
// the table starts nothing, logs an error and returns an empty handle.
class TweenExtensions {
public:
    // A free number from `from` to `to`, owned by `target`; `onUpdate` gets the value every frame.
    static Engine::TweenHandle DoFloat(Engine::Node* target, float from, float to, float duration,
                                       Engine::Ease ease = Engine::Ease::Linear, float delay = 0.0f,
                                       std::function<void()> onComplete = {},
                                       std::function<void(float)> onUpdate = {});

    // Local scale; a `curve` replaces the ease as the shape of the animation.
    static Engine::TweenHandle DOScale(Engine::Node* transform, Engine::Vector3 target, float duration,
                                       Engine::Ease ease = Engine::Ease::Linear, float delay = 0.0f,
                                       std::function<void()> onComplete = {}, std::int32_t loopTime = -1,
                                       bool pingPong = false, const Engine::AnimationCurve* curve = nullptr);

    // World position.
    static Engine::TweenHandle DOMove(Engine::Node* transform, Engine::Vector3 target, float duration,
                                      Engine::Ease ease = Engine::Ease::Linear, float delay = 0.0f,
                                      std::function<void()> onComplete = {}, std::int32_t loopTime = -1,
                                      bool pingPong = false);

    // Local position.
    static Engine::TweenHandle DOLocalMove(Engine::Node* transform, Engine::Vector3 target, float duration,
                                           Engine::Ease ease = Engine::Ease::Linear, float delay = 0.0f,
                                           std::function<void()> onComplete = {}, std::int32_t loopTime = -1,
                                           bool pingPong = false);

    // World Euler angles, turning the short way round on every axis. Starts nothing and returns no
    // handle when the node already faces the target.
    static std::optional<Engine::TweenHandle> DORotate(Engine::Node* transform, Engine::Vector3 target,
                                                       float duration,
                                                       Engine::Ease ease = Engine::Ease::Linear,
                                                       float delay = 0.0f,
                                                       std::function<void()> onComplete = {});

    // GetShortestAngle on each axis.
    static Engine::Vector3 GetShortestRotation(Engine::Vector3 current, Engine::Vector3 target);
    // The angle equal to `target` modulo 360 that lies within 180 degrees of `current`.
    static float GetShortestAngle(float current, float target);
};

}  // namespace VornTemplates::Domino::Controller
