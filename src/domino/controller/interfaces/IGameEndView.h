#pragma once

#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::View {

// The moment a game ends: a banner saying how, with the other hand turned face up, held until the next
// deal. A tap on the table meanwhile is told to `onTap` (the player is done looking).
class IGameEndView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IGameEndView";

    virtual ~IGameEndView() = default;

    // `winner` emptied their hand; `points` is the bonus the other hand is worth.
    virtual void ShowDomino(Model::Owner winner, int points) = 0;
    // Nobody can play and the boneyard is empty.
    virtual void ShowBlocked() = 0;
    // The next deal: the banner goes and taps reach the table again.
    virtual void Hide() = 0;
};

}  // namespace VornTemplates::Domino::View
