/*
 * Passes file calls on to the real operations after Next has counted and journalled them and
 * decided whether they fail. Open descriptors are remembered with their paths, so that calls which
 * get only a descriptor are still journalled by path.
 */
#include "support/FaultyFileOperations.h"

#include <unistd.h>

#include <cerrno>

#include "engine/platform/PosixFileOperations.h"

namespace {
Engine::IFileOperations& Real() {
    return Engine::PosixFileOperations::Instance();
}
}  // namespace

void FaultyFileOperations::Before(std::size_t at, std::function<void()> call) {
    _beforeAt = at;
    _before = std::move(call);
}

bool FaultyFileOperations::Next(const std::string& entry) {
    ++_calls;
    _journal.push_back(entry);
    if (_before && _calls == _beforeAt) {
        // Moved out and cleared before it runs: a moved-from std::function is left in an
        // unspecified state, and the hook must run at most once.
        auto call = std::move(_before);
        _before = nullptr;
        call();
    }
    // _exit skips destructors, atexit handlers and stdio flushing, so nothing is tidied up on the
    // way out, as in a crash.
    if (_fault == Fault::Stop && _calls == _at) {
        ::_exit(kStoppedExit);
    }
    // With _at = 3, FailOnce fails call 3 alone, while FailFromThen fails 3, 4, 5 and so on.
    if ((_fault == Fault::FailOnce && _calls == _at) || (_fault == Fault::FailFromThen && _calls >= _at)) {
        errno = EIO;
        return true;
    }
    return false;
}

std::string FaultyFileOperations::PathOf(int fd) const {
    for (const auto& [open, path] : _openPaths) {
        if (open == fd) {
            return path;
        }
    }
    return "fd " + std::to_string(fd);
}

int FaultyFileOperations::Open(const std::string& path, int flags) {
    if (Next("open " + path)) {
        return -1;
    }
    const int fd = Real().Open(path, flags);
    _openPaths.emplace_back(fd, path);
    return fd;
}

int FaultyFileOperations::MakeTemporary(std::string& pathTemplate) {
    if (Next("create " + pathTemplate)) {
        return -1;
    }
    const int fd = Real().MakeTemporary(pathTemplate);
    _openPaths.emplace_back(fd, pathTemplate);
    return fd;
}

ssize_t FaultyFileOperations::Write(int fd, const void* data, std::size_t size) {
    return Next("write " + PathOf(fd)) ? -1 : Real().Write(fd, data, size);
}

int FaultyFileOperations::Fsync(int fd) {
    return Next("fsync " + PathOf(fd)) ? -1 : Real().Fsync(fd);
}

int FaultyFileOperations::Close(int fd) {
    // Looked up before the entry is erased; the entry must go because the system may give the same
    // number to a later open.
    const std::string path = PathOf(fd);
    std::erase_if(_openPaths, [fd](const auto& open) { return open.first == fd; });
    // A close that reports failure has still released the descriptor, as the real call does.
    const bool fail = Next("close " + path);
    const int result = Real().Close(fd);
    return fail ? -1 : result;
}

int FaultyFileOperations::Rename(const std::string& from, const std::string& to) {
    return Next("rename " + from + " " + to) ? -1 : Real().Rename(from, to);
}

int FaultyFileOperations::Unlink(const std::string& path) {
    return Next("unlink " + path) ? -1 : Real().Unlink(path);
}
