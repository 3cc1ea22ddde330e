#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_trace;

class TracingComponent : public Engine::Component {
public:
    void Awake() override { g_trace.emplace_back("Awake"); }
    void Start() override {
        g_trace.emplace_back("Start");
        StartRoutine(Waiter());
    }
    void Update() override { g_trace.emplace_back("Update"); }
    void LateUpdate() override { g_trace.emplace_back("LateUpdate"); }
    void OnDestroy() override { g_trace.emplace_back("OnDestroy"); }

private:
    Engine::Routine Waiter() {
        g_trace.emplace_back("routine begins");
        co_await Engine::NextFrame{};
        g_trace.emplace_back("routine resumed");
    }
};

class FrameOrderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_trace.clear();
    }
};

TEST_F(FrameOrderTest, StartRunsBeforeFirstUpdateAndRoutinesResumeAfterUpdates) {
    Engine::Node::Create("traced")->AddComponent<TracingComponent>();
    StepFrame();
    StepFrame();
    const std::vector<std::string> expected = {
        "Awake", "Start", "routine begins", "Update", "LateUpdate", "Update", "routine resumed", "LateUpdate",
    };
    EXPECT_EQ(g_trace, expected);
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Engine::Node* node = Engine::Node::Create("traced");
    node->AddComponent<TracingComponent>();
    StepFrame();
    g_trace.clear();
    Engine::Node::Destroy(node);
    EXPECT_EQ(Engine::Node::Find("traced"), nullptr) << "a destroyed node is no longer found";
    EXPECT_TRUE(g_trace.empty()) << "nothing is torn down before the frame ends";
    StepFrame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnDestroy"})) << "no more updates once destroyed";
}

TEST_F(FrameOrderTest, InactiveComponentsDoNotUpdateAndStartWhenActivated) {
    Engine::Node* node = Engine::Node::Create("traced");
    node->SetActive(false);
    node->AddComponent<TracingComponent>();
    StepFrame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Awake"}));
    node->SetActive(true);
    StepFrame();
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"Awake", "Start", "routine begins", "Update", "LateUpdate"}));
}

// Overrides only the calls named; the others are the base class's empty ones.
class PartialComponent : public Engine::Component {
public:
    PartialComponent(std::string name, bool update, bool late, bool fixed)
        : _name(std::move(name)), _update(update), _late(late), _fixed(fixed) {}
    // Not overriding is played by calling the base version, exactly what a class without the override does.
    void Update() override {
        if (!Trace("Update", _update)) {
            Engine::Component::Update();
        }
    }
    void LateUpdate() override {
        if (!Trace("LateUpdate", _late)) {
            Engine::Component::LateUpdate();
        }
    }
    void FixedUpdate() override {
        if (!Trace("FixedUpdate", _fixed)) {
            Engine::Component::FixedUpdate();
        }
    }

private:
    bool Trace(const char* call, bool overridden) {
        if (overridden) {
            g_trace.push_back(_name + " " + call);
        }
        return overridden;
    }
    std::string _name;
    bool _update;
    bool _late;
    bool _fixed;
};

TEST_F(FrameOrderTest, ComponentsWithoutAFrameCallAreLeftOutAndTheOthersKeepTheirOrder) {
    struct Case {
        const char* name;
        bool update, late, fixed;
    };
    const std::vector<Case> cases = {
        {"a", true, false, false}, {"b", false, false, false}, {"c", false, true, true},
        {"d", true, true, false},  {"e", false, false, true},
    };
    for (const Case& c : cases) {
        Engine::Node::Create(c.name)->AddComponent<PartialComponent>(c.name, c.update, c.late, c.fixed);
    }
    // The first frame starts them (fixed steps come before the starts); in the next ones, of one fixed
    // step each, the empty calls are made once, then no more.
    StepFrame(0.02);
    for (int frame = 1; frame < 4; ++frame) {
        g_trace.clear();
        StepFrame(0.02);
        const std::vector<std::string> expected = {"c FixedUpdate", "e FixedUpdate", "a Update",
                                                   "d Update",      "c LateUpdate",  "d LateUpdate"};
        EXPECT_EQ(g_trace, expected) << "frame " << frame;
    }
    // One created later joins at the end; one destroyed leaves; the rest go on in order.
    Engine::Node::Destroy(Engine::Node::Find("d"));
    Engine::Node::Create("f")->AddComponent<PartialComponent>("f", true, true, true);
    StepFrame(0.02);
    g_trace.clear();
    StepFrame(0.02);
    const std::vector<std::string> expected = {"c FixedUpdate", "e FixedUpdate", "f FixedUpdate", "a Update",
                                               "f Update",      "c LateUpdate",  "f LateUpdate"};
    EXPECT_EQ(g_trace, expected);
}

// A component joins the frame calls when it starts, yet at the place it was made in: one made first on
// a hidden node, shown after the others have run for a while, is called before them.
TEST_F(FrameOrderTest, AComponentThatStartsLateIsCalledInTheOrderItWasMadeIn) {
    Engine::Node* hidden = Engine::Node::Create("first");
    hidden->SetActive(false);
    hidden->AddComponent<PartialComponent>("first", true, true, true);
    Engine::Node::Create("second")->AddComponent<PartialComponent>("second", true, true, true);
    Engine::Node* third = Engine::Node::Create("third");
    third->SetActive(false);
    third->AddComponent<PartialComponent>("third", true, true, true);
    Engine::Node::Create("fourth")->AddComponent<PartialComponent>("fourth", true, true, true);
    StepFrames(3, 0.02);
    third->SetActive(true);
    StepFrame(0.02);
    hidden->SetActive(true);
    StepFrame(0.02);
    g_trace.clear();
    StepFrame(0.02);
    const std::vector<std::string> expected = {
        "first FixedUpdate", "second FixedUpdate", "third FixedUpdate", "fourth FixedUpdate",
        "first Update",      "second Update",      "third Update",      "fourth Update",
        "first LateUpdate",  "second LateUpdate",  "third LateUpdate",  "fourth LateUpdate"};
    EXPECT_EQ(g_trace, expected);
}

// Routines that wait for a fixed step or the end of the frame are found however long nobody waited so.
class LateWaiter : public Engine::Component {
public:
    void Begin() { StartRoutine(Waits()); }

private:
    Engine::Routine Waits() {
        co_await Engine::WaitForFixedUpdate{};
        g_trace.emplace_back("fixed step");
        co_await Engine::WaitForEndOfFrame{};
        g_trace.emplace_back("end of frame");
        co_await Engine::WaitForFixedUpdate{};
        g_trace.emplace_back("fixed step again");
    }
};

TEST_F(FrameOrderTest, FixedStepAndEndOfFrameWaitsStartedAfterIdleFramesStillResume) {
    auto* waiter = Engine::Node::Create("waiter")->AddComponent<LateWaiter>();
    StepFrames(5, 0.02);
    waiter->Begin();
    StepFrame(0.02);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"fixed step", "end of frame"}));
    StepFrame(0.02);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"fixed step", "end of frame", "fixed step again"}));
}

}  // namespace
