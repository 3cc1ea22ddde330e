#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Short vibration feedback: a short pulse, a longer one, a double pulse and the platform's default.
// Every feedback operation does nothing unless the saved switch "haptics" is on (off on a fresh
// install) and a vibrator is bound: the phone's, or on the desktop a gamepad that can rumble. Being bound
// belongs to the runtime: every run of the game binds again at its boot.
class ManagerHaptics {
public:
    static constexpr const char* kSwitchKey = "haptics";
    // The first phone system version with shaped vibration effects.
    static constexpr int kEffectsApiLevel = 26;

    // Binds the current vibrator (boot step 7).
    static void Init();

    static void VibratePop();   // 50 ms
    static void VibratePeek();  // 100 ms
    static void VibrateNope();  // two 50 ms pulses back to back
    static void Vibrate();      // the platform's default buzz

    static void VibrateAndroid(std::int64_t milliseconds);
    static void VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat);

    static bool HasVibrator();
    // The phone system's API level, 0 on any other platform.
    static int AndroidVersion();
    // The API level in a system description such as "Android OS 13 / API-33 (...)": every digit after
    // "API-"; 0 for text of another platform or without digits there.
    static int AndroidVersionFrom(std::string_view operatingSystem);

    // Whether the bound vibrator takes shaped effects (phones from API level 26); false elsewhere.
    static bool UsesVibrationEffects();

private:
    static bool FeedbackOn();
};
