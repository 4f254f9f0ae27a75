// Starting and stopping the songs. A headless replay has no sound system
// (and no timer, which the MIDI player needs), so there the calls do nothing.
#pragma once

struct MIDI;

void setMusicSilent(bool silent);
// The whole song again and again; a missing song plays nothing.
void playSongLooped(MIDI* song);
void stopSong();
// The song holds while the game is paused.
void pauseSong();
void resumeSong();
