#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace hoshi::AdExtension {

// A failure of the ad layer: a message and, optionally, the failure that caused it.
class AdException : public std::runtime_error {
public:
    explicit AdException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class AdInitException : public AdException {
    using AdException::AdException;
};
class AdShowException : public AdException {
    using AdException::AdException;
};
class AdHideException : public AdException {
    using AdException::AdException;
};

}  // namespace hoshi::AdExtension
