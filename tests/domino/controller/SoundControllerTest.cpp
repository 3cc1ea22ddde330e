/*
 * Checks that a sound id is looked up in a bank of clips and played once on the effects channel,
 * or logged when there is nothing to play. The audio system's recorder stands in for the speakers,
 * so the tests compare clip names, channel and log lines.
 */
#include "domino/controller/SoundController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domino/model/ServiceLocator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Node.h"
#include "support/GameFixture.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::AudioID;
using Controller::SoundBankModel;
using Controller::SoundController;
using Engine::Node;

class SoundControllerTest : public GameFixture {
protected:
    // Gives the controller a bank chosen by the test; created without one, as in the first test,
    // it uses its own default bank.
    SoundController* Make(std::vector<SoundBankModel> bank) {
        return Node::Create("Sound")->AddComponent<SoundController>(std::move(bank));
    }
    static std::shared_ptr<const Engine::AudioClip> Clip(const char* name) {
        return Engine::AudioSystem::Current().Clips().Find(name);
    }
    // Refers to the recorder's live list, which grows with each sound. Take back() again after
    // each play, since a reference to an element may not survive that growth.
    static const std::vector<Engine::AudioPlayRecord>& Played() {
        return Engine::AudioSystem::Current().Recorder()->Played();
    }
};

TEST_F(SoundControllerTest, PlaysEachEffectOnceOnTheEffectsChannel) {
    auto* sounds = Node::Create("Sound")->AddComponent<SoundController>();
    EXPECT_EQ(Model::ServiceLocator::Instance().Get<Controller::ISoundController>(), sounds);

    struct Case {
        AudioID id;
        const char* clip;
    };
    const Case cases[] = {
        {AudioID::FX5, "ScoreFive"},
        {AudioID::FX10, "ScoreTen"},
        {AudioID::DOMINO, "Domino"},
        {AudioID::REFILL, "Refill"},
        {AudioID::TAKE, "TakeTile"},
        {AudioID::TILEMATCH, "TileMatch"},
        {AudioID::PUTONBOARD, "TileOnBoard"},
        {AudioID::UIBUTTON, "UIButton"},
        {AudioID::SCORE_REACH_TARGET, "ScoreReachTarget"},
        {AudioID::COUNTDOWN_TICK, "CountdownTick"},
    };
    for (const Case& c : cases) {
        sounds->PlayFX(c.id);
        ASSERT_FALSE(Played().empty());
        const Engine::AudioPlayRecord& last = Played().back();
        EXPECT_EQ(last.clip, c.clip);
        EXPECT_EQ(last.group, "FX") << c.clip;
        EXPECT_TRUE(last.oneShot) << c.clip;
    }
    // One record per call in total, so no effect was played twice on the way.
    EXPECT_EQ(Played().size(), std::size(cases));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SoundControllerTest, RepeatsOverlapAndTheFirstEntryOfAnIdWins) {
    // Both entries carry the same id, and only the first is used. No time passes between the two
    // plays, yet both are recorded: the second is not dropped while the first could still be
    // sounding.
    auto* sounds = Make({{AudioID::TAKE, Clip("TakeTile")}, {AudioID::TAKE, Clip("Domino")}});
    sounds->PlayFX(AudioID::TAKE);
    sounds->PlayFX(AudioID::TAKE);
    EXPECT_EQ(Engine::AudioSystem::Current().Recorder()->PlayedClipNames(),
              (std::vector<std::string>{"TakeTile", "TakeTile"}));
}

TEST_F(SoundControllerTest, AMissingOrEmptyClipLogsItsIdAndPlaysNothing) {
    // Three ways to have no clip: DOMINO is not in the bank, REFILL is there with a null clip, and
    // 7 is logged as a bare number because no name is found for it.
    auto* sounds = Make({{AudioID::REFILL, nullptr}});
    sounds->PlayFX(AudioID::DOMINO);
    sounds->PlayFX(AudioID::REFILL);
    sounds->PlayFX(static_cast<AudioID>(7));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Not found clip with ID DOMINO", "Not found clip with ID REFILL",
                                        "Not found clip with ID 7"}));
}

}  // namespace
