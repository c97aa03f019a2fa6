#pragma once

#include <string>
#include <utility>

#include "pictures/Clock.h"

// A clock that reads whatever date text it is given.
class FixedClock : public pictures::Clock {
public:
    explicit FixedClock(std::string text) : text_(std::move(text)) {}

    void set(std::string text) { text_ = std::move(text); }
    std::string shortDateText() const override { return text_; }

private:
    std::string text_;
};
