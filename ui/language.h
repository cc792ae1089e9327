// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's language: the one the desktop asks for, the game's catalogue
// of it and Qt's own, and how numbers are written in it.
//
// The texts in the sources are English. English has a catalogue too, of its
// plural forms only ("1 point", "2 points"); every other language's catalogue
// holds every text. The catalogues are compiled into the program under
// ":/i18n" (tarrowin_de.qm, ...); Qt's own come from its translations
// folder, where they are shared with every Qt program.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace language {

// The language of the sources, which needs no catalogue but its plurals.
inline const QString kSourceLanguage = QStringLiteral("en");

// Reads an environment variable; empty when it is not set.
using Environment = std::function<QString(const char *name)>;

// The languages the desktop asks for, most wanted first: the list in
// LANGUAGE (separated by colons), then the first of LC_ALL, LC_MESSAGES and
// LANG that is set. Each is given as "de_DE" or "de", its encoding and
// modifier dropped ("de_DE.UTF-8@euro" is "de_DE"); "C" and "POSIX" are
// English.
QStringList DesktopLanguages(const Environment &environment);

// The languages the game speaks: those with a catalogue under ":/i18n", in
// alphabetical order ("de", "en", "es", ..., "pt_BR").
QStringList GameLanguages();

// The first of `wanted` that the game speaks, by its whole name ("pt_BR")
// or by its language ("de" for "de_AT"); English when none is.
QString ChooseLanguage(const QStringList &wanted, const QStringList &spoken);

// Puts `language`'s catalogues in force in the application object, which
// must exist: the game's, and Qt's own for its standard texts (buttons,
// context menus, the command line's headings) where Qt has one. Catalogues
// installed before are taken out. The language's locale becomes the default
// one, so that a translation can write a count as the language groups its
// digits ("%Ln"); English keeps the default it found. Returns the language
// now in force: `language`, or English when the game has no catalogue of it.
QString Install(const QString &language);

// The desktop's language, chosen and installed: what every program of the
// game does at start.
QString InstallDesktopLanguage();

// The game's catalogue of the desktop's language, loaded without an
// application object or installing it, for a message given before the
// application exists (or when it cannot be made); null for English or when
// the game has none.
std::unique_ptr<QTranslator> DesktopCatalogue();

// The language in force: English until Install.
QString Current();

// Whether the texts are translated: a language other than English is in
// force.
bool Translated();

// The locale numbers are written in: the language's own, or, for English,
// plain digits without grouping, as the game always wrote them.
QLocale NumberLocale();

// A whole number as the status lines show it: "77559" in English, "77.559"
// in German, "77 559" in French (with a narrow no-break space).
QString Number(qint64 value);

} // namespace language
