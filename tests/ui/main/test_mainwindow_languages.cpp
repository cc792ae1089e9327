// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the player's language: its texts come from the catalogues
// (a plural form, a count grouped as the language groups digits, a fault
// with its place marked), and in every language the game speaks every text
// fits its control and every menu entry shows, from the first deal to the
// last check, on a small screen and a common one.
#include "core/daily.h"
#include "tests/support/cuttexts.h"
#include "tests/support/gamelanguages.h"
#include "tests/ui/main/windowfixture.h"
#include "ui/language.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>

#include <tuple>

namespace {

// The menu entries the menu bar cannot show: those past its right edge, and
// the arrow it shows for them.
QStringList HiddenMenuEntries(MainWindow &window)
{
    QStringList hidden;
    QMenuBar *bar = window.menuBar();
    for (QAction *action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || place.right() >= bar->width())
            hidden << action->text();
    }
    const auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    if (arrow && arrow->isVisible())
        hidden << QStringLiteral("(the arrow to the entries that do not fit)");
    return hidden;
}

// A window made with a language in force, and English again after it.
class LanguageTest : public WindowTest
{
protected:
    explicit LanguageTest(const char *language) : language_(QString::fromLatin1(language)) {}
    void SetUp() override
    {
        ASSERT_EQ(language::Install(language_), language_);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        language::Install(language::kSourceLanguage);
    }

    // Checks an answer typed into the entry; the result line.
    QString Check(const QString &answer)
    {
        AnswerEdit()->setText(answer);
        Click(CheckButton());
        return ResultLine()->text();
    }
    bool BestShown()
    {
        return PollUntil([this] { return !BestLine()->text().isEmpty(); });
    }

private:
    QString language_;
};

class GermanWindowTest : public LanguageTest
{
protected:
    GermanWindowTest() : LanguageTest("de") {}
};

TEST_F(GermanWindowTest, MenuCaptionsAndNamesAreGerman)
{
    QStringList entries;
    for (QAction *action : w().menuBar()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"&Beenden", "&Einstellungen", "Eigene &Vorgabe", "&Tagesspiel",
                                    "&Code spielen \u2026", "&\u00dcber", "St&atistik"}));
    EXPECT_TRUE(Instructions()->text().startsWith("W\u00e4hle unten 6 Zahlen."));
    EXPECT_EQ(StartButton()->text(), "START");
    EXPECT_EQ(Tile(3)->accessibleName(), "kleines Zahlenpl\u00e4ttchen, Reihe 1, Platz 4");
    EXPECT_EQ(Tile(23)->accessibleName(), "gro\u00dfes Zahlenpl\u00e4ttchen, Reihe 3, Platz 4");
    EXPECT_EQ(Slot(0)->accessibleName(), "Zahl 1: leer");
    EXPECT_EQ(TargetDisplay()->accessibleName(), "Zielzahl: noch nicht ausgelost");
}

// The checker's faults and results worded in German through the real
// entry: while the clock runs, what the answer typed is worth; the answer
// declared; afterwards the place of a fault marked, a plural form chosen by
// its count, the not-counted reason after the result.
TEST_F(GermanWindowTest, TheCheckerSpeaksGerman)
{
    OnTheClock({100, 75, 50, 25, 1, 2}, 175);
    ASSERT_TRUE(AnswerEntry()->isVisible());
    EXPECT_EQ(CheckButton()->text(), QString::fromUtf8("Prüfen"));
    const auto worth = [this](const char *answer) {
        AnswerEdit()->setText(QString::fromUtf8(answer));
        return ResultLine()->text();
    };
    EXPECT_EQ(worth("(100 + 75"), "eine Klammer ist nicht geschlossen");
    EXPECT_EQ(worth("((100 + 75"), "2 Klammern sind nicht geschlossen");
    EXPECT_EQ(worth("100 75"), "zwischen 100 und 75 fehlt ein Rechenzeichen");
    EXPECT_EQ(worth("100 + 50"), QString::fromUtf8("Deine Lösung ergibt 150, 25 daneben: 0\u00a0Punkte"));
    // A no-break space keeps the count with its points.
    EXPECT_EQ(Check("100 + 75"), "Genau 175 erreicht: 10\u00a0Punkte");
    EXPECT_EQ(StartButton()->text(), "NEUE RUNDE");
    ASSERT_TRUE(BestShown());
    EXPECT_EQ(BestLine()->text(),
              QString::fromUtf8("Deine Zeit: 0\u00a0s. Die Zielzahl ist genau erreichbar. "
                                "Schwierigkeit: leicht, eines der leichtesten aller Spiele."));

    EXPECT_EQ(Check("100 + 7"), "7 ist keine der Zahlen");
    EXPECT_EQ(AnswerEdit()->selectedText(), "7");
    EXPECT_EQ(Check("(75 / 2) + 100"), "75 / 2 ergibt keine ganze Zahl");
    EXPECT_EQ(AnswerEdit()->selectedText(), "(75 / 2)");
    EXPECT_EQ(Check("100 + 50 + 25 + 2"),
              QString::fromUtf8(
                  "177 erreicht, 2 daneben: 7\u00a0Punkte (zählt nicht: die Uhr war schon angehalten)"));
    EXPECT_EQ(Slot(0)->accessibleName(), "Zahl 1: 100, benutzt");
}

