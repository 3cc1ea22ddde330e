/*
 * Checks that menus found by name share one registry, where opening a name shows its matches and
 * hides the rest, and that an options menu opened the same way shows, slides and saves its
 * switches. Both fixtures build bare nodes and drive them through the static UI_Menu calls. The
 * current and previous names are shared by the menus, so the order of Open calls decides what a
 * test can expect. Slides advance only as frames are stepped, while saving and colouring are
 * checked before that.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "integration/ManagerSave.h"
#include "integration/UI_Menu.h"
#include "integration/UI_Options.h"
#include "support/ServicesFixture.h"

namespace {

using Engine::Node;

class MenusTest : public ServicesFixture {
protected:
    // menuName is assigned after the component is added, so a menu's name has to be worked out
    // when it is asked for, not while the component is being added.
    UI_Menu* Menu(const std::string& objectName, const std::string& menuName = "") {
        Node* node = Node::Create(objectName);
        auto* menu = node->AddComponent<UI_Menu>();
        menu->menuName = menuName;
        return menu;
    }
};

TEST_F(MenusTest, MenusStartHiddenAndOpeningOneClosesTheOthers) {
    UI_Menu* main = Menu("Main");
    UI_Menu* shop = Menu("ShopPanel", "Shop");
    EXPECT_FALSE(main->GetNode()->ActiveSelf());
    EXPECT_EQ(UI_Menu::MenuList().size(), 2u);
    EXPECT_EQ(shop->MenuName(), "Shop");
    EXPECT_EQ(main->MenuName(), "Main") << "the object's name when no menu name is set";

    UI_Menu::Open("Main");
    EXPECT_TRUE(main->GetNode()->ActiveSelf());
    UI_Menu::Open("Shop");
    EXPECT_FALSE(main->GetNode()->ActiveSelf());
    EXPECT_TRUE(shop->GetNode()->ActiveSelf());
    EXPECT_EQ(UI_Menu::PreviousMenu(), "Main");
    EXPECT_EQ(UI_Menu::CurrentMenu(), "Shop");

    EXPECT_EQ(UI_Menu::GetMenu("Shop"), shop);
    EXPECT_EQ(UI_Menu::GetMenu("Nowhere"), nullptr);
    EXPECT_TRUE(LogContains("No menu found for : Nowhere"));
    UI_Menu::Open("Nowhere");
    EXPECT_FALSE(shop->GetNode()->ActiveSelf()) << "an unknown name closes every menu";
    EXPECT_EQ(UI_Menu::CurrentMenu(), "Shop");
}

TEST_F(MenusTest, TwoMenusOfOneNameOpenTogether) {
    UI_Menu* first = Menu("A", "Twin");
    UI_Menu* second = Menu("B", "Twin");
    int animations = 0;
    second->animSelf = [&animations] { ++animations; };
    UI_Menu::Open("Twin");
    EXPECT_TRUE(first->GetNode()->ActiveSelf());
    EXPECT_TRUE(second->GetNode()->ActiveSelf());
    EXPECT_EQ(animations, 1);
    // One Open call leaves its own name as the previous menu, because each match counts as an
    // opening: the second match moves the first one's "Twin" from current to previous.
    EXPECT_EQ(UI_Menu::PreviousMenu(), "Twin");
}

TEST_F(MenusTest, AMenuDestroyedWithItsSceneLeavesTheRegistry) {
    UI_Menu* kept = Menu("Kept");
    kept->GetNode()->DontDestroyOnLoad();
    runtime->Scenes().Register("First", [this] { Menu("Gone"); });
    runtime->Scenes().Register("Second", [] {});
    runtime->Scenes().Load("First");
    EXPECT_EQ(UI_Menu::MenuList().size(), 2u);
    runtime->Scenes().Load("Second");
    // The count is taken after a frame has passed, which leaves room for destruction that is
    // finished during the frame.
    StepFrame();
    ASSERT_EQ(UI_Menu::MenuList().size(), 1u);
    UI_Menu::Open("Gone");
    UI_Menu::Open("Kept");
    EXPECT_TRUE(kept->GetNode()->ActiveSelf());
}

class OptionsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Node* node = Node::Create("Options");
        options = node->AddComponent<UI_Options>();
        haptics = Knob(node, "HapticsKnob");
        sound = Knob(node, "SoundKnob");
        options->hapticsRound = haptics;
        options->soundRound = sound;
    }

    static Engine::RectTransform* Knob(Node* parent, const char* name) {
        Node* node = Node::Create(name, parent);
        node->AddComponent<Engine::Image>();
        auto* rect = node->AddComponent<Engine::RectTransform>();
        // The height of 7 is a marker: a slide that wrote y as well as x would lose it.
        rect->AnchoredPosition({0.0f, 7.0f});
        return rect;
    }

    static Engine::Color ColorOf(Engine::RectTransform* knob) {
        return knob->GetNode()->GetComponent<Engine::Image>()->GetColor();
    }

    UI_Options* options = nullptr;
    Engine::RectTransform* haptics = nullptr;
    Engine::RectTransform* sound = nullptr;
};

TEST_F(OptionsTest, OpeningShowsEachSwitchAsSavedAtOnce) {
    // Only "audio" is saved, so the haptics switch shows the off state of a key that was never
    // written.
    ManagerSave::SetBool("audio", true, true);
    UI_Menu::Open("Options");
    EXPECT_FLOAT_EQ(haptics->AnchoredPosition().x, -48.0f);
    EXPECT_FLOAT_EQ(haptics->AnchoredPosition().y, 7.0f) << "the vertical place stays";
    EXPECT_EQ(ColorOf(haptics), options->deactivatedColor);
    EXPECT_FLOAT_EQ(sound->AnchoredPosition().x, 48.0f);
    EXPECT_EQ(ColorOf(sound), options->activatedColor);
}

TEST_F(OptionsTest, TurningHapticsOnSlidesTheKnobInSixFixedStepsAndSavesAtOnce) {
    UI_Menu::Open("Options");
    options->OnClickHaptic();
    EXPECT_EQ(StoredSaveString().find("haptics::t") != std::string::npos, true) << StoredSaveString();
    EXPECT_EQ(ColorOf(haptics), options->activatedColor) << "coloured at once";
    // The list starts with the place before any step, so eight steps give nine entries. The way
    // from -48 to 48 is 96, or 16 for each of six steps; the last two entries show that the knob
    // then stays put.
    std::vector<float> xs{haptics->AnchoredPosition().x};
    for (int step = 0; step < 8; ++step) {
        StepFrame(Engine::Time::FixedDeltaTime());
        xs.push_back(haptics->AnchoredPosition().x);
    }
    const std::vector<float> expected{-48.0f, -32.0f, -16.0f, 0.0f, 16.0f, 32.0f, 48.0f, 48.0f, 48.0f};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-3f) << "step " << i;
    }

    options->OnClickHaptic();
    StepFrames(8, Engine::Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(haptics->AnchoredPosition().x, -48.0f);
    EXPECT_EQ(ColorOf(haptics), options->deactivatedColor);
    // The fallback is the opposite of the expected value, so a key that was never stored would
    // fail here.
    EXPECT_FALSE(ManagerSave::GetBool("haptics", true));
}

TEST_F(OptionsTest, ASecondTapDuringASlideTurnsBackWithoutTheFirstSlideFightingIt) {
    UI_Menu::Open("Options");
    options->OnClickSound();
    // Three steps of 16 bring the knob from -48 to 0, so the second tap lands in mid-slide. Ten
    // more steps are enough for either slide to end, and a first slide still running would pull
    // the knob away from -48.
    StepFrames(3, Engine::Time::FixedDeltaTime());
    options->OnClickSound();
    StepFrames(10, Engine::Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(sound->AnchoredPosition().x, -48.0f);
    EXPECT_FALSE(ManagerSave::GetBool("audio", true));
}

}  // namespace
