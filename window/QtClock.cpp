#include "window/QtClock.h"

#include <QDate>
#include <QLocale>
#include <QString>

std::string QtClock::shortDateText() const {
    const QString text = locale_.toString(QDate::currentDate(), QLocale::ShortFormat);
    // One byte per character, so that positions count characters; a character beyond
    // Latin-1 becomes '?', which reads as no digit.
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
    }
    return bytes;
}
