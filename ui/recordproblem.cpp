// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recordproblem.h"

#include "ui/language.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// The statistics window words these; the main window borrows its words.
QString Words(const char *text)
{
    // QT_TRANSLATE_NOOP at the call sites only marks a literal for extraction; the lookup happens
    // here, at run time. The context must be the same in both places, or the translation is not
    // found and the English source text is shown.
    return QCoreApplication::translate("StatisticsDialog", text);
}

// The file a problem is about, and where its link leads when it is one.
QString FileNamed(const platform::FileProblem &p, bool shortNames)
{
    const auto named = [shortNames](const std::string &path) {
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept;
        // "/a/b/rounds" becomes "rounds".
        const std::string shown = shortNames ? path.substr(path.rfind('/') + 1) : path;
        return QString::fromStdString(platform::Printable(shown));
    };
    QString name = named(p.path);
    // The full paths are compared, not the shown names, so with short names a link to a file of
    // the same name in another folder still reads "x → x".
    if (!p.target.empty() && p.target != p.path)
        name += QStringLiteral(" \u2192 ") + named(p.target);
    return name;
}

} // namespace

// A kind with its own sentence returns from inside the switch; whatever breaks out of it gets the
// general sentence at the end, made from the system's text for p.error. That code is the stored
// one, so calls made in between cannot alter it as they could errno.
QString RecordProblemSentence(const platform::FileProblem &p, RecordAction action, bool shortNames)
{
    using Kind = platform::FileProblem::Kind;
    const QString file = FileNamed(p, shortNames);
    switch (p.kind) {
    case Kind::NotRegular:
        switch (p.type) {
        case platform::FileType::Folder:
            return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is a folder, not a file.")).arg(file);
        case platform::FileType::NamedPipe:
            return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is a named pipe, not a file.")).arg(file);
        case platform::FileType::Device:
            return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is a device, not a file.")).arg(file);
        case platform::FileType::Socket:
            return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is a socket, not a file.")).arg(file);
        // Leaves only the inner switch, for the plain "not a file" sentence below it.
        case platform::FileType::Other:
            break;
        }
        return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is not a file.")).arg(file);
    // The division is done in double, so a cap of 1572864 bytes reads 1.5 and one of 4194304 reads
    // 4. Both values go into one arg() call, so a "%2" within the file's name is not taken for a
    // placeholder.
    case Kind::TooLarge:
        //: %2: the largest record read, in megabytes (4)
        return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is larger than %2 MB."))
            .arg(file, language::NumberLocale().toString(double(p.cap) / (1 << 20), 'g', 3));
    case Kind::LinksGoRound:
        return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "The symbolic links of %1 go round in circles."))
            .arg(file);
    case Kind::LinkChanged:
        return Words(
                   QT_TRANSLATE_NOOP("StatisticsDialog", "A symbolic link of %1 changed while it was read."))
            .arg(file);
    // Names the lock instead of the record, with its folders even when shortNames is set.
    case Kind::LockUnavailable:
        //: %1: the lock file beside the record, which keeps two games from writing at once
        return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "The lock file %1 cannot be used."))
            .arg(QString::fromStdString(platform::Printable(p.lock)));
    case Kind::NoFreeName:
        return Words(QT_TRANSLATE_NOOP("StatisticsDialog",
                                       "Every name for a backup of %1 is taken; try again in a moment."))
            .arg(file);
    case Kind::System:
        // Only here does the action change the wording.
        if (p.error == EACCES || p.error == EPERM) {
            switch (action) {
            case RecordAction::Reading:
                return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "You are not allowed to read %1."))
                    .arg(file);
            case RecordAction::Moving:
                return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "You are not allowed to move %1."))
                    .arg(file);
            case RecordAction::Writing:
                return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "You are not allowed to write %1."))
                    .arg(file);
            }
        }
        if (p.error == EROFS)
            return Words(
                       QT_TRANSLATE_NOOP("StatisticsDialog", "%1 is on a file system that can only be read."))
                .arg(file);
        if (p.error == ENOSPC || p.error == EDQUOT)
            return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "There is no room left for %1.")).arg(file);
        // Other codes, such as EIO, go on to the general sentence.
        break;
    case Kind::None:
        break;
    }
    //: %1: a file; %2: the system's own words for what went wrong
    return Words(QT_TRANSLATE_NOOP("StatisticsDialog", "%1: %2"))
        .arg(file, QString::fromLocal8Bit(std::strerror(p.error)));
}
