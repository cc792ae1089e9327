// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/agreementtext.h"

#include "ui/dialogs/contact.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>

namespace {

// The paragraphs, in English; the third is the author's name and address,
// which stay as they are.
const char *const kParagraphs[] = {
    QT_TRANSLATE_NOOP(
        "AgreementText",
        "Tarrowin is free software: you may use it, share it and change it freely, under the GNU "
        "General Public License, version 3 or (at your choice) any later version."),
    //: Followed by the author's name and mail address, on a line of their own
    QT_TRANSLATE_NOOP("AgreementText",
                      "This summary of that licence is given to you, the user of Tarrowin, by the author of "
                      "Tarrowin, who holds its copyright:"),
    nullptr,
    QT_TRANSLATE_NOOP(
        "AgreementText",
        "You may run Tarrowin for any purpose, on as many computers as you like, without charge. You "
        "may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same "
        "freedoms: the licence goes with every copy, and so does the source code or an offer of it. "
        "You may study how Tarrowin works and change it; a changed version that you share comes under "
        "the same licence."),
    //: %1: the game's web address
    QT_TRANSLATE_NOOP(
        "AgreementText",
        "The full text of the licence, which binds where this summary leaves anything out, is in the "
        "file LICENSE that comes with Tarrowin, and at %1."),
    QT_TRANSLATE_NOOP("AgreementText",
                      "Nobody promises that Tarrowin is free of faults or that it suits any particular use."),
    //: In capitals, as warranty disclaimers are written
    QT_TRANSLATE_NOOP(
        "AgreementText",
        "TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE "
        "WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR "
        "CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING "
        "UNABLE TO USE IT."),
    QT_TRANSLATE_NOOP("AgreementText",
                      "Accepting this agreement only says that you have read this summary: the licence asks "
                      "nothing of you for running Tarrowin."),
};

// The paragraph that names the web address.
constexpr size_t kWebParagraph = 4;

} // namespace

// Joins the paragraph table into one string, translating each entry and adding the line breaks
// that follow it. The text is built anew on each call, so it follows the translators installed at
// that moment. The positions tested in the loop count from 0.
std::string AgreementText()
{
    std::string text;
    // The count follows the table, now 8 entries, but the web paragraph's index and the 3 tested
    // below do not. Inserting or moving a paragraph means adjusting both.
    const size_t count = std::size(kParagraphs);
    for (size_t i = 0; i < count; ++i) {
        // The null entry holds the place of the author line, which is put together from the
        // contact constants and never goes through translation.
        if (!kParagraphs[i]) {
            text += std::string(kAuthorName) + ", " + kAuthorMail;
        } else {
            // The context must match the one in the table's macros; otherwise the lookup finds
            // nothing and returns the English source.
            QString paragraph = QCoreApplication::translate("AgreementText", kParagraphs[i]);
            // Only this paragraph has a %1 to fill, and its translations must keep it for the
            // address to appear.
            if (i == kWebParagraph)
                paragraph = paragraph.arg(QString::fromLatin1(kWebShown));
            text += paragraph.toStdString();
        }
        // This test comes first because index 3 also satisfies i + 1 < count and would otherwise
        // get an empty line. Index 0 gets two breaks, index 3 one, and index 7 none, as 7 + 1 is
        // not below 8.
        if (i == 3)
            text += "\r\n";
        else if (i + 1 < count)
            text += "\r\n\r\n";
    }
    return text;
}
