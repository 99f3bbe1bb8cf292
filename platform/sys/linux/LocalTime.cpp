/*
 * Reads the system clock and breaks it down in the local time zone.
 */
#include "platform/sys/LocalTime.h"

#include <ctime>

LocalTime LocalTimeNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // Nanoseconds are cut, not rounded: 999999999 gives 999, so the field stays below 1000.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1000000)};
}

LocalDate LocalDateNow() {
    const std::time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
