#pragma once

#include <QLocale>
#include <string>

#include "pictures/Clock.h"

// The system's clock: today's date in the short date format of a locale, the user's own
// (the system locale) unless another is given.
class QtClock : public pictures::Clock {
public:
    QtClock() : locale_(QLocale::system()) {}
    explicit QtClock(const QLocale& locale) : locale_(locale) {}

    std::string shortDateText() const override;

private:
    QLocale locale_;
};
