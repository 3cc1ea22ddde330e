/*
 * Puts together a fixed picture out of engine nodes: a camera over the table background, three
 * domino tiles, and a canvas with a title and a button that only writes to the log. Register hands
 * Build to the current Runtime's scene list under kName, so a Runtime has to exist by then.
 */
#include "DemoScene.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace {
using namespace Engine;

void Tile(const char* name, int up, int down, Vector3 position, float angle) {
    Node* tile = Node::Create(name);
    tile->Position(position);
    tile->LocalEulerAngles({0.0f, 0.0f, angle});
    tile->AddComponent<SpriteRenderer>(Sprites::TileFace(up, down));
    // As a child of the tile, the shadow moves and turns with it; the sorting order of -1 puts it
    // behind the face.
    Node* shadow = Node::Create("Shadow", tile);
    shadow->LocalPosition({0.03f, -0.05f, 0.0f});
    shadow->AddComponent<SpriteRenderer>(Sprites::Get("tile_shadow"))->SortingOrder(-1);
}

void Build() {
    Node* cameraNode = Node::Create("Main Camera");
    // The camera stands 10 units off the tiles' plane at z 0; in an orthographic view that
    // distance does not change their size.
    cameraNode->Position({0.0f, 0.0f, -10.0f});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->OrthographicSize(2.5f);
    camera->BackgroundSprite(Sprites::Get("table"));

    // The double stands upright in the middle; 90 and 270 degrees lay its neighbours on their
    // sides with their upper halves pointing opposite ways.
    Tile("Tile 6-6", 6, 6, {0.0f, 0.25f, 0.0f}, 0.0f);
    Tile("Tile 6-3", 6, 3, {0.75f, 0.25f, 0.0f}, 90.0f);
    Tile("Tile 9-2", 9, 2, {-0.75f, 0.25f, 0.0f}, 270.0f);

    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<Canvas>();

    Node* title = Node::Create("Title", canvasNode);
    auto* titleRect = title->AddComponent<RectTransform>();
    // The anchors span the canvas's top edge, so the width in SizeDelta is relative: -80 leaves 40
    // free on each side, while the height of 260 is absolute.
    titleRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    titleRect->SizeDelta({-80.0f, 260.0f});
    titleRect->AnchoredPosition({0.0f, -120.0f});
    auto* text =
        title->AddComponent<Text>("<b>Domino</b><br><size=48><color=#F3E3B0>All Fives</color></size>");
    text->FontSize(110.0f);
    text->SetColor(Color::White());
    title->AddComponent<Shadow>()->EffectDistance({4.0f, -4.0f});

    Node* buttonNode = Node::Create("Play Button", canvasNode);
    auto* buttonRect = buttonNode->AddComponent<RectTransform>();
    // Both anchors sit on one point, the bottom centre, so SizeDelta is here the button's plain
    // size.
    buttonRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect->SizeDelta({520.0f, 170.0f});
    buttonRect->AnchoredPosition({0.0f, 260.0f});
    auto* buttonImage = buttonNode->AddComponent<Image>(Sprites::Get("button"));
    buttonImage->Type(ImageType::Sliced);
    buttonImage->SetColor(Color::FromBytes(230, 160, 60));
    buttonNode->AddComponent<Shadow>()->EffectDistance({0.0f, -10.0f});
    auto* button = buttonNode->AddComponent<Button>();
    button->OnClick().AddListener([] { Log::Info("Play pressed"); });

    Node* label = Node::Create("Label", buttonNode);
    auto* labelRect = label->AddComponent<RectTransform>();
    // Anchored to all four corners with no size difference, the label fills the button and follows
    // any change to its size.
    labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    labelRect->SizeDelta({0.0f, 0.0f});
    auto* labelText = label->AddComponent<Text>("Play");
    labelText->FontSize(72.0f);
    labelText->Style(FontStyle::Bold);
    labelText->SetColor(Color::FromBytes(60, 30, 10));
}
}  // namespace

void DemoScene::Register() {
    Runtime::Current().Scenes().Register(kName, Build);
}
