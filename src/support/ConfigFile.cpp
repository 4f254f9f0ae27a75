#include "support/ConfigFile.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/ConfigAside.h"
#include "support/ConfigText.h"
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
        // Looked up by the name as listed: the library takes "[progress]"
        // as the section [progress] itself, so the entries of a section
        // listed as "[[progress]]" must be asked for with its brackets.
        std::string name = sectionName(sections[i]);
        readSection(sections[i], values[name]);
    }
    free_config_entries(&sections);
    if (values[""].empty()) {
        values.erase("");
    }
}

bool writeTemp(const std::string& tempPath, const ConfigValues& values, std::string& error)
{
    errno = 0;
    {
        ConfigAside aside;
        set_config_file(tempPath.c_str());
        for (const auto& section : values) {
            for (const auto& entry : section.second) {
                set_config_string(section.first.empty() ? nullptr : section.first.c_str(), entry.first.c_str(),
                                  entry.second.c_str());
            }
        }
        flush_config_file();
    }
    int code = errno;
    // The library says nothing when its write fails: read the file back.
    ConfigValues back;
    std::string problem;
    if (readConfigFile(tempPath, back, problem) != ConfigRead::READ || back != values) {
        error = plainReason(code != 0 ? code : EIO);
        return false;
    }
    return true;
}

// The whole file, at most CONFIG_FILE_LIMIT + 1 bytes of it.
bool readBytes(FILE* file, std::string& bytes)
{
    char cBlock[4096];
    const size_t most = static_cast<size_t>(CONFIG_FILE_LIMIT);
    for (size_t count = 0; bytes.size() <= most && (count = fread(cBlock, 1, sizeof cBlock, file)) > 0;) {
        bytes.append(cBlock, count);
    }
    return ferror(file) == 0;
}

} // namespace

ConfigRead readConfigFile(const std::string& path, ConfigValues& values, std::string& problem)
{
    values.clear();
    // The library reads an unreadable file as an empty one: open it first.
    // Opened without waiting, so a pipe in its place cannot hold the game.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    FILE* file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (file == nullptr) {
        if (fd >= 0) {
            close(fd);
        }
        // No such file, or a file where one of its folders should be.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ConfigRead::ABSENT;
        }
        problem = plainReason(errno);
        return ConfigRead::UNREADABLE;
    }
    struct stat info;
    std::string bytes;
    ConfigRead state = ConfigRead::UNREADABLE;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        problem = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a plain file";
    } else if (!readBytes(file, bytes)) {
        problem = plainReason(errno);
    } else {
        state = ConfigRead::BROKEN;
        if (bytes.size() > static_cast<size_t>(CONFIG_FILE_LIMIT)) {
            problem = "far too large";
        } else if (bytes.find('\0') != std::string::npos) {
            problem = "not a text file";
        } else {
            configTextPlain(bytes, problem);
        }
    }
    fclose(file);
    if (!problem.empty()) {
        return state;
    }
    readConfigText(bytes, values);
    return ConfigRead::READ;
}

void readConfigText(const std::string& bytes, ConfigValues& values)
{
    values.clear();
    ConfigAside aside;
    set_config_data(bytes.c_str(), static_cast<int>(bytes.size()));
    readOpenConfig(values);
}

bool writeConfigFile(const std::string& path, const ConfigValues& values, std::string& error)
{
    return writeWholeFile(
        path, [&values](const std::string& tempPath, std::string& writeError) {
            return writeTemp(tempPath, values, writeError);
        },
        error);
}
