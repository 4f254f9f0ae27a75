// The game's own small files (settings, saved progress) in the library's
// configuration format:
//
//   [section]
//   name = value
//
// read and written through the library's configuration functions, with the
// library's own configuration (allegro.cfg, and any override of it) set
// aside meanwhile (see ConfigAside.h). A file's bytes are checked before
// the library parses them (see ConfigText.h). The library must be started
// (install_allegro) first.
#pragma once

#include <map>
#include <string>

// section -> name -> value; "" is the part before the first section.
typedef std::map<std::string, std::map<std::string, std::string>> ConfigValues;

enum class ConfigRead {
    ABSENT,  // there is no such file: nothing to read, nothing wrong
    READ,    // values holds every entry of the file
    UNREADABLE,  // the file is there but cannot be read (no permission, a
                 // folder, not a plain file); problem says why
    BROKEN,      // the file holds no configuration the game may parse (too
                 // large, not plain text); problem says why
};

// Files larger than this are no file of the game's.
const long CONFIG_FILE_LIMIT = 65536;

ConfigRead readConfigFile(const std::string& path, ConfigValues& values, std::string& problem);

// Parses bytes that passed configTextPlain through the library.
void readConfigText(const std::string& bytes, ConfigValues& values);

// Writes the values as a whole new file (see WholeFile.h); error says why
// not.
bool writeConfigFile(const std::string& path, const ConfigValues& values, std::string& error);
