#pragma once

#include <string>

#include "pictures/Clock.h"

// The system's clock: today's date in the short date format of the system's locale.
class QtClock : public pictures::Clock {
public:
    std::string shortDateText() const override;
};
