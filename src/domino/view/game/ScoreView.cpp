/*
 * Shows a gain in two independent strands started by SetScore: one MoveScoreFeedback routine per
 * usable tile, and a single DelayedCall that writes the new total. The strands never wait for each
 * other; the total's delay is worked out beforehand from the number of tiles. They share the reset
 * counter, which each routine copies at its start and compares before writing text. Markers and
 * effects come from pools in which being inactive means being free.
 */
#include "domino/view/game/ScoreView.h"

#include <algorithm>
#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/AnimatedTextView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::TweenExtensions;

namespace {
constexpr float kOffsetAmount = 0.7f;
constexpr float kShrinkTime = 0.3f;
constexpr float kTotalDelayAfterFlights = 0.2f;
constexpr float kGainFadeTime = 0.3f;

// Nothing is reserved here: the same node comes back on every call until the caller activates it.
// Empty pool slots are skipped.
Engine::Node* FirstInactive(const std::vector<Engine::Node*>& pool) {
    for (Engine::Node* node : pool) {
        if (node != nullptr && !node->ActiveInHierarchy()) {
            return node;
        }
    }
    return nullptr;
}

// A null result, from a missing label or one without a RectTransform, makes SetScore send no
// markers.
Engine::RectTransform* RectOf(const AnimatedTextView* label) {
    if (label == nullptr) {
        return nullptr;
    }
    return label->GetNode()->GetComponent<Engine::RectTransform>();
}
}  // namespace

void ScoreView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IScoreView>(this);
}

// The pointer leads into _playersData and holds only until that vector changes. With two entries
// for one owner the first wins.
const ScoreView::ScoreViewData* ScoreView::GetTargetText(Model::Owner owner) const {
    const auto it = std::find_if(_playersData.begin(), _playersData.end(),
                                 [owner](const ScoreViewData& data) { return data.Owner == owner; });
    return it != _playersData.end() ? &*it : nullptr;
}

Engine::Node* ScoreView::GetFreeScoreFeedback() const {
    return FirstInactive(_scoreFeedback);
}

Engine::Node* ScoreView::GetFreeFx() const {
    return FirstInactive(_scoreFx);
}

// For a start at x = 0, an end at x = 4 and an offset of 0.7 the result is x = 2 + 0.7 = 2.7. When
// both points coincide the direction stays zero, which avoids a division by zero and returns the
// start.
Engine::Vector3 ScoreView::ControlPoint(Engine::Vector3 start, Engine::Vector3 end, float offsetAmount) {
    const Engine::Vector3 d = end - start;
    const float length = d.Magnitude();
    const Engine::Vector3 dir = length > 1e-5f ? d / length : Engine::Vector3{};
    return start + d * 0.5f + dir * offsetAmount;
}

// Blends along both legs, then between the two results. With x values 0, 2.7 and 4 and t = 0.5, a
// is 1.35, b is 3.35 and the point is 2.35: already past the middle, because a control point
// shifted towards the end makes the marker start fast and slow down.
Engine::Vector3 ScoreView::QuadraticPoint(const FlightPath& path, float t) {
    const Engine::Vector3 a = path[0] + (path[1] - path[0]) * t;
    const Engine::Vector3 b = path[1] + (path[2] - path[1]) * t;
    return a + (b - a) * t;
}

// A scene short of markers, effects or a player entry loses only the missing pieces of the show:
// the total still changes on time.
void ScoreView::SetScore(Model::Owner owner, const std::vector<Engine::Node*>& tilesOriginPos,
                         int previousScore, int newScore) {
    const ScoreViewData* found = GetTargetText(owner);
    if (found == nullptr) {
        return;
    }
    // Copied because the routines outlive this call and must not depend on a pointer into
    // _playersData.
    const ScoreViewData target = *found;
    const int delta = newScore - previousScore;
    Engine::RectTransform* destination = RectOf(target.TotalScoreTxt);
    const Engine::AnimationCurve* curve = _curveSize.Keys().empty() ? nullptr : &_curveSize;

    for (Engine::Node* tile : tilesOriginPos) {
        Engine::Node* marker = GetFreeScoreFeedback();
        Engine::Node* fx = GetFreeFx();
        if (tile == nullptr || marker == nullptr || destination == nullptr) {
            continue;
        }
        // Activating the marker takes it out of the pool, so the next tile in this loop gets a
        // different one.
        marker->SetActive(true);
        const Engine::Vector3 start = tile->Position();
        if (fx != nullptr) {
            fx->Position(start);
            fx->SetActive(true);
        }
        const Engine::Vector3 end = destination->GetNode()->Position();
        const FlightPath path{start, ControlPoint(start, end, kOffsetAmount),
                              destination->GetNode()->Position()};

        marker->Position(start);
        marker->LocalScale({_initScoreScale, _initScoreScale, _initScoreScale});
        TweenExtensions::DOScale(marker, {1.0f, 1.0f, 1.0f}, _timeTextMove, Engine::Ease::Linear, 0.0f, {},
                                 -1, false, curve);
        // Each marker carries the whole gain, not a share: going from 20 to 35 makes every landing
        // write "+15".
        StartRoutine(
            MoveScoreFeedback(target, marker, path, destination, _timeTextMove, kOffsetAmount, delta));
    }
    // The wait counts every list entry, including those skipped above. Three tiles at 0.3 seconds
    // give 0.9, plus 0.2, so the total changes after 1.1 seconds.
    const float flights = _timeTextMove * static_cast<float>(tilesOriginPos.size());
    ++_totalsToCome;
    StartRoutine(DelayedCall(flights + kTotalDelayAfterFlights, newScore, target));
}

