/*
 * Registers scene builders by name and loads them through the runtime's scenes. A load destroys
 * the nodes of the scene before, spares those marked with DontDestroyOnLoad and runs the builder
 * of the new one. Called between frames it takes effect at once; called from a component's Update
 * it waits for the end of the frame. The last test covers a template whose node arrives through a
 * task.
 */
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Node;

class SceneLoadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runtime->Scenes().Register("First", [] {
            Node::Create("first scene object");
            Node::Create("services")->DontDestroyOnLoad();
        });
        runtime->Scenes().Register("Second", [] { Node::Create("second scene object"); });
    }
};

TEST_F(SceneLoadTest, LoadKeepsSurvivingNodesAndDestroysTheRest) {
    ASSERT_TRUE(runtime->Scenes().Load("First"));
    EXPECT_NE(Node::Find("first scene object"), nullptr);
    // No frame is stepped after this load, so the old nodes must already be out of reach of Find
    // when it returns.
    ASSERT_TRUE(runtime->Scenes().Load("Second"));
    EXPECT_EQ(Node::Find("first scene object"), nullptr);
    EXPECT_NE(Node::Find("services"), nullptr);
    EXPECT_NE(Node::Find("second scene object"), nullptr);
    EXPECT_EQ(runtime->Scenes().ActiveScene(), "Second");
}

TEST_F(SceneLoadTest, UnknownSceneWritesOneErrorAndChangesNothing) {
    ASSERT_TRUE(runtime->Scenes().Load("First"));
    // Clears what was captured so far, so that the comparison below sees the failed load's line
    // alone.
    Engine::Log::ClearCaptured();
    EXPECT_FALSE(runtime->Scenes().Load("Missing"));
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{
                  "Scene 'Missing' couldn't be loaded: no builder is registered under that name"}));
    // A load can be put off to the end of a frame, so one is run to show that the failed request
    // left nothing waiting.
    StepFrame();
    EXPECT_NE(Node::Find("first scene object"), nullptr);
    EXPECT_EQ(runtime->Scenes().ActiveScene(), "First");
}

TEST_F(SceneLoadTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
    ASSERT_TRUE(runtime->Scenes().Load("First"));
    struct Loader : Engine::Component {
        // The loader asks for a load that destroys the loader itself. Carried out on the spot, it
        // would delete the component while its own Update is still running.
        void Update() override { Engine::Runtime::Current().Scenes().Load("Second"); }
    };
    Node::Create("loader")->AddComponent<Loader>();
    StepFrame();
    EXPECT_NE(Node::Find("second scene object"), nullptr);
    EXPECT_EQ(Node::Find("loader"), nullptr);
}

TEST_F(SceneLoadTest, AsyncTemplateIsDeliveredOnALaterFrame) {
    Node* parent = Node::Create("parent");
    Engine::Template popup{"popup", [](Node* under) { return Node::Create("popup", under); }};
    Engine::Task<Node*> task = Engine::InstantiateAsync(popup, parent);
    // Asked before any frame has run: a caller has to wait for the task and cannot use the node
    // straight after the call.
    EXPECT_FALSE(task.IsReady());
    StepFrame();
    ASSERT_TRUE(task.IsReady());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->Parent(), parent);
}

}  // namespace
