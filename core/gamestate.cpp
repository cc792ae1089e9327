#include "gamestate.h"

GameStateRecord GameState;
