// The two songs the game plays: Allegro's own MIDI loader accepts them, and
// a reader of our own checks what makes them loop cleanly and sound with
// the freepats patch set: one tempo, every track ending on the same bar
// line, every note released before it is struck again and before the end,
// an instrument chosen before each channel plays, and only instruments and
// drums that freepats has.
#include <allegro.h>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row per song. The loop test multiplies out the ticks and tempo found in the file and holds
// them against these figures, so a song that is re-timed or lengthened needs its row changed too.
struct SongCase {
    const char* file;
    int bars;
    double seconds;  // as intended; every song lasts 45 to 120 s
};

const SongCase songs[] = {
    {"sleighrd.mid", 36, 65.45},
    {"CarolOfTheBells1.mid", 48, 68.57},
};

std::string songPath(const char* file)
{
    return std::string(HOLLY_SOURCE_DIR) + "/Data/Music/" + file;
}

// A file that cannot be opened gives an empty vector, not an error; SongReader then reports it as
// a missing MThd header.
std::vector<uint8_t> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a walk through a Standard MIDI File finds.
struct SongFacts {
    // Stays -1 when no header could be read, so it cannot be mistaken for a real format number.
    int format = -1;
    int division = 0;
    int trackCount = 0;
    // A list and not a single value, so that a second tempo event shows up as a size other than 1.
    std::vector<int> tempos;          // microseconds per quarter, in file order
    int beatsPerBar = 0;
    std::vector<int> trackEnds;       // tick of each track's end-of-track
    std::vector<std::string> faults;  // anything that would break the loop or a note
    std::map<int, int> firstNote;     // channel -> tick of its first note
    std::map<int, int> firstProgram;  // channel -> tick of its first program change
    std::set<int> programs;
    std::set<int> drumKeys;
    int notes = 0;
};

// Walks the bytes once with a single cursor, `at`, which every helper moves forward. The facts
// gather in a member as the tracks go by, so a reader serves for one call of read().
class SongReader {
public:
    explicit SongReader(const std::vector<uint8_t>& bytes) : data(bytes) {}

    SongFacts read()
    {
        // The && order matters: the length is read only after the tag has matched, and the three
        // fields below follow directly on it.
        if (!expect("MThd") || u32() != 6) {
            facts.faults.push_back("no MThd header");
            return facts;
        }
        facts.format = u16();
        facts.trackCount = u16();
        facts.division = u16();
        // Stops early when the bytes run out. Tracks that were promised but not found then show as
        // fewer trackEnds than trackCount, which the loop test compares.
        for (int t = 0; t < facts.trackCount && at < data.size(); t++)
            readTrack(t);
        if (at != data.size())
            facts.faults.push_back("bytes after the last track");
        return facts;
    }

private:
    // A reference, not a copy: the bytes must outlive the reader. The tests pass a temporary and
    // call read() in the same expression, which keeps it alive long enough.
    const std::vector<uint8_t>& data;
    size_t at = 0;
    SongFacts facts;

