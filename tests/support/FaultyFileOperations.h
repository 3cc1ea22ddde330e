#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/IFileOperations.h"

// The real file calls with a fault at a chosen one, the N-th (from 1): it fails with EIO (FailOnce), it
// and every later one fail (FailFromThen: the disk has gone bad), or the process stops at once before
// making it (Stop: a crash or a kill at that point). Every call is journalled as "<call> <path>" so
// that a test can also check their order.
class FaultyFileOperations final : public Engine::IFileOperations {
public:
    enum class Fault { None, FailOnce, FailFromThen, Stop };
    // The exit code of a process stopped at its fault.
    static constexpr int kStoppedExit = 42;

    FaultyFileOperations() = default;
    FaultyFileOperations(Fault fault, std::size_t at) : _fault(fault), _at(at) {}

    // Runs `call` just before the N-th operation is made (to interleave another save with this one).
    void Before(std::size_t at, std::function<void()> call);

    std::size_t Calls() const { return _calls; }
    const std::vector<std::string>& Journal() const { return _journal; }

    int Open(const std::string& path, int flags) override;
    int MakeTemporary(std::string& pathTemplate) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;

private:
    // Counts the call and says whether it must fail; stops the process when that is the fault.
    bool Next(const std::string& entry);
    std::string PathOf(int fd) const;

    Fault _fault = Fault::None;
    std::size_t _at = 0;
    std::size_t _calls = 0;
    std::vector<std::string> _journal;
    std::vector<std::pair<int, std::string>> _openPaths;
    std::size_t _beforeAt = 0;
    std::function<void()> _before;
};
