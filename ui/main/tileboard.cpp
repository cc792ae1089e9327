// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tileboard.h"

#include "controls/button/buttonex.h"
#include "platform/formdefinition.h"
#include "ui/main/placement.h"
#include "ui/main/returnpress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// "small number tile, row 1, place 3": what a screen reader says of a tile.
QString TileName(int tile)
{
    const int row = tile / kTilesPerRow + 1, place = tile % kTilesPerRow + 1;
    if (tile < kFirstLargeTile)
        //: What a screen reader says of a tile of the first two rows (1 to 10)
        return TileBoard::tr("small number tile, row %1, place %2").arg(row).arg(place);
    //: What a screen reader says of a tile of the last row (25, 50, 75 and 100)
    return TileBoard::tr("large number tile, row %1, place %2").arg(row).arg(place);
}

QString StartCaption(StartAction action)
{
    switch (action) {
    case StartAction::Start:
        //: The big button: the target rolls and the clock starts. In capitals, as the game shows it
        return TileBoard::tr("START");
    case StartAction::Stop:
        //: The big button: the clock stops
        return TileBoard::tr("STOP");
    case StartAction::PlayAgain:
        //: The big button: a new board is dealt
        return TileBoard::tr("PLAY AGAIN");
    }
    return {};
}

} // namespace

TileBoard::TileBoard(QWidget *form, const platform::FormDefinition *definition) : QObject(form)
{
    instructions_ =
        new QLabel(tr("Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the "
                      "last row contains the numbers 25, 50, 75 and 100."),
                   form);
    instructions_->setObjectName(QStringLiteral("lbinst"));
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setFont(ArialBold(10));

    if (const platform::ControlDefinition *tile =
            definition ? definition->control(QStringLiteral("btnPick"), 0) : nullptr)
        tileProperties_ = tile->properties;
    for (int i = 0; i < kTileCount; ++i) {
        tiles_[i] = new ButtonEx(form);
        tiles_[i]->setObjectName(QStringLiteral("btnPick(%1)").arg(i));
        connect(tiles_[i], &ButtonEx::Click, this, [this, i] { emit tileClicked(i); });
        tiles_[i]->setAccessibleName(TileName(i));
        tiles_[i]->installEventFilter(this);
    }

    startButton_ = new QPushButton(StartCaption(StartAction::Start), form);
    startButton_->setObjectName(QStringLiteral("Command1"));
    startButton_->setFont(ArialBold(16));
    startButton_->setEnabled(false);
    connect(startButton_, &QPushButton::clicked, this, &TileBoard::startPressed);
    PressedByReturn(startButton_);
}

void TileBoard::place(const Layout &L)
{
    instructions_->setGeometry(PixelGeometry(L.instructions));
    for (int i = 0; i < kTileCount; ++i)
        tiles_[i]->setGeometry(PixelGeometry(L.tiles[i]));
    // The tiles draw as they load: loaded once placed, each is drawn at its
    // place's size alone, not at the definition's first.
    if (!tilesLoaded_) {
        tilesLoaded_ = true;
        for (ButtonEx *tile : tiles_) {
            if (tileProperties_)
                tile->load(*tileProperties_);
            else
                tile->create();
        }
        tileProperties_.reset();
    }
    startButton_->setGeometry(PixelGeometry(L.startButton));
}

void TileBoard::show(const GameView &view)
{
    for (int i = 0; i < kTileCount; ++i)
        tiles_[i]->setVisible(view.tileOnBoard[i]);
    instructions_->setVisible(view.instructionsShown);
    startButton_->setText(StartCaption(view.startAction));
    startButton_->setEnabled(view.startEnabled);
}

void TileBoard::focusTile(int tile)
{
    if (tile >= 0 && tile < kTileCount)
        tiles_[tile]->setFocus(Qt::OtherFocusReason);
}

void TileBoard::focusStart()
{
    startButton_->setFocus(Qt::OtherFocusReason);
}

int TileBoard::focusedTile() const
{
    for (int i = 0; i < kTileCount; ++i)
        if (tiles_[i]->hasFocus())
            return i;
    return -1;
}

bool TileBoard::startHasFocus() const
{
    return startButton_->hasFocus();
}

bool TileBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (int i = 0; i < kTileCount; ++i) {
            if (watched == tiles_[i] && key->modifiers() == Qt::NoModifier) {
                emit tileKey(i, key->key());
                return false; // the tile still raises its own key events
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
