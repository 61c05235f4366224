/*
 * Forwards the port's clear report to DataTransmission and ends when that routine ends.
 */
#include "net/ClearReportService.h"

#include "net/DataTransmission.h"

namespace hoshi {

platform::Routine ClearReportService::LogToServer(std::vector<PostData> records) {
    co_await DataTransmission::LogToServer(std::move(records));
}

}  // namespace hoshi
