#pragma once
#include <stdexcept>
#include <string>

namespace Platform {

// A file or text that cannot become the records asked for. The message names the source and,
// where known, the member path and position.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loading a stored object of another class than the one asked for.
class InvalidCastError : public SerializationError {
public:
    using SerializationError::SerializationError;
};

} // namespace Platform
