#pragma once

#include <optional>
#include <string>
#include <utility>

namespace VornTemplates::Domino::Controller {

// Either the loaded value or the one message that says which file and which field are wrong.
template <typename T>
class LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult result;
        result._value = std::move(value);
        return result;
    }
    static LoadResult Failure(std::string error) {  // NOLINT(performance-unnecessary-value-param): moved in
        LoadResult result;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return _value.has_value(); }
    const T& Value() const { return *_value; }
    T& Value() { return *_value; }
    const std::string& Error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

}  // namespace VornTemplates::Domino::Controller
