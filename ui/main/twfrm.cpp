/*
 * Runs a numbers game in one window: picked tiles fill the slots, START rolls a target and starts
 * the clock, and a search lists answers once the round has ended. The captions of Command1 and
 * cmdAnswer hold the state of play, so a click acts on the text it finds. Rolls, searches and
 * dialogs let events run while they are on the stack; BusyScope counts them, and a closed window
 * is deleted only when the count is zero. gameNumber_ rises with a new board or a manual setup,
 * which tells a routine still running that its game is over.
 */
#include "ui/main/twfrm.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "core/gameclock.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "core/regvalues.h"
#include "platform/formdefinition.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "platform/wave.h"
#include "ui/main/gradient.h"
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
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window MainForm() made, or null. closeEvent clears it before the deletion takes place, so
// the next MainForm() builds a new window instead of returning one that is closing.
TWfrm *theMainForm = nullptr;

// Command1_Click compares the button's text with these three to choose its branch, so whatever is
// set on Command1 must be one of them, letter for letter.
const QString kStart = QStringLiteral("START");
const QString kStop = QStringLiteral("STOP");
const QString kPlayAgain = QStringLiteral("PLAY AGAIN");
// RunSearch puts the caption from the solver's report on cmdAnswer, and the next click compares
// that text with these two.
const QString kShowAnswers = QString::fromLatin1(solver::kCaptionShowAnswers);
const QString kStopSearch = QString::fromLatin1(solver::kCaptionStopSearch);
const QString kSearching = QStringLiteral("Searching...");
const QString kInstructions = QStringLiteral(
    "Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the "
    "numbers 25, 50, 75 and 100.");

// Colours as 0x00BBGGRR.
constexpr platform::ColorValue kFormTo = 0xFFC0C0, kFormFrom = 0xC0E0FF;
constexpr platform::ColorValue kPicture4To = 0xC0E0FF, kPicture4From = 0x004080;
constexpr platform::ColorValue kPicture3To = 0x0080FF, kPicture3From = 0xC0E0FF;

QColor ToQColor(platform::ColorValue c)
{
    // Red is the low byte: kFormFrom, 0xC0E0FF, gives red 255, green 224 and blue 192.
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

// The number at the start of a text, as the settings' show-seconds value is
// read: blanks, a sign and digits; 0 when there is none.
long LeadingNumber(const std::string &text)
{
    // " -12 s" gives -12 and "yes" gives 0. The casts to unsigned char matter because isspace and
    // isdigit are undefined for negative values other than EOF.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    // No digit is taken once the value has reached 100,000,000, so the largest result is
    // 999,999,999 and cannot overflow a 32-bit long.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

void Place(QWidget *w, const TwipsRect &r)
{
    const PixelRect p = ToPixels(r, platform::TwipsPerPixelX(), platform::TwipsPerPixelY());
    w->setGeometry(p.left, p.top, p.width, p.height);
}

} // namespace

// -- PictureBox

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // Qt then does not clear the background before painting; the kept image, made at the widget's
    // size, covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // A size the kept image already has (the first show of a laid-out box)
    // keeps what was painted.
    if (image_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Window));
    // The new image must be in place before Resize is emitted, because the listeners paint
    // straight into image().
    image_ = resized;
    emit Resize();
}

// -- Re-entry bookkeeping

// Marks a routine that lets events run; the window is deleted only when none
// is left on the stack.
class TWfrm::BusyScope
{
public:
    explicit BusyScope(TWfrm &w)
        : w_(w)
    {
        ++w_.busyDepth_;
        // This reads rolling_ and searching_, so a routine sets its flag before the scope opens
        // and clears it before the scope ends; otherwise the menu item keeps the wrong state.
        w_.SetManualSetupAvailable();
    }
    ~BusyScope() { w_.LeaveBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    TWfrm &w_;
};

// The search's link to the window: progress on LBa and answers into List1,
// redrawn at most once per frame; events are let run at most every few
// milliseconds (and at the first check point, so a click already waiting is
// not kept waiting).
class TWfrm::SearchHost : public solver::SearchHost
{
public:
    SearchHost(TWfrm &w, uint64_t game)
        : w_(w)
        , game_(game)
    {
        sinceFlush_.start();
        sincePump_.start();
    }

