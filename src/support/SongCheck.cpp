/*
 * Walks the bytes of a Standard MIDI File from front to back and keeps nothing of them.
 * checkSongBytes settles the header, then checks the frame of one track chunk after another and
 * hands its byte range to checkTrack, which steps from event to event. The first thing wrong ends
 * the walk with false and a sentence in why. Reads come after a comparison with the end of their
 * range, so the order of the tests matters.
 */
#include "support/SongCheck.h"

#include <cstring>

namespace {

// The library's loader takes at most this many tracks.
const int MOST_TRACKS = 32;
const int HEADER_LENGTH = 6;
const unsigned char END_OF_TRACK = 0x2F;
const unsigned char SET_TEMPO = 0x51;

// Most significant byte first: 01 E0 gives 1 * 256 + 224 = 480. The caller makes sure that iCount
// bytes are there.
unsigned long bigEndian(const unsigned char* cBytes, int iCount)
{
    unsigned long iValue = 0;
    for (int i = 0; i < iCount; i++) {
        iValue = (iValue << 8) | cBytes[i];
    }
    return iValue;
}

// Reads a variable-length number of at most four bytes at pos, not past
// end. False when it runs on or past the end.
bool readVariable(const unsigned char* bytes, size_t& pos, size_t end, unsigned long& value)
{
    value = 0;
    for (int i = 0; i < 4; i++) {
        if (pos >= end) {
            return false;
        }
        unsigned char c = bytes[pos++];
        // The low seven bits of a byte are its share of the number, the highest group first: 81 48
        // gives 1 * 128 + 72 = 200.
        value = (value << 7) | (c & 0x7F);
        if ((c & 0x80) == 0) {
            return true;
        }
    }
    // pos has moved on by four bytes here, so the offset checkTrack reports for an overlong delta
    // time is the one after them.
    return false;
}

// The code counts tracks from 0 and the message from 1. The offset counts from the start of the
// file, not of the track.
std::string at(const char* what, int track, size_t offset)
{
    return std::string(what) + " in track " + std::to_string(track + 1) + " at byte "
           + std::to_string(offset);
}

// The events of one track, bytes [pos, end). True when they stay inside it
// and end with an end-of-track event; ticks is then the tick that event
// falls on.
bool checkTrack(const unsigned char* bytes, size_t pos, size_t end, int track, unsigned long& ticks,
                std::string& why)
{
    // The status byte of the last channel message, or 0 when there is none to reuse. Meta and
    // sysex events set it back to 0.
    int iRunning = 0;
    ticks = 0;
    while (pos < end) {
        unsigned long delta = 0;
        if (!readVariable(bytes, pos, end, delta)) {
            why = at("a delta time runs past the track's end or over four bytes", track, pos);
            return false;
        }
        ticks += delta;
        if (pos >= end) {
            why = at("an event is cut off", track, pos);
            return false;
        }
        size_t eventAt = pos;
        int iStatus = bytes[pos];
        if (iStatus >= 0x80) {
            pos++;
        } else if (iRunning == 0) {
            why = at("a data byte with no status before it", track, eventAt);
            return false;
        } else {
            // The byte at pos is already the first data byte, so pos stays on it: after 90 3C 40,
            // a delta time and then 3E 40 make a second 90 message.
            iStatus = iRunning;
        }
        if (iStatus == 0xFF) {
            if (pos >= end) {
                why = at("a meta event is cut off", track, eventAt);
                return false;
            }
            unsigned char type = bytes[pos++];
            unsigned long length = 0;
            // readVariable must run first, as it moves pos to the event's contents. It leaves pos
            // at end at most, so end - pos cannot wrap, while a sum pos + length might.
            if (!readVariable(bytes, pos, end, length) || length > end - pos) {
                why = at("a meta event is longer than its track", track, eventAt);
                return false;
            }
            // The length is tested first, so that three bytes are there when bigEndian reads them.
            if (type == SET_TEMPO && (length != 3 || bigEndian(bytes + pos, 3) == 0)) {
                why = at("a tempo that is not three bytes or is 0", track, eventAt);
                return false;
            }
            // Bytes of the chunk after this event are not looked at. checkSongBytes finds the next
            // chunk by the length this one states, not by where the events stopped.
            if (type == END_OF_TRACK) {
                return true;
            }
            pos += length;
            iRunning = 0;
        } else if (iStatus == 0xF0 || iStatus == 0xF7) {
            unsigned long length = 0;
            if (!readVariable(bytes, pos, end, length) || length > end - pos) {
                why = at("a sysex event is longer than its track", track, eventAt);
                return false;
            }
            pos += length;
            iRunning = 0;
        } else if (iStatus >= 0xF0) {
            why = at("a system message a file cannot hold", track, eventAt);
            return false;
        } else {
            iRunning = iStatus;
            // C0 to DF carry one data byte, the other channel messages two.
            size_t iData = (iStatus & 0xF0) == 0xC0 || (iStatus & 0xF0) == 0xD0 ? 1 : 2;
            if (iData > end - pos) {
                why = at("a channel message is cut off", track, eventAt);
                return false;
            }
            for (size_t i = 0; i < iData; i++) {
                if (bytes[pos + i] >= 0x80) {
                    why = at("a channel message's data byte is a status byte", track, eventAt);
                    return false;
                }
            }
            pos += iData;
        }
    }
    why = at("no end-of-track event", track, end);
    return false;
}

} // namespace

