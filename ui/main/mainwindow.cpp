// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "core/daily.h"
#include "core/random.h"
#include "platform/formdefinition.h"
#include "ui/main/answerpanel.h"
#include "ui/main/gradientbox.h"
#include "ui/main/keyboard.h"
#include "ui/main/placement.h"
#include "ui/main/qttimesource.h"
#include "ui/main/sharetext.h"
#include "ui/main/targetandclock.h"
#include "ui/main/tileboard.h"
#include "ui/main/windowmode.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <optional>
#include <string>
#include <vector>

namespace {

// The window's background, as 0x00BBGGRR.
constexpr platform::ColorValue kFormTo = 0xFFC0C0, kFormFrom = 0xC0E0FF;

} // namespace

MainWindow::MainWindow(const GameSettings &settings, std::unique_ptr<platform::SoundOutput> sound,
                       TimeSource *time)
    : music_(std::move(sound))
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    // Until a mode is chosen (showInMode), the window covers its screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    mode_ = new WindowMode(*this);
    connect(mode_, &WindowMode::changed, this, &MainWindow::placementChanged);
    createMenu();
    createParts();
    createKeys();

    if (!time) {
        ownTime_ = std::make_unique<QtTimeSource>();
        time = ownTime_.get();
    }
    game_ = std::make_unique<Game>(settings, ProgramRandom(), *time);
    game_->setRoundLog(&rounds_);

    // The client area's place below the menu bar, as showing would set it.
    QWidget::layout()->activate();
    layOut();
    game_->setListener(this);
    applyFocus(game_->view().home);
}

MainWindow::~MainWindow()
{
    game_->setListener(nullptr);
    game_->shutDown();
}

// The client area and its three parts, each wired to the game.
void MainWindow::createParts()
{
    // The window's gradient takes its bands from the window's outer size.
    auto *form = new GradientBox(kFormTo, kFormFrom, 2, this, [this] { return frameGeometry().size(); });
    form->setObjectName(QStringLiteral("TWfrm"));
    form->setMinimumSize(kMinimumClientSize);
    form->installEventFilter(this);
    setCentralWidget(form);

    const std::optional<platform::FormDefinition> definition =
        platform::FormDefinition::load(QStringLiteral(":/forms/twfrm.json"));
    const platform::FormDefinition *def = definition ? &*definition : nullptr;
    targetAndClock_ = new TargetAndClock(form, def);
    board_ = new TileBoard(form, def);
    answerPanel_ = new AnswerPanel(form);
    connect(board_, &TileBoard::tileClicked, this, &MainWindow::tilePicked);
    connect(board_, &TileBoard::tileKey, this, &MainWindow::tileKey);
    connect(board_, &TileBoard::startPressed, this, &MainWindow::startPressed);
    connect(targetAndClock_, &TargetAndClock::slotClicked, this,
            [this](int slot) { game_->chooseValue(slot); });
    connect(targetAndClock_, &TargetAndClock::operatorKey, this,
            [this](char op) { game_->chooseOperator(op); });
    connect(answerPanel_, &AnswerPanel::resultChosen, this,
            [this](int step) { game_->chooseValue(solver::kDealtCount + step); });
    connect(answerPanel_, &AnswerPanel::operatorChosen, this, [this](char op) { game_->chooseOperator(op); });
    connect(answerPanel_, &AnswerPanel::undoRequested, this, [this] { game_->undoStep(); });
    connect(answerPanel_, &AnswerPanel::clearRequested, this, [this] { game_->clearSteps(); });
    connect(answerPanel_, &AnswerPanel::answerPressed, this, [this] { game_->pressAnswer(); });
    connect(answerPanel_, &AnswerPanel::checkRequested, this,
            [this](const QString &text) { game_->checkAnswer(text.toStdString()); });
    connect(answerPanel_, &AnswerPanel::answerTextChanged, this,
            [this](const QString &text) { game_->editAnswer(text.toStdString()); });
    connect(answerPanel_, &AnswerPanel::shareRequested, this, &MainWindow::shareResult);
}

