/*
 * Checks how the settings file is read and what the settings object makes of its values. The
 * loader tests share one pattern: take the shipped JSON as a valid base, change it, write the
 * result to a temporary folder and look at the loaded values or at the error text. The later tests
 * leave the file out and build AppSettings in code, to check the fallback between ad units, the
 * consent regions and the lookup of the live settings object.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Node.h"
#include "integration/AppSettingsLoader.h"
#include "integration/Settings.h"
#include "scenes/ServiceObjects.h"
#include "support/EngineFixture.h"
#include "support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class AppSettingsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Process id and test name together keep tests that run in parallel out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("domino-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an aborted run with the same process id would otherwise count as present
        // files, for example where a test relies on one being absent.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The shipped file serves as the valid starting document, so a test that spoils one field
        // knows that the error comes from that field. A new required field has to be in the
        // shipped file before these tests can load anything.
        std::ifstream shipped(std::string(DOMINO_TEST_ASSET_DIR) + "/" + AppSettingsLoader::kFile);
        base = Json::parse(shipped);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }

    // The document is saved under the loader's own file name and overwrites the one before. The
    // temporary stream is closed at the end of its statement, so the content is on disk before the
    // path is returned.
    std::string Write(const Json& document) {
        const fs::path file = dir / AppSettingsLoader::kFile;
        std::ofstream(file) << document.dump(2);
        return file.string();
    }

    fs::path dir;
    Json base;
};

TEST_F(AppSettingsTest, TheShippedFileLoadsWithEveryOutsideServiceOff) {
    const auto loaded =
        AppSettingsLoader::Load(std::string(DOMINO_TEST_ASSET_DIR) + "/" + AppSettingsLoader::kFile);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const AppSettings& s = loaded.Value();
    EXPECT_EQ(s.sceneName, "Game");
    EXPECT_EQ(s.adsTimer, 45);
    for (const std::string* empty :
         {&s.urlPrivacy, &s.maxSdkKey, &s.gameName, &s.partnerHost, &s.partnerKeyFile, &s.partnerCaFile,
          &s.urlReview, &s.partnerStoreHost, &s.remoteConfigFile, &s.remoteConfigUrl}) {
        EXPECT_TRUE(empty->empty()) << *empty;
    }
    // The ad units are the game's own house ads, drawn on this machine; nothing is asked of the outside.
    EXPECT_TRUE(s.houseAds);
    EXPECT_EQ(s.maxBANNER_ID, "house-banner");
    EXPECT_EQ(s.maxINTER_ID, "house-inter");
    EXPECT_EQ(s.maxRW_ID, "house-rewarded");
    EXPECT_EQ(s.consentRegions, std::vector<std::string>{"*"});
    EXPECT_GT(s.partnerConnectTimeout, 0.0f);
    EXPECT_GE(s.partnerTotalTimeout, s.partnerConnectTimeout);
}

TEST_F(AppSettingsTest, AFullConfigurationLoadsAndRelativeFilesAreTakenFromTheSettingsFolder) {
    // The key file has to exist before the load, since a path to a missing file is refused. The
    // document names it without a folder, and the loaded value is expected to carry the settings
    // folder in front.
    std::ofstream(dir / "partner.pem") << "key";
    Json doc = base;
    doc["urlPrivacy"] = "https://example.org/privacy.html";
    doc["urlReview"] = "https://example.org/rate?game=domino#top";
    doc["gameName"] = "domino-all_fives";
    doc["partnerHost"] = "127.0.0.1:8443";
    doc["partnerKeyFile"] = "partner.pem";
    doc["partnerConnectTimeout"] = 0.5;
    // Zero is a valid fill rate, unlike the timeout, where the next test expects 0 to be refused.
    doc["houseAdFillRate"] = 0;
    doc["consentRegions"] = {"FR", "DE"};
    doc["maxINTER_ID"] = "inter-unit";
    const auto loaded = AppSettingsLoader::Load(Write(doc));
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().partnerKeyFile, (dir / "partner.pem").string());
    EXPECT_FLOAT_EQ(loaded.Value().partnerConnectTimeout, 0.5f);
    EXPECT_EQ(loaded.Value().maxINTER_ID, "inter-unit");
}

TEST_F(AppSettingsTest, EachBadFieldStopsLoadingWithOneMessageNamingTheFileAndTheField) {
    struct Case {
        const char* field;
        Json value;
    };
    // Each row breaks one rule while the rest of the document stays valid. Several rows sit close
    // to a legal value: port 99999 is a number but above 65535, an adsTimer of 2.5 is positive but
    // not whole, and "false" or 0 for houseAds must be refused rather than converted to a boolean.
    const Case cases[] = {
        {"gameName", "games/domino"},
        {"gameName", "a b"},
        {"gameName", 12},
        {"urlPrivacy", "http://example.org/privacy.html"},
        {"urlPrivacy", "javascript:alert(1)"},
        {"urlPrivacy", "https://"},
        {"urlPrivacy", "https://user@example.org/"},
        {"urlPrivacy", "https://example.org/a b"},
        {"urlReview", "file:///etc/passwd"},
        {"partnerHost", "https://partner.example"},
        {"partnerHost", "partner.example/api"},
        {"partnerHost", "partner.example:99999"},
        {"partnerConnectTimeout", -1},
        {"partnerConnectTimeout", 0},
        {"partnerTotalTimeout", "10"},
        {"houseAdFillRate", 1.5},
        {"houseAdLatency", -0.1},
        {"houseAds", "false"},
        {"houseAds", 0},
        {"adsTimer", -5},
        {"adsTimer", 2.5},
        {"sceneName", ""},
        {"maxSdkKey", "line\nbreak"},
        {"maxRW_ID", std::string(300, 'x')},
        {"consentRegions", "FR"},
        {"consentRegions", {"fr"}},
        {"partnerKeyFile", "missing.pem"},
        {"partnerCaFile", 3},
        {"partnerCaFile", "garbage.pem"},
        {"partnerCaFile", "cut.pem"},
        {"partnerStoreHost", "https://store.example"},
        {"remoteConfigFile", "missing.json"},
        {"remoteConfigUrl", "http://config.example/remote.json"},
    };
    // These two files exist, so their rows fail on content and not on a missing path, which
    // missing.pem covers. The second one opens a certificate block but never closes it.
    std::ofstream(dir / "garbage.pem") << "not a certificate at all\n";
    std::ofstream(dir / "cut.pem") << "-----BEGIN CERTIFICATE-----\nMIIBIjANBgkqhkiG9w0BAQEFAAOC\n";
    for (const Case& c : cases) {
        // A fresh copy of the base for each row keeps one bad value from leaking into the next.
        Json doc = base;
        doc[c.field] = c.value;
        const auto loaded = AppSettingsLoader::Load(Write(doc));
        ASSERT_FALSE(loaded.Ok()) << c.field << " = " << c.value.dump();
        const std::string expected =
            (dir / AppSettingsLoader::kFile).string() + ": field '" + c.field + "' must be ";
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // demands that the message begins with file and field and leaves the rest of the wording
        // free.
        EXPECT_EQ(loaded.Error().rfind(expected, 0), 0u) << loaded.Error();
    }

    // An absent field has its own wording, and here the whole message is compared, not just its
    // start.
    Json missing = base;
    missing.erase("urlReview");
    EXPECT_EQ(AppSettingsLoader::Load(Write(missing)).Error(),
              (dir / AppSettingsLoader::kFile).string() + ": field 'urlReview' is missing");
    std::ofstream(dir / "broken.json") << "{ \"sceneName\": ";
    EXPECT_NE(
        AppSettingsLoader::Load((dir / "broken.json").string()).Error().find("not valid JSON near line 1"),
        std::string::npos);
    EXPECT_NE(AppSettingsLoader::Load((dir / "none.json").string()).Error().find("file not found"),
              std::string::npos);
    // An empty array is well-formed JSON, so it gets past the parser and tests the check on the
    // document's shape.
    EXPECT_NE(AppSettingsLoader::Load(Write(Json::array())).Error().find("must hold one object"),
              std::string::npos);
}

TEST_F(AppSettingsTest, ACaFileOfRealCertificatesLoads) {
    Json doc = base;
    doc["partnerCaFile"] = TestCertificates::Shared().caFile.string();
    const auto loaded = AppSettingsLoader::Load(Write(doc));
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // The path comes back exactly as written, without the settings folder in front of it.
    EXPECT_EQ(loaded.Value().partnerCaFile, TestCertificates::Shared().caFile.string());
}

TEST_F(AppSettingsTest, RestrictedUnitsFallBackToTheUnrestrictedOnesOfTheSameFormat) {
    AppSettings values;
    values.maxBANNER_ID = "banner";
    values.maxINTER_ID = "inter";
    values.maxRW_ID = "rewarded";
    // Only the interstitial has a restricted unit of its own. It must keep that one, while the
    // banner and the rewarded ad fall back to their unrestricted units.
    values.maxINTER_LIMIT_ID = "inter-limited";
    const Settings settings(values);
    EXPECT_EQ(settings.MaxBANNER_LIMIT_ID(), "banner");
    EXPECT_EQ(settings.MaxINTER_LIMIT_ID(), "inter-limited");
    EXPECT_EQ(settings.MaxRW_LIMIT_ID(), "rewarded");
}

TEST_F(AppSettingsTest, ConsentRegionsNameWhereTheDialogIsRequired) {
    AppSettings values;
    EXPECT_TRUE(Settings(values).ConsentRequiredIn("US")) << "everywhere by default";
    EXPECT_TRUE(Settings(values).ConsentRequiredIn("")) << "even where the system names no region";
    values.consentRegions = {"FR", "DE"};
    EXPECT_TRUE(Settings(values).ConsentRequiredIn("FR"));
    EXPECT_FALSE(Settings(values).ConsentRequiredIn("US"));
    // An empty list means that consent is required nowhere, which differs from the default, where
    // it is required everywhere.
    values.consentRegions.clear();
    EXPECT_FALSE(Settings(values).ConsentRequiredIn("FR"));
}

TEST_F(AppSettingsTest, TheSettingsObjectIsFoundByNameAndFoundAgainOnceReplaced) {
    // Without a settings object Instance() is null, while Current() still answers with defaults.
    // Code that can run before the object exists can therefore use Current().
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(Settings::Current().sceneName, "Game") << "defaults without the object";

    AppSettings first;
    first.gameName = "first";
    Engine::Node* node = Scenes::ServiceObjects::CreateSettings(first);
    EXPECT_TRUE(node->SurvivesSceneLoad());
    ASSERT_NE(Settings::Instance(), nullptr);
    EXPECT_EQ(Settings::Instance()->GameName(), "first");

    Engine::Node::Destroy(node);
    // The frame gives the destruction time to take effect before the object is looked up again.
    StepFrame();
    EXPECT_EQ(Settings::Instance(), nullptr) << "a destroyed object is not used";
    AppSettings second;
    second.gameName = "second";
    // A lookup that kept hold of the first object would miss this one, so the last check proves
    // that the replacement is found.
    Scenes::ServiceObjects::CreateSettings(second);
    EXPECT_EQ(Settings::Current().gameName, "second");
}

}  // namespace