    // Only the newest count is kept, and Flush turns it into text, so frequent calls cost no label
    // updates.
    void ShowProgress(int32_t combinationCount) override { progress_ = combinationCount; }

    void Yield() override
    {
        // Flushing comes before the events are run, so the repaint handled there already shows the
        // new text. The two timers are separate: the screen has its 16 ms frame, the events have
        // yieldIntervalMs_.
        if (first_ || sinceFlush_.elapsed() >= kFrameMs) {
            Flush();
            sinceFlush_.restart();
        }
        if (first_ || sincePump_.elapsed() >= w_.yieldIntervalMs_) {
            QCoreApplication::processEvents();
            sincePump_.restart();
        }
        first_ = false;
    }

    // Asks answers_ and not List1, because answers still waiting in pending_ are not in the list
    // yet.
    bool HasAnswer(const std::string &text) const override { return w_.answers_.Contains(text); }

    void AppendAnswer(const std::string &text) override
    {
        // A text is queued only when answers_ accepts it, so List1 and answers_ have equal counts
        // after a flush, which RunSearch relies on.
        if (current() && w_.answers_.Append(text))
            pending_.push_back(QString::fromStdString(text));
    }

    std::size_t AnswerCount() const override { return w_.answers_.Count(); }

    void Flush()
    {
        // After a close or a new game the batch is not shown, so answers to the old target do not
        // land in the new game's list.
        if (!current())
            return;
        if (progress_) {
            w_.LBa->setText(QString::fromStdString(solver::ProgressText(*progress_)));
            progress_.reset();
        }
        if (!pending_.isEmpty()) {
            w_.List1->addItems(pending_);
            pending_.clear();
        }
    }

private:
    static constexpr int kFrameMs = 16;

    bool current() const { return !w_.closing_ && w_.gameNumber_ == game_; }