void MainWindow::createMenu()
{
    struct Entry
    {
        const char *name;
        QString text;
        QKeySequence shortcut;
        bool replacesRound; // offered only while the round may give way
        std::function<void()> action;
    };
    const Entry entries[] = {
        //: Menu entries: each a single word or two, with the access key after "&"
        {"mnuExit", tr("E&xit"), QKeySequence::Quit, false, [this] { close(); }},
        {"mnuSettings", tr("&Setting"), {}, false, [this] { openMenuDialog(dialogs_.settings); }},
        {"mnuSetup", tr("&Manual setup"), {}, true, [this] { openMenuDialog(dialogs_.manualSetup); }},
        {"mnuToday", tr("To&day's game"), QKeySequence(Qt::CTRL | Qt::Key_D), true, [this] { playToday(); }},
        {"mnuCode", tr("Play a &code..."), QKeySequence(Qt::CTRL | Qt::Key_G), true,
         [this] { openMenuDialog(dialogs_.code); }},
        {"mnuAbout", tr("&About"), {}, false, [this] { openMenuDialog(dialogs_.about); }},
        {"mnuStatistics", tr("S&tatistics"), {}, false, [this] { openMenuDialog(dialogs_.statistics); }},
    };
    for (const Entry &e : entries) {
        QAction *action = menuBar()->addAction(e.text);
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcut(e.shortcut);
        connect(action, &QAction::triggered, this, e.action);
        if (e.replacesRound)
            newRoundActions_.push_back(action);
    }
}

// The game's keys. Each acts as a click on its button would; the game
// refuses what the round does not offer.
void MainWindow::createKeys()
{
    struct Key
    {
        const char *name;
        QKeySequence shortcut;
        QString text;
        std::function<void()> action;
    };
    const auto pickNext = [this](bool large) {
        const Focus before = currentFocus();
        if (const int picked = game_->pickNext(large); picked >= 0)
            applyFocus(FocusAfterPick(game_->view(), picked, before));
    };
    const Key keys[] = {
        //: The key that presses the big button, named by its three captions
        {"startKey", QKeySequence(Qt::Key_F5), tr("START / STOP / PLAY AGAIN"), [this] { startPressed(); }},
        //: The key that presses the answer button, named by its two captions
        {"answerKey", QKeySequence(Qt::Key_F6), tr("Show Answer(s) / Stop Search"),
         [this] { game_->pressAnswer(); }},
        {"newGameKey", QKeySequence::New, tr("New game"), [this] { game_->playAgain(); }},
        {"pickSmallKey", QKeySequence(Qt::Key_S), tr("Pick a small number"), [pickNext] { pickNext(false); }},
        {"pickLargeKey", QKeySequence(Qt::Key_L), tr("Pick a large number"), [pickNext] { pickNext(true); }},
        {"fullScreenKey", QKeySequence(Qt::Key_F11), tr("Full screen"), [this] { toggleFullScreen(); }},
        //: The key that takes back the working's last step
        {"undoKey", QKeySequence::Undo, tr("Undo the last step"), [this] { game_->undoStep(); }},
    };
    for (const Key &k : keys) {
        auto *action = new QAction(k.text, this);
        action->setObjectName(QString::fromLatin1(k.name));
        action->setShortcut(k.shortcut);
        connect(action, &QAction::triggered, this, k.action);
        addAction(action);
    }
}

void MainWindow::setDialogs(MainWindowDialogs dialogs)
{
    dialogs_ = std::move(dialogs);
}

void MainWindow::setRoundsFile(const std::string &path)
{
    rounds_.setPath(path);
}

void MainWindow::applySettings(const GameSettings &settings)
{
    game_->setSettings(settings);
}

void MainWindow::applyManualSetup(const ManualSetup &setup)
{
    game_->manualSetup(setup.numbers, setup.target);
}

bool MainWindow::playToday()
{
    return game_->playDaily(DailyGameFor(TodayUtc()));
}

bool MainWindow::playCode(const std::array<int32_t, kSlotCount> &numbers, int32_t target)
{
    return game_->playCode(numbers, target);
}

void MainWindow::shareResult()
{
    const GameView &view = game_->view();
    if (!view.shareOffered)
        return;
    QGuiApplication::clipboard()->setText(ShareText(view));
    answerPanel_->showShared();
}

// -- What the player does

void MainWindow::tilePicked(int tile)
{
    const Focus before = currentFocus();
    if (game_->pickTile(tile))
        applyFocus(FocusAfterPick(game_->view(), tile, before));
}

void MainWindow::tileKey(int tile, int key)
{
    std::optional<Direction> direction;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tilePicked(tile);
        return;
    case Qt::Key_Left:
        direction = Direction::Left;
        break;
    case Qt::Key_Right:
        direction = Direction::Right;
        break;
    case Qt::Key_Up:
        direction = Direction::Up;
        break;
    case Qt::Key_Down:
        direction = Direction::Down;
        break;
    default:
        return;
    }
    if (const int next = TileToward(game_->view(), tile, *direction); next >= 0)
        board_->focusTile(next);
}

