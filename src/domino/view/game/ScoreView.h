#pragma once

#include <array>
#include <memory>
#include <vector>

#include "domino/controller/interfaces/IScoreView.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Owner.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {
class Node;
class RectTransform;
}  // namespace Engine

namespace VornTemplates::Domino::View {

class AnimatedTextView;

// The two players' totals. Every gain sends one marker per scoring tile flying into the scorer's
// total, the gain shows beside it as each marker lands, and the total itself changes a moment after
// the last marker should have arrived. Flights run on game time; the total waits on real time, so a
// paused game still shows the new score.
class ScoreView : public Engine::Component, public IScoreView {
public:
    struct ScoreViewData {
        Model::Owner Owner = Model::Owner::Player1;
        AnimatedTextView* TotalScoreTxt = nullptr;
        AnimatedTextView* NewScoreTxt = nullptr;
    };
    // P0 the start, P1 the control point, P2 the destination, in world coordinates.
    using FlightPath = std::array<Engine::Vector3, 3>;

    // Scene references and tuning. A marker or effect is free while it is inactive; effects switch
    // themselves off when their burst ends.
    std::vector<ScoreViewData> _playersData;
    std::vector<Engine::Node*> _scoreFeedback;
    std::vector<Engine::Node*> _scoreFx;
    float _timeTextMove = 0.3f;
    float _initScoreScale = 0.2f;
    // Growth of a marker over its flight; without keys it grows evenly.
    Engine::AnimationCurve _curveSize;

    void Awake() override;

    void SetScore(Model::Owner owner, const std::vector<Engine::Node*>& tilesOriginPos, int previousScore,
                  int newScore) override;
    void Reset() override;
    bool IsShowingPoints() const override { return _totalsToCome > 0; }

    // Null when no entry shows this player.
    const ScoreViewData* GetTargetText(Model::Owner owner) const;
    Engine::Node* GetFreeScoreFeedback() const;
    Engine::Node* GetFreeFx() const;

    // The control point lies on the straight line, `offsetAmount` past the midpoint towards the end.
    static Engine::Vector3 ControlPoint(Engine::Vector3 start, Engine::Vector3 end, float offsetAmount);
    static Engine::Vector3 QuadraticPoint(const FlightPath& path, float t);

private:
    Engine::Routine MoveScoreFeedback(ScoreViewData scoreTarget, Engine::Node* scoreFeedback, FlightPath path,
                                      Engine::RectTransform* destination, float duration, float offsetAmount,
                                      int newScoreFeedback);
    Engine::Routine DelayedCall(float time, int newScore, ScoreViewData scoreTarget);

    // Counts the resets: a flight or a delayed total started before the last reset belongs to a match
    // that is over, and must not write its numbers over the fresh zeros.
    int _resets = 0;
    // Totals that are still to change (one per gain shown).
    int _totalsToCome = 0;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
