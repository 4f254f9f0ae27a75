/*
 * Carries the override across a nested use of the configuration as plain text. The constructor
 * pushes the state, loads empty data so that only an override can still answer, and copies those
 * answers out; the destructor pops the state and then installs the text again. Objects must end in
 * the reverse order of their creation, as scopes do.
 */
#include "support/ConfigAside.h"

#include <allegro.h>

namespace {

// Every entry of one section the library answers now, as configuration
// lines.
std::string sectionText(const char* section)
{
    std::string text;
    const char** names = nullptr;
    int count = list_config_entries(section, &names);
    for (int i = 0; i < count; i++) {
        const char* value = get_config_string(section, names[i], "");
        if (value != nullptr && value[0] != '\0') {
            text += std::string(names[i]) + " = " + value + "\n";
        }
    }
    free_config_entries(&names);
    return text;
}

// With an empty configuration in place, all the library answers is its
// override.
std::string overrideText()
{
    // Entries outside any section go first: after a section's header line they would be read as
    // part of that section.
    std::string text = sectionText(nullptr);
    const char** sections = nullptr;
    int count = list_config_sections(&sections);
    for (int i = 0; i < count; i++) {
        std::string entries = sectionText(sections[i]);
        if (!entries.empty()) {
            text += std::string(sections[i]) + "\n" + entries;
        }
    }
    free_config_entries(&sections);
    return text;
}

} // namespace

ConfigAside::ConfigAside()
{
    push_config_state();
    set_config_data("", 0);
    override = overrideText();
    if (!override.empty()) {
        override_config_file(nullptr);
    }
}

ConfigAside::~ConfigAside()
{
    pop_config_state();
    if (!override.empty()) {
        override_config_data(override.c_str(), static_cast<int>(override.size()));
    }
}
