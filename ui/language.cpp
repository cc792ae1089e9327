// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <optional>

namespace language {

namespace {

// Finds the language to use and puts its catalogues in force. The desktop's wishes, read from the
// environment, are matched against the catalogues compiled in, and Install() loads the result.
// Install() alone changes the three variables here; Current(), Translated() and the number
// functions follow from what it left in `current`.
QString current = kSourceLanguage;
// The default locale before a language was put in force, which English
// keeps.
std::optional<QLocale> desktopLocale;
// The catalogues in force, children of the application object that took
// them (and gone with it).
QList<QPointer<QTranslator>> installed;

// "de_DE.UTF-8@euro" -> "de_DE"; "de-AT" -> "de_AT"; "C.UTF-8" -> "en".
QString LanguageOf(QString value)
{
    // Both cuts are needed: "de_DE@euro" has no encoding to cut at.
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    value.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Compared after the cuts, so that "C.UTF-8" counts as "C" too.
    if (value == QLatin1String("C") || value == QLatin1String("POSIX"))
        return kSourceLanguage;
    return value;
}

QTranslator *Load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        return translator;
    // Otherwise the failed translator would stay a child of the application until that ends.
    delete translator;
    return nullptr;
}

Environment ProcessEnvironment()
{
    return [](const char *name) { return qEnvironmentVariable(name); };
}

} // namespace

QStringList DesktopLanguages(const Environment &environment)
{
    QStringList languages;
    auto add = [&languages](const QString &value) {
        // Normalised before the duplicate check: LANGUAGE "de_DE:de" with LANG "de_DE.UTF-8" gives
        // "de_DE", "de".
        const QString language = LanguageOf(value);
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    };
    for (const QString &part : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(part);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name);
        if (!value.isEmpty()) {
            add(value);
            // The first variable set decides alone: with LC_ALL "C", a LANG of "de_DE" is not
            // looked at.
            break;
        }
    }
    return languages;
}

QStringList GameLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarrowin_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

QString ChooseLanguage(const QStringList &wanted, const QStringList &spoken)
{
    // The order of the wishes outranks an exact match: for "de_AT", "fr" with "de" and "fr"
    // spoken, the answer is "de".
    for (const QString &language : wanted) {
        if (spoken.contains(language))
            return language;
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (spoken.contains(base))
            return base;
    }
    return kSourceLanguage;
}

QString Install(const QString &language)
{
    for (const QPointer<QTranslator> &translator : std::as_const(installed)) {
        // Null once the application object that owned the translator is gone.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    installed.clear();
    // Stays English unless the game's catalogue loads below.
    current = kSourceLanguage;

    const QString chosen = GameLanguages().contains(language) ? language : kSourceLanguage;
    // Qt's own first: the game's catalogue, installed after it, is searched
    // before it. English keeps Qt's texts as they are.
    if (chosen != kSourceLanguage) {
        // Qt having no catalogue of the language is no failure: its own texts then stay English.
        if (QTranslator *qt =
                Load(QStringLiteral("qt_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            installed << qt;
        }
    }
    // Runs for English too, whose catalogue holds the plural forms.
    if (QTranslator *game = Load(QStringLiteral("tarrowin_") + chosen, QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(game);
        installed << game;
        current = chosen;
    }
    // A translation may write its counts with the language's grouping (%Ln).
    if (!desktopLocale)
        desktopLocale = QLocale();
    // The desktop's locale is saved before the first change of the default, and only once; a later
    // call would save the locale set here. So going from German back to English restores the
    // desktop's.
    QLocale::setDefault(Translated() ? QLocale(current) : *desktopLocale);
    return current;
}

QString InstallDesktopLanguage()
{
    return Install(ChooseLanguage(DesktopLanguages(ProcessEnvironment()), GameLanguages()));
}

std::unique_ptr<QTranslator> DesktopCatalogue()
{
    const QString chosen = ChooseLanguage(DesktopLanguages(ProcessEnvironment()), GameLanguages());
    if (chosen == kSourceLanguage)
        return nullptr;
    // Without a parent, as there may be no application object; the caller owns it.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("tarrowin_") + chosen, QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

QString Current()
{
    return current;
}

bool Translated()
{
    return current != kSourceLanguage;
}

QLocale NumberLocale()
{
    // Not the default locale, which under English is the desktop's and may group digits.
    return Translated() ? QLocale(current) : QLocale::c();
}

QString Number(qint64 value)
{
    return NumberLocale().toString(value);
}

} // namespace language
