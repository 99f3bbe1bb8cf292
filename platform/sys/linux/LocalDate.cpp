/*
 * Formats today's local date with the C library.
 */
#include "platform/sys/LocalDate.h"

#include <cstdio>
#include <ctime>

std::string LocalDateToday() {
    const std::time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char date[32];
    // tm counts years from 1900 and months from 0: 124, 0 and 5 give 2024-01-05.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return date;
}
