// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/roundhistory.h"

#include "ui/difficulty.h"
#include "ui/language.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// Shown in a cell that has nothing to show.
const QString kNothing = QStringLiteral("\u2014");

// A round's time, recorded in UTC, as the player's clock and language write
// it; the text itself when it is no time.
QString PlayedText(const std::string &time)
{
    const QString recorded = QString::fromStdString(time);
    const QDateTime when = QDateTime::fromString(recorded, Qt::ISODate);
    if (!when.isValid())
        return recorded;
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

RoundHistoryModel::RoundHistoryModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void RoundHistoryModel::setRounds(std::vector<records::RoundRecord> rounds)
{
    beginResetModel();
    rounds_ = std::move(rounds);
    std::reverse(rounds_.begin(), rounds_.end());
    difficultiesPending_ = std::any_of(rounds_.begin(), rounds_.end(),
                                       [](const records::RoundRecord &r) { return !r.difficulty; });
    endResetModel();
}

void RoundHistoryModel::setDifficulties(const std::vector<records::RoundRecord> &rounds)
{
    if (rounds.size() != rounds_.size())
        return;
    for (std::size_t k = 0; k < rounds.size(); ++k)
        rounds_[rounds.size() - 1 - k].difficulty = rounds[k].difficulty;
    difficultiesPending_ = false;
    if (!rounds_.empty())
        emit dataChanged(index(0, Difficulty), index(rowCount() - 1, Difficulty));
}

const records::RoundRecord &RoundHistoryModel::roundAt(int row) const
{
    return rounds_.at(static_cast<std::size_t>(row));
}

std::optional<CodedRound> RoundHistoryModel::replayOf(int row) const
{
    if (row < 0 || row >= rowCount() || roundAt(row).code.empty())
        return std::nullopt;
    return ReadGameCode(roundAt(row).code).round;
}

int RoundHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
}

int RoundHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RoundHistoryModel::text(const records::RoundRecord &r, int column) const
{
    switch (column) {
    case Played:
        return PlayedText(r.time);
    case Numbers: {
        QStringList numbers;
        for (int32_t n : r.numbers)
            numbers << QString::number(n);
        return numbers.join(QLatin1Char(' '));
    }
    case Target:
        return QString::number(r.target);
    case Answer:
        return r.answer ? QString::fromStdString(r.answer->expression) : kNothing;
    case Points:
        return language::Number(r.points);
    case Difficulty:
        if (r.difficulty)
            return DifficultyText(r.difficulty->step);
        //: A round's difficulty that is still being worked out
        return difficultiesPending_ ? tr("\u2026") : kNothing;
    case Code:
        return r.code.empty() ? kNothing : QString::fromStdString(r.code);
    case Kind: {
        QString kind;
        switch (r.kind) {
        case records::RoundKind::Dealt:
            //: A round of six tiles picked off a dealt board
            kind = tr("Dealt");
            break;
        case records::RoundKind::Manual:
            kind = tr("Manual setup");
            break;
        case records::RoundKind::Daily:
            //: A round of the daily game (of its day, not always today)
            kind = tr("Daily game");
            break;
        case records::RoundKind::Code:
            //: A round played from a game code
            kind = tr("Game code");
            break;
        }
        //: %1: the kind of round, such as Daily game
        return r.practice ? tr("%1 (practice)").arg(kind) : kind;
    }
    default:
        return {};
    }
}

// What a screen reader says where the cell shows a sign rather than words.
QString RoundHistoryModel::spoken(const records::RoundRecord &r, int column) const
{
    switch (column) {
    case Answer:
        return r.answer ? QString() : tr("no answer");
    case Difficulty:
        if (!r.difficulty)
            return difficultiesPending_ ? tr("being worked out") : tr("not known");
        //: %1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games
        return tr("%1, %2").arg(DifficultyText(r.difficulty->step),
                                HarderThanText(r.difficulty->harderThanPercent));
    case Code:
        return r.code.empty() ? tr("no code") : QString();
    default:
        return {};
    }
}

QVariant RoundHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const records::RoundRecord &r = roundAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(r, index.column());
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        const QString words = spoken(r, index.column());
        if (role == Qt::ToolTipRole && index.column() != Difficulty)
            return {};
        return words.isEmpty() ? QVariant() : QVariant(words);
    }
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case Target:
        case Points:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

QVariant RoundHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Played:
        //: The column of the date and time a round was played
        return tr("Played");
    case Numbers:
        return tr("Numbers");
    case Target:
        return tr("Target");
    case Answer:
        return tr("Your answer");
    case Points:
        return tr("Points");
    case Difficulty:
        return tr("Difficulty");
    case Code:
        return tr("Code");
    case Kind:
        //: The column of the kind of round: dealt, daily game, game code, manual setup
        return tr("Round");
    default:
        return {};
    }
}