bool checkSongBytes(const unsigned char* bytes, size_t size, std::string& why)
{
    const size_t HEADER_CHUNK = 8 + HEADER_LENGTH;
    if (size < HEADER_CHUNK || memcmp(bytes, "MThd", 4) != 0) {
        why = "not a Standard MIDI File (no MThd header)";
        return false;
    }
    if (bigEndian(bytes + 4, 4) != HEADER_LENGTH) {
        why = "the header chunk is not 6 bytes long";
        return false;
    }
    unsigned long format = bigEndian(bytes + 8, 2);
    unsigned long tracks = bigEndian(bytes + 10, 2);
    unsigned long division = bigEndian(bytes + 12, 2);
    if (format > 1) {
        why = "format " + std::to_string(format) + ": only formats 0 and 1 are played";
        return false;
    }
    if (tracks < 1 || tracks > MOST_TRACKS || (format == 0 && tracks != 1)) {
        why = std::to_string(tracks) + " tracks: formats 0 and 1 hold 1 to 32 (format 0 just 1)";
        return false;
    }
    // With its top bit set the field no longer counts ticks a quarter note but gives a frame rate
    // and ticks a frame.
    if (division == 0 || division >= 0x8000) {
        why = "division " + std::to_string(division) + ": ticks a quarter note must be 1 to 32767";
        return false;
    }
    size_t pos = HEADER_CHUNK;
    unsigned long longestTrack = 0;
    for (unsigned long track = 0; track < tracks; track++) {
        // pos is at most size on every pass, because length is compared with the rest of the file
        // before it is added; the subtraction therefore cannot wrap.
        if (size - pos < 8 || memcmp(bytes + pos, "MTrk", 4) != 0) {
            why = "track " + std::to_string(track + 1) + " is missing (no MTrk chunk at byte "
                  + std::to_string(pos) + ")";
            return false;
        }
        unsigned long length = bigEndian(bytes + pos + 4, 4);
        pos += 8;
        if (length > size - pos) {
            why = "track " + std::to_string(track + 1) + " claims " + std::to_string(length)
                  + " bytes, more than the file holds";
            return false;
        }
        unsigned long ticks = 0;
        if (!checkTrack(bytes, pos, pos + length, static_cast<int>(track), ticks, why)) {
            return false;
        }
        // The tracks of a format 1 song play together, so the longest one counts, not their sum. A
        // track that ends at tick 0 is fine beside one that lasts.
        longestTrack = ticks > longestTrack ? ticks : longestTrack;
        pos += length;
    }
    // The player loops a song from its end to its start: one that lasts no
    // time at all would loop for ever without letting the game run.
    if (longestTrack == 0) {
        why = "the song lasts no time (every track ends on its first tick)";
        return false;
    }
    return true;
}
