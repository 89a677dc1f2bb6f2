#pragma once
// The one exception every picture decoder and encoder throws: a damaged, truncated, unsupported
// or oversized file, an unknown extension, or a file that cannot be read or written. The message
// says what went wrong in plain words and is meant to be shown to the user.
#include <stdexcept>
#include <string>

namespace lumadesk {

class EPictureError : public std::runtime_error {
public:
    explicit EPictureError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace lumadesk
