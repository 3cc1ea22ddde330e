/*
 * Turns the settings file into an AppSettings, or into one error message. Load parses the JSON,
 * then pulls the fields one at a time through a shared JsonFieldReader, giving the text fields a
 * check and the wording to report when it is not met. Problems collect in that reader, and Load
 * asks for them once, after the last field, so half-filled settings never leave it. The path
 * helpers also look at the disk, so loading depends on the named files being present.
 */
#include "integration/AppSettingsLoader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/DataFile.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/JsonFile.h"
#include "engine/platform/PemCertificates.h"
#include "engine/platform/WebAddress.h"

namespace {

using Json = nlohmann::json;
using Result = VornTemplates::Domino::Controller::LoadResult<AppSettings>;

// The length is counted in bytes. Bytes of 0x80 and above pass, so UTF-8 text is accepted. The
// cast matters for them: where char is signed they are negative and would compare as below 0x20.
bool IsPlainText(const std::string& text, std::size_t maximumLength) {
    return text.size() <= maximumLength && std::none_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

// Empty text passes, because all_of over nothing is true. gameName relies on that, while
// IsSceneName adds its own test for empty.
bool IsSlug(const std::string& text) {
    return text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

// "FR" passes; "fr", "FRA" and empty text do not. ConsentRequiredIn compares entries exactly, so
// the case has to be settled here.
bool IsRegion(const std::string& text) {
    return text == "*" || (text.size() == 2 && std::all_of(text.begin(), text.end(),
                                                           [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// A file path that is empty or names a readable file; relative paths start at the settings' folder.
std::string File(Engine::JsonFieldReader& read, const char* name, const std::filesystem::path& folder) {
    std::string text = read.Text(
        name, [](const std::string& t) { return IsPlainText(t, 4096); }, "a file path or empty text");
    // Empty text must return before the folder is joined on, or it would name the folder itself
    // and fail the file test. The reader is shared, so a failure in an earlier field also ends
    // here, before the disk is touched.
    if (read.Failed() || text.empty()) {
        return text;
    }
    std::filesystem::path path(text);
    // With settings in assets/, "keys/a.pem" becomes assets/keys/a.pem, and "../a.pem" comes out
    // as a.pem once normalised below.
    if (path.is_relative()) {
        path = folder / path;
    }
    // With an error_code the test answers false for a path that cannot be examined, where the
    // other overload would throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        read.Fail(name, "empty or the path of a file that exists (" + path.string() + " is not one)");
        return {};
    }
    return path.lexically_normal().string();
}

// A CA bundle is read and checked here, at load: a file that holds no well-formed certificate would
// otherwise only make every request fail later.
std::string CaFile(Engine::JsonFieldReader& read, const char* name, const std::filesystem::path& folder) {
    std::string path = File(read, name, folder);
    // File has already recorded its own failure, so nothing is added to it here.
    if (read.Failed() || path.empty()) {
        return path;
    }
    const Engine::DataFileRead file = Engine::DataFile::Read(path, AppSettingsLoader::kMaximumCaFileBytes);
    // One well-formed certificate is enough. A file that cannot be read gets the same message as
    // one without certificates.
    if (file.status != Engine::DataFileStatus::Read || Engine::PemCertificates::Count(file.text) == 0) {
        read.Fail(name, "empty or a file of PEM certificates (" + path + " holds none that is well formed)");
        return {};
    }
    return path;
}

std::vector<std::string> Regions(Engine::JsonFieldReader& read, const char* name) {
    const Json* value = read.Find(name);
    if (value == nullptr) {
        return {};
    }
    constexpr const char* kWhat = "a list of regions, each two capital letters (\"FR\") or \"*\" for all";
    if (!value->is_array()) {
        read.Fail(name, kWhat);
        return {};
    }
    std::vector<std::string> regions;
    // One bad entry rejects the whole list. An empty array is accepted and replaces the "*"
    // default, so ConsentRequiredIn then answers false for every region.
    for (const Json& entry : *value) {
        // The type test has to come first, since get<std::string> throws on a value that is not a
        // string.
        if (!entry.is_string() || !IsRegion(entry.get<std::string>())) {
            read.Fail(name, kWhat);
            return {};
        }
        regions.push_back(entry.get<std::string>());
    }
    return regions;
}

bool IsId(const std::string& text) {
    return IsPlainText(text, AppSettingsLoader::kMaximumIdLength);
}
bool IsHttpsOrEmpty(const std::string& text) {
    return text.empty() || Engine::WebAddress::IsHttps(text);
}
bool IsHostOrEmpty(const std::string& text) {
    return text.empty() || Engine::WebAddress::IsHostAndPort(text);
}
bool IsSceneName(const std::string& text) {
    return !text.empty() && IsSlug(text);
}

constexpr const char* kIdText = "text of at most 256 characters without control characters";
constexpr const char* kHttpsText = "empty or an https:// address";

}  // namespace

Result AppSettingsLoader::Load(const std::string& path) {
    std::string error;
    const std::optional<Json> document = Engine::ReadJsonFile(path, error);
    if (!document) {
        return Result::Failure(error);
    }
    if (!document->is_object()) {
        return Result::Failure(path + ": must hold one object of app settings");
    }
    Engine::JsonFieldReader read(*document, path + ": ");
    // For a bare file name the folder is empty, so relative paths then stay relative to the
    // working directory.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    AppSettings settings;
    settings.urlPrivacy = read.Text("urlPrivacy", IsHttpsOrEmpty, kHttpsText);
    settings.sceneName =
        read.Text("sceneName", IsSceneName, "the name of a scene (letters, digits, '-' and '_')");
    settings.maxSdkKey = read.Text("maxSdkKey", IsId, kIdText);
    settings.admobAndroidID = read.Text("admobAndroidID", IsId, kIdText);
    settings.maxBANNER_ID = read.Text("maxBANNER_ID", IsId, kIdText);
    settings.maxINTER_ID = read.Text("maxINTER_ID", IsId, kIdText);
    settings.maxRW_ID = read.Text("maxRW_ID", IsId, kIdText);
    settings.maxBANNER_LIMIT_ID = read.Text("maxBANNER_LIMIT_ID", IsId, kIdText);
    settings.maxINTER_LIMIT_ID = read.Text("maxINTER_LIMIT_ID", IsId, kIdText);
    settings.maxRW_LIMIT_ID = read.Text("maxRW_LIMIT_ID", IsId, kIdText);
    settings.gameName =
        read.Text("gameName", IsSlug, "empty or a slug of at most 64 letters, digits, '-' and '_'");
    settings.adsTimer = read.Whole("adsTimer", 0, 86400, "a whole number of seconds from 0 to 86400");
    settings.partnerHost =
        read.Text("partnerHost", IsHostOrEmpty, "empty or a server name with an optional port (host:443)");
    settings.partnerKeyFile = File(read, "partnerKeyFile", folder);
    settings.partnerCaFile = CaFile(read, "partnerCaFile", folder);
    settings.partnerConnectTimeout =
        read.Number("partnerConnectTimeout", 0.0, 600.0, true, "a number of seconds above 0, at most 600");
    settings.partnerTotalTimeout =
        read.Number("partnerTotalTimeout", 0.0, 600.0, true, "a number of seconds above 0, at most 600");
    settings.partnerStoreHost = read.Text("partnerStoreHost", IsHostOrEmpty,
                                          "empty or a server name with an optional port (host:443)");
    // The file has to exist at load even when remoteConfigUrl is set as well.
    settings.remoteConfigFile = File(read, "remoteConfigFile", folder);
    settings.remoteConfigUrl = read.Text("remoteConfigUrl", IsHttpsOrEmpty, kHttpsText);
    settings.houseAds = read.Flag("houseAds");
    settings.houseAdFillRate = read.Number("houseAdFillRate", 0.0, 1.0, false, "a number from 0 to 1");
    settings.houseAdLatency =
        read.Number("houseAdLatency", 0.0, 60.0, false, "a number of seconds from 0 to 60");
    settings.consentRegions = Regions(read, "consentRegions");
    settings.urlReview = read.Text("urlReview", IsHttpsOrEmpty, kHttpsText);
    // The helpers return empty placeholders after a failure, so this test must stay after the last
    // field and before the settings are handed out.
    if (read.Failed()) {
        return Result::Failure(read.Error());
    }
    return Result::Success(std::move(settings));
}
