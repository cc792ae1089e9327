#include "ui/dialogs/agreementtext.h"

#include "ui/dialogs/contact.h"

#include <array>

std::string AgreementText()
{
    const std::array<std::string, 8> paragraphs = {
        "You may install, use and evaluate any number of copies of Tarrowin, for as long as you like, "
        "without charge.",

        "This license is an agreement between you, the user of Tarrowin, and the author of Tarrowin.",

        std::string(kAuthorName) + ", " + kAuthorMail,

        "By installing or using Tarrowin you agree to the terms of this license. If you do not agree to "
        "them, you may not install or use Tarrowin. You may give copies of Tarrowin to others, provided "
        "that you give the complete program unchanged, together with this license, and ask nothing in "
        "return. You may not decompile, disassemble or otherwise take Tarrowin apart, and you may not "
        "rent or lease it to anybody.",

        "All rights in Tarrowin that this license does not give you remain with the author. This license "
        "ends without notice as soon as you break any of its terms; you must then stop using Tarrowin and "
        "delete every copy of it that you hold.",

        "The author does not promise that Tarrowin is free of faults, nor that it is free of viruses.",

        "TARROWIN IS GIVEN TO YOU AS IT IS, WITHOUT ANY WARRANTY, WHETHER EXPRESS OR IMPLIED, INCLUDING "
        "ANY WARRANTY THAT IT IS FIT FOR SALE OR FOR ANY PURPOSE. THE AUTHOR IS NOT LIABLE FOR ANY LOSS "
        "OR DAMAGE OF ANY KIND THAT COMES FROM USING TARROWIN OR FROM BEING UNABLE TO USE IT, EVEN WHEN "
        "THE AUTHOR WAS TOLD THAT SUCH LOSS OR DAMAGE COULD HAPPEN.",

        "Should a court declare any term of this license void, the other terms remain in force.",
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
