/*
 * Gives the shared record its storage, starting with the header's defaults.
 */
#include "core/gamestate.h"

GameStateRecord GameState;
