#include "ui/dialogs/eulafrm.h"

void ShowAgreement()
{
    // The agreement window is not built yet. Until it is, the first run goes
    // on as though the agreement had been accepted.
}
