/*
 * Runs HTTPS transfers side by side on one curl multi handle, in the thread of the caller. Start
 * copies the request into a Transfer, configures an easy handle for it and adds that to the multi
 * handle. Perform moves the transfers along, turns the finished ones into HttpTransportEnd records
 * and forgets them, while Remove drops one early. Curl holds pointers into each Transfer, so the
 * map stores them by unique_ptr and their addresses stay fixed until they are released.
 */
#include "CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

namespace Engine {

namespace {

// Where curl writes the answer: kept up to the request's limit, and the transfer stops beyond it.
struct AnswerSink {
    std::string body;
    std::size_t limit = 0;
    // Tells a stop at the limit from other failed writes, since curl reports both with the same
    // code.
    bool tooLarge = false;
};

// Curl delivers the answer in pieces, so the limit is tested against the running total. With a
// limit of 1000 and 900 bytes kept, a piece of 100 still fits, while one of 101 ends the transfer
// and is dropped whole.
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

// Curl's global set-up belongs to the process, not to a transport; call_once runs it a single time
// and makes other constructors wait until it is done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The cap of one day keeps the result, at most 86,400,000, within a 32-bit long. Rounding up turns
// 0.0004 s into 1 and not 0, which curl would take as its default connect timeout or as no total
// timeout.
long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(std::min(seconds, 86400.0) * 1000.0));
}

}  // namespace

struct CurlHttpTransport::Transfer {
    std::uint64_t id = 0;
    // Kept here: curl reads the address, the body and the CA file from it while the transfer runs.
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    AnswerSink answer;
    // Curl writes its message here while the transfer runs. It may stay empty, and End then falls
    // back on the general text for the code.
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Enough for a transfer that never joined the multi handle, such as one whose Configure
    // failed.
    ~Transfer() { Release(nullptr); }

    // Takes the transfer out of the multi handle (when it is in one) and frees curl's side of it.
    void Release(CURLM* multi) {
        // Both pointers are nulled after freeing because the destructor calls Release again after
        // an explicit call. The easy handle goes before the header list it refers to.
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
        // The remaining options are still set after a refusal, but `ok` cannot become true again.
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
        // The size option above lets curl refuse an answer that announces too great a length; the
        // count in WriteAnswer also covers one that announces none.
        answer.limit = limits.maxAnswerBytes;
        set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer));
        set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer));
        set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText));
        set(curl_easy_setopt(easy, CURLOPT_PRIVATE, this));
        // Curl keeps the pointer to the body without copying it, and the explicit size lets the
        // body contain NUL bytes.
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
            // A failed append leaves the old list intact in `headers`, where Release will free it.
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

    // What the transfer came to, once curl says it is done with `code`.
    HttpTransportEnd End(CURLcode code) {
        HttpTransportEnd end;
        end.id = id;
        // The status stays 0 when no response code arrived.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &end.status);
        // Tested before the general failure, because a stop by WriteAnswer arrives here as a write
        // error and would otherwise be reported as Failed.
        if (answer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            end.kind = HttpTransportEnd::Kind::TooLarge;
        } else if (code != CURLE_OK) {
            end.kind = HttpTransportEnd::Kind::Failed;
            end.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        } else {
            end.kind = HttpTransportEnd::Kind::Answered;
            end.body = std::move(answer.body);
        }
        return end;
    }
};

CurlHttpTransport::CurlHttpTransport() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

// The easy handles have to leave the multi handle before it is cleaned up, so each transfer is
// released first; clearing the map then finds nothing more to free.
CurlHttpTransport::~CurlHttpTransport() {
    for (auto& [id, transfer] : _transfers) {
        transfer->Release(Multi(_multi));
    }
    _transfers.clear();
    if (_multi != nullptr) {
        curl_multi_cleanup(Multi(_multi));
    }
}

bool CurlHttpTransport::Start(std::uint64_t id, const HttpRequest& request) {
    if (_multi == nullptr) {
        return false;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = request;
    // On failure the easy handle is not in the multi handle, and the unique_ptr going out of scope
    // frees all that Configure made.
    if (!transfer->Configure() || curl_multi_add_handle(Multi(_multi), transfer->easy) != CURLM_OK) {
        return false;
    }
    _transfers[id] = std::move(transfer);
    return true;
}

void CurlHttpTransport::Perform(std::vector<HttpTransportEnd>& ended) {
    if (_transfers.empty() || _multi == nullptr) {
        return;
    }
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    int left = 0;
    // Several transfers can end in one step, so messages are read until the queue is empty.
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner == nullptr) {
            continue;
        }
        auto& transfer = *reinterpret_cast<Transfer*>(owner);
        const CURLcode code = message->data.result;
        ended.push_back(transfer.End(code));
        // The message belongs to the handle: it is read before the handle goes.
        const std::uint64_t id = transfer.id;
        transfer.Release(Multi(_multi));
        // This destroys the Transfer, which is why its id was copied out first.
        _transfers.erase(id);
    }
}

// A dropped transfer yields no HttpTransportEnd, and an id that has already ended is ignored.
void CurlHttpTransport::Remove(std::uint64_t id) {
    auto found = _transfers.find(id);
    if (found == _transfers.end()) {
        return;
    }
    found->second->Release(Multi(_multi));
    _transfers.erase(found);
}

}  // namespace Engine
