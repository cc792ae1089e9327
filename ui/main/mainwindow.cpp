// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "core/random.h"
#include "platform/formdefinition.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "platform/wave.h"
#include "solver/answercheck.h"
#include "solver/solver.h"
#include "ui/main/answerentry.h"
#include "ui/main/gradient.h"
#include "ui/main/gradientbox.h"
#include "ui/main/placement.h"
#include "ui/screen.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kStart = QStringLiteral("START");
const QString kStop = QStringLiteral("STOP");
const QString kPlayAgain = QStringLiteral("PLAY AGAIN");
const QString kShowAnswers = QStringLiteral("Show Answer(s)");
const QString kStopSearch = QStringLiteral("Stop Search");
const QString kSearchFinished = QStringLiteral("Search Finished");
const QString kInstructions = QStringLiteral(
    "Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the "
    "numbers 25, 50, 75 and 100.");

// The search's answers and progress are taken at most this often.
constexpr int kFrameMs = 16;

// The tiles' rows: two of small numbers, then one of the four large ones
// (from kFirstLargeTile).
constexpr int kTilesPerRow = 10;

int RowOf(int tile)
{
    return tile / kTilesPerRow;
}

int PlaceOf(int tile)
{
    return tile % kTilesPerRow;
}

// "small number tile, row 1, place 3": what a screen reader says of a tile.
QString TileName(int tile)
{
    return QStringLiteral("%1 number tile, row %2, place %3")
        .arg(tile < kFirstLargeTile ? QStringLiteral("small") : QStringLiteral("large"))
        .arg(RowOf(tile) + 1)
        .arg(PlaceOf(tile) + 1);
}

const QColor kSlotColour(6, 120, 255), kUsedSlotColour(128, 128, 150), kUsedSlotText(210, 210, 220);

// Colours as 0x00BBGGRR.
constexpr platform::ColorValue kFormTo = 0xFFC0C0, kFormFrom = 0xC0E0FF;
constexpr platform::ColorValue kNumbersPanelTo = 0xC0E0FF, kNumbersPanelFrom = 0x004080;
constexpr platform::ColorValue kTargetPanelTo = 0x0080FF, kTargetPanelFrom = 0xC0E0FF;

void SetColours(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Place(QWidget *w, const TwipsRect &r)
{
    w->setGeometry(PixelGeometry(r));
}

// How the two buttons look in each phase of a game.
struct ButtonLook
{
    const QString *startCaption;
    bool startEnabled;
    bool answerShown;
    const QString *answerCaption;
    bool searchShown; // the status line and the answer list
};

ButtonLook LookOf(GamePhase phase)
{
    switch (phase) {
    case GamePhase::Picking:
        return {&kStart, false, false, &kShowAnswers, false};
    case GamePhase::Ready:
        return {&kStart, true, false, &kShowAnswers, false};
    case GamePhase::Rolling:
    case GamePhase::Running:
        return {&kStop, true, false, &kShowAnswers, false};
    case GamePhase::Over:
        return {&kPlayAgain, true, true, &kShowAnswers, false};
    case GamePhase::Searching:
        return {&kPlayAgain, false, true, &kStopSearch, true};
    case GamePhase::StoppingSearch:
        return {&kPlayAgain, true, true, &kStopSearch, true};
    case GamePhase::SearchStopped:
        return {&kPlayAgain, true, true, &kShowAnswers, true};
    case GamePhase::SearchFinished:
        return {&kPlayAgain, true, true, &kSearchFinished, true};
    }
    return {&kStart, false, false, &kShowAnswers, false};
}

} // namespace

MainWindow::MainWindow(const GameSettings &settings, std::unique_ptr<platform::SoundOutput> sound)
    : sound_(sound ? std::move(sound) : std::make_unique<platform::AudioSinkOutput>()),
      game_(settings, ProgramRandom())
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    // Until a mode is chosen (showInMode), the window covers its screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    createControls();
    // The client area's place below the menu bar, as showing would set it.
    QWidget::layout()->activate();
    layOut();
    applySettings(settings);
    game_.setListener(this);
    dealt();
    phaseChanged(game_.phase());
}

MainWindow::~MainWindow()
{
    game_.setListener(nullptr);
    game_.shutDown();
}

