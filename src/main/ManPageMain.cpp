// Writes velquin's man page at build time: the page's source with the settings file's members,
// from the table the settings readers use, in place of its marker line.
// Usage: velquin-man-page SOURCE OUTPUT
#include "SettingsDocumentation.h"
#include "backends/linux/system/LinuxSettings.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr char marker[] = R"(.\" The settings members go here.)";

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: velquin-man-page SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::cerr << "velquin-man-page: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream page;
    int markers = 0;
    for (std::string line; std::getline(source, line);) {
        if (line == marker) {
            ++markers;
            velquin::printSettingsMembersRoff(page, velquin::settingsMemberLinesOnLinux());
        } else {
            page << line << "\n";
        }
    }
    if (markers != 1) {
        std::cerr << "velquin-man-page: " << argv[1] << " holds the line '" << marker << "' "
                  << markers << " times, not once\n";
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << page.str();
    if (!output.flush()) {
        std::cerr << "velquin-man-page: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