    TWfrm &w_;
    const uint64_t game_;
    QElapsedTimer sinceFlush_, sincePump_;
    bool first_ = true;
    std::optional<int32_t> progress_;
    QStringList pending_;
};

// -- The window

TWfrm::TWfrm(std::unique_ptr<platform::SoundOutput> sound)
    : sound_(sound ? std::move(sound) : std::make_unique<platform::AudioSinkOutput>())
{
    setWindowTitle(QStringLiteral("The Kelvaro"));
    // The layout expects the window to cover the whole (primary) screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    CreateControls();

    // The order matters: positioning measures the labels and the menu bar made by CreateControls,
    // and GetSettings sets a value on cp1.
    PositionControls();
    GetSettings();
    Timer1->setInterval(GameState.TimerInterval);
    ScrambleNos();
    LoadMusic();
}

TWfrm::~TWfrm()
{
    // Covers a window deleted without having been closed; closeEvent has otherwise cleared the
    // pointer already.
    if (theMainForm == this)
        theMainForm = nullptr;
}

DesignSizes TWfrm::designSizes()
{
    return DesignSizes{};
}

void TWfrm::CreateControls()
{
    mnuExit = menuBar()->addAction(QStringLiteral("E&xit"));
    mnuSettings = menuBar()->addAction(QStringLiteral("&Setting"));
    mnuSetup = menuBar()->addAction(QStringLiteral("&Manual setup"));
    mnuAbout = menuBar()->addAction(QStringLiteral("&About"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuSettings, &QAction::triggered, this, [this] {
        // Keeps the window alive while the dialog runs: a close handled meanwhile leaves the
        // deletion to the end of this scope.
        BusyScope busy(*this);
        if (dialogs_.showSettings)
            dialogs_.showSettings();
    });
    connect(mnuSetup, &QAction::triggered, this, &TWfrm::mnuSetup_Click);
    connect(mnuAbout, &QAction::triggered, this, [this] {
        BusyScope busy(*this);
        if (dialogs_.showAbout)
            dialogs_.showAbout();
    });

    auto *form = new PictureBox(this);
    form->setPalette(QPalette(ToQColor(kFormFrom)));
    setCentralWidget(form);
    connect(form, &PictureBox::Resize, this, [this, form] {
        PaintGradient(*this, form->image(), kFormTo, kFormFrom, 2);
        form->update();
    });

    Picture4 = new PictureBox(form);
    Picture3 = new PictureBox(Picture4);
    Picture2 = new PictureBox(Picture3);
    Picture2->setPalette(QPalette(Qt::black));
    connect(Picture4, &PictureBox::Resize, this, &TWfrm::PaintPanels);

    const DesignSizes design = designSizes();
    lbTarget = new QLabel(Picture2);
    lbTarget->setAlignment(Qt::AlignCenter);
    lbTarget->setFont(ArialBold(design.targetFontPoints));
    SetColours(lbTarget, Qt::black, QColor(0, 255, 0));

    for (int i = 0; i < kSlotCount; ++i) {
        Label2[i] = new QLabel(QStringLiteral("100"), Picture4);
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setFont(ArialBold(design.slotFontPoints));
    }

    lbinst = new QLabel(kInstructions, form);
    lbinst->setWordWrap(true);
    lbinst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbinst->setFont(ArialBold(10));

    // When the definition or a control in it is missing, the tiles and the clock are set up with
    // create() instead.
    const std::optional<platform::FormDefinition> definition =
        platform::FormDefinition::load(QStringLiteral(":/forms/twfrm.json"));
    // Tile 0 is in the window's definition; the others are copies of it.
    const platform::ControlDefinition *tile = definition ? definition->control(QStringLiteral("btnPick"), 0) : nullptr;
    for (int i = 0; i < kTileCount; ++i) {
        btnPick[i] = new ButtonEx(form);
        if (tile)
            btnPick[i]->load(tile->properties);
        else
            btnPick[i]->create();
        connect(btnPick[i], &ButtonEx::Click, this, [this, i] { btnPick_Click(i); });
    }

    Command1 = new QPushButton(kStart, form);
    Command1->setFont(ArialBold(16));
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &TWfrm::Command1_Click);

    cmdAnswer = new QPushButton(kShowAnswers, form);
    cmdAnswer->setFont(ArialBold(10));
    cmdAnswer->hide();
    connect(cmdAnswer, &QPushButton::clicked, this, &TWfrm::cmdAnswer_Click);

    LBa = new QLabel(form);
    LBa->setFont(ArialBold(10));
    LBa->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LBa->hide();

    List1 = new QListWidget(form);
    List1->setFont(ArialBold(12));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->hide();

    cp1 = new ClockGauge(form);
    if (const platform::ControlDefinition *def = definition ? definition->control(QStringLiteral("cp1")) : nullptr)
        cp1->load(def->properties);
    else
        cp1->create();

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TWfrm::Timer1_Timer);
}

void TWfrm::SetDialogs(TWfrmDialogs dialogs)
{
    dialogs_ = std::move(dialogs);
}

void TWfrm::PositionControls()
{
    const auto [widthPx, heightPx] = GetScreenSize();
    PositionControls(QSize(widthPx, heightPx));
}

