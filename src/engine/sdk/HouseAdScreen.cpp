/*
 * Builds and drives the interface of the house ads: banner bands along the bottom, and one overlay
 * with a message, a countdown and a Close button. Root builds the node tree on first need and
 * again once it is gone, so code that touches nodes goes through Root or asks Alive first.
 * OpenFullScreen starts the countdown, the caller feeds it time through AdvanceCountdown, and the
 * Close button shows when it ends. A press on Close only calls the callback given at opening;
 * hiding the overlay is left to CloseFullScreen.
 */
#include "engine/sdk/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
constexpr Color kBackdrop = Color::FromBytes(18, 30, 52);
constexpr Color kCard = Color::FromBytes(250, 244, 228);
constexpr Color kInk = Color::FromBytes(60, 30, 10);
constexpr Color kGold = Color::FromBytes(240, 196, 90);
constexpr Color kBannerInk = Color::FromBytes(40, 40, 40);

// A rounded picture when the game has registered one by that name; a plain rectangle otherwise.
const Sprite* Optional(const char* name) {
    return Sprites::Contains(name) ? Sprites::Get(name) : nullptr;
}

RectTransform* Place(Node* node, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                     Vector2 size) {
    // An existing RectTransform is reused, so a node can be placed again, as SetBanner does on
    // each call.
    auto* rect = node->GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = node->AddComponent<RectTransform>();
    }
    rect->SetAnchors(anchorMin, anchorMax, pivot);
    rect->SizeDelta(size);
    rect->AnchoredPosition(position);
    return rect;
}

Node* Centred(Node* parent, const char* name, Vector2 position, Vector2 size) {
    Node* node = Node::Create(name, parent);
    Place(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return node;
}

Text* Label(Node* parent, const char* name, const std::string& text, float size, Color color) {
    Node* node = Node::Create(name, parent);
    // Stretched over the parent with 20 pixels left free on each side: a card 900 wide leaves 860
    // for the words.
    Place(node, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-40.0f, -40.0f});
    auto* label = node->AddComponent<Text>(text);
    label->FontSize(size);
    label->SetColor(color);
    // A press on the words is left to what lies beneath them, such as the button of the card.
    label->RaycastTarget(false);
    return label;
}

}  // namespace

Node* HouseAdScreen::Root() {
    if (!Alive()) {
        Build();
    }
    return _root;
}

void HouseAdScreen::Build() {
    // Old entries point at nodes of the former root. They go first, and each band is made anew
    // when SetBanner next asks for it.
    _bands.clear();
    _root = Node::Create(kRootName);
    _root->DontDestroyOnLoad();
    _alive = _root->AliveToken();
    _root->AddComponent<Canvas>()->SortingOrder(kSortingOrder);

    // Bands first, so that a full-screen ad covers them.
    _bannerLayer = Node::Create("HouseAdBanners", _root);
    Place(_bannerLayer, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {});

    _overlay = Node::Create(kOverlayName, _root);
    // A little larger than the screen, so that no rounding of the edges lets the game show through.
    Place(_overlay, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {40.0f, 40.0f});
    // Opaque and catching every press: nothing of the game can be touched under the ad.
    _overlay->AddComponent<Image>()->SetColor(kBackdrop);

    Node* tag = Node::Create("HouseAdTag", _overlay);
    Place(tag, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {60.0f, -60.0f}, {160.0f, 80.0f});
    tag->AddComponent<Image>(Optional("panel"))->SetColor(kGold);
    Label(tag, "Label", "<b>Ad</b>", 44.0f, kInk);

    Node* card = Centred(_overlay, "HouseAdMessage", {0.0f, 120.0f}, {900.0f, 900.0f});
    auto* cardImage = card->AddComponent<Image>(Optional("panel"));
    cardImage->Type(ImageType::Sliced);
    cardImage->SetColor(kCard);
    // The listener is added once for each build, while the callbacks change with each ad, so
    // _onClick is read at the moment of the press. It captures this, so the screen must stay at
    // its address while the card can be pressed.
    card->AddComponent<Button>()->OnClick().AddListener([this] {
        if (_onClick) {
            _onClick();
        }
    });
    _message = Label(card, "Text", "", 72.0f, kInk);

    Node* countdown = Centred(_overlay, kCountdownName, {0.0f, -480.0f}, {900.0f, 120.0f});
    _countdown = countdown->AddComponent<Text>("");
    _countdown->FontSize(64.0f);
    _countdown->SetColor(kCard);
    _countdown->RaycastTarget(false);

    _close = Centred(_overlay, kCloseName, {0.0f, -660.0f}, {460.0f, 150.0f});
    auto* closeImage = _close->AddComponent<Image>(Optional("button"));
    closeImage->Type(ImageType::Sliced);
    closeImage->SetColor(kGold);
    _close->AddComponent<Button>()->OnClick().AddListener([this] {
        // Only a finished countdown shows the button; a stale press from before does nothing.
        if (!_counting && _onClose) {
            // Called through a copy, because the callback may lead to CloseFullScreen, which
            // clears _onClose while it would still be running.
            auto onClose = _onClose;
            onClose();
        }
    });
    // The keyboard's Escape presses it, once it shows, as it closes any other window.
    _close->AddComponent<CancelControl>();
    Text* closeLabel = Label(_close, "Label", "<b>Close</b>", 64.0f, kInk);
    // Takes back the margin that Label leaves, so the words have the whole button.
    closeLabel->GetNode()->GetComponent<RectTransform>()->SizeDelta({0.0f, 0.0f});

    _close->SetActive(false);
    _overlay->SetActive(false);
}

