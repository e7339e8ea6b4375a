// The stage-9 episode, in which the player taps the stage-9 cat itself, comes with the
// collection screen; until then a tap on that cat does nothing.
#include "game/play/GameLayer.h"

void GameLayer::tellTapS9() {}
void GameLayer::tellFingetS9() {}
