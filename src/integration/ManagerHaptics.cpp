/*
 * Gates each vibration twice: the named feedback calls check the saved switch and the presence of
 * a vibrator, and the VibrateAndroid overloads check the binding alone. Init must run first in
 * each run, since the binding starts out false. The platform's API level is read out of the system
 * description text.
 */
#include "integration/ManagerHaptics.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Vibrators.h"
#include "integration/ManagerSave.h"

namespace {
// Whether this run bound the vibrator. The vibrator itself belongs to the runtime too and is looked
// up at each use, never kept.
struct HapticsBinding final : Engine::RuntimeExtension {
    explicit HapticsBinding(Engine::Runtime& /*runtime*/) {}

    bool bound = false;
    bool vibrationEffect = false;
};

HapticsBinding& Binding() {
    return Engine::Runtime::Current().Extension<HapticsBinding>();
}
}  // namespace

void ManagerHaptics::Init() {
    Binding().bound = true;
    // "API-33" gives 33, which reaches 26, so effects are on; a desktop gives 0 and they stay off.
    Binding().vibrationEffect = AndroidVersion() >= kEffectsApiLevel;
}

bool ManagerHaptics::FeedbackOn() {
    // The switch is read first, so the vibrator is not queried while haptics are off.
    return ManagerSave::GetBool(kSwitchKey, false) && HasVibrator();
}

void ManagerHaptics::VibratePop() {
    if (FeedbackOn()) {
        VibrateAndroid(50);
    }
}

void ManagerHaptics::VibratePeek() {
    if (FeedbackOn()) {
        VibrateAndroid(100);
    }
}

void ManagerHaptics::VibrateNope() {
    if (FeedbackOn()) {
        // The pattern alternates pauses and pulses in milliseconds: wait 0, buzz 50, wait 0, buzz
        // 50. The -1 means it is not repeated.
        VibrateAndroid({0, 50, 0, 50}, -1);
    }
}

void ManagerHaptics::Vibrate() {
    if (FeedbackOn()) {
        Engine::Vibrators::Current().VibrateDefault();
    }
}

void ManagerHaptics::VibrateAndroid(std::int64_t milliseconds) {
    // Before Init there is nothing Binding().bound to talk to: nothing happens rather than a crash.
    if (Binding().bound) {
        Engine::Vibrators::Current().Vibrate(milliseconds);
    }
}

void ManagerHaptics::VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) {
    if (Binding().bound) {
        Engine::Vibrators::Current().Vibrate(pattern, repeat);
    }
}

bool ManagerHaptics::HasVibrator() {
    return Binding().bound && Engine::Vibrators::Current().HasVibrator();
}

int ManagerHaptics::AndroidVersion() {
    return AndroidVersionFrom(Engine::Device::OperatingSystem());
}

int ManagerHaptics::AndroidVersionFrom(std::string_view operatingSystem) {
    if (operatingSystem.find("Android") == std::string_view::npos) {
        return 0;
    }
    constexpr std::string_view kMarker = "API-";
    const std::size_t at = operatingSystem.find(kMarker);
    if (at == std::string_view::npos) {
        return 0;
    }
    long long level = 0;
    // For "API-33 (" the level goes 3, then 33, and the loop stops at the space. No digit at all
    // leaves it at 0.
    for (std::size_t i = at + kMarker.size(); i < operatingSystem.size(); ++i) {
        const char c = operatingSystem[i];
        if (c < '0' || c > '9') {
            break;
        }
        level = level * 10 + (c - '0');
        // Checked after each digit, so the wider type cannot overflow before an oversized number
        // is turned into 0.
        if (level > std::numeric_limits<int>::max()) {
            return 0;
        }
    }
    return static_cast<int>(level);
}

bool ManagerHaptics::UsesVibrationEffects() {
    return Binding().vibrationEffect;
}
