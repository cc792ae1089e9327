// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "core/daily.h"
#include "core/random.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"
#include "platform/wave.h"
#include "records/roundstore.h"
#include "ui/main/answerpanel.h"
#include "ui/main/gradientbox.h"
#include "ui/main/keyboard.h"
#include "ui/main/qttimesource.h"
#include "ui/main/sharetext.h"
#include "ui/main/targetandclock.h"
#include "ui/main/tileboard.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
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

// The title bar the proportions were drawn with, kept as a margin below.
constexpr int kCaptionHeightPx = 18;

// Wayland does not let a window know or choose its place.
bool PlatformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

MainWindow::MainWindow(const GameSettings &settings, std::unique_ptr<platform::SoundOutput> sound,
                       TimeSource *time)
    : sound_(sound ? std::move(sound) : std::make_unique<platform::AudioSinkOutput>())
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    // Until a mode is chosen (showInMode), the window covers its screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    createMenu();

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
    connect(targetAndClock_, &TargetAndClock::slotClicked, this, &MainWindow::slotClicked);
    connect(answerPanel_, &AnswerPanel::answerPressed, this, [this] { game_->pressAnswer(); });
    connect(answerPanel_, &AnswerPanel::checkRequested, this,
            [this](const QString &text) { game_->checkAnswer(text.toStdString()); });
    connect(answerPanel_, &AnswerPanel::answerTextChanged, this, &MainWindow::answerTextChanged);
    connect(answerPanel_, &AnswerPanel::shareRequested, this, &MainWindow::shareResult);
    createKeys();

    if (!time) {
        ownTime_ = std::make_unique<QtTimeSource>();
        time = ownTime_.get();
    }
    game_ = std::make_unique<Game>(settings, ProgramRandom(), *time);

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