void TWfrm::PositionControls(QSize screenPixels)
{
    const int widthPx = screenPixels.width(), heightPx = screenPixels.height();
    const double tppY = platform::TwipsPerPixelY();
    LayoutInput in;
    in.screenWidthPx = widthPx;
    in.screenHeightPx = heightPx;
    in.twipsPerPixelX = platform::TwipsPerPixelX();
    in.twipsPerPixelY = tppY;
    in.captionHeightPx = kCaptionHeightPx;
    in.menuHeightPx = menuBar()->sizeHint().height();
    in.design = designSizes();
    const QFont targetFont = lbTarget->font();
    const QFont slotFont = Label2[0]->font();
    auto measure = [tppY](QFont font) {
        // Each measurer owns a copy of the font and changes its size on every call, so the layout
        // can try several sizes without touching the labels. Pixels times twips per pixel gives
        // twips: 20 pixels at 15 are 300.
        return [font, tppY](std::string_view text, int points) mutable {
            font.setPointSize(points);
            return QFontMetricsF(font).boundingRect(QString::fromUtf8(text.data(), qsizetype(text.size()))).height() * tppY;
        };
    };
    in.targetTextHeight = measure(targetFont);
    in.slotTextHeight = measure(slotFont);
    // The leading :: picks the free layout function, which works out the rectangles; without it
    // the name would mean this class's own methods.
    layout_ = ::PositionControls(in);
    const Layout &L = layout_;
    ScreenWidthTwips = L.screenWidthTwips;
    ScreenHeightTwips = L.screenHeightTwips;

    Place(Picture4, L.picture4);
    Place(Picture3, L.picture3);
    Place(Picture2, L.picture2);
    Place(lbTarget, L.lbTarget);
    QFont fitted = targetFont;
    fitted.setPointSize(L.targetFontPoints);
    lbTarget->setFont(fitted);

    QFont slotFitted = slotFont;
    slotFitted.setPointSize(L.slotFontPoints);
    for (int i = 0; i < kSlotCount; ++i) {
        Place(Label2[i], L.label2[i]);
        SetColours(Label2[i], QColor(6, 120, 255), Qt::white);
        Label2[i]->setFont(slotFitted);
        // btnPick_Click takes an empty text as a free slot, so the "100" from CreateControls has
        // to go. Positioning therefore also resets the look of the board: slots emptied, tiles
        // shown.
        Label2[i]->clear();
        Label2[i]->show();
    }

    Place(lbinst, L.lbinst);
    Place(cmdAnswer, L.cmdAnswer);
    Place(LBa, L.lba);
    for (int i = 0; i < kTileCount; ++i) {
        Place(btnPick[i], L.btnPick[i]);
        btnPick[i]->show();
    }
    Place(Command1, L.command1);

    // Sized with AutoSize on, so the gauge centres itself in its new size,
    // then fixed with the radius the layout chose. A hidden widget hears of
    // its new size only when shown, so the gauge is told here.
    cp1->setAutoSize(true);
    const QSize oldSize = cp1->size();
    Place(cp1, L.cp1);
    QResizeEvent resized(cp1->size(), oldSize);
    QCoreApplication::sendEvent(cp1, &resized);
    cp1->setAutoSize(false);
    cp1->setRadius(L.cp1Radius);
    cp1->show();

    Place(List1, L.list1);
    // Only Picture4's Resize is connected to PaintPanels, and Picture3 is placed after it, so both
    // gradients are painted once more at their final sizes.
    PaintPanels();
}

void TWfrm::PaintPanels()
{
    for (PictureBox *box : {Picture4, Picture3}) {
        // A box not shown yet hears of its new size only at its first show, so its image can still
        // have the old one. Making it here lets resizeEvent find equal sizes later and keep the
        // gradient.
        if (box->image().size() != box->size()) {
            box->image() = QImage(box->size(), QImage::Format_RGB32);
            box->image().fill(Qt::black);
        }
    }
    PaintGradient(Picture4->frameGeometry().size(), Picture4->image(), kPicture4To, kPicture4From, 2);
    PaintGradient(Picture3->frameGeometry().size(), Picture3->image(), kPicture3To, kPicture3From, 2);
    Picture4->update();
    Picture3->update();
}

void TWfrm::GetSettings()
{
    // The value arrives in RegResult as a number or a text. Both pass through LeadingNumber, so 1
    // and "1" show the seconds, while 0, "off" or a value of another kind hides them.
    ReadRegValue(HKEY_CURRENT_USER, kSettingsKey, "ShowSeconds");
    std::string text;
    if (const auto *number = std::get_if<int32_t>(&RegResult))
        text = std::to_string(*number);
    else if (const auto *s = std::get_if<std::string>(&RegResult))
        text = *s;
    cp1->setShowValue(LeadingNumber(text) != 0);
}

void TWfrm::ScrambleNos()
{
    ::ScrambleNos(btnPickTag, ProgramRandom());
    // A roll or search still on the stack compares its saved number with this one and leaves the
    // new board alone.
    ++gameNumber_;
}

