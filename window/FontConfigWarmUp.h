#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's FcInit: its configuration files and
// font caches) on a thread of its own, so that this part of the first use of a font runs
// beside the start of the toolkit rather than after it. Qt's font database then finds
// fontconfig ready.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first font is used.
    void wait();

private:
    std::thread thread_;
};
