// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: read from the desktop's variables as gettext reads
// them, matched to the catalogues the game has, put in force with Qt's own,
// and numbers written as the language writes them.
#include "tests/support/gamelanguages.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

language::Environment Env(std::map<std::string, QString> values)
{
    return [values](const char *name) {
        const auto found = values.find(name);
        return found == values.end() ? QString() : found->second;
    };
}

TEST(Language, TheDesktopsLanguagesInTheOrderItWantsThem)
{
    const struct
    {
        std::map<std::string, QString> env;
        QStringList languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        // LANGUAGE first, then the first of LC_ALL, LC_MESSAGES and LANG.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, {"fr", "de", "es_ES"}},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}}, {"de_AT"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8@euro"}, {"LANG", "de_DE"}}, {"pt_BR"}},
        // The C locale is English; empty variables are not set.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "C.UTF-8"}, {"LANG", "de_DE"}}, {"en"}},
        {{{"LANG", "POSIX"}}, {"en"}},
        {{{"LANGUAGE", "de-AT::de:de"}, {"LANG", "de"}}, {"de_AT", "de"}},
    };
    for (const auto &c : cases) {
        QStringList set;
        for (const auto &[name, value] : c.env)
            set << QString::fromStdString(name) + '=' + value;
        EXPECT_EQ(language::DesktopLanguages(Env(c.env)), c.languages) << set.join(' ').toStdString();
    }
}

