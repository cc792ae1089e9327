// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/mainwindow.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "core/random.h"
#include "platform/formdefinition.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "platform/wave.h"
#include "solver/solver.h"
#include "ui/main/gradient.h"
#include "ui/main/picturebox.h"
#include "ui/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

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

// Colours as 0x00BBGGRR.
constexpr platform::ColorValue kFormTo = 0xFFC0C0, kFormFrom = 0xC0E0FF;
constexpr platform::ColorValue kNumbersPanelTo = 0xC0E0FF, kNumbersPanelFrom = 0x004080;
constexpr platform::ColorValue kTargetPanelTo = 0x0080FF, kTargetPanelFrom = 0xC0E0FF;

QColor ToQColor(platform::ColorValue c)
{
    return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

QFont ArialBold(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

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
    const PixelRect p = ToPixels(r, platform::TwipsPerPixelX(), platform::TwipsPerPixelY());
    w->setGeometry(p.left, p.top, p.width, p.height);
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
    // The layout expects the window to cover the whole (primary) screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    createControls();
    positionControls();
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
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(settingsAction_, &QAction::triggered, this, [this] { runDialog(dialogs_.showSettings); });
    connect(manualSetupAction_, &QAction::triggered, this, &MainWindow::manualSetupChosen);
    connect(aboutAction_, &QAction::triggered, this, [this] { runDialog(dialogs_.showAbout); });

    auto *form = new PictureBox(this);
    form->setPalette(QPalette(ToQColor(kFormFrom)));
    setCentralWidget(form);
    connect(form, &PictureBox::resized, this, [this, form] {
        PaintGradient(*this, form->image(), kFormTo, kFormFrom, 2);
        form->update();
    });

    numbersPanel_ = new PictureBox(form);
    targetPanel_ = new PictureBox(numbersPanel_);
    targetScreen_ = new PictureBox(targetPanel_);
    targetScreen_->setPalette(QPalette(Qt::black));
    connect(numbersPanel_, &PictureBox::resized, this, &MainWindow::paintPanels);

    const DesignSizes design = designSizes();
    targetDisplay_ = new QLabel(targetScreen_);
    targetDisplay_->setAlignment(Qt::AlignCenter);
    targetDisplay_->setFont(ArialBold(design.targetFontPoints));
    SetColours(targetDisplay_, Qt::black, QColor(0, 255, 0));

    for (QLabel *&slot : slots_) {
        slot = new QLabel(QStringLiteral("100"), numbersPanel_);
        slot->setAlignment(Qt::AlignCenter);
        slot->setFont(ArialBold(design.slotFontPoints));
    }

    instructions_ = new QLabel(kInstructions, form);
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setFont(ArialBold(10));

    createTiles(QStringLiteral(":/forms/twfrm.json"));

    startButton_ = new QPushButton(kStart, form);
    startButton_->setFont(ArialBold(16));
    startButton_->setEnabled(false);
    connect(startButton_, &QPushButton::clicked, this, &MainWindow::startClicked);

    answerButton_ = new QPushButton(kShowAnswers, form);
    answerButton_->setFont(ArialBold(10));
    answerButton_->hide();
    connect(answerButton_, &QPushButton::clicked, this, &MainWindow::answerClicked);

    statusLabel_ = new QLabel(form);
    statusLabel_->setFont(ArialBold(10));
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel_->hide();

    answerList_ = new QListWidget(form);
    answerList_->setFont(ArialBold(12));
    answerList_->setSelectionMode(QAbstractItemView::SingleSelection);
    answerList_->hide();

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
        if (tile)
            tiles_[i]->load(tile->properties);
        else
            tiles_[i]->create();
        connect(tiles_[i], &ButtonEx::Click, this, [this, i] { tileClicked(i); });
    }

    clockFace_ = new ClockGauge(form);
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

void MainWindow::applySettings(const GameSettings &settings)
{
    game_.setSettings(settings);
    clockTimer_->setInterval(settings.timerInterval);
    clockFace_->setShowValue(settings.showSeconds);
}

void MainWindow::positionControls()
{
    const auto [widthPx, heightPx] = GetScreenSize();
    positionControls(QSize(widthPx, heightPx));
}

void MainWindow::positionControls(QSize screenPixels)
{
    const double tppY = platform::TwipsPerPixelY();
    LayoutInput in;
    in.screenWidthPx = screenPixels.width();
    in.screenHeightPx = screenPixels.height();
    in.twipsPerPixelX = platform::TwipsPerPixelX();
    in.twipsPerPixelY = tppY;
    in.captionHeightPx = kCaptionHeightPx;
    in.menuHeightPx = menuBar()->sizeHint().height();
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
        SetColours(slots_[i], QColor(6, 120, 255), Qt::white);
        slots_[i]->setFont(slotFitted);
        slots_[i]->show();
    }
    slotsChanged(game_.slotNumbers());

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
    paintPanels();
}

void MainWindow::paintPanels()
{
    for (PictureBox *box : {numbersPanel_, targetPanel_}) {
        if (box->image().size() != box->size()) {
            box->image() = QImage(box->size(), QImage::Format_RGB32);
            box->image().fill(Qt::black);
        }
    }
    PaintGradient(numbersPanel_->frameGeometry().size(), numbersPanel_->image(), kNumbersPanelTo,
                  kNumbersPanelFrom, 2);
    PaintGradient(targetPanel_->frameGeometry().size(), targetPanel_->image(), kTargetPanelTo,
                  kTargetPanelFrom, 2);
    numbersPanel_->update();
    targetPanel_->update();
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
    // A modal dialog runs its own event loop; the window must outlive it, so
    // a close that comes meanwhile leaves the deletion until it has returned.
    inDialog_ = true;
    dialog();
    inDialog_ = false;
    if (closing_)
        deleteLater();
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
    for (QLabel *slot : slots_)
        slot->clear();
    instructions_->show();
    targetDisplay_->clear();
    clockFace_->setValue(0);
}

void MainWindow::tileTaken(int tile)
{
    tiles_[tile]->hide();
}

void MainWindow::slotsChanged(const std::array<int32_t, kSlotCount> &numbers)
{
    for (int i = 0; i < kSlotCount; ++i)
        slots_[i]->setText(numbers[i] ? QString::number(numbers[i]) : QString());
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

    if (phase == GamePhase::Running)
        clockTimer_->start();
    else
        clockTimer_->stop();
    if (!game_.rolling())
        rollTimer_->stop();
    if (game_.searching())
        frameTimer_->start();
    updateManualSetupAction();
}

void MainWindow::targetChanged(std::optional<int32_t> target)
{
    targetDisplay_->setText(target ? QString::number(*target) : QString());
}

void MainWindow::clockChanged(int16_t face)
{
    clockFace_->setValue(face);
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

// -- Closing

void MainWindow::closeEvent(QCloseEvent *event)
{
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