    // Uses up the bytes it compares, the mismatching one included; the cursor is not put back on
    // failure.
    bool expect(const char* tag)
    {
        for (int i = 0; i < 4; i++) {
            if (at >= data.size() || data[at++] != static_cast<uint8_t>(tag[i]))
                return false;
        }
        return true;
    }
    // Past the end it returns 0 and leaves the cursor where it is, so numbers cut short are filled
    // up with zero bytes.
    uint8_t byte() { return at < data.size() ? data[at++] : 0; }
    // Big-endian numbers, one byte after the other.
    uint32_t bigEndian(int bytes)
    {
        // The bytes 01 E0 give 1 * 256 + 224 = 480.
        uint32_t value = 0;
        for (int i = 0; i < bytes; i++)
            value = (value << 8) | byte();
        return value;
    }
    uint32_t u16() { return bigEndian(2); }
    uint32_t u32() { return bigEndian(4); }
    // Seven bits per byte, highest first, with the top bit set while more follow: 83 60 gives 3 *
    // 128 + 96 = 480. It takes at most four bytes, so the result fits in 28 bits.
    uint32_t varLen()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; i++) {
            uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                break;
        }
        return value;
    }

    void readTrack(int t)
    {
        std::string where = "track " + std::to_string(t);
        if (!expect("MTrk")) {
            facts.faults.push_back(where + ": no MTrk");
            return;
        }
        uint32_t length = u32();
        size_t end = at + length;
        int tick = 0;
        int status = 0;
        bool ended = false;
        // New for each track, so a note has to be released in the track that struck it.
        std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> start tick
        while (at < end) {
            if (ended)
                facts.faults.push_back(where + ": events after the end of track");
            // Events store the time since the previous one; the sum is the tick counted from the
            // start of the track.
            tick += static_cast<int>(varLen());
            // Running status: a byte below 0x80 is already data for the previous status and must
            // stay unread. After 90 3C 40, the bytes 60 3C 00 mean 96 ticks later, again status
            // 90, key 3C, velocity 0.
            if (data[at] & 0x80)
                status = byte();
            if (status == 0xFF) {
                int type = byte();
                size_t length = varLen();
                size_t next = at + length;  // at has moved past the length here
                // Three bytes of microseconds per quarter: 07 A1 20 is 500000, or 120 quarters a
                // minute.
                if (type == 0x51 && length == 3)
                    facts.tempos.push_back(static_cast<int>(bigEndian(3)));
                // Only the first of the four bytes, the beats in a bar, is kept. A later time
                // signature replaces an earlier one.
                if (type == 0x58 && length == 4)
                    facts.beatsPerBar = byte();
                if (type == 0x2F) {
                    ended = true;
                    facts.trackEnds.push_back(tick);
                }
                // Skips whatever the branches above left unread, so unknown types and partly read
                // ones end at the right place.
                at = next;
                status = 0;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                at += varLen();
                continue;
            }
            int kind = status & 0xF0;
            int channel = status & 0x0F;
            int first = byte();
            // Program change and channel pressure carry one data byte; reading a second would
            // swallow the next event's time.
            int second = (kind == 0xC0 || kind == 0xD0) ? 0 : byte();
            if (kind == 0xC0) {
                facts.programs.insert(first);
                // emplace keeps an entry that is already there, so the first change met in the
                // walk stays.
                facts.firstProgram.emplace(channel, tick);
            }
            auto key = std::make_pair(channel, first);
            if (kind == 0x90 && second > 0) {
                facts.notes++;
                facts.firstNote.emplace(channel, tick);
                // Channels count from 0 here; 9 is the percussion channel, where the key selects a
                // drum instead of a pitch.
                if (channel == 9)
                    facts.drumKeys.insert(first);
                if (sounding.count(key))
                    facts.faults.push_back(where + ": key " + std::to_string(first) +
                                           " struck again while sounding at tick " +
                                           std::to_string(tick));
                sounding[key] = tick;
            } else if (kind == 0x80 || kind == 0x90) {
                // Also reached by a note-on with velocity 0, which MIDI treats as a release. erase
                // returns 0 when the key was not sounding.
                if (!sounding.erase(key))
                    facts.faults.push_back(where + ": release of a silent key at tick " +
                                           std::to_string(tick));
            }
        }
        if (!ended)
            facts.faults.push_back(where + ": no end of track");
        if (!sounding.empty())
            facts.faults.push_back(where + ": notes still sounding at the end");
        // The next track begins where this one's declared length says, wherever the last event
        // stopped.
        at = end;
    }
};

// Programs (bank 0) and drum keys (drumset 0) that freepats provides.
struct PatchSet {
    std::set<int> programs;
    std::set<int> drums;
};

// Returns false only when the configuration cannot be opened; the caller then leaves out the
// instrument checks.
bool readFreepats(PatchSet& set)
{
    std::ifstream cfg("/etc/timidity/freepats.cfg");
    if (!cfg)
        return false;
    std::string line;
    std::set<int>* section = nullptr;
    while (std::getline(cfg, line)) {
        std::istringstream words(line);
        std::string first;
        int number = 0;
        if (!(words >> first))
            continue;
        if (first == "bank" || first == "drumset") {
            words >> number;
            // Any other bank or drumset clears the pointer, so its numbered lines are passed over
            // until the next heading.
            section = number != 0 ? nullptr : (first == "bank" ? &set.programs : &set.drums);
        } else if (section && std::isdigit(static_cast<unsigned char>(first[0]))) {
            section->insert(std::stoi(first));
        }
    }
    return true;
}