TEST(Language, TheFirstLanguageTheGameSpeaksOrEnglish)
{
    EXPECT_EQ(language::GameLanguages(), (QStringList{"de", "en", "es", "fr", "it", "nl", "pl", "pt_BR"}));
    // The checks that go through every language know each of them.
    QStringList checked;
    for (const char *l : kGameLanguages)
        checked << QLatin1String(l);
    checked.sort();
    EXPECT_EQ(checked, language::GameLanguages());
    const QStringList spoken = language::GameLanguages();
    const struct
    {
        QStringList wanted;
        const char *chosen;
    } cases[] = {
        {{}, "en"},
        {{"de_AT"}, "de"},
        {{"sv_SE", "fr_CA", "de"}, "fr"},
        {{"sv", "ja"}, "en"},
        // A language by its whole name; another country's speech by its
        // language only where the game has the language itself.
        {{"pt_BR"}, "pt_BR"},
        {{"pt_PT", "pl_PL"}, "pl"},
        {{"nl_BE"}, "nl"},
        {{"en_GB", "de"}, "en"},
        {{"es"}, "es"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language::ChooseLanguage(c.wanted, spoken), QString::fromLatin1(c.chosen))
            << c.wanted.join(':').toStdString();
}

// Each language in force with Qt's own catalogue, its numbers grouped as it
// groups them; English, or a language the game does not speak, keeps the
// plain digits the game always wrote and Qt's texts as they are.
TEST(Language, InForceWithQtsOwnAndItsNumbers)
{
    const QLocale before;
    const struct
    {
        const char *asked, *inForce;
        const char *playAgain, *cancel, *grouped, *small, *foundOne, *foundMany;
    } cases[] = {
        {"de", "de", "NEUE RUNDE", "Abbrechen", "77.559", "7.559", "1 Lösung gefunden.",
         "77.559 Lösungen gefunden."},
        {"fr", "fr", "NOUVELLE MANCHE", "Annuler", "77 559", "7 559", "1 solution trouvée.",
         "77 559 solutions trouvées."},
        {"es", "es", "OTRA RONDA", "Cancelar", "77.559", "7559", "1 solución encontrada.",
         "77.559 soluciones encontradas."},
        {"it", "it", "NUOVA MANCHE", "Annulla", "77.559", "7.559", "1 soluzione trovata.",
         "77.559 soluzioni trovate."},
        {"nl", "nl", "NIEUWE RONDE", "Annuleren", "77.559", "7.559", "1 oplossing gevonden.",
         "77.559 oplossingen gevonden."},
        {"pl", "pl", "NOWA RUNDA", "Anuluj", "77\u00a0559", "7559", "Znaleziono 1 rozwi\u0105zanie.",
         "Znaleziono 77\u00a0559 rozwi\u0105za\u0144."},
        {"pt_BR", "pt_BR", "NOVA RODADA", "Cancelar", "77.559", "7.559", "1 solu\u00e7\u00e3o encontrada.",
         "77.559 solu\u00e7\u00f5es encontradas."},
        // English keeps its "1 answers found." as the game always wrote it.
        {"sv", "en", "PLAY AGAIN", "Cancel", "77559", "7559", "1 answers found.", "77559 answers found."},
        {"en", "en", "PLAY AGAIN", "Cancel", "77559", "7559", "1 answers found.", "77559 answers found."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(language::Install(QString::fromLatin1(c.asked)), QString::fromLatin1(c.inForce));
        EXPECT_EQ(language::Current(), QString::fromLatin1(c.inForce));
        EXPECT_EQ(language::Translated(), QString::fromLatin1(c.inForce) != "en");
        EXPECT_EQ(QCoreApplication::translate("TileBoard", "PLAY AGAIN"), QString::fromUtf8(c.playAgain));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(language::Number(77559), QString::fromUtf8(c.grouped));
        EXPECT_EQ(language::Number(7559), QString::fromUtf8(c.small));
        // A count in a plural form, grouped as the language groups it.
        EXPECT_EQ(QCoreApplication::translate("AnswerPanel", "%n answers found.", nullptr, 1),
                  QString::fromUtf8(c.foundOne));
        EXPECT_EQ(QCoreApplication::translate("AnswerPanel", "%n answers found.", nullptr, 77559),
                  QString::fromUtf8(c.foundMany));
    }
    EXPECT_EQ(QLocale(), before) << "English keeps the default locale it found";
}

// Polish has three plural forms: one; a few (2 to 4, 22 to 24, ..., but not
// 12 to 14); many. Every counted thing takes the form of its count.
TEST(Language, PolishCountsTakeTheirPluralForms)
{
    ASSERT_EQ(language::Install(QStringLiteral("pl")), QStringLiteral("pl"));
    const struct
    {
        const char *context, *source;
        std::vector<int> args;        // %1, %2, ... besides the count
        const char *one, *few, *many; // # stands for the count
    } things[] = {
        {"ShareText",
         "%n point(s) (exact)",
         {},
         "# punkt (dok\u0142adnie)",
         "# punkty (dok\u0142adnie)",
         "# punkt\u00f3w (dok\u0142adnie)"},
        {"AnswerEntry",
         "the answer is longer than %n characters",
         {},
         "odpowied\u017a ma wi\u0119cej ni\u017c # znak",
         "odpowied\u017a ma wi\u0119cej ni\u017c # znaki",
         "odpowied\u017a ma wi\u0119cej ni\u017c # znak\u00f3w"},
        {"CodeDialog",
         "This code has %n characters after TW-, where a code has %1 or %2.",
         {6, 10},
         "Ten kod ma # znak po TW-, a kod ma ich 6 lub 10.",
         "Ten kod ma # znaki po TW-, a kod ma ich 6 lub 10.",
         "Ten kod ma # znak\u00f3w po TW-, a kod ma ich 6 lub 10."},
        {"AnswerEntry",
         "%n brackets are not closed",
         {},
         "jeden nawias nie jest zamkni\u0119ty",
         "# nawiasy nie s\u0105 zamkni\u0119te",
         "# nawias\u00f3w nie jest zamkni\u0119tych"},
        {"AnswerPanel",
         "Searched %n combinations: ",
         {},
         "Przeszukano # kombinacj\u0119:",
         "Przeszukano # kombinacje:",
         "Przeszukano # kombinacji:"},
        {"AnswerPanel",
         "%n answers found.",
         {},
         "Znaleziono # rozwi\u0105zanie.",
         "Znaleziono # rozwi\u0105zania.",
         "Znaleziono # rozwi\u0105za\u0144."},
        {"StatisticsDialog",
         "%n lines of the record hold no round; they are kept but not counted.",
         {},
         "# wiersz zapisu nie zawiera rundy; zostaje zachowany, ale si\u0119 nie liczy.",
         "# wiersze zapisu nie zawieraj\u0105 rundy; zostaj\u0105 zachowane, ale si\u0119 nie licz\u0105.",
         "# wierszy zapisu nie zawiera rundy; zostaj\u0105 zachowane, ale si\u0119 nie licz\u0105."},
        {"StatisticsDialog",
         "Points per round over the last %n round(s), with their average over %1 rounds",
         {10},
         "Punkty z ostatniej rundy, ze \u015bredni\u0105 z 10 rund",
         "Punkty na rund\u0119 z ostatnich # rund, ze \u015bredni\u0105 z 10 rund",
         "Punkty na rund\u0119 z ostatnich # rund, ze \u015bredni\u0105 z 10 rund"},
        {"TargetAndClock", "%1 of %n seconds", {1}, "1 z # sekundy", "1 z # sekund", "1 z # sekund"},
    };
    for (const auto &thing : things) {
        for (const int n : {1, 2, 5, 12, 22, 25}) {
            const bool few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
            QString said = QCoreApplication::translate(thing.context, thing.source, nullptr, n);
            for (const int arg : thing.args)
                said = said.arg(arg);
            EXPECT_EQ(said, QString::fromUtf8(n == 1 ? thing.one
                                              : few  ? thing.few
                                                     : thing.many)
                                .replace(QLatin1Char('#'), QString::number(n)))
                << thing.source << " of " << n;
        }
    }
    language::Install(language::kSourceLanguage);
}

} // namespace
