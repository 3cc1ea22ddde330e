#include "integration/AppSettingsLoader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/platform/WebAddress.h"

namespace {

using Json = nlohmann::json;
using Result = VornTemplates::Domino::Controller::LoadResult<AppSettings>;

bool IsPlainText(const std::string& text, std::size_t maximumLength) {
    return text.size() <= maximumLength && std::none_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

bool IsSlug(const std::string& text) {
    return text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

bool IsRegion(const std::string& text) {
    return text == "*" || (text.size() == 2 && std::all_of(text.begin(), text.end(),
                                                           [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Checks one field at a time and keeps only the first problem.
class SettingsReader {
public:
    SettingsReader(const Json& object, std::string file, std::filesystem::path folder)
        : _object(object), _file(std::move(file)), _folder(std::move(folder)) {}

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    std::string Text(const char* name, bool (*valid)(const std::string&), const char* what) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return {};
        }
        if (!value->is_string() || !valid(value->get<std::string>())) {
            Fail(name, what);
            return {};
        }
        return value->get<std::string>();
    }

    // A file path that is empty or names a readable file; relative paths start at the settings' folder.
    std::string File(const char* name) {
        std::string text = Text(
            name, [](const std::string& t) { return IsPlainText(t, 4096); }, "a file path or empty text");
        if (Failed() || text.empty()) {
            return text;
        }
        std::filesystem::path path(text);
        if (path.is_relative()) {
            path = _folder / path;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            Fail(name, "empty or the path of a file that exists (" + path.string() + " is not one)");
            return {};
        }
        return path.lexically_normal().string();
    }

    std::int32_t Whole(const char* name, std::int64_t min, std::int64_t max, const char* what) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return 0;
        }
        if (!value->is_number_integer() || value->get<std::int64_t>() < min ||
            value->get<std::int64_t>() > max ||
            (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max))) {
            Fail(name, what);
            return 0;
        }
        return static_cast<std::int32_t>(value->get<std::int64_t>());
    }

    // A number in [min, max]; with `exclusiveMin` the lower bound itself is refused.
    float Number(const char* name, double min, double max, bool exclusiveMin, const char* what) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return 0.0f;
        }
        if (!value->is_number()) {
            Fail(name, what);
            return 0.0f;
        }
        const double number = value->get<double>();
        if (number < min || number > max || (exclusiveMin && number <= min)) {
            Fail(name, what);
            return 0.0f;
        }
        return static_cast<float>(number);
    }

    bool Flag(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return false;
        }
        if (!value->is_boolean()) {
            Fail(name, "true or false");
            return false;
        }
        return value->get<bool>();
    }

    std::vector<std::string> Regions(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return {};
        }
        constexpr const char* kWhat = "a list of regions, each two capital letters (\"FR\") or \"*\" for all";
        if (!value->is_array()) {
            Fail(name, kWhat);
            return {};
        }
        std::vector<std::string> regions;
        for (const Json& entry : *value) {
            if (!entry.is_string() || !IsRegion(entry.get<std::string>())) {
                Fail(name, kWhat);
                return {};
            }
            regions.push_back(entry.get<std::string>());
        }
        return regions;
    }

private:
    const Json* Find(const char* name) {
        if (Failed()) {
            return nullptr;
        }
        const auto it = _object.find(name);
        if (it == _object.end()) {
            _error = _file + ": field '" + name + "' is missing";
            return nullptr;
        }
        return &*it;
    }

    void Fail(const char* name, const std::string& what) {
        _error = _file + ": field '" + name + "' must be " + what;
    }

    const Json& _object;
    std::string _file;
    std::filesystem::path _folder;
    std::string _error;
};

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
    SettingsReader read(*document, path, std::filesystem::path(path).parent_path());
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
    settings.partnerKeyFile = read.File("partnerKeyFile");
    settings.partnerCaFile = read.File("partnerCaFile");
    settings.partnerConnectTimeout =
        read.Number("partnerConnectTimeout", 0.0, 600.0, true, "a number of seconds above 0, at most 600");
    settings.partnerTotalTimeout =
        read.Number("partnerTotalTimeout", 0.0, 600.0, true, "a number of seconds above 0, at most 600");
    settings.partnerStoreHost = read.Text("partnerStoreHost", IsHostOrEmpty,
                                          "empty or a server name with an optional port (host:443)");
    settings.remoteConfigFile = read.File("remoteConfigFile");
    settings.remoteConfigUrl = read.Text("remoteConfigUrl", IsHttpsOrEmpty, kHttpsText);
    settings.houseAds = read.Flag("houseAds");
    settings.houseAdFillRate = read.Number("houseAdFillRate", 0.0, 1.0, false, "a number from 0 to 1");
    settings.houseAdLatency =
        read.Number("houseAdLatency", 0.0, 60.0, false, "a number of seconds from 0 to 60");
    settings.consentRegions = read.Regions("consentRegions");
    settings.urlReview = read.Text("urlReview", IsHttpsOrEmpty, kHttpsText);
    if (read.Failed()) {
        return Result::Failure(read.Error());
    }
    return Result::Success(std::move(settings));
}
