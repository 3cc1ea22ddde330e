#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/HttpRequest.h"
#include "engine/routine/Task.h"

namespace Engine {

// The remote-configuration stand-in: defaults set by the game, values fetched from a local JSON file or
// over HTTPS (one JSON object of names and values), and made current only by Activate(). A fetch with
// no source configured fails: the stand-in never reports a fetch that did not happen.
class RemoteConfig {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure };
    struct Info {
        FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
        std::int64_t fetchTimeUtcSeconds = 0;
    };
    struct Source {
        std::string file;
        std::string url;  // https only
        HttpLimits limits;
    };
    static constexpr std::size_t kMaximumBytes = std::size_t{64} * 1024;
    // Names and plain values, a list or object inside at most.
    static constexpr std::size_t kMaximumNesting = 8;

    explicit RemoteConfig(Source source) : _source(std::move(source)) {}

    Task<bool> SetDefaultsAsync(nlohmann::json defaults);
    // Always goes to the source (no cache). The task ends with the fetch, whatever its outcome.
    Task<FetchStatus> FetchAsync();
    const Info& GetInfo() const { return _info; }
    // Makes the fetched values current; false when there was nothing new to activate.
    Task<bool> ActivateAsync();
    // The current value of a key, else its default, else null.
    nlohmann::json GetValue(const std::string& key) const;
    const std::string& LastError() const { return _lastError; }

private:
    // Keeps a fetched document when it is a JSON object; records the fetch either way.
    FetchStatus Accept(const std::string& text, const std::string& failure);

    Source _source;
    nlohmann::json _defaults = nlohmann::json::object();
    nlohmann::json _fetched;
    nlohmann::json _active = nlohmann::json::object();
    Info _info;
    std::string _lastError;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Engine