void MainWindow::startPressed()
{
    const bool starting = game_->view().startAction == StartAction::Start;
    if (game_->pressStart() && starting)
        music_.prepare();
}

// -- The keyboard

Focus MainWindow::currentFocus() const
{
    if (const int tile = board_->focusedTile(); tile >= 0)
        return Focus{Focus::To::Tile, tile};
    if (board_->startHasFocus())
        return Focus{Focus::To::Start};
    if (answerPanel_->entryHasFocus())
        return Focus{Focus::To::Answer};
    return Focus{};
}

void MainWindow::applyFocus(Focus focus)
{
    switch (focus.to) {
    case Focus::To::Tile:
        board_->focusTile(focus.tile);
        break;
    case Focus::To::Start:
        board_->focusStart();
        break;
    case Focus::To::Answer:
        answerPanel_->focusEntry();
        break;
    case Focus::To::Nothing:
        break;
    }
}

// -- Dialogs

void MainWindow::openMenuDialog(const std::function<QDialog *(MainWindow &)> &make)
{
    if (!make || openDialog_)
        return;
    // A dialog that reads the record of rounds finds the round just settled.
    rounds_.flush();
    QDialog *dialog = make(*this);
    if (!dialog)
        return;
    focusBeforeDialog_ = currentFocus();
    openDialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, &MainWindow::dialogClosed);
    dialog->open();
}

void MainWindow::dialogClosed()
{
    openDialog_ = nullptr;
    // The keyboard comes back here, to the control that had it where it is
    // still there; without a window manager nothing else would give it back.
    activateWindow();
    applyFocus(FocusAfterDialog(game_->view(), focusBeforeDialog_));
}

// -- What the game reports

void MainWindow::changed(const GameView &view)
{
    board_->show(view);
    targetAndClock_->show(view);
    answerPanel_->show(view);
    for (QAction *action : newRoundActions_)
        action->setEnabled(view.manualSetupAllowed);
}

void MainWindow::answersCleared()
{
    answerPanel_->clearAnswers();
}

void MainWindow::answersAdded(const std::vector<std::string> &answers)
{
    answerPanel_->addAnswers(answers);
}

void MainWindow::answerChecked(const solver::AnswerCheck &check, AnswerCount count)
{
    answerPanel_->showCheck(check, count);
}

void MainWindow::focusMoved(Focus focus)
{
    // A dialog keeps the keyboard; it goes where the round needs it once the
    // dialog closes.
    if (!openDialog_)
        applyFocus(focus);
}

// -- The layout

void MainWindow::layOut()
{
    // The layout fills the client area as it would a screen that the window
    // covers: the client area with the menu bar's height added above it.
    const QSize client = centralWidget()->size();
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize area(client.width(), client.height() + menuHeight);
    if (area == laidOutFor_)
        return;
    laidOutFor_ = area;
    layout_ = PositionControls(MeasuredLayoutInput(area, menuHeight, menuBar()->font(),
                                                   targetAndClock_->targetFont(), targetAndClock_->slotFont(),
                                                   *board_->instructions()));
    targetAndClock_->place(layout_);
    board_->place(layout_);
    answerPanel_->place(layout_);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == centralWidget())
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (watchingScreen_ || !windowHandle())
        return;
    // Another screen, or another scale of this one, needs the layout anew.
    watchingScreen_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *screen) {
        if (screen)
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MainWindow::screenChanged,
                    Qt::UniqueConnection);
        screenChanged();
    });
    if (QScreen *screen = windowHandle()->screen())
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MainWindow::screenChanged);
}

void MainWindow::screenChanged()
{
    laidOutFor_ = QSize();
    layOut();
}

// -- The window's mode

void MainWindow::showInMode(const WindowPlacement &placement)
{
    mode_->show(placement);
}

void MainWindow::toggleFullScreen()
{
    mode_->toggle();
}

WindowPlacement MainWindow::placement() const
{
    return mode_->placement();
}

// -- Closing

void MainWindow::closeEvent(QCloseEvent *event)
{
    emit placementChanged(placement());
    // A dialog of the menu closes with the window, without handing the
    // keyboard back to it.
    if (QDialog *dialog = openDialog_) {
        openDialog_ = nullptr;
        dialog->disconnect(this);
        dialog->close();
    }
    game_->shutDown(); // ends the search and the music, and reports the last round
    event->accept();
}
