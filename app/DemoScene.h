#pragma once

// A small table to look at until the game scene exists: the felt, a few tiles, a title and a button.
class DemoScene {
  public:
    static constexpr const char* kName = "Demo";
    static void Register();
};
