#pragma once

#include <QString>
#include <QStringList>

// The window's own texts are Russian; a translation takes their place where the system's
// languages ask for one that exists before they ask for Russian.
namespace translation {

// The language of the translation for the system's languages, most wanted first ("en"),
// or empty for the window's own texts. Under the C or POSIX locale the list is not read,
// as gettext ignores LANGUAGE there.
QString chooseLanguage(const QStringList& uiLanguages, bool cLocale);

// Installs the translation the system's locale asks for, if any, into the application;
// returns its language, empty where the window keeps its own texts.
QString installForSystem();

}  // namespace translation
