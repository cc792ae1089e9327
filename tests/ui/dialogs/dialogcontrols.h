// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs' controls as their tests reach them: found by the names the
// dialogs' window definitions give them ("Text1(0)", "Combo1", "l1(23)"),
// as the main window's tests find its controls, never through members.

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/manualchoice.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/main/gradientbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>

// The control of `dialog` with that name; a failure of the test when there
// is none.
template <typename T = QWidget> T *Named(const QObject &dialog, const QString &name)
{
    // The search goes through the whole tree below the dialog, so a control inside a frame or
    // group is found from the dialog alone. Name and class must both match: a control of that name
    // but another class counts as missing.
    T *found = dialog.findChild<T *>(name);
    // This failure doesn't stop the test, and null goes back to the caller, so a null dereference
    // may follow the message that names the missing control.
    if (!found)
        ADD_FAILURE() << "the dialog has no " << T::staticMetaObject.className() << ' ' << name.toStdString();
    return found;
}

// Entry `index` of a control array of the definition: "Text1(0)".
inline QString Entry(const char *name, int index)
{
    // Entry("Frame1", 2) gives "Frame1(2)", the object name of the third frame, as indexes start
    // at 0.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The caller states N, and entries 0 to N - 1 must all exist. Each missing one reports its own
// failure and leaves null in its place, so the other entries keep their index.
template <typename T, std::size_t N> std::array<T *, N> NamedArray(const QObject &dialog, const char *name)
{
    std::array<T *, N> found{};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = Named<T>(dialog, Entry(name, static_cast<int>(i)));
    return found;
}

// All lookups run once, in the constructor. The pointers belong to the dialog's widget tree, so
// use them only while that dialog lives. Building one is cheap enough for a temporary, as in
// SettingsControls(d).targetEdits[1].
struct SettingsControls
{
    explicit SettingsControls(const QObject &d)
        : tabs(Named<TabStrip>(d, "LightTab1")), pages(NamedArray<QFrame, 3>(d, "Frame1")),
          targetGroup(Named<QGroupBox>(d, "Frame2")), targetLabels(NamedArray<QLabel, 2>(d, "Label3")),
          targetEdits(NamedArray<QLineEdit, 2>(d, "Text1")),
          reachableOnlyBox(Named<QCheckBox>(d, "reachableOnlyBox")),
          foundOnlyBox(Named<QCheckBox>(d, "foundOnlyBox")), timeList(Named<QComboBox>(d, "Combo1")),
          tickSlider(Named<QScrollBar>(d, "HS1")), tickValueLabel(Named<QLabel>(d, "Label4")),
          showSecondsBox(Named<QCheckBox>(d, "Check1")), noSoundsBox(Named<QCheckBox>(d, "Check2")),
          clockPreview(Named<ClockGauge>(d, "cptest")), buttons(NamedArray<ButtonEx, 3>(d, "ButtonEx1"))
    {
    }
    TabStrip *tabs;
    std::array<QFrame *, 3> pages;
    QGroupBox *targetGroup;
    std::array<QLabel *, 2> targetLabels;
    // Entry 0 is the lowest target and entry 1 the highest: 600 in the first with 400 in the
    // second is the inverted range that the message tests provoke.
    std::array<QLineEdit *, 2> targetEdits;
    QCheckBox *reachableOnlyBox, *foundOnlyBox;
    QComboBox *timeList;
    QScrollBar *tickSlider;
    QLabel *tickValueLabel;
    QCheckBox *showSecondsBox, *noSoundsBox;
    ClockGauge *clockPreview;
    std::array<ButtonEx *, 3> buttons; // Cancel, OK, Apply
};

// The label array takes its size from kManualLabels, so the lookup follows that constant when it
// changes.
struct ManualSetupControls
{
    explicit ManualSetupControls(const QObject &d)
        : numberLabels(NamedArray<ManualNumberLabel, kManualLabels>(d, "l1")),
          targetEdit(Named<QLineEdit>(d, "Text1")), findButton(Named<QPushButton>(d, "Command1"))
    {
    }
    // How many of the numbers are selected.
    int selectedCount() const
    {
        // isSelected() adds 1 or 0 for each label. Every label is dereferenced, so all of them
        // must have been found.
        int count = 0;
        for (const ManualNumberLabel *label : numberLabels)
            count += label->isSelected();
        return count;
    }
    std::array<ManualNumberLabel *, kManualLabels> numberLabels;
    QLineEdit *targetEdit;
    QPushButton *findButton;
};

// The same names stand for other controls in other dialogs: "Label4" is the mail link here but the
// tick value in the settings, and "Label1" is the title here but the introduction in the
// agreement. Pass the dialog that fits the struct, since a lookup by name and class may not notice
// a wrong one.
struct AboutControls
{
    explicit AboutControls(const QObject &d)
        : logo(Named<QLabel>(d, "Image1")), titleLabel(Named<QLabel>(d, "Label1")),
          versionLabel(Named<QLabel>(d, "Label2")), noticeLabel(Named<QLabel>(d, "Label3")),
          mailLink(Named<QLabel>(d, "Label4")), webCaption(Named<QLabel>(d, "Label5")),
          webLink(Named<QLabel>(d, "Label6")), okButton(Named<ButtonEx>(d, "ButtonEx1"))
    {
    }
    // Both links are plain labels, so tests click them with the mouse and read their colour from
    // the palette.
    QLabel *logo, *titleLabel, *versionLabel, *noticeLabel, *mailLink, *webCaption, *webLink;
    ButtonEx *okButton;
};

struct AgreementControls
{
    explicit AgreementControls(const QObject &d)
        : headerBand(Named<GradientBox>(d, "Picture1")), titleLabel(Named<QLabel>(d, "Label2")),
          introLabel(Named<QLabel>(d, "Label1")), agreementText(Named<QPlainTextEdit>(d, "Text1")),
          choices(NamedArray<QRadioButton, 2>(d, "Option1")), continueButton(Named<ButtonEx>(d, "cmd1"))
    {
    }
    GradientBox *headerBand;
    QLabel *titleLabel, *introLabel;
    QPlainTextEdit *agreementText;
    // Tests pick the answer by index, 0 to accept and 1 to decline, so this order must hold.
    std::array<QRadioButton *, 2> choices; // agree, do not agree
    ButtonEx *continueButton;
};

struct CodeControls
{
    explicit CodeControls(const QObject &d)
        : codeEdit(Named<QLineEdit>(d, "codeEdit")), problemLabel(Named<QLabel>(d, "problemLabel")),
          playButton(Named<QPushButton>(d, "playButton")), cancelButton(Named<QPushButton>(d, "cancelButton"))
    {
    }
    QLineEdit *codeEdit;
    // Holds the reason a code was refused, and is empty again once the player types.
    QLabel *problemLabel;
    QPushButton *playButton, *cancelButton;
};
