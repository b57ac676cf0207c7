/*
 * Holds the single definition of the buffer that the header declares.
 */
#include "message/FightInput.h"

std::vector<uint8_t> static_fightDataByte;
