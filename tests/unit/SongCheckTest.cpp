// The song check: the shipped songs pass; a table of broken songs, one
// fault each, fails with its reason; and a failing song is one line on
// standard error and no song, never a crash in the library's loader.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/InputFile.h"
#include "support/Music.h"
#include "support/SongCheck.h"

namespace {

// Frames a body as one MIDI chunk: the four letters of id, a 32-bit length, then the body itself.
// The length is always counted from the body, so a test that needs a length that doesn't fit has
// to cut the finished bytes afterwards. The id must have at least four characters, since exactly
// four are read from it.
std::string chunk(const char* id, const std::string& body)
{
    std::string bytes(id, 4);
    unsigned long length = body.size();
    // The highest byte goes first, as MIDI files store numbers: a body of 6 bytes gives 00 00 00
    // 06.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((length >> shift) & 0xFF);
    }
    return bytes + body;
}

// The values go in unchecked, so the tests can build headers that must be refused. Each keeps its
// low 16 bits, high byte first: a division of 96 becomes 00 60, and 0xE728 becomes E7 28.
std::string header(int format, int tracks, int division)
{
    std::string body;
    for (int value : {format, tracks, division}) {
        body += static_cast<char>((value >> 8) & 0xFF);
        body += static_cast<char>(value & 0xFF);
    }
    return chunk("MThd", body);
}

// The explicit length is needed because the bytes begin with a zero, at which a plain C string
// would end. It has to stand above EVENTS, which copies it while the constants of this file are
// initialised in order.
const std::string END = std::string("\x00\xFF\x2F\x00", 4);
// Tempo, a program change, a note on and off, end of track.
const std::string EVENTS = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\xC0\x08", 3)
                           + std::string("\x00\x90\x3C\x60\x60\x80\x3C\x00", 8) + END;

// One format 0 track at 96 ticks a quarter note. With EVENTS the note off comes 0x60 = 96 ticks
// after the note on, so the song lasts one quarter note and not zero time.
std::string song(const std::string& events)
{
    return header(0, 1, 96) + chunk("MTrk", events);
}

// Passes the size along with the pointer, since the songs are full of zero bytes.
bool check(const std::string& bytes, std::string& why)
{
    return checkSongBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), why);
}

} // namespace

// The paths are relative, so the test has to run from the folder that holds Data.
TEST(SongCheck, TheShippedSongsAndAWellFormedOnePass)
{
    for (const char* path : {"Data/Music/sleighrd.mid", "Data/Music/CarolOfTheBells1.mid"}) {
        std::string bytes;
        std::string why;
        ASSERT_TRUE(readInputFile(path, SONG_SIZE_LIMIT, bytes, why)) << why;
        EXPECT_TRUE(check(bytes, why)) << path << ": " << why;
    }
    std::string why;
    EXPECT_TRUE(check(song(EVENTS), why)) << why;
    // The second track holds nothing but its end: a track may last no time as long as another one
    // does.
    EXPECT_TRUE(check(header(1, 2, 480) + chunk("MTrk", EVENTS) + chunk("MTrk", END), why)) << why;
    // Running status: a second note on without its status byte.
    EXPECT_TRUE(check(song(std::string("\x00\x90\x3C\x60\x10\x3E\x60", 7) + END), why)) << why;
}

