// Starting and stopping the songs. A headless replay has no sound system
// (and no timer, which the MIDI player needs), so there the calls do nothing.
#pragma once

struct MIDI;

void setMusicSilent(bool silent);
// The song at path, or none when it is missing, no regular file, or fails
// the song check (SongCheck.h); then one line on standard error says so
// and the game plays on without it.
MIDI* loadSong(const char* path);
// The whole song again and again; a missing song plays nothing.
void playSongLooped(MIDI* song);
void stopSong();
// The song holds while the game is paused.
void pauseSong();
void resumeSong();