void MainWindow::createMenu()
{
    struct Entry
    {
        const char *name;
        QString caption;
        std::function<void()> action;
    };
    const Entry entries[] = {
        //: Menu entries: each a single word or two, with the access key after "&"
        {"mnuExit", tr("E&xit"), [this] { close(); }},
        {"mnuSettings", tr("&Setting"), [this] { openMenuDialog(dialogs_.settings); }},
        {"mnuSetup", tr("&Manual setup"),
         [this] {
             if (game_->view().manualSetupAllowed)
                 openMenuDialog(dialogs_.manualSetup);
         }},
        {"mnuToday", tr("To&day's game"), [this] { playToday(); }},
        {"mnuCode", tr("Play a &code..."),
         [this] {
             if (game_->view().manualSetupAllowed)
                 openMenuDialog(dialogs_.code);
         }},
        {"mnuAbout", tr("&About"), [this] { openMenuDialog(dialogs_.about); }},
        {"mnuStatistics", tr("S&tatistics"), [this] { openMenuDialog(dialogs_.statistics); }},
    };
    for (const Entry &e : entries) {
        QAction *action = menuBar()->addAction(e.caption);
        action->setObjectName(QString::fromLatin1(e.name));
        connect(action, &QAction::triggered, this, e.action);
        const QString name = action->objectName();
        if (name == QLatin1String("mnuExit"))
            action->setShortcut(QKeySequence::Quit);
        if (name == QLatin1String("mnuToday"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        if (name == QLatin1String("mnuCode"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
        if (name == QLatin1String("mnuSetup") || name == QLatin1String("mnuToday") ||
            name == QLatin1String("mnuCode"))
            newRoundActions_.push_back(action);
    }
}

// The game's keys. Each acts as a click on its button would, and only when
// the round offers that button.
void MainWindow::createKeys()
{
    auto key = [this](const char *name, const QKeySequence &sequence, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(sequence);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    //: The key that presses the big button, named by its three captions
    key("startKey", QKeySequence(Qt::Key_F5), tr("START / STOP / PLAY AGAIN"), [this] {
        if (game_->view().startEnabled)
            startPressed();
    });
    //: The key that presses the answer button, named by its two captions
    key("answerKey", QKeySequence(Qt::Key_F6), tr("Show Answer(s) / Stop Search"), [this] {
        const GameView &v = game_->view();
        if (v.answerButtonShown && v.answerButtonEnabled)
            game_->pressAnswer();
    });
    key("newGameKey", QKeySequence::New, tr("New game"), [this] {
        const GameView &v = game_->view();
        if (v.startEnabled && v.startAction == StartAction::PlayAgain)
            game_->playAgain();
    });
    const auto pickNext = [this](bool large) {
        const Focus before = currentFocus();
        const int picked = game_->pickNext(large);
        if (picked >= 0)
            applyFocus(FocusAfterPick(game_->view(), picked, before));
    };
    key("pickSmallKey", QKeySequence(Qt::Key_S), tr("Pick a small number"), [pickNext] { pickNext(false); });
    key("pickLargeKey", QKeySequence(Qt::Key_L), tr("Pick a large number"), [pickNext] { pickNext(true); });
    key("fullScreenKey", QKeySequence(Qt::Key_F11), tr("Full screen"), [this] { toggleFullScreen(); });
}

void MainWindow::setDialogs(MainWindowDialogs dialogs)
{
    dialogs_ = std::move(dialogs);
}

void MainWindow::setRoundsFile(const std::string &path)
{
    recorder_.setPath(path);
    // Whether a daily game or a code was played before, from the record
    // (once the rounds still being written are in it).
    auto rounds = [this] {
        recorder_.flush();
        if (recorder_.path().empty())
            return std::vector<records::RoundRecord>{};
        return records::ReadRounds(recorder_.path()).rounds;
    };
    game_->setPlayedBefore(
        [rounds](const CalendarDate &date) { return records::DailyGamePlayed(rounds(), date); },
        [rounds](const std::string &code) { return records::CodePlayed(rounds(), code); });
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
    if (!game_->view().manualSetupAllowed)
        return false;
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
    if (!game_->tileOnBoard(tile))
        return;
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
    const int next = TileToward(game_->view(), tile, *direction);
    if (next >= 0)
        board_->focusTile(next);
}

void MainWindow::startPressed()
{
    // The music is decoded only once a round is started: it is first needed
    // a roll and a clock tick later, and a window that is never played keeps
    // its memory.
    if (game_->view().startAction == StartAction::Start && !music_.valid())
        loadMusic();
    game_->pressStart();
}

void MainWindow::slotClicked(int slot)
{
    const GameView &view = game_->view();
    if (!view.answerShown || usedSlots_[slot])
        return;
    answerPanel_->appendNumber(view.slotNumbers[slot]);
}

void MainWindow::answerTextChanged(const QString &text)
{
    usedSlots_ = game_->slotsUsedBy(text.toStdString());
    targetAndClock_->show(game_->view(), usedSlots_);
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
    if (view.round != shownRound_) {
        shownRound_ = view.round;
        usedSlots_.fill(false);
        answerPanel_->clear();
    }
    board_->show(view);
    targetAndClock_->show(view, usedSlots_);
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

void MainWindow::musicStarted()
{
    if (const auto &pcm = decodedMusic().pcm)
        sound_->Play(pcm);
}

void MainWindow::musicStopped()
{
    sound_->Purge();
}

void MainWindow::roundFinished(const FinishedRound &round)
{
    recorder_.record(round);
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

    const double tppY = platform::TwipsPerPixelY();
    LayoutInput in;
    in.screenWidthPx = area.width();
    in.screenHeightPx = area.height();
    in.twipsPerPixelX = platform::TwipsPerPixelX();
    in.twipsPerPixelY = tppY;
    in.captionHeightPx = kCaptionHeightPx;
    in.menuHeightPx = menuHeight;
    // Nothing a player reads is smaller than the menu's text.
    const int menuPoints = menuBar()->font().pointSize();
    if (menuPoints > 0)
        in.design.smallestTextPoints = menuPoints;
    auto measure = [tppY](QFont font) {
        return [font, tppY](std::string_view text, int points) mutable {
            font.setPointSize(points);
            return QFontMetricsF(font)
                       .boundingRect(QString::fromUtf8(text.data(), qsizetype(text.size())))
                       .height() *
                   tppY;
        };
    };
    in.targetTextHeight = measure(targetAndClock_->targetFont());
    in.slotTextHeight = measure(targetAndClock_->slotFont());
    const QLabel *instructions = board_->instructions();
    in.instructionsTextHeight = [instructions, tppY](double width) {
        const QRect wrapped = instructions->fontMetrics().boundingRect(
            QRect(0, 0, int(width / platform::TwipsPerPixelX()), 100000), Qt::TextWordWrap,
            instructions->text());
        return wrapped.height() * tppY;
    };
    layout_ = PositionControls(in);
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
    placement_ = placement;
    if (placement_.windowed)
        showWindowed();
    else
        showFullScreen();
}

void MainWindow::showWindowed()
{
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (placement_.width && placement_.height) {
        // The last size, no larger than the screen's free area; the last
        // place only where it is still on a screen.
        QRect normal(available.topLeft(), QSize(*placement_.width, *placement_.height)
                                              .boundedTo(available.size())
                                              .expandedTo(minimumSize()));
        if (placement_.left && placement_.top && PlatformPlacesWindows()) {
            const QRect placed(QPoint(*placement_.left, *placement_.top), normal.size());
            if (QGuiApplication::screenAt(placed.center()))
                normal = placed;
        } else {
            normal.moveCenter(available.center());
        }
        setGeometry(normal);
        if (placement_.maximized)
            showMaximized();
        else
            showNormal();
        return;
    }
    // The first time: maximised, with a normal size to come back to that
    // leaves some of the desktop in view.
    QRect normal(QPoint(), (available.size() * 4 / 5).expandedTo(minimumSize()));
    normal.moveCenter(available.center());
    setGeometry(normal);
    placement_.maximized = true;
    showMaximized();
}

void MainWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        placement_.windowed = true;
        showWindowed();
    } else {
        placement_ = placement();
        placement_.windowed = false;
        showFullScreen();
    }
    emit placementChanged(placement_);
}

WindowPlacement MainWindow::placement() const
{
    WindowPlacement p = placement_;
    if (isFullScreen() || !isVisible())
        return p;
    p.windowed = true;
    p.maximized = isMaximized();
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.width = normal.width();
    p.height = normal.height();
    if (PlatformPlacesWindows()) {
        p.left = normal.left();
        p.top = normal.top();
    }
    return p;
}

// -- Music

void MainWindow::loadMusic()
{
    QFile resource(QStringLiteral(":/WAVE/CLOCK30"));
    if (resource.open(QIODevice::ReadOnly))
        musicData_ = resource.readAll();
    // The decoder reads its own copy of the bytes (sharing them with
    // musicData_, which is never written again).
    music_ = std::async(std::launch::async, [data = musicData_] {
                 QElapsedTimer timer;
                 timer.start();
                 std::optional<platform::PcmAudio> pcm = platform::DecodeWave(std::span<const uint8_t>(
                     reinterpret_cast<const uint8_t *>(data.constData()), std::size_t(data.size())));
                 DecodedMusic decoded;
                 decoded.ms = double(timer.nsecsElapsed()) / 1e6;
                 if (pcm)
                     decoded.pcm = std::make_shared<const platform::PcmAudio>(std::move(*pcm));
                 return decoded;
             }).share();
}

const MainWindow::DecodedMusic &MainWindow::decodedMusic()
{
    if (!music_.valid())
        loadMusic();
    return music_.get();
}

const platform::PcmAudio *MainWindow::music()
{
    return decodedMusic().pcm.get();
}

double MainWindow::musicDecodeMs()
{
    return decodedMusic().ms;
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
