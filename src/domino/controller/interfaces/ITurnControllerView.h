/*
 * An abstract view with a single call: the caller passes the owner whose turn it is, and
 * implementers show it.
 */
#pragma once

#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::View {

// Shows whose turn it is.
class ITurnControllerView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::ITurnControllerView";

    virtual ~ITurnControllerView() = default;

    virtual void SetTurn(Model::Owner turnOwner) = 0;
};

}  // namespace VornTemplates::Domino::View
