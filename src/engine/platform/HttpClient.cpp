#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {

namespace {

// Where curl writes the answer: kept up to the request's limit, and the transfer stops beyond it.
struct AnswerSink {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

size_t WriteAnswer(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<AnswerSink*>(user);
    const size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;  // anything but `bytes` makes curl abort the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpsAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) {
            return false;
        }
    }
    return true;
}

// A line break (or NUL) inside a header would start a header of its own.
bool IsSafeHeaderText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool IsPositiveSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0;
}

long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(std::min(seconds, 86400.0) * 1000.0));
}

// Why a request cannot be sent at all, or empty when it can.
std::string Refusal(const HttpRequest& request) {
    if (!IsHttpsAddress(request.url)) {
        return "only https addresses are requested";
    }
    if (request.method != "GET" && request.method != "POST") {
        return "unsupported method " + request.method;
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || !IsSafeHeaderText(name) ||
            !IsSafeHeaderText(value)) {
            return "malformed header";
        }
    }
    const HttpLimits& limits = request.limits;
    if (!IsPositiveSeconds(limits.connectTimeoutSeconds) || !IsPositiveSeconds(limits.totalTimeoutSeconds) ||
        limits.maxAnswerBytes == 0) {
        return "timeouts and the answer limit must be positive";
    }
    return {};
}

}  // namespace

struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Callback onDone;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool ended = false;
    AnswerSink answer;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Release(nullptr); }

    // Takes the transfer out of the multi handle (when it is in one) and frees curl's side of it.
    void Release(CURLM* multi) {
        if (easy != nullptr) {
            if (multi != nullptr) {
                curl_multi_remove_handle(multi, easy);
            }
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
            headers = nullptr;
        }
    }

    // Sets every option; false when curl refused one of them.
    bool Configure() {
        easy = curl_easy_init();
        if (easy == nullptr) {
            return false;
        }
        const HttpLimits& limits = request.limits;
        bool ok = true;
        auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https"));
        set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
        set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        set(curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)));
        if (!limits.caFile.empty()) {
            set(curl_easy_setopt(easy, CURLOPT_CAINFO, limits.caFile.c_str()));
        }
        set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds)));
        set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds)));
        set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(limits.maxAnswerBytes)));
        answer.limit = limits.maxAnswerBytes;
        set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer));
        set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer));
        set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText));
        set(curl_easy_setopt(easy, CURLOPT_PRIVATE, this));
        if (request.method == "POST") {
            set(curl_easy_setopt(easy, CURLOPT_POST, 1L));
            set(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()));
            set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(request.body.size())));
        } else {
            set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
        }
        for (const auto& [name, value] : request.headers) {
            // "Name;" is curl's way of sending a header with an empty value.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            curl_slist* grown = curl_slist_append(headers, line.c_str());
            if (grown == nullptr) {
                return false;
            }
            headers = grown;
        }
        if (headers != nullptr) {
            set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers));
        }
        return ok;
    }

    void Fail(HttpResult result, std::string error) {
        response.result = result;
        response.error = std::move(error);
        ended = true;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    CancelAll();
    if (_multi != nullptr) {
        curl_multi_cleanup(Multi(_multi));
    }
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _nextId++;
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    const RequestId id = transfer->id;
    std::string refusal = Refusal(transfer->request);
    if (refusal.empty() && _multi == nullptr) {
        refusal = "the HTTP client could not start";
    }
    if (!refusal.empty()) {
        transfer->Fail(HttpResult::ConnectionError, std::move(refusal));
    } else if (!transfer->Configure() || curl_multi_add_handle(Multi(_multi), transfer->easy) != CURLM_OK) {
        transfer->Release(nullptr);
        transfer->Fail(HttpResult::ConnectionError, "the request could not be set up");
    }
    _transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Poll() {
    if (_transfers.empty()) {
        return;
    }
    if (_multi != nullptr) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            if (owner != nullptr) {
                Finish(*reinterpret_cast<Transfer*>(owner), message->data.result);
            }
        }
    }
    std::vector<RequestId> ended;
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->ended) {
            ended.push_back(id);
        }
    }
    Deliver(ended);
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.Release(Multi(_multi));
    HttpResponse& response = transfer.response;
    response.status = status;
    transfer.ended = true;
    if (transfer.answer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        transfer.Fail(
            HttpResult::DataProcessingError,
            "answer larger than " + std::to_string(transfer.request.limits.maxAnswerBytes) + " bytes");
        return;
    }
    if (code != CURLE_OK) {
        const std::string detail =
            transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
        transfer.Fail(HttpResult::ConnectionError, detail);
        return;
    }
    response.body = std::move(transfer.answer.body);
    if (status >= 200 && status < 300) {
        response.result = HttpResult::Success;
        return;
    }
    std::string error = "HTTP " + std::to_string(status);
    if (status >= 300 && status < 400) {
        error += ": redirects are not followed";
    }
    transfer.Fail(HttpResult::ProtocolError, std::move(error));
}

void HttpClient::Deliver(const std::vector<RequestId>& ended) {
    for (const RequestId id : ended) {
        // An earlier callback may have cancelled this one.
        auto found = _transfers.find(id);
        if (found == _transfers.end()) {
            continue;
        }
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _transfers.erase(found);
        if (transfer->onDone) {
            transfer->onDone(transfer->response);
        }
    }
}

bool HttpClient::Cancel(RequestId id) {
    auto found = _transfers.find(id);
    if (found == _transfers.end()) {
        return false;
    }
    found->second->Release(Multi(_multi));
    _transfers.erase(found);
    return true;
}

void HttpClient::CancelAll() {
    for (auto& [id, transfer] : _transfers) {
        transfer->Release(Multi(_multi));
    }
    _transfers.clear();
}

}  // namespace Engine
