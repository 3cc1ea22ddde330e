#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/sdk/HouseAdParameters.h"

namespace Engine {

class Button;
class Image;
class Node;
class Text;

// What the house ads look like: one interface root over everything else that survives scene loads,
// holding the banner bands at the bottom and the full-screen ad with its message, countdown and Close
// button. It only draws; the network decides what is shown.
class HouseAdScreen {
public:
    static constexpr const char* kRootName = "HouseAds";
    static constexpr const char* kOverlayName = "HouseAdOverlay";
    static constexpr const char* kCloseName = "HouseAdClose";
    static constexpr const char* kCountdownName = "HouseAdCountdown";
    // Above every canvas of the game and its popups.
    static constexpr int kSortingOrder = 1000;

    enum class FullScreenKind { Interstitial, Rewarded };

    // The words of the banner and of both kinds of full-screen ad, in text markup.
    void SetTexts(const HouseAdParameters& parameters);

    // A banner band of `height` reference pixels with the background colour, shown or hidden.
    void SetBanner(const std::string& adUnitId, bool visible, Color background, float height);
    void RemoveBanner(const std::string& adUnitId);
    // Height of the bands on screen, 0 when none shows.
    float VisibleBannerHeight() const;

    // Covers the screen with the ad and a countdown of `seconds`; `onClick` runs when the message is
    // tapped, `onClose` when the Close button (shown once the countdown is over) is pressed.
    void OpenFullScreen(FullScreenKind kind, float seconds, std::function<void()> onClick,
                        std::function<void()> onClose);
    // Counts the countdown down by real seconds; true on the call that ends it.
    bool AdvanceCountdown(float realSeconds);
    void CloseFullScreen();
    bool FullScreenOpen() const;

    Node* Root();
    Node* Overlay() const { return Alive() ? _overlay : nullptr; }

private:
    struct Band {
        Node* node = nullptr;
        Image* image = nullptr;
        bool visible = false;
        float height = 0.0f;
    };

    bool Alive() const { return _root != nullptr && !_alive.expired(); }
    void Build();
    Band& BandFor(const std::string& adUnitId);
    HouseAdParameters _texts;
    void ShowCountdown();

    Node* _root = nullptr;
    std::weak_ptr<int> _alive;
    Node* _bannerLayer = nullptr;
    Node* _overlay = nullptr;
    Text* _message = nullptr;
    Text* _countdown = nullptr;
    Node* _close = nullptr;
    std::map<std::string, Band> _bands;
    float _remaining = 0.0f;
    bool _counting = false;
    std::function<void()> _onClick;
    std::function<void()> _onClose;
};

}  // namespace Engine
