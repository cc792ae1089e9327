// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The history of rounds as a table for the statistics window: every round
// of the record, newest first, one row each, with its time in the player's
// locale, its numbers and target, the player's answer and its points, the
// game's difficulty, its code and the kind of round. What a cell shows, a
// screen reader reads too; an empty cell is read as what it means ("no
// answer").

#include "core/gamecode.h"
#include "records/roundrecord.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

class RoundHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Played, Numbers, Target, Answer, Points, Difficulty, Code, Kind, ColumnCount };

    explicit RoundHistoryModel(QObject *parent = nullptr);

    // The rounds in the order played; the table shows them newest first.
    // Those without a difficulty show that it is being worked out, until
    // the same rounds come again with their difficulties worked out (only
    // the difficulty column changes then).
    void setRounds(std::vector<records::RoundRecord> rounds);
    void setDifficulties(const std::vector<records::RoundRecord> &rounds);
    // Some round shown has no difficulty yet.
    bool difficultiesPending() const { return difficultiesPending_; }

    const records::RoundRecord &roundAt(int row) const;
    // The round of the row's game code, to be played again; nothing when
    // the record does not know the code (a line of the first version) or it
    // is no code.
    std::optional<CodedRound> replayOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const records::RoundRecord &round, int column) const;
    QString spoken(const records::RoundRecord &round, int column) const;

    std::vector<records::RoundRecord> rounds_; // newest first
    bool difficultiesPending_ = false;
};
