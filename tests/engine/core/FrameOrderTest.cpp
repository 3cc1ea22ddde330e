#include <string>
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

}  // namespace
