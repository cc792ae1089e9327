// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What is wrong with the record of rounds, in one sentence naming its file,
// as the player reads it: in the statistics window (reading it, moving it
// aside) and in the main window (a round that could not be kept).

#include "platform/safefile.h"

#include <QString>

enum class RecordAction { Reading, Moving, Writing };

// shortNames: the files by their own names, without their folders (where
// room is short).
QString RecordProblemSentence(const platform::FileProblem &problem, RecordAction action,
                              bool shortNames = false);