DesignSizes MainWindow::designSizes()
{
    return DesignSizes{};
}

void MainWindow::createControls()
{
    exitAction_ = menuBar()->addAction(QStringLiteral("E&xit"));
    settingsAction_ = menuBar()->addAction(QStringLiteral("&Setting"));
    manualSetupAction_ = menuBar()->addAction(QStringLiteral("&Manual setup"));
    aboutAction_ = menuBar()->addAction(QStringLiteral("&About"));
    statisticsAction_ = menuBar()->addAction(QStringLiteral("S&tatistics"));
    exitAction_->setObjectName(QStringLiteral("mnuExit"));
    settingsAction_->setObjectName(QStringLiteral("mnuSettings"));
    manualSetupAction_->setObjectName(QStringLiteral("mnuSetup"));
    aboutAction_->setObjectName(QStringLiteral("mnuAbout"));
    statisticsAction_->setObjectName(QStringLiteral("mnuStatistics"));
    exitAction_->setShortcut(QKeySequence::Quit);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(settingsAction_, &QAction::triggered, this, [this] { runDialog(dialogs_.showSettings); });
    connect(manualSetupAction_, &QAction::triggered, this, &MainWindow::manualSetupChosen);
    connect(aboutAction_, &QAction::triggered, this, [this] { runDialog(dialogs_.showAbout); });
    connect(statisticsAction_, &QAction::triggered, this, [this] { runDialog(dialogs_.showStatistics); });

    // The window's gradient takes its bands from the window's outer size.
    auto *form = new GradientBox(kFormTo, kFormFrom, 2, this, [this] { return frameGeometry().size(); });
    form->setMinimumSize(kMinimumClientSize);
    form->installEventFilter(this);
    setCentralWidget(form);

    numbersPanel_ = new GradientBox(kNumbersPanelTo, kNumbersPanelFrom, 2, form);
    targetPanel_ = new GradientBox(kTargetPanelTo, kTargetPanelFrom, 2, numbersPanel_);
    targetScreen_ = new QWidget(targetPanel_);
    // Every control is named as in the window's definition, so that tests
    // and tools find it by that name.
    form->setObjectName(QStringLiteral("TWfrm"));
    numbersPanel_->setObjectName(QStringLiteral("Picture4"));
    targetPanel_->setObjectName(QStringLiteral("Picture3"));
    targetScreen_->setObjectName(QStringLiteral("Picture2"));
    targetScreen_->setPalette(QPalette(Qt::black));
    targetScreen_->setAutoFillBackground(true);

    const DesignSizes design = designSizes();
    targetDisplay_ = new QLabel(targetScreen_);
    targetDisplay_->setObjectName(QStringLiteral("lbTarget"));
    targetDisplay_->setAlignment(Qt::AlignCenter);
    targetDisplay_->setFont(ArialBold(design.targetFontPoints));
    SetColours(targetDisplay_, Qt::black, QColor(0, 255, 0));

    for (int i = 0; i < kSlotCount; ++i) {
        QLabel *&slot = slots_[i];
        slot = new QLabel(QStringLiteral("100"), numbersPanel_);
        slot->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        slot->setAlignment(Qt::AlignCenter);
        slot->setFont(ArialBold(design.slotFontPoints));
        slot->installEventFilter(this);
    }

    instructions_ = new QLabel(kInstructions, form);
    instructions_->setObjectName(QStringLiteral("lbinst"));
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setFont(ArialBold(10));

    createTiles(QStringLiteral(":/forms/twfrm.json"));

    startButton_ = new QPushButton(kStart, form);
    startButton_->setObjectName(QStringLiteral("Command1"));
    startButton_->setFont(ArialBold(16));
    startButton_->setEnabled(false);
    connect(startButton_, &QPushButton::clicked, this, &MainWindow::startClicked);

    answerButton_ = new QPushButton(kShowAnswers, form);
    answerButton_->setObjectName(QStringLiteral("cmdAnswer"));
    answerButton_->setFont(ArialBold(10));
    answerButton_->hide();
    connect(answerButton_, &QPushButton::clicked, this, &MainWindow::answerClicked);

    statusLabel_ = new QLabel(form);
    statusLabel_->setObjectName(QStringLiteral("LBa"));
    statusLabel_->setFont(ArialBold(10));
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel_->hide();

    answerList_ = new QListWidget(form);
    answerList_->setObjectName(QStringLiteral("List1"));
    answerList_->setFont(ArialBold(12));
    answerList_->setSelectionMode(QAbstractItemView::SingleSelection);
    answerList_->setAccessibleName(QStringLiteral("answers"));
    answerList_->hide();

    answerEntry_ = new AnswerEntry(form);
    answerEntry_->setObjectName(QStringLiteral("answerEntry"));
    answerEntry_->hide();
    connect(answerEntry_, &AnswerEntry::checkRequested, this, &MainWindow::checkClicked);
    connect(answerEntry_, &AnswerEntry::textChanged, this, &MainWindow::answerTextChanged);
    clockFace_->setAccessibleName(QStringLiteral("clock"));

    bestTimer_ = new QTimer(this);
    bestTimer_->setInterval(5);
    connect(bestTimer_, &QTimer::timeout, this, &MainWindow::collectBestPossible);

    createKeys();

    clockTimer_ = new QTimer(this);
    clockTimer_->setTimerType(Qt::PreciseTimer);
    connect(clockTimer_, &QTimer::timeout, this, &MainWindow::clockTicked);

    rollTimer_ = new QTimer(this);
    rollTimer_->setTimerType(Qt::PreciseTimer);
    rollTimer_->setInterval(kTargetRollPauseMs);
    connect(rollTimer_, &QTimer::timeout, this, &MainWindow::rollStep);

    frameTimer_ = new QTimer(this);
    frameTimer_->setInterval(kFrameMs);
    connect(frameTimer_, &QTimer::timeout, this, &MainWindow::frame);
}

