/*
 * Takes the fields as GetLocalTime gives them: milliseconds come ready-made and months count from
 * 1.
 */
#include "platform/sys/LocalTime.h"

#include <windows.h>

LocalTime LocalTimeNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

LocalDate LocalDateNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}
