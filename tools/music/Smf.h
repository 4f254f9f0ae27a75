// A small writer for Standard MIDI Files (format 1): one conductor track
// with the tempo and metre, then one track per instrument. Events are kept
// per track with their tick and written sorted, note-offs before everything
// else at the same tick, note-ons last, so a note repeated on the same tick
// is released before it is struck again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace music {

// Collects timed MIDI messages per track and turns them into the bytes of one file. Callers add
// tracks to a song, add messages to them in any time order, set endTick, and then call bytes or
// save. Ticks stay absolute until then; sorting and conversion to delta times work on a copy, so
// the song itself is unchanged. A broken rule goes to failSong, which ends the process, so no
// method returns an error.
const int TICKS_PER_QUARTER = 480;

// Order of events that share a tick.
enum EventRank { RANK_NOTE_OFF = 0, RANK_SETUP = 1, RANK_NOTE_ON = 2 };

// The bytes hold a complete message without its delta time, which is known only after sorting.
struct MidiEvent {
    int tick;
    int rank;
    int serial;  // insertion order, keeps the sort stable and deterministic
    std::vector<uint8_t> bytes;
};

// Does not return: std::exit ends the process with status 1, so the checks that call it need no
// error path of their own.
inline void failSong(const std::string& why)
{
    std::fprintf(stderr, "make-songs: %s\n", why.c_str());
    std::exit(1);
}

class MidiTrack {
public:
    std::string name;
    std::vector<MidiEvent> events;

    explicit MidiTrack(const std::string& trackName) : name(trackName) {}

    void add(int tick, int rank, std::vector<uint8_t> bytes)
    {
        if (tick < 0)
            failSong("event before the start of track " + name);
        events.push_back(MidiEvent{tick, rank, static_cast<int>(events.size()), bytes});
    }

    void program(int tick, int channel, int number)
    {
        add(tick, RANK_SETUP, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(number)});
    }

    void control(int tick, int channel, int controller, int value)
    {
        add(tick, RANK_SETUP,
            {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
             static_cast<uint8_t>(value)});
    }

    // A note from tick for length ticks. Refuses a note that would overlap
    // the same key on the same channel, since one note-off would end both.
    void note(int tick, int length, int channel, int key, int velocity)
    {
        // Velocity 0 is refused because MIDI reads such a note-on as a note-off. Length 0 is
        // refused because the release would sort before its own strike and leave the key sounding.
        if (length <= 0 || key < 0 || key > 127 || velocity < 1 || velocity > 127)
            failSong("bad note in track " + name);
        for (const Sounding& s : sounding) {
            // The intervals are half-open, so a key held over 0 to 480 may be struck again at 480
            // (480 < 480 is false) but not at 479.
            if (s.channel == channel && s.key == key && tick < s.end && s.start < tick + length)
                failSong("overlapping key " + std::to_string(key) + " in track " + name +
                         " at tick " + std::to_string(tick));
        }
        sounding.push_back(Sounding{channel, key, tick, tick + length});
        add(tick, RANK_NOTE_ON,
            {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key),
             static_cast<uint8_t>(velocity)});
        add(tick + length, RANK_NOTE_OFF,
            {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 64});
    }

    int lastTick() const
    {
        int last = 0;
        for (const MidiEvent& e : events)
            last = std::max(last, e.tick);
        return last;
    }

private:
    struct Sounding {
        int channel;
        int key;
        int start;
        int end;
    };
    // Keeps every note of the track, not just the latest, so the overlap check also works when
    // notes arrive out of time order.
    std::vector<Sounding> sounding;
};