// The tiles and the clock face come from the window's definition: tile 0
// ("btnPick(0)") is stored there and the others are copies of it; the clock
// face is "cp1".
void MainWindow::createTiles(const QString &definitionFile)
{
    QWidget *form = centralWidget();
    const std::optional<platform::FormDefinition> definition = platform::FormDefinition::load(definitionFile);
    const platform::ControlDefinition *tile =
        definition ? definition->control(QStringLiteral("btnPick"), 0) : nullptr;
    for (int i = 0; i < kTileCount; ++i) {
        tiles_[i] = new ButtonEx(form);
        tiles_[i]->setObjectName(QStringLiteral("btnPick(%1)").arg(i));
        if (tile)
            tiles_[i]->load(tile->properties);
        else
            tiles_[i]->create();
        connect(tiles_[i], &ButtonEx::Click, this, [this, i] { tileClicked(i); });
        tiles_[i]->setAccessibleName(TileName(i));
        tiles_[i]->installEventFilter(this);
    }

    clockFace_ = new ClockGauge(form);
    clockFace_->setObjectName(QStringLiteral("cp1"));
    if (const platform::ControlDefinition *def =
            definition ? definition->control(QStringLiteral("cp1")) : nullptr)
        clockFace_->load(def->properties);
    else
        clockFace_->create();
}

void MainWindow::setDialogs(MainWindowDialogs dialogs)
{
    dialogs_ = std::move(dialogs);
}

void MainWindow::setRoundsFile(const std::string &path)
{
    recorder_.setPath(path);
}