TEST(SongCheck, EachFaultIsRefusedWithItsReason)
{
    struct Fault {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::string huge("\x8F\xFF\xFF\x7F", 4);  // 0x0FFFFFFF
    // Each reason is only a part of the expected message. Two rows cut finished bytes: the header
    // is 4 + 4 + 6 = 14 bytes, so 10 leave it two bytes of body; the song of EVENTS announces a
    // 22-byte track that starts at byte 22, so 30 leave only 8 of them.
    const std::vector<Fault> faults = {
        {"no header", "RIFF" + std::string(20, '\0'), "no MThd header"},
        {"cut header", header(0, 1, 96).substr(0, 10), "no MThd header"},
        {"header of 7 bytes", chunk("MThd", std::string("\x00\x00\x00\x01\x00\x60\x00", 7)) + chunk("MTrk", END),
         "not 6 bytes"},
        {"format 2", header(2, 1, 96) + chunk("MTrk", END), "format 2"},
        {"no tracks", header(1, 0, 96), "0 tracks"},
        {"33 tracks", header(1, 33, 96), "33 tracks"},
        {"format 0 with two tracks", header(0, 2, 96) + chunk("MTrk", END) + chunk("MTrk", END), "2 tracks"},
        {"division 0", header(0, 1, 0) + chunk("MTrk", EVENTS), "division 0"},
        {"SMPTE division", header(0, 1, 0xE728) + chunk("MTrk", EVENTS), "division 59176"},
        {"track missing", header(1, 2, 96) + chunk("MTrk", EVENTS), "track 2 is missing"},
        {"track longer than the file", song(EVENTS).substr(0, 30), "more than the file holds"},
        {"zero-length track", song(""), "no end-of-track"},
        {"track without end of track", song(EVENTS.substr(0, EVENTS.size() - 4)), "no end-of-track"},
        {"meta event claiming 0x0FFFFFFF bytes", song(std::string("\x00\xFF\x01", 3) + huge + "abc" + END),
         "meta event is longer than its track"},
        {"sysex claiming 0x0FFFFFFF bytes", song(std::string("\x00\xF0", 2) + huge + "abc" + END),
         "sysex event is longer than its track"},
        {"endless delta time", song(std::string(12, '\x80')), "delta time runs past"},
        {"endless length field", song(std::string("\x00\xFF\x01", 3) + std::string(12, '\xFF')), "meta event is longer"},
        {"tempo of two bytes", song(std::string("\x00\xFF\x51\x02\x07\xA1", 6) + END), "tempo"},
        {"tempo of 0", song(std::string("\x00\xFF\x51\x03\x00\x00\x00", 7) + END), "tempo"},
        {"data byte with no status", song(std::string("\x00\x3C\x60", 3) + END), "no status before it"},
        {"note cut off at the track's end", song(std::string("\x00\x90\x3C", 3)), "cut off"},
        {"status byte as data", song(std::string("\x00\x90\x3C\x90", 4) + END), "data byte is a status"},
        {"system real-time byte", song(std::string("\x00\xF8", 2) + END), "system message"},
        // The player would loop a song that lasts no time for ever.
        {"song lasting no time", song(std::string("\x00\x90\x3C\x60\x00\x80\x3C\x00", 8) + END), "lasts no time"},
        {"two tracks lasting no time", header(1, 2, 96) + chunk("MTrk", END) + chunk("MTrk", END), "lasts no time"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Fresh for each row, so a reason left by the row before can't satisfy this one.
        std::string why;
        EXPECT_FALSE(check(fault.bytes, why));
        EXPECT_NE(why.find(fault.reason), std::string::npos) << why;
    }
}

TEST(SongCheck, AFailingSongIsOneLineOnStandardErrorAndNoSong)
{
    // A writable array, because mkdtemp replaces the six X's in place with the name it made.
    char folder[] = "/tmp/holly-song-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string base(folder);
    std::string divisionZero = header(0, 1, 0) + chunk("MTrk", EVENTS);
    FILE* file = fopen((base + "/zero.mid").c_str(), "wb");
    fwrite(divisionZero.data(), 1, divisionZero.size(), file);
    fclose(file);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here: a loader
    // that opened it like a plain file would hang the test.
    ASSERT_EQ(mkfifo((base + "/fifo.mid").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((base + "/folder.mid").c_str(), 0755), 0);
    struct Case {
        std::string path;
        std::string line;
    };
    // The whole captured text is compared, newline included, so a second line or a missing one
    // fails too. /dev/zero never ends, so it must be refused for its kind and not read through.
    const Case cases[] = {
        {base + "/zero.mid", "holly-hollow: cannot play the song " + base
                                 + "/zero.mid: division 0: ticks a quarter note must be 1 to 32767\n"},
        {base + "/fifo.mid", "holly-hollow: cannot play the song " + base + "/fifo.mid: not a regular file\n"},
        {base + "/folder.mid",
         "holly-hollow: cannot play the song " + base + "/folder.mid: not a regular file\n"},
        {"/dev/zero", "holly-hollow: cannot play the song /dev/zero: not a regular file\n"},
        {base + "/none.mid",
         "holly-hollow: cannot play the song " + base + "/none.mid: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        MIDI* song = loadSong(c.path.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        EXPECT_EQ(song, nullptr);
    }
    // A real song still loads after all the refusals, so the null results above don't come from a
    // loader that refuses everything.
    MIDI* good = loadSong("Data/Music/sleighrd.mid");
    EXPECT_NE(good, nullptr);
    destroy_midi(good);
    // The entries go first, because rmdir removes only an empty folder.
    unlink((base + "/zero.mid").c_str());
    unlink((base + "/fifo.mid").c_str());
    rmdir((base + "/folder.mid").c_str());
    rmdir(folder);
}
