// The game's own small files (settings, saved progress) in the library's
// configuration format:
//
//   [section]
//   name = value
//
// read and written through the library's configuration functions, with the
// library's own configuration (allegro.cfg) put back afterwards. The library
// must be started (install_allegro) first.
#pragma once

#include <map>
#include <string>

// section -> name -> value; "" is the part before the first section.
typedef std::map<std::string, std::map<std::string, std::string>> ConfigValues;

enum class ConfigRead {
    ABSENT,  // there is no such file: nothing to read, nothing wrong
    READ,    // values holds every entry of the file
    BROKEN,  // the file is there but cannot be read; problem says why
};

// Files larger than this are no file of the game's.
const long CONFIG_FILE_LIMIT = 65536;

ConfigRead readConfigFile(const std::string& path, ConfigValues& values, std::string& problem);

// Writes the values as a whole new file (see WholeFile.h).
bool writeConfigFile(const std::string& path, const ConfigValues& values, std::string& error);
