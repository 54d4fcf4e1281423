#pragma once
#include <stdexcept>
#include <string>

// The one error type of the program: its message is the text shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};
