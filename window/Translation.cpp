/*
 * Picks the translation that suits the system's languages and puts it into the application. The
 * application object must exist before installForSystem runs, and an empty result covers both a
 * translation that isn't wanted and one that fails to load or install.
 */
#include "window/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace translation {

namespace {

// The window's own language, and those it has a translation for.
const QLatin1String kOwnLanguage("ru");
const QLatin1String kTranslated[] = {QLatin1String("en")};

// "en-US", "en_GB" and "en" all name English.
QString primaryTag(const QString& language) {
    // Without a separator indexOf gives -1, and left(-1) returns the whole string, so "en" stays
    // "en".
    const qsizetype end = language.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return language.left(end).toLower();
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, bool cLocale) {
    if (cLocale) {
        return {};
    }
    // The first known language decides: de-DE, en-US, ru gives "en", while ru-RU, en gives an
    // empty string.
    for (const QString& language : uiLanguages) {
        const QString primary = primaryTag(language);
        if (primary == kOwnLanguage) {
            return {};
        }
        for (const QLatin1String translated : kTranslated) {
            if (primary == translated) {
                return primary;
            }
        }
    }
    return {};
}

QString installForSystem() {
    const QLocale system = QLocale::system();
    const QString language = chooseLanguage(system.uiLanguages(), system.language() == QLocale::C);
    if (language.isEmpty()) {
        return {};
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/vestrel_") + language) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise the application, as its parent, would keep the unused translator until exit.
        delete translator;
        return {};
    }
    return language;
}

}  // namespace translation
