// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the dialogs shows whole: no label, button or check box cuts
// its text off, on any page.
#include "tests/support/cuttexts.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/codedialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/statisticsdialog.h"

#include <memory>

namespace {

using DialogTextsTest = DialogTest;

TEST_F(DialogTextsTest, EveryTextShowsWhole)
{
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
        {"settings", [] { return std::make_unique<SettingsDialog>(); }},
        {"manual setup", [] { return std::make_unique<ManualSetupDialog>(); }},
        {"about", [] { return std::make_unique<AboutDialog>(); }},
        {"agreement", [] { return std::make_unique<AgreementDialog>(); }},
        {"play a code", [] { return std::make_unique<CodeDialog>(); }},
        {"statistics", [] { return std::make_unique<StatisticsDialog>(QString()); }},
    };
    for (const auto &[name, make] : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        const QStringList cut = CutTexts(*dialog);
        EXPECT_TRUE(cut.isEmpty()) << name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