TEST(SongsTest, AllegroLoadsBothSongs)
{
    for (const SongCase& song : songs) {
        MIDI* midi = load_midi(songPath(song.file).c_str());
        ASSERT_NE(midi, nullptr) << song.file;
        EXPECT_EQ(midi->divisions, 480) << song.file;
        int tracks = 0;
        // Allegro's MIDI has a fixed array of track slots; those with data are counted and
        // compared with the header's own count.
        for (int t = 0; t < MIDI_TRACKS; t++)
            tracks += midi->track[t].data != nullptr;
        SongFacts facts = SongReader(readAll(songPath(song.file))).read();
        EXPECT_EQ(tracks, facts.trackCount) << song.file;
        destroy_midi(midi);
    }
}

TEST(SongsTest, SongsLoopOnTheirLastBarLineWithCleanNotes)
{
    for (const SongCase& song : songs) {
        SongFacts facts = SongReader(readAll(songPath(song.file))).read();
        for (const std::string& fault : facts.faults)
            ADD_FAILURE() << song.file << ": " << fault;
        EXPECT_EQ(facts.format, 1) << song.file;
        // The ASSERTs here guard the arithmetic below: a zero division or beat count would divide
        // by zero, and tempos[0] needs an entry.
        ASSERT_GT(facts.division, 0) << song.file;
        ASSERT_EQ(facts.tempos.size(), 1u) << song.file << ": one tempo for the whole song";
        ASSERT_GT(facts.beatsPerBar, 0) << song.file;
        EXPECT_GT(facts.notes, 100) << song.file;

        // Every track ends on the same tick, the bar line closing the song.
        ASSERT_EQ(static_cast<int>(facts.trackEnds.size()), facts.trackCount) << song.file;
        // There is a first entry: the one tempo required above can only have come from a track, so
        // trackCount is at least 1.
        int end = facts.trackEnds[0];
        for (int trackEnd : facts.trackEnds)
            EXPECT_EQ(trackEnd, end) << song.file;
        // With 480 ticks a quarter and 4 beats this is 1920, and a song of 36 bars would end on
        // tick 69120.
        int barTicks = facts.division * facts.beatsPerBar;
        EXPECT_EQ(end % barTicks, 0) << song.file;
        EXPECT_EQ(end / barTicks, song.bars) << song.file;

        // Ticks to quarters to seconds: 69120 / 480 = 144 quarters, at 500000 microseconds each 72
        // s. The cast keeps the fraction of a quarter.
        double seconds = end / static_cast<double>(facts.division) * facts.tempos[0] / 1e6;
        EXPECT_NEAR(seconds, song.seconds, 0.05) << song.file;
        EXPECT_GE(seconds, 45.0) << song.file;
        EXPECT_LE(seconds, 120.0) << song.file;
    }
}

TEST(SongsTest, EveryChannelPicksAFreepatsInstrumentBeforeItPlays)
{
    PatchSet freepats;
    bool haveFreepats = readFreepats(freepats);
    for (const SongCase& song : songs) {
        SongFacts facts = SongReader(readAll(songPath(song.file))).read();
        for (const auto& [channel, tick] : facts.firstNote) {
            // Drums are picked by key, so this channel needs no program change.
            if (channel == 9)
                continue;
            // Must come before the lookup below: operator[] would add a missing channel with tick
            // 0, and the comparison would then pass.
            ASSERT_TRUE(facts.firstProgram.count(channel)) << song.file << " channel " << channel;
            // A program change on the same tick as the first note is accepted.
            EXPECT_LE(facts.firstProgram[channel], tick) << song.file << " channel " << channel;
        }
        if (!haveFreepats)
            continue;  // the programs are checked where freepats is installed
        for (int program : facts.programs)
            EXPECT_TRUE(freepats.programs.count(program)) << song.file << ": program " << program;
        for (int key : facts.drumKeys)
            EXPECT_TRUE(freepats.drums.count(key)) << song.file << ": drum " << key;
    }
}

}  // namespace
