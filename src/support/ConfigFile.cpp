#include "support/ConfigFile.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "support/WholeFile.h"

namespace {

// The library lists sections with their brackets: "[display]".
std::string sectionName(const char* listed)
{
    std::string name = listed == nullptr ? "" : listed;
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

void readSection(const char* section, std::map<std::string, std::string>& entries)
{
    const char** names = nullptr;
    int count = list_config_entries(section, &names);
    for (int i = 0; i < count; i++) {
        const char* value = get_config_string(section, names[i], "");
        entries[names[i]] = value == nullptr ? "" : value;
    }
    free_config_entries(&names);
}

// Reads the configuration file the library has open now.
void readOpenConfig(ConfigValues& values)
{
    readSection(nullptr, values[""]);
    const char** sections = nullptr;
    int count = list_config_sections(&sections);
    for (int i = 0; i < count; i++) {
        std::string name = sectionName(sections[i]);
        readSection(name.c_str(), values[name]);
    }
    free_config_entries(&sections);
    if (values[""].empty()) {
        values.erase("");
    }
}

bool writeTemp(const std::string& tempPath, const ConfigValues& values, std::string& error)
{
    push_config_state();
    set_config_file(tempPath.c_str());
    for (const auto& section : values) {
        for (const auto& entry : section.second) {
            set_config_string(section.first.empty() ? nullptr : section.first.c_str(), entry.first.c_str(),
                              entry.second.c_str());
        }
    }
    flush_config_file();
    pop_config_state();
    // The library says nothing when its write fails: read the file back.
    ConfigValues back;
    std::string problem;
    if (readConfigFile(tempPath, back, problem) != ConfigRead::READ || back != values) {
        error = "cannot write " + tempPath + (problem.empty() ? "" : ": " + problem);
        return false;
    }
    return true;
}

} // namespace

ConfigRead readConfigFile(const std::string& path, ConfigValues& values, std::string& problem)
{
    values.clear();
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return ConfigRead::ABSENT;
        }
        problem = strerror(errno);
        return ConfigRead::BROKEN;
    }
    if (S_ISDIR(info.st_mode)) {
        problem = "it is a folder";
        return ConfigRead::BROKEN;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a plain file";
        return ConfigRead::BROKEN;
    }
    if (info.st_size > CONFIG_FILE_LIMIT) {
        problem = "far too large";
        return ConfigRead::BROKEN;
    }
    // The library reads an unreadable file as an empty one: ask first.
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) {
        problem = strerror(errno);
        return ConfigRead::BROKEN;
    }
    bool nul = false;
    for (int c = fgetc(file); c != EOF && !nul; c = fgetc(file)) {
        nul = c == '\0';
    }
    fclose(file);
    if (nul) {
        problem = "not a text file";
        return ConfigRead::BROKEN;
    }
    push_config_state();
    set_config_file(path.c_str());
    readOpenConfig(values);
    pop_config_state();
    return ConfigRead::READ;
}

bool writeConfigFile(const std::string& path, const ConfigValues& values, std::string& error)
{
    return writeWholeFile(
        path, [&values](const std::string& tempPath, std::string& writeError) {
            return writeTemp(tempPath, values, writeError);
        },
        error);
}