void ScoreView::Reset() {
    ++_resets;
    // Pending DelayedCalls see the changed reset counter and return before their decrement, so
    // clearing the count here cannot drive it below zero.
    _totalsToCome = 0;
    for (const ScoreViewData& data : _playersData) {
        if (data.NewScoreTxt != nullptr) {
            data.NewScoreTxt->SetText("");
        }
        // The points are back at 0; a total still showing the last match would mislead the player
        // until someone scores again.
        if (data.TotalScoreTxt != nullptr) {
            data.TotalScoreTxt->SetText("0");
        }
    }
}

// The path is a private copy, so its end can be updated in flight. A reset does not stop the
// flight: the marker still lands and shrinks, which returns it to the pool, and only the gain text
// is withheld.
Engine::Routine ScoreView::MoveScoreFeedback(ScoreViewData scoreTarget, Engine::Node* scoreFeedback,
                                             FlightPath path, Engine::RectTransform* destination,
                                             float duration, float offsetAmount, int newScoreFeedback) {
    const int resets = _resets;
    // The tokens tell after each wait whether the raw pointers may still be used. A lost marker
    // ends the routine; a lost destination leaves the marker heading for the last known end.
    const std::weak_ptr<int> markerAlive = scoreFeedback->AliveToken();
    const std::weak_ptr<int> destinationAlive = destination->GetNode()->AliveToken();
    // The elapsed time grows after each wait, so a flight lasts its full duration of game time from
    // the call and stands still while the game is paused.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (markerAlive.expired()) {
            co_return;
        }
        // The total label may move while the marker is on its way; the curve follows it.
        if (!destinationAlive.expired()) {
            path[2] = destination->GetNode()->Position();
            path[1] = ControlPoint(path[0], path[2], offsetAmount);
        }
        // The loop condition guarantees a duration above zero here; a zero duration skips the loop
        // and lands the marker at once.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        scoreFeedback->Position(QuadraticPoint(path, t));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (markerAlive.expired()) {
        co_return;
    }
    if (!destinationAlive.expired()) {
        path[2] = destination->GetNode()->Position();
    }

    if (Controller::ISoundController* sound = Controller::DependencyCache::SoundController()) {
        sound->PlayFX(Controller::AudioID::SCORE_REACH_TARGET);
    }
    scoreFeedback->Position(path[2]);
    // Only the end of the shrink deactivates the marker, so it stays unavailable to new gains
    // until then.
    TweenExtensions::DOScale(scoreFeedback, {0.0f, 0.0f, 0.0f}, kShrinkTime, Engine::Ease::Linear, 0.0f,
                             [scoreFeedback] { scoreFeedback->SetActive(false); });
    // The alpha has to be restored because DelayedCall faded this label to zero after the previous
    // gain.
    if (scoreTarget.NewScoreTxt != nullptr && resets == _resets) {
        scoreTarget.NewScoreTxt->SetAlpha(1.0f);
        scoreTarget.NewScoreTxt->SetText("+" + std::to_string(newScoreFeedback));
    }
}

Engine::Routine ScoreView::DelayedCall(float time, int newScore, ScoreViewData scoreTarget) {
    const int resets = _resets;
    co_await Engine::WaitForSecondsRealtime{time};
    if (resets != _resets) {
        co_return;
    }
    // Counted down even when the label is missing, otherwise IsShowingPoints would stay true.
    --_totalsToCome;
    if (scoreTarget.TotalScoreTxt != nullptr) {
        scoreTarget.TotalScoreTxt->SetText(std::to_string(newScore));
    }
    if (scoreTarget.NewScoreTxt != nullptr) {
        scoreTarget.NewScoreTxt->CrossFadeAlpha(0.0f, kGainFadeTime);
    }
}

}  // namespace VornTemplates::Domino::View
