// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/agreementtext.h"

#include "ui/dialogs/contact.h"

#include <array>

std::string AgreementText()
{
    const std::array<std::string, 8> paragraphs = {
        "Tarrowin is free software: you may use it, share it and change it freely, under the GNU General "
        "Public License, version 3 or (at your choice) any later version.",

        "This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who "
        "holds its copyright:",

        std::string(kAuthorName) + ", " + kAuthorMail,

        "You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may "
        "give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: "
        "the licence goes with every copy, and so does the source code or an offer of it. You may study "
        "how Tarrowin works and change it; a changed version that you share comes under the same licence.",

        "The full text of the licence, which binds where this summary leaves anything out, is in the file "
        "LICENSE that comes with Tarrowin, and at " +
            std::string(kWebShown) + ".",

        "Nobody promises that Tarrowin is free of faults or that it suits any particular use.",

        "TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK "
        "OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS "
        "LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.",

        "Accepting this agreement only says that you have read this summary: the licence asks nothing of you "
        "for running Tarrowin.",
    };
    std::string text;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        text += paragraphs[i];
        if (i == 3)
            text += "\r\n";
        else if (i + 1 < paragraphs.size())
            text += "\r\n\r\n";
    }
    return text;
}
