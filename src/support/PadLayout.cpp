#include "support/PadLayout.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool says(const std::string& name, const char* word)
{
    return name.find(word) != std::string::npos;
}

} // namespace

// The names Linux gives Sony's pads: "Sony PLAYSTATION(R)3 Controller",
// "Sony Computer Entertainment Wireless Controller" and "Sony Interactive
// Entertainment Wireless Controller" (DualShock 4 by cable), "Wireless
// Controller" (a DualShock 4 over Bluetooth), "Sony Interactive
// Entertainment DualSense Wireless Controller" and "DualSense Wireless
// Controller". An Xbox pad over Bluetooth is an "Xbox Wireless Controller":
// the bare "Wireless Controller" is Sony's only as the whole name.
PadLayout padLayoutNamed(const std::string& name)
{
    std::string lower = lowerCase(name);
    if (says(lower, "xbox") || says(lower, "x-box")) {
        return XBOX_PAD;
    }
    if (says(lower, "playstation") || says(lower, "sony") || says(lower, "dualshock") ||
        says(lower, "dualsense") || lower == "wireless controller") {
        return PLAYSTATION_PAD;
    }
    return XBOX_PAD;
}
