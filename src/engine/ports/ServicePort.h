#pragma once
#include <atomic>

namespace hoshi {

// The class-wide accessor of a process-wide service that callers reach through its port.
// Until a service is installed, Current() answers with the port's stand-in (StandIn(), the
// behaviour of a build without that service), so callers never check for one. The service
// installs itself when it is made and uninstalls itself before it dies; callers do not
// change when it arrives.
template <class Port>
class ServicePort {
public:
    static Port& Current() {
        Port* service = installed_.load(std::memory_order_acquire);
        return service ? *service : Port::StandIn();
    }
    // Null goes back to the stand-in.
    static void Install(Port* service) { installed_.store(service, std::memory_order_release); }
    // Back to the stand-in, if `service` is the one installed.
    static void Uninstall(Port* service) { installed_.compare_exchange_strong(service, nullptr); }

protected:
    ~ServicePort() = default;

private:
    static inline std::atomic<Port*> installed_{nullptr};
};

}  // namespace hoshi
