// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/gamedialogs.h"

#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/codedialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/statisticsdialog.h"

// Builds the set of functions through which the main window gets its menu dialogs: each takes the
// window, creates a dialog with it as parent, connects what the dialog produces back to it and
// returns the dialog without showing it. Settings, a manual setup and a chosen code come back
// through signals, a replay through a callback that passes on playCode()'s result. The statistics
// function holds its own copy of roundsFile, so the caller's string need not outlive the call.
MainWindowDialogs GameDialogs(const QString &roundsFile)
{
    return MainWindowDialogs{
        .settings = [](MainWindow &w) -> QDialog * {
            auto *dialog = new SettingsDialog(&w, w.game().settings());
            QObject::connect(dialog, &SettingsDialog::applied, &w, &MainWindow::applySettings);
            return dialog;
        },
        .manualSetup = [](MainWindow &w) -> QDialog * {
            auto *dialog = new ManualSetupDialog(&w);
            // chosen() is still empty while the dialog is being created, so it is read on
            // accepted(); closing the dialog any other way leaves the game untouched.
            QObject::connect(dialog, &QDialog::accepted, &w, [&w, dialog] {
                if (dialog->chosen())
                    w.applyManualSetup(*dialog->chosen());
            });
            return dialog;
        },
        .code = [](MainWindow &w) -> QDialog * {
            auto *dialog = new CodeDialog(&w);
            QObject::connect(dialog, &CodeDialog::chosen, &w,
                             [&w](const CodedRound &round) { w.playCode(round.numbers, round.target); });
            return dialog;
        },
        .about = [](MainWindow &w) -> QDialog * { return new AboutDialog(&w); },
        .statistics = [roundsFile](MainWindow &w) -> QDialog * {
            auto *dialog = new StatisticsDialog(roundsFile, &w);
            if (const std::optional<platform::FileProblem> problem = w.roundsProblem())
                dialog->setUnsavedRound(*problem);
            // A round of the history is played again as its code would be.
            dialog->setReplay(
                [&w](const CodedRound &round) { return w.playCode(round.numbers, round.target); });
            return dialog;
        },
    };
}
