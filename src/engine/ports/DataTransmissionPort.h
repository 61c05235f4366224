#pragma once
#include <vector>

#include "engine/ports/PostData.h"
#include "engine/ports/ServicePort.h"
#include "platform/routine/Routine.h"

namespace hoshi {

// The clear report to the web service. The routine always ends, whether or not anything was
// sent, and reports nothing back; the caller may wait for it.
class DataTransmissionPort : public ServicePort<DataTransmissionPort> {
public:
    virtual ~DataTransmissionPort() = default;

    virtual platform::Routine LogToServer(std::vector<PostData> records) = 0;

    // A build without telemetry: the routine logs what it would have sent and ends at once.
    static DataTransmissionPort& StandIn();
};

}  // namespace hoshi
