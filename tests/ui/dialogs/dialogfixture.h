// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dialog test's surroundings: a private settings store holding the key,
// and message boxes and links recorded instead of
// shown or opened.

#include "tests/core/privatesettings.h"
#include "ui/dialogs/dialogservices.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Message
{
    QString text, title;
    bool operator==(const Message &) const = default;
};

inline void PrintTo(const Message &m, std::ostream *os)
{
    *os << '"' << m.title.toStdString() << "\": \"" << m.text.toStdString() << '"';
}

class DialogTest : public ::testing::Test
{
protected:
    PrivateSettings settings;
    std::vector<Message> messages;
    std::vector<QUrl> opened;

    static inline const std::string kKeyLine = "[Software\\Velmaro\\Tarrowin]\n";

    void SetUp() override
    {
        settings.write(kKeyLine);
        SetInformationBox([this](QWidget *, const QString &text, const QString &title) {
            messages.push_back({text, title});
        });
        SetUrlOpener([this](const QUrl &url) {
            opened.push_back(url);
            return true;
        });
    }

    void TearDown() override
    {
        SetInformationBox({});
        SetUrlOpener({});
    }

    // Shows a window and waits until it can take the keyboard focus.
    static void Show(QWidget &window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Moves the focus to `to` and lets the check of the box that lost it run.
    static void MoveFocus(QWidget &to)
    {
        to.setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};
