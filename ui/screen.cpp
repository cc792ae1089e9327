// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

// Centres windows on the primary screen: CentreForm takes the size from GetScreenSize and runs
// each axis through CentredPosition.
std::pair<int32_t, int32_t> GetScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, the zero size makes CentreForm use minus half the frame size.
    if (!screen)
        return {0, 0};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

double CentredPosition(double screenExtent, double windowExtent)
{
    return (screenExtent - windowExtent) / 2;
}

void CentreForm(QWidget &window)
{
    const auto [screenWidth, screenHeight] = GetScreenSize();
    // The frame counts title bar and borders, which move() also positions by.
    const QRect frame = window.frameGeometry();
    const double left = CentredPosition(screenWidth, frame.width());
    const double top = CentredPosition(screenHeight, frame.height());
    // A 1365 pixel screen and an 800 pixel frame give 282.5, rounded to 282.
    window.move(static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(top)));
}
