/*
 * Checks which parts of the screen ChangedRegion::Between asks to be drawn again when one frame
 * follows another. Each case starts from the same three-command scene, alters the new frame or the
 * record of where the old one was drawn, and compares the resulting rectangles. An empty list
 * means nothing has to be drawn, while no list at all means the whole frame has to be.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ChangedRegion.h"

namespace {
using namespace Engine;

// Three commands on a 400 x 400 screen, each drawn where its bounds say; the middle one is a picture
// that a clip would sample differently (scaled or turned).
struct Scene {
    DrawList frame;
    // Where each command was drawn, and whether a clip through it leaves its samples in place. The
    // index is the command's, as it is in bounds.
    std::vector<DrawnPlace> places;
    std::vector<PixelRect> bounds;
};

DrawCommand Box(float x, float y) {
    DrawCommand command;
    command.center = {x, y};
    command.size = {20.0f, 20.0f};
    return command;
}

Scene Before() {
    Scene scene;
    scene.frame.width = 400;
    scene.frame.height = 400;
    scene.frame.commands = {Box(10, 10), Box(100, 100), Box(300, 300)};
    // The middle bounds are larger than the 20 x 20 box of their command: the comparison is given
    // bounds ready-made, so the scene can set them freely.
    scene.bounds = {{0, 0, 20, 20}, {80, 80, 150, 150}, {290, 290, 310, 310}};
    scene.places = {{scene.bounds[0], true}, {scene.bounds[1], false}, {scene.bounds[2], true}};
    return scene;
}

struct Case {
    std::string name;
    // Changes the frame after the one before.
    void (*change)(Scene& after, std::vector<DrawnPlace>& placesBefore);
    // The rectangles in order of top, then left, because the test sorts the result before
    // comparing.
    std::optional<ChangedRegion::Rects> expected;
};

// GoogleTest finds this by its name and argument types, and prints the case's name instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ChangedRegionTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChangedRegionTest, TheFrameDrawsAgainWhatChangedAndAllOfEveryPictureItTouchesThatAClipWouldShift) {
    const Scene before = Before();
    Scene after = before;
    // A copy of its own, so that a case can also change what is remembered about the earlier
    // frame.
    std::vector<DrawnPlace> placesBefore = before.places;
    GetParam().change(after, placesBefore);
    std::optional<ChangedRegion::Rects> parts =
        ChangedRegion::Between(before.frame, placesBefore, after.frame, after.bounds);
    // The order of the rectangles is not part of what is tested, so they are sorted to make the
    // comparison stable. Without a list there is nothing to sort.
    if (parts) {
        std::sort(parts->begin(), parts->end(), [](const PixelRect& a, const PixelRect& b) {
            return std::pair{a.top, a.left} < std::pair{b.top, b.left};
        });
    }
    EXPECT_EQ(parts, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedRegionTest,
    ::testing::Values(
        Case{"NothingChanged", [](Scene&, std::vector<DrawnPlace>&) {}, ChangedRegion::Rects{}},
        Case{"AnExactPictureMovedItsOldAndNewPlaces",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 // Centre and bounds move together by 30, from 290..310 to 320..340. The old place
                 // has to be drawn again too, or the picture would stay visible there.
                 after.frame.commands[2].center.x += 30.0f;
                 after.bounds[2] = {320, 290, 340, 310};
             },
             ChangedRegion::Rects{{290, 290, 310, 310}, {320, 290, 340, 310}}},
        Case{"TwoChangesFarApartStayTwoRectangles",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 after.frame.commands[0].color.a = 0.5f;
                 after.frame.commands[2].color.a = 0.5f;
             },
             ChangedRegion::Rects{{0, 0, 20, 20}, {290, 290, 310, 310}}},
        Case{"ChangesThatOverlapBecomeOneRectangle",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 after.frame.commands[0].color.a = 0.5f;
                 // The new place 10..30 overlaps the changed box at 0..20, and the two join as
                 // 0..30. The place it left, 290..310, touches neither and stays separate.
                 after.frame.commands[2].center = {15, 15};
                 after.bounds[2] = {10, 10, 30, 30};
             },
             ChangedRegion::Rects{{0, 0, 30, 30}, {290, 290, 310, 310}}},
        Case{"ATextChangedItsPlace",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 after.frame.commands[0].kind = DrawKind::Text;
                 after.frame.commands[0].text = "0:59";
             },
             ChangedRegion::Rects{{0, 0, 20, 20}}},
        Case{"ATintChange",
             [](Scene& after, std::vector<DrawnPlace>&) { after.frame.commands[0].color.a = 0.5f; },
             ChangedRegion::Rects{{0, 0, 20, 20}}},
        Case{"ANodeOfItsOwnDrawingTheSameChangesNothing",
             [](Scene& after, std::vector<DrawnPlace>&) { after.frame.commands[0].source = &after; },
             ChangedRegion::Rects{}},
        Case{"AChangeOverAScaledPictureTakesAllOfIt",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 // The box now covers 70..90 and reaches into the middle picture at 80..150. That
                 // picture must not be clipped, so the rectangle grows to hold all of it, 70..150.
                 // The old place 0..20 is clear of it and stays as it is.
                 after.frame.commands[0].center = {80, 80};
                 after.bounds[0] = {70, 70, 90, 90};
             },
             ChangedRegion::Rects{{0, 0, 20, 20}, {70, 70, 150, 150}}},
        Case{"AScaledPictureTakenInBringsInTheOneItOverlaps",
             [](Scene& after, std::vector<DrawnPlace>& placesBefore) {
                 after.frame.commands[0].center = {80, 80};
                 after.bounds[0] = {70, 70, 90, 90};
                 // A chain: the box at 70..90 takes in the middle picture up to 150, and that
                 // larger rectangle now meets this one at 140..250, giving 70..250. One pass over
                 // the pictures in the wrong order would miss the second step.
                 after.bounds[2] = {140, 140, 250, 250};
                 // The earlier place is set to the same bounds, so this picture has not moved and
                 // is brought in by the overlap alone.
                 placesBefore[2] = {after.bounds[2], false};
             },
             ChangedRegion::Rects{{0, 0, 20, 20}, {70, 70, 250, 250}}},
        Case{"APictureAboutToBeDrawnFromItsKeptCopy",
             [](Scene&, std::vector<DrawnPlace>& placesBefore) { placesBefore[2].settling = true; },
             ChangedRegion::Rects{{290, 290, 310, 310}}},
        Case{"ChangesOverMostOfTheScreenDrawEverything",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 // The new bounds fill the whole 400 x 400 screen, so drawing by parts would save
                 // nothing.
                 after.frame.commands[2].size = {400, 400};
                 after.bounds[2] = {0, 0, 400, 400};
             },
             std::nullopt},
        Case{"AnotherListOfCommands",
             [](Scene& after, std::vector<DrawnPlace>& placesBefore) {
                 // Bounds and earlier places grow along with the commands, which leaves the number
                 // of commands as the difference between the two frames.
                 after.frame.commands.push_back(Box(5, 5));
                 after.bounds.push_back({0, 0, 10, 10});
                 placesBefore.push_back({});
             },
             std::nullopt},
        Case{"AnotherScreenSize", [](Scene& after, std::vector<DrawnPlace>&) { after.frame.width = 401; },
             std::nullopt},
        Case{"AnotherClearColour",
             [](Scene& after, std::vector<DrawnPlace>&) { after.frame.clear = Color::White(); }, std::nullopt},
        Case{"AChangeOffTheScreen",
             [](Scene& after, std::vector<DrawnPlace>&) {
                 // The new place lies wholly beyond the 400 pixel edge and adds no rectangle, but
                 // the place left behind still has to be drawn again.
                 after.frame.commands[2].center = {900, 900};
                 after.bounds[2] = {890, 890, 910, 910};
             },
             ChangedRegion::Rects{{290, 290, 310, 310}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