// The search's report: its count grouped as German groups digits, the
// answers found as a plural of the language.
TEST_F(GermanWindowTest, TheSearchReportsInGerman)
{
    Answerable({100, 75, 50, 25, 1, 2}, 175);
    EXPECT_EQ(AnswerButton()->text(), QString::fromUtf8("Lösungen zeigen"));
    Click(AnswerButton());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(AnswerButton()->text(), "Suche beendet");
    const QRegularExpressionMatch report =
        QRegularExpression(
            QString::fromUtf8("^([0-9.]+) Kombinationen durchsucht:\n([0-9]+) Lösungen? gefunden\\.$"))
            .match(StatusLine()->text());
    ASSERT_TRUE(report.hasMatch()) << StatusLine()->text().toStdString();
    const int answers = int(w().game().answers().size());
    EXPECT_EQ(report.captured(2).toInt(), answers);
    EXPECT_EQ(report.captured(2) + (answers == 1 ? " L\u00f6sung " : " L\u00f6sungen "),
              StatusLine()->text().section('\n', 1).section("gefunden", 0, 0));
    // More than a thousand combinations are tried, so the count shows the
    // German group separator, a point.
    EXPECT_TRUE(report.captured(1).contains('.')) << report.captured(1).toStdString();
    EXPECT_EQ(report.captured(1),
              QLocale(QStringLiteral("de")).toString(w().game().view().status.combinations));
}

// In every language the game speaks, at 800 x 600 and 1366 x 768 (the
// window as it is full screen there): through a whole round, its checks,
// the search, an unreachable range, a difficulty the numbers cannot deal, a
// manual setup and today's game twice, no text is cut off and every menu
// entry shows.
class EveryLanguageTest : public WindowTest,
                          public ::testing::WithParamInterface<std::tuple<const char *, QSize>>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(language::Install(QString::fromLatin1(std::get<0>(GetParam()))),
                  QString::fromLatin1(std::get<0>(GetParam())));
        WindowTest::SetUp();
        const QSize screen = std::get<1>(GetParam());
        w().showNormal();
        w().resize(screen);
        ASSERT_TRUE(WaitUntil([&] { return w().centralWidget()->width() == screen.width(); }));
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        language::Install(language::kSourceLanguage);
    }

    // What is cut off now, named by the moment.
    void ExpectAllShown(const char *when)
    {
        const QStringList cut = CutTexts(w()) + HiddenMenuEntries(w());
        EXPECT_TRUE(cut.isEmpty()) << when << ":\n" << cut.join('\n').toStdString();
    }
    void Check(const QString &answer)
    {
        AnswerEdit()->setText(answer);
        Click(CheckButton());
        ExpectAllShown(answer.toUtf8().constData());
    }
    bool BestShown()
    {
        return PollUntil([this] { return !BestLine()->text().isEmpty(); });
    }
    // The most steps a working holds, each result used but the last:
    // 100 + 75, 50 - 25, 25 x 2, 50 + 1, 175 + 51 (the numbers 100 75 50
    // 25 1 2 in their slots, largest first).
    void FiveSteps()
    {
        Game &g = w().game();
        g.clearSteps();
        constexpr int R = solver::kDealtCount;
        const int steps[][3] = {{0, '+', 1}, {2, '-', 3}, {R + 1, 'x', 5}, {R + 2, '+', 4}, {R, '+', R + 3}};
        for (const auto &step : steps) {
            ASSERT_TRUE(g.chooseValue(step[0]));
            ASSERT_TRUE(g.chooseOperator(char(step[1])));
            ASSERT_TRUE(g.chooseValue(step[2]));
        }
        ASSERT_EQ(g.view().working.steps.size(), 5u);
    }
};

