#pragma once

#include <vector>

#include "domino/model/match/Owner.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::View {

// The score display. `tilesOriginPos` are the tiles whose ends produced the points.
class IScoreView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IScoreView";

    virtual ~IScoreView() = default;

    virtual void SetScore(Model::Owner owner, const std::vector<Engine::Node*>& tilesOriginPos,
                          int previousScore, int newScore) = 0;
    virtual void Reset() = 0;
    // Points are still on their way to a total, or a total has yet to change.
    virtual bool IsShowingPoints() const = 0;
};

}  // namespace VornTemplates::Domino::View
