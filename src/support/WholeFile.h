// Writing a file whole: a crash or a full disk at any moment leaves either
// the old file or the new one, never a half-written one. The new contents go
// to a temporary file in the same folder, which is flushed to the disk and
// only then renamed over the old file. A path that is a symbolic link keeps
// it: the file the link leads to is replaced, from a temporary file beside
// that one. Temporary files a kill left there (path.XXXXXX, untouched for
// ten seconds) are cleared by the next write.
#pragma once

#include <functional>
#include <string>

// The steps of a whole-file write, for the test seam.
enum class WriteStep { NONE, WRITE, FLUSH, RENAME };

// Fills the temporary file (it exists, empty); false with the reason when
// that failed.
typedef std::function<bool(const std::string& tempPath, std::string& error)> TempWriter;

// Writes path whole through writer, making its folder when missing. False,
// with the reason in a few plain words ("no space left on device",
// "permission denied"; never the temporary file's name), when any step
// failed; the temporary file is then gone and path is as it was.
bool writeWholeFile(const std::string& path, const TempWriter& writer, std::string& error);

// The same for a text.
bool writeWholeFile(const std::string& path, const std::string& text, std::string& error);

// The file a write of path replaces: path, or where its links lead.
std::string wholeFileTarget(const std::string& path);

// True when candidate is a name a write of target gives its temporary file
// (target.XXXXXX, beside it).
bool wholeFileTemporary(const std::string& target, const std::string& candidate);

// strerror's words with a small first letter: "permission denied".
std::string plainReason(int code);

// Test seam: from now on every whole-file write fails at this step, as a
// full disk or a crash would make it (NONE: writes work again). A write that
// fails at WRITE leaves a half-written temporary file before giving up.
void failWholeFileWritesAt(WriteStep step);