TEST_P(EveryLanguageTest, EveryTextFitsThroughARound)
{
    ExpectAllShown("a fresh board");
    FixTarget(175);
    Pick({100, 75, 50, 25, 1, 2});
    ExpectAllShown("six picked");
    Click(StartButton());
    ExpectAllShown("the roll");
    ASSERT_TRUE(RollEnds());
    // Every kind of fault the numbers allow, long ones first: while the
    // clock runs, then checked once it has stopped.
    const char *const faults[] = {
        "\u00e9",
        "a",
        "1 2",
        "+1",
        "1 +",
        "1)",
        "((1",
        "(1",
        "7",
        "1 + 1",
        "75 / 2",
        "1 - 2",
        "99999999999999999",
        "",
        "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"
        "+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"
        "+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"};
    for (const char *answer : faults) {
        AnswerEdit()->setText(QString::fromUtf8(answer));
        ExpectAllShown(answer);
    }
    AnswerEdit()->setText(QStringLiteral("100 + 50"));
    ExpectAllShown("what the answer is worth");
    FiveSteps();
    ExpectAllShown("the working's five steps");
    AnswerEdit()->setText(QStringLiteral("75 / 2"));
    while (Tick()) {
    }
    ExpectAllShown("time is up with a broken answer");

    for (const char *answer : faults)
        Check(QString::fromUtf8(answer));
    Check("100 + 75");
    ASSERT_TRUE(BestShown());
    ExpectAllShown("the best possible");
    FiveSteps();
    ExpectAllShown("five steps beside the best possible");
    Check("100 + 50 + 25 + 1 + 2");
    Click(AnswerButton());
    ExpectAllShown("the search");
    ASSERT_TRUE(SearchEnds());
    ExpectAllShown("the search's report");
    Check("100 + 50 + 25 + 2");

    // A range that the numbers cannot reach, STOP during the roll, and what
    // the numbers can do instead.
    Click(StartButton()); // PLAY AGAIN
    GameSettings s = w().game().settings();
    s.reachableTargetsOnly = true;
    w().applySettings(s);
    Pick({3, 3, 2, 2, 1, 1});
    Click(StartButton());
    Click(StartButton()); // STOP while the target rolls
    ASSERT_TRUE(RollEnds());
    ASSERT_TRUE(PollUntil([this] { return StatusLine()->isVisible(); }));
    ExpectAllShown("no reachable target");
    Check("3 x 3 x 2 x 2 x (1 + 1)");
    ASSERT_TRUE(BestShown());
    ExpectAllShown("nothing reaches the target");
    s.reachableTargetsOnly = false;

    // No target of the difficulty asked for.
    Click(StartButton()); // PLAY AGAIN
    s.targetDifficulty = solver::Difficulty::Gentle;
    w().applySettings(s);
    Pick({3, 3, 2, 2, 1, 1});
    Click(StartButton());
    ASSERT_TRUE(RollEnds());
    ASSERT_TRUE(PollUntil([this] { return StatusLine()->isVisible(); }));
    ExpectAllShown("no target of the difficulty");
    Click(StartButton()); // STOP
    s.targetDifficulty.reset();
    w().applySettings(s);

    // Two values equally near, in a manual setup.
    w().applyManualSetup(ManualSetup{{3, 3, 2, 2, 1, 1}, 68});
    ASSERT_TRUE(SearchEnds());
    Check("3 x 3 x 2 x (2 + 1 + 1)");
    ASSERT_TRUE(BestShown());
    ExpectAllShown("the nearest two");

    // Today's game, its result copied, and again for practice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(w().playToday());
        Click(StartButton());
        ASSERT_TRUE(RollEnds());
        AnswerEdit()->setText(QString::number(w().game().view().slotNumbers[0]));
        Click(StartButton()); // STOP
        ExpectAllShown("today's game");
        Click(Part<QPushButton>("shareButton"));
        ExpectAllShown("today's result copied");
        Click(StartButton()); // PLAY AGAIN
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(kGameLanguages),
                                            ::testing::Values(QSize(640, 500), QSize(800, 600),
                                                              QSize(1366, 768))),
                         [](const auto &info) { return LanguageAtSizeName(info); });

} // namespace
