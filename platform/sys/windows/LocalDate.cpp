/*
 * Formats the local date from GetLocalTime, whose year and month need no offset.
 */
#include "platform/sys/LocalDate.h"

#include <windows.h>

#include <cstdio>

std::string LocalDateToday() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char date[32];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    return date;
}
