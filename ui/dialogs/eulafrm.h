#pragma once

// Shows the licence agreement modally on the first run. Returns only when the
// user accepted it; declining ends the process.
void ShowAgreement();
