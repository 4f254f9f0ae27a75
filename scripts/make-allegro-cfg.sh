#!/bin/sh
# Writes allegro.cfg beside the game executable (placeholder until the patch
# set is wired up).
exit 0
