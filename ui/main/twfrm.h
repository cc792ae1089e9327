#pragma once

// The main window, captioned "The Kelvaro": the board of number tiles, the
// six number slots, the target display, the clock face, the game and answer
// buttons, the search status and the answer list, and the menu bar. It
// exists once: created on first use, reachable from every part of the
// program until it is closed. The dialogs reach it through MainForm() and
// write to its public controls directly.
//
// The target roll and the search let pending window events run, so clicks
// arrive in the middle of them. The window keeps them safe: a click that
// ends a game makes the roll and the search leave the new game alone, and
// closing stops both and removes the window only once neither is on the
// stack.

#include "controls/button/buttonex.h"
#include "core/board.h"
#include "core/layout.h"
#include "platform/sound.h"
#include "solver/answerlist.h"
#include "solver/solver.h"

#include <QByteArray>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class ClockGauge;

// The dialogs the menu opens; an unset hook does nothing.
struct TWfrmDialogs
{
    std::function<void()> showSettings;    // SettingFrm modally
    std::function<void()> showManualSetup; // ManualFrm modally; fills ChosenNumbers, ManualReady,
                                           // the slots and lbTarget; the main window then goes on
                                           // with its own manual path (sort, search) if ManualReady
    std::function<void()> showAbout;       // AboutFrm modally
};

// A picture box: shows a kept image, so what was painted on it survives
// repaints; tells when its size changes.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    QImage &image() { return image_; }
    const QImage &image() const { return image_; }

signals:
    void Resize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage image_;
};

class TWfrm : public QMainWindow
{
    Q_OBJECT

public:
    // The sound goes to `sound`, or to the audio device when none is given.
    explicit TWfrm(std::unique_ptr<platform::SoundOutput> sound = nullptr);
    ~TWfrm() override;

    // -- Controls
    PictureBox *Picture4 = nullptr;
    PictureBox *Picture3 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *lbTarget = nullptr;
    std::array<QLabel *, kSlotCount> Label2{};
    QLabel *lbinst = nullptr;
    std::array<ButtonEx *, kTileCount> btnPick{};
    QPushButton *Command1 = nullptr;
    QPushButton *cmdAnswer = nullptr;
    QLabel *LBa = nullptr;
    QListWidget *List1 = nullptr;
    ClockGauge *cp1 = nullptr;
    QTimer *Timer1 = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuSettings = nullptr;
    QAction *mnuSetup = nullptr;
    QAction *mnuAbout = nullptr;

    // -- Fields
    int16_t ClockTicks = 0;
    QByteArray MusicData;
    int32_t ScreenWidthTwips = 0;
    int32_t ScreenHeightTwips = 0;
    // The tiles' hidden numbers (their tags).
    BoardTags btnPickTag;

    // -- Routines
    void GetSettings();
    void PositionControls();
    // The layout for a screen of that many pixels (previews of other screens).
    void PositionControls(QSize screenPixels);
    void ScrambleNos();
    int16_t DrawTarget(int16_t highestTarget, int16_t lowestTarget);
    void SetDialogs(TWfrmDialogs dialogs);

    // -- Event handlers
    void btnPick_Click(int index);
    void Command1_Click();
    void cmdAnswer_Click();
    void Timer1_Timer();
    void mnuSetup_Click();

    // The layout last applied, in twips.
    const Layout &controlLayout() const { return layout_; }
    // The design sizes and the title bar height the layout uses.
    static DesignSizes designSizes();
    static constexpr int kCaptionHeightPx = 18;
    // The decoded music; null when it could not be decoded. Decoding starts
    // at load beside the window, so the window shows at once; this waits
    // for it.
    const platform::PcmAudio *music();
    // How long decoding the music took, in milliseconds (waits for it).
    double musicDecodeMs();
    // The search's state, for the dialogs and tests.
    solver::Solver &searchControl() { return solver_; }
    // Events are let run at most this often during a search (milliseconds);
    // the status and the list are redrawn at most once per frame.
    void setSearchYieldInterval(int ms) { yieldIntervalMs_ = ms; }

    // A game counter: every new game (PLAY AGAIN, a manual setup) moves it on,
    // so a roll or a search that yielded can tell its game is gone.
    uint64_t gameNumber() const { return gameNumber_; }
    // Routines that let events run and are still on the stack.
    int busyDepth() const { return busyDepth_; }
    bool rolling() const { return rolling_; }
    bool searching() const { return searching_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class SearchHost;
    class BusyScope;

    void CreateControls();
    void PaintPanels();
    void LoadMusic();
    void StopSound();
    void PlayMusic();
    void RunSearch(int32_t target);
    bool ChosenNumbersComplete() const;
    void ClearAnswerList();
    void LeaveBusy();
    void SetManualSetupAvailable();

    TWfrmDialogs dialogs_;
    std::unique_ptr<platform::SoundOutput> sound_;
    struct DecodedMusic
    {
        std::shared_ptr<const platform::PcmAudio> pcm;
        double ms = 0;
    };
    const DecodedMusic &Music();
    std::shared_future<DecodedMusic> music_;
    solver::Solver solver_;
    solver::AnswerList answers_; // what List1 holds, for the search's lookups
    Layout layout_;
    QImage formImage_;
    uint64_t gameNumber_ = 0;
    int busyDepth_ = 0;
    bool rolling_ = false;
    bool searching_ = false;
    bool closing_ = false;
    int yieldIntervalMs_ = 4;
};

// The main window, created on first use.
TWfrm &MainForm();

// The main window if it exists (it is gone once it has been closed).
TWfrm *ExistingMainForm();