void TWfrm::LoadMusic()
{
    QFile resource(QStringLiteral(":/WAVE/CLOCK30"));
    if (resource.open(QIODevice::ReadOnly))
        MusicData = resource.readAll();
    // The decoder reads its own copy of the bytes (sharing them with
    // MusicData, which is never written again).
    music_ = std::async(std::launch::async, [data = MusicData] {
                 QElapsedTimer timer;
                 timer.start();
                 std::optional<platform::PcmAudio> pcm = platform::DecodeWave(std::span<const uint8_t>(
                     reinterpret_cast<const uint8_t *>(data.constData()), std::size_t(data.size())));
                 DecodedMusic decoded;
                 decoded.ms = double(timer.nsecsElapsed()) / 1e6;
                 // A failed decode leaves pcm null, which PlayMusic takes as nothing to play.
                 if (pcm)
                     decoded.pcm = std::make_shared<const platform::PcmAudio>(std::move(*pcm));
                 return decoded;
             }).share();
}

const TWfrm::DecodedMusic &TWfrm::Music()
{
    static const DecodedMusic none;
    // get() waits while the decoding is still under way, so an early caller can block. The shared
    // future keeps the result, which makes the returned reference usable after the call.
    return music_.valid() ? music_.get() : none;
}

const platform::PcmAudio *TWfrm::music()
{
    return Music().pcm.get();
}

double TWfrm::musicDecodeMs()
{
    return Music().ms;
}

void TWfrm::PlayMusic()
{
    if (const auto &pcm = Music().pcm)
        sound_->Play(pcm);
}

void TWfrm::StopSound()
{
    sound_->Purge();
}

