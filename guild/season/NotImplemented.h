#pragma once
#include <stdexcept>
#include <string>

namespace Guild {

// The league operations the guild game has no use for. Calling one is a programming error.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : std::logic_error("not implemented: " + operation) {}
};

} // namespace Guild
