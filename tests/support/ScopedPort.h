#pragma once

namespace hoshi::test {

// Installs a service on its port for one scope and takes it off again however the scope
// ends, a failed assertion included, so no later test meets a dangling service.
template <class Port>
class ScopedPort {
public:
    explicit ScopedPort(Port* service) : service_(service) { Port::Install(service); }
    ~ScopedPort() { Port::Uninstall(service_); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

private:
    Port* service_;
};

}  // namespace hoshi::test
