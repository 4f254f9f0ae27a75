/*
 * Gathers lines in one shared string, parted by line feeds, until they are taken.
 */
#include "support/PlayerNotice.h"

namespace {

std::string waiting;

} // namespace

void tellPlayer(const std::string& line)
{
    waiting += (waiting.empty() ? "" : "\n") + line;
}

std::string takePlayerNotice()
{
    std::string lines = waiting;
    waiting.clear();
    return lines;
}