bool TWfrm::ChosenNumbersComplete() const
{
    // Only the first six entries count: 100, 7, 5, 3, 2, 1 passes, and a 0 in any of those places
    // fails. Later entries are not looked at.
    const std::vector<int32_t> &n = GameState.ChosenNumbers;
    if (n.size() < 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (n[i] < 1)
            return false;
    return true;
}

void TWfrm::ClearAnswerList()
{
    // The two are cleared together, since RunSearch takes unequal counts as a sign that the list
    // was changed elsewhere.
    List1->clear();
    answers_.Clear();
}

void TWfrm::LeaveBusy()
{
    --busyDepth_;
    SetManualSetupAvailable();
    // Does the deletion that closeEvent put off. It is deleteLater because callers still read
    // closing_ and gameNumber_ after their scope has ended.
    if (closing_ && busyDepth_ == 0)
        deleteLater();
}

void TWfrm::SetManualSetupAvailable()
{
    mnuSetup->setEnabled(!rolling_ && !searching_ && !closing_);
}

// -- Board and target

void TWfrm::btnPick_Click(int index)
{
    if (index < 0 || index >= kTileCount || btnPick[index]->isHidden() || GameState.ChosenNumbers.size() > 6)
        return;
    std::array<bool, kSlotCount> slotFree;
    for (int i = 0; i < kSlotCount; ++i)
        slotFree[i] = Label2[i]->text().isEmpty();
    const QString tag = QString::fromStdString(btnPickTag[index]);
    if (const std::optional<int> slot = SlotForPick(index, slotFree)) {
        Label2[*slot]->setText(tag);
        btnPick[index]->hide();
    }
    GameState.ChosenNumbers.push_back(tag.toInt());
    if (GameState.ChosenNumbers.size() - 1 == 6) {
        for (ButtonEx *tile : btnPick)
            tile->hide();
        lbinst->hide();
        BubbleSort(GameState.ChosenNumbers);
        Command1->setEnabled(true);
        for (int i = 0; i < kSlotCount; ++i)
            Label2[i]->setText(QString::number(GameState.ChosenNumbers[i]));
    }
}

int16_t TWfrm::DrawTarget(int16_t highestTarget, int16_t lowestTarget)
{
    ClearAnswerList();
    RandomGenerator &random = ProgramRandom();
    random.Randomize();
    const uint64_t game = gameNumber_;
    rolling_ = true;
    int16_t target = 0;
    {
        BusyScope busy(*this);
        for (int i = 0; i < kTargetRollSteps; ++i) {
            // Each step draws a full target, and the last one drawn is the game's; the earlier
            // ones are only for show.
            target = TargetFromRandom(random.Next(), highestTarget, lowestTarget);
            // A click handled in the pause may have ended this game or the
            // window: the roll then leaves the display alone.
            if (closing_ || game != gameNumber_)
                break;
            lbTarget->setText(QString::number(target));
            // Paints the number and handles waiting clicks. The sleep after it blocks the window,
            // so a click made then is handled at the next step, or after the roll.
            QCoreApplication::processEvents();
            QThread::msleep(kTargetRollPauseMs);
        }
        rolling_ = false;
    }
    return target;
}

// -- Game and clock

void TWfrm::Command1_Click()
{
    const QString caption = Command1->text();
    if (caption == kStart) {
        // STOP is shown before the roll, so a click during it enters this method again from inside
        // DrawTarget and takes the STOP branch.
        Command1->setText(kStop);
        const uint64_t game = gameNumber_;
        const int16_t target = DrawTarget(GameState.HighestTarget, GameState.LowestTarget);
        if (closing_ || game != gameNumber_)
            return;
        lbTarget->setText(QString::number(target));
        // A STOP clicked during the roll has ended the clock before it began.
        if (Command1->text() == kStop)
            Timer1->start();
    } else if (caption == kStop) {
        StopSound();
        Timer1->stop();
        Command1->setText(kPlayAgain);
        cmdAnswer->show();
        cmdAnswer->setEnabled(true);
    } else if (caption == kPlayAgain) {
        Timer1->stop();
        // A click on the stop caption enables PLAY AGAIN at once, so this branch can run inside a
        // search that has not returned yet.
        if (searching_)
            solver_.Stop(); // a search still unwinding belongs to the old game
        cp1->setValue(0);
        ClockTicks = 0;
        lbTarget->clear();
        ScrambleNos();
        for (QLabel *slot : Label2)
            slot->clear();
        for (ButtonEx *tile : btnPick)
            tile->show();
        lbinst->show();
        Command1->setText(kStart);
        Command1->setEnabled(false);
        cmdAnswer->hide();
        cmdAnswer->setEnabled(true);
        cmdAnswer->setText(kShowAnswers);
        LBa->hide();
        List1->hide();
    }
}

void TWfrm::Timer1_Timer()
{
    const TickOutcome tick = ClockTick(ClockTicks, GameState.TimeAllowed, GameState.NoSounds);
    if (tick.startMusic)
        PlayMusic();
    ClockTicks = tick.faceValue;
    cp1->setValue(ClockTicks);
    if (tick.timeUp) {
        Command1->setText(kPlayAgain);
        Timer1->stop();
        cmdAnswer->show();
        // Only the count goes back to 0; the clock face keeps its last value until PLAY AGAIN
        // resets it.
        ClockTicks = 0;
    }
}

// -- The answer search

void TWfrm::RunSearch(int32_t target)
{
    // List1 is the record of the answers; a dialog may have emptied it.
    if (std::size_t(List1->count()) != answers_.Count()) {
        // With 40 texts known and an emptied list, the counts 40 and 0 differ, and answers_ is
        // rebuilt from the rows that are left.
        answers_.Clear();
        for (int i = 0; i < List1->count(); ++i)
            answers_.Append(List1->item(i)->text().toStdString());
    }
    const uint64_t game = gameNumber_;
    searching_ = true;
    std::optional<solver::SearchReport> report;
    {
        BusyScope busy(*this);
        SearchHost host(*this, game);
        try {
            report = solver_.SolveTarget(GameState.ChosenNumbers, target, host);
        } catch (const std::exception &) {
            // Refused input: nothing was searched.
        }
        // Shows the answers found since the last frame, which would otherwise be missing from the
        // list.
        host.Flush();
        searching_ = false;
    }
    if (!report || closing_ || game != gameNumber_)
        return;
    LBa->setText(QString::fromStdString(report->status));
    cmdAnswer->setText(QString::fromStdString(report->answerCaption));
}

void TWfrm::cmdAnswer_Click()
{
    const QString caption = cmdAnswer->text();
    const uint64_t game = gameNumber_;
    if (caption == kShowAnswers) {
        bool numeric = false;
        // Only asks whether the label holds a number; it is empty after PLAY AGAIN, and then no
        // search starts.
        lbTarget->text().toInt(&numeric);
        if (!ChosenNumbersComplete() || !numeric)
            return;
        solver_.ResetCombinationCount();
        cmdAnswer->setText(kStopSearch);
        Command1->setEnabled(false);
        LBa->setText(kSearching);
        LBa->show();
        List1->show();
        {
            BusyScope busy(*this);
            // Lets the new captions paint before the search begins. A click or close handled here
            // is caught by the test below.
            QCoreApplication::processEvents();
        }
        if (closing_ || game != gameNumber_)
            return;
        // Target and numbers are read again, because the events just handled may have changed
        // them.
        const int32_t target = lbTarget->text().toInt(&numeric);
        if (numeric && ChosenNumbersComplete())
            RunSearch(target);
        // The search let events run: a new game or a close may have come.
        if (closing_ || game != gameNumber_)
            return;
    } else if (caption == kStopSearch) {
        // A click during a search arrives through SearchHost::Yield, so the rest of this method
        // runs before the outer RunSearch returns.
        solver_.Stop();
    }
    if (solver_.SearchRunning() == -1)
        cmdAnswer->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setText(kPlayAgain);
}

void TWfrm::mnuSetup_Click()
{
    if (rolling_ || searching_ || closing_)
        return;
    {
        BusyScope busy(*this);
        if (dialogs_.showManualSetup)
            dialogs_.showManualSetup();
    }
    if (closing_ || GameState.ManualReady == kFalse)
        return;
    // Cleared at once, so that a dialog later left without a new setup ends at the test above.
    GameState.ManualReady = kFalse;
    BubbleSort(GameState.ChosenNumbers);
    // With fewer than six numbers the remaining slots stay empty, and ChosenNumbersComplete keeps
    // the search from starting.
    for (int i = 0; i < kSlotCount; ++i)
        Label2[i]->setText(i < int(GameState.ChosenNumbers.size()) ? QString::number(GameState.ChosenNumbers[i])
                                                                    : QString());
    ++gameNumber_;
    const uint64_t game = gameNumber_;
    solver_.ResetCombinationCount();
    lbinst->hide();
    for (ButtonEx *tile : btnPick)
        tile->hide();
    cmdAnswer->setEnabled(true);
    cmdAnswer->setText(kStopSearch);
    cmdAnswer->show();
    LBa->setText(kSearching);
    LBa->show();
    ClearAnswerList();
    List1->show();
    Command1->setEnabled(false);
    Command1->setText(kPlayAgain);
    {
        BusyScope busy(*this);
        QCoreApplication::processEvents();
    }
    if (closing_ || game != gameNumber_)
        return;
    bool numeric = false;
    // The target is whatever number lbTarget shows; this method does not set it.
    const int32_t target = lbTarget->text().toInt(&numeric);
    if (numeric && ChosenNumbersComplete())
        RunSearch(target);
    if (closing_ || game != gameNumber_)
        return;
    Command1->setEnabled(true);
    // Stays off after a manual setup until PLAY AGAIN enables it for the next game.
    cmdAnswer->setEnabled(false);
}

// -- Closing

void TWfrm::closeEvent(QCloseEvent *event)
{
    // Set first, so that routines ended by the steps below see it and leave the window alone.
    closing_ = true;
    StopSound();
    Timer1->stop();
    solver_.Stop();
    SetManualSetupAvailable();
    // A dialog opened from the menu ends with the window.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        modal->close();
    if (theMainForm == this)
        theMainForm = nullptr;
    event->accept();
    // With a routine still on the stack, the last LeaveBusy deletes the window instead.
    if (busyDepth_ == 0)
        deleteLater();
}

TWfrm &MainForm()
{
    // Made on first use and again after a close. The window deletes itself, so a reference must
    // not be kept past its closing.
    if (!theMainForm)
        theMainForm = new TWfrm;
    return *theMainForm;
}

TWfrm *ExistingMainForm()
{
    return theMainForm;
}
