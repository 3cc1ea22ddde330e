#pragma once

// Plain pictures for the engine's own tests, registered into the current runtime's sprite library:
//   "card"      0.5 x 1 world units, opaque, light with one dark square centred in its upper half
//   "white"     a plain white square, nine-sliced by one pixel
//   "rounded"   a white square with see-through corners, nine-sliced
//   "backdrop"  an opaque dark picture for a camera background
class TestSprites {
public:
    static void Register();
};