// The game's keys. Each acts as a click on its button would, and only when
// that button is there to be clicked.
void MainWindow::createKeys()
{
    auto key = [this](const QString &name, const QKeySequence &sequence, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setShortcut(sequence);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    startKey_ = key(QStringLiteral("startKey"), QKeySequence(Qt::Key_F5),
                    QStringLiteral("START / STOP / PLAY AGAIN"), [this] {
                        if (startButton_->isVisible() && startButton_->isEnabled())
                            startButton_->click();
                    });
    answerKey_ = key(QStringLiteral("answerKey"), QKeySequence(Qt::Key_F6),
                     QStringLiteral("Show Answer(s) / Stop Search"), [this] {
                         if (answerButton_->isVisible() && answerButton_->isEnabled())
                             answerButton_->click();
                     });
    newGameKey_ = key(QStringLiteral("newGameKey"), QKeySequence::New, QStringLiteral("New game"), [this] {
        if (startButton_->isEnabled() && startButton_->text() == kPlayAgain)
            startButton_->click();
    });
    pickSmallKey_ =
        key(QStringLiteral("pickSmallKey"), QKeySequence(Qt::Key_S), QStringLiteral("Pick a small number"),
            [this] { pickFirstOnBoard(0, kFirstLargeTile); });
    pickLargeKey_ =
        key(QStringLiteral("pickLargeKey"), QKeySequence(Qt::Key_L), QStringLiteral("Pick a large number"),
            [this] { pickFirstOnBoard(kFirstLargeTile, kTileCount); });
    fullScreenKey_ = key(QStringLiteral("fullScreenKey"), QKeySequence(Qt::Key_F11),
                         QStringLiteral("Full screen"), [this] { toggleFullScreen(); });
}

// -- The window's mode

namespace {

// Wayland does not let a window know or choose its place.
bool PlatformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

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

void MainWindow::applySettings(const GameSettings &settings)
{
    game_.setSettings(settings);
    clockTimer_->setInterval(settings.timerInterval);
    clockFace_->setShowValue(settings.showSeconds);
}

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
    in.design = designSizes();
    const QFont targetFont = targetDisplay_->font();
    const QFont slotFont = slots_[0]->font();
    auto measure = [tppY](QFont font) {
        return [font, tppY](std::string_view text, int points) mutable {
            font.setPointSize(points);
            return QFontMetricsF(font)
                       .boundingRect(QString::fromUtf8(text.data(), qsizetype(text.size())))
                       .height() *
                   tppY;
        };
    };
    in.targetTextHeight = measure(targetFont);
    in.slotTextHeight = measure(slotFont);
    in.instructionsTextHeight = [this, tppY](double width) {
        const QRect wrapped = instructions_->fontMetrics().boundingRect(
            QRect(0, 0, int(width / platform::TwipsPerPixelX()), 100000), Qt::TextWordWrap,
            instructions_->text());
        return wrapped.height() * tppY;
    };
    layout_ = PositionControls(in);
    const Layout &L = layout_;

    Place(numbersPanel_, L.numbersPanel);
    Place(targetPanel_, L.targetPanel);
    Place(targetScreen_, L.targetScreen);
    Place(targetDisplay_, L.targetDisplay);
    QFont fitted = targetFont;
    fitted.setPointSize(L.targetFontPoints);
    targetDisplay_->setFont(fitted);

    QFont slotFitted = slotFont;
    slotFitted.setPointSize(L.slotFontPoints);
    for (int i = 0; i < kSlotCount; ++i) {
        Place(slots_[i], L.numberSlots[i]);
        slots_[i]->setFont(slotFitted);
        slots_[i]->show();
    }
    updateSlots();

    Place(instructions_, L.instructions);
    Place(answerButton_, L.answerButton);
    Place(statusLabel_, L.statusLabel);
    for (int i = 0; i < kTileCount; ++i) {
        Place(tiles_[i], L.tiles[i]);
        tiles_[i]->setVisible(game_.tileOnBoard(i));
    }
    Place(startButton_, L.startButton);

    // Sized with AutoSize on, so the gauge centres itself in its new size,
    // then fixed with the radius the layout chose. A hidden widget hears of
    // its new size only when shown, so the gauge is told here.
    clockFace_->setAutoSize(true);
    const QSize oldSize = clockFace_->size();
    Place(clockFace_, L.clockFace);
    QResizeEvent resized(clockFace_->size(), oldSize);
    QCoreApplication::sendEvent(clockFace_, &resized);
    clockFace_->setAutoSize(false);
    clockFace_->setRadius(L.clockFaceRadius);
    clockFace_->show();

    Place(answerList_, L.answerList);
    answerEntry_->place(L);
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

// -- Input

void MainWindow::tileClicked(int tile)
{
    game_.pickTile(tile);
}

void MainWindow::pickFirstOnBoard(int from, int to)
{
    for (int tile = from; tile < to; ++tile) {
        if (game_.tileOnBoard(tile)) {
            const bool hadFocus = tiles_[tile]->hasFocus();
            if (game_.pickTile(tile) && hadFocus)
                focusNearTile(tile);
            return;
        }
    }
}

bool MainWindow::tileKey(int tile, int key)
{
    if (!game_.tileOnBoard(tile))
        return false;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (game_.pickTile(tile))
            focusNearTile(tile);
        return true;
    }
    const int row = RowOf(tile), place = PlaceOf(tile);
    const int rows = (kTileCount + kTilesPerRow - 1) / kTilesPerRow;
    auto onBoard = [this](int r, int p) {
        const int t = r * kTilesPerRow + p;
        return p >= 0 && p < kTilesPerRow && t < kTileCount && game_.tileOnBoard(t) ? t : -1;
    };
    int next = -1;
    switch (key) {
    case Qt::Key_Left:
        for (int p = place - 1; p >= 0 && next < 0; --p)
            next = onBoard(row, p);
        break;
    case Qt::Key_Right:
        for (int p = place + 1; p < kTilesPerRow && next < 0; ++p)
            next = onBoard(row, p);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The nearest tile to the same place in the next row that has one.
        const int step = key == Qt::Key_Up ? -1 : 1;
        for (int r = row + step; r >= 0 && r < rows && next < 0; r += step)
            for (int d = 0; d < kTilesPerRow && next < 0; ++d) {
                next = onBoard(r, place - d);
                if (next < 0)
                    next = onBoard(r, place + d);
            }
        break;
    }
    default:
        return false;
    }
    if (next >= 0)
        tiles_[next]->setFocus(Qt::TabFocusReason);
    return true;
}

