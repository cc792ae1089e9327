// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board of the main window: the 24 face-down tiles, the picking
// instructions and the big START / STOP / PLAY AGAIN button below them. It
// draws what the game view says and tells what the player did: a tile
// clicked, a key on a tile, the button pressed.

#include "core/board.h"
#include "core/game.h"
#include "platform/propertybag.h"
#include "ui/main/layout.h"

#include <QObject>

#include <array>
#include <optional>

class ButtonEx;
class QLabel;
class QPushButton;
class QWidget;
namespace platform {
class FormDefinition;
}

class TileBoard : public QObject
{
    Q_OBJECT

public:
    // The tiles come from the window's definition: tile 0 ("btnPick(0)") is
    // stored there and the others are copies of it. They are loaded from it
    // when first placed.
    TileBoard(QWidget *form, const platform::FormDefinition *definition);

    void place(const Layout &layout);
    void show(const GameView &view);

    // The keyboard to a tile, or START; which tile has it (-1: none).
    void focusTile(int tile);
    void focusStart();
    int focusedTile() const;
    bool startHasFocus() const;

    QLabel *instructions() const { return instructions_; }

signals:
    void tileClicked(int tile);
    // A key without modifiers on tile `tile` (which still raises its own
    // key events).
    void tileKey(int tile, int key);
    void startPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<ButtonEx *, kTileCount> tiles_{};
    bool tilesLoaded_ = false;
    std::optional<platform::PropertyBag> tileProperties_; // btnPick(0)'s, until the tiles are loaded
    QLabel *instructions_;
    QPushButton *startButton_;
};
