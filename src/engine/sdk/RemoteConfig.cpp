/*
 * Values pass through three JSON objects: a fetch fills `_fetched`, activation moves it to
 * `_active`, and lookups try `_active` before `_defaults`. New values therefore show only after a
 * successful fetch followed by an activation. A file read, a missing source, setting defaults and
 * activating all finish their task before returning, while a URL fetch finishes its task in the
 * HTTP callback. As long as this object lives, each fetch outcome goes through Accept, which
 * records its time, status and error.
 */
#include "engine/sdk/RemoteConfig.h"

#include <memory>

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"

#include "engine/platform/HttpService.h"
#include "engine/platform/WallClock.h"

namespace Engine {

Task<bool> RemoteConfig::SetDefaultsAsync(nlohmann::json defaults) {
    Task<bool> done;
    // Anything but an object is dropped and the earlier defaults stay, so lookups by key always
    // have an object to search.
    if (defaults.is_object()) {
        _defaults = std::move(defaults);
    }
    done.SetResult(_defaults.is_object());
    return done;
}

RemoteConfig::FetchStatus RemoteConfig::Accept(const std::string& text, const std::string& failure) {
    _info.fetchTimeUtcSeconds = WallClock::NowUtcSeconds();
    // An empty `failure` means the text arrived, and it also clears the error of an earlier fetch.
    _lastError = failure;
    if (failure.empty()) {
        // Bounded in depth: a value nested without end would overflow the stack when it is copied out.
        JsonParse parsed = JsonText::Parse(text, kMaximumNesting);
        if (parsed.value && parsed.value->is_object()) {
            // Replaces a document not yet activated. A failed fetch never gets here, so an earlier
            // document stays ready to activate.
            _fetched = std::move(*parsed.value);
            _info.lastFetchStatus = FetchStatus::Success;
            return _info.lastFetchStatus;
        }
        _lastError = parsed.value ? "the remote config is not one JSON object"
                                  : "the remote config " + parsed.Describe(kMaximumNesting);
    }
    _info.lastFetchStatus = FetchStatus::Failure;
    return _info.lastFetchStatus;
}

Task<RemoteConfig::FetchStatus> RemoteConfig::FetchAsync() {
    Task<FetchStatus> done;
    // The file wins: when both sources are set, the URL is not asked.
    if (!_source.file.empty()) {
        // Read as the data files are: a pipe or a folder named here is refused at once, never waited on.
        const DataFileRead file = DataFile::Read(_source.file, kMaximumBytes);
        const std::string failure = file.Ok() ? "" : "the remote config file " + file.Describe(kMaximumBytes);
        done.SetResult(Accept(file.text, failure));
        return done;
    }
    if (_source.url.empty()) {
        done.SetResult(Accept("", "no remote config source is configured"));
        return done;
    }
    HttpRequest request;
    request.method = "GET";
    request.url = _source.url;
    request.limits = _source.limits;
    request.limits.maxAnswerBytes = kMaximumBytes;
    // The answer may come after this object is gone; the callback then only fills the task.
    std::weak_ptr<int> alive = _alive;
    HttpService::Current().Send(std::move(request), [this, alive, done](const HttpResponse& response) {
        if (alive.expired()) {
            done.SetResult(FetchStatus::Failure);
            return;
        }
        done.SetResult(Accept(response.body, response.Succeeded() ? "" : response.error));
    });
    return done;
}

Task<bool> RemoteConfig::ActivateAsync() {
    Task<bool> done;
    const bool fresh = _fetched.is_object();
    if (fresh) {
        _active = std::move(_fetched);
        // Back to null, so a second activation without a new fetch returns false and leaves the
        // active values alone.
        _fetched = nlohmann::json();
    }
    done.SetResult(fresh);
    return done;
}

nlohmann::json RemoteConfig::GetValue(const std::string& key) const {
    // The active document replaces the previous one whole, so a key it lacks falls back to its
    // default. A key present with the value null counts as found and hides the default.
    if (const auto found = _active.find(key); found != _active.end()) {
        return *found;
    }
    if (const auto found = _defaults.find(key); found != _defaults.end()) {
        return *found;
    }
    return nullptr;
}

}  // namespace Engine