void MainWindow::focusNearTile(int tile)
{
    if (game_.phase() != GamePhase::Picking) {
        startButton_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The next tile on the board in reading order, else the one before.
    for (int d = 1; d < kTileCount; ++d) {
        for (int t : {tile + d, tile - d}) {
            if (t >= 0 && t < kTileCount && game_.tileOnBoard(t)) {
                tiles_[t]->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == centralWidget()) {
        layOut();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (int i = 0; i < kTileCount; ++i) {
            if (watched == tiles_[i] && key->modifiers() == Qt::NoModifier) {
                // The tile still raises its own key events.
                tileKey(i, key->key());
                return false;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < kSlotCount; ++i) {
            if (watched == slots_[i] && mouse->button() == Qt::LeftButton) {
                slotClicked(i);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::slotClicked(int slot)
{
    if (!game_.answerable() || usedSlots_[slot])
        return;
    answerEntry_->appendNumber(game_.slotNumbers()[slot]);
    answerEntry_->focusEntry();
}

void MainWindow::checkClicked()
{
    const std::optional<solver::AnswerCheck> check = game_.checkAnswer(answerEntry_->text().toStdString());
    if (!check)
        return;
    answerEntry_->showCheck(*check, game_.answerCounts());
    requestBestPossible();
}

void MainWindow::answerTextChanged()
{
    usedSlots_.fill(false);
    if (game_.answerable() && game_.target())
        usedSlots_ =
            solver::CheckAnswer(answerEntry_->text().toStdString(), game_.slotNumbers(), *game_.target())
                .used;
    updateSlots();
}

void MainWindow::requestBestPossible()
{
    if (bestRequested_ || !game_.target())
        return;
    bestRequested_ = true;
    const std::array<int32_t, kSlotCount> numbers = game_.slotNumbers();
    const int32_t target = *game_.target();
    // Takes well under a millisecond, but a search has no place on the
    // window's thread.
    bestPossible_ = std::async(std::launch::async, [numbers, target] {
        try {
            return solver::BestPossible(numbers, target);
        } catch (const std::exception &) {
            return std::string();
        }
    });
    bestTimer_->start();
}

void MainWindow::collectBestPossible()
{
    if (!bestPossible_.valid()) {
        bestTimer_->stop();
        return;
    }
    if (bestPossible_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    bestTimer_->stop();
    answerEntry_->showBest(QString::fromStdString(bestPossible_.get()));
}

void MainWindow::startClicked()
{
    switch (game_.phase()) {
    case GamePhase::Ready:
        // The music is decoded only once a game is started: it is first
        // needed a roll and a clock tick later, and a window that is never
        // played keeps its memory.
        if (!music_.valid())
            loadMusic();
        if (game_.start())
            rollTimer_->start();
        break;
    case GamePhase::Rolling:
    case GamePhase::Running:
        game_.stop();
        break;
    default:
        game_.playAgain();
        break;
    }
}

void MainWindow::answerClicked()
{
    if (game_.phase() == GamePhase::Searching)
        game_.stopSearch();
    else
        game_.showAnswers();
}

void MainWindow::manualSetupChosen()
{
    if (!game_.manualSetupAllowed() || closing_)
        return;
    std::optional<ManualSetup> chosen;
    runDialog([this, &chosen] {
        if (dialogs_.showManualSetup)
            chosen = dialogs_.showManualSetup();
    });
    if (chosen && !closing_)
        game_.manualSetup(chosen->numbers, chosen->target);
}

void MainWindow::clockTicked()
{
    game_.tick();
}

void MainWindow::rollStep()
{
    game_.rollStep();
    if (!game_.rolling())
        rollTimer_->stop();
    updateManualSetupAction();
}

void MainWindow::frame()
{
    game_.pollSearch();
    if (!game_.searching())
        frameTimer_->stop();
}

void MainWindow::runDialog(const std::function<void()> &dialog)
{
    if (!dialog)
        return;
    QPointer<QWidget> focused = focusWidget();
    // A modal dialog runs its own event loop; the window must outlive it, so
    // a close that comes meanwhile leaves the deletion until it has returned.
    inDialog_ = true;
    dialog();
    inDialog_ = false;
    if (closing_) {
        deleteLater();
        return;
    }
    // The keyboard comes back here, to the control that had it where it is
    // still there; without a window manager nothing else would give it back.
    activateWindow();
    const auto tile = std::find(tiles_.begin(), tiles_.end(), focused.data());
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    else if (tile != tiles_.end() && game_.phase() == GamePhase::Picking)
        focusNearTile(int(tile - tiles_.begin()));
    else
        focusForPhase(game_.phase());
}

void MainWindow::focusForPhase(GamePhase phase)
{
    switch (phase) {
    case GamePhase::Picking:
        focusNearTile(-1);
        break;
    case GamePhase::Ready:
    case GamePhase::Rolling:
    case GamePhase::Running:
        startButton_->setFocus(Qt::OtherFocusReason);
        break;
    default:
        if (game_.answerable())
            answerEntry_->focusEntry();
        else
            startButton_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void MainWindow::updateManualSetupAction()
{
    manualSetupAction_->setEnabled(game_.manualSetupAllowed() && !closing_);
}

// -- What the game reports

void MainWindow::dealt()
{
    for (ButtonEx *tile : tiles_)
        tile->show();
    instructions_->show();
    targetDisplay_->clear();
    clockFace_->setValue(0);
    answerEntry_->hide();
    answerEntry_->clear();
    bestTimer_->stop();
    bestPossible_ = {};
    bestRequested_ = false;
    usedSlots_.fill(false);
    updateSlots();
    updateTargetName();
    updateClockName();
}

void MainWindow::tileTaken(int tile)
{
    tiles_[tile]->hide();
}

void MainWindow::slotsChanged(const std::array<int32_t, kSlotCount> &)
{
    updateSlots();
}

// The slots' numbers, their names ("number 1: 100", "number 1: empty") and,
// while an answer is entered, which are used in it.
void MainWindow::updateSlots()
{
    const std::array<int32_t, kSlotCount> &numbers = game_.slotNumbers();
    for (int i = 0; i < kSlotCount; ++i) {
        QLabel *slot = slots_[i];
        const QString number = numbers[i] ? QString::number(numbers[i]) : QString();
        if (slot->text() != number)
            slot->setText(number);
        QString name =
            QStringLiteral("number %1: %2").arg(i + 1).arg(numbers[i] ? number : QStringLiteral("empty"));
        if (usedSlots_[i])
            name += QStringLiteral(", used");
        if (slot->accessibleName() != name)
            slot->setAccessibleName(name);
        SetColours(slot, usedSlots_[i] ? kUsedSlotColour : kSlotColour,
                   usedSlots_[i] ? kUsedSlotText : Qt::white);
        slot->setCursor(game_.answerable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void MainWindow::updateTargetName()
{
    const std::optional<int32_t> target = game_.target();
    QString name;
    if (game_.rolling())
        name = QStringLiteral("target: rolling");
    else if (target)
        name = QStringLiteral("target: %1").arg(*target);
    else
        name = QStringLiteral("target: not rolled yet");
    if (targetDisplay_->accessibleName() != name)
        targetDisplay_->setAccessibleName(name);
}

// "12 of 30 seconds" as the clock's description; once the clock has run
// out, its name says so.
void MainWindow::updateClockName()
{
    const bool timeUp = game_.timeIsUp();
    const QString name = timeUp ? QStringLiteral("clock: time is up") : QStringLiteral("clock");
    if (clockFace_->accessibleName() != name)
        clockFace_->setAccessibleName(name);
    const int allowed = game_.settings().timeAllowed;
    const int seconds = timeUp ? allowed : clockFace_->Value();
    const QString value = QStringLiteral("%1 of %2 seconds").arg(seconds).arg(allowed);
    if (clockFace_->accessibleDescription() != value)
        clockFace_->setAccessibleDescription(value);
}

void MainWindow::boardCleared()
{
    for (ButtonEx *tile : tiles_)
        tile->hide();
    instructions_->hide();
}

void MainWindow::phaseChanged(GamePhase phase)
{
    const ButtonLook look = LookOf(phase);
    startButton_->setText(*look.startCaption);
    startButton_->setEnabled(look.startEnabled);
    answerButton_->setText(*look.answerCaption);
    answerButton_->setEnabled(phase != GamePhase::SearchFinished &&
                              (phase != GamePhase::SearchStopped || game_.resumable()));
    answerButton_->setVisible(look.answerShown);
    statusLabel_->setVisible(look.searchShown);
    answerList_->setVisible(look.searchShown);
    // Only reachable targets were asked for, and none is: the round says so
    // where the search reports later.
    if (game_.noReachableTarget() && (phase == GamePhase::Running || phase == GamePhase::Over)) {
        const GameSettings &s = game_.settings();
        statusLabel_->setText(QStringLiteral("No target from %1 to %2 can be reached with these numbers.")
                                  .arg(s.lowestTarget)
                                  .arg(s.highestTarget));
        statusLabel_->setWordWrap(true);
        statusLabel_->show();
    }

    if (phase == GamePhase::Running)
        clockTimer_->start();
    else
        clockTimer_->stop();
    if (!game_.rolling())
        rollTimer_->stop();
    if (game_.searching())
        frameTimer_->start();
    updateManualSetupAction();

    // The player's answer: from the moment the clock stops until the next
    // deal; the keyboard goes to it as it comes.
    const bool answerShown = game_.answerable();
    if (answerShown == answerEntry_->isHidden()) {
        answerEntry_->setVisible(answerShown);
        updateSlots();
        if (answerShown && !inDialog_)
            answerEntry_->focusEntry();
    }
    if (phase == GamePhase::SearchFinished && game_.answers().empty())
        requestBestPossible();
    if (phase == GamePhase::Ready)
        startButton_->setFocus(Qt::OtherFocusReason);
    const QWidget *focused = focusWidget();
    if (phase == GamePhase::Picking && !inDialog_ &&
        std::find(tiles_.begin(), tiles_.end(), focused) == tiles_.end())
        focusNearTile(-1);
    updateTargetName();
    updateClockName();
}

void MainWindow::targetChanged(std::optional<int32_t> target)
{
    targetDisplay_->setText(target ? QString::number(*target) : QString());
    updateTargetName();
}

void MainWindow::clockChanged(int16_t face)
{
    clockFace_->setValue(face);
    updateClockName();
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

void MainWindow::answersCleared()
{
    answerList_->clear();
}

void MainWindow::answersAdded(const std::vector<std::string> &answers)
{
    QStringList items;
    items.reserve(qsizetype(answers.size()));
    for (const std::string &answer : answers)
        items << QString::fromStdString(answer);
    answerList_->addItems(items);
}

void MainWindow::searchStatusChanged(const std::string &text)
{
    statusLabel_->setText(QString::fromStdString(text));
}

void MainWindow::roundFinished(const FinishedRound &round)
{
    recorder_.record(round);
}

// -- Closing

void MainWindow::closeEvent(QCloseEvent *event)
{
    emit placementChanged(placement());
    closing_ = true;
    clockTimer_->stop();
    rollTimer_->stop();
    frameTimer_->stop();
    game_.shutDown(); // ends the search and the music
    updateManualSetupAction();
    // A dialog opened from the menu ends with the window.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        modal->close();
    event->accept();
    if (!inDialog_)
        deleteLater();
}