// Splits the value into 7-bit groups, lowest first, then writes them in reverse with the top bit
// set on all but the last. 480 is 3 * 128 + 96, giving 0x83 0x60. The do loop makes 0 yield one
// byte, and five groups cover all 32 bits.
inline void putVarLen(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

// Writes the lowest bytes of value, most significant first: 480 in two bytes is 0x01 0xE0. Higher
// bits are dropped.
inline void putBig(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

inline void putMeta(std::vector<uint8_t>& out, uint8_t type, const std::vector<uint8_t>& data)
{
    out.push_back(0xFF);
    out.push_back(type);
    putVarLen(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

class MidiSong {
public:
    int beatsPerMinute;
    int beatsPerBar;
    int endTick;  // every track ends here: the last bar line, for a seamless loop
    std::string title;
    std::deque<MidiTrack> tracks;  // a deque keeps references to earlier tracks valid

    MidiSong(const std::string& songTitle, int bpm, int beats)
        : beatsPerMinute(bpm), beatsPerBar(beats), endTick(0), title(songTitle)
    {
    }

    int barTicks() const { return beatsPerBar * TICKS_PER_QUARTER; }

    MidiTrack& addTrack(const std::string& name)
    {
        tracks.emplace_back(name);
        return tracks.back();
    }

    double seconds() const
    {
        // The cast keeps the division from truncating. For example, 69120 ticks are 144 quarters,
        // about 65.45 seconds at 132 beats per minute.
        return endTick / static_cast<double>(TICKS_PER_QUARTER) * 60.0 / beatsPerMinute;
    }

    std::vector<uint8_t> bytes() const
    {
        // endTick starts at 0, so it must be set before this call.
        if (endTick <= 0 || endTick % barTicks() != 0)
            failSong(title + ": the song must end on a bar line");
        std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
        putBig(out, 6, 4);
        putBig(out, 1, 2);  // format 1
        // The extra one counts the conductor track, which is not in tracks.
        putBig(out, static_cast<uint32_t>(tracks.size() + 1), 2);
        putBig(out, TICKS_PER_QUARTER, 2);
        appendTrack(out, conductor());
        for (const MidiTrack& t : tracks)
            appendTrack(out, t);
        return out;
    }

    void save(const std::string& path) const
    {
        // Built before the file is opened, so a song that fails a check leaves an existing file
        // untouched.
        std::vector<uint8_t> data = bytes();
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            failSong("cannot write " + path);
        bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
        // fclose comes first so that it runs even after a short write; it also flushes, so its
        // failure means lost data.
        if (std::fclose(file) != 0 || !written)
            failSong("cannot write " + path);
    }

private:
    MidiTrack conductor() const
    {
        MidiTrack t(title);
        // Whole microseconds: 132 beats per minute gives 454545, the fraction dropped. The result
        // must fit the three bytes written below.
        uint32_t microsPerQuarter = 60000000u / static_cast<uint32_t>(beatsPerMinute);
        std::vector<uint8_t> tempo;
        putBig(tempo, microsPerQuarter, 3);
        // The metre's lower number is stored as a power of two, so 2 means quarter notes.
        std::vector<uint8_t> metre = {static_cast<uint8_t>(beatsPerBar), 2, 24, 8};
        std::vector<uint8_t> meta;
        putMeta(meta, 0x51, tempo);
        t.add(0, RANK_SETUP, meta);
        meta.clear();
        putMeta(meta, 0x58, metre);
        t.add(0, RANK_SETUP, meta);
        return t;
    }

    void appendTrack(std::vector<uint8_t>& out, const MidiTrack& track) const
    {
        // Also keeps the last delta, endTick - now, from going negative and wrapping when cast to
        // unsigned.
        if (track.lastTick() > endTick)
            failSong(title + ": track " + track.name + " runs past the end");
        std::vector<MidiEvent> sorted = track.events;
        std::sort(sorted.begin(), sorted.end(), [](const MidiEvent& a, const MidiEvent& b) {
            if (a.tick != b.tick)
                return a.tick < b.tick;
            if (a.rank != b.rank)
                return a.rank < b.rank;
            // std::sort is not stable, so the serial keeps setup messages on one tick in the order
            // they were added.
            return a.serial < b.serial;
        });
        // Built separately because the chunk's length has to be written before its contents.
        std::vector<uint8_t> body;
        std::vector<uint8_t> name(track.name.begin(), track.name.end());
        putVarLen(body, 0);
        putMeta(body, 0x03, name);
        int now = 0;
        for (const MidiEvent& e : sorted) {
            // Each event stores the distance from the one before: ticks 0, 480, 480 become 0, 480,
            // 0.
            putVarLen(body, static_cast<uint32_t>(e.tick - now));
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
            now = e.tick;
        }
        // The end-of-track event carries the remaining silence, so a track that finishes early
        // still lasts until endTick.
        putVarLen(body, static_cast<uint32_t>(endTick - now));
        putMeta(body, 0x2F, {});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        putBig(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
};

}  // namespace music
