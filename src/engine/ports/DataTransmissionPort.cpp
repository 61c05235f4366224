/*
 * Turns a clear report into a single log line instead of sending it, joining the Text() of each
 * record.
 */
#include "engine/ports/DataTransmissionPort.h"

#include <string>

#include "platform/log/Debug.h"

namespace hoshi {
namespace {

class NoTelemetry : public DataTransmissionPort {
public:
    platform::Routine LogToServer(std::vector<PostData> records) override {
        std::string line = "report not sent (no telemetry in this build):";
        // Each record brings its own leading space, so an empty report logs just the opening
        // words.
        for (const PostData& r : records) line += " " + r.Text();
        platform::Debug::Log(line);
        co_return;
    }
};

}  // namespace

DataTransmissionPort& DataTransmissionPort::StandIn() {
    static NoTelemetry none;
    return none;
}

}  // namespace hoshi