void HouseAdScreen::SetTexts(const HouseAdParameters& parameters) {
    // Only stored: a band already made and an ad already open keep their words. The next new band
    // and the next OpenFullScreen read these.
    _texts = parameters;
}

HouseAdScreen::Band& HouseAdScreen::BandFor(const std::string& adUnitId) {
    // Must come before the lookup: a rebuild clears _bands and would leave the reference dangling,
    // and the new band needs the banner layer as its parent.
    Root();
    Band& band = _bands[adUnitId];
    if (band.node == nullptr) {
        band.node = Node::Create("HouseAdBanner", _bannerLayer);
        band.image = band.node->AddComponent<Image>();
        Label(band.node, "Label", _texts.bannerText, 48.0f, kBannerInk);
    }
    return band;
}

// May be called again for the same unit to change its look. The band is made 20 pixels taller and
// set 20 lower: a height of 150 gives a band of 170 reaching from -20 to 150, so the part on the
// screen is still 150.
void HouseAdScreen::SetBanner(const std::string& adUnitId, bool visible, Color background, float height) {
    Band& band = BandFor(adUnitId);
    band.visible = visible;
    band.height = height;
    band.image->SetColor(background);
    // Reaching past the screen's sides and bottom, as the full-screen ad does, so no edge shows through.
    Place(band.node, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, -20.0f}, {40.0f, height + 20.0f});
    band.node->SetActive(visible);
}

void HouseAdScreen::RemoveBanner(const std::string& adUnitId) {
    auto found = _bands.find(adUnitId);
    if (found == _bands.end()) {
        return;
    }
    // When the tree is gone, the band's node went with it, and only the entry is left to drop.
    if (Alive()) {
        Node::Destroy(found->second.node);
    }
    _bands.erase(found);
}

float HouseAdScreen::VisibleBannerHeight() const {
    // Entries outlast a destroyed tree until the next build, so their visible flags mean nothing
    // here.
    if (!Alive()) {
        return 0.0f;
    }
    float height = 0.0f;
    for (const auto& [unit, band] : _bands) {
        if (band.visible) {
            // Bands share the bottom edge and overlap, so the tallest counts and not the sum: 150
            // and 100 give 150.
            height = std::max(height, band.height);
        }
    }
    return height;
}

void HouseAdScreen::OpenFullScreen(FullScreenKind kind, float seconds, std::function<void()> onClick,
                                   std::function<void()> onClose) {
    Root();
    _onClick = std::move(onClick);
    _onClose = std::move(onClose);
    // A negative length counts as 0, and the first AdvanceCountdown then ends the countdown.
    _remaining = std::max(seconds, 0.0f);
    _counting = true;
    _message->SetText(kind == FullScreenKind::Rewarded ? _texts.rewardedText : _texts.interstitialText);
    // The button may still show from an ad before this one.
    _close->SetActive(false);
    _overlay->SetActive(true);
    ShowCountdown();
}

// Returns true once for each opened ad, on the step that uses up the time; after that _counting is
// false until the next opening.
bool HouseAdScreen::AdvanceCountdown(float realSeconds) {
    if (!_counting || !Alive()) {
        return false;
    }
    _remaining -= realSeconds;
    if (_remaining > 0.0f) {
        ShowCountdown();
        return false;
    }
    _counting = false;
    _countdown->SetText("");
    _close->SetActive(true);
    return true;
}

void HouseAdScreen::ShowCountdown() {
    // Rounded up, so 4.2 seconds left read as 5. The small subtraction keeps a float error such as
    // 3.00001 from reading as 4, and the lower bound of 1 below keeps a 0 from showing.
    const int seconds = static_cast<int>(std::ceil(_remaining - 1e-4f));
    _countdown->SetText("Close in " + std::to_string(std::max(seconds, 1)));
}

void HouseAdScreen::CloseFullScreen() {
    _counting = false;
    // Dropped even when the tree is gone, which frees what the callbacks captured; a later press
    // then finds nothing to call.
    _onClick = nullptr;
    _onClose = nullptr;
    if (Alive()) {
        _overlay->SetActive(false);
        _close->SetActive(false);
    }
}

bool HouseAdScreen::FullScreenOpen() const {
    // Alive is asked first, since _overlay dangles once the tree is destroyed.
    return Alive() && _overlay->ActiveSelf();
}

}  // namespace Engine
