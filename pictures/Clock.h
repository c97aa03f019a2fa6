#pragma once

#include <string>

namespace pictures {

// Today's date as the promotion reads it. The window supplies the system's clock; tests
// supply fixed dates.
class Clock {
public:
    virtual ~Clock() = default;

    // Today's date written in the user's short date format, one byte per character (so
    // that positions count characters; a character outside Latin-1 may stand as any
    // byte that is not a digit).
    virtual std::string shortDateText() const = 0;
};

}  // namespace pictures
