#pragma once
#include "engine/ports/DataTransmissionPort.h"

namespace hoshi {

// The frame's clear report through DataTransmission. The runner makes one for the whole run;
// it installs itself as the port while it lives.
class ClearReportService : public DataTransmissionPort {
public:
    ClearReportService() { Install(this); }
    ~ClearReportService() override { Uninstall(this); }
    ClearReportService(const ClearReportService&) = delete;
    ClearReportService& operator=(const ClearReportService&) = delete;

    platform::Routine LogToServer(std::vector<PostData> records) override;
};

}  // namespace hoshi
