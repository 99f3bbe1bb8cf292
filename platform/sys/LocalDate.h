#pragma once

// Today's date, where the machine is, as "yyyy-mm-dd".

#include <string>

std::string LocalDateToday();
