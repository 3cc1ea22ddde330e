/*
 * Moves its own node to mark a board place; both setters return the view, so placing and turning
 * can be chained in one statement.
 */
#include "domino/view/game/PreviewTileView.h"

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::View {

void PreviewTileView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IPreviewTileView>(this);
}

IPreviewTileView& PreviewTileView::SetPosition(Engine::Vector3 position) {
    GetNode()->LocalPosition(position);
    return *this;
}

IPreviewTileView& PreviewTileView::SetEuler(Engine::Vector3 euler) {
    GetNode()->EulerAngles(euler);
    return *this;
}

void PreviewTileView::Hide() {
    // The node stays active and keeps its rotation; only its position changes.
    GetNode()->LocalPosition({100.0f, 100.0f, 100.0f});
}

}  // namespace VornTemplates::Domino::View
